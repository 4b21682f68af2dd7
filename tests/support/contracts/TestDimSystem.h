// A dimension system as the dimension systems give it to their neighbours: its member dimensions, in order, or a
// failing listing, and its type.
#pragma once
#include <vector>

#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"

struct TestDimSystemMembers {
    HRESULT status = S_OK;
    std::vector<KyrBaseUnknown_var> members;
    // The system type it answers, and the status of that answer.
    int type = 0;
    HRESULT typeStatus = S_OK;
    // The arguments of the system's LineUp calls, in order.
    std::vector<int> lineUps;
};

class TestDimSystem : public KyrIDrwDimSystem, public KyrIDrwDimLineUp {
public:
    HRESULT CreateSystemDimensions(KyrBaseUnknown*, KyrBaseUnknown** created, int, bool, int) override;
    HRESULT GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) override;
    HRESULT GetSystemType(int& type) override;
    // Recorded; S_OK.
    HRESULT LineUp(int mode) override;

    // Makes the dimension systems ("DrwDimSystem") of the session answer it, and its line-up.
    static void Attach();
    // The members a system answers (set by the test).
    static TestDimSystemMembers& Of(KyrBaseUnknown* system);
};
