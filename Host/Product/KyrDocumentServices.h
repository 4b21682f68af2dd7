// Documents of the session as the storage sees them: whether a document is loaded, and the storage
// environment it is kept in. A document is loaded, in no environment, until a test says otherwise.
#pragma once
#include "KyrDocId.h"
#include "KyrSpecDocument.h"

class KyrDocumentServices {
public:
    // The loaded document the identifier names, with the caller's reference; E_FAIL, null, when it names no
    // document of the session or one that is not loaded; E_INVALIDARG for a null identifier.
    static HRESULT GetDocumentInSession(KyrDocId* id, KyrBaseUnknown*& document);

    // Test side: the document's loaded state and storage environment (kept for the session).
    static void SetLoaded(KyrSpecDocument* document, bool loaded);
    static bool IsLoaded(KyrSpecDocument* document);
    static void SetStorageEnvironment(KyrSpecDocument* document, KyrBaseUnknown* environment);
    static KyrBaseUnknown* StorageEnvironment(KyrSpecDocument* document);  // no reference added
    // The document of the session of that name, loaded or not (no reference added); null when none.
    static KyrSpecDocument* Find(const std::string& name);
};
