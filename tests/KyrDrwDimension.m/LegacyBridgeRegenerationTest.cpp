// The legacy element of a built distance dimension brought to the dimension's settings after its rebuild:
// end symbols with the clipping, the exchange of an angle's sides, the fake value, and what a dimension
// without the pieces it needs leaves alone.
#include <gtest/gtest.h>

#include <vector>

#include "DistanceDimension.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDftDimChamfer.h"
#include "KyrAnnDescription.h"
#include "DimensionBuilder.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimClipping.h"
#include "KyrDictionary.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimValue.h"
#include "LegacyBridgeFixture.h"

namespace {
class LegacyBridgeRegeneration : public LegacyBridgeFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBridgeFixture::SetUp());
        constraint = MakeDistanceDimension(drawing, dimension, model.get(), object.get());
        ASSERT_EQ(0, model->Build(10));
        ASSERT_TRUE(Element());
        Element()->GetExtensionLineNumbers(line1, line2);
        ASSERT_GT(line1, 0);
        ASSERT_GT(line2, 0);
        object->GetDimensionLine()->SetSymbol(3, 4);
    }
    void TearDown() override {
        constraint = nullptr;
        LegacyBridgeFixture::TearDown();
    }
    std::vector<int> EndSymbols() const {
        KyrLgcElement* record = Record();
        return {record->lineValue[line1], record->lineValue[line2]};
    }
    // An angle dimension of that sector and dimension style version.
    void MakeAngle(int sector, int version) const {
        SetDimType(4);
        attributes->SetSymmetryMode(0);
        model->SetAngleSector(sector);
        attributes->SetVersion(version);
    }

    KyrISpecObject_var constraint;
    int line1 = 0, line2 = 0;
};

TEST_F(LegacyBridgeRegeneration, AClippedSideLosesItsEndSymbol) {
    struct Case {
        int clipping;  // 0: none
        std::vector<int> symbols;
    };
    const Case cases[] = {{0, {3, 4}}, {1, {3, 0}}, {2, {0, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipping);
        object->RemoveClipping();
        double point[2] = {10.0, 5.0};
        if (c.clipping) {
            ASSERT_EQ(S_OK, object->SetClipping(point, c.clipping));
        }
        KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
        EXPECT_EQ(c.symbols, EndSymbols());
    }
}

TEST_F(LegacyBridgeRegeneration, AnAngleOfSectorThreeFromVersion51500ExchangesItsSides) {
    object->GetExtensionLine()->SetSideGaps(1.0, 1.5);
    object->GetExtensionLine()->SetSideOverruns(2.5, 3.0);
    for (int version : {51499, 51500}) {
        SCOPED_TRACE(version);
        MakeAngle(3, version);
        KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
        const bool swapped = version >= 51500;
        const std::vector<int> expected = swapped ? std::vector<int>{4, 3} : std::vector<int>{3, 4};
        EXPECT_EQ(expected, EndSymbols());
        const KyrLgcGaps& gaps = Record()->gaps;
        EXPECT_DOUBLE_EQ(swapped ? 1.5 : 1.0, gaps.d[0]);
        EXPECT_DOUBLE_EQ(swapped ? 1.0 : 1.5, gaps.d[1]);
        EXPECT_DOUBLE_EQ(swapped ? 3.0 : 2.5, gaps.d2[0]);
        EXPECT_DOUBLE_EQ(swapped ? 2.5 : 3.0, gaps.d2[1]);
    }
}

// An angle's gap lists follow the exchange of its sides; any other dimension keeps them on its lines.
TEST_F(LegacyBridgeRegeneration, GapListsFollowTheAnglesExchangeAndStayOnTheLinesOtherwise) {
    double a[2] = {0.0, -8.0}, b[2] = {0.0, -6.0};
    ASSERT_EQ(S_OK, object->GetExtensionLine()->AddGap(a, b, 1));
    struct Case {
        int type;
        int sector;
        bool gapOnSide2;
    };
    const Case cases[] = {{0, 3, false}, {4, 3, true}, {4, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.sector);
        if (c.type == 4)
            MakeAngle(c.sector, 51500);
        else
            SetDimType(c.type);
        KyrLgcElement* record = Record();
        record->blanking[0].clear();
        record->blanking[1].clear();
        KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
        // One gap: its two points.
        EXPECT_EQ(c.gapOnSide2 ? 0u : 4u, record->blanking[0].size());
        EXPECT_EQ(c.gapOnSide2 ? 4u : 0u, record->blanking[1].size());
    }
}

TEST_F(LegacyBridgeRegeneration, ANumericFakeValueSwitchesTheFakeOnWithoutTexts) {
    KyrIDrwDimFakeComponent_var fake = object->GetValue()->GetFakeComponent();
    ASSERT_TRUE(fake);
    fake->SetFakeMode(1);
    fake->SetFakeMainValue("12");
    KyrLgcElement* record = Record();
    record->ci = 0;
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    EXPECT_EQ(1, record->ci);
    KyrLgcElement* text = drawing.LegacyModel()->GetElement(record->textElement);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(0u, text->texts.count(11));
    EXPECT_EQ(0u, text->texts.count(12));

    fake->SetFakeMode(2);
    fake->SetFakeMainValue("12");
    fake->SetFakeDualValue("B");
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    EXPECT_EQ("12", text->texts[11]);
    EXPECT_EQ("B", text->texts[12]);
}

// A radius on a foreshortened line puts its value on side 1, in its model and its element, whatever it kept;
// otherwise the element takes the model's side.
TEST_F(LegacyBridgeRegeneration, AForeshortenedRadiusPutsItsValueOnSideOne) {
    SetDimType(5);
    KyrIDrwDimDimensionLineLinear_var linear(object->GetDimensionLine().get());
    ASSERT_TRUE(linear);
    for (int foreshortened : {0, 1}) {
        SCOPED_TRACE(foreshortened);
        linear->SetForshorten(foreshortened);
        ASSERT_EQ(foreshortened != 0, KyrDrwForshortenServices::GetForshortenInfoIfForshorten(object) != nullptr);
        model->SetValueSide(2);
        Record()->ucf = 0;
        KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
        EXPECT_EQ(foreshortened ? 1 : 2, model->GetValueSide());
        EXPECT_EQ(foreshortened ? 1 : 2, Record()->ucf);
    }
}

// A cumulated dimension drawn from a reference with its leader has no end symbols.
TEST_F(LegacyBridgeRegeneration, ACumulatedDimensionFromAReferenceLeaderHasNoEndSymbols) {
    ASSERT_EQ(S_OK, attributes->SetCumulate(1));
    const int two = 2, one = 1;
    legacy->SetParameter(&LgcStd_SREFDI, &two);
    legacy->SetParameter(&LgcStd_SPRLDE, &one);
    ASSERT_EQ(2, Int("SREFDI"));
    ASSERT_EQ(1, Int("SPRLDE"));
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    EXPECT_EQ((std::vector<int>{0, 0}), EndSymbols());
    // Another leader setting gives the line's own symbols.
    legacy->SetParameter(&LgcStd_SPRLDE, &two);
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    int first = -1, second = -1;
    object->GetDimensionLine()->GetSymbol(first, second);
    EXPECT_NE(0, second);
    EXPECT_EQ((std::vector<int>{first, second}), EndSymbols());
}

// The full build writes the dimension's settings into the shared standard and follows its clipping.
TEST_F(LegacyBridgeRegeneration, TheFullBuildRunsTheBridge) {
    ASSERT_EQ(S_OK, object->SetAutoMode(2));
    double point[2] = {10.0, 5.0};
    ASSERT_EQ(S_OK, object->SetClipping(point, 1));
    ASSERT_EQ(0, model->Build(10));
    EXPECT_EQ(1, Int("UFDUAL"));
    EXPECT_EQ(2, Int("UMOBAS"));
    EXPECT_EQ(2, Int("SORTIE"));
    ASSERT_TRUE(Element());
    Element()->GetExtensionLineNumbers(line1, line2);
    EXPECT_EQ((std::vector<int>{3, 0}), EndSymbols());
}

// A dimension that does not answer the clipping is reported once the value and texts are on its element; its
// end symbols, blankings and overruns stay as they were.
TEST_F(LegacyBridgeRegeneration, WithoutTheClippingTheEndSymbolsAreLeftAlone) {
    const std::vector<int> symbols = EndSymbols();
    ASSERT_NE((std::vector<int>{3, 4}), symbols);
    const KyrLgcGaps gaps = Record()->gaps;
    object->GetExtensionLine()->SetSideGaps(1.0, 1.5);
    ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(6.0, 0.0));
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimClipping, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    dimension.feature->ClearInterfaceCache();  // it answered the clipping before
    ClearChecks();
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    EXPECT_FALSE(Checks().empty());
    EXPECT_DOUBLE_EQ(6.0, Record()->value.along);
    EXPECT_EQ(symbols, EndSymbols());
    EXPECT_EQ(gaps.d[0], Record()->gaps.d[0]);
    EXPECT_EQ(gaps.d[1], Record()->gaps.d[1]);
}

// In value format 4 a chamfer's first format gives the angle and its second format the length. A format whose
// unit is not of its position's kind, or without a factor, takes its numerical display from its part of the
// legacy element (parts 1 and 2 without a dual value): a length position given a display of kind 2 reads "NUM.DIMM", an angle position
// given one of kind 1 "NUM.ADMS", and the format is given what was taken. A number the standard lacks is
// reported and the position keeps what the format gave.
TEST_F(LegacyBridgeRegeneration, AChamferFormatOfTheOtherKindTakesItsPartOfTheLegacyElement) {
    SetDimType(14);
    DimensionBuilder::CreateAllBlocks(dimension);
    KyrIDftDimChamfer_var chamfer(dimension.feature.get());
    ASSERT_TRUE(chamfer);
    ASSERT_EQ(S_OK, chamfer->SetValueFormat(static_cast<KyrDrwDimChfValFormat>(4)));
    struct Case {
        std::vector<int32_t> formats;  // "LNMFOR" of parts 1 and 2
        std::vector<int32_t> numbers;  // "UNMFAF"
        std::vector<int32_t> factors;  // "UNUFAC"
        const char* first;             // the formats' labels afterwards
        const char* second;
        bool reported;
    };
    // Positions: 1 "NUM.DIMM", 2 "NUM.DINC", 3 "NUM.ADMS" (kind 1), 4 "NUM.ARAD" (kind 1), 5 "OWN" (kind 2).
    const Case cases[] = {
        {{99, 5}, {1, 2, 1, 2}, {2, 1, 1, 2, 1, 1}, "NUM.DINC", "NUM.DIMM", true},
        {{4, 5}, {1, 3, 1, 3}, {2, 3, 1, 2, 3, 1}, "NUM.ADMS", "NUM.DIMM", false},
        {{5, 3}, {3, 5, 3, 5}, {2, 3, 1, 2, 3, 1}, "OWN", "NUM.ADMS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formats[0] << " " << c.formats[1]);
        KyrIDrwDimValueComponent_var main = object->GetValue()->GetMainComponent();
        KyrIDrwDimFormat_var first = main->GetFormat(1), second = main->GetFormat(2);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        first->SetLabel("NUM.DINC");  // a length display where the angle goes
        first->SetDisplayFactor(1);
        second->SetLabel("NUM.DINC");
        second->SetUnit(10);  // an angle unit where the length goes (the format takes that unit's display)
        second->SetDisplayFactor(1);
        KyrLgcElement* record = Record();
        ASSERT_NE(nullptr, record);
        record->ints["LNBVAL"] = {2};
        record->ints["LNMFOR"] = c.formats;
        record->ints["LNUFAC"] = {3, 2};
        ClearChecks();
        KyrAnnDescription description;
        KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(object, description);
        EXPECT_EQ(c.numbers, Ints("UNMFAF"));
        EXPECT_EQ(c.factors, Ints("UNUFAC"));
        EXPECT_EQ(c.reported, !Checks().empty());
        KyrUnicodeString label;
        first->GetLabel(label);
        EXPECT_EQ(c.first, label.Strip().str());
        second->GetLabel(label);
        EXPECT_EQ(c.second, label.Strip().str());
    }
}

TEST_F(LegacyBridgeRegeneration, ADimensionWithoutElementOrHandleChangesNothing) {
    ClearChecks();
    const auto before = Snapshot();
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(KyrIDrwDimDimension_var());
    KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()));
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(object);
    EXPECT_EQ(before, Snapshot());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

namespace {
// Up to dimension style version 51401 the build hands the element the value's position before the bridge brings
// it to the value's offset; from 51402 on, after: the later one stays.
TEST_F(LegacyBridgeRegeneration, TheStyleVersionOrdersTheValuePositionAndTheBridge) {
    struct Case {
        int version;
        double along, across;
    };
    const Case cases[] = {{51401, 3.0, 0.0}, {51402, 20.0, 7.0}};
    for (const Case& c : cases) {
        const int version = c.version;
        SCOPED_TRACE(version);
        attributes->SetVersion(version);
        ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(3.0, 0.0));
        const KyrMathPoint2D position(20.0, 7.0);
        object->GetValue()->SetPosition(&position);
        ASSERT_EQ(0, model->Build(10));
        ASSERT_NE(nullptr, Record());
        EXPECT_DOUBLE_EQ(c.along, Record()->value.along);
        EXPECT_DOUBLE_EQ(c.across, Record()->value.across);
    }
}
}  // namespace
