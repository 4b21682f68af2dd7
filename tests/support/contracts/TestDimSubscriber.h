// The subscriber of a dimension feature ("DrwDimension") as its neighbours use it: it keeps whether it is
// subscribed and records each call ("Subscribe", "Unsubscribe") in the session's journal.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwSubscriber.h"

class TestDimSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override;

    // Makes the dimensions ("DrwDimension") of the session answer it, as the subscriber of the dimension feature,
    // in place of the library's own.
    static void AttachToDimension();
    // The calls made in the session, in order; tests may append their own entries.
    static std::vector<std::string>& Journal();
};
