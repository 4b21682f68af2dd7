#include <gtest/gtest.h>

#include <optional>

#include "KyrHostSession.h"

// A role's state is made once per session and found again quickly; these tests hold that the state found is
// always the one of the session in force and never one already destroyed.
namespace {
struct Counted : KyrSessionState {
    static inline int made = 0;
    static inline int gone = 0;
    Counted() { ++made; }
    ~Counted() override { ++gone; }
    int value = 0;
};

// Made before Counted in a session, so it goes after it; asks for Counted while it goes.
struct AsksWhileGoing : KyrSessionState {
    static inline int seen = -1;
    ~AsksWhileGoing() override { seen = KyrHostSession::State<Counted>().value; }
};

void Reset() {
    Counted::made = Counted::gone = 0;
    AsksWhileGoing::seen = -1;
}

TEST(SessionState, ASessionMadeWhereTheLastOneWasGetsStatesOfItsOwn) {
    Reset();
    std::optional<KyrHostSession> session;
    for (int round = 1; round <= 3; ++round) {
        session.emplace();  // the same storage each round
        Counted& state = KyrHostSession::State<Counted>();
        EXPECT_EQ(state.value, 0) << "round " << round;
        state.value = 10 * round;
        EXPECT_EQ(&KyrHostSession::State<Counted>(), &state);
        session.reset();
        EXPECT_EQ(Counted::made, round);
        EXPECT_EQ(Counted::gone, round);
    }
}

TEST(SessionState, AnInnerSessionHasItsOwnStateAndTheOuterOneKeepsIts) {
    Reset();
    KyrHostSession outer;
    KyrHostSession::State<Counted>().value = 7;
    {
        KyrHostSession inner;
        EXPECT_EQ(KyrHostSession::State<Counted>().value, 0);
        KyrHostSession::State<Counted>().value = 8;
        EXPECT_EQ(Counted::made, 2);
    }
    EXPECT_EQ(Counted::gone, 1);
    EXPECT_EQ(KyrHostSession::State<Counted>().value, 7);
    EXPECT_EQ(Counted::made, 2);
}

TEST(SessionState, AStateAskedForAfterItWentIsMadeAgainAndGoesInTurn) {
    Reset();
    {
        KyrHostSession session;
        KyrHostSession::State<AsksWhileGoing>();
        KyrHostSession::State<Counted>().value = 5;  // found last before the session ends
    }
    EXPECT_EQ(AsksWhileGoing::seen, 0) << "the state that went was handed out";
    EXPECT_EQ(Counted::made, 2);
    EXPECT_EQ(Counted::gone, 2);
}
}  // namespace
