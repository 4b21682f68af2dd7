/*
 * Keeps a subscribed flag per dimension and one journal for the whole session. Subscribe and
 * Unsubscribe update both, while IsSubscribed reads the flag without leaving an entry.
 */
#include "TestDimSubscriber.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct SubscriberState : KyrSessionState {
    std::map<KyrBaseUnknown*, bool> subscribed;
    std::vector<std::string> journal;
};

SubscriberState& State() {
    return KyrHostSession::State<SubscriberState>();
}
}  // namespace

HRESULT TestDimSubscriber::Subscribe() {
    State().subscribed[GetImpl()] = true;
    State().journal.push_back("Subscribe");
    return S_OK;
}

HRESULT TestDimSubscriber::Unsubscribe() {
    State().subscribed[GetImpl()] = false;
    State().journal.push_back("Unsubscribe");
    return S_OK;
}

int TestDimSubscriber::IsSubscribed() {
    // Indexing adds a false entry for a dimension not seen before, so it answers 0.
    return State().subscribed[GetImpl()] ? 1 : 0;
}

void TestDimSubscriber::AttachToDimension() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwSubscriber, [] { return static_cast<KyrBaseUnknown*>(new TestDimSubscriber); },
        &KyrCastTo<KyrIDrwSubscriber, TestDimSubscriber>, true);
}

std::vector<std::string>& TestDimSubscriber::Journal() {
    // Returned by reference, so tests can append to or clear the journal itself.
    return State().journal;
}
