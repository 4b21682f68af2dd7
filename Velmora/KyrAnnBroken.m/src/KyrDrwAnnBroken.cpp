/*
 * Implements the annotation break: its placement, kind, mirrored flag and visual scale, and the
 * copying of its legacy element. Position and orientation are kept by the host annotation, while
 * kind and mirrored flag share one integer attribute and the scale has its own. Move and EquivMove
 * both lead to ApplyTransformation, which splits a matrix into these parts, stores them and then
 * notifies the display. Associative placement is refused, and many of the other annotation
 * operations simply forward to the host's base class.
 */
#include "KyrDrwAnnBroken.h"

#include "KyrExtensionClass.h"
#include <algorithm>
#include <cmath>
#include <memory>

#include "KyrDibTolerances.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIContainer.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrILgcText.h"
#include "KyrINewDuplicate.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrLgcTextPoints.h"
#include "KyrMathConstants.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBroken");

KyrImplementExtension(KyrDrwAnnBroken, DataExtension, KyrSpecObjectExt, "DrwAnnBroken");

namespace {
// Holds two values in one integer: the units digit is the kind and the tens are the mirrored flag,
// so 13 is kind 3, mirrored.
const char* const kType = "DrwAnnBrokenType";
const char* const kVisualScale = "VisualScale";
const char* const kAssociativeRefused = "Associative Position not supported by DrwAnnBroken";

const KyrString& TypeName() {
    static const KyrString name("AnnBroken");
    return name;
}

// The attribute access of the feature and the key of one of its attributes, with the reports of a missing one.
struct Attribute {
    KyrISpecAttrAccess_var access;
    KyrISpecAttrKey_var key;
    HRESULT status = S_OK;
};
// Callers test the status before using access or key, as either may be null after a failure. A key
// that was found does not mean a value is stored: readers ask IsValuated for that.
Attribute Find(KyrBaseUnknown* feature, const char* name) {
    Attribute found;
    found.access = feature;
    if (!KyrCheckPointer(found.access.get(), KYR_CHECK_NULL_HANDLER)) {
        found.status = E_UNEXPECTED;
        return found;
    }
    found.key = KyrAdopt(found.access->GetAttrKey(name));
    if (!KyrCheckPointer(found.key.get(), "")) found.status = E_UNEXPECTED;
    return found;
}

}  // namespace

KyrString KyrDrwAnnBroken::GetAnnotationTypeName() {
    return TypeName();
}

// The placement is the host annotation's; the break's orientation is in radians, the host keeps degrees.
HRESULT KyrDrwAnnBroken::GetPosition(double& x, double& y) {
    return KyrDrwAnnotation::GetPosition(x, y);
}
HRESULT KyrDrwAnnBroken::SetPosition(double x, double y) {
    return KyrDrwAnnotation::SetPosition(x, y);
}
double KyrDrwAnnBroken::GetOrientation() {
    // A host orientation of 90 degrees is answered as about 1.571.
    return KyrDrwAnnotation::GetOrientation() * KyrDegreeToRadian;
}
HRESULT KyrDrwAnnBroken::SetOrientation(double angle) {
    return KyrDrwAnnotation::SetOrientation(angle * KyrRadianToDegree);
}

// A break does not move by a plain translation: only transformations replace its placement.
void KyrDrwAnnBroken::Move(double, double) {}

// A break has no associative position or orientation.
HRESULT KyrDrwAnnBroken::GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) {
    // Outputs are emptied although the call fails, so a caller that ignores the status finds no
    // stale element.
    element = nullptr;
    value = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::GetAssociativePosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::SetAssociativePosition(const KyrIDrwAssociativePosition_var&) {
    // Attempts to set an associative placement are reported as well as refused; the getters and
    // removers answer E_NOTIMPL without a report.
    KyrReportInternalCheck("", kAssociativeRefused, kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::SetAssociativePosition(KyrBaseUnknown*, double, bool, KyrAssPositioningBehavior,
                                                KyrAssProjectingMode) {
    KyrReportInternalCheck("", kAssociativeRefused, kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::RemoveAssociativeOrientation() {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var&) {
    KyrReportInternalCheck("", kAssociativeRefused, kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::SetAssociativeOrientation(KyrBaseUnknown*, double) {
    KyrReportInternalCheck("", kAssociativeRefused, kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnBroken::RemoveAssociativePosition() {
    return E_NOTIMPL;
}

HRESULT KyrDrwAnnBroken::Build() {
    return KyrSpecObjectExt::Build();
}

// All four corners coincide at the origin, so callers get no extent from this box.
void KyrDrwAnnBroken::GetBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    p1 = p2 = p3 = p4 = KyrMathPoint2D(0.0, 0.0);
}

// The rest is the host annotation's.
KyrUnicodeString KyrDrwAnnBroken::GetExternalName() {
    return KyrDrwAnnotation::GetExternalName();
}
HRESULT KyrDrwAnnBroken::SetExternalName(const KyrUnicodeString& name) {
    return KyrDrwAnnotation::SetExternalName(name);
}
HRESULT KyrDrwAnnBroken::GetAnnotationSet(KyrBaseUnknown_var& set) {
    return KyrDrwAnnotation::GetAnnotationSet(set);
}
HRESULT KyrDrwAnnBroken::GetStandard(KyrIDrwStandard_var& standard) {
    return KyrDrwAnnotation::GetStandard(standard);
}
HRESULT KyrDrwAnnBroken::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    return KyrDrwAnnotation::Get2DPresentationContext(context);
}
HRESULT KyrDrwAnnBroken::GetDefinition(KyrIAnnAnnotation_var& annotation) {
    return KyrDrwAnnotation::GetDefinition(annotation);
}
HRESULT KyrDrwAnnBroken::Rotate(double angle) {
    return KyrDrwAnnotation::Rotate(angle);
}
void KyrDrwAnnBroken::SetGlobalTextStyle(const KyrIDrwTextStyle_var& style) {
    KyrDrwAnnotation::SetGlobalTextStyle(style);
}
KyrIDrwTextStyle_var KyrDrwAnnBroken::GetGlobalTextStyle() {
    return KyrDrwAnnotation::GetGlobalTextStyle();
}
HRESULT KyrDrwAnnBroken::SetOrientationReference(int reference) {
    return KyrDrwAnnotation::SetOrientationReference(reference);
}
HRESULT KyrDrwAnnBroken::GetOrientationReference(int& reference) {
    return KyrDrwAnnotation::GetOrientationReference(reference);
}
KyrIDrwAnnFrame_var KyrDrwAnnBroken::GetGlobalFrame() {
    return KyrDrwAnnotation::GetGlobalFrame();
}
void KyrDrwAnnBroken::SetGlobalFrame(const KyrIDrwAnnFrame_var& frame) {
    KyrDrwAnnotation::SetGlobalFrame(frame);
}
HRESULT KyrDrwAnnBroken::GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    return KyrDrwAnnotation::GetFrameBox(p1, p2, p3, p4);
}
HRESULT KyrDrwAnnBroken::SetTextBoxDisplay(KyrDftTextBoxDisplay display) {
    return KyrDrwAnnotation::SetTextBoxDisplay(display);
}
HRESULT KyrDrwAnnBroken::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    return KyrDrwAnnotation::GetTextBoxDisplay(display);
}

// A break without a stored type answers E_FAIL and leaves kind as the caller passed it.
HRESULT KyrDrwAnnBroken::GetBrokenType(int& kind) {
    Attribute type = Find(GetImpl(), kType);
    if (FAILED(type.status)) return type.status;
    if (!type.access->IsValuated(type.key)) return E_FAIL;
    kind = type.access->GetInteger(type.key) % 10;
    return S_OK;
}

// S_FALSE with 1.0 means that no scale is stored. SUCCEEDED accepts that answer too, so a caller
// who needs to tell a stored scale from the default must compare with S_OK.
HRESULT KyrDrwAnnBroken::GetVisualScale(double& scale) {
    Attribute visual = Find(GetImpl(), kVisualScale);
    if (FAILED(visual.status)) return visual.status;
    scale = 1.0;
    if (!visual.access->IsValuated(visual.key)) return S_FALSE;
    scale = visual.access->GetDouble(visual.key);
    return S_OK;
}

// Reads the tens of the stored type: 13 gives 1, and 3 gives 0.
HRESULT KyrDrwAnnBroken::GetMirrorFlag(unsigned char& mirrored) {
    Attribute type = Find(GetImpl(), kType);
    if (FAILED(type.status)) return type.status;
    mirrored = 0;
    if (!type.access->IsValuated(type.key)) return E_FAIL;
    // A stored type whose tens do not fit the flag (a negative one from -10 down, or one from 2560 up) holds no
    // flag: cut to an octet it would read as another one (255 for -13).
    const int tens = type.access->GetInteger(type.key) / 10;
    if (!KyrCheckBool(tens >= 0 && tens <= 255, "Stored type holds no mirrored flag")) return E_FAIL;
    mirrored = static_cast<unsigned char>(tens);
    return S_OK;
}

// The context is 0 or 1, and stays 0 on every failure. A property that cannot be read answers
// E_FAIL, a value of 2 or more is reported and answers E_UNEXPECTED.
HRESULT KyrDrwAnnBroken::GetContextFlag(int& context) {
    context = 0;
    KyrIProperty_var properties(GetImpl());
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    unsigned short value = 0;
    if (FAILED(properties->GetShortProperty("Context", value))) return E_FAIL;
    if (!KyrCheckBool(value < 2, "")) return E_UNEXPECTED;
    context = value;
    return S_OK;
}

// Keeps the kind and sets the tens to 1: 3 becomes 13, and 13 stays 13, so marking twice does no
// harm.
HRESULT KyrDrwAnnBroken::MarkAsMirrored() {
    Attribute type = Find(GetImpl(), kType);
    if (FAILED(type.status)) return type.status;
    if (!type.access->IsValuated(type.key)) return E_FAIL;
    // A negative stored type holds no kind: its remainder plus ten would read back as another kind, not mirrored.
    const int stored = type.access->GetInteger(type.key);
    if (!KyrCheckBool(stored >= 0, "Stored type holds no kind: not marked as mirrored")) return E_FAIL;
    return type.access->SetInteger(type.key, stored % 10 + 10);
}

// The coefficients are used as two columns and a translation: (c[0], c[1]) is the image of the x
// axis, (c[2], c[3]) that of the y axis and (c[4], c[5]) the position. The scale is taken as the
// length of the first column, and the angle from c[3] with the sign of c[1].
HRESULT KyrDrwAnnBroken::ApplyTransformation(const KyrMathTransformation2D& transformation) {
    double c[6];
    transformation.GetCoef(c);
    // Taken before any check, so the position is kept even when the rest of the matrix is refused.
    SetPosition(c[4], c[5]);
    HRESULT answer = S_OK;
    // A negative determinant means that the matrix mirrors.
    if (c[3] * c[0] - c[1] * c[2] < 0.0) {
        // The placement is still taken; a break that could not be marked answers the failure.
        answer = MarkAsMirrored();
        if (SUCCEEDED(answer)) answer = S_OK;
        // Turning the first column round takes the mirroring out and leaves a plain rotation with
        // scale: (-1, 0, 0, 1) becomes (1, 0, 0, 1), which reads as scale 1 and angle 0.
        c[0] = -c[0];
        c[1] = -c[1];
    }
    double scale = std::sqrt(c[0] * c[0] + c[1] * c[1]);
    // A transformation without scale has no orientation: only its position is taken.
    if (!KyrCheckBool(std::isfinite(scale) && scale >= KyrDibTolerances::GetTolerance(3),
                      "Transformation without scale: position only")) {
        // Replaces an earlier marking failure in the answer. The stored scale and orientation keep
        // their former values.
        answer = E_INVALIDARG;
    } else {
        Attribute visual = Find(GetImpl(), kVisualScale);
        if (SUCCEEDED(visual.status)) visual.access->SetDouble(visual.key, scale);
        // Rounding may put the cosine just past 1.
        double angle = std::acos(std::clamp(c[3] / scale, -1.0, 1.0));
        // The arc cosine only covers 0 to pi, so a negative sine selects the other half turn. For
        // (0, -2, 2, 0) the scale is 2, the arc cosine of 0 is 1.571 and the stored angle becomes
        // 4.712.
        if (c[1] < 0.0) angle = Kyr2PI - angle;
        SetOrientation(angle);
    }
    // Sent last, so the display sees the new values together, and sent after a partial failure
    // too, since the position was already handed on.
    KyrDibVisuEventsToolbox::DispatchModify(GetImpl(), CLSID_KyrBaseUnknown);
    return answer;
}

// Nothing is returned, so a caller cannot tell a break that was too old to move, or a refused
// matrix, from a successful move.
void KyrDrwAnnBroken::Move(const KyrMathTransformation2D& transformation) {
    int version = 0;
    if (!KyrCheckBool(SUCCEEDED(KyrDrwAnnComponentServices::GetVersionNumber(GetImpl(), version)), "")) return;
    if (version >= 52002) ApplyTransformation(transformation);
}

// There is no version test on this path: breaks below 52002 take the matrix as well, and the
// caller gets the outcome.
HRESULT KyrDrwAnnBroken::EquivMove(const KyrMathTransformation2D& matrix) {
    return ApplyTransformation(matrix);
}

// Copies the legacy element into the legacy container of the break's drawing and links the break
// to the copy. The link is changed only by the last call, so each earlier failure leaves the break
// on the element it had, possibly shared with its source; the caller has to deal with that.
HRESULT KyrDrwAnnBroken::DuplicateLgcElement() {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwAnnotationComponent_var component(feature);
    KyrILinkableObject_var element;
    if (!component || FAILED(KyrDrwAnnComponentServices::GetLgcObject(component, element)) || !element) return E_FAIL;
    KyrISpecObject_var spec(feature);
    KyrBaseUnknown_var container = spec ? KyrAdopt(spec->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return E_FAIL;
    // The legacy annotation container of the break's own drawing.
    void* answered = nullptr;
    if (FAILED(access->GetLgcContainer(IID_KyrIContainer, &answered)) || !answered) return E_FAIL;
    KyrBaseUnknown_var target = KyrAdopt(static_cast<KyrIContainer*>(answered));
    KyrINewDuplicate_var duplicate(element.get());
    if (!duplicate) return E_FAIL;
    // The list belongs to this method and is freed on every way out.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> made(duplicate->Duplicate(target));
    if (!made || made->Size() < 1) return E_FAIL;
    // This list counts from 1 as well, so [1] is the first duplicate and the size test above
    // guards it.
    KyrILinkableObject_var copy((*made)[1].get());
    if (!copy) return E_FAIL;
    return KyrDrwAnnComponentServices::SetLgcObject(component, copy);
}

// Points and codes are filled by the same append call at the end; without a legacy text both lists
// stay as they were passed.
void KyrDrwAnnBroken::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) {
    KyrBaseUnknown* feature = GetImpl();
    KyrILgcText_var text = KyrLgcTextOf(feature);
    // Breaks of legacy dimensions and systems have no anchor points.
    if (!text) return;
    // Building the break's 2D representation brings the legacy text's display data up to date; the
    // representation itself is not wanted.
    KyrI2DGeoVisu_var visu(feature);
    if (visu) {
        // The representation is the caller's to destroy; dropping the pointer would leak one on
        // every request.
        if (KyrRep* rep = visu->BuildRep()) rep->Destroy();
    }
    // Has to follow the build above, or the points could come from outdated display data. A break
    // without a display interface still gets here, with the text as it stands.
    KyrAppendLgcTextPoints(feature, text, points, codes);
}
