#include "LgcTextGpVersionner.h"

#include "KyrHostSession.h"

namespace {
struct TextGroupVersion : KyrSessionState {
    int version = 0;
};
}  // namespace

LgcTextGpVersionner::LgcTextGpVersionner(int version) : _previous(Current()) {
    KyrHostSession::State<TextGroupVersion>().version = version;
}

LgcTextGpVersionner::~LgcTextGpVersionner() {
    if (KyrHostSession::IsOpen()) KyrHostSession::State<TextGroupVersion>().version = _previous;
}

int LgcTextGpVersionner::Current() {
    return KyrHostSession::State<TextGroupVersion>().version;
}
