// Message catalogues: texts by (catalogue, key). The session starts with the installed catalogues' texts (the
// dimension-system errors of "KyrAnnDimensionError"); tests set the others they
// need. A message that is not set builds as the default text. "/P1" to "/P9" in a text are replaced by the
// parameters.
#pragma once
#include "KyrString.h"
#include "KyrUnicodeString.h"

class KyrMsgCatalog {
public:
    static KyrUnicodeString BuildMessage(const KyrString& catalog, const KyrString& key,
                                         const KyrUnicodeString* parameters, int parameterCount,
                                         const KyrUnicodeString& defaultText);
    static KyrUnicodeString BuildMessage(const KyrString& catalog, const KyrString& key,
                                         const KyrUnicodeString& defaultText = KyrUnicodeString()) {
        return BuildMessage(catalog, key, nullptr, 0, defaultText);
    }
    // Whether the catalogue holds the key.
    static bool HasMessage(const KyrString& catalog, const KyrString& key);

    // Sets (or, with a null text, removes) a text in the session.
    static void SetMessage(const KyrString& catalog, const KyrString& key, const char* text);
};
