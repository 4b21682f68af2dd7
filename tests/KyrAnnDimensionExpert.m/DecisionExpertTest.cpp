// The decision expert's creation, getters and entry limits, and the line it traces after each case analysis.
#include <string>

#include "DecisionExpertScene.h"
#include "DecisionExpertTrace.h"
#include "KyrTrace.h"
#include "VelmoraScoped.h"

namespace {
// Exercises the expert from creation to repeated calls of GetTypeList, reading results from its
// return codes, its output arguments, the reported checks and the trace. Output arguments start
// with marker values, so a test can tell a value that was written from one left alone. The entry
// tests reuse one expert and one selection across calls, because the counter they observe builds
// up from call to call.
class DecisionExpert : public DecisionExpertScene {};

TEST_F(DecisionExpert, CreationRefusesANullContextNoSelectionFourSelectionsOrANullOne) {
    KyrAnnSelection* a = Select(Point(0, 0));
    KyrAnnSelection* b = Select(Point(5, 0));
    struct Case {
        const char* what;
        bool withContext;
        std::vector<KyrAnnSelection*> selections;
        const char* kind;
    } cases[] = {
        {"null context", false, {a}, "ON POINTER "},
        {"no selection", true, {}, "BOOL IS FALSE"},
        {"four selections", true, {a, b, a, b}, "BOOL IS FALSE"},
        {"a null selection", true, {a, nullptr}, "ON POINTER "},
    };
    // Each case breaks one condition and must report exactly one check, so the reports are cleared
    // at the start of each turn.
    for (const Case& c : cases) {
        ClearChecks();
        KyrListPtrKyrAnnSelection list;
        for (KyrAnnSelection* selection : c.selections) list.Append(selection);
        const KyrIAnn2DPresentationContext_var context = c.withContext ? View() : KyrIAnn2DPresentationContext_var();
        KyrAnnDecisionExpert* expert =
            KyrAnnDecisionExpert::sCreateInstance(context, list, KyrAnnConfiguration::Default);
        EXPECT_EQ(nullptr, expert) << c.what;
        // Does nothing for the expected null, and frees the expert if one was made, since the
        // expectation above does not stop the test.
        delete expert;
        // Must stop the test on failure, because the lines below read the first report.
        ASSERT_EQ(1u, Checks().size()) << c.what;
        EXPECT_EQ(c.kind, Checks()[0].kind) << c.what;
        EXPECT_EQ(kSource, Checks()[0].source) << c.what;
    }
}

TEST_F(DecisionExpert, CreationTracesItsScopeAndTheSelectionCount) {
    // Must be on before the expert is made, as creation itself writes the lines compared below.
    ScopedTrace on("Ann_DecisionExpert");
    auto expert = Expert({Select(Point(0, 0)), Select(Point(5, 0))});
    ASSERT_TRUE(expert);
    EXPECT_EQ(KyrTrace::SessionOutput(),
              "> KyrAnnDecisionExpert::sCreateInstance\n"
              "  List of the selections to work on (2 items):\n"
              "< KyrAnnDecisionExpert::sCreateInstance\n");
}

TEST_F(DecisionExpert, NothingIsKeptBeforeAnAnalysis) {
    auto expert = Expert({Select(Point(0, 0))});
    ASSERT_TRUE(expert);
    KyrAnnDescription description(0);
    // A marker: the failed call must leave 12.5 in place.
    description.SetValue(12.5);
    EXPECT_EQ(E_FAIL, expert->GetDescriptionOfPreferencial(description));
    EXPECT_EQ(12.5, description.GetValue()) << "untouched";
    KyrAnnAssociativity associativity;
    EXPECT_EQ(E_FAIL, expert->GetAssociativityOfPreferencial(associativity, 1));
    EXPECT_EQ(-1, expert->GetAngleSector());
    EXPECT_EQ(0, expert->GetStatus());
}

TEST_F(DecisionExpert, ASinglePointGivesNoCandidateAndNoType) {
    ScopedTrace on("Ann_DecisionExpert");
    auto expert = Expert({Select(Point(2, 3))});
    ASSERT_TRUE(expert);
    // Removes the lines written by creation, so only the pass itself is read.
    KyrTrace::ClearSessionOutput();
    // Neither 7 nor the type appended below may survive: the call has to write -1 and empty the
    // list.
    int preferred = 7;
    KyrRawCollint types;
    types.Append(4);
    expert->GetTypeList(preferred, types);
    EXPECT_EQ(-1, preferred);
    EXPECT_EQ(0, types.Size());
    const auto analyses = TracedDecisionCandidates();
    ASSERT_EQ(1u, analyses.size());
    EXPECT_TRUE(analyses[0].types.empty());
    EXPECT_EQ(-1, analyses[0].preferred);
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("> KyrAnnDecisionExpert::GetTypeList\n"));
}

// A first selection marked for formatting that shows no geometry once formatted stops the pass early. Such early
// stops leave the entry counter raised: after 30 of them the expert refuses every call before any analysis.
class DecisionExpertEntries : public DecisionExpert {
protected:
    void SetUp() override {
        seen = Seen({}, {});
        seen->SetType(0);
        expert = Expert({seen});
        ASSERT_TRUE(expert);
    }
    HRESULT EarlyStop() {
        // Marked again before each call so that each one formats the selection and stops there; 30
        // stops thus leave 30 format requests.
        seen->SetFormatPending(true);
        int preferred = 0;
        KyrRawCollint types;
        return expert->GetTypeList(preferred, types);
    }
    // A pass that reaches its end: the selection now shows a point.
    HRESULT FullPass(int& preferred) {
        seen->Set2DGeometry(Point(1, 1));
        seen->SetFormatPending(true);
        // Reset so that a later value of 3 can only come from this pass.
        seen->SetSecondInfo(0);
        KyrRawCollint types;
        const HRESULT result = expert->GetTypeList(preferred, types);
        // Takes the point away again, so that the next EarlyStop finds no geometry.
        seen->Set2DGeometry({});
        return result;
    }
    size_t Formats() const { return KyrAnn3D2DSelection::GetFormatRequests(seen->GetElement()).size(); }

    KyrAnn3D2DSelection* seen = nullptr;
    std::unique_ptr<KyrAnnDecisionExpert> expert;
};

TEST_F(DecisionExpertEntries, ThirtyEarlyStopsMakeTheThirtyFirstCallRefusedBeforeAnyAnalysis) {
    for (int i = 1; i <= 30; ++i) ASSERT_EQ(E_FAIL, EarlyStop()) << i;
    // A refused call also answers E_FAIL, so this count is what shows that all 30 calls got as far
    // as formatting.
    EXPECT_EQ(30u, Formats());
    int preferred = 5;
    // With a point to show, the pass would reach its end; only the raised counter can refuse it.
    seen->Set2DGeometry(Point(1, 1));
    seen->SetFormatPending(true);
    KyrRawCollint types;
    types.Append(2);
    EXPECT_EQ(E_FAIL, expert->GetTypeList(preferred, types));
    EXPECT_EQ(30u, Formats()) << "nothing formatted";
    EXPECT_EQ(0, types.Size()) << "emptied";
    EXPECT_EQ(5, preferred) << "kept";
    int second = -1;
    seen->GetSecondInfo(second);
    EXPECT_EQ(0, second) << "no data computed";
}

TEST_F(DecisionExpertEntries, APassThatReachesItsEndResetsTheCounter) {
    // One short of the limit, so the full pass is the thirtieth call and is still accepted.
    for (int i = 1; i <= 29; ++i) ASSERT_EQ(E_FAIL, EarlyStop()) << i;
    int preferred = 0;
    FullPass(preferred);
    EXPECT_EQ(-1, preferred);
    int second = 0;
    seen->GetSecondInfo(second);
    EXPECT_EQ(3, second) << "the data were computed";
    // Without the reset, these calls would soon be refused before formatting, and the total would
    // fall short of 29 + 2 + 30 = 61.
    for (int i = 1; i <= 30; ++i) ASSERT_EQ(E_FAIL, EarlyStop()) << i;
    // The full pass formats the selection twice: for the host's mark, and for its view (no update status).
    EXPECT_EQ(29u + 2u + 30u, Formats());
}
}  // namespace
