// Associativity records stored on a constraint, in the lists "DfAssocData1Int" and "DfAssocData1Double".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KyrDrwDimExpertToolbox.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Check reports are compared whole, so this text must match the source name they carry, with
// single backslashes once the escapes are read.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// Fills a record from position 1 upwards. Positions past the end of a vector are not set, so
// Record({}, {7.5}) sets real 1 and leaves the integers at the record's defaults.
KyrAnnAssociativity Record(std::vector<int> ints, std::vector<double> reals) {
    KyrAnnAssociativity record;
    for (size_t i = 0; i < ints.size(); ++i) record.SetInt(static_cast<int>(i) + 1, ints[i]);
    for (size_t i = 0; i < reals.size(); ++i) record.SetReal(static_cast<int>(i) + 1, reals[i]);
    return record;
}

// A point code and a parameter.
KyrAnnAssociativity Point(int code, double parameter) {
    // The code goes to integer 2 and the parameter to real 3: Point(5, 2.9) sets integers 0, 5 and
    // reals 0, 0, 2.9.
    return Record({0, code}, {0.0, 0.0, parameter});
}

class AssociativityOnConstraint : public VelmoraTest {
protected:
    // Reads the stored list back in order, its indices starting at 1. A missing attribute gives an
    // empty vector, just as an empty list does, so a test that must tell them apart has to ask for
    // the attribute itself.
    std::vector<int> Ints() const {
        std::vector<int> list;
        KyrISpecAttribute_var ints = KyrAdopt(constraint->GetAttribute("DfAssocData1Int"));
        if (ints)
            for (int i = 1; i <= ints->GetListSize(); ++i) list.push_back(ints->GetInteger(i));
        return list;
    }
    std::vector<double> Reals() const {
        std::vector<double> list;
        KyrISpecAttribute_var reals = KyrAdopt(constraint->GetAttribute("DfAssocData1Double"));
        if (reals)
            for (int i = 1; i <= reals->GetListSize(); ++i) list.push_back(reals->GetDouble(i));
        return list;
    }

    TestDrawing drawing;
    // Declared after the drawing because its initializer calls the drawing: members are
    // initialized in declaration order.
    KyrISpecObject_var constraint = drawing.MakeFeature("ConstraintDRW", nullptr, false);
};

TEST_F(AssociativityOnConstraint, OneRecordKeepsItsSixWordsAndFourReals) {
    // This first write leaves other values behind, so the expectations below also show that a
    // second write replaces the lists instead of adding to them.
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutAssoDataToCst(Record({1, 2, 3, 4, 5, 6}, {9.0, 8.0}), constraint));
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutAssoDataToCst(Record({4, 7, 3, 2, 5, 9}, {62135.0, 0.5, 2.25, -1.0}),
                                                             constraint));
    EXPECT_EQ((std::vector<int>{4, 7, 3, 2, 5, 9}), Ints());
    EXPECT_EQ((std::vector<double>{62135.0, 0.5, 2.25, -1.0}), Reals());
    KyrISpecAttribute_var ints = KyrAdopt(constraint->GetAttribute("DfAssocData1Int"));
    KyrISpecAttribute_var reals = KyrAdopt(constraint->GetAttribute("DfAssocData1Double"));
    EXPECT_EQ(KyrSpecKindInteger, ints->GetListType());
    EXPECT_EQ(KyrSpecKindDouble, reals->GetListType());
    // A record with nothing set codes no point (4) and no side (3), with the cell index 1.
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutAssoDataToCst(KyrAnnAssociativity(), constraint));
    // The 4 stands at position 2, where Point puts its code.
    EXPECT_EQ((std::vector<int>{0, 4, 0, 0, 3, 1}), Ints());
    EXPECT_TRUE(Checks().empty());
}

// The integers are the two codes, followed by both parameters when either code is 5. The
// parameters lose their fraction towards zero: 2.9 and -1.7 are stored as 2 and -1, and -0.5 as 0.
// The real list changes when the first code is 10, and then holds that point's parameter whole, as
// with 3.75.
TEST_F(AssociativityOnConstraint, TwoRecordsKeepTheirPointCodesAndTheParametersTheyNeed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        KyrAnnAssociativity first, second;
        std::vector<int> ints;
        std::vector<double> reals;
        // The number of failed checks expected: one for each parameter that cannot become an
        // integer. Such a parameter is stored as 0 and the call still returns S_OK.
        size_t reports;
    };
    const Case cases[] = {
        {"a parameter point first", Point(5, 2.9), Point(0, -1.7), {5, 0, 2, -1}, {7.5}, 0},
        {"a parameter point second", Point(1, 4.0), Point(5, -0.5), {1, 5, 4, 0}, {7.5}, 0},
        {"no parameter point", Point(0, 2.9), Point(1, 3.5), {0, 1}, {7.5}, 0},
        {"a point on a curve first", Point(10, 3.75), Point(1, 9.0), {10, 1}, {3.75}, 0},
        {"a parameter not finite", Point(0, 0.0), Point(5, nan), {0, 5, 0, 0}, {7.5}, 1},
        {"a parameter beyond the integers", Point(5, 3.0e10), Point(5, -3.0e10), {5, 5, 0, 0}, {7.5}, 2},
    };
    for (const Case& c : cases) {
        // Reports add up across calls, so they are cleared for each case to count its own.
        ClearChecks();
        // Makes sure both lists exist and leaves six integers, so a result of two or four shows
        // that the old list was replaced.
        KyrDrwDimExpertToolbox::PutAssoDataToCst(Record({}, {7.5}), constraint);
        KyrISpecAttrAccess_var access(constraint.get());
        KyrISpecAttrKey* reals = access->GetAttrKey("DfAssocData1Double");
        // Empties the reals before one value is put back. Reading exactly 7.5 afterwards then
        // means the call left that list alone.
        access->UnsetAttributeValue(reals);
        access->SetDouble(reals, 7.5);
        EXPECT_EQ(S_OK, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(c.first, c.second, constraint)) << c.what;
        EXPECT_EQ(c.ints, Ints()) << c.what;
        EXPECT_EQ(c.reals, Reals()) << c.what;
        ASSERT_EQ(c.reports, Checks().size()) << c.what;
        for (const CheckReport& report : Checks()) EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, report.kind);
    }
}

TEST_F(AssociativityOnConstraint, AConstraintThatCannotHoldTheListsGetsNothing) {
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::PutAssoDataToCst(KyrAnnAssociativity(), nullptr));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(Point(5, 1.0), Point(5, 1.0), nullptr));
    // An object that exists but is no constraint: the call fails as for null, but its report
    // carries the null handler text.
    auto plain = KyrAdopt(new KyrBaseUnknown);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::PutAssoDataToCst(KyrAnnAssociativity(), plain.get()));
    const std::vector<CheckReport> expected = {{KYR_CHECK_ON_POINTER, "", kSource},
                                               {KYR_CHECK_ON_POINTER, "", kSource},
                                               {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}};
    EXPECT_EQ(expected, Checks());

    // The integer list's name holds a single integer: neither list is written.
    KyrAdopt(constraint->AddAttribute("DfAssocData1Int", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(constraint.get());
    // The 42 and the 7.5 below are marks: finding both unchanged after the refused calls shows
    // that nothing was written.
    access->SetInteger(access->GetAttrKey("DfAssocData1Int"), 42);
    KyrAdopt(constraint->AddAttribute("DfAssocData1Double", KyrSpecKindList, 1, KyrSpecKindDouble));
    access->SetDouble(access->GetAttrKey("DfAssocData1Double"), 7.5);
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimExpertToolbox::PutAssoDataToCst(Record({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}), constraint));
    // The first code is 10 so that this call needs the real list as well as the integer one.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(Point(10, 1.0), Point(5, 1.0), constraint));
    EXPECT_EQ(42, access->GetInteger(access->GetAttrKey("DfAssocData1Int")));
    EXPECT_EQ(std::vector<double>{7.5}, Reals());
}
}  // namespace

namespace {
// Every list a write needs is checked before any is created: when the reals' name holds texts, a refused write
// leaves the constraint without an integer list, which a later read would take for a short one.
TEST_F(AssociativityOnConstraint, ARefusedWriteCreatesNoList) {
    // The reverse of the mismatch above: here the integer list could be created, and the reals'
    // name is what refuses the write.
    KyrAdopt(constraint->AddAttribute("DfAssocData1Double", KyrSpecKindList, 1, KyrSpecKindString));
    KyrISpecAttrAccess_var access(constraint.get());
    access->SetString(access->GetAttrKey("DfAssocData1Double"), KyrUnicodeString("x"));
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimExpertToolbox::PutAssoDataToCst(Record({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}), constraint));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(Point(10, 1.0), Point(5, 1.0), constraint));
    // Asks for the attribute itself, since Ints() would also be empty for a list created without
    // values.
    EXPECT_FALSE(KyrISpecAttribute_var(KyrAdopt(constraint->GetAttribute("DfAssocData1Int"))));
    // Two equal reports, one for each refused call.
    const std::vector<CheckReport> expected(2, CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource});
    EXPECT_EQ(expected, Checks());
    // A distance whose first point is on no curve needs no reals: it is written.
    EXPECT_EQ(S_OK, KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(Point(1, 1.0), Point(5, 2.0), constraint));
    // The second code is 5, so both parameters follow the codes, 1.0 and 2.0 as 1 and 2. The
    // integer list is created by this call, although the reals' name still holds texts.
    EXPECT_EQ((std::vector<int>{1, 5, 1, 2}), Ints());
}
}  // namespace
