// The per-session states of the host's roles: each session answers its own, a state asked again is the one
// made first in that session, and no state that went with its session (or is going) is ever answered.
#include <new>

#include "KyrHostSession.h"
#include "VelmoraTest.h"

namespace {
struct CountedState : KyrSessionState {
    CountedState() { ++live; }
    ~CountedState() override { --live; }
    int value = 0;
    static int live;
};
int CountedState::live = 0;

// A state made before CountedState whose end reads CountedState, which went before it.
struct ReaderState : KyrSessionState {
    ~ReaderState() override {
        CountedState& read = KyrHostSession::State<CountedState>();
        seen = read.value;
        seenLive = CountedState::live;
    }
    static int seen, seenLive;
};
int ReaderState::seen = -1;
int ReaderState::seenLive = -1;
}  // namespace

class SessionStateTest : public VelmoraTest {};

TEST_F(SessionStateTest, AStateAskedAgainIsTheOneMadeFirst) {
    CountedState& first = KyrHostSession::State<CountedState>();
    first.value = 4;
    EXPECT_EQ(&first, &KyrHostSession::State<CountedState>());
    EXPECT_EQ(4, KyrHostSession::State<CountedState>().value);
}

TEST_F(SessionStateTest, AnInnerSessionHasItsOwnStatesAndTheOuterOnesComeBackAfterIt) {
    KyrHostSession::State<CountedState>().value = 1;
    {
        KyrHostSession inner;
        EXPECT_EQ(0, KyrHostSession::State<CountedState>().value);
        KyrHostSession::State<CountedState>().value = 2;
        EXPECT_EQ(2, KyrHostSession::State<CountedState>().value);
    }
    EXPECT_EQ(1, KyrHostSession::State<CountedState>().value);
}

TEST_F(SessionStateTest, ASessionMadeWhereAnEndedOneWasStartsWithFreshStates) {
    const int before = CountedState::live;
    alignas(KyrHostSession) unsigned char place[sizeof(KyrHostSession)];
    auto* ended = new (place) KyrHostSession;
    KyrHostSession::State<CountedState>().value = 5;
    ended->~KyrHostSession();
    EXPECT_EQ(before, CountedState::live);
    // The same address, another session: the state of the first one went with it.
    auto* next = new (place) KyrHostSession;
    EXPECT_EQ(0, KyrHostSession::State<CountedState>().value);
    EXPECT_EQ(before + 1, CountedState::live);
    next->~KyrHostSession();
    EXPECT_EQ(before, CountedState::live);
}

TEST_F(SessionStateTest, AStateAskedWhileTheSessionEndsAfterItWentIsMadeAgainAndGoesToo) {
    const int before = CountedState::live;
    {
        KyrHostSession session;
        KyrHostSession::State<ReaderState>();
        KyrHostSession::State<CountedState>().value = 9;
        // States go in the reverse order of their making: CountedState first, then the reader asks for it.
    }
    EXPECT_EQ(0, ReaderState::seen);
    EXPECT_EQ(before + 1, ReaderState::seenLive);
    EXPECT_EQ(before, CountedState::live);
}
