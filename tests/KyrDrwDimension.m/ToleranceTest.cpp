// Tolerances of the value parts and the dimension's own tolerance operations.
#include "KyrIAnnotationStandard.h"
#include "KyrDictionary.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrSysLog.h"
#include "TestDescriptions.h"
#include "ValueFixture.h"

namespace {
// Drives tolerances through the dimension's own interface and checks what lands in the value's
// early object. The fixture helpers reach the dimension and its main tolerance, then read raw
// slots of a named block, so writing and reading back are checked independently. The early object
// reads from whichever block was selected last, which makes SelectBlock a required step before a
// slot is read. Tests that need a description by name create it in the model before giving the
// tolerance that name.
const KyrDrwDimToleranceBlock& Tol = DimToleranceBlock;

// Must return void because ASSERT_EQ leaves by a plain return. That return ends only this helper,
// so the calling test runs on, already marked as failed.
void CreateToler(const char* name, int type) {
    KyrDrwTolerDescr toler;
    FillToler(toler, name, type);
    ASSERT_EQ(1, toler.CreateDescriptionInModel()) << name;
}
}  // namespace

class Tolerance : public ValueTest {
protected:
    void SetUp() override {
        ValueTest::SetUp();
    }
    KyrIDrwDimDimension_var Dimension() const { return KyrIDrwDimDimension_var(dimension.feature.get()); }
    KyrIDrwDimTolerance_var MainTolerance() const { return value->GetMainComponent()->GetTolerance(); }
    // The block is looked up before it is selected, since the dual tolerance block need not exist.
    // A valuated type slot is what counts as written here, whatever its value.
    bool Written(const char* block) const {
        if (!dimension.valueEarly->HasBlock(block)) return false;
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->IsValuated(KyrSpecKindEarlyOctet, Tol.ToleranceType().SlotIndex);
    }
    // Selects the block itself so that callers can alternate between main and dual without
    // tracking which one is current. The block has to exist already.
    int Octet(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetOctet(attribute.SlotIndex);
    }
    int Int(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetInt(attribute.SlotIndex);
    }
    double Double(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetDouble(attribute.SlotIndex);
    }
};

TEST_F(Tolerance, AddToleranceWritesThePartsItsModesAllow) {
    struct Case {
        int main, dual;
        bool mainWritten, dualWritten, dualBlocks;
    };
    // Main modes 2, 4 and -1 write nothing at all. The pair matters too: dual mode 2 is accepted
    // beside main 3 but makes the whole call write nothing beside main 1. Dual mode 3 drops only
    // the dual part, so (3, 3) writes the main tolerance and creates no dual block.
    const Case cases[] = {
        {2, 0, false, false, false}, {4, 0, false, false, false}, {-1, 0, false, false, false},
        {1, 2, false, false, false}, {3, 2, true, true, true},    {1, 0, true, true, true},
        {3, 3, true, false, false},  {0, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.main) + "," + std::to_string(c.dual));
        // Each row needs a fresh dimension: (3, 2) creates the dual blocks, and (3, 3) two rows
        // later expects them to be absent.
        MakeDimension();
        Dimension()->AddTolerance(0.1, -0.05, c.main, c.dual);
        EXPECT_EQ(c.mainWritten, Written("DimTolMain"));
        EXPECT_EQ(c.dualBlocks, dimension.valueEarly->HasBlock("DimValCompDual") != 0);
        EXPECT_EQ(c.dualWritten, Written("DimTolDual"));
        // Slots are read only where the row expects a tolerance. The type octet is 1 for this
        // numeric form, and the limits must come back exactly as given, hence EXPECT_EQ on
        // doubles.
        if (c.mainWritten) {
            EXPECT_EQ(1, Octet("DimTolMain", Tol.ToleranceType()));
            EXPECT_EQ(c.main, Int("DimTolMain", Tol.DisplayMode()));
            EXPECT_EQ(0.1, Double("DimTolMain", Tol.UpperValue()));
            EXPECT_EQ(-0.05, Double("DimTolMain", Tol.LowerValue()));
        }
        if (c.dualWritten) {
            EXPECT_EQ(c.dual, Int("DimTolDual", Tol.DisplayMode()));
            EXPECT_EQ(-0.05, Double("DimTolDual", Tol.LowerValue()));
        }
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(Tolerance, TheTextFormWritesBothTextsAndRefreshesMultipleTolerancesTwicePerPart) {
    // Has to be in the standard before the tolerance is added for the multiple-tolerance refresh
    // counted below.
    standard.Integers("Dimension.DIMTolMultiAuto", {1});
    MakeDimension();
    Dimension()->AddTolerance(KyrUnicodeString("H7"), KyrUnicodeString("g6"), 1, 0);
    for (const char* block : {"DimTolMain", "DimTolDual"}) {
        SCOPED_TRACE(block);
        // Type 2 marks the text form, against 1 for the numeric one.
        EXPECT_EQ(2, Octet(block, Tol.ToleranceType()));
        dimension.valueEarly->SelectBlock(block);
        EXPECT_EQ(KyrUnicodeString("H7"), dimension.valueEarly->GetString(Tol.FirstAlphaTol().SlotIndex));
        EXPECT_EQ(KyrUnicodeString("g6"), dimension.valueEarly->GetString(Tol.SecondAlphaTol().SlotIndex));
    }
    // Two parts with two refreshes each give 4.
    EXPECT_EQ(4, DimensionModel()->multiTolWrites);
    KyrIDrwDimToleranceAlphaNum_var alphaNum(MainTolerance().get());
    EXPECT_EQ(KyrUnicodeString("g6"), alphaNum->GetSecondAlphaTol());
}

TEST_F(Tolerance, TheKindComesFromTheDescriptionTypeAndItsName) {
    struct Case {
        const char* name;
        int type;
        int kind;
        int displayMode;
    };
    // The type decides the kind except for ISOCOMB, which gets kind 4 from its name although its
    // type is 0. ISOCOMBI has the same type and one more letter and gets kind 0, so the name must
    // match in full, not by prefix. Types 2 and 3 share kind 1 and differ in display mode.
    const Case cases[] = {
        {"ISOCOMB", 0, 4, 0}, {"ISOCOMBI", 0, 0, 0}, {"TOL_2", 2, 1, 0},
        {"TOL_3", 3, 1, 1},   {"TOL_7", 7, 2, 0},    {"TOL_8", 8, 0, 0},
    };
    MakeDimension();
    for (const Case& c : cases) CreateToler(c.name, c.type);
    KyrIDrwDimTolerance_var tolerance = MainTolerance();
    ASSERT_TRUE(tolerance);
    // One tolerance is renamed row after row, so its kind and display mode must follow the current
    // name and keep nothing from the previous row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tolerance->SetToleranceName(c.name);
        KyrUnicodeString name;
        EXPECT_EQ(1, tolerance->GetToleranceName(name));
        // The name can come back padded with blanks, so it is compared up to the first space.
        // Without a space, find gives npos and substr keeps the whole string.
        EXPECT_EQ(c.name, name.str().substr(0, name.str().find(' ')));
        EXPECT_EQ(c.kind, tolerance->GetToleranceType());
        EXPECT_EQ(c.displayMode, tolerance->GetDisplayMode());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(Tolerance, APartWithoutADescriptionPositionAsksForTheLastOneAndHasNoKind) {
    MakeDimension();
    // This description would give kind 1 if it were picked up, which makes the 0 expected below
    // meaningful.
    CreateToler("TOL_2", 2);
    KyrIDrwDimTolerance_var tolerance = MainTolerance();
    KyrUnicodeString name("kept");
    EXPECT_EQ(1, tolerance->GetToleranceName(name));
    // The call succeeds and replaces "kept" with sixteen blanks, so an unnamed part answers a
    // blank name, not an untouched argument.
    EXPECT_EQ(std::string(16, ' '), name.str());
    EXPECT_EQ(0, tolerance->GetToleranceType());
}

TEST_F(Tolerance, AToleranceReadWithoutTheLegacyAnnotationStandardIsAFatalCheck) {
    MakeDimension();
    // A legacy annotation container that does not answer its standard.
    KyrDictionary::AttachFake(
        "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    KyrIDrwDimTolerance_var tolerance = MainTolerance();
    ASSERT_TRUE(tolerance);
    KyrUnicodeString name("kept");
    // Reading the name fails softly: it answers 0 and leaves the caller's string alone. Reading
    // the kind from the same tolerance raises the fatal check instead.
    EXPECT_EQ(0, tolerance->GetToleranceName(name));
    EXPECT_EQ(KyrUnicodeString("kept"), name);
    try {
        tolerance->GetToleranceType();
        // Reached only if GetToleranceType returns normally; the expected exception jumps past it.
        ADD_FAILURE() << "no fatal check";
    } catch (const KyrFatalErrorRaised& raised) {
        EXPECT_EQ("0", raised.expression);
    }
}

TEST_F(Tolerance, EveryDimensionWithAValueHasTolerancesAndRemovingOneChangesNothing) {
    MakeDimension();
    EXPECT_FALSE(dimension.valueEarly->HasBlock("DimTolDual"));
    // HasTolerances answers 1 before any tolerance was added and while the dual tolerance block
    // does not exist, so it tells nothing about stored limits.
    EXPECT_EQ(1, Dimension()->HasTolerances());
    Dimension()->AddTolerance(0.2, -0.1, 1, 0);
    Dimension()->RemoveTolerance();
    EXPECT_EQ(0.2, Double("DimTolMain", Tol.UpperValue()));
    // AddTolerance with modes (1, 0) created this dual block; its lower limit also outlives
    // RemoveTolerance.
    EXPECT_EQ(-0.1, Double("DimTolDual", Tol.LowerValue()));
    EXPECT_EQ(0.2, MainTolerance()->GetUpperValue());
    // The numeric form is answered and inert.
    KyrIDrwDimToleranceNum_var numeric(MainTolerance().get());
    ASSERT_TRUE(numeric);
    // The range 5 to 6 is accepted without effect: the kind stays 0 and the upper limit stays 0.2.
    numeric->SetNumRange(5.0, 6.0);
    EXPECT_EQ(0, numeric->GetNumKind());
    EXPECT_EQ(0.2, Double("DimTolMain", Tol.UpperValue()));
    EXPECT_TRUE(Checks().empty());
}

// Uses AttachObjects and a bare dimension in place of MakeDimension. The interface is still
// answered, so the 0 comes from HasTolerances itself and not from a failed query.
TEST_F(Tolerance, ADimensionWithoutAValueEarlyObjectHasNoTolerances) {
    AttachObjects();
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    KyrIDrwDimDimension_var dimensionObject(bare.get());
    ASSERT_TRUE(dimensionObject);
    EXPECT_EQ(0, dimensionObject->HasTolerances());
}
