// The colour and line width of a dimension for the host's property tools: one value read only when the value
// text, the dimension line, its two symbols and the extension lines agree; a write sets every part; widths
// go as indices into the line-thickness list of the drawing's standard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDictionary.h"
#include "KyrDimExtIVisProperties.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIVisProperties.h"
#include "KyrPathElement.h"
#include "TestStandard.h"

namespace {
// The severity bit is clear, so SUCCEEDED() accepts this answer just as it accepts S_OK. A caller
// that must know whether a value was filled in has to compare with S_OK, as the tests here do.
constexpr HRESULT kNoCommonValue = 0x40202;
// Colours are packed as red, green, blue and alpha from the highest byte to the lowest, so
// SetColor(1, 2, 3, 4) gives 0x01020304. Both constants have alpha 0.
constexpr unsigned kRed = 0xFF000000u, kBlue = 0x0000FF00u;

// A view answers the standard of its drawing container, as the dimension's father does in a drawing.
class TestViewWithStandard : public KyrIDftElementWithStandard {
public:
    HRESULT GetStandard(KyrIDftStandard** standard) override {
        KyrISpecObject_var view(static_cast<KyrIDftElementWithStandard*>(this));
        if (!view) return E_FAIL;
        KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
        KyrIDftElementWithStandard_var drawing(container.get());
        if (!drawing) return E_FAIL;
        return drawing->GetStandard(standard);
    }
};

// The object is converted to the interface before it becomes a void pointer. Once the type is lost
// no base-class offset can be applied any more, so the address handed over must already be that of
// KyrIDftElementWithStandard.
void* CastViewWithStandard(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<TestViewWithStandard*>(object);
    return typed ? static_cast<void*>(static_cast<KyrIDftElementWithStandard*>(typed)) : nullptr;
}

// The colours and thicknesses of the five parts, in the order value text, dimension line, first symbol,
// second symbol, extension line (the value text has no thickness).
struct Parts {
    unsigned colors[5];
    double thicknesses[5];
};
}  // namespace

// Tests reach the same five parts by two ways: through the properties interface under test, and
// directly through the text's dress-up, the dimension line and the extension line. Setting by one
// way and checking by the other keeps a matching error in the interface's read and write from
// hiding itself.
class DimensionVisPropertiesTest : public DimensionObjectFixture {
protected:
    void SetUp() override {
        // A fatal assertion only leaves the function it stands in, so without this wrapper SetUp
        // would go on with a dimension the base fixture failed to make.
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        properties = KyrIVisProperties_var(dimension.feature.get());
        ASSERT_TRUE(properties);
        dressUp = object->GetValue()->GetMainComponent()->GetText()->GetDressUp();
        line = object->GetDimensionLine();
        extension = object->GetExtensionLine();
        ASSERT_TRUE(dressUp && line && extension);
    }
    void TearDown() override {
        // The interface pointers are dropped before the base fixture tears down, so that none of
        // them still refers to the dimension at that point.
        properties = nullptr;
        dressUp = nullptr;
        line = nullptr;
        extension = nullptr;
        DimensionObjectFixture::TearDown();
    }
    // Gives the dimension's view the standard of the drawing, with the 63 thicknesses 0.05, 0.10 ... 3.15.
    void GiveStandard() {
        std::vector<double> thicknesses(63);
        // Width indices count from 1 while the vector counts from 0: entry 6 holds 0.05 * 7 = 0.35
        // and is index 7, entry 9 holds 0.5 and is index 10. The width tests rely on these two.
        for (int i = 0; i < 63; ++i) thicknesses[static_cast<size_t>(i)] = 0.05 * (i + 1);
        TestStandard("ISO").Thicknesses(thicknesses).ApplyTo(drawing);
        // The list is applied to the drawing, but the standard is asked of the view, so the view
        // type also needs the fake that passes the question on. A test that doesn't call this
        // method runs without a standard.
        ASSERT_EQ(S_OK,
                  KyrDictionary::AttachFake(
                      "View", IID_KyrIDftElementWithStandard,
                      [] { return static_cast<KyrBaseUnknown*>(new TestViewWithStandard); }, &CastViewWithStandard));
    }
    // The two symbols share one call on the dimension line, separate from that of the line itself.
    // The first thickness is ignored.
    void SetParts(const Parts& parts) const {
        dressUp->SetTextColor(static_cast<int>(parts.colors[0]));
        line->SetGraphicParameters(static_cast<int>(parts.colors[1]), parts.thicknesses[1]);
        line->SetSymbolsGraphicParameters(static_cast<int>(parts.colors[2]), parts.thicknesses[2],
                                          static_cast<int>(parts.colors[3]), parts.thicknesses[3]);
        extension->SetGraphicParameters(static_cast<int>(parts.colors[4]), parts.thicknesses[4]);
    }
    // The getters fill signed integers, so the colours pass through a local array and are
    // converted back for comparison with the unsigned constants. The thickness at index 0 keeps
    // the 0.0 of the initialisation.
    Parts GetParts() const {
        Parts parts{};
        int colors[5] = {0, 0, 0, 0, 0};
        dressUp->GetTextColor(colors[0]);
        line->GetGraphicParameters(colors[1], parts.thicknesses[1]);
        line->GetSymbolsGraphicParameters(colors[2], parts.thicknesses[2], colors[3], parts.thicknesses[3]);
        extension->GetGraphicParameters(colors[4], parts.thicknesses[4]);
        for (int i = 0; i < 5; ++i) parts.colors[i] = static_cast<unsigned>(colors[i]);
        return parts;
    }
    // Every part in the colour and thickness.
    void SetAll(unsigned color, double thickness) const {
        SetParts({{color, color, color, color, color}, {0.0, thickness, thickness, thickness, thickness}});
    }

    KyrIVisProperties_var properties;
    KyrIDrwDimDressUp_var dressUp;
    KyrIDrwDimDimensionLine_var line;
    KyrIDrwDimExtensionLine_var extension;
};

TEST_F(DimensionVisPropertiesTest, PartsAgreeingInRedGreenAndBlueReadThatColourWhateverTheirAlpha) {
    SetParts({{0xFF000011u, 0xFF000022u, 0xFF000033u, 0xFF0000FFu, 0xFF000000u}, {0.0, 0.35, 0.35, 0.35, 0.35}});
    KyrVisPropertiesValues values;
    // The second argument chooses the property: in these tests 0 is the colour, 4 the width, 12
    // both together and 3 the line type. The third is the geometry type, where 3 asks for the
    // dimension's own parts.
    EXPECT_EQ(S_OK, properties->GetPropertiesAtt(values, 0, 3, 0, 0));
    unsigned red = 0, green = 0, blue = 0, alpha = 1;
    ASSERT_TRUE(values.GetColor(red, green, blue, alpha));
    EXPECT_EQ(255u, red);
    EXPECT_EQ(0u, green);
    EXPECT_EQ(0u, blue);
    EXPECT_EQ(0u, alpha);
}

TEST_F(DimensionVisPropertiesTest, OnePartOfAnotherColourReadsNoCommonValueAndLeavesTheValues) {
    for (int odd = 0; odd < 5; ++odd) {
        SCOPED_TRACE("part " + std::to_string(odd));
        Parts parts{{kRed, kRed, kRed, kRed, kRed}, {0.0, 0.35, 0.35, 0.35, 0.35}};
        // Differs from red in the red and blue bytes, not merely in alpha, which the comparison
        // ignores. Each of the five parts takes its turn as the odd one, so a part left out of the
        // comparison would show.
        parts.colors[odd] = kBlue | 0xFFu;
        SetParts(parts);
        KyrVisPropertiesValues values;
        // A recognisable value put in beforehand: finding 0x01020304 again proves that a read
        // without a common value doesn't touch the colour.
        values.SetColor(1, 2, 3, 4);
        EXPECT_EQ(kNoCommonValue, properties->GetPropertiesAtt(values, 0, 3, 0, 0));
        EXPECT_EQ(0x01020304u, values.GetColor());
    }
}

TEST_F(DimensionVisPropertiesTest, AColourWrittenReadsBackAndLeavesEveryThickness) {
    // Four different thicknesses, so that a colour write that copied one part's thickness to
    // another would be noticed.
    SetParts({{kRed, kRed, kRed, kRed, kRed}, {0.0, 0.25, 0.35, 0.5, 0.7}});
    KyrVisPropertiesValues written;
    written.SetColor(0x12, 0x34, 0x56, 0x00);
    EXPECT_EQ(S_OK, properties->SetPropertiesAtt(written, 0, 3, 0, 0));
    const Parts after = GetParts();
    // The alpha written is 0x00, yet each part holds 0xFF in its low byte. The read further down
    // answers 0 for alpha again, so that byte doesn't survive the way through the dimension.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(0x123456FFu, after.colors[i]) << "part " << i;
    EXPECT_EQ(0.25, after.thicknesses[1]);
    EXPECT_EQ(0.35, after.thicknesses[2]);
    EXPECT_EQ(0.5, after.thicknesses[3]);
    EXPECT_EQ(0.7, after.thicknesses[4]);
    KyrVisPropertiesValues read;
    EXPECT_EQ(S_OK, properties->GetPropertiesAtt(read, 0, 3, 0, 0));
    EXPECT_EQ(0x12345600u, read.GetColor());
}

TEST_F(DimensionVisPropertiesTest, ThicknessesThatDifferAtAllReadNoCommonValue) {
    ASSERT_NO_FATAL_FAILURE(GiveStandard());
    for (int odd = 1; odd < 5; ++odd) {
        SCOPED_TRACE("part " + std::to_string(odd));
        Parts parts{{kRed, kRed, kRed, kRed, kRed}, {0.0, 0.35, 0.35, 0.35, 0.35}};
        // Both 0.35 and 0.3500001 are nearest to index 7, so comparing indices would find them
        // equal. The thicknesses themselves must agree exactly before an index is looked up.
        parts.thicknesses[odd] = 0.3500001;
        SetParts(parts);
        KyrVisPropertiesValues values;
        EXPECT_EQ(kNoCommonValue, properties->GetPropertiesAtt(values, 4, 3, 0, 0));
        int width = -1;
        EXPECT_FALSE(values.GetWidth(width));
    }
}

TEST_F(DimensionVisPropertiesTest, AnAgreedThicknessReadsTheIndexOfTheNearestThicknessOfTheStandard) {
    ASSERT_NO_FATAL_FAILURE(GiveStandard());
    // 0.36 isn't in the list: it lies 0.01 from 0.35 (index 7) and 0.04 from 0.40 (index 8), so 7
    // is answered.
    SetAll(kRed, 0.36);
    KyrVisPropertiesValues values;
    EXPECT_EQ(S_OK, properties->GetPropertiesAtt(values, 4, 3, 0, 0));
    int width = 0;
    ASSERT_TRUE(values.GetWidth(width));
    EXPECT_EQ(7, width);  // 0.35
}

TEST_F(DimensionVisPropertiesTest, AWidthReadWithoutStandardFails) {
    SetAll(kRed, 0.35);
    KyrVisPropertiesValues values;
    // The parts agree here, so the failure comes from the lack of a standard to turn 0.35 into an
    // index. A write without a standard succeeds instead, with a default thickness.
    EXPECT_EQ(E_FAIL, properties->GetPropertiesAtt(values, 4, 3, 0, 0));
    int width = -1;
    EXPECT_FALSE(values.GetWidth(width));
}

TEST_F(DimensionVisPropertiesTest, AWidthWrittenTakesTheStandardsThicknessOfThatIndexAndKeepsTheColours) {
    ASSERT_NO_FATAL_FAILURE(GiveStandard());
    // Neither colours nor thicknesses agree beforehand: a write doesn't depend on a common value,
    // and the mixed colours must come through it unchanged.
    SetParts({{kRed, kRed, kBlue, kRed, kBlue}, {0.0, 0.1, 0.2, 0.3, 0.4}});
    KyrVisPropertiesValues values;
    values.SetWidth(10, 0);
    EXPECT_EQ(S_OK, properties->SetPropertiesAtt(values, 4, 3, 0, 0));
    const Parts after = GetParts();
    for (int i = 1; i < 5; ++i) EXPECT_DOUBLE_EQ(0.5, after.thicknesses[i]) << "part " << i;
    EXPECT_EQ(kRed, after.colors[1]);
    EXPECT_EQ(kBlue, after.colors[2]);
    EXPECT_EQ(kRed, after.colors[3]);
    EXPECT_EQ(kBlue, after.colors[4]);
}

TEST_F(DimensionVisPropertiesTest, AnyWidthWrittenWithoutStandardIsTheDefaultThickness) {
    // 0 and 500 lie outside even a list of 63 entries. Without a standard the index has no
    // influence, so they give the same 0.13 as the others.
    for (int index : {1, 10, 63, 0, 500}) {
        SCOPED_TRACE(index);
        // Set anew for each index, otherwise the 0.13 left by the previous round would satisfy the
        // check even if nothing were written.
        SetAll(kRed, 0.7);
        KyrVisPropertiesValues values;
        values.SetWidth(index, 0);
        EXPECT_EQ(S_OK, properties->SetPropertiesAtt(values, 4, 3, 0, 0));
        const Parts after = GetParts();
        for (int i = 1; i < 5; ++i) EXPECT_EQ(0.13, after.thicknesses[i]) << "part " << i;
    }
}

TEST_F(DimensionVisPropertiesTest, GeometryTypeZeroAnswersTheBaseValuesAndThreeTheDimensionsOwn) {
    ASSERT_NO_FATAL_FAILURE(GiveStandard());
    SetAll(kBlue, 0.35);
    // Stored through the base under geometry type 0: the colour is also written to the dimension.
    KyrVisPropertiesPrivateValues stored;
    stored.SetColor(0, 0, 0xFF, 0x80);
    stored.SetWidth(3, 0);
    ASSERT_EQ(S_OK, properties->SetPropertiesAtt(stored, 12, 0, 0, 0));
    // Sets the parts apart from what the base has stored: from here the base holds 0x0000FF80 and
    // width 3, the parts hold red and 0.35. Each read below can therefore be traced to its source.
    SetAll(kRed, 0.35);

    KyrVisPropertiesValues base;
    EXPECT_EQ(S_OK, properties->GetPropertiesAtt(base, 12, 0, 0, 0));
    EXPECT_EQ(0x0000FF80u, base.GetColor());
    int width = 0;
    ASSERT_TRUE(base.GetWidth(width));
    EXPECT_EQ(3, width);

    KyrVisPropertiesValues own;
    EXPECT_EQ(S_OK, properties->GetPropertiesAtt(own, 12, 3, 0, 0));
    EXPECT_EQ(0xFF000000u, own.GetColor());
    ASSERT_TRUE(own.GetWidth(width));
    EXPECT_EQ(7, width);

    // The answer is that of the width read: colours agreeing, thicknesses not.
    line->SetGraphicParameters(static_cast<int>(kRed), 0.5);
    KyrVisPropertiesValues mixed;
    EXPECT_EQ(kNoCommonValue, properties->GetPropertiesAtt(mixed, 12, 3, 0, 0));
    // The colour is filled in although the answer reports no common value, so with both properties
    // asked that answer doesn't mean that the values are empty.
    EXPECT_EQ(0xFF000000u, mixed.GetColor());
}

TEST_F(DimensionVisPropertiesTest, OnlyGeometryTypesZeroAndThreeAreAccepted) {
    SetAll(kRed, 0.35);
    for (int geometry : {-1, 1, 2, 4, 7}) {
        SCOPED_TRACE(geometry);
        // The check gets a copy, so that whatever it does to its argument, the two calls below
        // still use the geometry type of the list.
        int asked = geometry;
        EXPECT_EQ(E_FAIL, properties->CheckGeomType(asked));
        KyrVisPropertiesValues values;
        values.SetColor(kBlue);
        EXPECT_EQ(E_FAIL, properties->GetPropertiesAtt(values, 0, geometry, 0, 0));
        EXPECT_EQ(E_FAIL, properties->SetPropertiesAtt(values, 0, geometry, 0, 0));
    }
    for (int geometry : {0, 3}) {
        int asked = geometry;
        EXPECT_EQ(S_OK, properties->CheckGeomType(asked));
    }
    // Nothing was written by the refused requests.
    EXPECT_EQ(kRed, GetParts().colors[1]);
}

TEST_F(DimensionVisPropertiesTest, TheLineTypeIsNeverDefinedOnADimension) {
    for (int geometry : {0, 3}) {
        SCOPED_TRACE(geometry);
        KyrVisPropertiesPrivateValues values;
        values.SetLineType(4, 0);
        EXPECT_EQ(E_FAIL, properties->SetPropertiesAtt(values, 3, geometry, 0, 0));
        EXPECT_EQ(E_FAIL, properties->GetPropertiesAtt(values, 3, geometry, 0, 0));
    }
}

TEST_F(DimensionVisPropertiesTest, ADimensionWithoutPartsReadsAndWritesFail) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    KyrIVisProperties_var bareProperties(bare.get());
    ASSERT_TRUE(bareProperties);
    KyrVisPropertiesValues values;
    values.SetColor(kBlue);
    values.SetWidth(5, 0);
    // Without parts a read fails with E_FAIL, not with the answer for parts that disagree, and the
    // colour set beforehand stays in the values.
    EXPECT_EQ(E_FAIL, bareProperties->GetPropertiesAtt(values, 0, 3, 0, 0));
    EXPECT_EQ(E_FAIL, bareProperties->GetPropertiesAtt(values, 4, 3, 0, 0));
    EXPECT_EQ(kBlue, values.GetColor());
    // The writes' statuses stay out of the answer, which is the base's.
    EXPECT_EQ(S_OK, bareProperties->SetPropertiesAtt(values, 12, 3, 0, 0));
    // Missing parts are no failed check of the extension's own (the dimension object reports its own).
    for (const CheckReport& report : Checks())
        EXPECT_NE("Velmora\\KyrDrwDimension.m\\src\\KyrDimExtIVisProperties", report.source) << report;
}

TEST_F(DimensionVisPropertiesTest, AnExtensionOnNoDimensionAnswersUnexpectedAfterAFailedCheck) {
    KyrIVisProperties_var detached = KyrAdopt(static_cast<KyrIVisProperties*>(new KyrDimExtIVisProperties));
    KyrVisPropertiesValues values;
    values.SetColor(kBlue);
    EXPECT_EQ(E_UNEXPECTED, detached->GetPropertiesAtt(values, 0, 3, 0, 0));
    EXPECT_EQ(E_UNEXPECTED, detached->SetPropertiesAtt(values, 0, 3, 0, 0));
    // One report for the read and one for the write: each call checks for its dimension itself.
    // E_UNEXPECTED also tells this case from a dimension that merely has no parts, which answers
    // E_FAIL.
    const std::vector<CheckReport> expected(
        2, CheckReport{"ON POINTER ", "NULL handler", "Velmora\\KyrDrwDimension.m\\src\\KyrDimExtIVisProperties"});
    EXPECT_EQ(expected, Checks());
}

TEST_F(DimensionVisPropertiesTest, APathStandsForSubTypeThreeUnderColourAndWidthAndZeroUnderSixToEight) {
    auto path = KyrAdopt(new KyrPathElement);
    path->AddChildElement(dimension.feature.get());
    // For each property type, the expected answer and sub-type. Type 12 is refused here although
    // the reads and writes accept it, so a caller wanting both properties has to ask for 0 and 4
    // separately.
    const struct {
        int type;
        HRESULT answer;
        int subType;
    } cases[] = {{0, S_OK, 3},    {4, S_OK, 3},    {6, S_OK, 0},     {7, S_OK, 0},    {8, S_OK, 0},
                 {5, E_FAIL, -1}, {3, E_FAIL, -1}, {12, E_FAIL, -1}, {-1, E_FAIL, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Starting values that no accepted type yields: a refused type must leave -1 and 9 in
        // place, an accepted one sets the number to 0.
        int subType = -1;
        unsigned number = 9;
        EXPECT_EQ(c.answer, properties->GetSubTypeFromPath(*path, c.type, subType, number));
        EXPECT_EQ(c.subType, subType);
        EXPECT_EQ(c.answer == S_OK ? 0u : 9u, number);
    }
}
