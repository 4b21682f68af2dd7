/*
 * Reads and writes the foreshortening parameters of a dimension line in its early block
 * "FShortLine", while the on/off flag lives apart in the block "DimLine". The HRESULT methods that
 * take enums or references work on the blocks directly, with slot numbers from
 * ForshortenedLineBlock and DimensionLineBlock. The int and double forms further down reach those
 * methods through the KyrIAnnDimensionLineForeshortened interface of the same object and turn
 * failures into fallback numbers, coarser codes or nothing at all. SetForeshorten creates the
 * parameter block with its defaults. Block selection is state on the line, so code that calls
 * other methods in between selects its block again before writing.
 */
#include "KyrDrwDimDimensionLine.h"

#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIEarlySpec.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine");

const char* const kForshortenedBlock = "FShortLine";
const char* const kBadMoveBehavior = "MoveBehavior is not set or contain a bad value";

// The line number reported is the one in this helper, so the detail text has to tell the callers
// apart.
void ReportBadInput(const char* detail) {
    KyrReportInternalCheck("", detail, kyrCheckSource, __LINE__);
}

// A mode of "FShortLine" (0 or 1) read into mode; E_FAIL after a report for any other stored value.
template <class Mode>
HRESULT GetMode(KyrBaseUnknown* line, int slot, const char* badValue, Mode& mode) {
    // Set before anything can fail, so the caller holds 0 after an error: a stored 2, for example,
    // gives E_FAIL with mode 0.
    mode = static_cast<Mode>(0);
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(line, kForshortenedBlock);
    if (!early) return E_UNEXPECTED;
    const int stored = early->GetInt(slot);
    if (stored != 0 && stored != 1) {
        KyrReportInternalCheck("", badValue, kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    mode = static_cast<Mode>(stored);
    return S_OK;
}

// The mode comes in as an int so that one body serves both enums. It is checked before the block
// is fetched, so bad input leaves the line untouched.
HRESULT SetMode(KyrBaseUnknown* line, int slot, const char* badInput, int mode) {
    if (mode != 0 && mode != 1) {
        ReportBadInput(badInput);
        return E_INVALIDARG;
    }
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(line, kForshortenedBlock);
    // SetInt takes the value first and the slot second. Both are ints, so swapped arguments would
    // still compile and write to the wrong slot.
    if (!early || !KyrCheckBool(SUCCEEDED(early->SetInt(mode, slot)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Passes the stored double on without a range check; value is 0.0 when the block cannot be had.
HRESULT GetValue(KyrBaseUnknown* line, int slot, double& value) {
    value = 0.0;
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(line, kForshortenedBlock);
    if (!early) return E_UNEXPECTED;
    value = early->GetDouble(slot);
    return S_OK;
}

// Does no range check of its own, so a caller with limits on the value has to apply them first.
HRESULT SetValue(KyrBaseUnknown* line, int slot, double value) {
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(line, kForshortenedBlock);
    if (!early || !KyrCheckBool(SUCCEEDED(early->SetDouble(value, slot)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Removes the reference position of the begin point; false after a report without property interface.
bool RemoveReferencePosition(KyrBaseUnknown* line) {
    KyrIProperty_var properties(line);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return false;
    // The results of RemoveProperty are not looked at: only a missing property interface makes
    // this function return false.
    properties->RemoveProperty("FSBeginingPointX");
    properties->RemoveProperty("FSBeginingPointY");
    return true;
}
}  // namespace

// Mode is deduced from the type of the argument, so the stored int comes back as the caller's enum
// without a cast here.
HRESULT KyrDrwDimDimensionLine::GetValueLocationMode(KyrAnnDimValueLocationMode& mode) {
    return GetMode(this, ForshortenedLineBlock.ValueLocationMode().SlotIndex,
                   "ValueLocationMode is not set or contain a bad value", mode);
}

HRESULT KyrDrwDimDimensionLine::GetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode& mode) {
    return GetMode(this, ForshortenedLineBlock.OrientationMode().SlotIndex,
                   "OrientationMode is not set or contain a bad value", mode);
}

HRESULT KyrDrwDimDimensionLine::GetForeShortenAngle(double& angle) {
    return GetValue(this, ForshortenedLineBlock.Angle().SlotIndex, angle);
}

HRESULT KyrDrwDimDimensionLine::GetForeShortenSymbolScale(double& scale) {
    return GetValue(this, ForshortenedLineBlock.SymbolScale().SlotIndex, scale);
}

HRESULT KyrDrwDimDimensionLine::GetForeShortenSegmentRatio(double& ratio) {
    return GetValue(this, ForshortenedLineBlock.SymbolRatio().SlotIndex, ratio);
}

HRESULT KyrDrwDimDimensionLine::SetValueLocationMode(KyrAnnDimValueLocationMode mode) {
    return SetMode(this, ForshortenedLineBlock.ValueLocationMode().SlotIndex, "Bad input for SetValueLocationMode",
                   mode);
}

HRESULT KyrDrwDimDimensionLine::SetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode mode) {
    return SetMode(this, ForshortenedLineBlock.OrientationMode().SlotIndex, "Bad input for SetSegmentOrientationMode",
                   mode);
}

// An angle within the angular tolerance of zero, or one that is not finite, is refused.
HRESULT KyrDrwDimDimensionLine::SetForeShortenAngle(double angle) {
    const double tolerance = KyrDibTolerances::GetTolerance(4);
    // The sign is free because fabs is compared: -60.0 passes just as 60.0 does. An infinity would
    // pass the comparison, so isfinite is needed to keep it out.
    if (!KyrCheckBool(std::isfinite(angle) && std::fabs(angle) > tolerance, "")) return E_INVALIDARG;
    return SetValue(this, ForshortenedLineBlock.Angle().SlotIndex, angle);
}

// Stored as given: any scale is accepted.
HRESULT KyrDrwDimDimensionLine::SetForeShortenSymbolScale(double scale) {
    return SetValue(this, ForshortenedLineBlock.SymbolScale().SlotIndex, scale);
}

HRESULT KyrDrwDimDimensionLine::SetForeShortenSegmentRatio(double ratio) {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    // The limit is the square of the tolerance: with a tolerance of 0.01 a ratio would have to
    // exceed 0.0001. Zero and negative ratios are refused, since fabs is not used here, and there
    // is no upper bound, so 1.5 is stored.
    if (!KyrCheckBool(std::isfinite(ratio) && ratio > tolerance * tolerance, "")) return E_INVALIDARG;
    return SetValue(this, ForshortenedLineBlock.SymbolRatio().SlotIndex, ratio);
}

// Unlike GetMode, this leaves the output untouched on failure, so the caller must look at the
// result before using behavior.
HRESULT KyrDrwDimDimensionLine::GetMoveBehavior(KyrAnnDimMoveBehavior& behavior) {
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(this, kForshortenedBlock);
    if (!early) return E_UNEXPECTED;
    const int slot = ForshortenedLineBlock.MoveBehavior().SlotIndex;
    // A slot without a value ends here with E_UNEXPECTED, which keeps it apart from E_FAIL below,
    // where a value is present but is neither 1 nor 2.
    if (!KyrCheckBool(early->IsValuated(10, slot), "")) return E_UNEXPECTED;
    const int stored = early->GetOctet(slot);
    if (stored != 1 && stored != 2) {
        KyrReportInternalCheck("", kBadMoveBehavior, kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    behavior = static_cast<KyrAnnDimMoveBehavior>(stored);
    return S_OK;
}

// A change of behaviour drops the begin point's reference; going back to a computed begin point (1) also drops
// its reference position.
HRESULT KyrDrwDimDimensionLine::SetMoveBehavior(KyrAnnDimMoveBehavior behavior) {
    if (behavior != 1 && behavior != 2) {
        ReportBadInput("Bad input for SetMoveBehavior");
        return E_INVALIDARG;
    }
    const int slot = ForshortenedLineBlock.MoveBehavior().SlotIndex;
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(this, kForshortenedBlock);
    if (!early) return E_UNEXPECTED;
    const int stored = early->GetOctet(slot);
    if (stored != 1 && stored != 2) {
        KyrReportInternalCheck("", kBadMoveBehavior, kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }
    // Setting the behaviour already stored returns before the isolation below, so the begin point
    // keeps its reference.
    if (stored == behavior) return S_OK;
    // The new octet is written last, so a failure in these steps leaves the old behaviour stored.
    // Going from 2 to 1 isolates, removes the position properties and writes 1; going from 1 to 2
    // isolates and writes 2 without touching the properties.
    if (!KyrCheckBool(SUCCEEDED(IsolateFromBeginingPointReference()), "")) return E_UNEXPECTED;
    if (behavior == 1 && !RemoveReferencePosition(this)) return E_UNEXPECTED;
    // The calls above work on the same line and may leave another block selected; without
    // selecting again, the octet could land in the wrong block.
    early = CheckedLinesBlockOfDimLine(this, kForshortenedBlock);
    if (!early || !KyrCheckBool(SUCCEEDED(early->SetOctet(behavior, slot)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Hands over the octet as stored, without checking that it is 0 or 1; the int form IsForshorten
// does that. On failure the output is left unset.
HRESULT KyrDrwDimDimensionLine::IsForeshorten(unsigned char& on) {
    KyrIEarlySpec_var early = CheckedLinesBlockOfDimLine(this, "DimLine");
    if (!early) return E_UNEXPECTED;
    on = static_cast<unsigned char>(early->GetOctet(DimensionLineBlock.IsForshorten().SlotIndex));
    return S_OK;
}

// The block "FShortLine" is made with its defaults when foreshortening is first switched on and is kept
// afterwards, so that switching on again finds the parameters; switching off releases the begin point.
HRESULT KyrDrwDimDimensionLine::SetForeshorten(unsigned char on) {
    KyrIEarlySpec_var early(this);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The block may not exist yet, so its presence is tested first. With no block and on equal to
    // 0, neither branch runs and nothing is created; only the release and the flag below remain.
    if (early->HasBlock(kForshortenedBlock)) {
        if (!KyrCheckBool(SUCCEEDED(early->SelectBlock(kForshortenedBlock)), "")) return E_UNEXPECTED;
    } else if (on == 1) {
        if (!KyrCheckBool(SUCCEEDED(early->CreateBlock("BasicEasy", kForshortenedBlock, 1024, 1, 0)), ""))
            return E_UNEXPECTED;
        // The defaults bypass the setters, so they must satisfy the same rules: modes of 0 or 1, a
        // nonzero angle (60.0), a positive ratio (0.5) and a move behaviour of 1 or 2.
        // SetMoveBehavior refuses to work from any other stored behaviour. The chain stops at the
        // first write that fails.
        const bool written = SUCCEEDED(early->SetInt(0, ForshortenedLineBlock.ValueLocationMode().SlotIndex)) &&
                             SUCCEEDED(early->SetInt(0, ForshortenedLineBlock.OrientationMode().SlotIndex)) &&
                             SUCCEEDED(early->SetDouble(60.0, ForshortenedLineBlock.Angle().SlotIndex)) &&
                             SUCCEEDED(early->SetDouble(1.0, ForshortenedLineBlock.SymbolScale().SlotIndex)) &&
                             SUCCEEDED(early->SetDouble(0.5, ForshortenedLineBlock.SymbolRatio().SlotIndex)) &&
                             SUCCEEDED(early->SetOctet(1, ForshortenedLineBlock.MoveBehavior().SlotIndex));
        if (!KyrCheckBool(written, "")) return E_UNEXPECTED;
        // A foreshortened line keeps representation 0: once the flag is set, any other is refused.
        SetRepresentation(0);
        // SetRepresentation runs on the same line and may have changed the selection, so the
        // parameter block is made current again.
        if (!KyrCheckBool(SUCCEEDED(early->SelectBlock(kForshortenedBlock)), "")) return E_UNEXPECTED;
    }
    if (on == 0) {
        if (!KyrCheckBool(SUCCEEDED(IsolateFromBeginingPointReference()), "")) return E_UNEXPECTED;
        if (!RemoveReferencePosition(this)) return E_UNEXPECTED;
    }
    KyrDrwForshortenServices::SetForshortenAccessVersion(GetDimensionOfDimLine(this));
    // The flag belongs to "DimLine", so that block must be selected before the write. Coming last,
    // the flag keeps its old value when an earlier step returns with an error.
    if (!KyrCheckBool(SUCCEEDED(early->SelectBlock("DimLine")), "") ||
        !KyrCheckBool(SUCCEEDED(early->SetOctet(on, DimensionLineBlock.IsForshorten().SlotIndex)), ""))
        return E_UNEXPECTED;
    return S_OK;
}

// The int-typed forms go through the enum-typed interface of the object the line extends.
namespace {
KyrIAnnDimensionLineForeshortened_var Foreshortened(KyrBaseUnknown* line) {
    return KyrIAnnDimensionLineForeshortened_var(line);
}

// The member pointer lets one body serve both mode getters. A missing interface gives
// kUnexpectedAsNumber, while a failed read or an unsuitable mode gives -1.
template <class Mode>
int ModeOf(KyrBaseUnknown* line, HRESULT (KyrIAnnDimensionLineForeshortened::*get)(Mode&), const char* unsuitable) {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(line);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return kUnexpectedAsNumber;
    Mode mode{};
    if (!KyrCheckBool(SUCCEEDED((foreshortened.get()->*get)(mode)), "")) return -1;
    if (mode != 0 && mode != 1) {
        KyrReportInternalCheck("", unsuitable, kyrCheckSource, __LINE__);
        return -1;
    }
    return mode;
}
}  // namespace

int KyrDrwDimDimensionLine::GetValueLocationMode() {
    return ModeOf<KyrAnnDimValueLocationMode>(this, &KyrIAnnDimensionLineForeshortened::GetValueLocationMode,
                                              "GetValueLocationMode returned an unsuitable value");
}

int KyrDrwDimDimensionLine::GetSegmentOrientationMode() {
    return ModeOf<KyrAnnDimSegmentOrientationMode>(this, &KyrIAnnDimensionLineForeshortened::GetSegmentOrientationMode,
                                                   "GetSegmentOrientationMode returned an unsuitable value");
}

double KyrDrwDimDimensionLine::GetFShortAngle() {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return static_cast<double>(kUnexpectedAsNumber);
    double angle = 0.0;
    // SetForeShortenAngle refuses angles this close to zero, so 0.0 does not collide with an angle
    // stored through it.
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetForeShortenAngle(angle)), "")) return 0.0;
    return angle;
}

// 0.5 when the ratio cannot be read, 0.0 without the enum-typed interface.
double KyrDrwDimDimensionLine::GetSegmentRatio() {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return 0.0;
    double ratio = 0.0;
    // The fallback equals the ratio that SetForeshorten writes into a new block.
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetForeShortenSegmentRatio(ratio)), "")) return 0.5;
    return ratio;
}

// Returns nothing, so a refused mode or a failed write shows up only through the check calls, and
// the caller has to read the mode back to be sure.
void KyrDrwDimDimensionLine::SetValueLocationMode(int mode) {
    if (mode != 0 && mode != 1) return ReportBadInput("Bad input for SetValueLocationMode");
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrCheckBool(SUCCEEDED(foreshortened->SetValueLocationMode(static_cast<KyrAnnDimValueLocationMode>(mode))), "");
}

void KyrDrwDimDimensionLine::SetSegmentOrientationMode(int mode) {
    if (mode != 0 && mode != 1) return ReportBadInput("Bad input for SetSegmentOrientationMode");
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrCheckBool(
        SUCCEEDED(foreshortened->SetSegmentOrientationMode(static_cast<KyrAnnDimSegmentOrientationMode>(mode))), "");
}

void KyrDrwDimDimensionLine::SetFShortAngle(double angle) {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The range check is left to SetForeShortenAngle: an angle of 0.0 is refused there and the
    // stored one stays.
    KyrCheckBool(SUCCEEDED(foreshortened->SetForeShortenAngle(angle)), "");
}

void KyrDrwDimDimensionLine::SetSegmentRatio(double ratio) {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    // As with the angle, the limits are applied in SetForeShortenSegmentRatio; a negative ratio
    // leaves the stored one in place.
    KyrCheckBool(SUCCEEDED(foreshortened->SetForeShortenSegmentRatio(ratio)), "");
}

HRESULT KyrDrwDimDimensionLine::SetMoveBehavior(int behavior) {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    // The interface is tested before the argument, so a bad behaviour on a line without the
    // interface gives E_UNEXPECTED, not E_INVALIDARG.
    if (!foreshortened) return E_UNEXPECTED;
    if (behavior != 1 && behavior != 2) {
        ReportBadInput("Bad input for SetMoveBehavior");
        return E_INVALIDARG;
    }
    // The cast selects the enum overload, which does the work. Its different error codes all come
    // out as E_UNEXPECTED here.
    if (!KyrCheckBool(SUCCEEDED(foreshortened->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(behavior))), ""))
        return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::GetMoveBehavior(int* behavior) {
    if (!behavior) return E_INVALIDARG;
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!foreshortened) return E_UNEXPECTED;
    // Read into a local first, so that *behavior is written only once the value is known to be 1
    // or 2.
    KyrAnnDimMoveBehavior read{};
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetMoveBehavior(read)), "")) return E_UNEXPECTED;
    if (read != 1 && read != 2) {
        KyrReportInternalCheck("", "Bad result of GetMoveBehavior", kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    *behavior = read;
    return S_OK;
}

// The block alone says whether the line has foreshortened data; the flag is not read.
KyrIDrwDimDimensionLineForshortened_var KyrDrwDimDimensionLine::GetForshortenInfo() {
    KyrIEarlySpec_var early(this);
    if (!early) KyrFatalError("spLinesEarly != NULL_var", __FILE__, __LINE__);
    // Null means that the line has no parameter block. A line that was switched off still has one
    // and so still returns the interface.
    if (!early->HasBlock(kForshortenedBlock)) return nullptr;
    // Leaves "FShortLine" as the selected block when the interface is handed out.
    early->SelectBlock(kForshortenedBlock);
    return KyrIDrwDimDimensionLineForshortened_var(static_cast<KyrIDrwDimDimensionLineForshortened*>(this));
}

// 0 or 1; -1 when the flag cannot be read or holds another value.
int KyrDrwDimDimensionLine::IsForshorten() {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return -1;
    unsigned char on = 0;
    if (!KyrCheckBool(SUCCEEDED(foreshortened->IsForeshorten(on)), "")) return -1;
    // The int form narrows the raw octet: a stored 2 gives -1, not "on".
    return on == 0 || on == 1 ? on : -1;
}

void KyrDrwDimDimensionLine::SetForshorten(int on) {
    KyrIAnnDimensionLineForeshortened_var foreshortened = Foreshortened(this);
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    // Any nonzero number switches on, so 5 is stored as 1. The -1 that IsForshorten returns on
    // failure would also switch on if passed back here.
    KyrCheckBool(SUCCEEDED(foreshortened->SetForeshorten(on ? 1 : 0)), "");
}
