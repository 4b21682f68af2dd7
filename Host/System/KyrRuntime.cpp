/*
 * Supplies the time and the pseudo-random numbers from state held per session, so a test can fix
 * both. Scripted answers are used up first, then the generator goes on from its own state.
 */
#include "KyrRuntime.h"

#include <ctime>
#include <deque>

#include "KyrHostSession.h"

namespace {
struct KyrRuntimeState : KyrSessionState {
    // A separate flag, so that 0 is a valid fixed time.
    bool clockSet = false;
    int64_t clock = 0;
    uint32_t next = 1;
    std::deque<int> scripted;
};
KyrRuntimeState& State() {
    return KyrHostSession::State<KyrRuntimeState>();
}
}  // namespace

extern "C" int64_t _time64(int64_t* out) {
    int64_t now = State().clockSet ? State().clock : static_cast<int64_t>(std::time(nullptr));
    if (out) *out = now;
    return now;
}

namespace KyrRuntime {
void srand(unsigned int seed) {
    State().next = seed;
}

int rand() {
    KyrRuntimeState& state = State();
    if (!state.scripted.empty()) {
        int answer = state.scripted.front();
        state.scripted.pop_front();
        return answer;
    }
    // Unsigned arithmetic wraps by definition, which the rule relies on. From the initial state 1,
    // next becomes 1103527590 and the answer is 16838.
    state.next = state.next * 1103515245u + 12345u;
    return static_cast<int>((state.next / 65536u) % 32768u);
}

void SetClock(int64_t seconds) {
    State().clockSet = true;
    State().clock = seconds;
}

void ScriptRandom(const std::vector<int>& answers) {
    State().scripted.assign(answers.begin(), answers.end());
}
}  // namespace KyrRuntime
