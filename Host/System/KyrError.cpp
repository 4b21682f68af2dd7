#include "KyrError.h"

#include "KyrHostSession.h"

KyrError::KyrError(const char* message, const char* key, const char* catalog)
    : _message(message ? message : ""), _key(key ? key : ""), _catalog(catalog ? catalog : "") {}

void KyrError::ThrowSmartPtr(KyrError* error) { throw error; }

namespace {
struct LastErrorState : KyrSessionState {
    KyrError* last = nullptr;
    ~LastErrorState() override {
        if (last) last->Release();
    }
};
}  // namespace

KyrError* KyrError::GetLastError() {
    KyrError* last = KyrHostSession::State<LastErrorState>().last;
    if (last) last->AddRef();
    return last;
}

void KyrError::SetLastError(KyrError* error) {
    LastErrorState& state = KyrHostSession::State<LastErrorState>();
    if (error) error->AddRef();
    if (state.last) state.last->Release();
    state.last = error;
}

void KyrSetLastError(KyrError* error) { KyrError::SetLastError(error); }
