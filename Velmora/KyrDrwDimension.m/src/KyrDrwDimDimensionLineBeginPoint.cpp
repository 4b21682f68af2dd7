/*
 * Manages the begin point of a foreshortened dimension line, which can be held in three ways: as
 * coordinates in the "FShortLine" block, as a reference position in two properties of the line, or
 * as a reference to an element stored through the dimension. GetBeginingPointReferencePosition
 * picks between the position and the coordinates by the move behaviour, and computes the point
 * when neither serves. Storing or dropping the element reference is done with the dimension
 * unsubscribed, so those methods unsubscribe it first and subscribe it again afterwards.
 */
#include "KyrDrwDimDimensionLine.h"

#include "KyrAnnGeomToolBox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIPathObject.h"
#include "KyrIView.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine");

// These strings are the keys the position is stored under. They have to keep their exact spelling,
// or positions already written would no longer be found.
const char* const kReferenceX = "FSBeginingPointX";
const char* const kReferenceY = "FSBeginingPointY";

// A property of the reference position as a double; false when it holds none.
bool ReadPosition(KyrIProperty* properties, const char* name, double& value) {
    CORBAAny any;
    // The extraction fails when the value is of another type, so a property that exists but is not
    // a double also counts as unreadable.
    return SUCCEEDED(properties->GetProperty(name, any)) && (any >>= value);
}
}  // namespace

HRESULT KyrDrwDimDimensionLine::GetBeginingPoint(KyrMathPoint2D& point) {
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(this, "FShortLine");
    if (!early) return E_UNEXPECTED;
    const int xSlot = ForshortenedLineBlock.CenterPointX().SlotIndex;
    const int ySlot = ForshortenedLineBlock.CenterPointY().SlotIndex;
    // Both coordinates must be present, and point is left untouched otherwise.
    // GetBeginingPointReferencePosition relies on this failure to move on to the computed point.
    if (!early->IsValuated(7, xSlot) || !early->IsValuated(7, ySlot)) return E_FAIL;
    point.SetCoord(early->GetDouble(xSlot), early->GetDouble(ySlot));
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::SetBeginingPoint(const KyrMathPoint2D& point) {
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(this, "FShortLine");
    if (!early) return E_UNEXPECTED;
    // Y is written only after X has succeeded, and a failure of either gives E_UNEXPECTED.
    const bool written = SUCCEEDED(early->SetDouble(point.GetX(), ForshortenedLineBlock.CenterPointX().SlotIndex)) &&
                         SUCCEEDED(early->SetDouble(point.GetY(), ForshortenedLineBlock.CenterPointY().SlotIndex));
    return KyrCheckBool(written, "") ? S_OK : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimensionLine::GetBeginingPoint(double* point) {
    if (!KyrCheckPointer(point, "")) return E_INVALIDARG;
    KyrIAnnDimensionLineForeshortened_var foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrMathPoint2D read;
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetBeginingPoint(read)), "")) return E_UNEXPECTED;
    // The caller provides room for two doubles. They are filled only after a successful read, so a
    // failure leaves the array as it was.
    point[0] = read.GetX();
    point[1] = read.GetY();
    return S_OK;
}

// The older form sets the reference position, not the stored begin point.
HRESULT KyrDrwDimDimensionLine::SetBeginingPoint(const double* point) {
    if (!KyrCheckPointer(point, "")) return E_INVALIDARG;
    KyrIAnnDimensionLineForeshortened_var foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const KyrMathPoint2D position(point[0], point[1]);
    if (!KyrCheckBool(SUCCEEDED(foreshortened->SetBeginingPointReferencePosition(position)), "")) return E_UNEXPECTED;
    return S_OK;
}

namespace {
// The feature a begin-point reference stores for a selected element: the element itself (a 2D line), a
// connector on a path object, or for a 3D element a connector made from the selection and made an update
// dependency of the dimension. made tells whether this call created the connector.
KyrBaseUnknown_var ReferenceFeature(KyrIDrwDimDimension* dimension, KyrIAnn2DPresentationContext* view,
                                    KyrBaseUnknown* element, KyrAnnSelection& selection, bool& made) {
    // The caller deletes the feature after a failed store only when made is true. It stays false
    // for an element that is returned as it is, which protects existing geometry from that
    // cleanup.
    made = false;
    // Only S_OK lets the selection through; another success code such as S_FALSE ends here as
    // well.
    if (selection.FormatData() != S_OK) return nullptr;
    KyrAnnType type{};
    if (FAILED(selection.GetType(type, 1))) return nullptr;
    if (type == 0) {
        if (!KyrIPathObject_var(element)) return KyrBaseUnknown_var(KyrISpecObject_var(element).get());
        KyrIDrwConnector_var connector;
        KyrI2DWFGeometry_var geometry(element);
        KyrIView_var drawView(view);
        KyrDbiDrwConnectorFact::CreateDrwConnector(geometry.get(), drawView.get(), connector);
        if (!connector) {
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Failed to create a connector", kyrCheckSource, __LINE__);
            return nullptr;
        }
        // Set as soon as the connector exists and before it is subscribed, so the caller can still
        // remove it if a later step fails.
        made = true;
        KyrIDrwSubscriber_var subscriber(connector.get());
        // A connector that cannot be subscribed is reported but still returned, so the reference
        // is not lost for that reason.
        if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return KyrBaseUnknown_var(connector.get());
        KyrCheckBool(SUCCEEDED(subscriber->Subscribe()), "Failed DoConnection of the connector");
        return KyrBaseUnknown_var(connector.get());
    }
    if (type == 1) {
        KyrIDrwConnector_var connector;
        HRESULT created = KyrDrwDimServices::CreateConnectorFromSelection(view, &selection, connector, 0, 1, 0, 0);
        KyrCheckBool(SUCCEEDED(created) && connector, "Failed to create a connector");
        // A connector that was not made cannot be a dependency.
        if (!connector) return nullptr;
        made = true;
        // A failed dependency is reported only; the connector is returned all the same and made is
        // already set.
        KyrCheckBool(KyrDrwUpdateToolbox::AddDependency(dimension, connector.get()) == 0,
                     "Failed to add BegingingPointReference in dimension update dependencies");
        return KyrBaseUnknown_var(connector.get());
    }
    return nullptr;
}

// Subscribes the dimension again on every way out once it was unsubscribed.
struct Resubscribe {
    // A plain pointer that keeps nothing alive: the smart pointer holding the subscriber must be
    // declared before this object, so that it is destroyed after it. Create this object only once
    // Unsubscribe has succeeded.
    KyrIDrwSubscriber* subscriber;
    ~Resubscribe() { KyrCheckBool(SUCCEEDED(subscriber->Subscribe()), ""); }
};
}  // namespace

// Stores a begin-point reference in the dimension's view, the dimension's reference subscription suspended
// while it changes. A connector this call made is removed again when it cannot be stored.
HRESULT KyrDrwDimDimensionLine::SetBeginingPointReference(KyrBaseUnknown* element) {
    if (!KyrCheckPointer(element, "")) return E_INVALIDARG;
    // The temporary pointer is only a test that the element offers the interface; it is released
    // at once.
    if (!KyrIAnnForeshortenedBeginingPointReference_var(element)) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(this);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view;
    KyrAnnModelToolbox::Get2DPresentationContext(dimension, view);
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The view is compared only for spec objects, and an element with no view of its own passes.
    // One that sits in a different view is refused as an invalid argument.
    if (KyrISpecObject_var(element)) {
        KyrIAnn2DPresentationContext_var elementView;
        KyrAnnModelToolbox::Get2DPresentationContext(element, elementView);
        if (elementView && !KyrCheckBool(KyrOmxAreCOMEqual(view, elementView), "")) return E_INVALIDARG;
    }
    KyrMathPoint2D position;
    // Read before the selection is built, because the selection takes this position as an input.
    if (!KyrCheckBool(GetBeginingPointReferencePosition(position) == S_OK, "")) return E_UNEXPECTED;

    bool made = false;
    KyrBaseUnknown_var feature;
    {
        // The inner scope ends the selection's life before the subscription is suspended, while
        // feature outlives it.
        KyrAnnSelection selection(view.get(), element, &position, 2);
        feature = ReferenceFeature(dimension.get(), view.get(), element, selection, made);
    }
    // A connector made here and not stored would be left in the view.
    auto dropMade = [&feature, made] {
        if (made && feature) KyrAnnModelToolbox::DeleteSpec(feature.get());
    };

    KyrIDrwSubscriber_var subscriber(dimension.get());
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) {
        dropMade();
        return E_UNEXPECTED;
    }
    if (!KyrCheckBool(SUCCEEDED(subscriber->Unsubscribe()), "")) {
        dropMade();
        return E_UNEXPECTED;
    }
    // From here on each return subscribes the dimension again. The returns above leave before
    // Unsubscribe or after it failed, so they have nothing to restore.
    Resubscribe again{subscriber.get()};
    // With a null feature there is nothing to remove, so this return does not call dropMade.
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension, feature)), "")) {
        dropMade();
        return E_UNEXPECTED;
    }
    return S_OK;
}

// A newly allocated copy of the reference's 2D geometry, which the caller deletes; S_FALSE without reference.
HRESULT KyrDrwDimDimensionLine::GetBeginingPointReference(KyrAnn2DGeometry** reference) {
    if (!KyrCheckPointer(reference, "")) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(this);
    if (!dimension) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view;
    KyrAnnModelToolbox::Get2DPresentationContext(dimension, view);
    if (!KyrCheckPointer(view.get(), "")) return E_UNEXPECTED;

    KyrBaseUnknown_var element;
    // A failed read is answered like a missing reference. S_FALSE passes the SUCCEEDED macro
    // although *reference was not written, so a caller must compare with S_OK before it uses or
    // deletes the result.
    if (ReadBeginingPointReference(element) != S_OK || !element) return S_FALSE;
    KyrIAnn2DPresentationContext_var elementView;
    KyrAnnModelToolbox::Get2DPresentationContext(element, elementView);
    if (!KyrCheckPointer(elementView.get(), "")) return E_UNEXPECTED;
    // Different views are only reported and the geometry is still returned, whereas
    // SetBeginingPointReference refuses such an element.
    KyrCheckBool(KyrOmxAreCOMEqual(view, elementView), "The dimension and the reference are not in the same view");

    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    if (!KyrCheckBool(
            SUCCEEDED(KyrAnnGeomToolBox::Get2DElem(element, KyrAnnConfiguration::Default, geometry2D, geometry3D, 0)),
            ""))
        return E_UNEXPECTED;
    *reference = new KyrAnn2DGeometry(geometry2D);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::ReadBeginingPointReference(KyrBaseUnknown_var& element) {
    // The status of the service is passed on unchanged. Callers here compare it with S_OK, so
    // other success codes also count as no reference.
    return KyrDrwForshortenServices::ReadFSBeginingPointReference(GetDimensionOfDimLine(this), element);
}

// The properties are written whatever the property interface answers.
HRESULT KyrDrwDimDimensionLine::SetBeginingPointReferencePosition(const KyrMathPoint2D& position) {
    KyrIProperty_var properties(this);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    CORBAAny x, y;
    x <<= position.GetX();
    y <<= position.GetY();
    // X and Y belong together: the reader uses the position only when both properties exist.
    properties->SetProperty(kReferenceX, x);
    properties->SetProperty(kReferenceY, y);
    return S_OK;
}

// With move behaviour 2 the begin point keeps its reference position (or, without one, its stored point);
// otherwise it is computed from the dimension.
HRESULT KyrDrwDimDimensionLine::GetBeginingPointReferencePosition(KyrMathPoint2D& position) {
    // Gives the caller defined coordinates even when one of the checks below fails.
    position.SetCoord(0.0, 0.0);
    KyrIAnnDimensionLineForeshortened_var foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrAnnDimMoveBehavior behavior{};
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetMoveBehavior(behavior)), "")) return E_UNEXPECTED;
    KyrIProperty_var properties(this);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    if (behavior == 2) {
        // With X = 12 and Y = 5 the answer is (12, 5). If only one of the two exists, the stored
        // point is tried next and the computation comes last.
        if (properties->ExistsProperty(kReferenceX) && properties->ExistsProperty(kReferenceY)) {
            double x = 0.0, y = 0.0;
            // A property that exists but cannot be read is an error here, not a reason to fall
            // back on the stored point.
            if (!KyrCheckBool(ReadPosition(properties, kReferenceX, x) && ReadPosition(properties, kReferenceY, y), ""))
                return E_UNEXPECTED;
            position.SetCoord(x, y);
            return S_OK;
        }
        KyrMathPoint2D stored;
        if (SUCCEEDED(GetBeginingPoint(stored))) {
            position = stored;
            return S_OK;
        }
    }
    // Reached with other behaviours, and with behaviour 2 when neither a position nor a stored
    // point was found. The early object is fetched only to make sure that there is one.
    KyrIEarlySpec_var early(this);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(KyrDrwForshortenServices::ComputeBeginingPoint(GetDimensionOfDimLine(this), position)),
                      ""))
        return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::IsBeginingPointAssociative(unsigned char& associative) {
    // The method itself returns S_OK in both cases, so the result has to be read from the
    // argument.
    associative = 1;
    KyrBaseUnknown_var element;
    if (ReadBeginingPointReference(element) != S_OK) associative = 0;
    return S_OK;
}

// The dimension's subscription is suspended while its stored reference changes, and restored on every way out.
HRESULT KyrDrwDimDimensionLine::IsolateFromBeginingPointReference() {
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(this);
    if (!dimension) return E_UNEXPECTED;
    KyrIDrwSubscriber_var subscriber(dimension);
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(subscriber->Unsubscribe()), "")) return E_UNEXPECTED;
    HRESULT status = S_OK;
    // Storing null in place of a feature is how the reference is dropped.
    if (!KyrCheckBool(SUCCEEDED(KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension, nullptr)), ""))
        status = E_UNEXPECTED;
    // Runs whether or not the store succeeded, since the dimension must not stay unsubscribed. A
    // failure of either step gives E_UNEXPECTED.
    if (!KyrCheckBool(SUCCEEDED(subscriber->Subscribe()), "")) status = E_UNEXPECTED;
    return status;
}
