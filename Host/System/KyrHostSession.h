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

    // The per-session state of one role. Each role type draws a slot number once, so a lookup is an index; the
    // state found last is kept with the serial of its session, which changes before any state goes.
    template <class T>
    static T& State() {
        KyrHostSession* const session = s_current;
        if (session && session->_serial == StateCache<T>::serial) return *StateCache<T>::state;
        return FindState<T>();
    }

    // Runs at session end, before the states go (documents release their features here).
    void AddEndHook(void (*hook)());

private:
    template <class T>
    struct StateCache {
        static inline unsigned long serial = 0;  // no session has serial 0
        static inline T* state = nullptr;
    };
    template <class T>
    static T& FindState() {
        static const std::size_t slot = NewSlot();
        KyrHostSession& session = Current();
        T* state = nullptr;
        if (slot < session._slots.size() && session._slots[slot]) {
            state = static_cast<T*>(session._slots[slot].get());
        } else {
            auto made = std::make_unique<T>();
            state = made.get();
            if (slot >= session._slots.size()) session._slots.resize(slot + 1);
            session._slots[slot] = std::move(made);
            session._order.push_back(slot);
        }
        if (&session == s_current) {
            StateCache<T>::serial = session._serial;
            StateCache<T>::state = state;
        }
        return *state;
    }
    static std::size_t NewSlot();
    static unsigned long NewSerial();
    // The session opened last and still open, null when none is.
    static KyrHostSession* s_current;
    // The session made on demand when none is open.
    static KyrHostSession& Implicit();

    std::vector<std::unique_ptr<KyrSessionState>> _slots;  // by role slot
    std::vector<std::size_t> _order;                       // slots in the order their states were made
    std::vector<void (*)()> _endHooks;
    KyrHostSession* _previous = nullptr;
    unsigned long _serial;  // unique to the session, drawn anew before each of its states goes
};
