// The subscriber of a dimension early object ("KyrDrwDimensionEarly"), or of the dimension feature itself, as its
// neighbours use it: it keeps whether it is subscribed and records each call ("Subscribe", "Unsubscribe") in the
// session's journal.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwSubscriber.h"

class TestDimSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override;

    // Makes the dimension early objects of the session answer it.
    static void Attach();
    // Makes the dimensions ("DrwDimension") of the session answer it, as the subscriber of the dimension feature,
    // in place of the library's own.
    static void AttachToDimension();
    // Sets the state of the subscriber of that early object without recording it.
    static void SetSubscribed(KyrBaseUnknown* early, bool subscribed);
    // The calls made in the session, in order; tests may append their own entries.
    static std::vector<std::string>& Journal();
};
