// Line thickness indexes and the thread data of a dimension's 3D part feature.
#include <cmath>
#include <limits>
#include <vector>

#include "KyrDrwDimServices.h"
#include "KyrGetMMThickness.h"
#include "KyrInternalCheck.h"
#include "KyrPrtThread.h"
#include "KyrVizDisplayContext.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

// Covers two independent services of KyrDrwDimServices. The first turns a thickness into an index
// from 1 to 63 by finding the nearest entry in a standard, a given table, a display context or the
// display itself. The second follows a 3D feature through patterns and user features to the thread
// it carries and returns key, description and flag. The thread tests build small feature graphs by
// hand and start with marked outputs, so that a failure which writes to them is noticed.
class LineThickness : public VelmoraTest {};

TEST_F(LineThickness, TheNearestEntryOfATableWinsAndTheLowestIndexAmongEquals) {
    // The filler of 100 is far from every thickness asked for, so only the three entries set below
    // can win. An index is the position plus one.
    std::vector<float> table(63, 100.0f);
    table[4] = 0.5f;   // index 5
    table[8] = 1.5f;   // index 9
    table[20] = 2.0f;  // index 21
    struct Case {
        float thickness;
        int index;
    };
    // 1.0 lies 0.5 from both 0.5 and 1.5, and the tie goes to the lower index 5. 1.4 is nearest to
    // 1.5 and 1.9 is nearest to 2.0.
    const Case cases[] = {{1.0f, 5}, {1.4f, 9}, {1.9f, 21}, {0.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        EXPECT_EQ(c.index, KyrDrwDimServices::ConvertThickness(nullptr, c.thickness, table.data(), nullptr));
    }
}

TEST_F(LineThickness, NothingWithinTheToleranceOrNoFiniteThicknessGivesTheLastIndex) {
    std::vector<float> table(63, 0.0f);
    // The first two values are millions away from every entry. A NaN compares false with
    // everything, so it can never count as nearer.
    for (float thickness :
         {2.0e6f, -3.0e6f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(thickness);
        EXPECT_EQ(63, KyrDrwDimServices::ConvertThickness(nullptr, thickness, table.data(), nullptr));
        EXPECT_EQ(63, KyrDrwDimServices::ConvertThickness(nullptr, thickness, nullptr, nullptr));
    }
}

TEST_F(LineThickness, WithoutATableTheDisplayContextOrTheDisplayGivesTheThicknesses) {
    std::vector<float> own(63, 50.0f);
    // 0.3 is 0.05 away from this entry and 49.7 from the others, so position 11 wins and gives
    // index 12.
    own[11] = 0.35f;
    KyrVizDisplayContext context(own);
    EXPECT_EQ(12, KyrDrwDimServices::ConvertThickness(nullptr, 0.3f, nullptr, &context));
    const float fourth = KyrGetMMThickness(4, 1);
    EXPECT_EQ(4, KyrDrwDimServices::ConvertThickness(nullptr, fourth, nullptr, nullptr));
}

TEST_F(LineThickness, AnElementWithAStandardTakesTheStandardsNearestThickness) {
    TestDrawing drawing("Thickness");
    std::vector<double> thicknesses(63);
    // Index n stands for 0.1 * n, so 0.71 is nearest to 0.7 at index 7.
    for (int i = 0; i < 63; ++i) thicknesses[static_cast<size_t>(i)] = 0.1 * (i + 1);
    TestStandard("ISO").Thicknesses(thicknesses).ApplyTo(drawing);
    // The table of zeros would give index 1, the lowest of equal entries. The result 7 shows that
    // the standard comes before a table passed in.
    std::vector<float> table(63, 0.0f);
    EXPECT_EQ(7, KyrDrwDimServices::ConvertThickness(drawing.container.get(), 0.71f, table.data(), nullptr));
}

class ThreadData : public VelmoraTest {
protected:
    static KyrSmartPtr<KyrPrtScriptedFeature> Feature(const char* type) {
        // The new feature's first reference is taken over, not added to, so the smart pointer is
        // its only owner.
        return KyrAdopt(new KyrPrtScriptedFeature(type));
    }
    static KyrSmartPtr<KyrPrtScriptedFeature> Hole() {
        auto hole = Feature("Hole");
        hole->isThreadStandard = true;
        hole->defined = 1;
        // Decides the flag: 1 when true, 0 when false, as the tests below read it.
        hole->standardDesignation = true;
        hole->description = "Metric thin pitch";
        hole->key = "M8x1";
        return hole;
    }
    static KyrSmartPtr<KyrPrtScriptedFeature> PatternOf(KyrBaseUnknown* element) {
        auto pattern = Feature("Pattern");
        pattern->isPattern = true;
        pattern->patterned = element;
        return pattern;
    }
    HRESULT Read(KyrBaseUnknown* feature) {
        return KyrDrwDimServices::GetThreadKeyOrDescriptionFrom3DSpec(KyrISpecObject_var(feature), key, description,
                                                                      flag);
    }
    // Start values that no successful read here produces, so an output that was written can be
    // told from one left alone.
    KyrUnicodeString key{"untouched"}, description{"untouched"};
    unsigned char flag = 9;
};

TEST_F(ThreadData, AHoleUnderAPatternOfAPatternGivesItsThread) {
    auto hole = Hole();
    auto inner = PatternOf(static_cast<KyrISpecObject*>(hole.get()));
    auto outer = PatternOf(static_cast<KyrISpecObject*>(inner.get()));
    EXPECT_EQ(S_OK, Read(static_cast<KyrISpecObject*>(outer.get())));
    EXPECT_EQ(KyrUnicodeString("M8x1"), key);
    EXPECT_EQ(KyrUnicodeString("Metric thin pitch"), description);
    EXPECT_EQ(1, flag);
}

TEST_F(ThreadData, AThreadResultAndTheOneOutputOfAUserFeatureAnswerTooAndAnUndefinedThreadDoesNot) {
    auto result = Feature("Thread");
    result->isThreadResult = true;
    // A thread result hands its own flag through, so values other than 0 and 1 are possible.
    result->threadFlag = 2;
    result->key = "M6";
    EXPECT_EQ(S_OK, Read(static_cast<KyrISpecObject*>(result.get())));
    EXPECT_EQ(KyrUnicodeString("M6"), key);
    EXPECT_EQ(2, flag);

    auto hole = Hole();
    hole->standardDesignation = false;
    auto udf = Feature("UserFeature");
    udf->isUdf = true;
    // The user feature has this one output, and the read goes on into it as it does into a
    // patterned element.
    udf->outputs.Append(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(hole.get())));
    EXPECT_EQ(S_OK, Read(static_cast<KyrISpecObject*>(udf.get())));
    EXPECT_EQ(0, flag);
    EXPECT_EQ(KyrUnicodeString("M8x1"), key);

    hole->defined = 0;
    // Marked again, because the read before left M8x1 here and a wrongly written key would look
    // the same.
    key = "untouched";
    EXPECT_EQ(E_FAIL, Read(static_cast<KyrISpecObject*>(hole.get())));
    EXPECT_EQ(KyrUnicodeString("untouched"), key);
}

TEST_F(ThreadData, APatternChainComingBackToAWalkedPatternFailsWithTheOutputsUntouched) {
    auto first = Feature("Pattern");
    first->isPattern = true;
    auto second = PatternOf(static_cast<KyrISpecObject*>(first.get()));
    // Closes the loop: first leads to second and second back to first, with no thread anywhere.
    // The walk has to notice the repeat in order to end.
    first->patterned = static_cast<KyrISpecObject*>(second.get());
    EXPECT_EQ(E_FAIL, Read(static_cast<KyrISpecObject*>(first.get())));
    EXPECT_EQ(KyrUnicodeString("untouched"), key);
    EXPECT_EQ(KyrUnicodeString("untouched"), description);
    EXPECT_EQ(9, flag);
    // The two patterns hold each other; the cycle is broken for their release.
    first->patterned = nullptr;
}

TEST_F(ThreadData, AnEmptyFeatureIsReported) {
    // A null feature is an error of the caller and is reported with E_UNEXPECTED, whereas a
    // feature without a usable thread gives E_FAIL.
    EXPECT_EQ(E_UNEXPECTED, Read(nullptr));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_NULL_HANDLER, Checks()[0].detail);
}
