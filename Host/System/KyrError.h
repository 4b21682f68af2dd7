// Host errors: reference-counted KyrError objects thrown by pointer; the guard catches and releases them.
#pragma once
#include <string>

#include "KyrTypes.h"

class KyrError {
public:
    explicit KyrError(const char* message = "", const char* key = "", const char* catalog = "");
    virtual ~KyrError() = default;
    void AddRef() { ++_refs; }
    void Release() {
        if (--_refs == 0) delete this;
    }
    const std::string& GetMessage() const { return _message; }
    const std::string& GetKey() const { return _key; }
    const std::string& GetCatalog() const { return _catalog; }
    virtual const char* ErrorClass() const { return "KyrError"; }

    // Throws the error by pointer (the thrower's reference goes with it).
    [[noreturn]] static void ThrowSmartPtr(KyrError* error);
    // The session's last error (adds a reference), and setting it.
    static KyrError* GetLastError();
    static void SetLastError(KyrError* error);

private:
    int _refs = 1;
    std::string _message, _key, _catalog;
};

// Raised when a null _var is used.
class KyrNullHandleError : public KyrError {
public:
    KyrNullHandleError() : KyrError("null handle", "NullHandle", "KyrSystem") {}
    const char* ErrorClass() const override { return "KyrNullHandleError"; }
};

void KyrSetLastError(KyrError* error);

// The guard: runs a block that may raise a host error; a caught error is released and E_FAIL answered.
// Anything that is not a host error passes on.
template <class F>
HRESULT KyrGuarded(F&& block) {
    try {
        block();
        return S_OK;
    } catch (KyrError* error) {
        if (error) error->Release();
        return E_FAIL;
    }
}

// The host's compatibility guard object: opening and closing it may raise (Rethrow passes errors on).
class GkxTkCompatCtx {
public:
    // Opening raises a host error while the test hook RaiseOnOpen has openings pending (the context is then not
    // open).
    GkxTkCompatCtx() {
        if (PendingRaises() > 0) {
            --PendingRaises();
            KyrError::ThrowSmartPtr(new KyrError("compatibility context refused", "CompatCtx", "KyrSystem"));
        }
        ++OpenCount();
    }
    ~GkxTkCompatCtx() { --OpenCount(); }
    GkxTkCompatCtx(const GkxTkCompatCtx&) = delete;
    GkxTkCompatCtx& operator=(const GkxTkCompatCtx&) = delete;
    static void Rethrow(KyrError* error) { KyrError::ThrowSmartPtr(error); }
    // Test hook: the number of contexts open on this thread.
    static int GetOpenCount() { return OpenCount(); }
    // Test hook: the next count openings on this thread raise.
    static void RaiseOnOpen(int count) { PendingRaises() = count; }

private:
    static int& OpenCount() {
        static thread_local int count = 0;
        return count;
    }
    static int& PendingRaises() {
        static thread_local int count = 0;
        return count;
    }
};
