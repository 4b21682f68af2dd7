#include "KyrLgcAnnAnnotation.h"

#include <algorithm>

#include "KyrAnnModelToolbox.h"
#include "KyrDftAnnotationToolBox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIAlias.h"
#include "KyrIAnnMirrorable.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIContainer.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrILgcText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcMirror.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrLgcAnnAnnotation");

KyrImplementClass(KyrLgcAnnAnnotation, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The attribute access of the feature; a failed check when it has none.
KyrISpecAttrAccess_var Access(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER);
    return access;
}

template <class I>
KyrSmartPtr<I> Component(KyrISpecAttrAccess* access, KyrISpecAttrKey* key) {
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key));
    return KyrSmartPtr<I>(held.get());
}
}  // namespace

KyrUnicodeString KyrLgcAnnAnnotation::GetExternalName() {
    KyrIAlias_var alias(GetImpl());
    if (!KyrCheckPointer(alias.get(), KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    return alias->GetAlias();
}

HRESULT KyrLgcAnnAnnotation::SetExternalName(const KyrUnicodeString&) {
    KyrLgcRefuse("Not Implemented");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::GetAnnotationSet(KyrBaseUnknown_var& set) {
    return KyrAnnModelToolbox::GetAnnotationSet(GetImpl(), set);
}

HRESULT KyrLgcAnnAnnotation::GetStandard(KyrIDrwStandard_var& standard) {
    return KyrAnnModelToolbox::GetStandard(GetImpl(), standard);
}

HRESULT KyrLgcAnnAnnotation::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}

HRESULT KyrLgcAnnAnnotation::GetDefinition(KyrIAnnAnnotation_var&) {
    KyrLgcRefuse("Not Implemented");
    return E_FAIL;
}

void KyrLgcAnnAnnotation::InitPosition() {
    KyrLgcRefuse("InitPosition is not supported anymore");
}

HRESULT KyrLgcAnnAnnotation::GetPosition(double& x, double& y) {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return E_UNEXPECTED;
    // An associative position gives the point only while it is attached to an element.
    KyrIDrwAssociativePosition_var position;
    GetAssociativePosition(position);
    if (position) {
        KyrBaseUnknown_var element, second;
        position->GetReferences(element, second);
        if (element) {
            KyrMathPoint2D point(0.0, 0.0);
            position->GetPoint(point);
            x = point.GetX();
            y = point.GetY();
            return S_OK;
        }
    }
    x = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX());
    y = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY());
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::SetPosition(double, double) {
    KyrLgcRefuse("SetPosition is not supported anymore");
    return E_FAIL;
}

void KyrLgcAnnAnnotation::Move(double, double) {
    KyrLgcRefuse("Move is not supported anymore");
}

double KyrLgcAnnAnnotation::GetOrientation() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    return access ? access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnAngle()) : 0.0;
}

HRESULT KyrLgcAnnAnnotation::SetOrientation(double) {
    KyrLgcRefuse("SetOrientation is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::Rotate(double) {
    KyrLgcRefuse("Rotate is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) {
    value = 0;
    KyrIDrwAssociativePosition_var position;
    GetAssociativePosition(position);
    if (!position) return E_FAIL;
    KyrBaseUnknown_var second;
    position->GetReferences(element, second);
    if (!element) return E_FAIL;
    value = position->GetParameter();
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::GetAssociativePosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return E_UNEXPECTED;
    position = Component<KyrIDrwAssociativePosition>(access, KyrKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos());
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::SetAssociativePosition(const KyrIDrwAssociativePosition_var&) {
    KyrLgcRefuse("SetAssociativePosition is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::SetAssociativePosition(KyrBaseUnknown*, double, bool, KyrAssPositioningBehavior,
                                                    KyrAssProjectingMode) {
    KyrLgcRefuse("SetAssociativePosition is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::RemoveAssociativePosition() {
    KyrLgcRefuse("RemoveAssociativePosition is not supported");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return E_UNEXPECTED;
    orientation =
        Component<KyrIDrwAssociativeOrientation>(access, KyrKeySetDraftCatalog::GetKeyDrwAnnotationAssocOri());
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) {
    value = 0;
    KyrIDrwAssociativeOrientation_var orientation;
    GetAssociativeOrientation(orientation);
    if (!orientation) return E_FAIL;
    orientation->GetReference(element);
    if (!element) return E_FAIL;
    value = orientation->GetParameter();
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var&) {
    KyrLgcRefuse("SetAssociativeOrientation is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::SetAssociativeOrientation(KyrBaseUnknown*, double) {
    KyrLgcRefuse("SetAssociativeOrientation is not supported anymore");
    return E_FAIL;
}

// The removal of an associative orientation reports the position's text, as the legacy generation did.
HRESULT KyrLgcAnnAnnotation::RemoveAssociativeOrientation() {
    KyrLgcRefuse("RemoveAssociativePosition is not supported");
    return E_FAIL;
}

// A build reports the associative orientation's text, as the legacy generation did.
HRESULT KyrLgcAnnAnnotation::Build() {
    KyrLgcRefuse("SetAssociativeOrientation is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::UpdateLeader() {
    KyrLgcRefuse("UpdateLeader is not supported anymore");
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::SetOrientationReference(int) {
    KyrLgcRefuse("SetOrientationReference is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::GetOrientationReference(int& reference) {
    reference = 0;
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return S_OK;
    KyrIDrwAssociativeOrientation_var orientation;
    GetAssociativeOrientation(orientation);
    reference = orientation
                    ? 1
                    : access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentOrientationReference());
    return S_OK;
}

void KyrLgcAnnAnnotation::SetGlobalTextStyle(const KyrIDrwTextStyle_var&) {
    KyrLgcRefuse("SetGlobalTextStyle is not supported anymore");
}

KyrIDrwTextStyle_var KyrLgcAnnAnnotation::GetGlobalTextStyle() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return nullptr;
    return Component<KyrIDrwTextStyle>(access, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentTextStyle());
}

void KyrLgcAnnAnnotation::SetGlobalFrame(const KyrIDrwAnnFrame_var&) {
    KyrLgcRefuse("SetGlobalFrame is not supported anymore");
}

KyrIDrwAnnFrame_var KyrLgcAnnAnnotation::GetGlobalFrame() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentGlobalTextFrame();
    if (!access || !access->IsValuated(key)) return nullptr;
    return Component<KyrIDrwAnnFrame>(access, key);
}

void KyrLgcAnnAnnotation::GetBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) {
    p1 = p2 = p3 = p4 = KyrMathPoint2D(0.0, 0.0);
    KyrBaseUnknown* feature = GetImpl();
    // The legacy standard of the annotation's drawing, loaded into the legacy drafting library.
    KyrISpecObject_var spec(feature);
    KyrBaseUnknown_var container = spec ? KyrAdopt(spec->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    void* answered = nullptr;
    if (access && FAILED(access->GetLgcContainer(IID_KyrIContainer, &answered))) answered = nullptr;
    KyrBaseUnknown_var lgcContainer = answered ? KyrAdopt(static_cast<KyrIContainer*>(answered)) : nullptr;
    KyrIAnnotationStandard_var standard(lgcContainer.get());
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return;
    standard->ReloadStandard();

    // The legacy text is read in the text-group version of the annotation.
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(feature, version);
    LgcTextGpVersionner versionner(version);

    KyrILinkableObject_var element;
    HRESULT hr = KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element);
    if (FAILED(hr) || !element) {
        KyrLgcRefuse("No Lgc Object, returning default values");
        return;
    }
    KyrILgcText_var text(element.get());
    if (!KyrCheckPointer(text.get(), KYR_CHECK_NULL_HANDLER)) return;

    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(feature, scaleX, scaleY, angle);
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    double scale = std::min(scaleX, scaleY);

    SetMirrorContext(KyrIDrwEltInView_var(feature));
    text->GetJele();
    text->SetVisuScaleAndAngle(scale, angle);
    text->GetBoxCorners(p1, p2, p3, p4);
}

void KyrLgcAnnAnnotation::SetMirrorContext(KyrIDrwEltInView_var annotation) {
    if (!annotation) return;
    int mode = 0;
    KyrIAnnMirrorable_var mirrorable(annotation.get());
    if (mirrorable) mode = mirrorable->GetMirrorMode();
    if (mode == 0) {
        KyrIView_var view = annotation->GetView();
        KyrIDft3DViewContext_var context(view.get());
        if (!context) return;
        int value = 0;
        if (FAILED(context->Get3DContext(value))) return;
        if (value >= 1 && value <= 4) {
            mode = value;
        } else {
            mode = 1;
            KyrLgcRefuse("Invalid values for KyrDft3DContext!");
        }
    }
    if (!KyrLgcMirror::Pass(mode)) KyrLgcRefuse("Invalid mirror mode!");
}

HRESULT KyrLgcAnnAnnotation::SetTextBoxDisplay(KyrDftTextBoxDisplay) {
    KyrLgcRefuse("SetTextBoxDisplay is not supported anymore");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::GetTextBoxDisplay(KyrDftTextBoxDisplay& display) {
    display = static_cast<KyrDftTextBoxDisplay>(1);
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("DisplayModeTextBox"));
    int stored = key ? access->GetInteger(key) : 1;
    if (stored == 1 || stored == 3 || stored == 4) display = static_cast<KyrDftTextBoxDisplay>(stored);
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3,
                                         KyrMathPoint2D& p4) {
    GetBox(p1, p2, p3, p4);
    return S_OK;
}

HRESULT KyrLgcAnnAnnotation::NotSupported() {
    KyrLgcRefuse("Not supported");
    return E_FAIL;
}

HRESULT KyrLgcAnnAnnotation::NotSupported(KyrBaseUnknown_var) {
    KyrLgcRefuse("Not supported");
    return E_FAIL;
}
