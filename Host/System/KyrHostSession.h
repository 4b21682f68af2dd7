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
    // The state found last is kept with the session epoch it was found in (see s_epoch).
    template <class T>
    static T& State() {
        if (s_kept<T>.epoch == s_epoch) [[likely]]
            return *s_kept<T>.state;
        return FindState<T>();
    }

    // Runs at session end, before the states go (documents release their features here).
    void AddEndHook(void (*hook)());

private:
    template <class T>
    [[gnu::noinline]] static T& FindState() {
        static const std::size_t slot = NewSlot();
        KyrHostSession& session = Current();
        T* found = nullptr;
        if (slot < session._slots.size() && session._slots[slot]) {
            found = static_cast<T*>(session._slots[slot].get());
        } else {
            auto made = std::make_unique<T>();
            found = made.get();
            if (slot >= session._slots.size()) session._slots.resize(slot + 1);
            session._slots[slot] = std::move(made);
            session._order.push_back(slot);
        }
        s_kept<T> = {found, s_epoch};
        return *found;
    }

    static std::size_t NewSlot();
    // The session opened last and still open, null when none is.
    static KyrHostSession* s_current;
    // Moves on whenever the session in force changes or a state goes, so that a kept state is never one of
    // another session (sessions may be made at the address of one gone) nor one destroyed. Never 0.
    static unsigned long s_epoch;
    template <class T>
    struct KeptState {
        T* state = nullptr;
        unsigned long epoch = 0;
    };
    template <class T>
    static inline KeptState<T> s_kept{};
    // The session made on demand when none is open.
    static KyrHostSession& Implicit();

    std::vector<std::unique_ptr<KyrSessionState>> _slots;  // by role slot
    std::vector<std::size_t> _order;                       // slots in the order their states were made
    std::vector<void (*)()> _endHooks;
    KyrHostSession* _previous = nullptr;
};
