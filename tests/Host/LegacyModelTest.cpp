// The legacy model stand-in where it has logic of its own: selection ids, the procedural session, element
// numbers, and what tczcot makes of the description blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnDescription.h"
#include "KyrHostSession.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

class LegacyModelTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        model = KyrvaModel::Create("Drawing");
    }
    // The description blocks of a 40 long horizontal distance, its value placed at (15, 11).
    static KyrLgcDimBlocks DistanceBlocks() {
        KyrAnnDescription description(0);
        KyrMathPoint2D points[7] = {{0, 10}, {40, 10}, {20, 10}, {0, 0}, {40, 0}, {20, 0}, {0, 0}};
        description.SetPoints(points);
        description.SetValue(40.0);
        description.SetLgcValuePosition(KyrMathPoint2D(15, 11));
        LgcDimActions actions;
        KyrLgcDimBlocks b;
        description.GetLgcDescriptions(actions, b.head, b.sel, b.val, b.geo, b.visu);
        return b;
    }
    KyrvaModel* model = nullptr;
};

TEST_F(LegacyModelTest, SelectionIdsSplitAndRoundTrip) {
    struct Case {
        int id, main, sub, nucot, numer;
    } cases[] = {
        {0, 0, 0, 0, 0},        {-5, 0, 0, 0, 0},      {2000001, 2, 0, 0, 1},
        {1200000, 1, 20, 0, 0}, {4030507, 4, 3, 5, 7}, {99999999, 99, 99, 99, 99},
    };
    for (const Case& c : cases) {
        int one = 1, id = c.id, main = -1, sub = -1, nucot = -1, numer = -1, err = -1;
        tcvakg(&one, &one, &id, &main, &sub, &nucot, &numer, &err);
        EXPECT_EQ(c.main, main) << c.id;
        EXPECT_EQ(c.sub, sub) << c.id;
        EXPECT_EQ(c.nucot, nucot) << c.id;
        EXPECT_EQ(c.numer, numer) << c.id;
        EXPECT_EQ(0, err);
    }
    // The default id of (type, index) splits back to (type, 0, 0, index); a scripted one to itself.
    KyrLgcState::Get().selectionIds[{1, 3}] = 1200003;
    for (auto [type, index, main, sub, numer] : {std::tuple{3, 2, 3, 0, 2}, std::tuple{1, 3, 1, 20, 3}}) {
        int id = 0, one = 1, m = 0, s = 0, n = 0, x = 0, err = 0;
        tcvcoj(&type, &index, &id);
        tcvakg(&one, &one, &id, &m, &s, &x, &n, &err);
        EXPECT_EQ(main, m);
        EXPECT_EQ(sub, s);
        EXPECT_EQ(numer, n);
    }
}

TEST_F(LegacyModelTest, NumbersAreNeverReusedAndOnlyLiveElementsOfTheCurrentModelAnswer) {
    KyrLgcElement& first = model->CreateElement(KyrLgcTextType);
    int number = first.number;
    EXPECT_EQ(2, number);  // 1 is the annotation container
    EXPECT_TRUE(model->Remove(number));
    EXPECT_EQ(number + 1, model->CreateElement(KyrLgcTextType).number);
    int flag = -1;
    rececc(&number, &flag);
    EXPECT_EQ(0, flag);
    int live = number + 1;
    rececc(&live, &flag);
    EXPECT_EQ(1, flag);
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaModel::SetCurrent(other);
    rececc(&live, &flag);
    EXPECT_EQ(0, flag);
    EXPECT_EQ(nullptr, KyrvaBindInterface(0, "KyrILgcDimension", 1));
}

TEST_F(LegacyModelTest, ElementsOfAModelThatWentAreNotAnsweredByOneMadeAfterIt) {
    int made = 0;
    {
        KyrHostSession first;
        KyrvaModel* gone = KyrvaModel::Create("Gone");
        gone->CreateElement(KyrLgcTextType);
        made = gone->CreateElement(KyrLgcTextType).number;
        ASSERT_NE(nullptr, gone->GetElement(made));
    }
    // A model of a later session (possibly at the address of the one gone) holds only its container element.
    KyrHostSession second;
    KyrvaModel* fresh = KyrvaModel::Create("Fresh");
    EXPECT_EQ(nullptr, fresh->GetElement(made));
    EXPECT_EQ(nullptr, fresh->GetElement(made - 1));
    ASSERT_NE(nullptr, fresh->GetElement(1));
    EXPECT_EQ(1, fresh->GetElement(1)->number);
}

TEST_F(LegacyModelTest, ProceduralSessionsAreCounted) {
    KyrvaEntity* entity = model->GetEntity(1);
    BeginPRJSession(entity);
    BeginPRJSession(entity);
    EXPECT_EQ(2, KyrLgcState::Get().prjDepth);
    EndPRJSession(entity);
    EndPRJSession(entity);
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    EXPECT_EQ(2, KyrLgcState::Get().prjOpened);
}

TEST_F(LegacyModelTest, AnUnbalancedSessionIsReportedAtSessionEnd) {
    {
        KyrHostSession inner;
        KyrvaModel* innerModel = KyrvaModel::Create("Inner");
        BeginPRJSession(innerModel->GetEntity(1));
    }
    EXPECT_EQ(1, KyrLgcLastUnbalancedDepth());
}

TEST_F(LegacyModelTest, TczcotMakesTheDimensionTheVisualisationReadsBack) {
    KyrLgcDimBlocks b = DistanceBlocks();
    int flag = 0, further = 0, made = 0;
    tczcot(&b.head, &b.sel, &b.val, &b.geo, &b.visu, &flag, nullptr, nullptr, &further, &made);
    ASSERT_GT(made, 0);
    KyrLgcElement* element = model->GetElement(made);
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(KyrLgcDimensionType, element->lateType);
    // Its value text, drawn as a text element of its own.
    int text = 0, err = 0;
    giucnz(&made, &text, &err);
    EXPECT_EQ(0, err);
    EXPECT_EQ("40", model->GetElement(text)->JoinedText());
    // Its visualisation: the dimension line, then each extension line.
    double xy[180] = {0};
    int codes[90] = {0}, count = 0;
    char area[24];
    tcvisu(&made, &err);
    tcvptn(xy, &count, codes, area, &err);
    tcvend(&err);
    ASSERT_EQ(6, count);
    EXPECT_EQ(40.0, xy[2]);
    EXPECT_EQ(10.0, xy[3]);
    EXPECT_EQ(0.0, xy[5]);   // first extension line starts on the geometry
    EXPECT_EQ(10.0, xy[7]);  // and ends on the dimension line
    EXPECT_EQ(1, codes[2]);
    EXPECT_EQ(2, codes[3]);
    // Its attributes.
    int type = 4, two = 2, one = 1, length = 6, size = 8, numbers[2] = {0, 0};
    tcbrte(&made, "LDRNUM", &type, &two, numbers, &one, &err, &length, &size);
    EXPECT_EQ(1, numbers[0]);
    EXPECT_EQ(2, numbers[1]);
    // An element with more points than the arrays hold fills 90 and counts them all.
    element->visuPoints.assign(100, KyrLgcPoint{1, 1});
    tcvisu(&made, &err);
    tcvptn(xy, &count, codes, area, &err);
    tcvend(&err);
    EXPECT_EQ(100, count);
}

// The value text of a new dimension element: the description's own writing of its value ("%g", an angle's in
// degrees) is written again with the main precision of the standard's current state ("UVAPRE", 0.01 when none);
// a text of the description's own stays as it is.
TEST_F(LegacyModelTest, TczcotWritesTheValueWithTheCurrentPrecision) {
    struct Case {
        const char* what;
        int mode;
        double value;
        double precision;  // 0: none stored
        const char* own;   // a text of the description's own, or null
        const char* expected;
    } cases[] = {
        {"no precision stored", 0, 34.641016151, 0.0, nullptr, "34.64"},
        {"a hundredth", 0, 117.65685425, 0.01, nullptr, "117.66"},
        {"a tenth", 0, 117.65685425, 0.1, nullptr, "117.7"},
        {"a half", 0, 12.3, 0.5, nullptr, "12.5"},
        {"a whole value", 0, 120.0, 0.01, nullptr, "120"},
        {"trailing zeros dropped", 0, 2.5004, 0.001, nullptr, "2.5"},
        {"a negative value", 0, -0.004, 0.01, nullptr, "0"},
        {"an angle in degrees", 4, 0.5235987756 * 1.0001, 0.01, nullptr, "30\xC2\xB0"},
        {"a precision not a number", 0, 1.23456, std::nan(""), nullptr, "1.23"},
        {"a text of its own", 0, 34.641016151, 0.01, "34.641016", "34.641016"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->Standard().parameters.erase("UVAPRE  ");
        if (c.precision != 0.0) {
            const double precisions[6] = {c.precision, 0.5, 0.5, 0.5, 0.5, 0.5};
            model->Standard().Set("UVAPRE", 8, 6, precisions, sizeof precisions);
        }
        KyrAnnDescription description(c.mode);
        KyrMathPoint2D points[7] = {{0, 10}, {40, 10}, {20, 10}, {0, 0}, {40, 0}, {20, 0}, {0, 0}};
        description.SetPoints(points);
        description.SetValue(c.value);
        if (c.own) description.SetStringValue(KyrUnicodeString(c.own));
        LgcDimActions actions;
        KyrLgcDimBlocks b;
        description.GetLgcDescriptions(actions, b.head, b.sel, b.val, b.geo, b.visu);
        int flag = 0, further = 0, made = 0, text = 0, err = 0;
        tczcot(&b.head, &b.sel, &b.val, &b.geo, &b.visu, &flag, nullptr, nullptr, &further, &made);
        ASSERT_GT(made, 0);
        giucnz(&made, &text, &err);
        ASSERT_EQ(0, err);
        EXPECT_EQ(c.expected, model->GetElement(text)->JoinedText());
    }
}

// A harness that reads no journal may turn it off: the routines work as before and record nothing until it is
// turned on again; a reset leaves the switch alone.
TEST_F(LegacyModelTest, TheJournalRecordsNothingWhileTurnedOff) {
    KyrLgcState& state = KyrLgcState::Get();
    state.ClearJournal();
    state.journalling = false;
    KyrLgcDimBlocks b = DistanceBlocks();
    int flag = 0, further = 0, made = 0;
    tczcot(&b.head, &b.sel, &b.val, &b.geo, &b.visu, &flag, nullptr, nullptr, &further, &made);
    ASSERT_GT(made, 0);
    BeginPRJSession(model->GetEntity(made));
    EndPRJSession(model->GetEntity(made));
    EXPECT_TRUE(state.journal.empty());
    // The element has every field tczcot writes.
    const KyrLgcElement* element = model->GetElement(made);
    ASSERT_NE(nullptr, element);
    for (const char* name : {"LDRNUM", "LDRSEL", "LDSCAR", "LFOGRA", "LMODUA", "LNBLAT", "LNBTXT", "LNBVAL",
                             "LNMFOR", "LNUFAC"})
        EXPECT_EQ(1u, element->ints.count(name)) << name;
    EXPECT_EQ(std::vector<int32_t>{1}, element->ints.at("LNBTXT"));
    EXPECT_EQ(element->ints.at("LNBVAL").at(0), static_cast<int>(element->ints.at("LNMFOR").size()));

    state.Reset();
    EXPECT_FALSE(state.journalling);
    state.journalling = true;
    tczcot(&b.head, &b.sel, &b.val, &b.geo, &b.visu, &flag, nullptr, nullptr, &further, &made);
    EXPECT_EQ(1, state.CountCalls("tczcot"));
}

TEST_F(LegacyModelTest, AResetKeepsTheModelsAndForgetsTheRest) {
    KyrLgcState& state = KyrLgcState::Get();
    KyrLgcSnapshot fresh = state.Snapshot();
    int two = 2;
    SetCurrentAnndVisuContext(2);
    BeginPRJSession(model->GetEntity(1));
    state.errors["tcvisu"] = 4;
    float scale = 0.5f, factor = 1.0f, matrix[15] = {1, 0, 0, 0, 1};
    double pair[2] = {0, 0};
    int window[6] = {0};
    unsigned char f1 = 0, f2 = 0;
    tcvcor(&scale, &factor, matrix, pair, window, &f1, &f2);
    EXPECT_FALSE(state.Snapshot() == fresh);
    state.Reset();
    EXPECT_TRUE(state.Snapshot() == fresh);
    EXPECT_TRUE(state.journal.empty());
    model->CreateElement(KyrLgcTextType);  // element 2
    int err = -1;
    tcvisu(&two, &err);
    EXPECT_EQ(0, err);  // the scripted error is gone
    EXPECT_EQ(model, KyrvaModel::GetCurrent());
}

// tcvco4 and tcvco3 (kind 2) set the mirror context the snapshot holds; another kind leaves it.
TEST_F(LegacyModelTest, TheMirrorContextIsKeptFromTcvco4AndTcvco3) {
    KyrLgcState& state = KyrLgcState::Get();
    int number = 3, zero = 0, kind = 2, flag = 1, other = 5, otherFlag = 0;
    double matrix[12] = {1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0};
    double ignored[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    tcvco4(&number, &zero, &zero);
    tcvco3(&kind, &flag, matrix);
    tcvco3(&other, &otherFlag, ignored);
    KyrLgcMirrorContext mirror = state.Snapshot().mirror;
    EXPECT_EQ(3, mirror.model);
    EXPECT_EQ(1, mirror.flag);
    const std::array<double, 12> expected = {1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0};
    EXPECT_EQ(expected, mirror.matrix);
    state.Reset();
    EXPECT_TRUE(state.Snapshot().mirror == KyrLgcMirrorContext());
}
