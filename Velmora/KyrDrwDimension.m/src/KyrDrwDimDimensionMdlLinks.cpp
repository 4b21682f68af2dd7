#include "KyrDrwDimDimensionMdl.h"

#include "KyrIDftGenDimInfo.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"

HRESULT KyrDrwDimDimensionMdl::GetGenDimInfo(KyrIDftGenDimInfo*& info) {
    info = nullptr;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
    if (!key) return E_FAIL;
    KyrISpecObject_var stored = KyrAdopt(access->GetSpecObject(key));
    if (!stored) return E_FAIL;
    return stored->QueryInterface(IID_KyrIDftGenDimInfo, reinterpret_cast<void**>(&info));
}
HRESULT KyrDrwDimDimensionMdl::SetGenDimInfo(KyrIDftGenDimInfo*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::SetStringValue(KyrUnicodeString) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionMdl::GetStringValue(KyrUnicodeString&) { return E_NOTIMPL; }
