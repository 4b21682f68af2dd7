// Services of the links of features to other documents. SynchronizeStatus tells whether the feature an external
// link attribute designates is in step with it: 0 is returned and the result is 1 when the attribute designates
// a feature, 0 when it designates none; the session may set what is returned and the result written instead.
// The calls made are recorded for the session (attribute key names, in order).
#pragma once
#include <string>
#include <vector>

class KyrBaseUnknown;
class KyrISpecAttrAccess;
class KyrISpecAttrKey;

class KyrOsmExternalServices {
public:
    // Non-zero for a failure (null access or key: 1), the result untouched then.
    static int SynchronizeStatus(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int& result);
    // Session settings: what SynchronizeStatus returns and the result it writes (a non-zero return writes none).
    static void SetSynchronizeStatus(int returned, int result);
    static void ResetSynchronizeStatus();
    static const std::vector<std::string>& SynchronizeCalls();

    // The same with the caller's status variable first and the option last (not read).
    static int SynchronizeStatus(int& status, KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int option);
    // Brings the attribute in step with what it designates: the feature's own synchronisation runs
    // (KyrISynchronizeExternal::SynchronizeExternal). Answers 1 for a null access or key, 2 when the feature's
    // synchronisation fails, 0 when it succeeds or the feature has none (the option is not read). The call is
    // recorded by key name.
    static int Synchronize(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int option);
    static const std::vector<std::string>& SynchronizedKeys();

    // Synchronises the external links of a document, as the host does when the document is brought in step with
    // the documents it refers to: every valued link attribute of every feature of its containers (the features
    // there when it starts, in the order they were made; attributes in their order) is synchronised. Answers the
    // number of attributes whose synchronisation answered non-zero; -1 for a null or unknown document.
    static int SynchronizeDocument(KyrBaseUnknown* document);
};
