#include "KyrHostSession.h"

#include "KyrDictionary.h"

namespace {
KyrHostSession* g_current = nullptr;
KyrHostSession* g_implicit = nullptr;
}  // namespace

KyrHostSession::KyrHostSession() : _previous(g_current) { g_current = this; }

KyrHostSession::~KyrHostSession() {
    for (auto hook = _endHooks.rbegin(); hook != _endHooks.rend(); ++hook) (*hook)();
    // States go in the reverse order of their making: later roles lean on earlier ones.
    // A state made while another goes is destroyed in turn.
    while (!_order.empty()) {
        std::type_index type = _order.back();
        _order.pop_back();
        auto found = _states.find(type);
        if (found == _states.end()) continue;
        std::unique_ptr<KyrSessionState> state = std::move(found->second);
        _states.erase(found);
        state.reset();
    }
    KyrDictionary::ClearFakes();
    g_current = _previous;
}

KyrHostSession& KyrHostSession::Current() {
    if (g_current) return *g_current;
    if (!g_implicit) g_implicit = new KyrHostSession();  // lives to process end
    return *g_implicit;
}

bool KyrHostSession::IsOpen() { return g_current != nullptr; }

void KyrHostSession::AddEndHook(void (*hook)()) {
    for (auto existing : _endHooks)
        if (existing == hook) return;
    _endHooks.push_back(hook);
}
