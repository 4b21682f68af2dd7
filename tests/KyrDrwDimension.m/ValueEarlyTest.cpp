// The value early object: the value and its knowledge parameter, the DecVal pair, the dual value, the fake
// value and the string value.
#include <cmath>
#include <cinttypes>
#include <limits>
#include <cmath>
#include <cstdio>

#include "KyrDictionary.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwDimValueEarlyExt.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrTrace.h"
#include "ValueFixture.h"

namespace {
// The checks carry this string as their third field, and CheckReport is compared whole, so a
// report from another source fails the tests even when its two codes match.
const char* const kValueSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimValueEarlyExt";

// These aliases hold slot descriptors, not values. A SlotIndex counts within one block, so
// SelectBlock must come first: "DimValInst" for Inst, a "DimValComp" block for Comp, a "DimTol"
// block for Tol. The main and dual blocks share one descriptor, so the same index serves both.
const KyrDrwDimValueInstanceBlock& Inst = DimValueInstanceBlock;
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;
const KyrDrwDimToleranceBlock& Tol = DimToleranceBlock;

// One dimension type with the state expected of its two parameters after SetValue(25.4). A number
// counts only when the flag before it is true; the 0.0 beside a false flag is filler and is not
// compared.
struct ParameterCase {
    int type;
    bool lengthValuated;
    double length;
    bool angleValuated;
    double angle;
};
}  // namespace

class ValueEarly : public ValueTest {
protected:
    // Looks the parameter up on the dimension feature, not on the value early object, and does so
    // again at each call, so a test reads what the feature holds at that moment.
    KyrIPnxParm_var Parameter(KyrISpecAttrKey* key) const {
        KyrISpecAttrAccess_var access(dimension.feature.get());
        return KyrAdopt(KyrPnx_GetParm(access.get(), key, 1));
    }
    KyrIPnxParm_var Length() const { return Parameter(KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength()); }
    KyrIPnxParm_var Angle() const { return Parameter(KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle()); }
};

TEST_F(ValueEarly, SetValueWritesTheValueRecomputesTolerancesAndKeepsTheParameterOfItsKindInStep) {
    // The same 25.4 goes through each kind. As a distance it reaches the length parameter divided
    // by 1000, as 0.0254; as an angle it arrives as 25.4; for the chamfer both parameters must
    // stay unvaluated.
    const ParameterCase cases[] = {
        {0, true, 0.0254, false, 0.0},  // distance: metres
        {4, false, 0.0, true, 25.4},    // angle: unchanged
        {14, false, 0.0, false, 0.0},   // chamfer: no parameter
    };
    standard.Integers("Dimension.DIMTolMultiAuto", {1});
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A new dimension for each case lets the write count start again, which is why 1 is
        // expected on each pass, and keeps a parameter valuated by one case from satisfying the
        // next.
        MakeDimension();
        SetDimType(c.type);
        value->SetValue(25.4);
        EXPECT_EQ(25.4, DecimalValue());
        EXPECT_EQ(1, DimensionModel()->multiTolWrites);
        EXPECT_EQ(0, DimensionModel()->multiTolStatus);
        EXPECT_EQ(c.lengthValuated, Length()->IsValuated() != 0);
        if (c.lengthValuated) {
            // The length is the result of a conversion, so it may differ from 0.0254 in the last
            // bits and is compared with a tolerance. The angle passes through unconverted and is
            // compared exactly.
            EXPECT_DOUBLE_EQ(c.length, Length()->GetValue());
        }
        EXPECT_EQ(c.angleValuated, Angle()->IsValuated() != 0);
        if (c.angleValuated) {
            EXPECT_EQ(c.angle, Angle()->GetValue());
        }
        // DimValueInstance.free is never written.
        dimension.valueEarly->SelectBlock("DimValInst");
        EXPECT_FALSE(dimension.valueEarly->IsValuated(KyrSpecKindDouble, Inst.free().SlotIndex));
    }
    // Tested after the loop, so it covers the three types together: the chamfer, which has no
    // parameter to write, must not raise a check either.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueEarly, TheValueAlreadyHeldWritesCallsAndValuatesNothing) {
    standard.Integers("Dimension.DIMTolMultiAuto", {1});
    MakeDimension();
    SetDimType(0);
    value->SetValue(12.5);
    // A marker put in behind the value's back. If the second SetValue(12.5) went through to the
    // parameter, 0.0125 would replace the -1.0; if it recomputed the tolerances, the count would
    // reach 2.
    Length()->Valuate(-1.0);
    value->SetValue(12.5);
    EXPECT_EQ(1, DimensionModel()->multiTolWrites);
    EXPECT_EQ(-1.0, Length()->GetValue());
}

TEST_F(ValueEarly, AnUnwrittenValueIsReadFromTheFirstStoredValueAndKeptInTheLines) {
    MakeDimension();
    dimension.valueEarly->SelectBlock("DimValInst");
    dimension.valueEarly->SetDouble(42.0, Inst.free().SlotIndex);
    // Read before GetValue on purpose: the read itself has a side effect, as it copies the stored
    // 42.0 into the lines. Calling GetValue earlier would hide that step.
    EXPECT_FALSE(DecimalValueWritten());
    EXPECT_EQ(42.0, value->GetValue());
    EXPECT_TRUE(DecimalValueWritten());
    EXPECT_EQ(42.0, DecimalValue());
    // From then on the lines hold it.
    dimension.valueEarly->SelectBlock("DimValInst");
    // The two stores now differ, 7.0 here and 42.0 in the lines, so the answer tells which of them
    // was read.
    dimension.valueEarly->SetDouble(7.0, Inst.free().SlotIndex);
    EXPECT_EQ(42.0, value->GetValue());
}

TEST_F(ValueEarly, AFirstStoredValueThatIsNoNumberIsAnsweredButNotKeptInTheLines) {
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        MakeDimension();
        dimension.valueEarly->SelectBlock("DimValInst");
        dimension.valueEarly->SetDouble(bad, Inst.free().SlotIndex);
        const double read = value->GetValue();
        // Tested with isfinite because a NaN compares unequal even to itself, so EXPECT_EQ could
        // not cover the three inputs alike.
        EXPECT_FALSE(std::isfinite(read));
        EXPECT_FALSE(DecimalValueWritten());
        // The stored value stays where it was: a later finite one is still taken in.
        dimension.valueEarly->SelectBlock("DimValInst");
        EXPECT_FALSE(std::isfinite(dimension.valueEarly->GetDouble(Inst.free().SlotIndex)));
        // Shows that the refused value left no lasting mark: once 12.5 is in the slot, the next
        // GetValue both answers it and writes it to the lines.
        dimension.valueEarly->SetDouble(12.5, Inst.free().SlotIndex);
        EXPECT_EQ(12.5, value->GetValue());
        EXPECT_EQ(12.5, DecimalValue());
    }
}

TEST_F(ValueEarly, AValueEarlyObjectOutsideADimensionHasNoValueAndSetsNothing) {
    MakeDimension();
    // An early object made by itself, with no dimension around it, so the value has no lines and
    // no feature to reach.
    KyrIEarlySpec_var alone = DimensionBuilder::NewEarly("KyrDrwDimValueEarly");
    KyrIDrwDimValue_var orphan(alone.get());
    ASSERT_TRUE(orphan);
    EXPECT_EQ(0.0, orphan->GetValue());
    orphan->SetValue(3.0);
    // One report for GetValue and SetValue together. This differs from a dimension whose dimension
    // object is not answered, where the same two calls give two reports.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kValueSource}), Checks()[0]);
}

TEST_F(ValueEarly, TheTraceOfSetValuePrintsTheWholeAddressOfTheDimension) {
    MakeDimension();
    KyrTrace::SetActive("AnnDimModel", 1);
    // Cleared after the dimension is made and just before SetValue, so that the text searched
    // below comes from that call and not from the set-up.
    KyrTrace::ClearSessionOutput();
    value->SetValue(5.0);
    char expected[64];
    // PRIXPTR prints a uintptr_t at its full width in upper case hexadecimal without a prefix. The
    // newline at the end of the pattern matters: it makes the match fail if digits are missing
    // from the end or if something follows them. With 16 digits the text takes 20 characters with
    // its terminator, so 64 are enough.
    std::snprintf(expected, sizeof expected, "@=%" PRIXPTR "\n",
                  reinterpret_cast<uintptr_t>(dimension.feature->GetImpl()));
    const std::string& output = KyrTrace::SessionOutput();
    EXPECT_NE(std::string::npos, output.find(expected)) << output;
    EXPECT_NE(std::string::npos, output.find("The new dimension value is 5.000000000000000000000000")) << output;
}

TEST_F(ValueEarly, TheSecondDecValCoordinateIsUsedOnlyWhenTheStandardSetsDIMTYPosToZero) {
    // An empty typPos means that the entry is not written to the standard at all. That is how
    // "missing" differs from "zero", and it must behave like "one".
    struct Case {
        const char* name;
        std::vector<int> typPos;
        bool second;
    };
    const Case cases[] = {{"zero", {0}, true}, {"one", {1}, false}, {"missing", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrawing other("DecVal");
        TestStandard own("ISO");
        if (!c.typPos.empty()) own.Integers("DIMTYPos", c.typPos);
        own.ApplyTo(other);
        AttachObjects();
        TestDimension made = DimensionBuilder::NewDimension(other);
        KyrIDrwDimValue_var decVal(made.valueEarly.get());
        EXPECT_EQ(S_OK, decVal->SetDecVal(1.5, 2.5));
        made.valueEarly->SelectBlock("DimValInst");
        EXPECT_EQ(c.second, made.valueEarly->IsValuated(KyrSpecKindDouble, Inst.DecValY().SlotIndex) != 0);
        // Written by hand after SetDecVal so that the slot is filled in all three cases. For
        // "zero" the read must give 9.5 and not the 2.5 set before. For the others it must leave y
        // at -1.0, which proves that the reader goes by the standard and not by whether the slot
        // is valuated.
        made.valueEarly->SetDouble(9.5, Inst.DecValY().SlotIndex);
        double x = 0.0, y = -1.0;
        EXPECT_EQ(S_OK, decVal->GetDecVal(x, y));
        EXPECT_EQ(1.5, x);
        EXPECT_EQ(c.second ? 9.5 : -1.0, y);
    }
}

TEST_F(ValueEarly, TheDualValueIsMadeFromTheMainBlocksWhenItsDisplayIsSwitchedOn) {
    MakeDimension();
    EXPECT_FALSE(value->GetDualComponent());
    KyrIEarlySpec* early = dimension.valueEarly;
    early->SelectBlock("DimValCompMain");
    early->SetInt(3, Comp.TextColor().SlotIndex);
    early->SetDouble(1.25, Comp.Size().SlotIndex);
    early->SetDouble(0.01, Comp.Precision().SlotIndex);
    early->SetString("Arial", Comp.PoliceName().SlotIndex);
    early->SetOctet(2, Comp.Unit().SlotIndex);
    // Goes into the fourth text slot. It is there to show that texts are not copied: the dual
    // texts must come out empty although the main block has one.
    early->SetString("main text", Comp.Texts().SlotIndex + 3);
    early->SelectBlock("DimTolMain");
    early->SetDouble(0.2, Tol.UpperValue().SlotIndex);
    early->SetString("H7", Tol.FirstAlphaTol().SlotIndex);
    early->SetOctet(2, Tol.ToleranceType().SlotIndex);

    // Switching the display to 0 must not create the dual blocks. They come into being with the
    // first nonzero value, which is why HasBlock is tested on both sides of the change.
    value->SetDualValueDisplay(0);
    EXPECT_FALSE(early->HasBlock("DimValCompDual"));
    EXPECT_EQ(0, value->GetDualValueDisplay());

    value->SetDualValueDisplay(2);
    EXPECT_EQ(2, value->GetDualValueDisplay());
    ASSERT_TRUE(early->HasBlock("DimValCompDual") && early->HasBlock("DimTolDual"));
    EXPECT_TRUE(value->GetDualComponent());
    early->SelectBlock("DimValCompDual");
    EXPECT_EQ(3, early->GetInt(Comp.TextColor().SlotIndex));
    EXPECT_EQ(1.25, early->GetDouble(Comp.Size().SlotIndex));
    EXPECT_EQ(0.01, early->GetDouble(Comp.Precision().SlotIndex));
    EXPECT_EQ(KyrUnicodeString("Arial"), early->GetString(Comp.PoliceName().SlotIndex));
    EXPECT_EQ(2, early->GetOctet(Comp.Unit().SlotIndex));
    // Both checks are needed: IsValuated shows that an empty string was really written to each
    // dual text slot, and GetString shows that "main text" did not come along.
    for (int element = 0; element < Comp.Texts().SlotCount; ++element) {
        EXPECT_TRUE(early->IsValuated(KyrSpecKindString, Comp.Texts().SlotIndex + element));
        EXPECT_EQ(KyrUnicodeString(), early->GetString(Comp.Texts().SlotIndex + element));
    }
    early->SelectBlock("DimTolDual");
    EXPECT_EQ(0.2, early->GetDouble(Tol.UpperValue().SlotIndex));
    EXPECT_EQ(KyrUnicodeString("H7"), early->GetString(Tol.FirstAlphaTol().SlotIndex));
    EXPECT_EQ(2, early->GetOctet(Tol.ToleranceType().SlotIndex));

    // A second creation changes nothing.
    early->SetDouble(0.7, Tol.UpperValue().SlotIndex);
    value->CreateDualValue(nullptr);
    early->SelectBlock("DimTolDual");
    EXPECT_EQ(0.7, early->GetDouble(Tol.UpperValue().SlotIndex));
}

namespace {
// One row of the copy test. Only the main block is named; the test derives the dual block from it
// and uses the same descriptor for both sides.
struct CopiedAttribute {
    const char* block;  // the main block it is read from
    const KyrDimEarlyAttrDescriptor& attribute;
};

// A value of its own for the attribute at that row: no two rows share one, so a value written into the wrong
// slot or read from the wrong one shows.
void WriteDistinct(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& attribute, int row) {
    // The caller must have selected the block. The kind of the slot picks the writer: 1 integer, 2
    // double, 3 string, anything else octet. With the 19 rows used here octets run from 10 to 28,
    // well within a byte; from row 246 on they would wrap and two rows could share a value.
    switch (attribute.ValueType) {
        case 1:
            early->SetInt(100 + row, attribute.SlotIndex);
            break;
        case 2:
            early->SetDouble(0.5 + row, attribute.SlotIndex);
            break;
        case 3:
            early->SetString(KyrUnicodeString("text " + std::to_string(row)), attribute.SlotIndex);
            break;
        default:
            early->SetOctet(10 + row, attribute.SlotIndex);
            break;
    }
}
void ExpectDistinct(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& attribute, int row) {
    // Has to mirror WriteDistinct in its cases, offsets and row number. Doubles can be compared
    // exactly because 0.5 plus a small whole number has an exact binary form: row 5, Precision, is
    // written and expected as 5.5.
    switch (attribute.ValueType) {
        case 1:
            EXPECT_EQ(100 + row, early->GetInt(attribute.SlotIndex));
            break;
        case 2:
            EXPECT_EQ(0.5 + row, early->GetDouble(attribute.SlotIndex));
            break;
        case 3:
            EXPECT_EQ(KyrUnicodeString("text " + std::to_string(row)), early->GetString(attribute.SlotIndex));
            break;
        default:
            EXPECT_EQ(10 + row, early->GetOctet(attribute.SlotIndex));
            break;
    }
}
}  // namespace

TEST_F(ValueEarly, TheDualValueCopiesEveryAttributeOfTheMainBlocksIntoItsOwnSlot) {
    const CopiedAttribute copied[] = {
        {"DimValCompMain", Comp.TextColor()},   {"DimValCompMain", Comp.Angle()},
        {"DimValCompMain", Comp.Spacing()},     {"DimValCompMain", Comp.Ratio()},
        {"DimValCompMain", Comp.Size()},        {"DimValCompMain", Comp.Precision()},
        {"DimValCompMain", Comp.PoliceName()},  {"DimValCompMain", Comp.Type()},
        {"DimValCompMain", Comp.Unit()},        {"DimValCompMain", Comp.NumDescrFmt()},
        {"DimValCompMain", Comp.DisplayFact()}, {"DimTolMain", Tol.DisplayMode()},
        {"DimTolMain", Tol.UpperValue()},       {"DimTolMain", Tol.LowerValue()},
        {"DimTolMain", Tol.SecondAlphaTol()},   {"DimTolMain", Tol.FirstAlphaTol()},
        {"DimTolMain", Tol.NoDescr()},          {"DimTolMain", Tol.ConvertMode()},
        {"DimTolMain", Tol.ToleranceType()},
    };
    MakeDimension();
    KyrIEarlySpec* early = dimension.valueEarly;
    int row = 0;
    for (const CopiedAttribute& c : copied) {
        // The selection is made for each row because the list passes from the component block to
        // the tolerance block partway.
        early->SelectBlock(c.block);
        WriteDistinct(early, c.attribute, row++);
    }
    // Comes after the main blocks are filled, since the copy is taken when the dual value is
    // created.
    value->SetDualValueDisplay(1);
    // The count starts again at 0 so that each attribute meets the number it was written with.
    // Reordering the list is harmless, but both loops must walk it in the same order.
    row = 0;
    for (const CopiedAttribute& c : copied) {
        SCOPED_TRACE(c.attribute.AttributeName.CastToCharPtr());
        early->SelectBlock(std::string(c.block) == "DimTolMain" ? "DimTolDual" : "DimValCompDual");
        ExpectDistinct(early, c.attribute, row++);
    }
}

TEST_F(ValueEarly, OctetsKeepTheirLowEightBits) {
    MakeDimension();
    // 259 is 0x103 and keeps 3; the reference, 513 or 0x201, keeps 1. A value above 255 is cut
    // without an error, so a caller gets back something other than what was set.
    value->SetOrientation(256 + 3);
    value->SetReference(512 + 1);
    EXPECT_EQ(3, value->GetOrientation());
    EXPECT_EQ(1, value->GetReference());
}

TEST_F(ValueEarly, SettingTheFakeModeClearsBothFakeTextsFirst) {
    MakeDimension();
    KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent();
    ASSERT_TRUE(fake);
    // Zero and a nonzero mode, to show that the clearing does not depend on the mode being set. A
    // caller who wants both a mode and fake texts must set the mode first.
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        fake->SetFakeMainValue("12 fake");
        fake->SetFakeDualValue("0.47 fake");
        // Makes sure that a text was really stored. Without this the unvaluated slots below could
        // also come from a setter that did nothing.
        EXPECT_EQ(KyrUnicodeString("12 fake"), fake->GetFakeMainValue());
        fake->SetFakeMode(mode);
        EXPECT_EQ(mode, fake->GetFakeMode());
        dimension.valueEarly->SelectBlock("DimValInst");
        // The slots must be unvaluated, which is more than holding an empty string.
        EXPECT_FALSE(dimension.valueEarly->IsValuated(KyrSpecKindString, Inst.FakeMainValue().SlotIndex));
        EXPECT_FALSE(dimension.valueEarly->IsValuated(KyrSpecKindString, Inst.FakeDualValue().SlotIndex));
    }
}

TEST_F(ValueEarly, TheStringValueIsTheDimensionsOnlyWhenItHasText) {
    MakeDimension();
    KyrUnicodeString text("kept");
    EXPECT_EQ(E_FAIL, value->GetStringValue(text));
    // The string is set through the dimension's own model and then read through the value, which
    // shows that the value passes on the dimension's string. Before that the same read fails with
    // E_FAIL.
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    model->SetStringValue("L=25");
    EXPECT_EQ(S_OK, value->GetStringValue(text));
    EXPECT_EQ(KyrUnicodeString("L=25"), text);
}

TEST_F(ValueEarly, EveryMainComponentIsANewSubsetOnTheSameBlocks) {
    MakeDimension();
    KyrIDrwDimValueComponent_var first = value->GetMainComponent();
    KyrIDrwDimValueComponent_var second = value->GetMainComponent();
    ASSERT_TRUE(first && second);
    // Both components are still held here. Had the first been released, the second could have been
    // given its address and the comparison would say nothing.
    EXPECT_NE(first->GetImpl(), second->GetImpl());
}

TEST_F(ValueEarly, PositionAndAngleAreTheDimensionsAsAnAnnotation) {
    MakeDimension();
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_TRUE(annotation);
    const KyrMathPoint2D at(12.0, -3.5);
    value->SetPosition(&at);
    value->SetAngle(30.0);
    // Starts away from the point that was set, so a read that leaves its argument alone cannot
    // pass.
    KyrMathPoint2D read(1.0, 1.0);
    value->GetPosition(&read);
    EXPECT_EQ(at, read);
    EXPECT_EQ(30.0, value->GetAngle());
    // Without a point nothing is asked.
    value->SetPosition(nullptr);
    // Neither call may follow the null pointer. The count below also shows that the null
    // SetPosition was not handed on to the annotation.
    value->GetPosition(nullptr);
    int positionWrites = 0;
    for (const KyrDrwAnnotationCall& call : KyrDrwAnnotation::Calls(dimension.feature.get()))
        positionWrites += call.operation == "SetPosition" ? 1 : 0;
    EXPECT_EQ(1, positionWrites);
    double x = 0.0, y = 0.0;
    // Asked of the annotation directly: the point and the angle set through the value must be
    // found there, not just in something the value keeps for itself.
    annotation->GetPosition(x, y);
    EXPECT_EQ(at, KyrMathPoint2D(x, y));
    EXPECT_EQ(30.0, annotation->GetOrientation());
}

TEST_F(ValueEarly, AValueOutsideADimensionHasNoPositionNorAngle) {
    MakeDimension();
    KyrIEarlySpec_var alone = DimensionBuilder::NewEarly("KyrDrwDimValueEarly");
    KyrIDrwDimValue_var orphan(alone.get());
    KyrMathPoint2D read(4.0, 5.0);
    // Without an annotation to ask, the point must keep its 4.0 and 5.0 and the angle must read
    // 0.0 even after SetAngle(10.0). Unlike GetValue and SetValue on such an object, these calls
    // raise no check.
    orphan->GetPosition(&read);
    orphan->SetAngle(10.0);
    EXPECT_EQ(KyrMathPoint2D(4.0, 5.0), read);
    EXPECT_EQ(0.0, orphan->GetAngle());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueEarly, WithoutTheDimensionObjectTheValueIsReportedAndZero) {
    // A dimension that does not answer its dimension object.
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimension, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    standard.ApplyTo(drawing);
    // Made after the fake is attached, so this dimension is the one that lacks its dimension
    // object.
    TestDimension other = DimensionBuilder::NewDimension(drawing);
    other.linesEarly->SelectBlock("DimMath");
    // A value does stand in the lines. GetValue must still answer 0.0, so the 8.0 shows that it
    // does not read them without the dimension object.
    other.linesEarly->SetDouble(8.0, DimMathBlock.DecimalValue().SlotIndex);
    KyrIDrwDimValue_var otherValue(other.valueEarly.get());
    // Drops whatever was reported while the dimension was being made, so the two reports counted
    // below belong to GetValue and SetValue, one each.
    ClearChecks();
    EXPECT_EQ(0.0, otherValue->GetValue());
    otherValue->SetValue(9.0);
    // Relies on "DimMath" still being the selected block of the lines since the 8.0 was written.
    // The 9.0 must not have arrived.
    EXPECT_EQ(8.0, other.linesEarly->GetDouble(DimMathBlock.DecimalValue().SlotIndex));
    ASSERT_EQ(2u, Checks().size());
    for (const CheckReport& report : Checks())
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kValueSource}), report);
}

// Within a build's keeping scope the main and dual components still held are handed out again, and find their
// dimension model once; they read their blocks afresh, so a text written through another handle is what the kept
// one reads. Outside it, each ask makes a new one again, and the component kept before finds its model afresh.
TEST_F(ValueEarly, AKeepingScopeHandsOutTheHeldComponentsAgainAndTheyReadAfresh) {
    MakeDimension();
    // The dual blocks must exist first; without them GetDualComponent answers null and there would
    // be nothing to keep.
    value->CreateDualValue(nullptr);
    auto* ext = dynamic_cast<KyrDrwDimValueEarlyExt*>(value.get());
    ASSERT_NE(nullptr, ext);
    // Declared outside the braces so that both components outlive the keeping scope and can be
    // compared with those made after it.
    KyrIDrwDimValueComponent_var first, firstDual;
    {
        KyrDrwDimValueEarlyExt::KeepComponents keep(ext);
        first = value->GetMainComponent();
        firstDual = value->GetDualComponent();
        KyrIDrwDimValueComponent_var second = value->GetMainComponent();
        KyrIDrwDimValueComponent_var secondDual = value->GetDualComponent();
        ASSERT_TRUE(first && second && firstDual && secondDual);
        EXPECT_EQ(first->GetImpl(), second->GetImpl());
        EXPECT_EQ(firstDual->GetImpl(), secondDual->GetImpl());
        // The main and the dual component are kept apart: repeated requests share an object within
        // each kind, not across the two.
        EXPECT_NE(first->GetImpl(), firstDual->GetImpl());
        second->GetText()->SetTexts("before", "", "", "");
        KyrUnicodeString t1, t2, t3, t4;
        first->GetText()->GetTexts(t1, t2, t3, t4);
        EXPECT_EQ(KyrUnicodeString("before"), t1);
    }
    // A component made outside the scope writes the blocks; the one kept before reads the new text.
    KyrIDrwDimValueComponent_var later = value->GetMainComponent();
    ASSERT_TRUE(later);
    // The first component is still alive, so a different object here means that the end of the
    // scope stopped the sharing, not that the old one had gone.
    EXPECT_NE(first->GetImpl(), later->GetImpl());
    later->GetText()->SetTexts("after", "", "", "");
    KyrUnicodeString t1, t2, t3, t4;
    first->GetText()->GetTexts(t1, t2, t3, t4);
    EXPECT_EQ(KyrUnicodeString("after"), t1);
    EXPECT_NE(firstDual->GetImpl(), value->GetDualComponent()->GetImpl());
}

// A component kept between scopes is handed out again only on the value it was made on: kept from another
// dimension's value, it is left aside and the scope makes its own, which it then keeps.
TEST_F(ValueEarly, AComponentKeptBetweenScopesIsHandedOutOnlyOnItsOwnValue) {
    MakeDimension();
    auto* ext = dynamic_cast<KyrDrwDimValueEarlyExt*>(value.get());
    ASSERT_NE(nullptr, ext);
    TestDimension other = DimensionBuilder::NewDimension(drawing);
    KyrIDrwDimValue_var otherValue(other.valueEarly.get());
    ASSERT_TRUE(otherValue);
    KyrBaseUnknown_var kept(otherValue->GetMainComponent()->GetImpl());
    // Plain pointers, used for comparing identity. The variable kept is replaced by the scope, so
    // the address it began with has to be noted beforehand.
    KyrBaseUnknown* foreign = kept.get();
    KyrBaseUnknown* own = nullptr;
    KyrIDrwDimValueComponent_var held;  // still held when the scope closes, as a build holds it
    {
        // The second argument works both ways: the scope looks at it for a component to hand out,
        // and leaves its own component in it on closing.
        KyrDrwDimValueEarlyExt::KeepComponents keep(ext, &kept);
        held = value->GetMainComponent();
        own = held->GetImpl();
        EXPECT_NE(foreign, own);
    }
    // From here on the test holds the component through kept alone, so the second scope has no
    // other handle of the test's to rely on.
    held = nullptr;
    ASSERT_TRUE(kept);
    EXPECT_EQ(own, kept.get());
    {
        KyrDrwDimValueEarlyExt::KeepComponents keep(ext, &kept);
        // The same object as in the first scope although no component handle was held in between:
        // what was kept now belongs to this value and is accepted.
        EXPECT_EQ(own, value->GetMainComponent()->GetImpl());
    }
}
