/*
 * Stores a dimension's clipping as a point and a mode in three attributes, and reads it back.
 * Setting and removing share one writer, which shifts a nonzero mode before storing it; two of the
 * readers undo the shift, also accept the older unshifted form, and answer S_FALSE for a
 * foreshortened line whatever is stored. The third reader hands back the stored integer as it is.
 */
#include "KyrDrwDimClipping.h"

#include <cmath>
#include <new>

#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrDrwDimClipping, DataExtension, KyrIDrwDimClipping, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimClipping");

// Modes as the interface sees them; the current stored form is mode + 2, the older form the mode itself.
constexpr int kNoClipping = 0;
constexpr int kLastMode = 2;
constexpr int kStoredOffset = 2;
// The mode a dimension drawn on one side only is clipped with.
constexpr int kSingleSidedMode = 2;

// A foreshortened dimension line is never clipped.
bool IsForeshortened(KyrIDrwDimDimension* dimension) {
    // A line that is not linear gives a null handler here and counts as not foreshortened.
    KyrIDrwDimDimensionLineLinear_var linear(dimension->GetDimensionLine());
    return linear && linear->IsForshorten() != 0;
}

// The mode a stored value reads as: 0 outside the two modes.
int ModeOf(int stored) {
    // Stored 3 and 4 read as 1 and 2, and the older 1 and 2 read as themselves, so the forms do
    // not overlap. A stored 5 becomes 3 and reads as 0, as does a negative value.
    const int mode = stored > kStoredOffset ? stored - kStoredOffset : stored;
    return mode == 1 || mode == 2 ? mode : kNoClipping;
}
}  // namespace

KyrDrwDimClipping* KyrDrwDimClipping::CreateInstance() {
    return new (std::nothrow) KyrDrwDimClipping;
}

HRESULT KyrDrwDimClipping::WriteClipping(double x, double y, int mode) {
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimClipping*>(this));
    if (!access) return E_FAIL;
    KyrISpecAttrKey* modeKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode();
    // Removing a clipping that was never stored ends here, without giving the attributes values.
    if (mode == kNoClipping && !access->IsValuated(modeKey)) return S_OK;
    // The mode goes last, so that a refused point leaves the clipping as it was read.
    HRESULT status = access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX(), x);
    if (SUCCEEDED(status))
        status = access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY(), y);
    // No clipping is stored as plain 0: shifted, it would be 2 and read back as the older mode 2.
    if (SUCCEEDED(status))
        status = access->SetInteger(modeKey, mode == kNoClipping ? kNoClipping : mode + kStoredOffset);
    return FAILED(status) ? status : S_OK;
}

HRESULT KyrDrwDimClipping::SetClipping(const double* point, int mode) {
    // The unsigned cast turns a negative mode into a large number, so one comparison refuses both
    // -1 and 3.
    if (static_cast<unsigned int>(mode) > kLastMode) return E_INVALIDARG;
    if (!point || !std::isfinite(point[0]) || !std::isfinite(point[1])) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimClipping*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (IsForeshortened(dimension)) return E_FAIL;
    // Replaces whichever mode was accepted, 0 included, so 4 is what gets stored.
    if (IsASingleSidedDim(dimension)) mode = kSingleSidedMode;
    return WriteClipping(point[0], point[1], mode);
}

HRESULT KyrDrwDimClipping::RemoveClipping() {
    // Bypasses the foreshortened test of SetClipping, so a stored clipping can still be removed
    // from such a line.
    return WriteClipping(0.0, 0.0, kNoClipping);
}

// The point is written only with S_OK. For a foreshortened line the answer is S_FALSE while mode
// keeps the value read, so callers must test the result, not the mode.
HRESULT KyrDrwDimClipping::GetClipping(double* point, int& mode) {
    mode = kNoClipping;
    if (!point) return E_INVALIDARG;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimClipping*>(this));
    if (!access) return E_FAIL;
    KyrISpecAttrKey* modeKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode();
    double x = 0.0, y = 0.0;
    if (access->IsValuated(modeKey)) {
        x = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX());
        y = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY());
        mode = ModeOf(access->GetInteger(modeKey));
    }
    if (mode == kNoClipping) return S_FALSE;
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimClipping*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (IsForeshortened(dimension)) return S_FALSE;
    point[0] = x;
    point[1] = y;
    return S_OK;
}

HRESULT KyrDrwDimClipping::GetClippingMode(int& mode) {
    mode = kNoClipping;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimClipping*>(this));
    if (!access) return E_FAIL;
    mode = ModeOf(access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode()));
    if (mode == kNoClipping) return S_FALSE;
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimClipping*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    return IsForeshortened(dimension) ? S_FALSE : S_OK;
}

// Unlike the other readers, this tells the two stored forms apart: 3 or 4 is the current one, 1 or
// 2 the older. It answers 0 without attribute access.
int KyrDrwDimClipping::GetStoredClippingMode() {
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimClipping*>(this));
    if (!access) return 0;
    return access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode());
}
