#include "KyrAnnTextTemplateServices.h"

#include "KyrDfsDittoServices.h"

HRESULT KyrAnnTextTemplateServices::SolveLinkTextsInDitto(KyrBaseUnknown_var& ditto, KyrBaseUnknown_var& component) {
    if (!ditto || !component) return E_INVALIDARG;
    KyrI2DDitto_var ditto2D(ditto.get());
    if (!ditto2D) return E_INVALIDARG;
    KyrIUnknownList_var children = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
    const HRESULT status = KyrDfsDittoServices::GetTrueDittoChildrenList(ditto2D, children);
    if (FAILED(status)) return status;
    // The children and their texts stay as they are: linked texts in dittos are not resolved.
    return E_NOTIMPL;
}
