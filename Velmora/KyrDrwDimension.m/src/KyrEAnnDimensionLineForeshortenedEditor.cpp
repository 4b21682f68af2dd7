/*
 * Gives checked access to the foreshortening settings of a dimension's line, starting from the
 * dimension itself. Each method wraps one call on the line in a lambda and passes it to Get or
 * Set, which look the line up anew through LineOf, so no pointer to it is kept between calls.
 * Getters turn an answer they do not accept into E_UNEXPECTED. Setters return the line's own
 * answer once the dimension has been rebuilt or updated.
 */
#include "KyrEAnnDimensionLineForeshortenedEditor.h"

#include <string>

#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnDimensionLineForeshortenedEditor, CacheExtension, KyrIAnnDimensionLineForeshortenedEditor,
                  DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEAnnDimensionLineForeshortenedEditor");

typedef KyrIAnnDimensionLineForeshortened Line;

// The foreshortened interface of the dimension's line; null after a failed check.
KyrIAnnDimensionLineForeshortened_var LineOf(KyrBaseUnknown* self) {
    KyrIDrwDimDimension_var dimension(self);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnnDimensionLineForeshortened_var foreshortened(line.get());
    // This last check only reports. The null still goes back, so a caller has to test the result
    // before using it, as Get and Set do.
    KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER);
    return foreshortened;
}

// A refused input value: reported, E_INVALIDARG, nothing called.
HRESULT BadInput(const char* operation) {
    const std::string detail = std::string("Bad input for ") + operation;
    KyrReportInternalCheck("", detail.c_str(), kyrCheckSource, __LINE__);
    return E_INVALIDARG;
}

// A getter: the line's answer must be S_OK (or S_FALSE too when allowed); otherwise E_UNEXPECTED.
template <class Call>
HRESULT Get(KyrBaseUnknown* self, bool falseAccepted, Call call) {
    KyrIAnnDimensionLineForeshortened_var line = LineOf(self);
    if (!line) return E_UNEXPECTED;
    const HRESULT answer = call(*line);
    // An accepted S_FALSE comes out as S_OK, so callers of the public getters cannot tell the two
    // apart.
    if (!KyrCheckBool(answer == S_OK || (falseAccepted && answer == S_FALSE), "")) return E_UNEXPECTED;
    return S_OK;
}

// A setter: the line's answer, reported when negative, then the dimension rebuilt in mode 22 or updated.
template <class Call>
HRESULT Set(KyrBaseUnknown* self, bool rebuild, const char* failed, Call call) {
    KyrISpecObject_var feature;
    // The update path fetches the feature before the line is touched, so a missing feature ends
    // the call with the line unchanged.
    if (!rebuild) {
        feature = KyrISpecObject_var(self);
        if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    }
    KyrIAnnDimensionLineForeshortened_var line = LineOf(self);
    if (!line) return E_UNEXPECTED;
    const HRESULT answer = call(*line);
    // A negative answer is reported but does not end the call: the update or rebuild below still
    // runs, and the caller then gets that same answer.
    if (FAILED(answer)) KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, failed, kyrCheckSource, __LINE__);
    if (!rebuild) {
        feature->Update(nullptr);
        return answer;
    }
    KyrIDrwDimDimensionMdl_var model(self);
    // The model is looked up after the setter has run, so E_UNEXPECTED from here does not mean
    // that the line kept its old value.
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    model->Build(22);
    return answer;
}
}  // namespace

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetValueLocationMode(int& mode) {
    // The line writes into a local, and the caller's mode is assigned only once the value is known
    // to be 0 or 1. On any failure the caller keeps what it passed in.
    KyrAnnDimValueLocationMode read{};
    HRESULT hr = Get(this, false, [&](Line& line) { return line.GetValueLocationMode(read); });
    if (FAILED(hr)) return hr;
    if (read != 0 && read != 1) {
        KyrReportInternalCheck("", "KyrIAnnDimensionLineForeshortened#GetValueLocationMode gave invalid outputs",
                               kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    mode = read;
    return S_OK;
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetSegmentOrientationMode(int& mode) {
    // Here the output is reset first, so after a failure the caller sees 0 and not its earlier
    // value.
    mode = 0;
    KyrAnnDimSegmentOrientationMode read{};
    HRESULT hr = Get(this, false, [&](Line& line) { return line.GetSegmentOrientationMode(read); });
    if (FAILED(hr)) return hr;
    if (read != 0 && read != 1) {
        KyrReportInternalCheck("", "", kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    mode = read;
    return S_OK;
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetForeShortenAngle(double& angle) {
    // The default is written before the line is looked up, so it is what the caller gets when
    // there is no line to ask. The scale (1.0) and the ratio (0.5) below work the same way.
    angle = 0.0;
    return Get(this, false, [&](Line& line) { return line.GetForeShortenAngle(angle); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetForeShortenSymbolScale(double& scale) {
    scale = 1.0;
    return Get(this, false, [&](Line& line) { return line.GetForeShortenSymbolScale(scale); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetForeShortenSegmentRatio(double& ratio) {
    ratio = 0.5;
    return Get(this, false, [&](Line& line) { return line.GetForeShortenSegmentRatio(ratio); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetValueLocationMode(int mode) {
    // The range test comes before Set, so a mode such as 2 returns E_INVALIDARG without a line
    // lookup or a rebuild.
    if (mode != 0 && mode != 1) return BadInput("SetValueLocationMode");
    return Set(this, true, "KyrIAnnDimensionLineForeshortened::SetValueLocationMode failed!",
               [&](Line& line) { return line.SetValueLocationMode(static_cast<KyrAnnDimValueLocationMode>(mode)); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetSegmentOrientationMode(int mode) {
    if (mode != 0 && mode != 1) return BadInput("SetSegmentOrientationMode");
    return Set(this, true, "KyrIAnnDimensionLineForeshortened::SetSegmentOrientationMode failed!", [&](Line& line) {
        return line.SetSegmentOrientationMode(static_cast<KyrAnnDimSegmentOrientationMode>(mode));
    });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetForeShortenAngle(double angle) {
    // No range is tested for the angle, nor for the scale and ratio below. The value goes to the
    // line as given, and the line's answer decides.
    return Set(this, true, "KyrIAnnDimensionLineForeshortened::SetForeShortenAngle failed!",
               [&](Line& line) { return line.SetForeShortenAngle(angle); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetForeShortenSymbolScale(double scale) {
    return Set(this, true, "KyrIAnnDimensionLineForeshortened::SetForeShortenSymbolScale failed!",
               [&](Line& line) { return line.SetForeShortenSymbolScale(scale); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetForeShortenSegmentRatio(double ratio) {
    return Set(this, true, "", [&](Line& line) { return line.SetForeShortenSegmentRatio(ratio); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetBeginingPoint(KyrMathPoint2D& point) {
    point = KyrMathPoint2D(0.0, 0.0);
    // S_FALSE is accepted here, so S_OK with the point still at (0, 0) can also mean that the line
    // answered S_FALSE and wrote nothing.
    return Get(this, true, [&](Line& line) { return line.GetBeginingPoint(point); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetMoveBehavior(int behavior) {
    // The valid behaviors are 1 and 2, unlike the 0 and 1 of the two modes above.
    if (behavior != 1 && behavior != 2) return BadInput("SetMoveBehavior");
    return Set(this, true, "KyrIAnnDimensionLineForeshortened::SetMoveBehavior failed!",
               [&](Line& line) { return line.SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(behavior)); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::GetMoveBehavior(int& behavior) {
    // The zero start value lies outside the valid 1 and 2. If the line answers S_FALSE without
    // writing a behavior, the test below gives E_FAIL and no made-up value reaches the caller.
    KyrAnnDimMoveBehavior read{};
    HRESULT hr = Get(this, true, [&](Line& line) { return line.GetMoveBehavior(read); });
    if (FAILED(hr)) return hr;
    if (read != 1 && read != 2) {
        KyrReportInternalCheck("", "KyrIAnnDimensionLineForeshortened#GetMoveBehavior gave invalid outputs",
                               kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    behavior = read;
    return S_OK;
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetBeginingPointReference(KyrBaseUnknown* reference) {
    // Passing false selects the feature update in place of Build(22). The setters for the
    // reference, its position and the foreshortening switch, as well as Isolate, take this path.
    return Set(this, false, "KyrIAnnDimensionLineForeshortened::SetBeginingPointReference failed!",
               [&](Line& line) { return line.SetBeginingPointReference(reference); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetBeginingPointReferencePosition(const KyrMathPoint2D& position) {
    return Set(this, false, "KyrIAnnDimensionLineForeshortened::SetBeginingPointReferencePosition failed!",
               [&](Line& line) { return line.SetBeginingPointReferencePosition(position); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::IsForeshorten(unsigned char& on) {
    // The output goes to the line without a default, so it keeps the caller's value when the line
    // cannot be reached.
    return Get(this, true, [&](Line& line) { return line.IsForeshorten(on); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::SetForeshorten(unsigned char on) {
    return Set(this, false, "KyrIAnnDimensionLineForeshortened::SetForeshorten failed!",
               [&](Line& line) { return line.SetForeshorten(on); });
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::IsBeginingPointAssociative(unsigned char& associative) {
    associative = 1;
    // The line writes into a local, so a value left behind by a refused call never replaces the
    // default of 1.
    unsigned char read = 1;
    HRESULT hr = Get(this, false, [&](Line& line) { return line.IsBeginingPointAssociative(read); });
    if (SUCCEEDED(hr)) associative = read;
    return hr;
}

HRESULT KyrEAnnDimensionLineForeshortenedEditor::Isolate() {
    return Set(this, false, "KyrIAnnDimensionLineForeshortened::Isolate failed!",
               [&](Line& line) { return line.IsolateFromBeginingPointReference(); });
}
