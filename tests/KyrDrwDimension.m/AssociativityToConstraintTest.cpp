// The associativity of a new dimension put on its constraint: the records stored, and the orientation and side of
// an offset distance from its records' kinds.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnSelection.h"
#include "KyrCstAttributes.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrISpecAttribute.h"
#include "KyrLists.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestGeometryConnection.h"

namespace {
KyrAnnAssociativity Point(int code) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    return record;
}

class AssociativityToConstraint : public VelmoraTest {
protected:
    void SetUp() override {
        TestGeometryConnection::Attach();
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        handler = KyrIAnnDimConstraintGeomHandler_var(constraint.get());
        ASSERT_TRUE(handler);
    }
    void TearDown() override {
        handler = nullptr;
        constraint = nullptr;
        for (KyrAnnSelection* selection : owned) delete selection;
        VelmoraTest::TearDown();
    }
    KyrListPtrKyrAnnSelection Selections(int count) {
        KyrListPtrKyrAnnSelection list;
        for (int i = 0; i < count; ++i) {
            owned.push_back(new KyrAnnSelection);
            list.Append(owned.back());
        }
        return list;
    }
    std::vector<int> Ints() const {
        std::vector<int> list;
        KyrISpecAttribute_var ints = KyrAdopt(constraint->GetAttribute("DfAssocData1Int"));
        if (ints)
            for (int i = 1; i <= ints->GetListSize(); ++i) list.push_back(ints->GetInteger(i));
        return list;
    }
    std::string Attribute(const char* name) const {
        const auto& attributes = TestGeometryConnection::Of(constraint.get()).attributes;
        auto found = attributes.find(name);
        return found == attributes.end() ? std::string() : found->second;
    }

    TestDrawing drawing;
    KyrISpecObject_var constraint;
    KyrIAnnDimConstraintGeomHandler_var handler;
    std::vector<KyrAnnSelection*> owned;
};

TEST_F(AssociativityToConstraint, AnOffsetDistanceTakesItsSideFromTheKindsOfItsRecords) {
    struct Case {
        int first, second;
        const char* side;
    } cases[] = {{8, 8, KyrCstVal_Side_Negative}, {8, 5, KyrCstVal_Side_Positive}, {5, 8, KyrCstVal_Side_Positive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 10 + c.second);
        KyrAnnAssociativity records[2] = {Point(c.first), Point(c.second)};
        KyrAnnDescription description(1);
        EXPECT_EQ(S_OK,
                  KyrDrwDimBuildToolbox::PutAssoToCst(Selections(2), description, handler, records, KyrDrwDimType(1)));
        EXPECT_EQ(KyrCstVal_Orient_Same, Attribute(KyrCstAttr_Orientation));
        EXPECT_EQ(c.side, Attribute(KyrCstAttr_Side));
        ASSERT_GE(Ints().size(), 2u);
        EXPECT_EQ(c.first, Ints()[0]);
        EXPECT_EQ(c.second, Ints()[1]);
    }
}

// One selection stores its record alone and leaves orientation and side as they were.
TEST_F(AssociativityToConstraint, OneSelectionStoresOneRecord) {
    KyrAnnAssociativity record;
    for (int k = 1; k <= 6; ++k) record.SetInt(k, 10 + k);
    KyrAnnDescription description(0);
    EXPECT_EQ(S_OK,
              KyrDrwDimBuildToolbox::PutAssoToCst(Selections(1), description, handler, &record, KyrDrwDimType(0)));
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14, 15, 16}), Ints());
    EXPECT_EQ("", Attribute(KyrCstAttr_Orientation));
    EXPECT_EQ("", Attribute(KyrCstAttr_Side));
    KyrIAnnDimConstraintGeomHandler_var none;
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimBuildToolbox::PutAssoToCst(Selections(1), description, none, &record, KyrDrwDimType(0)));
}
}  // namespace
