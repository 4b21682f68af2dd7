// One host session: everything a test sees (documents, settings, environment overlay, logs, callbacks,
// deferred work, the legacy library, overrides). Each platform role keeps its per-session data in a state
// object made on first use and destroyed with the session, so roles grow without changing this class.
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct KyrSessionState {
    virtual ~KyrSessionState() = default;
};

class KyrHostSession {
public:
    KyrHostSession();
    ~KyrHostSession();
    KyrHostSession(const KyrHostSession&) = delete;
    KyrHostSession& operator=(const KyrHostSession&) = delete;

    // The session in force; one is made on demand when none was opened (the demonstration host, statics).
    static KyrHostSession& Current();
    static bool IsOpen();

    // The per-session state of one role.
    template <class T>
    static T& State() {
        KyrHostSession& session = Current();
        auto found = session._states.find(std::type_index(typeid(T)));
        if (found != session._states.end()) return static_cast<T&>(*found->second);
        auto made = std::make_unique<T>();
        T& ref = *made;
        session._order.push_back(std::type_index(typeid(T)));
        session._states.emplace(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    // Runs at session end, before the states go (documents release their features here).
    void AddEndHook(void (*hook)());

private:
    std::unordered_map<std::type_index, std::unique_ptr<KyrSessionState>> _states;
    std::vector<std::type_index> _order;
    std::vector<void (*)()> _endHooks;
    KyrHostSession* _previous = nullptr;
};
