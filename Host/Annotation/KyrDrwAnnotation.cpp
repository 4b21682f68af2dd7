/*
 * Keeps an annotation's state as attributes on the feature it extends, reached through GetImpl(),
 * so the extension object itself holds no values. Writers go through Defined, which creates the
 * attribute before the value is set; readers ask the attribute access directly and fall back to a
 * neutral value without one. Some of the changing operations are also logged per feature in the
 * session, before they run, and Calls gives that log back.
 */
#include "KyrDrwAnnotation.h"

#include <map>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrHostSession.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrISpecObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"

KyrImplementClass(KyrDrwAnnotation, DataExtension, KyrBaseUnknown, KyrNull);

namespace {
// The log is keyed by the feature's address and holds no reference to it. Calls on one feature
// stay in the order they were made.
struct KyrDrwAnnotationCalls : KyrSessionState {
    std::map<KyrBaseUnknown*, std::vector<KyrDrwAnnotationCall>> calls;
};

void Record(KyrBaseUnknown* feature, const char* operation, double a = 0.0, double b = 0.0) {
    KyrHostSession::State<KyrDrwAnnotationCalls>().calls[feature].push_back({operation, a, b});
}

// The attribute of the feature, defined on first write.
KyrISpecAttrKey* Defined(KyrBaseUnknown* feature, KyrISpecAttrKey* key, int kind) {
    KyrISpecObject_var spec(feature);
    // AddAttribute hands back an attribute that is not needed here; adopting it releases it at the
    // end of the statement. The key is returned so that Defined can stand directly as a setter's
    // argument.
    if (spec) KyrSmartPtr<KyrISpecAttribute> attribute = KyrAdopt(spec->AddAttribute(key->GetName(), kind));
    return key;
}

double ReadDouble(KyrBaseUnknown* feature, KyrISpecAttrKey* key) {
    KyrISpecAttrAccess_var access(feature);
    // A feature without attribute access reads as 0.0, which the caller cannot tell from a stored
    // zero.
    return access ? access->GetDouble(key) : 0.0;
}

HRESULT WriteDouble(KyrBaseUnknown* feature, KyrISpecAttrKey* key, double value) {
    KyrISpecAttrAccess_var access(feature);
    // Tested before Defined runs, so no attribute is added to a feature that cannot take the
    // value.
    if (!access) return E_FAIL;
    return access->SetDouble(Defined(feature, key, KyrSpecKindDouble), value);
}

KyrISpecAttrKey* PositionX() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX();
}
KyrISpecAttrKey* PositionY() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY();
}
KyrISpecAttrKey* Angle() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnAngle();
}
KyrISpecAttrKey* AssocPos() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos();
}
// The associative orientation the annotation holds (the host's own attribute).
KyrISpecAttrKey* AssocOri() {
    return KyrSpecInternKey("AssocOri");
}
KyrISpecAttrKey* TextBoxDisplay() {
    return KyrSpecInternKey("DisplayModeTextBox");
}
KyrISpecAttrKey* OrientationReference() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentOrientationReference();
}
}  // namespace

std::vector<KyrDrwAnnotationCall> KyrDrwAnnotation::Calls(KyrBaseUnknown* feature) {
    if (!feature) return {};
    auto& calls = KyrHostSession::State<KyrDrwAnnotationCalls>().calls;
    // The lookup uses GetImpl(), the same key the recording methods pass, so a caller may hand in
    // another interface of the feature. Using find avoids creating an empty entry, and the caller
    // gets a copy of the list.
    auto found = calls.find(feature->GetImpl());
    return found == calls.end() ? std::vector<KyrDrwAnnotationCall>() : found->second;
}

// What the host keeps of every annotation: position, angle, orientation reference and associative position;
// the rest answers empty values and changes nothing.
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
    // The annotation set of a drafting annotation is its father (a view, a template) when that is one.
    KyrISpecObject_var feature(GetImpl());
    // Only the direct father is asked; the search does not climb further. An annotation without a
    // father ends in E_FAIL with a null set.
    KyrISpecObject_var father = feature ? KyrAdopt(feature->GetFather()) : nullptr;
    KyrIAnnAnnotationSet_var annotations(father.get());
    if (!annotations) return E_FAIL;
    set = annotations.get();
    return S_OK;
}
HRESULT KyrDrwAnnotation::GetStandard(KyrIDrwStandard_var& standard) {
    standard = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    // The view the annotation is presented in, through its fathers.
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}
HRESULT KyrDrwAnnotation::GetDefinition(KyrIAnnAnnotation_var& annotation) {
    annotation = nullptr;
    return E_NOTIMPL;
}
// Answers S_OK even without attribute access; the position is then (0, 0).
HRESULT KyrDrwAnnotation::GetPosition(double& x, double& y) {
    x = ReadDouble(GetImpl(), PositionX());
    y = ReadDouble(GetImpl(), PositionY());
    return S_OK;
}
HRESULT KyrDrwAnnotation::SetPosition(double x, double y) {
    // Logged before writing, so a call that fails is in the log as well.
    Record(GetImpl(), "SetPosition", x, y);
    HRESULT hr = WriteDouble(GetImpl(), PositionX(), x);
    // y is written only after x has succeeded, and the first failure is the one returned.
    return SUCCEEDED(hr) ? WriteDouble(GetImpl(), PositionY(), y) : hr;
}
void KyrDrwAnnotation::Move(double dx, double dy) {
    Record(GetImpl(), "Move", dx, dy);
    double x = 0.0, y = 0.0;
    GetPosition(x, y);
    // Writes the coordinates itself instead of calling SetPosition, so a move leaves one "Move"
    // entry and no "SetPosition". Moving (10, 5) by (2, -1) stores (12, 4).
    WriteDouble(GetImpl(), PositionX(), x + dx);
    WriteDouble(GetImpl(), PositionY(), y + dy);
}
double KyrDrwAnnotation::GetOrientation() {
    return ReadDouble(GetImpl(), Angle());
}
// Not logged itself, which is why Rotate leaves a single entry.
HRESULT KyrDrwAnnotation::SetOrientation(double angle) {
    return WriteDouble(GetImpl(), Angle(), angle);
}
HRESULT KyrDrwAnnotation::Rotate(double angle) {
    Record(GetImpl(), "Rotate", angle);
    // The sum is stored as it is, without being brought back into one turn: 6 rotated by 1 gives
    // 7.
    return SetOrientation(GetOrientation() + angle);
}
// Reports no link even when an associative position is held; GetAssociativePosition is the way to
// read that.
HRESULT KyrDrwAnnotation::GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_FAIL;
}
HRESULT KyrDrwAnnotation::GetAssociativePosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(AssocPos()));
    position = held.get();
    // S_OK says only that the attribute could be read. Callers must test position itself, which is
    // null when no suitable object is held.
    return S_OK;
}
HRESULT KyrDrwAnnotation::SetAssociativePosition(const KyrIDrwAssociativePosition_var& position) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    // The attribute stores a feature, so the position is first turned from its own interface into
    // a spec object.
    KyrISpecObject_var feature(position.get());
    return access->SetSpecObject(Defined(GetImpl(), AssocPos(), KyrSpecKindComponent), feature);
}
HRESULT KyrDrwAnnotation::SetAssociativePosition(KyrBaseUnknown* reference, double value, bool,
                                                 KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode) {
    // Logged before the reference is checked, so a call refused with E_INVALIDARG also appears.
    // The entry keeps the value and the mode, not the behavior.
    Record(GetImpl(), "SetAssociativePosition", value, mode);
    if (!reference) return E_INVALIDARG;
    auto made = KyrAdopt(new KyrDrwAssociativePosition(reference, behavior, mode, value));
    // The cast to the interface selects the other overload, which does the storing and does not
    // log a second time.
    return SetAssociativePosition(KyrIDrwAssociativePosition_var(static_cast<KyrIDrwAssociativePosition*>(made)));
}
HRESULT KyrDrwAnnotation::GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    KyrISpecAttrAccess_var access(GetImpl());
    // Unlike GetAssociativePosition, missing attribute access counts here as having no
    // orientation: S_OK with a null result.
    if (!access) return S_OK;
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(AssocOri()));
    orientation = held.get();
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
HRESULT KyrDrwAnnotation::SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var& orientation) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrISpecObject_var feature(orientation.get());
    return access->SetSpecObject(Defined(GetImpl(), AssocOri(), KyrSpecKindComponent), feature);
}
HRESULT KyrDrwAnnotation::SetAssociativeOrientation(KyrBaseUnknown*, double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwAnnotation::RemoveAssociativePosition() {
    KyrIDrwAssociativePosition_var position;
    // The result of the read needs no test, because position is null whenever it fails.
    GetAssociativePosition(position);
    KyrISpecObject_var feature(position.get());
    // Removes the position feature itself rather than writing the annotation's attribute. With
    // nothing held, the method does nothing and still answers S_OK.
    if (feature) feature->remove(0);
    return S_OK;
}
void KyrDrwAnnotation::SetGlobalTextStyle(const KyrIDrwTextStyle_var&) {}
KyrIDrwTextStyle_var KyrDrwAnnotation::GetGlobalTextStyle() {
    return nullptr;
}
HRESULT KyrDrwAnnotation::SetOrientationReference(int reference) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    return access->SetInteger(Defined(GetImpl(), OrientationReference(), KyrSpecKindInteger), reference);
}
HRESULT KyrDrwAnnotation::GetOrientationReference(int& reference) {
    KyrISpecAttrAccess_var access(GetImpl());
    // Without attribute access the reference reads as 0, and the answer is S_OK all the same.
    reference = access ? access->GetInteger(OrientationReference()) : 0;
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
    // No extent is computed: all four corners are the same default point, and GetFrameBox passes
    // on the same empty box.
    p1 = p2 = p3 = p4 = KyrMathPoint2D();
}
HRESULT KyrDrwAnnotation::GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    GetBox(p1, p2, p3, p4);
    return S_OK;
}
// The text-box display is the feature's integer "DisplayModeTextBox"; a frame until one is written.
HRESULT KyrDrwAnnotation::SetTextBoxDisplay(KyrDftTextBoxDisplay display) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    return access->SetInteger(Defined(GetImpl(), TextBoxDisplay(), KyrSpecKindInteger), static_cast<int>(display));
}
HRESULT KyrDrwAnnotation::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    // Set before anything can fail, so display holds the frame value even when E_FAIL is returned.
    display = KyrDftTextBoxFrame;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    // Both tests are needed: the setter defines the attribute before it writes the value, so an
    // attribute can exist without holding one.
    if (access->IsDefined(TextBoxDisplay()) && access->IsValuated(TextBoxDisplay()))
        display = static_cast<KyrDftTextBoxDisplay>(access->GetInteger(TextBoxDisplay()));
    return S_OK;
}
