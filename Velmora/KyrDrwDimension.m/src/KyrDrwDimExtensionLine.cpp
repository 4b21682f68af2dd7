/*
 * Reads and writes the stored attributes of a dimension's extension lines and decides whether they
 * may be slanted. The values sit in named blocks of an early spec reached from the object itself;
 * a slot index counts within the block selected last, so a block is selected before its slots are
 * touched. Some getters also write, storing a fallback so that later reads find it. Helpers with
 * "Required" in their name raise a fatal error when the handler is null, while the others pass the
 * null on to their caller. The slant check climbs to the owning dimension and, for some types,
 * reloads the cached geometry first.
 */
#include "KyrDrwDimExtensionLine.h"

#include <cmath>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimExtensionLineAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimExtensionLine, DataExtension, KyrBaseUnknown, KyrDrwDimLinesEarly);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimExtensionLine");

const KyrDimEarlyAttrDescriptor& Slant() {
    return ExtensionLineBlock.ExtensionSlant();
}

// The slot is looked up in the block selected at that moment, so callers select the attribute's
// block beforehand.
bool IsDoubleValued(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& attribute) {
    return early->IsValuated(KyrSpecKindDouble, attribute.SlotIndex) != 0;
}

bool IsOctetValued(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& attribute) {
    return early->IsValuated(KyrSpecKindEarlyOctet, attribute.SlotIndex) != 0;
}

// The two per-side values when both are stored; otherwise the common value for both, written as the per-side
// values (and first again as the common value when asked).
void ReadPerSide(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& common, bool rewriteCommon,
                 const KyrDimEarlyAttrDescriptor& leftSide, const KyrDimEarlyAttrDescriptor& rightSide, double& left,
                 double& right) {
    // One stored side is not enough. With left 2.0 stored, right missing and a common value of
    // 3.0, the answer is 3.0 for both and the stored 2.0 is overwritten.
    if (IsDoubleValued(early, leftSide) && IsDoubleValued(early, rightSide)) {
        left = early->GetDouble(leftSide.SlotIndex);
        right = early->GetDouble(rightSide.SlotIndex);
        return;
    }
    const double value = early->GetDouble(common.SlotIndex);
    left = right = value;
    // A common value that is not a number is answered as stored but not spread into the side slots.
    if (!std::isfinite(value)) return;
    if (rewriteCommon) early->SetDouble(value, common.SlotIndex);
    // Once both sides are stored, the next call returns them above and no longer consults the
    // common value.
    early->SetDouble(value, leftSide.SlotIndex);
    early->SetDouble(value, rightSide.SlotIndex);
}

// Runs the access on each given point with its two slots of "DimMath"; a null point is skipped.
template <class Access>
void ForEachPoint(KyrIEarlySpec* lines, double* origin1, double* origin2, double* centre, Access access) {
    // "DimMath" stays selected afterwards, so a caller that goes on to another block's slots has
    // to select that block again.
    lines->SelectBlock("DimMath");
    // Row k holds the x and y slots of points[k]; the two arrays must keep the same order, or a
    // point would be read from or written to another point's slots.
    const int slots[3][2] = {{DimMathBlock.ExtLinePt1X().SlotIndex, DimMathBlock.ExtLinePt1Y().SlotIndex},
                             {DimMathBlock.ExtLinePt2X().SlotIndex, DimMathBlock.ExtLinePt2Y().SlotIndex},
                             {DimMathBlock.ExtLinePtCX().SlotIndex, DimMathBlock.ExtLinePtCY().SlotIndex}};
    double* points[3] = {origin1, origin2, centre};
    for (int k = 0; k < 3; ++k)
        if (points[k]) access(lines, points[k], slots[k][0], slots[k][1]);
}

// The types on which slant is always allowed.
bool SlantAlwaysAllowed(int type) {
    // Types 0, 2 and 26 do not get here, because IsSlantAllowed settles them by geometry. A type
    // that is not listed is refused.
    switch (type) {
        case 1:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 24:
        case 25:
            return true;
        default:
            return false;
    }
}
}  // namespace

// The handler is obtained through the object's extension line interface and may be null, which is
// why the callers in this code test it before use.
KyrIEarlySpec_var ExtensionLinesEarly(KyrDrwDimExtensionLine* lines) {
    return KyrIEarlySpec_var(static_cast<KyrIDrwDimExtensionLine*>(lines));
}

// Joins the null check and the block selection, so a non-null result can be used with the slots of
// that block straight away.
KyrIEarlySpec_var ExtensionLineBlockOf(KyrDrwDimExtensionLine* lines, const char* block) {
    KyrIEarlySpec_var early = ExtensionLinesEarly(lines);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    early->SelectBlock(block);
    return early;
}

KyrIEarlySpec_var RequiredExtensionLinesEarly(KyrDrwDimExtensionLine* lines) {
    KyrIEarlySpec_var early = ExtensionLinesEarly(lines);
    if (!early) KyrFatalError("0", __FILE__, __LINE__);
    return early;
}

// Climbs two fathers and asks the second one for its dimension interface. A missing father at
// either step gives null instead of an error; RequiredDimensionOfExtensionLines turns that null
// into a fatal error.
KyrIDrwDimDimension_var DimensionOfExtensionLines(KyrDrwDimExtensionLine* lines) {
    KyrISpecObject_var early = FatherOf(static_cast<KyrIDrwDimExtensionLine*>(lines));
    KyrISpecObject_var feature = early ? FatherOf(early.get()) : nullptr;
    return feature ? KyrIDrwDimDimension_var(feature.get()) : nullptr;
}

KyrIDrwDimDimension_var RequiredDimensionOfExtensionLines(KyrDrwDimExtensionLine* lines) {
    KyrIDrwDimDimension_var dimension = DimensionOfExtensionLines(lines);
    if (!dimension) KyrFatalError("0", __FILE__, __LINE__);
    return dimension;
}

KyrDrwDimExtensionLine::KyrDrwDimExtensionLine() = default;
KyrDrwDimExtensionLine::~KyrDrwDimExtensionLine() = default;

// Without a handler both arguments keep what the caller put in them, so they should be initialised
// before the call.
void KyrDrwDimExtensionLine::GetGraphicParameters(int& color, double& thickness) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    color = early->GetInt(ExtensionLineBlock.Color().SlotIndex);
    thickness = early->GetDouble(ExtensionLineBlock.Thickness().SlotIndex);
}

void KyrDrwDimExtensionLine::SetGraphicParameters(int color, double thickness) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    early->SetInt(color, ExtensionLineBlock.Color().SlotIndex);
    early->SetDouble(thickness, ExtensionLineBlock.Thickness().SlotIndex);
}

// Answers the common gap, which SetSideGaps keeps equal to the left one. A missing handler is
// fatal here, since a plain double return leaves no way to report it.
double KyrDrwDimExtensionLine::GetGap() {
    KyrIEarlySpec_var early = RequiredExtensionLinesEarly(this);
    early->SelectBlock("ExtensionLine");
    return early->GetDouble(ExtensionLineBlock.Gap().SlotIndex);
}

double KyrDrwDimExtensionLine::GetOverrun() {
    KyrIEarlySpec_var early = RequiredExtensionLinesEarly(this);
    early->SelectBlock("ExtensionLine");
    return early->GetDouble(ExtensionLineBlock.OverRun().SlotIndex);
}

// A dimension stored with the common gap only gets it written as the gap of both sides (and again as the common
// gap).
void KyrDrwDimExtensionLine::GetSideGaps(double& left, double& right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    ReadPerSide(early.get(), ExtensionLineBlock.Gap(), true, ExtensionLineBlock.LeftExtLineGap(),
                ExtensionLineBlock.RightExtLineGap(), left, right);
}

// Going through SetSideGaps writes the common slot and both side slots, so GetGap and GetSideGaps
// agree afterwards.
void KyrDrwDimExtensionLine::SetGap(double gap) {
    SetSideGaps(gap, gap);
}

void KyrDrwDimExtensionLine::SetSideGaps(double left, double right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    // The common gap follows the left side: after SetSideGaps(2.0, 3.0) GetGap answers 2.0, while
    // GetSideGaps still answers 2.0 and 3.0.
    early->SetDouble(left, ExtensionLineBlock.Gap().SlotIndex);
    early->SetDouble(left, ExtensionLineBlock.LeftExtLineGap().SlotIndex);
    early->SetDouble(right, ExtensionLineBlock.RightExtLineGap().SlotIndex);
}

// A dimension stored with the common overrun only gets it written as the overrun of both sides.
void KyrDrwDimExtensionLine::GetSideOverruns(double& left, double& right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    ReadPerSide(early.get(), ExtensionLineBlock.OverRun(), false, ExtensionLineBlock.LeftExtLineORun(),
                ExtensionLineBlock.RightExtLineORun(), left, right);
}

// Writes the common slot and leaves the side slots alone. GetSideOverruns falls back on this value
// as long as at least one side is not stored.
void KyrDrwDimExtensionLine::SetOverrun(double overrun) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    early->SetDouble(overrun, ExtensionLineBlock.OverRun().SlotIndex);
}

// Unlike the side gaps, the side overruns do not touch the common value, so GetOverrun answers the
// same before and after.
void KyrDrwDimExtensionLine::SetSideOverruns(double left, double right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    early->SetDouble(left, ExtensionLineBlock.LeftExtLineORun().SlotIndex);
    early->SetDouble(right, ExtensionLineBlock.RightExtLineORun().SlotIndex);
}

// The line mode is fixed at 0: no slot backs it, and SetLineMode drops its argument.
int KyrDrwDimExtensionLine::GetLineMode() {
    return 0;
}

void KyrDrwDimExtensionLine::SetLineMode(int) {}

// Writes both octets together, which is what GetBlanking needs to take the stored values instead
// of its default.
void KyrDrwDimExtensionLine::SetBlanking(unsigned char left, unsigned char right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    early->SetOctet(left, ExtensionLineBlock.LeftExtLineHide().SlotIndex);
    early->SetOctet(right, ExtensionLineBlock.RightExtLineHide().SlotIndex);
}

// A dimension stored without blanking gets both lines blanked.
void KyrDrwDimExtensionLine::GetBlanking(int& left, int& right) {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return;
    const auto& leftHide = ExtensionLineBlock.LeftExtLineHide();
    const auto& rightHide = ExtensionLineBlock.RightExtLineHide();
    if (IsOctetValued(early.get(), leftHide) && IsOctetValued(early.get(), rightHide)) {
        left = early->GetOctet(leftHide.SlotIndex);
        right = early->GetOctet(rightHide.SlotIndex);
        return;
    }
    // The default is stored as well as answered, so a read can modify the spec. A single stored
    // side counts as no blanking and is overwritten with 1.
    SetBlanking(1, 1);
    left = right = 1;
}

// Each non-null argument must have room for two doubles, x then y.
void KyrDrwDimExtensionLine::GetPoints(double* origin1, double* origin2, double* centre) {
    KyrIEarlySpec_var early = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    ForEachPoint(early.get(), origin1, origin2, centre, [](KyrIEarlySpec* lines, double* point, int x, int y) {
        point[0] = lines->GetDouble(x);
        point[1] = lines->GetDouble(y);
    });
}

// Changes the stored points but not the cached _origin1, _origin2 and _centre; these follow at the
// next RefreshGeometry.
void KyrDrwDimExtensionLine::SetPoints(double* origin1, double* origin2, double* centre) {
    KyrIEarlySpec_var early = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    ForEachPoint(early.get(), origin1, origin2, centre, [](KyrIEarlySpec* lines, double* point, int x, int y) {
        lines->SetDouble(point[0], x);
        lines->SetDouble(point[1], y);
    });
}

KyrIDrwDimFunnel_var KyrDrwDimExtensionLine::GetFunnel() {
    KyrIEarlySpec_var early = RequiredExtensionLinesEarly(this);
    // The block decides here, not the flag: after the funnel is switched off this still returns
    // it, while HasFunnel answers false.
    if (!early->HasBlock("Funnel")) return nullptr;
    early->SelectBlock("Funnel");
    return KyrIDrwDimFunnel_var(early.get());
}

// Selects "ExtensionLine" as a side effect, so callers select their own block after this call, not
// before. No handler counts as no funnel.
bool KyrDrwDimExtensionLine::HasFunnel() {
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    return early && early->GetOctet(ExtensionLineBlock.HaveFunnel().SlotIndex) != 0;
}

// Gaps and funnel exclude each other: nothing changes while a gap is stored. The funnel block, once made, is
// kept with its values; switching the funnel off clears the flag only.
void KyrDrwDimExtensionLine::SetFunnel(int on) {
    KyrIEarlySpec_var early = ExtensionLinesEarly(this);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    // HasGaps selects the gap lists while counting, so it has to run before any block is selected
    // for writing.
    if (HasGaps()) return;
    if (on) {
        if (early->HasBlock("Funnel")) {
            early->SelectBlock("Funnel");
        } else if (SUCCEEDED(early->CreateBlock("BasicEasy", "Funnel", 1024, 1, 0)) &&
                   SUCCEEDED(early->SelectBlock("Funnel"))) {
            // The starting values are written after both creation and selection succeeded;
            // otherwise they would land in the slots of whichever block was selected before.
            early->SetInt(2, FunnelBlock.FunnelSide().SlotIndex);
            early->SetInt(0, FunnelBlock.FunnelMode().SlotIndex);
            early->SetDouble(5.0, FunnelBlock.Width().SlotIndex);
            early->SetDouble(10.0, FunnelBlock.Height().SlotIndex);
            early->SetDouble(45.0, FunnelBlock.Angle().SlotIndex);
        }
    }
    // The flag lives in "ExtensionLine", whereas the steps above may have left "Funnel" or a gap
    // list selected.
    early->SelectBlock("ExtensionLine");
    early->SetOctet(on ? 1 : 0, ExtensionLineBlock.HaveFunnel().SlotIndex);
}

// A slant that was not stored is answered as 0.0 and, unlike the side gaps or the blanking, is not
// written back.
HRESULT KyrDrwDimExtensionLine::GetSlant(double* angle) {
    if (!angle) return E_FAIL;
    KyrIEarlySpec_var early = ExtensionLineBlockOf(this, "ExtensionLine");
    if (!early) return E_UNEXPECTED;
    *angle = IsDoubleValued(early.get(), Slant()) ? early->GetDouble(Slant().SlotIndex) : 0.0;
    return S_OK;
}

// An angle outside the open range (-90, 90) degrees, not a number included, is refused before the permission.
HRESULT KyrDrwDimExtensionLine::SetSlant(double angle) {
    // The negated form is what catches a value that is not a number: both comparisons are false
    // for it, so a test written as angle <= -90.0 || angle >= 90.0 would let it through. 90.0
    // itself is refused, 89.9 passes.
    if (!(angle > -90.0 && angle < 90.0)) return E_UNEXPECTED;
    bool allowed = false;
    if (FAILED(IsSlantAllowed(&allowed))) return E_FAIL;
    if (!allowed) return E_UNEXPECTED;
    KyrIEarlySpec_var early = RequiredExtensionLinesEarly(this);
    // Selected after the permission check, because that check can read the points through
    // RefreshGeometry and leave "DimMath" selected.
    early->SelectBlock("ExtensionLine");
    early->SetDouble(angle, Slant().SlotIndex);
    return S_OK;
}

// A distance, length or min/max distance is slanted only when its dimension line runs along the line through
// both origins; members of a dimension system never are.
HRESULT KyrDrwDimExtensionLine::IsSlantAllowed(bool* allowed) {
    if (!allowed) return E_FAIL;
    KyrIDrwDimDimension_var dimension = RequiredDimensionOfExtensionLines(this);
    if (KyrDrwDimServices::DimensionInASystem(dimension)) {
        *allowed = false;
        return S_OK;
    }
    const int type = dimension->GetDimType();
    if (type == 0 || type == 2 || type == 26) {
        // The ends and origins used below are cached members, which may lag behind the stored
        // points until they are reloaded.
        RefreshGeometry();
        const double tolerance = KyrDibTolerances::GetTolerance(1);
        // Both vectors need a usable length, since a near-zero vector has no dependable direction.
        // With origins (0,0) and (10,0) and ends (0,5) and (10,5), both vectors are (10,0), the
        // angle is 0 and the slant is allowed.
        const KyrMathVector2D line = _end2 - _end1, origins = _origin2 - _origin1;
        *allowed = line.Norm() >= tolerance && origins.Norm() >= tolerance &&
                   std::fabs(line.GetAngleTo(origins)) < KyrDibTolerances::GetTolerance(4);
    } else {
        *allowed = SlantAlwaysAllowed(type);
    }
    return S_OK;
}
