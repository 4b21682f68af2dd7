// Value subsets: which blocks a part addresses, its dimension model, and the value component.
#include "KyrDrwDimValueSubset.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"
#include "ValueFixture.h"

namespace {
// The block an early object has current: the one of the candidates whose marker slot reads back.
std::string CurrentBlock(KyrIEarlySpec* early) {
    // The value component's spacing slot index is reused for the tolerance and format blocks too,
    // since the fixture writes its marker at that same index in all five.
    const int slot = DimValueComponentBlock.Spacing().SlotIndex;
    // Read before the loop, because each SelectBlock below changes which block the next GetDouble
    // reads.
    const double marker = early->GetDouble(slot);
    for (const char* block : {"DimValCompMain", "DimValCompDual", "DimTolMain", "DimTolDual", "DimValChfFmt"}) {
        early->SelectBlock(block);
        // A match returns with that block selected, so the selection is the same as on entry. A
        // marker of zero never matches, so a slot left at zero cannot pass for a known block.
        if (early->GetDouble(slot) == marker && marker != 0.0) return block;
    }
    // Without a match the last candidate, DimValChfFmt, stays selected.
    return "";
}
}  // namespace

class ValueSubset : public ValueTest {
protected:
    void SetUp() override {
        ValueTest::SetUp();
        MakeDimension();
        DimensionBuilder::CreateAllBlocks(dimension);
        // A distinct double in the same slot of each block tells which one is current.
        double marker = 1.0;
        // The order fixes the markers: DimValCompMain 1, DimValCompDual 2, DimTolMain 3,
        // DimTolDual 4, DimValChfFmt 5. Tests below compare with 3.0 directly, so reordering the
        // list breaks them. DimValChfFmt is current when the loop ends.
        for (const char* block : {"DimValCompMain", "DimValCompDual", "DimTolMain", "DimTolDual", "DimValChfFmt"}) {
            dimension.valueEarly->SelectBlock(block);
            dimension.valueEarly->SetDouble(marker, DimValueComponentBlock.Spacing().SlotIndex);
            marker += 1.0;
        }
    }
    // The subset must hand back the fixture's own early object, not another one; the block it
    // selected is then recognised by its marker.
    std::string Selected(KyrDrwDimValueSubset& subset, const char* family) {
        KyrIEarlySpec_var early;
        subset.GetEarlySpec(early, family);
        EXPECT_EQ(dimension.valueEarly.get(), early.get());
        return CurrentBlock(early);
    }
    KyrBaseUnknown_var Early() const { return KyrBaseUnknown_var(dimension.valueEarly.get()); }
};

TEST_F(ValueSubset, APartNamedMainAddressesTheMainBlocksAndAnyOtherNameTheDualOnes) {
    struct Case {
        const char* part;
        const char* family;
        const char* block;
    };
    // The part name is matched with its case, so "main" gives the dual blocks. The last two rows
    // pass a full block name as the family: it is taken as it is, and "Dual" with "DimTolMain"
    // still selects DimTolMain.
    const Case cases[] = {
        {"Main", "DimValComp", "DimValCompMain"}, {"Main", "DimTol", "DimTolMain"},
        {"Dual", "DimValComp", "DimValCompDual"}, {"Dual", "DimTol", "DimTolDual"},
        {"main", "DimValComp", "DimValCompDual"}, {"main", "DimTol", "DimTolDual"},
        {"Dual", "DimTolMain", "DimTolMain"},     {"Main", "DimValChfFmt", "DimValChfFmt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.family);
        KyrBaseUnknown_var subset = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwDimValueSubset(Early(), c.part)));
        EXPECT_EQ(c.block, Selected(*static_cast<KyrDrwDimValueSubset*>(subset.get()), c.family));
    }
}

TEST_F(ValueSubset, WithoutAFamilyTheSelectionStaysAsItWas) {
    KyrBaseUnknown_var subset = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwDimValueSubset(Early(), "Dual")));
    auto* typed = static_cast<KyrDrwDimValueSubset*>(subset.get());
    // A block the dual part would not choose by itself: had a dual block been selected, the marker
    // read below would be 2 or 4 instead of 3.
    dimension.valueEarly->SelectBlock("DimTolMain");
    KyrIEarlySpec_var early;
    typed->GetEarlySpec(early, nullptr);
    EXPECT_EQ(3.0, early->GetDouble(DimValueComponentBlock.Spacing().SlotIndex));
}

TEST_F(ValueSubset, TheDimensionModelIsTheOneOfTheDimensionOwningTheValue) {
    for (const char* part : {"Main", "Dual"}) {
        SCOPED_TRACE(part);
        KyrBaseUnknown_var subset = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwDimValueSubset(Early(), part)));
        // 7 is neither of the two answers, so an output left unwritten shows.
        unsigned char isMain = 7;
        KyrIAnnDimensionModel_var model = KyrAdopt(KyrDrwDimValueSubset::GetDimensionModel(subset.get(), &isMain));
        KyrIAnnDimensionModel_var expected(dimension.feature.get());
        EXPECT_EQ(expected.get(), model.get());
        EXPECT_EQ(std::string(part) == "Main" ? 1 : 0, isMain);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueSubset, AnObjectThatIsNoSubsetHasNoModelAndItsOutputIsUntouched) {
    unsigned char isMain = 7;
    EXPECT_EQ(nullptr, KyrDrwDimValueSubset::GetDimensionModel(dimension.feature.get(), &isMain));
    EXPECT_EQ(7, isMain);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}

TEST_F(ValueSubset, ASubsetWithoutAnEarlyObjectIsAFatalCheck) {
    // The constructor itself must raise; reaching the line after it is the failure.
    try {
        KyrDrwDimValueSubset subset(KyrBaseUnknown_var(dimension.feature.get()), "Main");
        ADD_FAILURE() << "no fatal check";
    } catch (const KyrFatalErrorRaised& raised) {
        EXPECT_EQ("NULL_var != _BaseFeature", raised.expression);
    }
}

TEST_F(ValueSubset, TheInertOperationsOfTheValueComponentChangeNothing) {
    KyrIDrwDimValueComponent_var component = value->GetMainComponent();
    ASSERT_TRUE(component);
    component->SetComponentKind(5);
    component->RemoveTolerance();
    EXPECT_EQ(0, component->GetComponentKind());
    // Filled beforehand, so that finding it empty afterwards proves the call cleared it.
    KyrBaseUnknown_var held(dimension.feature.get());
    component->GetLinkedComponent(held);
    EXPECT_FALSE(held);
    // Selected again because the calls above may have left another block current; marker 3 still
    // there shows that RemoveTolerance did not reset this slot of the main tolerance.
    dimension.valueEarly->SelectBlock("DimTolMain");
    EXPECT_EQ(3.0, dimension.valueEarly->GetDouble(DimValueComponentBlock.Spacing().SlotIndex));
}
