/*
 * Manages the foreshortening of a dimension line: the stored reference for its begin point, the
 * test whether the line is foreshortened, and the computation of a begin point from the line and
 * text size. The reference lives in an attribute of the dimension and is expected to be a 2D line
 * or a connector. Two lookups, one starting from the dimension and one from a line already held,
 * share InfoOfLine so that they apply the same rule. ComputeBeginingPoint relies on that lookup
 * and then leaves the geometry to ComputeForshortenPoint.
 */
#include "KyrDrwForshortenServices.h"
#include "KyrDrwForshortenOfLine.h"

#include <algorithm>
#include <cmath>

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrI2DLine.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathConstants.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwForshortenServices");

// Only the presence of this property is tested when the foreshortening is looked up; its value is
// not read here.
const char* const kAccessVersion = "ForshortenVersion";

KyrISpecAttrKey* ReferenceKey() {
    return KyrKeySetDraftCatalog::GetKeyDrwDimensionFSBeginingPointRef();
}
}  // namespace

// Replaces the begin point reference, or clears it when the new one is null. A replaced connector
// is deleted, while a replaced 2D line is left alone.
HRESULT KyrDrwForshortenServices::StoreFSBeginingPointReference(KyrBaseUnknown* dimension, KyrBaseUnknown* reference) {
    if (!KyrCheckPointer(dimension, "")) return E_INVALIDARG;
    KyrISpecObject_var feature(dimension);
    KyrISpecAttrAccess_var access(dimension);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;

    KyrBaseUnknown_var previous;
    // Must be read before the store, which overwrites the attribute. The status can be ignored
    // because the method nulls its output first: no reference simply leaves nothing to delete.
    ReadFSBeginingPointReference(dimension, previous);

    // The new reference goes in first, so that a failed store loses nothing.
    if (reference) {
        KyrISpecObject_var stored(reference);
        if (!KyrCheckPointer(stored.get(), "") ||
            !KyrCheckBool(SUCCEEDED(access->SetSpecObject(ReferenceKey(), stored.get())), ""))
            return E_UNEXPECTED;
    } else if (!KyrCheckBool(SUCCEEDED(access->UnsetAttributeValue(ReferenceKey())), "")) {
        return E_UNEXPECTED;
    }

    // A connector made for the replaced reference belongs to the dimension: it goes, unless it is stored again.
    if (previous && KyrIDrwConnector_var(previous) && !KyrOmxAreCOMEqual(previous.get(), reference))
        KyrAnnModelToolbox::DeleteSpec(previous.get());

    // Marks the dimension as out of date, since its begin point may now rest on something else. A
    // failed store returns earlier and leaves this state untouched.
    feature->SetUpToDate(0);
    return S_OK;
}

// Returns S_FALSE with a null reference when nothing is stored, so callers must test the pointer
// and not only SUCCEEDED.
HRESULT KyrDrwForshortenServices::ReadFSBeginingPointReference(KyrBaseUnknown* dimension,
                                                               KyrBaseUnknown_var& reference) {
    reference = nullptr;
    if (!KyrCheckPointer(dimension, "")) return E_INVALIDARG;
    KyrISpecAttrAccess_var access(dimension);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var stored = KyrAdopt(access->GetSpecObject(ReferenceKey()));
    if (!stored) return S_FALSE;
    // Only reports an unexpected type; the stored object is still handed back with S_OK.
    KyrCheckBool(KyrIDrwConnector_var(stored) || KyrI2DLine_var(stored),
                 "Reference is neither a 2DLine nor a Connector");
    reference = stored;
    return S_OK;
}

namespace {
// The test once the dimension's property interface and linear line are held.
KyrIDrwDimDimensionLineForshortened_var InfoOfLine(KyrIProperty* properties, KyrIDrwDimDimensionLineLinear* line) {
    // Dimensions stamped with the access version keep the flag up to date; older ones only have the block.
    if (properties->ExistsProperty(kAccessVersion) && line->IsForshorten() == 0) return nullptr;
    return line->GetForshortenInfo();
}
}  // namespace

// Null means either not foreshortened or a failed check. A dimension without a linear dimension
// line is a normal case and gives null without a report.
KyrIDrwDimDimensionLineForshortened_var KyrDrwForshortenServices::GetForshortenInfoIfForshorten(
    KyrIDrwDimDimension_var dimension) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIProperty_var properties(dimension);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwDimDimensionLineLinear_var line(dimension->GetDimensionLine());
    if (!line) return nullptr;
    return InfoOfLine(properties.get(), line.get());
}

// For callers that already hold the linear line, which spares fetching it from the dimension. The
// line must be the dimension's own, as the version stamp is read from the dimension and the flag
// from the line.
KyrIDrwDimDimensionLineForshortened_var KyrDrwForshortenOfLine::InfoIfForshorten(KyrIDrwDimDimension* dimension,
                                                                                 KyrIDrwDimDimensionLineLinear* line) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIProperty_var properties(dimension);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (!line) return nullptr;
    return InfoOfLine(properties.get(), line);
}

// Once the dimension is stamped, a line whose flag is 0 counts as not foreshortened even if its
// info block exists, so the flag has to be kept right from then on.
void KyrDrwForshortenServices::SetForshortenAccessVersion(KyrIDrwDimDimension_var dimension) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIProperty_var properties(dimension);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return;
    CORBAAny version;
    version <<= static_cast<short>(1);
    properties->SetProperty(kAccessVersion, version);
}

HRESULT KyrDrwForshortenServices::ComputeBeginingPoint(KyrBaseUnknown* dimension, KyrMathPoint2D& point) {
    if (!KyrCheckPointer(dimension, "")) return E_INVALIDARG;
    KyrIDrwDimDimension_var asDimension(dimension);
    if (!KyrCheckPointer(asDimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnDimensionLineForeshortened_var foreshortened(GetForshortenInfoIfForshorten(asDimension));
    // Not being foreshortened gives E_FAIL without a report, unlike the E_UNEXPECTED of the failed
    // checks. The output point is written only on success.
    if (!foreshortened) return E_FAIL;

    // The scale stays 1 when no presentation context is found or it is not a view, so the text
    // size is then used as it is.
    double scale = 1.0;
    KyrIAnn2DPresentationContext_var context;
    if (SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(dimension, context)) && context) {
        KyrIView_var view(context);
        if (view) scale = view->GetScale();
    }

    KyrIDrwDimDimensionLine_var line = asDimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValue_var value = asDimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!KyrCheckPointer(main.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimText_var text = main->GetText();
    if (!KyrCheckPointer(text.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDressUp_var dressUp = text->GetDressUp();
    if (!KyrCheckPointer(dressUp.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    double size = dressUp->GetSize();

    double p1[2] = {0.0, 0.0}, p2[2] = {0.0, 0.0}, p3[2] = {0.0, 0.0};
    line->GetPoints(p1, p2, p3);
    double ratio = 0.0;
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetForeShortenSegmentRatio(ratio)), "")) return E_UNEXPECTED;

    // Brings the text size to the scale of the line's points: size 3.5 in a view of scale 0.5
    // becomes 7. A scale within tolerance of zero is skipped to avoid the division.
    if (std::fabs(scale) > KyrDibTolerances::GetTolerance(3)) size /= scale;
    double out[2] = {0.0, 0.0};
    if (!KyrCheckBool(ComputeForshortenPoint(p1, p2, size, ratio, out) == 0, "")) return E_UNEXPECTED;
    point.SetCoord(out[0], out[1]);
    return S_OK;
}

// Moves from the second point towards the first by ten text sizes and turns the result slightly
// about the first point. With p1 (0, 0), p2 (200, 0) and size 5, s is 50, the radius 150 and the
// deviation 25/150 = 0.167 rad, which gives about (147.9, 24.9).
int KyrDrwForshortenServices::ComputeForshortenPoint(const double* p1, const double* p2, double size, double,
                                                     double* out) {
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
    const double d = std::hypot(dx, dy);
    // Coincident points give no direction: the begin point stays on the first point.
    if (d == 0.0) {
        out[0] = p1[0];
        out[1] = p1[1];
        return 0;
    }
    // The arc tangent only covers directions from -90 to 90 degrees; the sign below restores the
    // left half. A vertical line divides by zero, which in IEEE arithmetic gives an infinity and
    // so plus or minus 90 degrees.
    const double theta = std::atan(dy / dx);
    const double s = 10.0 * size;
    // At least 1% of the distance is kept, so the begin point does not fall onto the first point
    // when ten text sizes use up the whole length.
    const double radius = std::max(d * 0.01, d - s);
    const double deviation = std::min(KyrPIBY2, (s * 0.5) / (d - s));
    // Turns the other way when adding would reach 90 degrees, so that the angle does not cross the
    // vertical and the sign still fits. A line at 90 degrees with a deviation of 10 gives 80.
    const double phi = theta + deviation < KyrPIBY2 ? theta + deviation : theta - deviation;
    const double sign = p2[0] >= p1[0] ? 1.0 : -1.0;
    out[0] = p1[0] + sign * radius * std::cos(phi);
    out[1] = p1[1] + sign * radius * std::sin(phi);
    return 0;
}
