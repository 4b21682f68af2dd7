#include "KyrHostSession.h"

#include <atomic>

#include "KyrDictionary.h"

namespace {
KyrHostSession* g_implicit = nullptr;
}  // namespace

KyrHostSession* KyrHostSession::s_current = nullptr;
unsigned long KyrHostSession::s_epoch = 1;

KyrHostSession::KyrHostSession() : _previous(s_current) {
    s_current = this;
    ++s_epoch;
}

KyrHostSession::~KyrHostSession() {
    for (auto hook = _endHooks.rbegin(); hook != _endHooks.rend(); ++hook) (*hook)();
    // States go in the reverse order of their making: later roles lean on earlier ones.
    // A state made while another goes is destroyed in turn.
    while (!_order.empty()) {
        std::size_t slot = _order.back();
        _order.pop_back();
        std::unique_ptr<KyrSessionState> state = std::move(_slots[slot]);
        ++s_epoch;  // neither this state nor one made while it goes is handed out kept
        state.reset();
        ++s_epoch;
    }
    KyrDictionary::ClearFakesOfEndedSession();
    KyrDictionary::ClearSessionLateTypeParents();
    s_current = _previous;
    ++s_epoch;
}

KyrHostSession& KyrHostSession::Implicit() {
    if (!g_implicit) g_implicit = new KyrHostSession();  // lives to process end
    return *g_implicit;
}

std::size_t KyrHostSession::NewSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

bool KyrHostSession::IsOpen() { return s_current != nullptr; }

void KyrHostSession::AddEndHook(void (*hook)()) {
    for (auto existing : _endHooks)
        if (existing == hook) return;
    _endHooks.push_back(hook);
}
