/*
 * Adds, removes and detects tolerances on a dimension. Both ways of adding run through one helper,
 * which checks the modes, obtains the parts and calls a writer on the tolerance of each. The dual
 * part may be created on the way when adding, but never when removing. Detection goes through the
 * dimension model instead of the parts.
 */
#include "KyrDrwDimension.h"

#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimension");

// Main mode 0, 1 or 3; dual mode 0 or 1 unless the main mode is 3.
bool ModesAccepted(int mainMode, int dualMode) {
    if (mainMode != 0 && mainMode != 1 && mainMode != 3) return false;
    // The cast turns a negative mode into a large number, so one comparison refuses both ends:
    // modes 1 and -1 are refused, as are 1 and 2, while 3 with any dual mode passes.
    return mainMode == 3 || static_cast<unsigned>(dualMode) <= 1;
}

struct Parts {
    KyrIDrwDimValueComponent_var main;
    KyrIDrwDimValueComponent_var dual;
};

// The value's parts a tolerance goes into: the dual one made first unless the dual mode is 3.
Parts PartsFor(KyrIDrwDimDimension* dimension, int dualMode) {
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!value) KyrFatalError("NULL_var!=dimValue", __FILE__, __LINE__);
    Parts parts;
    parts.main = value->GetMainComponent();
    if (dualMode != 3) {
        parts.dual = value->GetDualComponent();
        if (!parts.dual) {
            value->CreateDualValue(nullptr);
            parts.dual = value->GetDualComponent();
        }
    }
    return parts;
}

// Writes the tolerance of each part the modes allow, the main part first, with the part's mode.
template <class Write>
void ForEachPart(KyrIDrwDimDimension* dimension, int mainMode, int dualMode, Write write) {
    // Refused modes end the call silently, before PartsFor could create a dual value.
    if (!ModesAccepted(mainMode, dualMode)) return;
    Parts parts = PartsFor(dimension, dualMode);
    const std::pair<KyrIDrwDimValueComponent_var*, int> targets[] = {{&parts.main, mainMode}, {&parts.dual, dualMode}};
    for (const auto& [part, mode] : targets) {
        // The dual part is left empty for dual mode 3, so an existing dual tolerance keeps its
        // values.
        if (!*part) continue;
        KyrIDrwDimTolerance_var tolerance = (*part)->GetTolerance();
        if (!tolerance) KyrFatalError("NULL_var!=dimTol", __FILE__, __LINE__);
        write(tolerance.get(), mode);
    }
}
}  // namespace

KyrDrwDimension::KyrDrwDimension() = default;
KyrDrwDimension::~KyrDrwDimension() = default;

// Writes numeric limits, marked as type 1. The same upper and lower values go to both parts,
// without unit conversion here; only the display mode differs.
void KyrDrwDimension::AddTolerance(double upper, double lower, int mainMode, int dualMode) {
    ForEachPart(this, mainMode, dualMode, [&](KyrIDrwDimTolerance* tolerance, int mode) {
        tolerance->SetToleranceType(1);
        tolerance->SetDisplayMode(mode);
        tolerance->SetLowerValue(lower);
        tolerance->SetUpperValue(upper);
    });
}

// Writes two texts, marked as type 2, through the alphanumeric interface, which the tolerance
// object must support.
void KyrDrwDimension::AddTolerance(KyrUnicodeString firstText, KyrUnicodeString secondText, int mainMode,
                                   int dualMode) {
    ForEachPart(this, mainMode, dualMode, [&](KyrIDrwDimTolerance* tolerance, int mode) {
        tolerance->SetToleranceType(2);
        tolerance->SetDisplayMode(mode);
        KyrIDrwDimToleranceAlphaNum_var alphaNum(tolerance);
        if (!alphaNum) KyrFatalError("NULL_var!=tolAlphaNum", __FILE__, __LINE__);
        alphaNum->SetFirstAlphaTol(firstText);
        alphaNum->SetSecondAlphaTol(secondText);
    });
}

void KyrDrwDimension::RemoveTolerance() {
    KyrIDrwDimValue_var value = GetValue();
    if (!value) KyrFatalError("NULL_var!=dimValue", __FILE__, __LINE__);
    if (KyrIDrwDimValueComponent_var main = value->GetMainComponent()) main->RemoveTolerance();
    // A value without a dual part answers null here and is simply skipped.
    if (KyrIDrwDimValueComponent_var dual = value->GetDualComponent()) dual->RemoveTolerance();
}

unsigned char KyrDrwDimension::HasTolerances() {
    KyrIAnnDimensionModel_var model(GetImpl(0));
    if (!KyrCheckPointer(model.get(), "")) return 0;
    double lower = 0.0, upper = 0.0;
    if (FAILED(model->GetLowerValue(lower, 0))) return 0;
    if (FAILED(model->GetUpperValue(upper, 0))) return 0;
    return 1;
}
