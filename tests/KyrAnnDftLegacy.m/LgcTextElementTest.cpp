// The legacy text element seen through KyrILgcText: its number, box and visualisation points, the
// visualisation scale and angle, and the refused changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "KyrILgcText.h"
#include "KyrLgcRoutines.h"
#include "LgcTest.h"

namespace {
// The source name that the reports of the text extension carry; the tests compare it as part of
// the whole report.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\Extension_LgcText";

// The caller owns the points it receives, each an array of doubles, hence delete[] after the cast
// back from void*. The list is emptied afterwards so that no dangling pointer stays in it.
void FreePoints(KyrRawCollPV& points) {
    for (void* point : points) delete[] static_cast<double*>(point);
    points.RemoveAll();
}
}  // namespace

class LgcTextElementTest : public LgcTest {
protected:
    // Each test starts from the text "AB" anchored at (10, 20). The journal is cleared last, so
    // the calls counted by a test are its own and not those that created the text.
    void SetUp() override {
        LgcTest::SetUp();
        component = MakeText("AB", 10, 20);
        text = KyrILgcText_var(component.get());
        ASSERT_TRUE(text != nullptr);
        element = ElementOf(component);
        Lgc().ClearJournal();
    }
    // The handles are released before the base class tears down what the text lives in.
    void TearDown() override {
        text = nullptr;
        component = nullptr;
        LgcTest::TearDown();
    }
    KyrBaseUnknown_var component;
    KyrILgcText_var text;
    // Plain pointer to the element behind the component. Tests change its fields directly to stage
    // a state, such as alive = false for a deleted text.
    KyrLgcElement* element = nullptr;
};

TEST_F(LgcTextElementTest, GetJeleAnswersTheLiveElementsNumber) {
    EXPECT_EQ(element->number, text->GetJele());
    element->alive = false;
    EXPECT_EQ(0, text->GetJele());
    // One report in total, so the first call on the live element made none.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks()[0]);
}

// The stored corners 0, 1, 2, 3 come out as q3, q4, q2, q1. Four different points are used so that
// any other order would show.
TEST_F(LgcTextElementTest, BoxCornersAreHandedOutFourthThirdFirstSecond) {
    element->hasBox = true;
    element->box[0] = {1, 1};
    element->box[1] = {2, 2};
    element->box[2] = {3, 3};
    element->box[3] = {4, 4};
    KyrMathPoint2D q1, q2, q3, q4;
    text->GetBoxCorners(q1, q2, q3, q4);
    EXPECT_EQ(KyrMathPoint2D(4, 4), q1);
    EXPECT_EQ(KyrMathPoint2D(3, 3), q2);
    EXPECT_EQ(KyrMathPoint2D(1, 1), q3);
    EXPECT_EQ(KyrMathPoint2D(2, 2), q4);
    EXPECT_EQ(2, GetCurrentAnndVisuContext());
}

// The scale divides the text height, 3.5 / 2 = 1.75, and the width follows as 0.6 * 1.75 * 2 =
// 2.1. After the quarter turn the width runs along y, so q4 is at y = 22.1, and the height runs
// towards negative x, so q1 is at x = 8.25. q3 is the anchor itself.
TEST_F(LgcTextElementTest, BoxFollowsTheVisualisationScaleAndAngle) {
    text->SetVisuScaleAndAngle(2.0, std::acos(-1.0) / 2);
    KyrMathPoint2D q1, q2, q3, q4;
    text->GetBoxCorners(q1, q2, q3, q4);
    // Height 3.5 / 2, two characters wide, turned a quarter about the anchor (10, 20).
    EXPECT_NEAR(10 - 1.75, q1.GetX(), 1e-6);
    EXPECT_NEAR(20, q1.GetY(), 1e-6);
    EXPECT_NEAR(10, q3.GetX(), 1e-6);
    EXPECT_NEAR(20, q3.GetY(), 1e-6);
    EXPECT_NEAR(20 + 0.6 * 1.75 * 2, q4.GetY(), 1e-6);
}

TEST_F(LgcTextElementTest, BoxCornersOfAMissingElementAreUntouched) {
    element->alive = false;
    KyrMathPoint2D q1(9, 9), q2(9, 9), q3(9, 9), q4(9, 9);
    text->GetBoxCorners(q1, q2, q3, q4);
    EXPECT_EQ(KyrMathPoint2D(9, 9), q1);
    EXPECT_EQ(KyrMathPoint2D(9, 9), q4);
    // The missing element is noticed before the box routine is called at all.
    EXPECT_EQ(0, Lgc().CountCalls("gygenc"));
}

TEST_F(LgcTextElementTest, VisuPointsAreAppendedWithinTheSession) {
    element->visuPoints = {{1, 2}, {3, 4}, {5, 6}};
    element->visuCodes = {1, 2, 2};
    KyrRawCollPV points;
    KyrRawCollint codes;
    // An entry already present shows that the results are appended. These collections count from
    // 1, so 99 stays at codes[1] and the three new codes are at 2 to 4.
    codes.Append(99);
    text->GetVisuPoints(points, codes);
    ASSERT_EQ(3, points.Size());
    ASSERT_EQ(4, codes.Size());
    EXPECT_EQ(3.0, static_cast<double*>(points[2])[0]);
    EXPECT_EQ(4.0, static_cast<double*>(points[2])[1]);
    EXPECT_EQ(1, codes[2]);
    EXPECT_EQ(2, codes[4]);
    EXPECT_EQ(1, Lgc().CountCalls("BeginPRJSession"));
    EXPECT_EQ(1, Lgc().CountCalls("EndPRJSession"));
    EXPECT_EQ(0, Lgc().prjDepth);
    FreePoints(points);
}

// Each point has its own index as x, so the last one kept tells where reading stopped: x = 89 is
// the ninetieth of the 120 points.
TEST_F(LgcTextElementTest, VisuPointsBeyondTheArraysAreNotRead) {
    for (int i = 0; i < 120; ++i) element->visuPoints.push_back({double(i), 0});
    KyrRawCollPV points;
    KyrRawCollint codes;
    text->GetVisuPoints(points, codes);
    EXPECT_EQ(KyrLgcVisuPointCapacity, points.Size());
    EXPECT_EQ(KyrLgcVisuPointCapacity, codes.Size());
    EXPECT_EQ(89.0, static_cast<double*>(points[KyrLgcVisuPointCapacity])[0]);
    FreePoints(points);
}

TEST_F(LgcTextElementTest, NoVisuPointsAppendNothingAndCloseTheSession) {
    element->texts.clear();
    KyrRawCollPV points;
    KyrRawCollint codes;
    text->GetVisuPoints(points, codes);
    EXPECT_EQ(0, points.Size());
    EXPECT_EQ(0, codes.Size());
    EXPECT_EQ(0, Lgc().prjDepth);

    // A text that is gone: giucnz fails, and the session opened is closed again.
    element->alive = false;
    // Cleared so that the counts below cover only the failing call; the earlier one opened and
    // closed a session too.
    Lgc().ClearJournal();
    text->GetVisuPoints(points, codes);
    EXPECT_EQ(0, points.Size());
    EXPECT_EQ(1, Lgc().CountCalls("EndPRJSession"));
    EXPECT_EQ(0, Lgc().CountCalls("tcvisu"));
    EXPECT_EQ(0, Lgc().prjDepth);
}

// Values pass through a float: 0.1 comes back as 0.10000000149011612. The angle is compared with
// its own float conversion, which changes nothing only if it already has single precision.
TEST_F(LgcTextElementTest, ScaleAndAngleReadBackAsSinglePrecision) {
    text->SetVisuScaleAndAngle(0.1, 0.3);
    double scale = 0, angle = 0;
    text->GetVisuScaleAndAngle(scale, angle);
    EXPECT_EQ(0.10000000149011612, scale);
    EXPECT_NEAR(0.3, angle, 1e-6);
    EXPECT_EQ(static_cast<double>(static_cast<float>(angle)), angle);
}

TEST_F(LgcTextElementTest, RefusedChangesReportEachTimeAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<int()> call;
    } cases[] = {
        {"ModifyPosition", [&] { return text->ModifyPosition(1, 2), 0; }},
        {"AddSymbolBox", [&] { return text->AddSymbolBox(1); }},
        {"AddToleranceBox", [&] { return text->AddToleranceBox(1); }},
        {"AddReferenceBox", [&] { return text->AddReferenceBox(1); }},
        {"AddLeader", [&] { return text->AddLeader(KyrBaseUnknown_var(component.get())); }},
        {"ModifySubText", [&] { return text->ModifySubText(1, 2, KyrUnicodeString("x")); }},
    };
    // AddLeader is given a temporary handle on the component. The count must be the same after all
    // calls, so a refused change keeps no reference.
    ULONG references = component->GetRefCount();
    for (const Case& c : cases) {
        ClearChecks();
        EXPECT_EQ(0, c.call());
        // Called twice because each refusal has to report; a report made only once would leave a
        // single entry.
        EXPECT_EQ(0, c.call());
        std::string detail = std::string("On ne passe plus par Extension_LgcText::") + c.name;
        ASSERT_EQ(2u, Checks().size()) << c.name;
        EXPECT_EQ((CheckReport{"", detail, kSource}), Checks()[1]);
    }
    EXPECT_EQ(references, component->GetRefCount());
    EXPECT_EQ("AB", element->JoinedText());
    EXPECT_TRUE(Lgc().journal.empty());
}
