#include "KyrSpecObjectName.h"

#include "KyrISpecAttrAccess.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"

HRESULT GetSpecObjectName(const KyrISpecObject_var& feature, KyrISpecAttrKey* key, int index, KyrUnicodeString& name) {
    if (!feature || !key) return E_INVALIDARG;
    KyrISpecAttrAccess_var access(feature.get());
    if (!access || !access->IsDefined(key)) return E_FAIL;
    KyrISpecObject_var target = KyrAdopt(access->GetSpecObject(key, index));
    KyrSpecObject* object = KyrSpecObject::FromComponent(target.get());
    KyrSpecDocument* document = object ? object->Document() : nullptr;
    if (!document || document->Name().empty() || document->Name().find('#') != std::string::npos) return E_FAIL;
    name = KyrUnicodeString(document->Name() + "#" + object->Name());
    return S_OK;
}
