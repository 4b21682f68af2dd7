/*
 * Reads the type, contact and mode of a roughness symbol from its attributes, through one helper
 * that treats a missing attribute access as fatal. The matching setters change nothing and only
 * report a refusal. The invert flag is the tolerant exception: it is looked up by name and has a
 * default.
 */
#include "KyrDrwRough.h"

#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwRough");

KyrImplementExtension(KyrDrwRough, CodeExtension, KyrDrwSimpleTextAdapter, "DrwRough");

namespace {
// The symbol's values cannot be read without its attribute access.
int RequiredInteger(KyrBaseUnknown* symbol, KyrISpecAttrKey* key) {
    KyrISpecAttrAccess_var access(symbol);
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    return access->GetInteger(key);
}
}  // namespace

KyrString KyrDrwRough::GetType() {
    static const KyrString type("AnnRoughnessSymbol");
    return type;
}

void KyrDrwRough::SetRoughType(int) {
    KyrLgcRefuse("SetRoughType is not supported anymore");
}

int KyrDrwRough::GetRoughType() {
    return RequiredInteger(GetImpl(), KyrKeySetDraftCatalog::GetKeyDrwRoughRoughType());
}

void KyrDrwRough::SetRoughContact(int) {
    KyrLgcRefuse("SetRoughContact is not supported anymore");
}

int KyrDrwRough::GetRoughContact() {
    return RequiredInteger(GetImpl(), KyrKeySetDraftCatalog::GetKeyDrwRoughRoughContactArea());
}

void KyrDrwRough::SetRoughMode(int) {
    KyrLgcRefuse("SetRoughMode is not supported anymore");
}

int KyrDrwRough::GetRoughMode() {
    return RequiredInteger(GetImpl(), KyrKeySetDraftCatalog::GetKeyDrwRoughRoughMode());
}

void KyrDrwRough::SetText(int, const KyrUnicodeString&) {
    KyrLgcRefuse("SetText is not supported anymore");
}

HRESULT KyrDrwRough::SetRoughInvert(int) {
    KyrLgcRefuse("SetRoughInvert is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwRough::GetRoughInvert(int* invert) {
    // Checked before anything is read, so a null pointer is the one failure reported.
    if (!invert) return E_INVALIDARG;
    int value = 0;
    KyrISpecAttrAccess_var access(GetImpl());
    if (access) {
        // A missing access, a missing attribute and a stored 0 give the same result, 0 with S_OK,
        // so a caller cannot tell them apart.
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("RoughInvert"));
        if (key) value = access->GetInteger(key);
    }
    *invert = value;
    return S_OK;
}

int KyrDrwRough::GetGlobalTextScoring() {
    // 0 equals none of the scoring codes 1, 2 and 3 that KyrDrwSimpleTextProperties compares with,
    // so underline, strike-through and overline come out as off.
    return 0;
}
