/*
 * Writes the settings of a dimension, each through the object that stores it. Simple codes go
 * through the attribute model, mostly by way of one helper that turns a failed write into
 * E_UNEXPECTED. The positioning mode, the directions and the measuring modes go to the dimension
 * line, while limiting elements and the angle sector are written as attributes of the feature. Two
 * values are only kept in members of the object. Several setters first read the dimension's type
 * or current state to decide what else must change along with the value.
 */
#include <cmath>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"

namespace {
using namespace KyrDrwDimDimensionMdlParts;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// Writes a value through the attribute model: E_UNEXPECTED after a failed check (no model, a failing write),
// else the write's status.
template <class Value>
HRESULT Write(KyrDrwDimDimensionMdl* self, HRESULT (KyrIAnnDimensionModel::*write)(Value), Value value) {
    // The interface is queried again on each call, so the helper holds nothing between writes.
    // Value is deduced from the setter and from the argument, so both must have exactly the same
    // type or the call does not compile.
    KyrIAnnDimensionModel_var model(Self(self));
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    const HRESULT status = ((*model).*write)(value);
    if (!KyrCheckBool(SUCCEEDED(status), "")) return E_UNEXPECTED;
    return status;
}
}  // namespace

void KyrDrwDimDimensionMdl::SetCreationType(int type) {
    // The status is dropped because the method returns nothing; a failing write shows only through
    // the helper's check.
    Write(this, &KyrIAnnDimensionModel::SetCreationType, type);
}

HRESULT KyrDrwDimDimensionMdl::Rebuild() {
    return Build(20);
}

void KyrDrwDimDimensionMdl::SetValueSide(unsigned char side) {
    Write(this, &KyrIAnnDimensionModel::SetValueSide, side);
}

// A radius or diameter switched to mode 4 takes its positioning shift from the position of the annotation: the arc
// length of its foot on the first reference geometry (a circle, an ellipse or a curve); without such a geometry the
// mode is written alone.
HRESULT KyrDrwDimDimensionMdl::SetPositioningMode(int mode) {
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    KyrIEarlySpec_var lines = DimLineBlockOf(dimension);
    if (!KyrCheckPointer(lines.get(), "")) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    // The shift is computed only on the change into mode 4. Asking for 4 when the mode is 4
    // already leaves the stored shift alone, so a shift set by other means survives.
    if ((type == 5 || type == 9) && mode == 4 && GetPositioningMode() != 4) {
        if (KyrIDrwAnnotationComponent_var component{Self(this)}) {
            double x = 0.0, y = 0.0;
            component->GetPosition(x, y);
            int referenceMode = 0;
            std::vector<KyrAnn2DGeometry> geometries;
            std::vector<KyrAnnAssociativity> records;
            // The status needs no test: a failed read leaves the list empty, curve stays null and
            // only the mode is written.
            GetReferenceGeometries(dimension.get(), referenceMode, geometries, records);
            const KyrAnn2DElement* curve = nullptr;
            if (!geometries.empty()) {
                const KyrAnn2DGeometry& first = geometries.front();
                if (first.AsCircle())
                    curve = first.AsCircle();
                else if (first.AsEllipse())
                    curve = first.AsEllipse();
                else if (first.AsCurve())
                    curve = first.AsCurve();
            }
            // The position must be finite, since a NaN would otherwise be projected onto the curve
            // and stored as the shift.
            if (curve && std::isfinite(x) && std::isfinite(y)) {
                KyrIDrwDimDimensionLine_var line(lines.get());
                if (!KyrCheckPointer(line.get(), "")) return E_UNEXPECTED;
                line->SetPositioningShift(curve->GetParam(KyrMathPoint2D(x, y)));
                // The shift was written through another interface of the same object. The block is
                // selected again so that the slot index used below is applied to "DimLine".
                lines->SelectBlock("DimLine");
            }
        }
    }
    return lines->SetInt(mode, DimensionLineBlock.PositioningMode().SlotIndex);
}

// The left code first: when its write fails the right one is not written.
// Both codes through one attribute model, asked once.
HRESULT KyrDrwDimDimensionMdl::SetExtLinesVisibility(unsigned char left, unsigned char right) {
    KyrIAnnDimensionModel_var model(Self(this));
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->SetLeftExtLineVisu(left)), "")) return E_UNEXPECTED;
    // If this write fails, the left code has already been changed and is not set back.
    if (!KyrCheckBool(SUCCEEDED(model->SetRightExtLineVisu(right)), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::SetExtLine3DFlag(unsigned char flag) {
    return Write(this, &KyrIAnnDimensionModel::SetExtLine3DFlag, flag);
}
HRESULT KyrDrwDimDimensionMdl::SetDimensionNullFlag(unsigned char flag) {
    return Write(this, &KyrIAnnDimensionModel::SetDimensionNullFlag, flag);
}
HRESULT KyrDrwDimDimensionMdl::SetGeometricAngleMode(int mode) {
    return Write(this, &KyrIAnnDimensionModel::SetGeometricAngleMode, mode);
}

void KyrDrwDimDimensionMdl::SetMultiTolStatus(int status) {
    _multiTolStatus = status;
}

// At most two elements. Limiting connectors the new list does not keep are deleted; the count is written when
// asked, "NbLimitingElt" being added on the first non-empty list.
HRESULT KyrDrwDimDimensionMdl::SetLimitingElements(KyrListValKyrBaseUnknown_var& elements, int writeCount) {
    if (!KyrCheckBool(elements.Size() <= 2, "")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access(Self(this));
    KyrISpecObject_var feature(Self(this));
    if (!KyrCheckPointer(access && feature, "")) return E_UNEXPECTED;

    KyrISpecAttrKey* listKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    // Runs from the last position to the first, so a deletion that shortens the list does not
    // shift the positions still to be visited. With A and B linked and only B in the new list, B
    // is kept, A is deleted, and B is linked again below. Elements that are not connectors are
    // unlinked but not deleted.
    for (int position = access->GetListSize(listKey); position >= 1; --position) {
        KyrBaseUnknown_var current = KyrAdopt(access->GetLink(listKey, position));
        if (KyrIDrwConnector_var(current.get()) && !Contains(elements, current.get()))
            KyrAnnModelToolbox::DeleteSpec(current.get());
    }
    // The links are cleared and written anew, so the stored order is the order of the new list.
    access->UnsetAttributeValue(listKey);
    for (int position = 1; position <= elements.Size(); ++position) {
        KyrISpecObject_var element(elements[position].get());
        access->SetSpecObject(listKey, element.get(), 0);
    }

    KyrISpecAttrKey_var countKey = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    if (!countKey) {
        // An empty list on a dimension that never had a count needs no attribute. Once the
        // attribute exists, an empty list does write 0, if the count is asked for.
        if (elements.Size() == 0) return S_OK;
        KyrAdopt(feature->AddAttribute("NbLimitingElt", KyrSpecKindInteger, 0));
        countKey = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
        if (!countKey) return S_OK;
    }
    if (writeCount) access->SetInteger(countKey, elements.Size());
    return S_OK;
}

// The build configuration records that the sector was set, whatever the sector. The constraint of a dimension
// in the same container as the dimension gets the sector too.
HRESULT KyrDrwDimDimensionMdl::SetAngleSector(int sector) {
    SetBuildConfiguration(Self(this), 1, 1);
    if (!KyrCheckBool(sector >= -1 && sector <= 7, "")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(), sector);

    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    // Starts as the sector just written, so a read that leaves it untouched counts as agreement.
    // If 3 was written and 1 is read back, the feature is marked as not up to date.
    int readBack = sector;
    dimension->GetAngleSector(readBack);
    if (readBack != sector) {
        KyrISpecObject_var feature(Self(this));
        if (!KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
        feature->SetUpToDate(0);
    }

    KyrIAnnDimConstraintGeomHandler_var constraint(ConstraintOrParameterOf(dimension).get());
    KyrIAnnDimConstraintGeomHandler_var own(Self(this));
    // Without a constraint that handles geometry, the sector stays on the dimension alone and the
    // call still succeeds.
    if (constraint && own) {
        KyrISpecObject_var driving(constraint.get());
        KyrISpecObject_var feature(Self(this));
        if (!KyrCheckPointer(driving && feature, "")) return E_UNEXPECTED;
        KyrBaseUnknown_var drivingContainer = KyrAdopt(driving->GetFeatContainer());
        KyrBaseUnknown_var ownContainer = KyrAdopt(feature->GetFeatContainer());
        // A constraint from another container is left unchanged, and so is one whose container
        // cannot be found.
        if (drivingContainer && drivingContainer->IsEqual(ownContainer.get())) constraint->SetAngleSector(sector);
    }
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::SetMeasuringRepresentationModes(int measuringMode, int representationMode) {
    // Receives the interface behind the raw line pointer and must stay in scope until the call on
    // that pointer has returned.
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    return line->SetMeasuringRepresentationModes(static_cast<KyrDrwDimMeasuringMode>(measuringMode),
                                                 static_cast<KyrDrwDimRepresentationMode>(representationMode));
}

// The direction is handed to the dimension line; E_FAIL without one.
HRESULT KyrDrwDimDimensionMdl::SetDirection(int measuringMode, int representationMode, KyrBaseUnknown_var element,
                                            double angle) {
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    return line->SetDirection(static_cast<KyrDrwDimMeasuringMode>(measuringMode),
                              static_cast<KyrDrwDimRepresentationMode>(representationMode), element, angle);
}
HRESULT KyrDrwDimDimensionMdl::SetDirection(int measuringMode, int representationMode, double* direction) {
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    return line->SetDirection(static_cast<KyrDrwDimMeasuringMode>(measuringMode),
                              static_cast<KyrDrwDimRepresentationMode>(representationMode), direction);
}

// Radius and diameter kinds trade places: 5, 6, 7, 8 and 24 with 9, 10, 11, 12 and 25. The retyped dimension
// loses its clipping and is built again.
HRESULT KyrDrwDimDimensionMdl::SwapRadDiam() {
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(KyrDrwDimServices::IsSwapRadDiamPossible(dimension) == S_OK, "")) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIEarlySpec_var lines(line.get());
    if (!KyrCheckPointer(lines.get(), "")) return E_UNEXPECTED;

    // The shift by 4 makes the exchange its own inverse: 6 becomes 10 and 10 becomes 6 again.
    // Types 24 and 25 are neighbours and need their own cases. A type outside the list is passed
    // on unchanged.
    int swapped = type;
    switch (type) {
        case 5:
        case 6:
        case 7:
        case 8:
            swapped = type + 4;
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            swapped = type - 4;
            break;
        case 24:
            swapped = 25;
            break;
        case 25:
            swapped = 24;
            break;
        default:
            break;
    }
    KyrIEarlySpec* linesEarly = lines.get();
    const HRESULT adjusted =
        KyrDrwDimServices::AdjustDimType(dimension.get(), static_cast<KyrDrwDimType>(swapped), linesEarly);
    // Returns before the clipping is removed, so a refused type change does not cost the dimension
    // its clipping or trigger a build.
    if (FAILED(adjusted)) return adjusted;

    dimension->RemoveClipping();
    KyrISpecObject_var feature(Self(this));
    if (!feature) return E_FAIL;
    feature->Build();
    return adjusted;
}

// Refused for radius, diameter and fillet-radius dimensions, whose points are never built alone.
HRESULT KyrDrwDimDimensionMdl::SetBuildFlag(int flag) {
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!dimension) return E_FAIL;
    const int type = dimension->GetDimType();
    if (type == 5 || type == 9 || type == 23) return E_FAIL;
    // Reached only for the types that accept the flag; after a refusal the earlier value is still
    // in force.
    _buildFlag = flag;
    return S_OK;
}
