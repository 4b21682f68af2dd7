// Services of the links of features to other documents. SynchronizeStatus tells whether the feature an external
// link attribute designates is in step with it: 0 is returned and the result is 1 when the attribute designates
// a feature, 0 when it designates none; the session may set what is returned and the result written instead.
// The calls made are recorded for the session (attribute key names, in order).
#pragma once
#include <string>
#include <vector>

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
    // Brings the attribute in step with what it designates: the session's synchroniser runs on it (the feature
    // modeler's hook to the feature's own synchronisation), nothing without one. Non-zero for a null access or
    // key (1) or what the synchroniser answers; the call is recorded by key name.
    static int Synchronize(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int option);
    using Synchronizer = int (*)(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int option);
    // The synchroniser Synchronize runs (process wide; null: none); answers the one it replaces.
    static Synchronizer SetSynchronizer(Synchronizer synchronizer);
    static const std::vector<std::string>& SynchronizedKeys();
};
