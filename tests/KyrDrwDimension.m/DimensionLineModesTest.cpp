// The representation word of a dimension ("RepMode" of "DimStyle") as its dimension line decodes and writes it:
// the measuring mode, the representation mode and the representation.
#include <gtest/gtest.h>

#include <vector>

#include "DimensionBuilder.h"
#include "DimensionLineFixture.h"
#include "DimensionSystemFixture.h"
#include "KyrDimensionDefinition.h"
#include "KyrInternalCheck.h"
#include "KyrSpecObject.h"
#include "StoredClipping.h"

namespace {
// Check reports are compared whole, with the path of the source that raised them as third field.
// The two paths differ only in their ending, so a report from the wrong source fails the
// comparison.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLineModes";
const char* const kLineSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine";

// Each reader packs the status and the out parameters into one vector, so one comparison covers
// the answer and a failure prints all its parts. The outputs start at zero.
class RepresentationWord : public DimensionLineFixture {
protected:
    std::vector<int> RealModes() {
        KyrDrwDimMeasuringMode m{};
        KyrDrwDimRepresentationMode r{};
        const HRESULT status = impl->GetRealMeasuringRepresentationModes(m, r);
        return {status, m, r};
    }
    // Takes the line as an argument, unlike RealModes, so that the members of a dimension system
    // can be asked as well as the fixture's own line.
    std::vector<int> Modes(KyrDrwDimDimensionLine* on) {
        KyrDrwDimMeasuringMode m{};
        KyrDrwDimRepresentationMode r{};
        const HRESULT status = on->GetMeasuringRepresentationModes(m, r);
        return {status, m, r};
    }
    // Plain integers let a case pass values such as 0 or 6 that the setter has to refuse.
    HRESULT Set(int m, int r) {
        return impl->SetMeasuringRepresentationModes(static_cast<KyrDrwDimMeasuringMode>(m),
                                                     static_cast<KyrDrwDimRepresentationMode>(r));
    }
    int Representation() {
        KyrDrwDimRepresentation representation{};
        EXPECT_EQ(S_OK, KyrDrwDimDimensionLineTestAccess::GetRepresentation(impl, representation));
        return representation;
    }
    HRESULT SetRepresentation(int representation) {
        return KyrDrwDimDimensionLineTestAccess::SetRepresentation(
            impl, static_cast<KyrDrwDimRepresentation>(representation));
    }
};

// In a three-digit word the hundreds are the representation mode and the tens the measuring mode:
// 636 gives mode 6 measured in mode 3. A word below 10 is itself the representation mode, and the
// measuring mode follows from it and from the dimension type: 2 measures in mode 2 on type 0 but
// in mode 3 on type 3. The word 10 is kept as mode 10, yet its representation reads 0.
TEST_F(RepresentationWord, StoredWordsDecodeInBothForms) {
    struct Case {
        int word, dimType, measuring, representationMode, representation;
    };
    const Case cases[] = {
        {636, 0, 3, 6, 6},                    // current form
        {131, 22, 3, 1, 1}, {7, 0, 3, 7, 7},  // older form: above 5 measures the true value
        {4, 0, 4, 4, 4},    {0, 0, 0, 0, 0},  // never set
        {0, 22, 3, 0, 0},                     // arc length keeps no axis mode
        {2, 3, 3, 2, 2},                      // curvilinear length neither
        {2, 0, 2, 2, 2},    {10, 0, 3, 10, 0},
    };
    for (const Case& c : cases) {
        StoreWord(c.word);
        SetDimType(c.dimType);
        // This dimension is read outside a system, so both getters have to agree; SystemMembers
        // holds the cases where they part.
        EXPECT_EQ((std::vector<int>{S_OK, c.measuring, c.representationMode}), RealModes()) << c.word;
        EXPECT_EQ((std::vector<int>{S_OK, c.measuring, c.representationMode}), Modes(impl)) << c.word;
        EXPECT_EQ(c.representation, Representation()) << c.word;
    }
    EXPECT_TRUE(Checks().empty());
}

// The units digit is not simply a copy of the hundreds: modes 3 and 6 give 636, but modes 4 and 7
// give 744, with 4 in the units.
TEST_F(RepresentationWord, PairsGiveTheirWord) {
    struct Case {
        int measuring, representationMode, word;
    };
    const Case cases[] = {{1, 1, 111}, {2, 2, 222}, {3, 6, 636}, {4, 4, 444}, {3, 3, 333}, {5, 2, 252}, {4, 7, 744}};
    for (const Case& c : cases) {
        EXPECT_EQ(S_OK, Set(c.measuring, c.representationMode));
        EXPECT_EQ(c.word, StoredWord());
    }
}

// The measuring mode is replaced by 3 before the pair is checked and written. Set(1, 1) therefore
// stores 131, and refusing (3, 2) for type 22 is enough to refuse Set(2, 2).
TEST_F(RepresentationWord, AnArcLengthMeasuresTheTrueValueWhereAnAxisIsAsked) {
    SetDimType(22);
    KyrDimensionDefinition::SetAccepted(22, 3, 1, true);
    EXPECT_EQ(S_OK, Set(1, 1));
    EXPECT_EQ(131, StoredWord());
    KyrDimensionDefinition::SetAccepted(22, 3, 2, false);
    EXPECT_EQ(E_UNEXPECTED, Set(2, 2));
    EXPECT_EQ(131, StoredWord());
    EXPECT_EQ(std::vector<CheckReport>({{"BOOL IS FALSE", "", kSource}}), Checks());
}

// The clipping shows whether a write took place: a changed word answers S_OK and removes it, an
// equal word answers S_FALSE and leaves it.
TEST_F(RepresentationWord, TheSameWordAgainLeavesTheClippingAlone) {
    ASSERT_NO_FATAL_FAILURE(Clip(dimension.feature.get()));
    EXPECT_EQ(S_OK, Set(3, 6));
    EXPECT_FALSE(IsClipped(dimension.feature.get()));
    // Clipped again because the first write removed the clipping; without this the S_FALSE case
    // would have nothing to preserve.
    ASSERT_NO_FATAL_FAILURE(Clip(dimension.feature.get()));
    EXPECT_EQ(S_FALSE, Set(3, 6));
    EXPECT_TRUE(IsClipped(dimension.feature.get()));
    EXPECT_EQ(S_OK, Set(4, 4));
    EXPECT_FALSE(IsClipped(dimension.feature.get()));
}

TEST_F(RepresentationWord, RefusedPairsWriteNothing) {
    StoreWord(636);
    ASSERT_NO_FATAL_FAILURE(Clip(dimension.feature.get()));
    // This turns off (3, 3) for a distance. The other three pairs are refused without any setting
    // made here.
    KyrDimensionDefinition::SetAccepted(0, 3, 3, false);
    const std::vector<std::vector<int>> refused = {{0, 1}, {3, 3}, {2, 0}, {6, 1}};
    for (const auto& pair : refused) {
        EXPECT_EQ(E_UNEXPECTED, Set(pair[0], pair[1]));
        EXPECT_EQ(636, StoredWord());
    }
    // One report for each refused pair, four in all.
    EXPECT_EQ(std::vector<CheckReport>(refused.size(), {"BOOL IS FALSE", "", kSource}), Checks());
    EXPECT_TRUE(IsClipped(dimension.feature.get()));
}

// Representations 0 and 1 share the word 111, 2 to 5 repeat their own digit, and 6 and 7 are
// measured in mode 3.
TEST_F(RepresentationWord, ARepresentationWritesItsModes) {
    struct Case {
        int representation, word;
    };
    const Case cases[] = {{0, 111}, {1, 111}, {2, 222}, {3, 333}, {4, 444}, {5, 555}, {6, 636}, {7, 737}};
    for (const Case& c : cases) {
        // The reset makes each case a real change. Without it representation 1 would find the 111
        // left by representation 0 and answer S_FALSE.
        StoreWord(0);
        EXPECT_EQ(S_OK, SetRepresentation(c.representation));
        EXPECT_EQ(c.word, StoredWord()) << c.representation;
    }
    // The last case left 737 in the block, so asking for 7 again changes nothing.
    EXPECT_EQ(S_FALSE, SetRepresentation(7));
    for (int outside : {8, -1}) {
        EXPECT_EQ(E_INVALIDARG, SetRepresentation(outside));
        EXPECT_EQ(737, StoredWord());
    }
}

// The tens digit comes from the stored word and not from the representation: 252 holds measuring
// mode 5, so representation 6 gives 656, where a distance would get 636.
TEST_F(RepresentationWord, OnAnArcLengthARepresentationKeepsTheMeasuringMode) {
    SetDimType(22);
    StoreWord(0);  // reads as measuring mode 3
    EXPECT_EQ(S_OK, SetRepresentation(2));
    EXPECT_EQ(232, StoredWord());
    StoreWord(252);
    EXPECT_EQ(S_OK, SetRepresentation(6));
    EXPECT_EQ(656, StoredWord());
}

TEST_F(RepresentationWord, WithoutItsDimensionTheWordIsUnexpected) {
    KyrIEarlySpec_var loose = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    auto* looseLine = dynamic_cast<KyrDrwDimDimensionLine*>(KyrIDrwDimDimensionLine_var(loose.get()).get());
    ASSERT_TRUE(looseLine != nullptr);
    // 9 is a marker: finding it again after the call proves that the failing getter left the
    // output alone.
    KyrDrwDimMeasuringMode m = static_cast<KyrDrwDimMeasuringMode>(9);
    KyrDrwDimRepresentationMode r = static_cast<KyrDrwDimRepresentationMode>(9);
    EXPECT_EQ(E_UNEXPECTED, looseLine->GetRealMeasuringRepresentationModes(m, r));
    EXPECT_EQ(9, m);
    EXPECT_EQ(E_UNEXPECTED, looseLine->SetMeasuringRepresentationModes(static_cast<KyrDrwDimMeasuringMode>(1),
                                                                       static_cast<KyrDrwDimRepresentationMode>(1)));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kSource}, {"ON POINTER ", "", kLineSource}}), Checks());
    // Cleared so that the last expectation speaks for GetRepresentation alone, which fails without
    // a report.
    ClearChecks();
    KyrDrwDimRepresentation representation = static_cast<KyrDrwDimRepresentation>(9);
    EXPECT_EQ(E_FAIL, KyrDrwDimDimensionLineTestAccess::GetRepresentation(looseLine, representation));
    EXPECT_EQ(9, representation);
    EXPECT_TRUE(Checks().empty());
}

// Two dimensions of a dimension system, in the system's order.
class SystemMembers : public DimensionSystemFixture<RepresentationWord> {
protected:
    // The word on a distance dimension.
    void Store(TestDimension& member, int word) {
        // Type 0 is a distance. The type and the word lie in different blocks, and each member has
        // its own.
        DimensionBlock(member, "DimInst")->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        DimensionBlock(member, "DimStyle")->SetInt(word, DimensionStyleBlock.RepMode().SlotIndex);
    }
};

// For the second member, measuring mode 3 or 0 is answered as modes 4 and 4, so 636 reads (3, 6)
// on the first and (4, 4) on the second. Measuring modes 1 and 4 pass unchanged.
TEST_F(SystemMembers, MembersAfterTheFirstMeasureAlongTheSystem) {
    struct Case {
        int word;
        std::vector<int> firstModes, secondModes;
    };
    const std::vector<Case> cases = {{333, {S_OK, 3, 3}, {S_OK, 4, 4}},
                                     {0, {S_OK, 0, 0}, {S_OK, 4, 4}},
                                     {444, {S_OK, 4, 4}, {S_OK, 4, 4}},
                                     {111, {S_OK, 1, 1}, {S_OK, 1, 1}},
                                     {636, {S_OK, 3, 6}, {S_OK, 4, 4}}};
    for (const Case& c : cases) {
        Store(first, c.word);
        Store(second, c.word);
        EXPECT_EQ(c.firstModes, Modes(LineOf(first))) << c.word;
        EXPECT_EQ(c.secondModes, Modes(LineOf(second))) << c.word;
    }
    KyrDrwDimMeasuringMode m{};
    KyrDrwDimRepresentationMode r{};
    // The replacement happens on reading: the real modes of the second member are still the stored
    // 3 and 3.
    Store(second, 333);
    EXPECT_EQ(S_OK, LineOf(second)->GetRealMeasuringRepresentationModes(m, r));
    EXPECT_EQ((std::vector<int>{3, 3}), (std::vector<int>{m, r}));
}

TEST_F(SystemMembers, ADimensionTheSystemDoesNotListKeepsItsModes) {
    Store(second, 333);
    // Aggregated under the system, out of its member list.
    ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {first.feature.get()}));
    ASSERT_EQ(S_OK, dynamic_cast<KyrSpecObject*>(system->GetImpl())->AdoptComponent(second.feature.get()));
    // Being under the system is not enough. With only the first dimension listed, 333 reads (3, 3)
    // here and not the (4, 4) of a listed second member.
    EXPECT_EQ((std::vector<int>{S_OK, 3, 3}), Modes(LineOf(second)));
}
}  // namespace
