// The drafting error: a host error whose text comes from a message catalogue, with the behaviour the drafting
// commands give it.
#pragma once
#include "KyrError.h"

// How a drafting command treats the error; 1 reports it to the user.
enum DRWERRORBEHAVIOR { DrwErrorSilent = 0, DrwErrorReport = 1 };

class KyrDrwError : public KyrError {
public:
    // The message is the catalogue's text of the key (the key itself when the catalogue has none).
    KyrDrwError(const char* key, const char* catalog, int behavior);
    const char* ErrorClass() const override { return "KyrDrwError"; }
    int GetBehavior() const { return _behavior; }
    // Records this error as the session's last error (the argument is not used).
    void KyrSetLastError(void* = nullptr) { KyrError::SetLastError(this); }

private:
    int _behavior;
};
