// The base of early emulators: one object per early-object type, registered by type name for the process.
// The host calls InitBlocks on each new early object of the type; the other hooks default to nothing.
#pragma once
#include "KyrBaseUnknown.h"

class KyrOsmEarlyEmulator {
  public:
    KyrOsmEarlyEmulator() = default;
    KyrOsmEarlyEmulator(const KyrOsmEarlyEmulator&) = delete;
    KyrOsmEarlyEmulator& operator=(const KyrOsmEarlyEmulator&) = delete;
    virtual ~KyrOsmEarlyEmulator();
    virtual void OnRemove(KyrBaseUnknown* object);
    virtual void InitBlocks(KyrBaseUnknown* newObject);
    virtual void BeforeStream(KyrBaseUnknown* object);
    virtual void AfterNotifyImpact(KyrBaseUnknown* object);
    virtual void BeforeIsUpToDate(KyrBaseUnknown* object);
    virtual void AfterSetUpToDate(KyrBaseUnknown* object);
    virtual void BeforeUpdate(KyrBaseUnknown* object);

    // Registers this emulator for the type: 1 when done (or already so), 0 for a null name or a type another
    // emulator holds.
    int Register(const char* typeName);

    // The emulator registered for the type, or null.
    static KyrOsmEarlyEmulator* Find(const char* typeName);
};
