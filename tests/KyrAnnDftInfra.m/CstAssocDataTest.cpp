// The associativity a constraint stores, read back into records.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class CstAssocData : public VelmoraTest {
protected:
    void StoreInts(const std::vector<int>& list) {
        KyrAdopt(constraint->AddAttribute("DfAssocData1Int", KyrSpecKindList, 1, KyrSpecKindInteger));
        KyrISpecAttrAccess_var access(constraint.get());
        KyrISpecAttrKey* key = access->GetAttrKey("DfAssocData1Int");
        access->UnsetAttributeValue(key);
        for (int value : list) access->SetInteger(key, value);
    }
    void StoreReals(const std::vector<double>& list) {
        KyrAdopt(constraint->AddAttribute("DfAssocData1Double", KyrSpecKindList, 1, KyrSpecKindDouble));
        KyrISpecAttrAccess_var access(constraint.get());
        KyrISpecAttrKey* key = access->GetAttrKey("DfAssocData1Double");
        access->UnsetAttributeValue(key);
        for (double value : list) access->SetDouble(key, value);
    }
    static KyrAnnAssociativity Prefilled() {
        KyrAnnAssociativity record;
        for (int i = 1; i <= 6; ++i) record.SetInt(i, 100 + i);
        for (int i = 1; i <= 4; ++i) record.SetReal(i, 0.5 + i);
        return record;
    }

    TestDrawing drawing;
    KyrISpecObject_var constraint = drawing.MakeFeature("ConstraintDRW", nullptr, false);
};

TEST_F(CstAssocData, OneRecordReadsThePositionsTheListsHold) {
    StoreInts({4, 7, 3, 2, 5});
    StoreReals({62135.0, 0.25});
    KyrAnnAssociativity record = Prefilled();
    KyrDrwDimServices::GetCstAssocData(constraint, record);
    const int ints[] = {4, 7, 3, 2, 5, 1};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(ints[i - 1], record.GetInt(i)) << i;
    const double reals[] = {62135.0, 0.25, 3.5, 4.5};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(reals[i - 1], record.GetReal(i)) << i;

    StoreInts({4, 7, 3, 2, 5, 6, 99});
    KyrDrwDimServices::GetCstAssocData(constraint, record);
    EXPECT_EQ(6, record.GetInt(6));
}

TEST_F(CstAssocData, AConstraintWithoutListsOrNoneLeavesTheRecord) {
    KyrAnnAssociativity record = Prefilled();
    KyrDrwDimServices::GetCstAssocData(constraint, record);
    KyrDrwDimServices::GetCstAssocData(nullptr, record);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(100 + i, record.GetInt(i));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(0.5 + i, record.GetReal(i));
}

// A name holding values of another kind (integers as reals, reals as texts) is read as missing, not as zeros.
TEST_F(CstAssocData, ListsOfAnotherKindLeaveTheRecord) {
    KyrAdopt(constraint->AddAttribute("DfAssocData1Int", KyrSpecKindList, 1, KyrSpecKindDouble));
    KyrAdopt(constraint->AddAttribute("DfAssocData1Double", KyrSpecKindList, 1, KyrSpecKindString));
    KyrISpecAttrAccess_var access(constraint.get());
    for (double value : {5.0, 10.0, 3.0}) access->SetDouble(access->GetAttrKey("DfAssocData1Int"), value);
    access->SetString(access->GetAttrKey("DfAssocData1Double"), KyrUnicodeString("0.75"));
    KyrAnnAssociativity record = Prefilled();
    KyrDrwDimServices::GetCstAssocData(constraint, record);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(100 + i, record.GetInt(i)) << i;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(0.5 + i, record.GetReal(i)) << i;
    KyrAnnAssociativity first = Prefilled(), second = Prefilled();
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
    EXPECT_EQ(102, first.GetInt(2));
    EXPECT_EQ(102, second.GetInt(2));
    EXPECT_EQ(3.5, first.GetReal(3));
    EXPECT_EQ(3.5, second.GetReal(3));
}

TEST_F(CstAssocData, TheDistanceFormReadsParametersOnlyWhereItsPointCodesAskForThem) {
    struct Case {
        const char* what;
        std::vector<int> ints;
        int firstCode, secondCode;
        double firstParameter, secondParameter;
    };
    const Case cases[] = {
        {"a parameter point", {5, 0, 2, -1}, 5, 0, 2.0, -1.0},
        {"codes 3 and 10", {3, 10, 8, 9}, 3, 10, 3.5, 3.5},
        {"a point on a curve first", {10, 1, 8, 9}, 10, 1, 0.75, 3.5},
        {"a short list", {5}, 5, 102, 3.5, 3.5},
    };
    StoreReals({0.75});
    for (const Case& c : cases) {
        StoreInts(c.ints);
        KyrAnnAssociativity first = Prefilled(), second = Prefilled();
        KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
        EXPECT_EQ(c.firstCode, first.GetInt(2)) << c.what;
        EXPECT_EQ(c.secondCode, second.GetInt(2)) << c.what;
        EXPECT_EQ(c.firstParameter, first.GetReal(3)) << c.what;
        EXPECT_EQ(c.secondParameter, second.GetReal(3)) << c.what;
    }
}

TEST_F(CstAssocData, WhatTheExpertStoresIsReadBack) {
    KyrAnnAssociativity a, b;
    a.SetInt(2, 5);
    a.SetReal(3, 2.9);
    b.SetReal(3, -1.7);
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(a, b, constraint));
    KyrAnnAssociativity first, second;
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
    EXPECT_EQ(5, first.GetInt(2));
    EXPECT_EQ(4, second.GetInt(2)) << "a new record codes no point";
    EXPECT_EQ(2.0, first.GetReal(3));
    EXPECT_EQ(-1.0, second.GetReal(3));
}
}  // namespace
