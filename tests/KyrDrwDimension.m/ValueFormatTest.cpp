// The number formats of a dimension value: the main and dual formats in the value component blocks, the
// secondary format of a chamfer in "DimValChfFmt", and the value component that hands them out.
#include "KyrDictionary.h"
#include "KyrDrwDimFormat.h"
#include "KyrDrwDimSecondaryValueSubset.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwDimFormat.h"
#include "TestDescriptions.h"
#include "ValueFixture.h"

namespace {
// Comp describes both "DimValCompMain" and "DimValCompDual", so the block name selects main or
// dual. Chamf describes the single block "DimValChfFmt", where main and dual have slots of their
// own.
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;
const KyrDrwDimChamfValueBlock& Chamf = DimChamfValueBlock;

// The protected writers of the value format, as the adapter calls them.
class FormatWriters : public KyrDrwDimFormat {
public:
    using KyrDrwDimFormat::DoSetDisplayFactor;
    using KyrDrwDimFormat::DoSetName;
};
// The same opening for the secondary format. Its DoSetName does not act like the main one: a name
// the standard lacks is refused instead of being stored as position 0.
class SecondaryWriters : public KyrDrwDimSecondaryValueSubset {
public:
    using KyrDrwDimSecondaryValueSubset::DoSetName;
};
FormatWriters* Writers(KyrIDrwDimFormat* format) {
    // The dynamic_cast gives null for a format of another class, such as the secondary format of a
    // chamfer, so pass a format obtained with GetFormat(1).
    return static_cast<FormatWriters*>(dynamic_cast<KyrDrwDimFormat*>(format));
}

void CreateNumDisp(const char* name, int family, int factors = 1) {
    KyrDrwNumDispDescr description;
    FillNumDisp(description, name, factors);
    description.Valuate("NDUnit", std::to_string(family).c_str());
    // A fatal assertion ends this helper but not the test that called it; the caller goes on to
    // the next description, and the positions after a failed one would no longer fit.
    ASSERT_EQ(1, description.CreateDescriptionInModel()) << name;
}

// A legacy annotation container that does not answer its standard.
void HideStandard() {
    // Call this after MakeFormats, which needs the standard to create its descriptions. Position
    // and NameAt go through the same interface, so they are of no use afterwards.
    KyrDictionary::AttachFake(
        "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
}
}  // namespace

class ValueFormat : public ValueTest {
protected:
    void MakeFormats() {
        MakeDimension();
        DimensionBuilder::CreateAllBlocks(dimension);
        // Positions 1 to 4; "NUM.DINC" is a grad description so that its unit cannot be the stored one.
        CreateNumDisp("NUM.DIMM", 1);
        // The order of creation fixes the positions the tests use as plain numbers: 2 for this
        // one, 4 for "NUM.THIRD". Insert new descriptions at the end.
        CreateNumDisp("NUM.ADMS", 4, 3);
        CreateNumDisp("NUM.DINC", 5);
        CreateNumDisp("NUM.THIRD", 3);
        // Lets a later test of Checks() speak for the format calls alone.
        ClearChecks();
    }
    KyrIAnnotationStandard_var Standard() const {
        return KyrIAnnotationStandard_var(drawing.LegacyContainer().get());
    }
    int Position(const char* name) const {
        int position = 0;
        Standard()->HasDescription("NUMERICAL_DISPLAY", name, position);
        return position;
    }
    KyrUnicodeString NameAt(int position) const {
        KyrUnicodeString name;
        Standard()->GetDescriptionName("NUMERICAL_DISPLAY", position, name);
        return name;
    }
    void SetOctet(const char* block, const KyrDimEarlyAttrDescriptor& attribute, int value) const {
        // Selected at each call because the formats work on the same early object and may have
        // left another block selected. The same holds for Octet and Written.
        dimension.valueEarly->SelectBlock(block);
        dimension.valueEarly->SetOctet(static_cast<unsigned char>(value), attribute.SlotIndex);
    }
    int Octet(const char* block, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetOctet(attribute.SlotIndex);
    }
    bool Written(const char* block, const KyrDimEarlyAttrDescriptor& attribute, int kind) const {
        dimension.valueEarly->SelectBlock(block);
        // Tells a slot that was not written from one that holds 0, which Octet cannot do.
        return dimension.valueEarly->IsValuated(kind, attribute.SlotIndex) != 0;
    }
    // Asks for the component and its format again at each call, so a test that changes the blocks
    // in between does not read through an older format object.
    KyrIDrwDimFormat_var MainFormat() const { return value->GetMainComponent()->GetFormat(1); }
    KyrIDrwDimFormat_var DualFormat(int which) const { return value->GetDualComponent()->GetFormat(which); }
};

TEST_F(ValueFormat, WithoutAStoredDescriptionTheFormatFollowsTheDefaultDescriptionOfItsUnit) {
    MakeFormats();
    // A guard for the NameAt(3) below: if the descriptions were numbered otherwise, the comparison
    // would be made with the wrong name.
    ASSERT_EQ(3, Position("NUM.DINC"));
    SetOctet("DimValCompMain", Comp.Unit(), 1);
    KyrIDrwDimFormat_var format = MainFormat();
    ASSERT_TRUE(format);
    KyrUnicodeString name;
    EXPECT_EQ(S_OK, format->GetFormatName(name));
    EXPECT_EQ(NameAt(3), name);
    int unit = -1;
    EXPECT_EQ(S_OK, format->GetFormatUnit(unit));
    // The block holds unit 1, yet 12 is answered: with no stored description the unit comes from
    // the default description and not from the octet.
    EXPECT_EQ(12, unit);
    // The default is never written back.
    EXPECT_FALSE(Written("DimValCompMain", Comp.NumDescrFmt(), KyrSpecKindEarlyOctet));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueFormat, AStoredDescriptionNamesTheFormatWhateverTheUnit) {
    MakeFormats();
    // Unit 1 is the telling case. Without a stored description it was answered as 12; with
    // position 4 stored it is read back as 1, and the name stays the fourth.
    for (int unit : {0, 1, 11}) {
        SCOPED_TRACE(unit);
        SetOctet("DimValCompMain", Comp.NumDescrFmt(), 4);
        SetOctet("DimValCompMain", Comp.Unit(), unit);
        KyrUnicodeString name;
        EXPECT_EQ(S_OK, MainFormat()->GetFormatName(name));
        EXPECT_EQ(NameAt(4), name);
        int read = -1;
        EXPECT_EQ(S_OK, MainFormat()->GetFormatUnit(read));
        EXPECT_EQ(unit, read);
    }
}

TEST_F(ValueFormat, SettingANameStoresItsPositionAndTheUnitThatSuitsIt) {
    MakeFormats();
    KyrIDrwDimFormat_var format = DualFormat(1);
    ASSERT_TRUE(format);
    // Stored so that the reset shows: setting a name brings the display factor back to 1, whatever
    // it was, along with the new position 2 and unit 10.
    SetOctet("DimValCompDual", Comp.DisplayFact(), 3);
    EXPECT_EQ(S_OK, format->SetFormatName("NUM.ADMS"));
    EXPECT_EQ(2, Octet("DimValCompDual", Comp.NumDescrFmt()));
    EXPECT_EQ(1, Octet("DimValCompDual", Comp.DisplayFact()));
    EXPECT_EQ(10, Octet("DimValCompDual", Comp.Unit()));
    EXPECT_FALSE(Written("DimValCompMain", Comp.NumDescrFmt(), KyrSpecKindEarlyOctet));
    int unit = 0;
    // The display unit follows the display factor under the same description: 10 with factor 3,
    // 102 with factor 1. A caller must therefore ask again after changing the factor.
    EXPECT_EQ(S_OK, format->SetFormatDisplayFactor(3));
    EXPECT_EQ(S_OK, format->GetFormatDisplayUnit(unit));
    EXPECT_EQ(10, unit);
    EXPECT_EQ(S_OK, format->SetFormatDisplayFactor(1));
    EXPECT_EQ(S_OK, format->GetFormatDisplayUnit(unit));
    EXPECT_EQ(102, unit);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueFormat, WritersKeepTheLowByteAndANameTheStandardLacksWritesPositionZero) {
    MakeFormats();
    KyrIDrwDimFormat_var format = MainFormat();
    // 258 is 256 + 2, so 2 is stored and S_OK is returned all the same.
    EXPECT_EQ(S_OK, Writers(format)->DoSetDisplayFactor(258));
    EXPECT_EQ(2, Octet("DimValCompMain", Comp.DisplayFact()));
    // A nonzero position beforehand makes the write visible: the unknown name must replace the 2
    // with 0, not leave it. The result is S_OK, so it does not tell the caller that the name was
    // missing.
    SetOctet("DimValCompMain", Comp.NumDescrFmt(), 2);
    EXPECT_EQ(S_OK, Writers(format)->DoSetName("NUM.NONE"));
    EXPECT_EQ(0, Octet("DimValCompMain", Comp.NumDescrFmt()));
}

TEST_F(ValueFormat, WithoutAStandardTheFormatHasNoNameAndWritesNone) {
    MakeFormats();
    SetOctet("DimValCompMain", Comp.NumDescrFmt(), 2);
    HideStandard();
    KyrIDrwDimFormat_var format = MainFormat();
    KyrUnicodeString name("kept");
    EXPECT_EQ(E_FAIL, format->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString("kept"), name);
    // With no standard to look the name up in, the protected writer returns S_OK and leaves the 2
    // alone, while the public SetFormatName reports E_INVALIDARG. Compare the unknown name under a
    // standard, which does write 0.
    EXPECT_EQ(S_OK, Writers(format)->DoSetName("NUM.DIMM"));
    EXPECT_EQ(2, Octet("DimValCompMain", Comp.NumDescrFmt()));
    EXPECT_EQ(E_INVALIDARG, format->SetFormatName("NUM.DIMM"));
    EXPECT_EQ(2, Octet("DimValCompMain", Comp.NumDescrFmt()));
}

TEST_F(ValueFormat, ReadsOfValuesNotStored) {
    MakeDimension();
    KyrIDrwDimFormat_var format = MainFormat();
    // An unwritten precision leaves the argument as it was and still returns S_OK, so callers must
    // initialise it. Type and factor behave differently: their -1 is overwritten with 0.
    double precision = 7.5;
    EXPECT_EQ(S_OK, format->GetFormatPrecision(precision));
    EXPECT_EQ(7.5, precision);
    int type = -1, factor = -1;
    EXPECT_EQ(S_OK, format->GetFormatType(type));
    EXPECT_EQ(0, type);
    EXPECT_EQ(S_OK, format->GetFormatDisplayFactor(factor));
    EXPECT_EQ(0, factor);
    EXPECT_EQ(S_OK, format->SetFormatPrecision(0.0123456));
    EXPECT_EQ(S_OK, format->GetFormatPrecision(precision));
    // The precision comes back rounded: 0.0123456 gives 0.012346. Code that compares it with the
    // value it set has to allow for that.
    EXPECT_DOUBLE_EQ(0.012346, precision);
}

TEST_F(ValueFormat, AChamferHandsOutANewSecondaryFormatForEveryOtherRequest) {
    MakeFormats();
    SetDimType(14);
    // On a chamfer, type 14, request 1 still gives the ordinary format; 0 and 2 both give the
    // secondary one.
    KyrIDrwDimFormat_var own = value->GetMainComponent()->GetFormat(1);
    EXPECT_TRUE(dynamic_cast<KyrDrwDimFormat*>(own.get()));
    KyrIDrwDimFormat_var first = value->GetMainComponent()->GetFormat(0);
    KyrIDrwDimFormat_var second = value->GetMainComponent()->GetFormat(2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(dynamic_cast<KyrDrwDimFormat*>(first.get()));
    // Changed on the same dimension: the type counts at the time of the request, so request 2 now
    // answers null while request 1 still works.
    SetDimType(1);
    EXPECT_FALSE(value->GetMainComponent()->GetFormat(2));
    EXPECT_TRUE(value->GetMainComponent()->GetFormat(1));
}

TEST_F(ValueFormat, TheSecondaryFormatKeepsMainAndDualSideBySide) {
    MakeFormats();
    SetDimType(14);
    KyrIDrwDimFormat_var main = value->GetMainComponent()->GetFormat(2);
    KyrIDrwDimFormat_var dual = DualFormat(2);
    ASSERT_TRUE(main);
    ASSERT_TRUE(dual);
    KyrUnicodeString name("kept");
    // The secondary format does not fall back on a default description as the main one does.
    // Nothing is stored, so it answers S_FALSE and leaves the name untouched.
    EXPECT_EQ(S_FALSE, dual->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString("kept"), name);

    EXPECT_EQ(S_OK, main->SetFormatName("NUM.THIRD"));
    EXPECT_EQ(4, Octet("DimValChfFmt", Chamf.MainNumDescrFmt()));
    EXPECT_EQ(1, Octet("DimValChfFmt", Chamf.MainNumDispFact()));
    // Asked with Written because the slot must be untouched, not just zero: naming the main format
    // may not reach the dual one in the same block. The precision is tested the other way round.
    EXPECT_FALSE(Written("DimValChfFmt", Chamf.DualNumDescrFmt(), KyrSpecKindEarlyOctet));
    EXPECT_EQ(S_OK, main->GetFormatName(name));
    EXPECT_EQ(NameAt(4), name);
    EXPECT_EQ(S_OK, dual->SetFormatPrecision(0.25));
    dimension.valueEarly->SelectBlock("DimValChfFmt");
    EXPECT_EQ(0.25, dimension.valueEarly->GetDouble(Chamf.DualPrecision().SlotIndex));
    EXPECT_FALSE(Written("DimValChfFmt", Chamf.MainPrecision(), KyrSpecKindDouble));
    EXPECT_EQ(S_OK, dual->SetFormatType(2));
    int type = 0;
    EXPECT_EQ(S_OK, dual->GetFormatType(type));
    EXPECT_EQ(2, type);
    EXPECT_EQ(0, Octet("DimValChfFmt", Chamf.MainType()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueFormat, TheSecondaryFormatRefusesANameTheStandardLacks) {
    MakeFormats();
    SetDimType(14);
    KyrIDrwDimFormat_var main = value->GetMainComponent()->GetFormat(2);
    SetOctet("DimValChfFmt", Chamf.MainNumDescrFmt(), 2);
    auto* writers = static_cast<SecondaryWriters*>(dynamic_cast<KyrDrwDimSecondaryValueSubset*>(main.get()));
    ASSERT_TRUE(writers);
    // The refusal keeps the stored 2. The valid name that follows writes 1, which shows that the
    // writer does work on this slot.
    EXPECT_EQ(E_INVALIDARG, writers->DoSetName("NUM.NONE"));
    EXPECT_EQ(2, Octet("DimValChfFmt", Chamf.MainNumDescrFmt()));
    EXPECT_EQ(S_OK, writers->DoSetName("NUM.DIMM"));
    EXPECT_EQ(1, Octet("DimValChfFmt", Chamf.MainNumDescrFmt()));
}

TEST_F(ValueFormat, WithoutAStandardTheSecondaryFormatIsReported) {
    MakeFormats();
    SetDimType(14);
    SetOctet("DimValChfFmt", Chamf.MainNumDescrFmt(), 2);
    HideStandard();
    KyrIDrwDimFormat_var main = value->GetMainComponent()->GetFormat(2);
    KyrUnicodeString name("kept");
    // E_UNEXPECTED together with a check, where the main format answers a plain E_FAIL. Both leave
    // the name and the stored position as they were.
    EXPECT_EQ(E_UNEXPECTED, main->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString("kept"), name);
    EXPECT_FALSE(Checks().empty());
    EXPECT_EQ(2, Octet("DimValChfFmt", Chamf.MainNumDescrFmt()));
}
