/*
 * Ties a dimension to the geometry it measures and keeps its look when that geometry is read
 * again. ReassociateOnGeometry records the look, updates the feature, and if the look has changed
 * tries the other solutions of an angle or distance, through the angle sector or GetParentChoice
 * and SetParentChoice. If none matches, it restores the recorded look and isolates the dimension;
 * at the end it brings the value box back to its corner. ListAssociatedElements gives the
 * constrained and limiting elements, the list from which isolation picks the connectors to delete.
 */
#include "KyrEDrwDimEltAssocOnGeom.h"

#include <cmath>

#include "KyrAnnAssociativity.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathPoint2D.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEltAssocOnGeom");

KyrImplementExtension(KyrEDrwDimEltAssocOnGeom, CacheExtension, KyrIDrwEltAssocOnGeom, "DrwDimension", "AnnDimension");

namespace {
// The word of an associativity record that chooses between the two solutions on its parent.
constexpr int kChoiceWord = 2;
// A parent without connector.
constexpr int kNoConnector = 4;
constexpr int kDistance = 0;
constexpr int kAngle = 4;
constexpr int kSectors = 8;
// The creation type of a dimension whose look could not be kept.
constexpr int kUnknownCreation = 10;

void Unexpected(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}

KyrMathPoint2D At(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}

// What the look of a dimension is compared on.
struct Look {
    double line[3][2] = {};
    double ext[3][2] = {};
    double position[2] = {0, 0};
    double value = 0.0;
    bool impossible = false;
};

// The parts of a dimension the look is read through.
struct Parts {
    KyrIDrwDimDimension_var dimension;
    KyrIDrwDimDimensionLine_var line;
    KyrIDrwDimExtensionLine_var ext;
    KyrIDrwAnnotation_var annotation;
    KyrIDrwDimDimensionMdl_var model;
    KyrIDrwDimValue_var value;

    // Fetches the parts from one element; false if one of them is missing. The parts may then be
    // partly filled, so they must not be used after a false answer.
    bool Take(KyrBaseUnknown* element) {
        dimension = KyrIDrwDimDimension_var(element);
        if (!dimension) return false;
        line = dimension->GetDimensionLine();
        ext = dimension->GetExtensionLine();
        annotation = KyrIDrwAnnotation_var(element);
        model = KyrIDrwDimDimensionMdl_var(element);
        value = dimension->GetValue();
        return line && ext && annotation && model && value;
    }
    // Reads what is compared again after isolation; Read adds the extension line and the
    // annotation position to it.
    void ReadLine(Look& look) const {
        line->GetPoints(look.line[0], look.line[1], look.line[2]);
        look.value = value->GetValue();
        look.impossible = model->HasImpossibleUpdateColor(nullptr) != 0;
    }
    void Read(Look& look) const {
        ReadLine(look);
        ext->GetPoints(look.ext[0], look.ext[1], look.ext[2]);
        annotation->GetPosition(look.position[0], look.position[1]);
    }
    // Puts the reference's points and value back, the annotation at the position given.
    void Restore(const Look& look, const double* position) const {
        annotation->SetPosition(position[0], position[1]);
        // The recorded look is const, so the setters are given copies of its points.
        double l[3][2], e[3][2];
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 2; ++k) {
                l[i][k] = look.line[i][k];
                e[i][k] = look.ext[i][k];
            }
        line->SetPoints(l[0], l[1], l[2]);
        ext->SetPoints(e[0], e[1], e[2]);
        value->SetValue(look.value);
    }
};

double Gap(const double* a, const double* b) {
    return At(a).DistanceTo(At(b));
}

// Every point of both lines strictly nearer its reference than the tolerance.
bool Matches(const Look& now, const Look& old, double tol) {
    // Written as "not less than" so that a distance that is not a number also counts as a
    // mismatch.
    for (int i = 0; i < 3; ++i)
        if (!(Gap(now.line[i], old.line[i]) < tol) || !(Gap(now.ext[i], old.ext[i]) < tol)) return false;
    return true;
}

// Three points within the tolerance of theirs, or the first two swapped (strictly below it).
bool Unmoved(const double (&now)[3][2], const double (&old)[3][2], double tol) {
    bool within = true;
    for (int i = 0; i < 3; ++i) within = within && Gap(now[i], old[i]) <= tol;
    // A line whose ends have merely traded places counts as unmoved: (0,0), (10,0) turned into
    // (10,0), (0,0) passes. In this swapped case the third point is not compared.
    return within || (Gap(now[0], old[1]) < tol && Gap(now[1], old[0]) < tol);
}

bool Changed(const Look& now, const Look& old, double tol) {
    // The impossible state counts as a change when it is new; a dimension that already had it
    // before the update is not treated as changed for that reason.
    return !Unmoved(now.line, old.line, tol) || !Unmoved(now.ext, old.ext, tol) ||
           std::abs(now.value - old.value) > tol || (now.impossible && !old.impossible);
}

// Gives the constraint handler of the dimension, or null. The object found is handed to held,
// which the caller keeps alive while using the handler; SetParentChoice also writes its records
// through it.
KyrIAnnDimConstraintGeomHandler_var HandlerOf(const KyrIDrwDimDimension_var& dimension, KyrBaseUnknown_var& held) {
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    held = KyrAdopt(holder);
    return KyrIAnnDimConstraintGeomHandler_var(held.get());
}

KyrMathPoint2D FirstCorner(const KyrIDrwAnnotationComponent_var& component) {
    KyrMathPoint2D p1, p2, p3, p4;
    component->GetBox(p1, p2, p3, p4);
    return p1;
}
}  // namespace

// Fills the list from scratch: first the three constrained elements in order, when there is a
// handler, then the limiting elements. The constrained elements are appended without a null test,
// so users of the list have to check each entry.
HRESULT KyrEDrwDimEltAssocOnGeom::ListAssociatedElements(KyrListValKyrBaseUnknown_var& elements) {
    elements.RemoveAll();
    KyrIDrwDimDimension_var dimension(GetImpl());
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    KyrBaseUnknown_var held;
    if (KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension, held))
        for (int i = 1; i <= 3; ++i) elements.Append(KyrAdopt(handler->GetConstrainedElement(i)));
    KyrListValKyrBaseUnknown_var limits;
    if (SUCCEEDED(model->GetLimitingElements(limits)))
        for (int i = 1; i <= limits.Size(); ++i) elements.Append(limits[i]);
    return S_OK;
}

// Reads which of the two solutions the connector of parent 1 or 2 uses. The answer stays 4 when
// there is no handler or the parent is not a connector; this is a success, not an error.
HRESULT KyrEDrwDimEltAssocOnGeom::GetParentChoice(int index, int& choice) {
    if (index != 1 && index != 2) {
        Unexpected(__LINE__);
        return E_UNEXPECTED;
    }
    choice = kNoConnector;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var held;
    if (KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension, held)) {
        KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(index));
        if (KyrIDrwConnector_var connector{parent.get()}) {
            KyrAnnAssociativity record;
            connector->GetAssociativity(record);
            choice = record.GetInt(kChoiceWord);
        }
    }
    return S_OK;
}

// Stores the choice in two places, the parent connector's own associativity record and the pair of
// records kept on the constraint. A dimension without handler or a parent without connector is
// left as it is, with S_OK.
HRESULT KyrEDrwDimEltAssocOnGeom::SetParentChoice(int index, int choice) {
    if (index != 1 && index != 2) {
        Unexpected(__LINE__);
        return E_UNEXPECTED;
    }
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var held;
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension, held);
    if (!handler) return S_OK;
    KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(index));
    KyrIDrwConnector_var connector{parent.get()};
    if (!connector) return S_OK;
    KyrAnnAssociativity record;
    // The record is read, changed in one word and written back, so that its other words survive.
    connector->GetAssociativity(record);
    record.SetInt(kChoiceWord, choice);
    connector->SetAssociativity(record);
    KyrAnnAssociativity first, second;
    // Both records are fetched although one changes, because they are written back as a pair; the
    // one for the other parent goes back as it was read.
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(KyrISpecObject_var(held.get()), first, second);
    (index == 1 ? first : second).SetInt(kChoiceWord, choice);
    KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(first, second, held.get());
    return S_OK;
}

// Updates the dimension on its geometry while keeping the look of a reference element: the one
// given, or the dimension itself when given is null. The work runs in three stages: update and
// compare, search for another solution or isolate, then correct the box. Errors after the update
// return with the dimension already changed.
HRESULT KyrEDrwDimEltAssocOnGeom::ReassociateOnGeometry(KyrBaseUnknown* given) {
    KyrBaseUnknown* element = given ? given : GetImpl();
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const double tol = KyrDibTolerances::GetTolerance(1);

    // The reference's look before the update.
    Parts ref;
    KyrIDrwAnnotationComponent_var refComponent(element);
    if (!ref.Take(element) || !refComponent) {
        Unexpected(__LINE__);
        return E_UNEXPECTED;
    }
    Look old;
    // This has to happen before the update below: the reference may be this very dimension, whose
    // old points would then be gone.
    ref.Read(old);
    const KyrMathPoint2D corner = FirstCorner(refComponent);

    KyrIDrwDimDimension_var dimension(GetImpl());
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    if (!KyrIAnnDimension_var(GetImpl())) {
        KyrIDrwAnnotationComponent_var self(GetImpl());
        KyrDrwAnnComponentServices::DuplicateLgcObject(self, nullptr, 0, 1, 1);
    }
    feature->Update(nullptr);

    Parts now;
    if (!now.Take(GetImpl())) {
        Unexpected(__LINE__);
        return E_UNEXPECTED;
    }
    Look look;
    now.Read(look);
    const int type = dimension->GetDimType();

    // An unchanged look skips both the search and the isolation; just the box is checked.
    if (Changed(look, old, tol)) {
        bool found = false;
        // The search is not tried when the update came out impossible; the dimension then goes
        // straight to restoring and isolating.
        if (type == kAngle && !look.impossible) {
            int kept = 0;
            dimension->GetAngleSector(kept);
            for (int sector = 0; sector < kSectors && !found; ++sector) {
                // The sector in force has just been built and found different, so seven others are
                // left to try if kept lies between 0 and 7. The loop stops at the first match and
                // leaves that sector set.
                if (sector == kept) continue;
                dimension->SetAngleSector(sector);
                feature->Build();
                now.Read(look);
                found = Matches(look, old, tol);
            }
            // After a failed search the original sector is put back before the look is restored.
            if (!found) dimension->SetAngleSector(kept);
        } else if (type == kDistance && !look.impossible) {
            int c1 = kNoConnector, c2 = kNoConnector;
            GetParentChoice(1, c1);
            GetParentChoice(2, c2);
            // Choices 0 and 1 are the two solutions that can be exchanged. A parent with another
            // choice, including 4 for no connector, is not touched.
            const bool first = c1 == 0 || c1 == 1, second = c2 == 0 || c2 == 1;
            // The pairs are tried in the order (0,0), (0,1), (1,0), (1,1), stopping at the first
            // match. If a single parent can be switched, the other index has no effect.
            for (int i = 0; i <= 1 && !found; ++i)
                for (int j = 0; j <= 1 && !found; ++j) {
                    if (first) SetParentChoice(1, i);
                    if (second) SetParentChoice(2, j);
                    // With neither parent switchable there is nothing to build, and found stays
                    // false.
                    if (!first && !second) continue;
                    // The dimension is placed at the old second line point before each build, so
                    // that the result can be compared with the old look.
                    dimension->SetPosition(old.line[1]);
                    feature->Build();
                    now.Read(look);
                    found = Matches(look, old, tol);
                }
        }
        if (!found) {
            // No other solution gives the old look: put it back and cut the dimension from its geometry.
            now.Restore(old, old.position);
            // Isolation comes after the old points are back: for a DrwDimension, IsolateOwn reads
            // the second line point and makes it the annotation position.
            KyrIAnnIsolate_var isolate(GetImpl());
            if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
            isolate->Isolate(0);
            feature->Update(nullptr);
            Look after;
            // Line points, value and impossible state are read again, since the update may have
            // moved the dimension although it is now cut. The extension line is not part of this
            // comparison.
            now.ReadLine(after);
            bool off = std::abs(after.value - old.value) > tol || (after.impossible && !old.impossible);
            for (int i = 0; i < 3; ++i) off = off || Gap(after.line[i], old.line[i]) > tol;
            if (off) {
                // This time the annotation goes to the old second line point, which matches where
                // IsolateOwn puts it, and the creation type written by the isolation is replaced.
                now.Restore(old, old.line[1]);
                now.model->SetCreationType(kUnknownCreation);
                feature->Update(nullptr);
            }
        }
    }

    // The box stays where it was.
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The first corner of the box stands for the whole box. The corrections go from mild to
    // strong: value side 1, then side 2, then an explicit move, each tried if the one before left
    // the corner off by more than the tolerance.
    if (FirstCorner(component).DistanceTo(corner) > tol) {
        int mode = 0;
        // Saved because both side attempts run with auto mode 1. When one of them succeeds that
        // mode stays; the saved one returns just before the explicit move.
        dimension->GetAutoMode(mode);
        dimension->SetAutoMode(1);
        dimension->SetValueSide(1);
        KyrIDrwProperties_var properties(GetImpl());
        if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        int refresh = 0;
        // The corner is measured again after a refresh, so that the new side has taken effect on
        // the box.
        properties->RefreshProperties(refresh);
        if (FirstCorner(component).DistanceTo(corner) > tol) {
            dimension->SetValueSide(2);
            refresh = 0;
            properties->RefreshProperties(refresh);
            if (FirstCorner(component).DistanceTo(corner) > tol) {
                dimension->SetAutoMode(mode);
                refresh = 0;
                properties->RefreshProperties(refresh);
                double at[2] = {0, 0};
                // The target position comes from the reference element, not from the recorded
                // look, which holds no value position.
                ref.dimension->GetValuePosition(at, 0);
                dimension->MoveValue(At(at), 1, 0);
            }
        }
    }
    return S_OK;
}
