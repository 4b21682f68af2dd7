#include "KyrDocumentServices.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct KyrDocumentStorage : KyrSessionState {
    struct Stored {
        bool loaded = true;
        KyrBaseUnknown_var environment;
    };
    std::map<KyrSpecDocument*, Stored> documents;
};

KyrDocumentStorage::Stored* StoredOf(KyrSpecDocument* document) {
    auto& documents = KyrHostSession::State<KyrDocumentStorage>().documents;
    auto found = documents.find(document);
    return found == documents.end() ? nullptr : &found->second;
}
}  // namespace

HRESULT KyrDocumentServices::GetDocumentInSession(KyrDocId* id, KyrBaseUnknown*& document) {
    document = nullptr;
    if (!id) return E_INVALIDARG;
    KyrSpecDocument* found = Find(id->DocumentName());
    if (!found || !IsLoaded(found)) return E_FAIL;
    found->AddRef();
    document = found;
    return S_OK;
}

void KyrDocumentServices::SetLoaded(KyrSpecDocument* document, bool loaded) {
    if (document) KyrHostSession::State<KyrDocumentStorage>().documents[document].loaded = loaded;
}

bool KyrDocumentServices::IsLoaded(KyrSpecDocument* document) {
    const KyrDocumentStorage::Stored* stored = StoredOf(document);
    return document && (!stored || stored->loaded);
}

void KyrDocumentServices::SetStorageEnvironment(KyrSpecDocument* document, KyrBaseUnknown* environment) {
    if (document) KyrHostSession::State<KyrDocumentStorage>().documents[document].environment = environment;
}

KyrBaseUnknown* KyrDocumentServices::StorageEnvironment(KyrSpecDocument* document) {
    const KyrDocumentStorage::Stored* stored = StoredOf(document);
    return stored ? stored->environment.get() : nullptr;
}

KyrSpecDocument* KyrDocumentServices::Find(const std::string& name) {
    for (KyrSpecDocument* document : KyrSpecDocument::SessionDocuments())
        if (document->Name() == name) return document;
    return nullptr;
}
