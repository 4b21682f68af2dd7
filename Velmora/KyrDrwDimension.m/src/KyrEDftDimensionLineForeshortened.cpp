/*
 * Forwards the settings of a foreshortened dimension line to an editor interface that is queried
 * from the same object on each call. Setters that take a mode or a behavior test the integer
 * before the editor is looked up, and their getters go through ReadMode, which tests the editor's
 * answer as well. The other methods pass their arguments straight to the editor, so for them the
 * result rests on the editor alone.
 */
#include "KyrEDftDimensionLineForeshortened.h"

#include <string>

#include "KyrIAnnDimensionLineForeshortenedEditor.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDftDimensionLineForeshortened, CacheExtension, KyrIDftDimensionLineForeshortened, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDftDimensionLineForeshortened");

typedef KyrIAnnDimensionLineForeshortenedEditor Editor;

// The editor's answer: E_UNEXPECTED after a failed check when it is missing or answers a failure, else S_OK.
template <class Call>
HRESULT Forward(KyrBaseUnknown* self, Call call) {
    KyrIAnnDimensionLineForeshortenedEditor_var editor(self);
    if (!KyrCheckPointer(editor.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The editor's own code is not kept: a failure of whatever kind becomes E_UNEXPECTED, and a
    // success code such as S_FALSE becomes S_OK.
    if (!KyrCheckBool(SUCCEEDED(call(*editor)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Returns the error code so that a setter can report and leave in one statement, before the editor
// is touched.
HRESULT BadInput(const char* operation) {
    const std::string detail = std::string("Bad input for ") + operation;
    KyrReportInternalCheck("", detail.c_str(), kyrCheckSource, __LINE__);
    return E_INVALIDARG;
}

// A mode read through the editor, copied out only when it is one of the two accepted values.
template <class Call>
HRESULT ReadMode(KyrBaseUnknown* self, int& out, int low, const char* invalid, Call call) {
    // -1 lies outside both pairs used here, 0 and 1 or 1 and 2, so an editor that succeeds without
    // writing a value is caught by the test below.
    int read = -1;
    const HRESULT hr = Forward(self, [&](Editor& editor) { return call(editor, read); });
    if (FAILED(hr)) return hr;
    // With low 0 the values 0 and 1 pass; with low 1 the values 1 and 2 pass. A read of 2 with low
    // 0 is reported, answers E_FAIL and leaves out as it was.
    if (read != low && read != low + 1) {
        KyrReportInternalCheck("", invalid, kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    out = read;
    return S_OK;
}
}  // namespace

HRESULT KyrEDftDimensionLineForeshortened::GetValueLocationMode(int& mode) {
    return ReadMode(this, mode, 0, "KyrIAnnDimensionLineForeshortenedEditor#GetValueLocationMode gave invalid outputs",
                    [](Editor& editor, int& read) { return editor.GetValueLocationMode(read); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetSegmentOrientationMode(int& mode) {
    // Set before the read, so a failure leaves 0 here, whereas GetValueLocationMode leaves the
    // caller's old value.
    mode = 0;
    return ReadMode(this, mode, 0, "",
                    [](Editor& editor, int& read) { return editor.GetSegmentOrientationMode(read); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetForeShortenAngle(double& angle) {
    // This value stands when no editor is found. The editor writes directly into the caller's
    // variable, so after a failing call the content depends on how far the editor got.
    angle = 0.0;
    return Forward(this, [&](Editor& editor) { return editor.GetForeShortenAngle(angle); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetForeShortenSymbolScale(double& scale) {
    // A missing editor leaves a neutral scale of 1.0 together with E_UNEXPECTED.
    scale = 1.0;
    return Forward(this, [&](Editor& editor) { return editor.GetForeShortenSymbolScale(scale); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetForeShortenSegmentRatio(double& ratio) {
    // As with the angle and the scale, the preset is what the caller holds when no editor answers.
    ratio = 0.5;
    return Forward(this, [&](Editor& editor) { return editor.GetForeShortenSegmentRatio(ratio); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetValueLocationMode(int mode) {
    if (mode != 0 && mode != 1) return BadInput("SetValueLocationMode");
    return Forward(this, [&](Editor& editor) { return editor.SetValueLocationMode(mode); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetSegmentOrientationMode(int mode) {
    if (mode != 0 && mode != 1) return BadInput("SetSegmentOrientationMode");
    return Forward(this, [&](Editor& editor) { return editor.SetSegmentOrientationMode(mode); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetForeShortenAngle(double angle) {
    return Forward(this, [&](Editor& editor) { return editor.SetForeShortenAngle(angle); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetForeShortenSymbolScale(double scale) {
    return Forward(this, [&](Editor& editor) { return editor.SetForeShortenSymbolScale(scale); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetForeShortenSegmentRatio(double ratio) {
    return Forward(this, [&](Editor& editor) { return editor.SetForeShortenSegmentRatio(ratio); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetBeginingPoint(KyrMathPoint2D& point) {
    // The origin replaces the caller's point before the editor is asked, so an old position does
    // not survive a missing editor.
    point = KyrMathPoint2D(0.0, 0.0);
    return Forward(this, [&](Editor& editor) { return editor.GetBeginingPoint(point); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetMoveBehavior(int behavior) {
    // The behaviors count from 1, unlike the modes above: 0 is refused here and 2 is accepted.
    if (behavior != 1 && behavior != 2) return BadInput("SetMoveBehavior");
    return Forward(this, [&](Editor& editor) { return editor.SetMoveBehavior(behavior); });
}

HRESULT KyrEDftDimensionLineForeshortened::GetMoveBehavior(int& behavior) {
    // The low value of 1 makes the getter accept the same pair, 1 and 2, as SetMoveBehavior.
    return ReadMode(this, behavior, 1, "KyrIAnnDimensionLineForeshortenedEditor#GetMoveBehavior gave invalid outputs",
                    [](Editor& editor, int& read) { return editor.GetMoveBehavior(read); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetBeginingPointReference(KyrBaseUnknown* reference) {
    return Forward(this, [&](Editor& editor) { return editor.SetBeginingPointReference(reference); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetBeginingPointReferencePosition(const KyrMathPoint2D& position) {
    return Forward(this, [&](Editor& editor) { return editor.SetBeginingPointReferencePosition(position); });
}

HRESULT KyrEDftDimensionLineForeshortened::IsForeshorten(unsigned char& on) {
    // There is no preset here: without an editor the flag keeps the caller's value, so the result
    // has to be tested before the flag is used.
    return Forward(this, [&](Editor& editor) { return editor.IsForeshorten(on); });
}

HRESULT KyrEDftDimensionLineForeshortened::SetForeshorten(unsigned char on) {
    return Forward(this, [&](Editor& editor) { return editor.SetForeshorten(on); });
}
