// The associativity of a new dimension put on its constraint: the records stored, and the orientation and side of
// an offset distance from its records' kinds.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnSelection.h"
#include "KyrCstAttributes.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrISpecAttribute.h"
#include "KyrLists.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ConstraintDRW.h"
#include "KyrICst.h"

namespace {
// Only the second integer of the record is set. It is the code by which the tests tell the records
// apart and which they find again on the constraint.
KyrAnnAssociativity Point(int code) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    return record;
}

class AssociativityToConstraint : public VelmoraTest {
protected:
    void SetUp() override {
        // A 2D constraint of the view's sketch, read and written through the library's handler.
        auto made = KyrAdopt(new ConstraintDRW("Constraint.1", 0));
        // The pointer keeps the constraint alive once the local one is gone at the end of SetUp;
        // the handler is then asked from the same object.
        constraint = KyrISpecObject_var(static_cast<KyrSpecObject*>(made.get()));
        handler = KyrIAnnDimConstraintGeomHandler_var(constraint.get());
        ASSERT_TRUE(handler);
    }
    void TearDown() override {
        // The handler and the constraint are let go before the selections are deleted and before
        // the base class ends the test.
        handler = nullptr;
        constraint = nullptr;
        for (KyrAnnSelection* selection : owned) delete selection;
        VelmoraTest::TearDown();
    }
    // Selections without any element: with these, PutAssoToCst has only the records to go by. The
    // list carries plain pointers, and the fixture deletes the selections in TearDown.
    KyrListPtrKyrAnnSelection Selections(int count) {
        KyrListPtrKyrAnnSelection list;
        for (int i = 0; i < count; ++i) {
            owned.push_back(new KyrAnnSelection);
            list.Append(owned.back());
        }
        return list;
    }
    // Reads the integers back from the constraint itself. A missing attribute gives an empty list,
    // so tests check the size before they index; the attribute's own positions count from 1.
    std::vector<int> Ints() const {
        std::vector<int> list;
        KyrISpecAttribute_var ints = KyrAdopt(constraint->GetAttribute("DfAssocData1Int"));
        if (ints)
            for (int i = 1; i <= ints->GetListSize(); ++i) list.push_back(ints->GetInteger(i));
        return list;
    }
    std::string Attribute(const char* name) const {
        return KyrICst_var(constraint.get())->GetCstAttribute(KyrUnicodeString(name)).ConvertToChar();
    }

    TestDrawing drawing;
    KyrISpecObject_var constraint;
    KyrIAnnDimConstraintGeomHandler_var handler;
    std::vector<KyrAnnSelection*> owned;
};

TEST_F(AssociativityToConstraint, AnOffsetDistanceTakesItsSideFromTheKindsOfItsRecords) {
    // Two records of kind 8 give the negative side; 8 with 5 gives the positive one in either
    // order.
    struct Case {
        int first, second;
        const char* side;
    } cases[] = {{8, 8, KyrCstVal_Side_Negative}, {8, 5, KyrCstVal_Side_Positive}, {5, 8, KyrCstVal_Side_Positive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 10 + c.second);
        // The constraint is shared by the three cases, so each call has to replace what the last
        // one stored: the side turns from negative to positive between the first and the second.
        KyrAnnAssociativity records[2] = {Point(c.first), Point(c.second)};
        KyrAnnDescription description(1);
        EXPECT_EQ(S_OK,
                  KyrDrwDimBuildToolbox::PutAssoToCst(Selections(2), description, handler, records, KyrDrwDimType(1)));
        EXPECT_EQ(KyrCstVal_Orient_Same, Attribute(KyrCstAttr_Orientation));
        EXPECT_EQ(c.side, Attribute(KyrCstAttr_Side));
        // Indexing an empty list would be undefined, so the test stops here when fewer than two
        // integers were stored.
        ASSERT_GE(Ints().size(), 2u);
        // With two records the list opens with the code of the first, followed by the code of the
        // second.
        EXPECT_EQ(c.first, Ints()[0]);
        EXPECT_EQ(c.second, Ints()[1]);
    }
}

// One selection stores its record alone and leaves orientation and side as they were.
TEST_F(AssociativityToConstraint, OneSelectionStoresOneRecord) {
    KyrAnnAssociativity record;
    // Six different values, 11 to 16, so that an integer left out or stored in the wrong place
    // shows in the comparison.
    for (int k = 1; k <= 6; ++k) record.SetInt(k, 10 + k);
    KyrAnnDescription description(0);
    EXPECT_EQ(S_OK,
              KyrDrwDimBuildToolbox::PutAssoToCst(Selections(1), description, handler, &record, KyrDrwDimType(0)));
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14, 15, 16}), Ints());
    EXPECT_EQ("", Attribute(KyrCstAttr_Orientation));
    EXPECT_EQ("", Attribute(KyrCstAttr_Side));
    // An empty handler gives no constraint to write to, and the call fails although its other
    // arguments are the same as above.
    KyrIAnnDimConstraintGeomHandler_var none;
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimBuildToolbox::PutAssoToCst(Selections(1), description, none, &record, KyrDrwDimType(0)));
}
}  // namespace

namespace {
// A distance between two circles of the view, C1 round (0, 0) of radius 5 and C2 round (20, 0) of radius 3,
// measured along x: each circle is met on the side the description's point on it lies, the orientation is the same
// when both sides face one way, and the side is positive when C1's faces C2. Two parallel lines give neither.
class AssociativityOnSelections : public AssociativityToConstraint {
protected:
    // Makes one selection for each element, in the order given, which is the order of the records
    // passed along with them.
    KyrListPtrKyrAnnSelection Select(std::vector<KyrBaseUnknown_var> elements) {
        KyrIAnn2DPresentationContext_var view(drawing.view.get());
        KyrListPtrKyrAnnSelection list;
        for (const KyrBaseUnknown_var& element : elements) {
            kept.push_back(element);
            // The pick is the same for each element, so it cannot tell one side from the other;
            // the points of the description have to do that.
            const KyrMathPoint2D pick(0.0, 0.0);
            owned.push_back(new KyrAnnSelection(view.get(), element.get(), &pick, 0));
            list.Append(owned.back());
        }
        return list;
    }
    static KyrBaseUnknown_var Circle(const KyrMathPoint2D& centre, double radius) {
        // The cast goes by way of IDMCurve2D, so the pointer answered is the KyrBaseUnknown part
        // of that interface. The angles run over a full turn.
        return KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<IDMCurve2D*>(new KyrDMCircle2D(centre, radius, 0.0, 2.0 * 3.14159265358979323846))));
    }
    static KyrBaseUnknown_var Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
    }
    // The two points on the elements go to places 3 and 4, and places 0 and 1 repeat their x at a
    // height of 8. For (5, 0) and (17, 0) these are (5, 8) and (17, 8). The other three stay as
    // they are built.
    static KyrAnnDescription Distance(const KyrMathPoint2D& e1, const KyrMathPoint2D& e2) {
        KyrAnnDescription description(0);
        KyrMathPoint2D points[7] = {{e1.GetX(), 8.0}, {e2.GetX(), 8.0}, {}, e1, e2, {}, {}};
        description.SetPoints(points);
        return description;
    }
    // Holds a reference to each element, because the selections are made from plain pointers. It
    // outlives them: they are deleted in TearDown, before the fixture itself goes.
    std::vector<KyrBaseUnknown_var> kept;
};

TEST_F(AssociativityOnSelections, TwoCirclesTakeTheOrientationAndSideOfWhereTheDistanceMeetsThem) {
    struct Case {
        const char* what;
        KyrMathPoint2D e1, e2;
        const char* orientation;
        const char* side;
    };
    // C1 covers x from -5 to 5 and C2 from 17 to 23. So 5 is C1's right side, which faces C2, and
    // -5 its left; 17 is C2's left side and 23 its right. Right with left, and left with right,
    // are opposite; right with right is the same.
    const Case cases[] = {
        {"between the circles", {5, 0}, {17, 0}, KyrCstVal_Orient_Opposite, KyrCstVal_Side_Positive},
        {"round the outside", {-5, 0}, {23, 0}, KyrCstVal_Orient_Opposite, KyrCstVal_Side_Negative},
        {"both on their right", {5, 0}, {23, 0}, KyrCstVal_Orient_Same, KyrCstVal_Side_Positive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The codes do not change between the cases, so the differing orientations and sides can
        // come only from the description's points.
        KyrAnnAssociativity records[2] = {Point(9), Point(8)};
        EXPECT_EQ(S_OK, KyrDrwDimBuildToolbox::PutAssoToCst(Select({Circle({0, 0}, 5.0), Circle({20, 0}, 3.0)}),
                                                            Distance(c.e1, c.e2), handler, records, KyrDrwDimType(0)));
        EXPECT_EQ(c.orientation, Attribute(KyrCstAttr_Orientation));
        EXPECT_EQ(c.side, Attribute(KyrCstAttr_Side));
        ASSERT_GE(Ints().size(), 2u);
        EXPECT_EQ(9, Ints()[0]);
        EXPECT_EQ(8, Ints()[1]);
    }
}

TEST_F(AssociativityOnSelections, TwoParallelLinesLeaveOrientationAndSideUndefinedButStoreTheirRecords) {
    // The distance runs from (5, 0) on the first line to (5, 4) on the second.
    KyrAnnAssociativity records[2] = {Point(0), Point(1)};
    EXPECT_EQ(S_OK, KyrDrwDimBuildToolbox::PutAssoToCst(Select({Line({0, 0}, {10, 0}), Line({0, 4}, {10, 4})}),
                                                        Distance({5, 0}, {5, 4}), handler, records, KyrDrwDimType(0)));
    // Undefined is a value of its own that is read from the constraint, and the call still answers
    // S_OK.
    EXPECT_EQ(KyrCstVal_Orient_Undefined, Attribute(KyrCstAttr_Orientation));
    EXPECT_EQ(KyrCstVal_Side_Undefined, Attribute(KyrCstAttr_Side));
    ASSERT_GE(Ints().size(), 2u);
    EXPECT_EQ(0, Ints()[0]);
    EXPECT_EQ(1, Ints()[1]);
}
}  // namespace
