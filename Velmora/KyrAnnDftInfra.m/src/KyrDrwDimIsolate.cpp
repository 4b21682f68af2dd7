/*
 * Cuts a drawing dimension loose from the geometry it measures while keeping what it shows.
 * Isolate drives the work: it checks the dimension, freezes what the links decide, isolates or
 * deletes the links, rebuilds the feature, then compares the result with a snapshot and puts the
 * snapshot back when something moved. The helper steps all work on the same dimension and reach it
 * by asking for its interfaces, so they share no other state. Order matters: the old value is read
 * before anything is changed, and the snapshot is taken after the cut but before the rebuild.
 */
#include "KyrDrwDimIsolate.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnDescription.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnServices.h"
#include "KyrAnnVersionServices.h"
#include "KyrCntrUtilities.h"
#include "KyrDfsDittoServices.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrILgcDimension.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDimBlocks.h"
#include "KyrMathConstants.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimIsolate");

KyrImplementClass(KyrDrwDimIsolate, CacheExtension, KyrBaseUnknown, DrwDimension);

namespace {
// The version from which a dimension keeps its extension-line visibility itself.
constexpr int kOwnVisibilityVersion = 51500;
// Dimension types.
constexpr int kCurvilinearLength = 3;
constexpr int kAngle = 4;
constexpr int kCylinderRadius = 7;
constexpr int kCylinderDiameter = 11;
constexpr int kChamfer = 14;
constexpr int kArcLength = 22;
constexpr int kFilletRadius = 23;
// Measuring modes.
constexpr int kDirectionByElement = 4;
constexpr int kTrue3D = 5;
// Creation types an isolation writes.
constexpr int kIsolatedCurvilinear = 5;
// Isolate leaves early on a dimension of this type when the regular check passes, so a second
// isolation does not go through the cut again.
constexpr int kIsolated = 7;
// Build origin of a recomputation, positioning mode and offset of its placement data.
constexpr KyrDrwDimBuildOrigin kFullUpdate = KyrDrwDimBuildOrigin(10);
constexpr AnnPositioningMode kRecomputedPositioning = AnnPositioningMode(3);
constexpr double kLocationOffset = 5.0;
// Geometry types of a connector's reference that can be isolated: a line and a circle.
constexpr int kLineGeometry = 2;
constexpr int kCircleGeometry = 3;

// Starts at zero, and the plain array lets the line interfaces fill and read the coordinates
// directly; the math point is built only where a distance is needed.
struct Point {
    double xy[2] = {0, 0};
    KyrMathPoint2D Math() const { return KyrMathPoint2D(xy[0], xy[1]); }
};
double Distance(const Point& a, const Point& b) {
    return a.Math().DistanceTo(b.Math());
}

void ReportPointer(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}

// The constraint of the dimension and its geometry handler (null when there is none).
KyrIAnnDimConstraintGeomHandler_var ConstraintHandler(const KyrIDrwDimDimension_var& dimension,
                                                      KyrBaseUnknown_var* constraint = nullptr) {
    if (!dimension) return nullptr;
    KyrBaseUnknown* holder = nullptr;
    const HRESULT read = dimension->GetConstraintOrParameter(holder);
    // Adopted before the result is tested, so a pointer handed back together with a failure code
    // is still held and released.
    KyrBaseUnknown_var held = KyrAdopt(holder);
    // Handed out even when the answer is null, so a caller can hold a constraint that has no
    // geometry handler. With a null dimension the caller's variable is left untouched.
    if (constraint) *constraint = held;
    if (FAILED(read) || !held) return nullptr;
    return KyrIAnnDimConstraintGeomHandler_var(held.get());
}

// The constraint's elements 1 to 3 (null where absent).
void ReadElements(const KyrIAnnDimConstraintGeomHandler_var& handler, KyrBaseUnknown_var elements[3]) {
    // The handler counts its elements from 1 and the array from 0, so elements[0] holds element 1.
    // A null handler leaves three null entries instead of failing.
    for (int i = 0; i < 3; ++i) elements[i] = KyrAdopt(handler ? handler->GetConstrainedElement(i + 1) : nullptr);
}

// The kind of a connector, 1 unless it answers another.
int KindOf(const KyrIDrwConnector_var& connector) {
    int kind = 1;
    // The answer code is not looked at: a connector that does not write a kind keeps the preset 1,
    // and kind 1 is what the isolation cuts. The connector must not be null; callers test it
    // first.
    connector->GetKind(kind);
    return kind;
}

KyrIDrwDimDimensionMdl_var ModelOf(KyrBaseUnknown* ext) {
    KyrIDrwDimDimensionMdl_var model(ext);
    // Callers use the returned model without testing it, so a missing model is reported as fatal
    // here and not passed on as a null.
    if (!model) KyrFatalError("NULL_var!=DimMdl", __FILE__, __LINE__);
    return model;
}

// The look of a dimension the isolation keeps: its dimension-line and extension-line points, its extension-line
// visibility and its value.
struct Look {
    // The three points of each line are kept in the order GetPoints gives them, because SetPoints
    // takes them back in that same order when the look is restored.
    Point line[3], ext[3];
    // The value -1 marks a visibility that has not been read yet; GetExtensionLineVisibility sets
    // both sides before it returns.
    int left = -1, right = -1;
    double value = 0;
};
void ReadPoints(const KyrIDrwDimDimensionLine_var& line, const KyrIDrwDimExtensionLine_var& ext, Look& look) {
    line->GetPoints(look.line[0].xy, look.line[1].xy, look.line[2].xy);
    ext->GetPoints(look.ext[0].xy, look.ext[1].xy, look.ext[2].xy);
}
}  // namespace

namespace KyrDrwDimIsolateSteps {
// Answers whether the links can be cut the ordinary way. A failure does not stop Isolate: it is
// turned into checkFailed, which makes the later steps drop all limiting elements, skip the early
// exit for some creation types, and delete the connectors instead of isolating them.
HRESULT CheckRegularIsolation(KyrBaseUnknown* ext) {
    KyrIDrwDimDimension_var dimension(ext);
    if (!dimension) {
        ReportPointer(__LINE__);
        return E_UNEXPECTED;
    }
    const int availability = KyrDrwDimServices::IsDimAvailableForBuild(dimension);
    // These three answers end the check at once. Other answers, such as 5 for a dimension held by
    // a representation or 6 for creation type 5, go on, but still need a constraint handler to
    // pass.
    if (availability == -1 || availability == 0 || availability == 1) return E_FAIL;
    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandler(dimension);
    if (!handler) return E_FAIL;
    KyrBaseUnknown_var elements[3];
    ReadElements(handler, elements);
    for (int i = 2; i >= 0; --i) {
        KyrBaseUnknown* element = elements[i].get();
        if (!element) continue;
        KyrIDrwConnector_var connector(element);
        int kind = 0;
        // Only a connector of this sort with kind 1 blocks the regular way; one that reports
        // another kind passes this test.
        if (connector && KyrAnnServices::IsTechnoLinkCntr(connector.get(), nullptr, &kind) && kind == 1) return E_FAIL;
        // The axis directions are refused only while the ditto service reports an explode context;
        // outside of it they do not count against the dimension.
        if (SUCCEEDED(KyrDfsDittoServices::ExplodeContext())) {
            KyrBaseUnknown* impl = element->GetImpl();
            if (impl && (impl->IsAKindOf("2DAxis_HDirection") || impl->IsAKindOf("2DAxis_VDirection"))) return E_FAIL;
        }
    }
    return S_OK;
}

// Gives the visibility of both extension lines. From the version limit on, the model's own values
// are taken as they are; below it they are corrected with the flags read from the older dimension
// data.
HRESULT GetExtensionLineVisibility(KyrBaseUnknown* ext, int& left, int& right) {
    KyrIDrwDimDimensionMdl_var model = ModelOf(ext);
    if (model->GetDimStyleVersion() >= kOwnVisibilityVersion) {
        model->GetExtLinesVisibility(left, right);
        return S_OK;
    }
    left = right = 1;
    // Both flags start at 1, so a dimension without the older object, or whose data cannot be
    // read, is treated as if both flags said 1.
    int32_t a = 1, b = 1;
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(ext), element);
    KyrILgcDimension_var legacy(element.get());
    if (legacy) {
        LgcDimHead head{};
        LgcDimSel sel{};
        LgcDimVal val{};
        LgcDimReadGeo geo{};
        int32_t flags[2] = {1, 1};
        if (legacy->ReadDimensionData(&head, &sel, &val, &geo, flags)) {
            a = flags[0];
            b = flags[1];
            int32_t word = 0;
            // Copied byte by byte, so reading an integer at this offset depends neither on
            // alignment nor on the declared type of the block.
            std::memcpy(&word, reinterpret_cast<const unsigned char*>(&geo) + 256, sizeof word);
            if (word == 1 && (a == 1 || b == 1)) a = b = 1;
        }
    }
    model->GetExtLinesVisibility(left, right);
    if (b == left && a == right) return S_OK;
    // The older flags can turn a stored 2 back into 1, and two flags of 2 force the left side to
    // 2. Example: stored left 2 and right 1 with both flags 1 becomes left 1 and right 1.
    if (left == 2 && a == 1) left = 1;
    if (right == 2 && b == 1) right = 1;
    if (a == 2 && b == 2) left = 2;
    return S_OK;
}

// Replaces a measuring direction taken from a linked element by a fixed angle, so the direction
// outlives the link. It must run while the reference can still be read, which is why Isolate calls
// it before cutting anything.
HRESULT FreezeMeasuringDirection(KyrBaseUnknown* ext, bool checkFailed) {
    KyrIDrwDimDimension_var dimension(ext);
    KyrIDrwDimDimensionMdl_var model(ext);
    if (!dimension || !model || !dimension->GetDimensionLine()) return E_FAIL;
    int measuring = 0, representation = 0;
    KyrBaseUnknown_var reference;
    double angle = 0;
    model->GetDirection(measuring, representation, reference, angle);
    // A direction that does not come from an element, or that has no reference, does not depend on
    // a link and stays as it is.
    if (measuring != kDirectionByElement || !reference) return S_OK;
    int kind = 0;
    if (KyrAnnServices::IsTechnoLinkCntr(reference.get(), nullptr, &kind) && kind == 2) return S_OK;
    // A reference that is not a connector is kept after a passed check, but after a failed check
    // it is frozen like the others.
    if (!KyrIDrwConnector_var(reference.get()) && !checkFailed) return S_OK;
    double direction[2] = {0, 1};
    model->GetDirection(measuring, representation, direction);
    // The angle is measured from the horizontal axis and stored in degrees. Example: the direction
    // (0, 1) is a quarter turn from (1, 0), so 90 is stored.
    const double degrees =
        KyrMathVector2D(1, 0).GetAngleTo(KyrMathVector2D(direction[0], direction[1])) * KyrRadianToDegree;
    // The empty reference is what removes the link; both modes are written back as they were read.
    model->SetDirection(measuring, representation, KyrBaseUnknown_var(), degrees);
    return S_OK;
}

// Clears the elements that limit the dimension. After a failed check the list goes without being
// read; otherwise a single connector of kind 1 is enough to clear the whole list, since the
// entries are not removed one by one.
HRESULT DropLimitingElements(KyrBaseUnknown* ext, bool checkFailed) {
    KyrIDrwDimDimensionMdl_var model(ext);
    if (!model) {
        ReportPointer(__LINE__);
        return E_UNEXPECTED;
    }
    KyrListValKyrBaseUnknown_var none;
    if (checkFailed) {
        model->SetLimitingElements(none, 1);
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var elements;
    model->GetLimitingElements(elements);
    // This list counts from 1, and its size is a valid position.
    for (int i = 1; i <= elements.Size(); ++i) {
        KyrIDrwConnector_var connector(elements[i].get());
        if (connector && KindOf(connector) == 1) {
            model->SetLimitingElements(none, 1);
            break;
        }
    }
    return S_OK;
}

// Finds the angle sector that gives back the old value and the old drawing, so that the coming
// update does not flip an angle to another side. It acts on the angle type only and answers S_OK
// for the others. The new sector is stored on the dimension only once a candidate has won; the
// trials are made on the representation.
HRESULT RecoverAngleSector(KyrBaseUnknown* ext, double oldValue) {
    KyrIDrwDimDimension_var dimension(ext);
    if (!dimension) return E_INVALIDARG;
    HRESULT answer = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        (void)context;
        // A return inside the guarded block leaves only the block. The outcome travels through
        // answer, which is S_OK unless a step has set a failure.
        if (dimension->GetDimType() != kAngle) return;
        KyrBaseUnknown_var constraint;
        if (!ConstraintHandler(dimension, &constraint)) {
            answer = E_FAIL;
            return;
        }
        KyrIDrwDimDimensionMdl_var model = ModelOf(ext);
        const KyrAnnConfiguration configuration(model->GetDimStyleVersion(), 0, 1, 0);
        KyrAnnDescription first(kAngle, configuration);

        double position[2] = {0, 0};
        if (KyrIDrwAnnotation_var annotation{ext}) annotation->GetPosition(position[0], position[1]);
        KyrIDrwDimRepresentation_var representation(constraint.get());
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
        if (!representation || !line || !extension) {
            answer = E_FAIL;
            return;
        }
        Look saved;
        ReadPoints(line, extension, saved);
        // The midpoint of the first two dimension-line points is the yardstick for candidates that
        // have the right value but not the right points.
        const KyrMathPoint2D mid((saved.line[0].xy[0] + saved.line[1].xy[0]) * 0.5,
                                 (saved.line[0].xy[1] + saved.line[1].xy[1]) * 0.5);
        int measuring = 0, representationMode = 0;
        double direction[2] = {0, 0};
        model->GetDirection(measuring, representationMode, direction);
        double shift = 0;
        KyrDimPositioningDomain domain = KyrDimPositioningDomain(0);
        line->GetPositioningInformations(shift, domain);
        // Passed on as the radius, so that each trial places its dimension line as far out as the
        // saved one.
        const double radius = Distance(saved.line[2], saved.line[0]);

        int current = -1;
        dimension->GetAngleSector(current);
        KyrMathPoint2D where(position[0], position[1]);
        representation->SetOldValue(oldValue);
        representation->SetAngularSector(KyrDrwDimAngleSector(current));
        representation->SetLocationData(&where, KyrDrwDimMeasuringMode(measuring),
                                        KyrDrwDimRepresentationMode(representationMode), direction, nullptr,
                                        kLocationOffset);
        // Sector, location and move data must all be set before Compute. Only the sector changes
        // between trials, so the location and move data are set once and reused.
        representation->SetMoveData(kRecomputedPositioning, domain, radius);
        if (FAILED(representation->Compute(first, kFullUpdate))) {
            answer = E_FAIL;
            return;
        }

        // The stored sector stands when it gives back the value and the first point (boundaries included).
        const double t = KyrDibTolerances::GetTolerance(1);
        KyrMathPoint2D points[7];
        first.GetPoints(points);
        if (std::fabs(oldValue - first.GetValue()) <= t && saved.line[0].Math().DistanceTo(points[0]) <= t) return;

        int best = -1;
        // The starting distance is also the limit: a sector whose midpoint lies at this distance
        // or farther is not taken, and best stays -1.
        double bestDistance = KyrDibTolerances::GetTolerance(0);
        for (int sector = 0; sector <= 7; ++sector) {
            if (sector == current) continue;
            KyrAnnDescription tried(kAngle, configuration);
            representation->SetAngularSector(KyrDrwDimAngleSector(sector));
            if (FAILED(representation->Compute(tried, kFullUpdate))) {
                // One trial that cannot be computed ends the search with a failure, and the stored
                // sector stays unchanged.
                answer = E_FAIL;
                return;
            }
            // The value decides first. Example: with an old value of 30, a sector giving 330 is
            // dropped before its points are looked at.
            if (!(std::fabs(oldValue - tried.GetValue()) < t)) continue;
            tried.GetPoints(points);
            // In the computed array, positions 0 and 1 are compared with the dimension line and
            // positions 3 and 4 with the extension line. When all four agree the sector is taken
            // at once and later sectors are not tried.
            if (points[0].DistanceTo(saved.line[0].Math()) < t && points[1].DistanceTo(saved.line[1].Math()) < t &&
                points[3].DistanceTo(saved.ext[0].Math()) < t && points[4].DistanceTo(saved.ext[1].Math()) < t) {
                dimension->SetAngleSector(sector);
                return;
            }
            // A later sector must be strictly nearer to win, so a tie keeps the lower one.
            const KyrMathPoint2D m((points[0].GetX() + points[1].GetX()) * 0.5,
                                   (points[0].GetY() + points[1].GetY()) * 0.5);
            const double d = m.DistanceTo(mid);
            if (d < bestDistance) {
                best = sector;
                bestDistance = d;
            }
        }
        // With no candidate near enough the dimension keeps its sector, and the answer is still
        // S_OK.
        if (best != -1) dimension->SetAngleSector(best);
    });
    // A host error caught on the way fails the recovery.
    return FAILED(guarded) ? E_FAIL : answer;
}
}  // namespace KyrDrwDimIsolateSteps

using namespace KyrDrwDimIsolateSteps;

// The argument is not used. Every interface and part needed later is obtained before the first
// link is cut, so a missing one ends the call with the links still in place.
HRESULT KyrDrwDimIsolate::Isolate(int) {
    KyrBaseUnknown* ext = static_cast<KyrIIsolate*>(this);
    // 1. The dimension's interfaces.
    KyrIDrwDimDimensionMdl_var model(ext);
    KyrIDrwDimDimension_var dimension(ext);
    KyrIDrwDimDimensionMdlLocal_var local(ext);
    KyrISpecObject_var feature(ext);
    if (!model || !dimension || !local || !feature) return E_FAIL;

    // 2. Type and constraint.
    const int type = dimension->GetDimType();
    KyrBaseUnknown_var constraint;
    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintHandler(dimension, &constraint);

    // 3. The early object's subscriber.
    KyrIDrwSubscriber_var subscriber(KyrDrwDimServices::GetDimensionEarly(feature.get()).get());
    // The subscriber comes from the early object and not from the dimension itself; without it the
    // subscription could not be renewed after the cut.
    if (!subscriber) {
        ReportPointer(__LINE__);
        return E_UNEXPECTED;
    }

    // 4, 5. The regular-isolation check and the value before.
    const bool checkFailed = FAILED(CheckRegularIsolation(ext));
    KyrIDrwDimValue_var valueObject = dimension->GetValue();
    if (!valueObject) return E_FAIL;
    // Read before the cut because this number is the reference for finding the angle sector, for
    // the comparison and for the restoring.
    const double oldValue = valueObject->GetValue();

    // 6. Freeze what the links decide.
    FreezeMeasuringDirection(ext, checkFailed);
    DropLimitingElements(ext, checkFailed);

    // 7. The parts the isolation works on, all taken before anything is cut: a dimension that lacks one is left
    // as it is rather than cut from its geometry and not rebuilt.
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) {
        ReportPointer(__LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnnDimensionLineForeshortened_var foreshortened(line.get());
    if (!foreshortened) {
        ReportPointer(__LINE__);
        return E_UNEXPECTED;
    }
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    if (!extension) return E_FAIL;
    KyrIDrwAnnotation_var annotation(ext);
    if (!annotation) return E_FAIL;

    // 8. A foreshortened line leaves its begin-point reference.
    unsigned char isForeshortened = 0;
    HRESULT running = foreshortened->IsForeshorten(isForeshortened);
    if (SUCCEEDED(running) && isForeshortened) {
        running = foreshortened->IsolateFromBeginingPointReference();
        if (FAILED(running))
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE,
                                   "IsolateFromBeginingPointReference Failed when isolation of the drawing",
                                   kyrCheckSource, __LINE__);
    }

    // 9, 10. Creation types that need no relink.
    const int creation = model->GetCreationType();
    // Example: creation type 8 returns here when the check passed, but goes on to the cut when it
    // failed. The measuring direction and the limiting elements have already been handled by then.
    if (!checkFailed && (creation == 1 || creation == 7 || creation == 8 || creation == 9)) return S_OK;
    // These two types are handed whole to the dimension's own isolation, and its answer is
    // returned as the result.
    if (creation == 0 || creation == 6) {
        KyrIAnnIsolate_var own(ext);
        if (!own) {
            ReportPointer(__LINE__);
            return E_UNEXPECTED;
        }
        return own->Isolate(0);
    }

    // 11 to 13. Cut the links.
    if (handler) {
        KyrBaseUnknown_var elements[3];
        ReadElements(handler, elements);
        // There are two roads: isolate each connector in place and keep the constraint, or delete
        // connectors and constraint and attach the dimension to equivalent geometry. An
        // impossible-update colour, four of the dimension types or a failed check lead straight to
        // the second.
        bool deleteRoad = model->HasImpossibleUpdateColor(nullptr) || type == kCylinderRadius ||
                          type == kCylinderDiameter || type == kChamfer || type == kFilletRadius || checkFailed;
        if (!deleteRoad) {
            bool isolated = false;
            for (int i = 2; i >= 0 && !deleteRoad; --i) {
                KyrIDrwConnector_var connector(elements[i].get());
                if (!connector || KindOf(connector) != 1) continue;
                KyrAnn2DGeometry geometry;
                KyrCntrUtilities::GetReference(connector.get(), geometry);
                const int geometryType = static_cast<int>(geometry.GetGeometryType());
                // A connector on anything but a line or a circle sends the whole dimension to the
                // delete road, even when another connector has already been isolated in this loop.
                if (type == kChamfer || (geometryType != kLineGeometry && geometryType != kCircleGeometry)) {
                    deleteRoad = true;
                    break;
                }
                if (SUCCEEDED(KyrCntrUtilities::Isolate(connector.get(), &geometry))) isolated = true;
            }
            // When not one connector could be isolated, the constraint would still hang on its old
            // links, so it is replaced instead.
            if (!isolated) deleteRoad = true;
        }
        if (deleteRoad) {
            for (int i = 2; i >= 0; --i) {
                if (!KyrIDrwConnector_var(elements[i].get())) continue;
                // Only elements that are connectors are deleted; other constrained elements are
                // left alone.
                KyrISpecObject_var connectorFeature(elements[i].get());
                if (connectorFeature) KyrAnnModelToolbox::DeleteSpec(connectorFeature.get());
            }
            // This, the unsubscribing and the reading of the setting must come before the
            // constraint is deleted, because the setting can only be read from the old constraint.
            local->SaveChamferValues();
            subscriber->Unsubscribe();
            const int setting = handler->GetConstraintSetting();
            KyrAnnModelToolbox::DeleteSpec(handler.get());
            // Both variables are emptied so that nothing below uses the deleted constraint; the
            // new one is fetched again from the dimension.
            handler = nullptr;
            constraint = nullptr;
            running = local->AssociateToEquivalentGeometry();
            // A failed association does not stop the work. The colour marks the dimension, and
            // running keeps the failure for the final answer.
            if (FAILED(running)) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model.get(), 1, 1);
            if (KyrIAnnDimConstraintGeomHandler_var replaced = ConstraintHandler(dimension))
                replaced->SetConstraintSetting(setting);
        }
    } else {
        // Without a constraint handler there are no connectors to cut, so the dimension is only
        // moved from its old subscription to equivalent geometry.
        subscriber->Unsubscribe();
        running = local->AssociateToEquivalentGeometry();
        if (FAILED(running)) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model.get(), 1, 1);
    }

    // 14.
    subscriber->Subscribe();

    // 15. The look before the rebuild.
    Look before;
    // Taken after the cut but before the update, so it holds the points as they stood before the
    // rebuild can move them.
    ReadPoints(line, extension, before);
    GetExtensionLineVisibility(ext, before.left, before.right);
    int measuring = 0, representation = 0;
    model->GetMeasuringRepresentationModes(measuring, representation);

    // 16. Marked isolated and rebuilt; a host error raised there fails the isolation, so the look is restored.
    const HRESULT rebuilt = KyrGuarded([&] {
        GkxTkCompatCtx context;
        (void)context;
        if (type == kCurvilinearLength || type == kArcLength || measuring == kTrue3D) {
            // These dimensions get creation type 5. KyrDrwDimServices then answers 6 for their
            // availability without asking for parents, and lists code 9 for them.
            model->SetCreationType(kIsolatedCurvilinear);
        } else {
            // Must come before the update, which rebuilds the angle with the stored sector. A
            // failed recovery is not fatal, because the comparison below still catches a changed
            // result.
            if (type == kAngle) RecoverAngleSector(ext, oldValue);
            model->SetCreationType(kIsolated);
        }
        feature->Update(nullptr);
    });
    if (FAILED(rebuilt)) running = E_FAIL;

    // 17 to 21. Compared with the look before; restored when it drifted. A host error raised here fails it.
    const HRESULT compared = KyrGuarded([&] {
        Look after;
        ReadPoints(line, extension, after);
        after.value = valueObject->GetValue();
        const double t = KyrDibTolerances::GetTolerance(1);
        GkxTkCompatCtx context;
        (void)context;
        GetExtensionLineVisibility(ext, after.left, after.right);
        // A failure kept in running or an impossible-update colour counts as a change, even when
        // all points and values agree.
        const bool same = SUCCEEDED(running) && !model->HasImpossibleUpdateColor(nullptr) &&
                          Distance(after.line[0], before.line[0]) <= t &&
                          Distance(after.line[1], before.line[1]) <= t &&
                          Distance(after.line[2], before.line[2]) <= t && std::fabs(after.value - oldValue) <= t &&
                          after.left == before.left && after.right == before.right &&
                          Distance(after.ext[0], before.ext[0]) <= t && Distance(after.ext[1], before.ext[1]) <= t;
        if (same) return;
        annotation->SetPosition(before.line[1].xy[0], before.line[1].xy[1]);
        // Points, visibility and value are put back together, followed by the dimension's own
        // isolation and a second update; restoring only some of them would mix the old and the new
        // look.
        line->SetPoints(before.line[0].xy, before.line[1].xy, before.line[2].xy);
        extension->SetPoints(before.ext[0].xy, before.ext[1].xy, before.ext[2].xy);
        model->SetExtLinesVisibility(static_cast<unsigned char>(before.left), static_cast<unsigned char>(before.right));
        valueObject->SetValue(oldValue);
        KyrIAnnIsolate_var own(ext);
        if (!own) {
            ReportPointer(__LINE__);
            running = E_UNEXPECTED;
            return;
        }
        own->Isolate(0);
        feature->Update(nullptr);
    });
    if (FAILED(compared)) return E_FAIL;
    // Restoring the look does not clear an earlier failure: a failed association or rebuild is
    // still reported here, although the dimension shows its old appearance again.
    return running;
}
