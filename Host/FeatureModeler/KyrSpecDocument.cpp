/*
 * Makes documents, keeps them for the session and closes them at its end. New records a document
 * in the session's state; the document then holds its containers, and Close passes on to them so
 * that they release their features. The raw pointers handed out carry no reference and last as
 * long as the holder keeps the object.
 */
#include "KyrSpecDocument.h"

#include <cstring>

#include "KyrHostSession.h"

KyrImplementClass(KyrSpecDocument, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The documents of a session; closed, and their features released, when the session ends.
struct KyrDocumentState : KyrSessionState {
    std::vector<KyrSmartPtr<KyrSpecDocument>> documents;
    ~KyrDocumentState() override {
        // Moved out first, so the loop runs over a list that code called from Close cannot change.
        auto closing = std::move(documents);
        for (auto& document : closing) document->Close();
    }
};
}  // namespace

KyrSmartPtr<KyrSpecDocument> KyrSpecDocument::New(const char* name, const char* type) {
    if (!name) return nullptr;
    auto document = KyrAdopt(new KyrSpecDocument(name, type));
    KyrHostSession::State<KyrDocumentState>().documents.push_back(document);
    return document;
}

std::vector<KyrSpecDocument*> KyrSpecDocument::SessionDocuments() {
    std::vector<KyrSpecDocument*> all;
    for (auto& document : KyrHostSession::State<KyrDocumentState>().documents) all.push_back(document.get());
    return all;
}

KyrSpecDocument::KyrSpecDocument(const char* name, const char* type)
    : _name(name ? name : ""), _type(type ? type : "") {}

KyrSpecDocument::~KyrSpecDocument() {
    Close();
}

KyrSpecContainer* KyrSpecDocument::CreateContainer(const char* type, const char* name) {
    if (!type) return nullptr;
    return AddContainer(new KyrSpecContainer(type, name));
}

KyrSpecContainer* KyrSpecDocument::AddContainer(KyrSpecContainer* made) {
    if (!made) return nullptr;
    made->SetDocument(this);
    _containers.push_back(KyrAdopt(made));
    return made;
}

// Types are compared exactly, in the order the containers were added.
KyrSpecContainer* KyrSpecDocument::FindContainer(const char* type) const {
    if (!type) return nullptr;
    for (auto& container : _containers)
        if (std::strcmp(container->GetContainerType(), type) == 0) return container.get();
    return nullptr;
}

void KyrSpecDocument::Close() {
    // The list is emptied before the containers close, so a second Close, such as the
    // destructor's, finds nothing to do.
    auto containers = std::move(_containers);
    _containers.clear();
    for (auto& container : containers) container->Close();
}
