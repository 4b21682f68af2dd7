#include "KyrDocId.h"

#include "KyrDocumentServices.h"

KyrImplementClass(KyrDocId, Implementation, KyrBaseUnknown, KyrNull);

HRESULT KyrDocId::GetType(KyrUnicodeString& type) {
    KyrSpecDocument* document = KyrDocumentServices::Find(_name);
    if (!document) return E_FAIL;
    type = KyrUnicodeString(document->GetLateType());
    return S_OK;
}

HRESULT KyrDocId::GetStorageEnvironment(KyrBaseUnknown*& environment) {
    environment = nullptr;
    KyrSpecDocument* document = KyrDocumentServices::Find(_name);
    if (!document) return E_FAIL;
    environment = KyrDocumentServices::StorageEnvironment(document);
    if (environment) environment->AddRef();
    return S_OK;
}

HRESULT KyrCreateDocIdFromNameB(const KyrUnicodeString& name, KyrDocId*& id) {
    id = nullptr;
    const std::string& text = name.str();
    const size_t separator = text.find('#');
    if (separator == std::string::npos || separator == 0) return E_FAIL;
    id = new KyrDocId(text.substr(0, separator));
    return S_OK;
}
