// The dimension line as its lines early object answers it: one object behind four interfaces, keeping no data of
// its own, and its plain accessors of "DimLine".
#include <gtest/gtest.h>

#include <vector>

#include "DimensionBuilder.h"
#include "DimensionLineFixture.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"
#include "KyrSysLog.h"

namespace {
// The source part of the check reports expected below; reports are compared whole, so this text
// must match what the line reports exactly.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine";

using DimensionLine = DimensionLineFixture;

// A second dimension line made on the same lines early object.
KyrDrwDimDimensionLine* SecondLineOn(KyrIEarlySpec* early) {
    // The extension is requested under KyrBaseUnknown's meta object, not the line's own, so the
    // factory runs and a new object arises beside the existing line. The caller asserts that the
    // two pointers differ.
    KyrBaseUnknown* made = early->GetImpl()->GetOrCreateExtension(KyrBaseUnknown::MetaObject(), [] {
        return static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwDimDimensionLine*>(KyrDrwDimDimensionLine::CreateItself()));
    });
    // Null when the extension found is of another class, so callers must test the result before
    // using it.
    return dynamic_cast<KyrDrwDimDimensionLine*>(made);
}

// A line on no early object.
KyrBaseUnknown_var BareLine() {
    // The step through KyrIDrwDimDimensionLine names one path to KyrBaseUnknown, as a class with
    // several interfaces can reach that base by more than one.
    return KyrAdopt(
        static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimDimensionLine*>(KyrDrwDimDimensionLine::CreateItself())));
}

TEST_F(DimensionLine, OneObjectAnswersTheFourInterfacesOfTheLinesEarlyObject) {
    KyrIDrwDimDimensionLineLinear_var linear(dimension.linesEarly.get());
    KyrIDrwDimDimensionLineForshortened_var forshortened(dimension.linesEarly.get());
    KyrIAnnDimensionLineForeshortened_var foreshortened(dimension.linesEarly.get());
    ASSERT_TRUE(linear && forshortened && foreshortened);
    // Casting each interface back to the concrete class gives comparable addresses; interface
    // pointers of one object may differ among themselves.
    EXPECT_EQ(impl, dynamic_cast<KyrDrwDimDimensionLine*>(linear.get()));
    EXPECT_EQ(impl, dynamic_cast<KyrDrwDimDimensionLine*>(forshortened.get()));
    EXPECT_EQ(impl, dynamic_cast<KyrDrwDimDimensionLine*>(foreshortened.get()));
    EXPECT_EQ(impl, dynamic_cast<KyrDrwDimDimensionLine*>(asDimension->GetDimensionLine().get()));
    EXPECT_TRUE(impl->IsAKindOf("KyrDrwDimDimensionLine"));
    const KyrMetaClass* meta = impl->GetMetaObject();
    EXPECT_STREQ("KyrDrwDimDimensionLine", meta->GetClassName());
    EXPECT_EQ(DataExtension, meta->GetClassType());
    EXPECT_STREQ("KyrDrwDimLinesEarly", meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
    EXPECT_EQ(dimension.linesEarly->GetImpl(), line->GetImpl());
}

TEST_F(DimensionLine, TwoLinesOnOneEarlyObjectSeeTheSameData) {
    KyrDrwDimDimensionLine* second = SecondLineOn(dimension.linesEarly.get());
    ASSERT_TRUE(second != nullptr);
    ASSERT_NE(impl, second);
    // Written through one line and read through the other, then the other way round with the
    // angle. The last check reads the slot of "DimLine" itself, which shows that the value lives
    // in the block and not in either line.
    line->SetGraphicParameters(3, 0.7);
    int color = 0;
    double thickness = 0.0;
    second->GetGraphicParameters(color, thickness);
    EXPECT_EQ(3, color);
    EXPECT_EQ(0.7, thickness);
    second->SetAngle(1.25);
    EXPECT_EQ(1.25, line->GetAngle());
    EXPECT_EQ(1.25, Lines("DimLine")->GetDouble(DimensionLineBlock.Angle().SlotIndex));
}

TEST_F(DimensionLine, PlainAccessorsWriteAndReadTheirAttributesOfDimLine) {
    line->SetGraphicParameters(5, 0.35);
    line->SetSymbolsGraphicParameters(6, 0.5, 7, 0.25);
    line->SetAngle(0.5);
    line->SetOverrunSide(1);
    // The setters are checked against the slots directly, so a setter and getter that agreed on a
    // wrong slot would still fail here.
    KyrIEarlySpec* early = Lines("DimLine");
    EXPECT_EQ(5, early->GetInt(DimensionLineBlock.Color().SlotIndex));
    EXPECT_EQ(0.35, early->GetDouble(DimensionLineBlock.Thickness().SlotIndex));
    EXPECT_EQ(6, early->GetInt(DimensionLineBlock.SymbColor1().SlotIndex));
    EXPECT_EQ(0.5, early->GetDouble(DimensionLineBlock.SymbThick1().SlotIndex));
    EXPECT_EQ(7, early->GetInt(DimensionLineBlock.SymbColor2().SlotIndex));
    EXPECT_EQ(0.25, early->GetDouble(DimensionLineBlock.SymbThick2().SlotIndex));
    EXPECT_EQ(0.5, early->GetDouble(DimensionLineBlock.Angle().SlotIndex));
    EXPECT_EQ(1, early->GetInt(DimensionLineBlock.OverrunSide().SlotIndex));

    // The symbol mode goes the other way: it is put into the block by hand and must come back
    // through GetSymbolMode.
    early->SetOctet(9, DimensionLineBlock.SymbolMode().SlotIndex);
    int color1 = 0, color2 = 0;
    double thickness1 = 0.0, thickness2 = 0.0;
    line->GetSymbolsGraphicParameters(color1, thickness1, color2, thickness2);
    // The colours are widened to double so that the four outputs compare as one list, in the order
    // colour, thickness, colour, thickness; a swap between the two symbols shows at once.
    EXPECT_EQ((std::vector<double>{6, 0.5, 7, 0.25}),
              (std::vector<double>{double(color1), thickness1, double(color2), thickness2}));
    EXPECT_EQ(9, line->GetSymbolMode());
    EXPECT_EQ(0.5, line->GetAngle());
    EXPECT_EQ(1, line->GetOverrunSide());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLine, OctetsKeepTheLowEightBits) {
    // 256 + 3 is 259, or 0x103; an octet holds 0x03 of it, so 3 is read back. The slot itself is
    // read last to show that the cut happens on storing.
    line->SetOrientation(256 + 3);
    line->SetOrientationReference(256 + 2);
    line->SetRepresentation(256 + 1);
    EXPECT_EQ(3, line->GetOrientation());
    EXPECT_EQ(2, line->GetOrientationReference());
    EXPECT_EQ(1, line->GetRepresentation());
    EXPECT_EQ(3, Lines("DimLine")->GetOctet(DimensionLineBlock.Orientation().SlotIndex));
}

TEST_F(DimensionLine, TheDisplayModeIsAlwaysZero) {
    // Neither the display mode nor the type passed here shows in the answer: GetDisplayMode gives
    // 0 after both calls.
    line->SetDisplayMode(4);
    line->SetType(2);
    EXPECT_EQ(0, line->GetDisplayMode());
}

TEST_F(DimensionLine, AChamferOnOneExtensionLineRefusesRepresentationsTwoAndThree) {
    DimensionBuilder::CreateAllBlocks(dimension);
    KyrIAnnDimensionModel_var model(dimension.feature.get());
    ASSERT_TRUE(model);
    ASSERT_TRUE(KyrIDftDimChamfer_var(dimension.feature.get()));
    struct Case {
        int dimType, chamferType, representation, stored;
    };
    // A refusal needs the three values together: dimension type 14, chamfer type 2 and
    // representation 2 or 3. Then the 1 stored before stays. Changing the chamfer type to 3 or the
    // dimension type to 20 lets 2 and 3 through. 256 + 2 is neither 2 nor 3 when it is compared,
    // so it is taken, and its low eight bits store 2.
    const Case cases[] = {{14, 2, 2, 1}, {14, 2, 3, 1}, {14, 2, 0, 0}, {14, 2, 256 + 2, 2},
                          {14, 3, 2, 2}, {14, 3, 3, 3}, {20, 2, 2, 2}, {20, 2, 3, 3}};
    for (const Case& c : cases) {
        SetDimType(c.dimType);
        model->SetChamferRepType(c.chamferType);
        // Starting each case from 1 makes a refusal visible, because no accepted case stores 1.
        // The value 1 itself passes for every combination listed.
        line->SetRepresentation(1);
        line->SetRepresentation(c.representation);
        EXPECT_EQ(c.stored, line->GetRepresentation()) << c.dimType << " " << c.chamferType << " " << c.representation;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLine, AForeshortenedLineKeepsRepresentationZero) {
    line->SetRepresentation(0);
    // Sets the flag in the block alone, without going through SetForeshorten, so that the flag is
    // the one thing that changes between the steps.
    const auto setFlag = [this](int on) { Lines("DimLine")->SetOctet(on, DimensionLineBlock.IsForshorten().SlotIndex); };
    setFlag(1);
    // 257 would be stored as 1 after the cut to eight bits; it is refused like the others, and the
    // 0 stays.
    for (int representation : {1, 2, 3, 257}) {
        line->SetRepresentation(representation);
        EXPECT_EQ(0, line->GetRepresentation()) << representation;
    }
    setFlag(0);
    line->SetRepresentation(3);
    EXPECT_EQ(3, line->GetRepresentation());
    // With the flag on again, 0 still replaces the stored 3: the flag holds back the other values,
    // not a return to 0.
    setFlag(1);
    line->SetRepresentation(0);
    EXPECT_EQ(0, line->GetRepresentation());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLine, WithoutItsDimensionALineTakesNoRepresentationThatNeedsIt) {
    KyrIEarlySpec_var loose = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    KyrIDrwDimDimensionLine_var looseLine(loose.get());
    ASSERT_TRUE(looseLine);
    looseLine->SetRepresentation(1);
    // 1 was stored without the dimension, but 2 needs it for the chamfer test. The missing
    // dimension is reported once and the stored 1 stays; the 0 below is accepted again.
    looseLine->SetRepresentation(2);
    EXPECT_EQ(1, looseLine->GetRepresentation());
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kSource}}), Checks());
    looseLine->SetRepresentation(0);
    EXPECT_EQ(0, looseLine->GetRepresentation());
}

TEST_F(DimensionLine, ALineOnNoEarlyObjectIsAFatalFault) {
    KyrBaseUnknown_var bare = BareLine();
    auto* bareLine = dynamic_cast<KyrDrwDimDimensionLine*>(bare.get());
    ASSERT_TRUE(bareLine != nullptr);
    // Reading and writing alike raise the fatal error here instead of answering a default, since
    // the data would have to come from the early object.
    EXPECT_THROW(bareLine->GetAngle(), KyrFatalErrorRaised);
    EXPECT_THROW(bareLine->SetOrientation(1), KyrFatalErrorRaised);
    EXPECT_THROW(bareLine->GetRepresentation(), KyrFatalErrorRaised);
}

TEST_F(DimensionLine, TheSymbolScaleIsTheForeshortenedLines) {
    // Without the foreshortened block there is no scale to read or write.
    EXPECT_EQ(1.0, impl->GetSymbolScale());
    impl->SetSymbolScale(3.0);
    // The refused write must not create the block as a side effect; one read and one write leave
    // four reports in total.
    EXPECT_FALSE(Lines("DimLine")->HasBlock("FShortLine"));
    const CheckReport refused{"BOOL IS FALSE", "", kSource};
    EXPECT_EQ(std::vector<CheckReport>(4, refused), Checks());
    // Emptied so that the final check covers just the part where the block exists.
    ClearChecks();

    KyrIAnnDimensionLineForeshortened_var foreshortened(dimension.linesEarly.get());
    // Switching foreshortening on gives the line its "FShortLine" block, where the scale reads 1.0
    // until it is set.
    ASSERT_EQ(S_OK, foreshortened->SetForeshorten(1));
    EXPECT_EQ(1.0, impl->GetSymbolScale());
    impl->SetSymbolScale(0.75);
    EXPECT_EQ(0.75, Lines("FShortLine")->GetDouble(ForshortenedLineBlock.SymbolScale().SlotIndex));
    // A value written straight into the block is read by both the line and its foreshortened
    // interface, so neither holds a copy.
    Lines("FShortLine")->SetDouble(2.5, ForshortenedLineBlock.SymbolScale().SlotIndex);
    EXPECT_EQ(2.5, impl->GetSymbolScale());
    double scale = 0.0;
    EXPECT_EQ(S_OK, foreshortened->GetForeShortenSymbolScale(scale));
    EXPECT_EQ(2.5, scale);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLine, WithoutTheForeshortenedInterfaceTheSymbolScaleIsUnexpected) {
    KyrBaseUnknown_var bare = BareLine();
    auto* bareLine = dynamic_cast<KyrDrwDimDimensionLine*>(bare.get());
    // The signed 32-bit value of E_UNEXPECTED (0x8000FFFF) turned into a double: the error code
    // comes back in place of a scale, without an exception.
    EXPECT_EQ(-2147418113.0, bareLine->GetSymbolScale());
    bareLine->SetSymbolScale(2.0);
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kSource}, {"ON POINTER ", "", kSource}}), Checks());
}
}  // namespace
