// The identifier of a document, made from a persistent name: it names the document whether or not it is
// loaded, and answers what the session's storage knows of it (its type and its storage environment).
#pragma once
#include <string>

#include "KyrBaseUnknown.h"
#include "KyrMetaClass.h"
#include "KyrUnicodeString.h"

class KyrDocId : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrDocId(const std::string& documentName) : _name(documentName) {}
    const std::string& DocumentName() const { return _name; }
    // The type of the document ("KyrProduct", "KyrPart" ...); E_FAIL, type untouched, for a document the
    // session does not know.
    HRESULT GetType(KyrUnicodeString& type);
    // The environment the document is stored in, with the caller's reference (null when it has none); E_FAIL,
    // null, for a document the session does not know.
    HRESULT GetStorageEnvironment(KyrBaseUnknown*& environment);

private:
    std::string _name;
};

// A new identifier from a persistent name ("<document>#<object>"), with the caller's reference. E_FAIL, null,
// for a name without a document part.
HRESULT KyrCreateDocIdFromNameB(const KyrUnicodeString& name, KyrDocId*& id);
