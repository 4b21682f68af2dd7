// The line-up of a dimension system, recording every call, failing on demand, its base dimension the system's
// first stored member; and, until the library's layout engines answer it, the cumulated system a system of
// type 3 is. The system object and model are the library's own.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwDimLineUp.h"

struct TestDimSystemMembers {
    // The system's LineUp calls, in order: 1 for a call given a point, 0 for one without.
    std::vector<int> lineUps;
    // The operations of the line-up, in order ("LineUp", "AlignValues", "AddDimension", "RemoveDimension",
    // "SetValueAlignmentData", "AddFunnel", "ResetEngine").
    std::vector<std::string> calls;
    // What the line-up was given: the dimensions added and removed (implementation objects), the alignment data
    // and the funnel flags.
    std::vector<KyrBaseUnknown*> added, removed;
    std::vector<std::pair<int, double>> alignmentData;
    std::vector<int> funnels;
    // The status every line-up operation answers (S_OK until set).
    HRESULT lineUpStatus = S_OK;
};

class TestDimSystem : public KyrIDrwDimLineUp {
public:
    // Recorded; the line-up status.
    HRESULT LineUp(const KyrMathPoint2D* point) override;
    HRESULT AlignValues() override;
    HRESULT AddDimension(KyrBaseUnknown* dimension, unsigned char flag) override;
    HRESULT RemoveDimension(KyrBaseUnknown* dimension) override;
    HRESULT SetValueAlignmentData(int alignment, double offset) override;
    HRESULT AddFunnel(unsigned char flag) override;
    // Recorded ("ResetEngine"); S_OK.
    HRESULT ResetEngine() override;
    // The system's first stored member; E_FAIL without one.
    HRESULT GetBaseDimension(KyrBaseUnknown** base) override;

    // Makes the session's dimension systems answer the recording line-up.
    static void AttachLineUp();
    // The record of a system.
    static TestDimSystemMembers& Of(KyrBaseUnknown* system);
};
