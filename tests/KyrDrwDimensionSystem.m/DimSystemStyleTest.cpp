// The style "DimensionsSystem" of a dimension system: applied through the host's style toolbox, its parameters
// reach a stacked system's offset mode, gap, value alignment and offset, another system's cumulated alignment and
// offset when it answers the cumulated interface, and every system's funnel flag.
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DimSystemFixture.h"
#include "KyrDftElementWithStyleForDimensionSystem.h"
#include "KyrDftStyle.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDictionary.h"
#include "KyrIDftElementWithStyle.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwStackedDimSystem.h"
#include "KyrHostSession.h"

namespace {
// What the stacked and cumulated doubles were asked, per system: the setter's name and its value.
struct StyleCalls : KyrSessionState {
    // The key is the pointer GetImpl() returns, so the stacked and the cumulated double of one
    // system append to one list, in the order of the calls. Modes, alignments and flags are
    // widened to double to share the list with gaps and offsets: alignment 1 is kept as 1.0.
    std::map<KyrBaseUnknown*, std::vector<std::pair<std::string, double>>> calls;
    std::set<KyrBaseUnknown*> cumulated;  // the systems that answer the cumulated interface
};
// The record is kept as session state and not in the doubles, because the dictionary creates those
// through factories and a test holds no pointer to them.
StyleCalls& Calls() {
    return KyrHostSession::State<StyleCalls>();
}

// The setters only record and the getters answer E_NOTIMPL, so nothing set here can be read back
// through this interface. The tests judge a stacked system by the list of calls alone.
class RecordingStacked : public KyrIDrwStackedDimSystem {
public:
    HRESULT SetGap(double gap) override { return Record("SetGap", gap); }
    HRESULT GetGap(double&) override { return E_NOTIMPL; }
    HRESULT SetOffsetMode(int mode) override { return Record("SetOffsetMode", mode); }
    HRESULT GetOffsetMode(int&) override { return E_NOTIMPL; }
    HRESULT SetValueAlignment(int alignment) override { return Record("SetValueAlignment", alignment); }
    HRESULT GetValueAlignment(int&) override { return E_NOTIMPL; }
    HRESULT SetValueOffset(double offset) override { return Record("SetValueOffset", offset); }
    HRESULT GetValueOffset(double&) override { return E_NOTIMPL; }
    HRESULT SetFunnelMode(unsigned char flag) override { return Record("SetFunnelMode", flag); }
    HRESULT GetFunnelMode(unsigned char&) override { return E_NOTIMPL; }

private:
    // A refusal: the style's writer does not look at the setters' statuses.
    HRESULT Record(const char* name, double value) {
        // The prefix tells which interface was used once both doubles write to the same list.
        Calls().calls[GetImpl()].push_back({std::string("stacked.") + name, value});
        return E_FAIL;
    }
};

// Alignment and funnel flag are recorded and refused as in the stacked double, but the offset also
// reaches the real system, so a test can check what was finally stored.
class RecordingCumulated : public KyrIDrwCumulatedDimSystem {
public:
    HRESULT SetValueAlignment(int alignment) override { return Record("SetValueAlignment", alignment); }
    HRESULT GetValueAlignment(int&) override { return E_NOTIMPL; }
    // Stored with the system's properties, as a cumulated system stores it.
    HRESULT SetValueOffset(double offset) override {
        // The call is recorded before it is forwarded, so it shows in the list even when the
        // system refuses the value. Record's E_FAIL is dropped here and the caller gets the status
        // of the real store.
        Record("SetValueOffset", offset);
        return KyrIDrwDimSystemPro_var(GetImpl())->SetValueOffset(offset);
    }
    HRESULT GetValueOffset(double&) override { return E_NOTIMPL; }
    HRESULT SetFunnelMode(unsigned char flag) override { return Record("SetFunnelMode", flag); }
    HRESULT GetFunnelMode(unsigned char&) override { return E_NOTIMPL; }

private:
    HRESULT Record(const char* name, double value) {
        Calls().calls[GetImpl()].push_back({std::string("cumulated.") + name, value});
        return E_FAIL;
    }
};

using Calls_t = std::vector<std::pair<std::string, double>>;
}  // namespace

// Tests fill the style through the pointer, create a system of a numeric type, list it in
// Calls().cumulated if it is to answer that interface, then call Apply. The listing must come
// before Apply, since the interface is looked up while the style is applied.
class DimSystemStyle : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        // Every system is stacked-capable; only those listed answer the cumulated interface, as a chained system
        // answers none.
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimSystem", IID_KyrIDrwStackedDimSystem,
                            [] { return static_cast<KyrBaseUnknown*>(new RecordingStacked); },
                            [](KyrBaseUnknown* object) -> void* {
                                // The result travels as void*, so it must already be the address
                                // of the interface part. The dynamic_cast finds the double and the
                                // static_cast adjusts the pointer; handing out the KyrBaseUnknown
                                // pointer itself could give a wrong address.
                                auto* typed = dynamic_cast<RecordingStacked*>(object);
                                return typed ? static_cast<KyrIDrwStackedDimSystem*>(typed) : nullptr;
                            },
                            true));
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimSystem", IID_KyrIDrwCumulatedDimSystem,
                            [] { return static_cast<KyrBaseUnknown*>(new RecordingCumulated); },
                            [](KyrBaseUnknown* object) -> void* {
                                auto* typed = dynamic_cast<RecordingCumulated*>(object);
                                // A null answer makes the interface look absent for this one
                                // system although the double is attached to the whole class. The
                                // set holds implementation pointers, so GetImpl() must be used on
                                // both sides of the lookup.
                                if (!typed || !Calls().cumulated.count(typed->GetImpl())) return nullptr;
                                return static_cast<KyrIDrwCumulatedDimSystem*>(typed);
                            },
                            true));
        // Apply passes only the style's name, so the parameters set through this pointer have to
        // be on the object that the toolbox finds under that name. It is cleared here so that a
        // test starts without parameters.
        style = KyrDftStyleToolbox::GetStyle("DimensionsSystem");
        ASSERT_NE(nullptr, style);
        style->Clear();
    }
    void TearDown() override {
        style->Clear();
        DimSystemFixture::TearDown();
    }
    HRESULT Apply(const KyrISpecObject_var& system) {
        return KyrDftStyleToolbox::ApplyStyle(system.get(), "DimensionsSystem", "", DftStyleApplyMode(0),
                                              DftStyleApplyContext(0), "");
    }
    // operator[] creates an empty list for a system that was never called, so "no calls" can be
    // compared like any other result.
    static const Calls_t& CallsOf(const KyrISpecObject_var& system) { return Calls().calls[system->GetImpl()]; }
    static unsigned char Funnel(const KyrISpecObject_var& system) {
        // 9 is neither of the flag's expected values, so a read that leaves the output alone fails
        // the comparison with 0 or 1.
        unsigned char flag = 9;
        KyrIDrwDimSystemPro_var(system.get())->GetFunnelMode(flag);
        return flag;
    }

    KyrDftStyle* style = nullptr;
};

TEST_F(DimSystemStyle, StackedSystemTakesItsParametersInOrder) {
    style->SetText("OffsetMode", "Constant");
    style->SetReal("OffsetLinear", 8.5);
    style->SetText("AlignStacked", "Center");
    style->SetReal("AlignStackedOffset", 1.25);
    style->SetText("AlignAddFunnel", "Yes");
    // Parameters of the other system types are not read for a stacked system.
    style->SetText("AlignCumulated", "Right");
    KyrISpecObject_var system = NewSystem(2);
    // A stacked system that also answers the cumulated interface: the absence of "cumulated."
    // entries below then shows that the system's type decides, not the interfaces it happens to
    // offer.
    Calls().cumulated.insert(system->GetImpl());
    EXPECT_EQ(S_OK, Apply(system));
    // Comparing vectors checks the order as well as the values. The style is filled in this order
    // too, but the funnel flag is missing from the list: it does not go through the stacked
    // interface.
    const Calls_t expected = {{"stacked.SetOffsetMode", 1},
                              {"stacked.SetGap", 8.5},
                              {"stacked.SetValueAlignment", 1},
                              {"stacked.SetValueOffset", 1.25}};
    EXPECT_EQ(expected, CallsOf(system));
    // The flag is read from the system's own properties, which is where the style writes it.
    EXPECT_EQ(1, Funnel(system));
}

TEST_F(DimSystemStyle, TextsOfEachParameter) {
    struct Row {
        const char* parameter;
        int systemType;
        const char* text;
        const char* setter;
        int value;
    };
    // Matching is by exact case: "constant" gives mode 2, not the 1 of "Constant". The fallbacks
    // differ by parameter: "FromStandard" gives 2 for a stacked system, the same as "Left", but 5
    // for a cumulated one, where the unknown "Middle" gives 0.
    const Row rows[] = {
        {"OffsetMode", 2, "Constant", "stacked.SetOffsetMode", 1},
        {"OffsetMode", 2, "Free", "stacked.SetOffsetMode", 0},
        {"OffsetMode", 2, "constant", "stacked.SetOffsetMode", 2},
        {"OffsetMode", 2, "", "stacked.SetOffsetMode", 2},
        {"AlignStacked", 2, "Left", "stacked.SetValueAlignment", 2},
        {"AlignStacked", 2, "Center", "stacked.SetValueAlignment", 1},
        {"AlignStacked", 2, "Right", "stacked.SetValueAlignment", 3},
        {"AlignStacked", 2, "FromStandard", "stacked.SetValueAlignment", 2},
        {"AlignCumulated", 3, "Left", "cumulated.SetValueAlignment", 2},
        {"AlignCumulated", 3, "ReferenceLine", "cumulated.SetValueAlignment", 2},
        {"AlignCumulated", 3, "Center", "cumulated.SetValueAlignment", 1},
        {"AlignCumulated", 3, "Right", "cumulated.SetValueAlignment", 3},
        {"AlignCumulated", 3, "OppositeReferenceLine", "cumulated.SetValueAlignment", 3},
        {"AlignCumulated", 3, "FromStandard", "cumulated.SetValueAlignment", 5},
        {"AlignCumulated", 3, "Middle", "cumulated.SetValueAlignment", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.parameter) + " \"" + row.text + "\"");
        // Without this the previous row's parameter would still be set, and the one-entry list
        // expected below would get a second entry.
        style->Clear();
        style->SetText(row.parameter, row.text);
        KyrISpecObject_var system = NewSystem(row.systemType);
        // Done for the stacked rows too, where it must make no difference.
        Calls().cumulated.insert(system->GetImpl());
        EXPECT_EQ(S_OK, Apply(system));
        EXPECT_EQ((Calls_t{{row.setter, row.value}}), CallsOf(system));
    }
}

TEST_F(DimSystemStyle, FunnelTextsOnEverySystem) {
    struct Row {
        int systemType;
        const char* text;
        unsigned char funnel;
    };
    // A basic or chained system stores the flag too (only stacked and cumulated ones read it as theirs).
    const Row rows[] = {{2, "Yes", 1}, {3, "Yes", 1}, {3, "No", 0}, {3, "yes", 0}, {0, "Yes", 1}, {1, "Yes", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.systemType) + " " + row.text);
        style->Clear();
        style->SetText("AlignAddFunnel", row.text);
        KyrISpecObject_var system = NewSystem(row.systemType);
        KyrIDrwDimSystemMdl_var model(system.get());
        // The flag starts as the opposite of what the row expects, so a style that left it alone
        // would fail. For "yes" it starts at 1 and must become 0, which shows that an unknown text
        // writes 0 and is not skipped.
        model->SetFunnelMode(row.funnel ? 0 : 1);
        EXPECT_EQ(S_OK, Apply(system));
        unsigned char stored = 9;
        EXPECT_TRUE(SUCCEEDED(model->GetFunnelMode(stored)));
        EXPECT_EQ(row.funnel, stored);
    }
}

TEST_F(DimSystemStyle, ChainedSystemWithoutCumulatedInterfaceAppliesOnlyTheFunnel) {
    style->SetText("OffsetMode", "Free");
    style->SetReal("OffsetLinear", 3.0);
    style->SetText("AlignCumulated", "Center");
    style->SetReal("AlignCumulatedOffset", 2.0);
    style->SetText("AlignAddFunnel", "Yes");
    // Type 1 is left out of the cumulated set, so the query for that interface gives null and the
    // two cumulated parameters have nowhere to go.
    KyrISpecObject_var chained = NewSystem(1);
    EXPECT_EQ(S_OK, Apply(chained));
    // The system does answer the stacked interface, yet OffsetMode and OffsetLinear were not sent
    // to it either.
    EXPECT_TRUE(CallsOf(chained).empty());
    EXPECT_EQ(1, Funnel(chained));

    // A cumulated one takes its alignment and offset.
    KyrISpecObject_var cumulated = NewSystem(3);
    // The style is unchanged since the first half. The same parameters now produce two calls, and
    // the offset mode and gap are still ignored for type 3.
    Calls().cumulated.insert(cumulated->GetImpl());
    EXPECT_EQ(S_OK, Apply(cumulated));
    EXPECT_EQ((Calls_t{{"cumulated.SetValueAlignment", 1}, {"cumulated.SetValueOffset", 2.0}}), CallsOf(cumulated));
}

TEST_F(DimSystemStyle, AnOffsetThatIsNoFiniteNumberIsNotStored) {
    struct Row {
        const char* name;
        double offset;
        double stored;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The last column is what the system holds after the style is applied: 2.5 replaces the
    // initial 1.0, while the three non-finite offsets leave it at 1.0.
    const Row rows[] = {{"finite", 2.5, 2.5}, {"NaN", nan, 1.0}, {"infinite", inf, 1.0}, {"minus infinite", -inf, 1.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        style->Clear();
        style->SetReal("AlignCumulatedOffset", row.offset);
        KyrISpecObject_var system = NewSystem(3);
        Calls().cumulated.insert(system->GetImpl());
        KyrIDrwDimSystemMdl_var model(system.get());
        // This must come before Apply. It gives the refused rows a known value to keep, different
        // from the 0.0 that the read below starts from.
        ASSERT_EQ(S_OK, model->SetValueOffset(1.0));
        EXPECT_EQ(S_OK, Apply(system));
        // The style does pass the non-finite value on, and the refusal happens in the system
        // behind the double. Only the number of calls is checked, because NaN is not equal to
        // itself and a list containing it would never match.
        ASSERT_EQ(1u, CallsOf(system).size());
        double stored = 0.0;
        EXPECT_EQ(S_OK, model->GetValueOffset(stored));
        EXPECT_EQ(row.stored, stored);
    }
}

TEST_F(DimSystemStyle, MissingParametersAndKindsAreSkipped) {
    // A real read as text, and a text read as real, are parameters the style lacks.
    style->SetReal("OffsetMode", 1.0);
    style->SetText("OffsetLinear", "8");
    style->SetReal("AlignStacked", 1.0);
    // The one parameter set with the kind it is read as. Being negative, it also shows that the
    // sign is passed through.
    style->SetReal("AlignStackedOffset", -2.5);
    KyrISpecObject_var system = NewSystem(2);
    EXPECT_EQ(S_OK, Apply(system));
    // The real 1.0 was not taken as mode or alignment 1, nor the text "8" as a gap of 8.
    EXPECT_EQ((Calls_t{{"stacked.SetValueOffset", -2.5}}), CallsOf(system));

    // An empty style applies nothing and still succeeds.
    style->Clear();
    KyrISpecObject_var other = NewSystem(2);
    EXPECT_EQ(S_OK, Apply(other));
    EXPECT_TRUE(CallsOf(other).empty());
}

TEST_F(DimSystemStyle, NullStyleAndStyleTypes) {
    KyrISpecObject_var system = NewSystem(2);
    KyrIDftElementWithStyle_var styled(system.get());
    ASSERT_TRUE(styled);
    EXPECT_EQ(E_INVALIDARG, styled->SetStyle(nullptr, DftStyleApplyMode(0), DftStyleApplyContext(0)));
    // ApplyStyleParameters is called on the implementation class, so its own null check is tested
    // apart from that of SetStyle. The plain pointer is used only while styled holds the object.
    auto* own = dynamic_cast<KyrDftElementWithStyleForDimensionSystem*>(styled.get());
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(E_INVALIDARG, own->ApplyStyleParameters(nullptr));
    EXPECT_TRUE(CallsOf(system).empty());

    wchar_t** names = nullptr;
    int count = 0;
    EXPECT_EQ(E_INVALIDARG, styled->GetStyleTypes(nullptr, &count));
    EXPECT_EQ(E_INVALIDARG, styled->GetStyleTypes(&names, nullptr));
    // With one output missing, the other is left as it was: no array is handed out that the caller
    // would have to free.
    EXPECT_EQ(nullptr, names);
    EXPECT_EQ(0, count);
    ASSERT_EQ(S_OK, styled->GetStyleTypes(&names, &count));
    ASSERT_EQ(1, count);
    ASSERT_NE(nullptr, names);
    EXPECT_EQ(std::wstring(L"DimensionsSystem"), std::wstring(names[0]));
    // The caller owns both levels, so the string goes first; after the array is freed names[0]
    // could no longer be read.
    std::free(names[0]);
    std::free(names);
}
