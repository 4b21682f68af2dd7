// A dimension system as the dimension systems give it to their neighbours: its member dimensions, in order, or a
// failing listing, and its type. As a new system it admits a first dimension of type 0, 1 or 4 (appended to its
// members and to its stored "DimensionList"); its model's setters store what they are given
// and its getters answer it (S_FALSE with 0 for a value never set); the alignment of its values is recorded.
// The system and model parts serve the dimension tests that set a system's members and type directly; the
// line-up alone (AttachLineUp) serves the tests on the library's own systems.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"

struct TestDimSystemMembers {
    HRESULT status = S_OK;
    std::vector<KyrBaseUnknown_var> members;
    // The system type it answers, and the status of that answer.
    int type = 0;
    HRESULT typeStatus = S_OK;
    // The arguments of the system's LineUp calls, in order.
    std::vector<int> lineUps;

    // What the model was given, unset until written.
    std::optional<int> systemType, offsetMode, valueAlignment, funnelMode;
    std::optional<double> positioningGap, valueOffset;
    // The operations of the system, its model and its line-up, in order ("SetSystemType", "SetOffsetMode",
    // "SetPositioningGap", "SetValueAlignment", "SetValueOffset", "SetFunnelMode", "CreateSystemDimensions",
    // "AlignValues", "LineUp", "AddDimension", "RemoveDimension", "SetValueAlignmentData", "AddFunnel",
    // "ResetEngine").
    std::vector<std::string> calls;
    // What the line-up was given: the dimensions added and removed (implementation objects), the alignment data
    // and the funnel flags.
    std::vector<KyrBaseUnknown*> added, removed;
    std::vector<std::pair<int, double>> alignmentData;
    std::vector<int> funnels;
    // The status every line-up operation answers (S_OK until set), and the modes of the layout updates with
    // the status they answer.
    HRESULT lineUpStatus = S_OK;
    std::vector<int> layoutUpdates;
    HRESULT layoutStatus = S_OK;
};

class TestDimSystem : public KyrIDrwDimSystem,
                      public KyrIDrwDimLineUp,
                      public KyrIDrwDimSystemMdl,
                      public KyrIDrwCumulatedDimSystem {
public:
    // Recorded ("UpdateLayout"); the layout status. A system of type 3 answers KyrIDrwCumulatedDimSystem.
    HRESULT UpdateLayout(int mode) override;
    HRESULT CreateSystemDimensions(KyrBaseUnknown*, KyrBaseUnknown** created, const KyrMathPoint2D*, bool,
                                   int) override;
    HRESULT GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) override;
    HRESULT GetSystemType(int& type) override;
    // Recorded; S_OK.
    HRESULT LineUp(int mode) override;

    // Recorded; the line-up status.
    HRESULT AlignValues() override;
    HRESULT AddDimension(KyrBaseUnknown* dimension, unsigned char flag) override;
    HRESULT RemoveDimension(KyrBaseUnknown* dimension) override;
    HRESULT SetValueAlignmentData(int alignment, double offset) override;
    HRESULT AddFunnel(unsigned char flag) override;
    // Recorded ("ResetEngine"); S_OK.
    HRESULT ResetEngine() override;
    // The system's first member (from its stored list when it has one, else the members set by the test).
    HRESULT GetBaseDimension(KyrBaseUnknown** base) override;
    // The model's settings (the line-up's offset mode is another operation).
    using KyrIDrwDimLineUp::SetOffsetMode;
    HRESULT SetSystemType(unsigned char type) override;
    HRESULT SetOffsetMode(unsigned char mode) override;
    HRESULT GetOffsetMode(int& mode) override;
    HRESULT SetPositioningGap(double gap) override;
    HRESULT GetPositioningGap(double& gap) override;
    HRESULT SetValueAlignment(int alignment) override;
    HRESULT GetValueAlignment(int& alignment) override;
    HRESULT SetValueOffset(double offset) override;
    HRESULT GetValueOffset(double& offset) override;
    HRESULT SetFunnelMode(unsigned char flag) override;
    HRESULT GetFunnelMode(unsigned char& flag) override;

    // Makes the dimension systems ("DrwDimSystem") of the session answer it, its line-up and its model.
    static void Attach();
    // Makes the session's dimension systems answer its line-up only (the real system object and model stay).
    static void AttachLineUp();
    // The members a system answers (set by the test).
    static TestDimSystemMembers& Of(KyrBaseUnknown* system);
};
