/*
 * Checks at export whether a parameter link still leads to an object, and unsets its link
 * attribute when it does not. ExportData goes from the link to its target and through the target's
 * descriptor to the leaf object; a leaf found ends the work with nothing changed. Each failed step
 * is reported through Unexpected.
 */
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwParmLink.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwParmIntLinkTlvPDFExportData");

KyrImplementExtension(KyrEDrwParmIntLinkTlvPDFExportData, CacheExtension, KyrBaseUnknown, "DrwParmIntLink");

namespace {
// Reports and hands back E_UNEXPECTED in one expression, so a check can return it directly. The
// number is the caller's, not the place of this call.
HRESULT Unexpected(int line, const char* kind) {
    KyrReportInternalCheck(kind, "", kyrCheckSource, line);
    return E_UNEXPECTED;
}
}  // namespace

HRESULT KyrEDrwParmIntLinkTlvPDFExportData::ExportData(KyrBaseUnknown_Associations*, const KyrITlvExportContext_var&) {
    KyrBaseUnknown* copy = GetImpl();
    KyrIDrwParmLink_var link(copy);
    if (!link) return Unexpected(50, KYR_CHECK_ON_POINTER);
    KyrBaseUnknown_var target;
    if (FAILED(link->GetLinkedObject(target))) return Unexpected(52, KYR_CHECK_BOOL_IS_FALSE);
    if (!target) return Unexpected(52, KYR_CHECK_ON_POINTER);
    PLMIOmbVirtualObjectDescriptor_var descriptor(target.get());
    if (!descriptor) return Unexpected(53, KYR_CHECK_ON_POINTER);
    void* raw = nullptr;
    if (FAILED(descriptor->GetLeafObject(IID_KyrBaseUnknown, &raw))) return Unexpected(54, KYR_CHECK_BOOL_IS_FALSE);
    KyrBaseUnknown_var designated = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    // A lookup that succeeds but yields null is what marks a dead link; a failed lookup has
    // already returned as an error.
    if (designated) return S_OK;

    // The parameter is gone from the exported document: the link forgets it.
    KyrISpecAttrAccess_var access(copy);
    if (!access) return Unexpected(58, KYR_CHECK_ON_POINTER);
    if (FAILED(access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwParmIntLinkLinkToParm())))
        return Unexpected(59, KYR_CHECK_BOOL_IS_FALSE);
    KyrISpecObject_var spec(copy);
    if (!spec) return Unexpected(61, KYR_CHECK_ON_POINTER);
    // The attribute has just changed, so the spec is marked as not up to date before Update is
    // called.
    spec->SetUpToDate(0);
    spec->Update(nullptr);
    return S_OK;
}
