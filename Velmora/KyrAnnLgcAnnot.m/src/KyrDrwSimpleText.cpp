/*
 * Gives read access to legacy text annotations: justification, line spacing, scoring and the list
 * of sub-texts come from the feature's attributes. The adapter holds the shared reading code, and
 * simple texts and roughness symbols extend it with their own type name. Modifying calls change
 * nothing and report a refusal.
 */
#include "KyrDrwSimpleText.h"

#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSimpleText");

KyrImplementClass(KyrDrwSimpleTextAdapter, Implementation, KyrLgcAnnAnnotation, KyrNull);
KyrImplementExtension(KyrDrwSimpleText, CodeExtension, KyrDrwSimpleTextAdapter, "DrwSimpleText");
KyrImplementExtension(KyrDrwSimpleTextDrwElement, DataExtension, KyrBaseUnknown, "DrwSimpleText");

namespace {
KyrISpecAttrAccess_var Access(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    // The check does not stop a null access from being returned, so callers must still test the
    // result before using it.
    KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER);
    return access;
}
}  // namespace

KyrIDrwAnnFrame_var KyrDrwSimpleTextAdapter::GetGlobalFrame() {
    // A null frame is a normal answer: KyrDrwSimpleTextProperties turns it into frame type 0 and
    // the name "NoFrame".
    return nullptr;
}

int KyrDrwSimpleTextAdapter::GetJustification() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    // A missing access reads as 0, the same as a stored 0.
    return access ? access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwSimpleTextJustification()) : 0;
}

void KyrDrwSimpleTextAdapter::SetJustification(int) {
    KyrLgcRefuse("SetJustification is not supported anymore");
}

double KyrDrwSimpleTextAdapter::GetLineSpacing() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentLineSpacing();
    // A spacing without value is the drafting tolerance of kind 1.
    if (access && access->IsValuated(key)) return access->GetDouble(key);
    return KyrDibTolerances().GetDibTolerance(1);
}

void KyrDrwSimpleTextAdapter::SetLineSpacing(double) {
    KyrLgcRefuse("SetLineSpacing is not supported anymore");
}

KyrISpecAttribute_var KyrDrwSimpleTextAdapter::GetSubTextList() {
    KyrISpecObject_var spec(GetImpl());
    if (!KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // KyrAdopt takes over the reference that GetAttribute hands out, so the smart pointer releases
    // it.
    return KyrAdopt(spec->GetAttribute("SubtextList"));
}

KyrIDrwSubText_var KyrDrwSimpleTextAdapter::GetSubText(int index) {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    if (!access) return nullptr;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList();
    // Only positions of the list are read.
    if (index < 1 || index > access->GetListSize(key)) return nullptr;
    KyrISpecObject_var subText = KyrAdopt(access->GetSpecObject(key, index));
    // The result is also null when the object held at that position does not answer
    // KyrIDrwSubText.
    return KyrIDrwSubText_var(subText.get());
}

void KyrDrwSimpleTextAdapter::AddSubText(int, KyrIDrwSubText_var) {
    KyrLgcRefuse("AddSubText is not supported anymore");
}

void KyrDrwSimpleTextAdapter::ModifySubText(int, KyrIDrwSubText_var) {
    KyrLgcRefuse("ModifySubText is not supported anymore");
}

void KyrDrwSimpleTextAdapter::RemoveSubText(int) {
    KyrLgcRefuse("RemoveSubText is not supported anymore");
}

int KyrDrwSimpleTextAdapter::GetGlobalTextScoring() {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    // One code for the whole text; KyrDrwSimpleTextProperties compares it with its decoration
    // codes, and the fallback 0 matches none of them.
    return access ? access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwSimpleTextGlobalTextScoring()) : 0;
}

KyrString KyrDrwSimpleText::GetType() {
    static const KyrString type("AnnText");
    return type;
}

void KyrDrwSimpleTextDrwElement::AdjustForPaste(KyrISpecObject_var&) {
    KyrLgcRefuse("AdjustForPaste on DrwSimpleText is not supported anymore");
}

// Reports the paste text: the pointed elements serve only a paste.
HRESULT KyrDrwSimpleTextDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var&) {
    KyrLgcRefuse("AdjustForPaste on DrwSimpleText is not supported anymore");
    // Both lists are left as the caller passed them.
    return E_NOTIMPL;
}
