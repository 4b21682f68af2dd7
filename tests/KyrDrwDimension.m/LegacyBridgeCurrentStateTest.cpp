// A dimension's current state copied into the drawing's legacy standard before its element is rebuilt: the
// store is read back keyword by keyword, and the legacy fields of the description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrAnnDescription.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFrame.h"
#include "KyrDictionary.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwMappingTable.h"
#include "KyrLgcDimBlocks.h"
#include "LegacyBridgeFixture.h"
#include "TestStandard.h"
#include "KyrLgcElement.h"
#include "KyrILinkableObject.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrDrwAnnComponentServices.h"
#include "LgcDimensionFactory.h"

namespace {
class LegacyBridgeCurrentState : public LegacyBridgeFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBridgeFixture::SetUp());
        SetDimType(0);
        ASSERT_EQ(S_OK, object->SetAutoMode(2));
    }
    void Run() { KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(object, description); }
    int HeadWord(int k) const { return KyrLgcWord(description.GetLgcBlocks().head.words, k); }
    KyrIDrwDimValueComponent_var Main() const { return object->GetValue()->GetMainComponent(); }
    KyrIDrwDimFakeComponent_var Fake() const { return object->GetValue()->GetFakeComponent(); }
    void SetMainTexts(const char* t1, const char* t2 = "", const char* t3 = "", const char* t4 = "") const {
        Main()->GetText()->SetTexts(t1, t2, t3, t4);
    }

    KyrAnnDescription description;
};

TEST_F(LegacyBridgeCurrentState, WithoutADualValueEveryDualPositionCopiesTheMainOne) {
    Main()->GetFormat(1)->SetPrecision(0.5);
    Main()->GetFormat(1)->SetType(2);
    Run();
    EXPECT_EQ(1, Int("UFDUAL"));
    EXPECT_EQ(2, Int("SDUFRA"));
    EXPECT_EQ(1, Int("SPRLDU"));
    const std::vector<int32_t> numbers = Ints("UNMFAF");
    ASSERT_EQ(4u, numbers.size());
    EXPECT_EQ(numbers[0], numbers[2]);
    EXPECT_EQ(numbers[1], numbers[3]);
    const std::vector<int32_t> factors = Ints("UNUFAC");
    ASSERT_EQ(6u, factors.size());
    EXPECT_EQ(factors[0], factors[3]);
    EXPECT_EQ(factors[1], factors[4]);
    EXPECT_EQ((std::vector<double>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}), Reals("UVAPRE"));
    EXPECT_EQ((std::vector<int32_t>{2, 2, 2, 2, 2, 2}), Ints("UPRCFA"));
    EXPECT_EQ(2, Int("SORTIE"));
    EXPECT_EQ(2, Int("UMOBAS"));
    EXPECT_EQ(0, HeadWord(KyrLgcHeadMode));
}

TEST_F(LegacyBridgeCurrentState, APrecisionOfZeroIsWrittenAsOneHundredth) {
    // The format's own setter keeps a precision above 0: a stored 0 comes from elsewhere.
    ASSERT_EQ(S_OK, attributes->SetPrecision(0.0, 1));
    ASSERT_EQ(0.0, Main()->GetFormat(1)->GetPrecision());
    Run();
    EXPECT_EQ((std::vector<double>{0.01, 0.01, 0.01, 0.01, 0.01, 0.01}), Reals("UVAPRE"));
}

// A symmetric dimension is described as symmetric; its base mode is written again from its line: 2, or 1 for
// a diameter of one symbol.
TEST_F(LegacyBridgeCurrentState, ASymmetricDimensionIsDescribedSymmetric) {
    ASSERT_EQ(S_OK, attributes->SetSymmetryMode(1));
    Run();
    EXPECT_EQ(2, HeadWord(KyrLgcHeadMode));
    EXPECT_EQ(2, HeadWord(KyrLgcHeadSymmetry));
    EXPECT_EQ(2, Int("UMOBAS"));
}

TEST_F(LegacyBridgeCurrentState, ADiameterOfOneSymbolHasBaseModeOne) {
    SetDimType(9);
    ASSERT_EQ(S_OK, object->GetDimensionLine()->SetNumberOfSymbols(1));
    Run();
    EXPECT_EQ(1, Int("UMOBAS"));
    EXPECT_EQ(0, HeadWord(KyrLgcHeadMode));
    EXPECT_EQ(0, HeadWord(KyrLgcHeadSymmetry));
}

TEST_F(LegacyBridgeCurrentState, ACumulatedDimensionLeavesWithRepresentationZero) {
    ASSERT_EQ(S_OK, attributes->SetCumulate(1));
    object->GetDimensionLine()->SetRepresentation(1);
    Run();
    EXPECT_EQ(0, object->GetDimensionLine()->GetRepresentation());
    EXPECT_EQ(1, Int("UPARTI"));
    EXPECT_EQ(1, HeadWord(KyrLgcHeadMode));
    EXPECT_DOUBLE_EQ(0.0, Real("SDEPLR"));
}

// A foreshortened dimension line writes its foreshortening (the value location and segment orientation one up
// from the line's modes) and describes the dimension as foreshortened; a plain line writes "UMOFOR" = 1.
TEST_F(LegacyBridgeCurrentState, AForeshortenedLineWritesItsForeshortening) {
    KyrIDrwDimDimensionLineLinear_var linear(object->GetDimensionLine().get());
    ASSERT_TRUE(linear);
    Run();
    EXPECT_EQ(1, Int("UMOFOR"));
    EXPECT_NE(2, HeadWord(KyrLgcHeadForeshortened));

    linear->SetForshorten(1);
    ASSERT_EQ(1, linear->IsForshorten());
    KyrIDrwDimDimensionLineForshortened_var shortened = linear->GetForshortenInfo();
    ASSERT_TRUE(shortened);
    shortened->SetValueLocationMode(1);
    shortened->SetSegmentOrientationMode(0);
    shortened->SetFShortAngle(0.75);
    shortened->SetSegmentRatio(0.4);
    shortened->SetSymbolScale(1.5);
    Run();
    EXPECT_EQ(2, Int("UMOFOR"));
    EXPECT_EQ(2, Int("SECRPC"));
    EXPECT_EQ(1, Int("STRPAR"));
    EXPECT_DOUBLE_EQ(0.75, Real("SANTBR"));
    EXPECT_DOUBLE_EQ(0.4, Real("SRAPLN"));
    EXPECT_DOUBLE_EQ(1.5, Real("SECHE3"));
    EXPECT_EQ(2, HeadWord(KyrLgcHeadForeshortened));

    // Off again, the next dimension's copy writes the plain line.
    linear->SetForshorten(0);
    Run();
    EXPECT_EQ(1, Int("UMOFOR"));
}

// A fake text is cut to 8 bytes without splitting a character; the byte counts say how much was kept.
TEST_F(LegacyBridgeCurrentState, AFakeTextIsCutToEightBytesOnACharacter) {
    Fake()->SetFakeMode(2);
    Fake()->SetFakeMainValue("a\xC3\x84\xC3\x84\xC3\x84\xC3\x84");  // 9 bytes: the fifth character is cut
    Fake()->SetFakeDualValue("xyz");
    Run();
    EXPECT_EQ(2, Int("STYLIB"));
    EXPECT_EQ((std::vector<int32_t>{7, 3}), Ints("UKRAIN"));
    EXPECT_EQ(std::string("a\xC3\x84\xC3\x84\xC3\x84 xyz     "), Bytes("ULIBTY"));
    EXPECT_EQ((std::vector<int32_t>{0, 0}), Ints("SYMBAV"));
}

TEST_F(LegacyBridgeCurrentState, ANumericFakeThatIsNoNumberGivesTheDimensionsValue) {
    object->GetValue()->SetValue(42.5);
    Fake()->SetFakeMode(1);
    Fake()->SetFakeMainValue("12,5");
    Fake()->SetFakeDualValue("abc");
    Run();
    EXPECT_EQ(1, Int("STYLIB"));
    EXPECT_EQ((std::vector<double>{12.5, 42.5}), Reals("UVALTY"));
}

// An automatic mode that cannot be read stops the call before "SORTIE": what follows keeps what the previous
// dimension left in the shared standard.
TEST_F(LegacyBridgeCurrentState, AnUnreadableAutomaticModeLeavesTheRestAsThePreviousDimensionLeftIt) {
    SetMainTexts("first");
    Run();
    ASSERT_EQ(2, Int("SORTIE"));
    ASSERT_EQ(2, Int("UFTASS"));
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    SetDimType(0);
    const auto before = Snapshot();
    Run();
    const auto after = Snapshot();
    for (const char* kept : {"SORTIE  ", "UFTASS  ", "UTEXTE  ", "ULIBEL  ", "UVAPRE  "})
        EXPECT_EQ(before.at(kept), after.at(kept)) << kept;
    EXPECT_EQ(2, Int("SORTIE"));
    EXPECT_EQ(1, Int("UFDUAL"));
}

TEST_F(LegacyBridgeCurrentState, ValueTextsGoToTheirPositionsCutToSixteenBytes) {
    SetMainTexts("abcdefghijklmnopqrst", "", "up");
    Run();
    EXPECT_EQ(2, Int("UFTASS"));
    const std::vector<int32_t> flags = Ints("UTEXTE"), counts = Ints("UCLIBE");
    ASSERT_EQ(12u, flags.size());
    EXPECT_EQ((std::vector<int32_t>{2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1}), flags);
    EXPECT_EQ((std::vector<int32_t>{16, 0, 0, 2, 0, 0, 16, 0, 0, 2, 0, 0}), counts);
    const std::string texts = Bytes("ULIBEL");
    ASSERT_EQ(192u, texts.size());
    EXPECT_EQ("abcdefghijklmnop", texts.substr(0, 16));
    EXPECT_EQ("up              ", texts.substr(48, 16));
}

TEST_F(LegacyBridgeCurrentState, WithoutTextsOrPrefixesEveryPrefixElementIsStars) {
    SetMainTexts("");
    Run();
    EXPECT_EQ(1, Int("UFTASS"));
    EXPECT_EQ(std::string(176, '*'), Bytes("SLIPRF"));
    EXPECT_EQ(std::vector<int32_t>(22, 1), Ints("SPROSU"));
}

TEST_F(LegacyBridgeCurrentState, APrefixLongerThanEightBytesIsCutOnACharacter) {
    ASSERT_EQ(S_OK, Main()->GetText()->SetPSText("\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", 1));
    Run();
    const std::string prefixes = Bytes("SLIPRF");
    ASSERT_EQ(176u, prefixes.size());
    for (int i = 0; i < 22; ++i) EXPECT_EQ("\xC3\x84\xC3\x84\xC3\x84\xC3\x84", prefixes.substr(8 * i, 8)) << i;
    EXPECT_EQ(std::vector<int32_t>(22, 2), Ints("SPROSU"));
}

// A legacy container that does not answer the standard or the font mapping is reported; nothing is written,
// neither in the store nor in the description.
class LegacyBridgeUnreachable : public LegacyBridgeCurrentState, public ::testing::WithParamInterface<const KyrIID*> {};

TEST_P(LegacyBridgeUnreachable, TheCurrentStateIsReportedAndWritesNothing) {
    ASSERT_EQ(S_OK, attributes->SetSymmetryMode(1));
    const auto before = Snapshot();
    KyrDictionary::AttachFake(
        "LgcAnndCont", *GetParam(), [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    drawing.LegacyContainer()->ClearInterfaceCache();  // it answered the interface before
    ClearChecks();
    Run();
    EXPECT_EQ(before, Snapshot());
    EXPECT_EQ(0, HeadWord(KyrLgcHeadMode));
    EXPECT_EQ(0, HeadWord(KyrLgcHeadSymmetry));
    EXPECT_FALSE(Checks().empty());
}

INSTANTIATE_TEST_SUITE_P(HiddenInterfaces, LegacyBridgeUnreachable,
                         ::testing::Values(&IID_KyrIAnnotationStandard, &IID_KyrIDrwMappingTable));

// Without the legacy standard a new dimension keeps the settings the steps before it set, and no others.
TEST_F(LegacyBridgeCurrentState, WithoutTheLegacyStandardCreationStopsAfterTheChecks) {
    KyrDictionary::AttachFake(
        "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    drawing.LegacyContainer()->ClearInterfaceCache();  // it answered the interface before
    ClearChecks();
    object->GetDimensionLine()->SetSymbol(5, 5);
    const auto before = Snapshot();
    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 5, 0);
    int first = 0, second = 0;
    object->GetDimensionLine()->GetSymbol(first, second);
    EXPECT_EQ(5, first);
    KyrUnicodeString prefix;
    Main()->GetText()->GetPSText(prefix, 1);
    EXPECT_TRUE(prefix.IsEmpty());
    EXPECT_EQ(before, Snapshot());
    EXPECT_FALSE(Checks().empty());
}

TEST_F(LegacyBridgeCurrentState, ANullHandleWritesNothing) {
    const auto before = Snapshot();
    KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(KyrIDrwDimDimension_var(), description);
    EXPECT_EQ(before, Snapshot());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

namespace {
// The frame's shape 0 writes no frame number; a scoring kind of 4 or more writes none of the three scorings.
TEST_F(LegacyBridgeCurrentState, FramesAndScoringFollowTheirCodes) {
    KyrIDrwDimDressUp_var dressUp = Main()->GetDressUp();
    KyrIDrwDimFrame_var frame = dressUp->GetFrame();
    ASSERT_TRUE(frame);
    SetInts("UNMEN1", {77});
    SetInts("USOULI", {77});
    SetInts("URATUR", {77});
    SetInts("USURLI", {77});
    struct Case {
        int shape;
        int scoring;
        int frameFlag;
        int frameNumber;
        std::vector<int> scorings;
    };
    const Case cases[] = {{0, 4, 1, 77, {77, 77, 77}}, {3, 2, 2, 21, {1, 2, 1}}, {9, 1, 2, 4, {2, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        frame->SetFrameDescription1(c.shape);
        dressUp->SetScoring0(c.scoring);
        Run();
        EXPECT_EQ(c.frameFlag, Int("UFRACO"));
        EXPECT_EQ(c.frameNumber, Int("UNMEN1"));
        EXPECT_EQ(c.scorings, (std::vector<int>{Int("USOULI"), Int("URATUR"), Int("USURLI")}));
    }
}
}  // namespace

namespace {
class LegacyBridgePrefixes : public LegacyBridgeCurrentState {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBridgeCurrentState::SetUp());
        // The prefixes the standard draws from the legacy symbol font ("<DIAMETER>", "<THREADPREFIX>": U+00D8)
        // and one it draws with a font of its own ("<OWN>": "x" of "Sym.pfb"; "<HELIO>": "h" of "Helio").
        KyrDrwStandardAnnDataScript& script = KyrDrwStandardAnnData::Script("ISO");
        script.prefixes["<DIAMETER>"] = {"", "\xC3\x98", 0x00040201};
        script.prefixes["<THREADPREFIX>"] = {"", "\xC3\x98", 0x00040201};
        script.prefixes["<HELIO>"] = {"Helio", "h", S_OK};
        script.prefixes["<OWN>"] = {"Sym.pfb", "xy", S_OK};
        TestStandard("ISO").ApplyTo(drawing);
    }
};

TEST_F(LegacyBridgePrefixes, ASymbolPrefixTakesTheSymbolFontExceptTheThreadPrefix) {
    struct Case {
        const char* prefix;
        bool symbolFont;
        char first;
    };
    const Case cases[] = {{"<DIAMETER>", true, '\xD8'}, {"<THREADPREFIX>", false, '\xD8'}, {"<NONE>", false, '<'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        ASSERT_EQ(S_OK, Main()->GetText()->SetPSText(c.prefix, 1));
        Run();
        const std::vector<int32_t> fonts = Ints("SPGPRF");
        ASSERT_EQ(22u, fonts.size());
        const int font = Ints("UGRAPH").at(0);
        for (int32_t number : fonts) EXPECT_EQ(c.symbolFont ? 9 : font, number);
        const std::string prefixes = Bytes("SLIPRF");
        ASSERT_EQ(176u, prefixes.size());
        for (int i = 0; i < 22; ++i) EXPECT_EQ(c.first, prefixes[8 * i]) << i;
    }
}

// The font of such a prefix is the mapping table's legacy font for the value's ratio and spacing from dimension
// style version 51800 on, and for the ratio 1 and spacing 0.2 before.
TEST_F(LegacyBridgePrefixes, APrefixFontTakesTheValuesRatioAndSpacingFromVersion51800) {
    KyrIDrwMappingTable_var mapping(drawing.LegacyContainer().get());
    ASSERT_TRUE(mapping);
    mapping->Synchronize(true);
    ASSERT_EQ(S_OK, Main()->GetText()->SetPSText("<HELIO>", 1));
    Main()->GetDressUp()->SetRatio(1.5);
    Main()->GetDressUp()->SetSpacing(0.4);
    std::vector<int> numbers;
    for (int version : {51799, 51800}) {
        SCOPED_TRACE(version);
        attributes->SetVersion(version);
        Run();
        const bool own = version >= 51800;
        KyrUnicodeString font("Helio");
        const int expected = mapping->GetLgcDescriptionNumber(font, version, 0, own ? 1.5 : 1.0, own ? 0.4 : 0.2, true);
        const std::vector<int32_t> fonts = Ints("SPGPRF");
        ASSERT_EQ(22u, fonts.size());
        EXPECT_EQ(std::vector<int32_t>(11, expected), std::vector<int32_t>(fonts.begin(), fonts.begin() + 11));
        numbers.push_back(expected);
    }
    EXPECT_NE(numbers[0], numbers[1]);  // the two versions ask for different fonts
}

TEST_F(LegacyBridgePrefixes, APrefixOfAFontOfItsOwnBecomesItsFirstSymbolCharacter) {
    ASSERT_EQ(S_OK, Main()->GetText()->SetPSText("<OWN>", 1));
    Run();
    EXPECT_EQ(std::string("x       "), Bytes("SLIPRF").substr(0, 8));
}
}  // namespace

namespace {
// A leader that cannot be read ends the call: what follows keeps its previous values.
TEST_F(LegacyBridgeCurrentState, ALeaderLineWritesItsLeaderOrStopsWhenItCannotBeRead) {
    object->GetDimensionLine()->SetRepresentation(2);
    SetInts("UPARTI", {77});
    SetInts("UMOLEA", {77});
    SetInts("UFTASS", {77});
    Run();
    EXPECT_EQ(77, Int("UPARTI"));
    EXPECT_EQ(77, Int("UMOLEA"));
    EXPECT_EQ(77, Int("UFTASS"));

    ASSERT_EQ(S_OK, object->GetDimensionLine()->SetLeaderSymbol(4));
    ASSERT_EQ(S_OK, object->GetDimensionLine()->SetLeaderAngle(30.0));
    Run();
    EXPECT_EQ(4, Int("SCHOE2"));
    EXPECT_DOUBLE_EQ(30.0, Real("SVALO3"));
    EXPECT_EQ(1, Int("UPARTI"));
    EXPECT_EQ(2, Int("UMOLEA"));
    EXPECT_EQ(1, Int("UFTASS"));
}

// A chamfer writes its value format, and its representation type as that format's element of "SMESRE" (a
// type 2 on a line of representation 0 as 1); the description carries the format.
TEST_F(LegacyBridgeCurrentState, AChamferWritesItsFormatAndRepresentation) {
    SetDimType(14);
    KyrIDftDimChamfer_var chamfer(dimension.feature.get());
    ASSERT_TRUE(chamfer);
    struct Case {
        int format;
        int representation;
        int line;
        int written;
    };
    const Case cases[] = {{3, 3, 0, 3}, {4, 2, 0, 1}, {1, 2, 1, 2}, {2, 3, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_EQ(S_OK, chamfer->SetValueFormat(static_cast<KyrDrwDimChfValFormat>(c.format)));
        ASSERT_EQ(S_OK, chamfer->SetRepresentationType(c.representation));
        object->GetDimensionLine()->SetRepresentation(c.line);
        description = KyrAnnDescription();
        Run();
        EXPECT_EQ(c.format, Int("SMECHA"));
        // Only that element is written: the others keep what earlier dimensions left.
        const std::vector<int32_t> elements = Ints("SMESRE");
        ASSERT_EQ(8u, elements.size());
        EXPECT_EQ(c.written, elements[c.format - 1]);
        EXPECT_EQ(std::vector<int32_t>(4, 0), std::vector<int32_t>(elements.begin() + 4, elements.end()));
        EXPECT_EQ(c.format, HeadWord(KyrLgcHeadChamferFormat));
    }
}
}  // namespace

namespace {
// A chamfer's formats go to the length and angle positions by its value format. A format keeps its numerical
// display when it has one, a factor and a unit of the position's kind; otherwise, with no legacy element to ask,
// an angle position takes 6 and 6 and a length position 1 and 1.
TEST_F(LegacyBridgeCurrentState, AChamfersFormatsAreReconciledWithTheirPositions) {
    SetDimType(14);
    DimensionBuilder::CreateAllBlocks(dimension);  // the block of the secondary formats
    KyrIDftDimChamfer_var chamfer(dimension.feature.get());
    ASSERT_TRUE(chamfer);
    struct Case {
        int valueFormat;
        const char* first;  // label of the first format
        int firstUnit;
        const char* second;  // label of the second format
        int secondUnit;
        std::vector<int32_t> numbers;  // "UNMFAF"
    };
    const int mm = 1, degree = 10;
    const Case cases[] = {
        {3, "NUM.DINC", mm, "NUM.ADMS", degree, {2, 3, 2, 3}},
        {3, "NUM.DINC", mm, "NUM.ADMS", mm, {2, 6, 2, 6}},  // an angle display on a length unit
        {3, "NUM.DINC", degree, "NUM.ADMS", degree, {1, 3, 1, 3}},
        {4, "NUM.ADMS", degree, "NUM.DINC", mm, {2, 3, 2, 3}},
        {4, "NUM.ADMS", degree, "NUM.DINC", degree, {1, 3, 1, 3}},  // a length display on an angle unit
        {1, "NUM.DINC", mm, "NUM.ADMS", degree, {2, 6, 2, 6}},  // only the first format counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valueFormat << " " << c.first << " " << c.second << " " << c.secondUnit);
        ASSERT_EQ(S_OK, chamfer->SetValueFormat(static_cast<KyrDrwDimChfValFormat>(c.valueFormat)));
        KyrIDrwDimFormat_var first = Main()->GetFormat(1), second = Main()->GetFormat(2);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        first->SetLabel(c.first);
        first->SetUnit(c.firstUnit);
        first->SetDisplayFactor(1);
        second->SetLabel(c.second);
        second->SetUnit(c.secondUnit);
        second->SetDisplayFactor(1);
        description = KyrAnnDescription();
        Run();
        EXPECT_EQ(c.numbers, Ints("UNMFAF"));
    }
}

// A chamfer's angle format without a display asks the legacy element for its own; a display of the angle kind
// becomes the standard's "NUM.ADMS", and when the standard holds no "NUM.ADMS" the element's display stays: the
// format is never left with an empty label and display 0.
class LegacyBridgeChamferElement : public LegacyBridgeCurrentState {
protected:
    // Runs the bridge on a chamfer whose angle format has no display and whose element gives display 4 (an angle
    // kind) to that part; the standard's displays: 1 "NUM.DIMM", 2 "NUM.DINC", 3 "NUM.ADMS", 4 "NUM.ARAD", 5 "OWN".
    void RunOnElementDisplay() {
        SetDimType(14);
        DimensionBuilder::CreateAllBlocks(dimension);
        KyrIDftDimChamfer_var chamfer(dimension.feature.get());
        ASSERT_TRUE(chamfer);
        ASSERT_EQ(S_OK, chamfer->SetValueFormat(static_cast<KyrDrwDimChfValFormat>(3)));
        KyrAnnDescription made(0);
        KyrBaseUnknown_var element = LgcDimensionFactory::CreateLgcDimension(drawing.LegacyContainer().get(), made);
        ASSERT_TRUE(element);
        ASSERT_EQ(S_OK,
                  KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                           KyrILinkableObject_var(element.get())));
        KyrLgcElement* record = Record();
        ASSERT_TRUE(record);
        record->ints["LNBVAL"] = {2};
        record->ints["LNMFOR"] = {2, 4};
        record->ints["LNUFAC"] = {1, 3};
        KyrIDrwDimFormat_var first = Main()->GetFormat(1), second = Main()->GetFormat(2);
        first->SetLabel("NUM.DINC");
        first->SetUnit(1);
        first->SetDisplayFactor(1);
        second->SetLabel("");
        second->SetUnit(10);
        second->SetDisplayFactor(1);
        Run();
        second->GetLabel(label);
    }
    KyrUnicodeString label;  // of the angle format after
};

TEST_F(LegacyBridgeChamferElement, AnAngleDisplayOfTheElementBecomesTheAngleDefault) {
    ASSERT_NO_FATAL_FAILURE(RunOnElementDisplay());
    EXPECT_EQ((std::vector<int32_t>{2, 3, 2, 3}), Ints("UNMFAF"));
    EXPECT_EQ("NUM.ADMS", label.Strip().str());
}

TEST_F(LegacyBridgeChamferElement, WithoutTheAngleDefaultTheElementsDisplayStays) {
    for (KyrLgcNumDispRecord& display : Store().numDisplays)
        if (std::string(display.name, 8) == "NUM.ADMS") std::memcpy(display.name, "NUM.AOLD", 8);
    ASSERT_NO_FATAL_FAILURE(RunOnElementDisplay());
    EXPECT_EQ((std::vector<int32_t>{2, 4, 2, 4}), Ints("UNMFAF"));
    EXPECT_EQ("NUM.ARAD", label.Strip().str());
}
}  // namespace

namespace {
// An angle's numerical display goes to the angle positions; a main or dual angle number of 1 makes both 6.
TEST_F(LegacyBridgeCurrentState, AnAngleNumberOfOneMakesBothAngleNumbersSix) {
    SetDimType(4);
    struct Case {
        const char* label;
        std::vector<int32_t> numbers;
    };
    const Case cases[] = {{"NUM.ADMS", {1, 3, 1, 3}}, {"NUM.DIMM", {1, 6, 1, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(S_OK, Main()->GetFormat(1)->SetFormatName(c.label));
        Run();
        EXPECT_EQ(c.numbers, Ints("UNMFAF"));
        EXPECT_EQ((std::vector<int32_t>{c.numbers[1], c.numbers[3]}), Ints("SFAVNU"));
    }
}
}  // namespace

namespace {
class LegacyBridgeTolerances : public LegacyBridgeCurrentState {
protected:
    // A main tolerance of the description at that position.
    KyrIDrwDimTolerance_var Tolerance(int description) const {
        object->AddTolerance(0.2, -0.1, 1, 0);
        EXPECT_EQ(S_OK, attributes->SetNoDescr(static_cast<unsigned char>(description), 1));
        return Main()->GetTolerance();
    }
    // The same, of the type given, with the alphanumeric texts "H7" and "g6".
    void AlphaTolerance(int description, int type) const {
        KyrIDrwDimTolerance_var tolerance = Tolerance(description);
        ASSERT_TRUE(tolerance);
        ASSERT_EQ(type, tolerance->GetToleranceType());
        KyrIDrwDimToleranceAlphaNum_var alpha(tolerance.get());
        ASSERT_TRUE(alpha);
        alpha->SetFirstAlphaTol("H7");
        alpha->SetSecondAlphaTol("g6");
    }
};

TEST_F(LegacyBridgeTolerances, ANumericToleranceWritesItsValuesForBothValues) {
    KyrIDrwDimTolerance_var tolerance = Tolerance(3);
    ASSERT_TRUE(tolerance);
    ASSERT_EQ(1, tolerance->GetToleranceType());
    tolerance->SetLowerValue(-0.1);
    tolerance->SetUpperValue(0.2);
    Run();
    EXPECT_EQ(2, Int("UFTOLE"));
    EXPECT_EQ((std::vector<int32_t>{2, 2}), Ints("UMODTO2"));
    EXPECT_EQ((std::vector<int32_t>{3, 3}), Ints("UNMDTE2"));
    EXPECT_EQ((std::vector<double>{-0.1, 0.2, -0.1, 0.2}), Reals("UTOLNU"));
}

TEST_F(LegacyBridgeTolerances, AnAlphanumericToleranceWritesItsTextsSecondFirst) {
    ASSERT_NO_FATAL_FAILURE(AlphaTolerance(2, 2));
    Run();
    EXPECT_EQ(2, Int("UFTOLE"));
    EXPECT_EQ((std::vector<int32_t>{2, 2}), Ints("UMODTO2"));
    EXPECT_EQ((std::vector<int32_t>{2, 2}), Ints("UNMDTE2"));
    EXPECT_EQ(std::string("g6      H7      g6      H7      "), Bytes("UTOLAL"));
}

// A combined tolerance in multiple-tolerance mode 2 is the main value's alphanumeric one: its texts get the
// multiple mark, and its number 7 is limited to the three tolerance descriptions.
TEST_F(LegacyBridgeTolerances, ACombinedToleranceInMultipleModeTwoIsMarkedAndLimited) {
    ASSERT_NO_FATAL_FAILURE(AlphaTolerance(1, 4));
    model->SetMultiTolStatus(2);
    Run();
    EXPECT_EQ(std::string("g6 / ###H7 / ###g6 / ###H7 / ###"), Bytes("UTOLAL"));
    EXPECT_EQ(3, Ints("UNMDTE2").at(0));
    // The dual value, which is the main one here, is numeric in mode 2.
    EXPECT_EQ((std::vector<int32_t>{2, 2}), Ints("UMODTO2"));
}
}  // namespace
