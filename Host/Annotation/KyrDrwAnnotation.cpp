#include "KyrDrwAnnotation.h"

KyrImplementClass(KyrDrwAnnotation, DataExtension, KyrBaseUnknown, KyrNull);

// Nothing is known of the annotation here: reads answer empty values, changes are not done.
KyrString KyrDrwAnnotation::GetType() {
    return KyrString();
}
KyrUnicodeString KyrDrwAnnotation::GetExternalName() {
    return KyrUnicodeString();
}
HRESULT KyrDrwAnnotation::SetExternalName(const KyrUnicodeString&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetAnnotationSet(KyrBaseUnknown_var& set) {
    set = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetStandard(KyrIDrwStandard_var& standard) {
    standard = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    context = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetDefinition(KyrIAnnAnnotation_var& annotation) {
    annotation = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetPosition(double&, double&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::SetPosition(double, double) {
    return E_NOTIMPL;
}
void KyrDrwAnnotation::Move(double, double) {}
double KyrDrwAnnotation::GetOrientation() {
    return 0.0;
}
HRESULT KyrDrwAnnotation::SetOrientation(double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::Rotate(double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_FAIL;
}
HRESULT KyrDrwAnnotation::GetAssociativePosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    return S_OK;
}
HRESULT KyrDrwAnnotation::SetAssociativePosition(const KyrIDrwAssociativePosition_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::SetAssociativePosition(KyrBaseUnknown*, double, bool, KyrAssPositioningBehavior,
                                                 KyrAssProjectingMode) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    return S_OK;
}
HRESULT KyrDrwAnnotation::GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_FAIL;
}
HRESULT KyrDrwAnnotation::RemoveAssociativeOrientation() {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::SetAssociativeOrientation(KyrBaseUnknown*, double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::RemoveAssociativePosition() {
    return E_NOTIMPL;
}
void KyrDrwAnnotation::SetGlobalTextStyle(const KyrIDrwTextStyle_var&) {}
KyrIDrwTextStyle_var KyrDrwAnnotation::GetGlobalTextStyle() {
    return nullptr;
}
HRESULT KyrDrwAnnotation::SetOrientationReference(int) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetOrientationReference(int& reference) {
    reference = 0;
    return S_OK;
}
HRESULT KyrDrwAnnotation::Build() {
    return E_NOTIMPL;
}
KyrIDrwAnnFrame_var KyrDrwAnnotation::GetGlobalFrame() {
    return nullptr;
}
void KyrDrwAnnotation::SetGlobalFrame(const KyrIDrwAnnFrame_var&) {}
void KyrDrwAnnotation::GetBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    p1 = p2 = p3 = p4 = KyrMathPoint2D();
}
HRESULT KyrDrwAnnotation::GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    GetBox(p1, p2, p3, p4);
    return S_OK;
}
HRESULT KyrDrwAnnotation::SetTextBoxDisplay(KyrDftTextBoxDisplay) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    display = KyrDftTextBoxFrame;
    return S_OK;
}
