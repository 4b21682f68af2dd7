// One host session: everything a test sees (documents, settings, environment overlay, logs, callbacks,
// deferred work, the legacy library, overrides). Each platform role keeps its per-session data in a state
// object made on first use and destroyed with the session, so roles grow without changing this class.
#pragma once
#include <memory>
#include <string>
#include <cstddef>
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
    static KyrHostSession& Current() { return s_current ? *s_current : Implicit(); }
    static bool IsOpen();

    // The per-session state of one role. Each role type draws a slot number once, so a lookup is an index.
    template <class T>
    static T& State() {
        static const std::size_t slot = NewSlot();
        KyrHostSession& session = Current();
        if (slot < session._slots.size() && session._slots[slot]) return static_cast<T&>(*session._slots[slot]);
        auto made = std::make_unique<T>();
        T& ref = *made;
        if (slot >= session._slots.size()) session._slots.resize(slot + 1);
        session._slots[slot] = std::move(made);
        session._order.push_back(slot);
        return ref;
    }

    // Runs at session end, before the states go (documents release their features here).
    void AddEndHook(void (*hook)());

private:
    static std::size_t NewSlot();
    // The session opened last and still open, null when none is.
    static KyrHostSession* s_current;
    // The session made on demand when none is open.
    static KyrHostSession& Implicit();

    std::vector<std::unique_ptr<KyrSessionState>> _slots;  // by role slot
    std::vector<std::size_t> _order;                       // slots in the order their states were made
    std::vector<void (*)()> _endHooks;
    KyrHostSession* _previous = nullptr;
};
