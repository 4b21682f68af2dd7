// Where the value of a dimension stands, now or by default, and its shift in its own frame: both through the
// dimension's legacy element, which holds the value position as two coordinates along and across the value.
#include <algorithm>
#include <cmath>
#include <string>

#include "KyrDftAnnotationToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStdParameter.h"
#include "KyrMathConstants.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

namespace {
// The mode a member of a cumulated system asks its default position in: "SREFDI" 1 keeps the value where it
// stands (mode 0), 2 computes it (mode 1).
int CumulatedMode(const KyrIAnnotationStandard_var& standard, int mode) {
    // Without a standard the mode passed in comes back unchanged, after a report; GetValuePosition
    // passes 1 here.
    if (!standard) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "NULL_Handler or NULL_Ptr !", kyrCheckSource, __LINE__);
        return mode;
    }
    // The value read decides the answer. It starts at -1, so a read that leaves it untouched ends
    // in the report below and the answer 1.
    int value = -1, count = 1;
    standard->GetParameter(&LgcStd_SREFDI, &value, &count, 0);
    if (value == 1) return 0;
    if (value == 2) return 1;
    const std::string text = "KyrIAnnotationStandard::GetStandardParameter( CUMLTxtOrRefer , " + std::to_string(value) +
                             " , " + std::to_string(count) + " ) gave " + std::to_string(value) + " not in {1;2} !";
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, text.c_str(), kyrCheckSource, __LINE__);
    return 1;
}
}  // namespace

// Answers through point[0] and point[1], which an early return leaves as the caller set them. A
// mode other than 1 goes to the legacy element as given, while mode 1 may become 0 for a dimension
// in a system of type 3.
void KyrDrwDimDimension::GetValuePosition(double* point, int mode) {
    KyrBaseUnknown* feature = GetImpl();
    if (mode == 1) {
        if (KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(KyrIDrwDimDimension_var(this))) {
            int type = 0;
            system->GetSystemType(type);
            KyrIDrwDimSystemMdl_var model(system.get());
            if (!model) {
                KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
                return;
            }
            int alignment = 0;
            model->GetValueAlignment(alignment);
            // With type 3, alignment 4 and "SREFDI" 1 the mode drops from 1 to 0; with alignment 5
            // the standard is not asked and the mode stays 1.
            if (type == 3 && alignment != 5) mode = CumulatedMode(GetAnnotationStandard(feature), mode);
        }
    }
    KyrIDrwDrwDimMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), "")) return;
    KyrILgcDimension_var legacy;
    model->GetLgcDimension(legacy);
    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(feature, scaleX, scaleY, angle);
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    // One factor serves both axes. If they differ, the smaller is used: 2.0 and 0.5 give 0.5.
    const double scale = std::min(scaleX, scaleY);
    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(feature));
    if (!legacy || !point) return;
    legacy->SetVisuScaleAndAngle(scale, angle);
    KyrMathPoint2D position;
    legacy->GetValuePosition(1, position, mode);
    point[0] = position.GetX();
    point[1] = position.GetY();
}

// Non-finite shifts are refused before anything changes. The shift goes into the offsets of the
// legacy element when there is one, and the value's own offsets are then set to zero.
HRESULT KyrDrwDimDimension::ShiftValue(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return E_INVALIDARG;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDrwDimMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    KyrILgcDimension_var legacy;
    if (SUCCEEDED(model->GetLgcDimension(legacy)) && legacy) {
        // Runs before SetDecVal below, because it asks GetDecVal and lets that status decide
        // whether the across offset moves.
        ShiftLgcValuePosition(dx, dy);
        KyrDibVisuEventsToolbox::DispatchModify(feature, CLSID_KyrBaseUnknown);
    }
    KyrIDrwDimValue_var value = GetValue();
    if (!value) return S_OK;
    return value->SetDecVal(0.0, 0.0);
}

// Adds the shift to the along and across offsets that the legacy element reports and stores both
// in one call at the end, so an early return stores nothing.
HRESULT KyrDrwDimDimension::ShiftLgcValuePosition(double dx, double dy) {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDrwDimMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = GetDimensionLine();
    if (!KyrCheckPointer(line.get(), "")) return E_UNEXPECTED;
    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(feature));
    KyrIDrwDimValue_var value = GetValue();
    if (!value) return E_FAIL;
    double decX = 0.0, decY = 0.0;
    // The status matters here, not the two values: S_OK lets the across offset move, another
    // success code moves the along offset alone, and a failure ends the call.
    const HRESULT offsets = value->GetDecVal(decX, decY);
    if (FAILED(offsets)) return offsets;
    KyrILgcDimension_var legacy;
    model->GetLgcDimension(legacy);
    if (!legacy) return E_FAIL;
    const LgcDimValueInfo info = legacy->GetValueInfo();
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    const KyrMathPoint2D centre(c[0], c[1]);
    double s = info.AlongOffset, t = info.AcrossOffset;
    const KyrMathVector2D shift(dx, dy);
    if (GetDimType() == 4 && info.Mode == 1) {
        // The first offset turns the value about the centre by dx degrees.
        const double radius = (info.Origin - centre).Norm();
        // The radius is a divisor below, so an origin closer to the centre than the tolerance is
        // refused.
        if (radius < KyrDibTolerances::GetTolerance(1)) return E_FAIL;
        // The along offset is an arc length here. With radius 10, s 0 and dx 90, turned is 1.571
        // radians and s becomes 15.71; with dx -90, turned is -1.571, brought up to 4.712, and s
        // becomes 47.12.
        double turned = (radius * dx * KyrPI / 180.0 + s) / radius;
        if (turned > Kyr2PI)
            turned -= Kyr2PI;
        else if (turned < 0.0)
            turned += Kyr2PI;
        s = turned * radius;
        if (offsets == S_OK) t += dy;
    } else {
        // The shift is projected on the value's own axes: (3, 4) with along direction (0, 1) and
        // across direction (-1, 0) adds 4 to s and -3 to t.
        s += info.AlongDirection.Dot(shift);
        if (offsets == S_OK) t += info.AcrossDirection.Dot(shift);
    }
    // A value record that is not finite gives no position to store.
    if (!std::isfinite(s) || !std::isfinite(t)) return E_FAIL;
    legacy->SetValueOffsets(1, s, t);
    return S_OK;
}
