// The 2D annotation representation: primitives kept with their identifiers, the display filter, the global
// colour, the status colour, the text-block frame, the bounding element, its arc and polyline boxes, and its own
// drawing (identifiers handed to the render, the do-not-draw mark applied).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "DimensionBuilder.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrEnvironment.h"
#include "KyrGraphicPrimitive.h"
#include "KyrMathConstants.h"
#include "KyrRender.h"
#include "VelmoraTest.h"
#include "Kyr_AnnotA2XMigration.h"
#include "DimensionStatusColor.h"
#include "TestDrawing.h"

namespace {
// The source name expected in the check reports of the representation. A report raised from
// another source would not compare equal.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep";

// The identifier of a legacy sub-element: main code, sub code, cell and number.
int Identifier(int main, int sub, int numer = 0) {
    // The main code counts millions, the sub code ten thousands, and the number fills the last
    // four digits: Identifier(2, 0, 1) is 2000001 and Identifier(1, 20) is 1200000. A sub code of
    // 100 or a number of 10000 would carry into the next field.
    return main * 1000000 + sub * 10000 + numer;
}

// The caller owns the new line until AddGP hands it to the representation. A line that is never
// added, or is removed again, has to be released by the test, or the live count in TearDown is
// off.
KyrGraphicPrimitive* NewLine() {
    const float points[4] = {0, 0, 1, 0};
    return new Kyr2DLineGP(points, 2, 1, 0);
}
}  // namespace

class AnnotationRepTest : public VelmoraTest {
  protected:
    void TearDown() override {
        // The representation holds its primitives until it is destroyed, so this has to come
        // before the live count is compared.
        if (rep) rep->Destroy();
        EXPECT_EQ(live, KyrGraphicPrimitive::LiveCount());
    }
    // Appends one line per identifier; answers the lines in order.
    std::vector<KyrGraphicPrimitive*> Fill(const std::vector<int>& identifiers) {
        // The answered pointers are borrowed: they stay good only while the representation keeps
        // the primitives.
        std::vector<KyrGraphicPrimitive*> made;
        for (int identifier : identifiers) {
            made.push_back(NewLine());
            rep->AddGP(7, made.back(), KyrGraphicAttributeSet(), identifier);
        }
        return made;
    }
    std::vector<int> Identifiers() const {
        return std::vector<int>(rep->GetIdentifiers().begin(), rep->GetIdentifiers().end());
    }

    // Read while the fixture is built, before the test makes its first primitive, so TearDown has
    // a count to return to.
    int live = KyrGraphicPrimitive::LiveCount();
    Kyr2DAnnotationRep* rep = new Kyr2DAnnotationRep();
};

TEST_F(AnnotationRepTest, ItIsACustomRepresentationOfItsOwnClass) {
    EXPECT_STREQ("Kyr2DAnnotationRep", rep->IsA());
    EXPECT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
    EXPECT_TRUE(rep->IsAKindOf("Kyr2DCustomRep"));
    EXPECT_TRUE(rep->IsAKindOf("Kyr2DRep"));
    EXPECT_FALSE(rep->IsAKindOf("Kyr2DBagRep"));
    EXPECT_STREQ("Kyr2DAnnotationRep", Kyr2DAnnotationRep::MetaObject()->GetClassName());
    EXPECT_STREQ("Kyr2DCustomRep", Kyr2DAnnotationRep::MetaObject()->GetBase()->GetClassName());
    EXPECT_EQ(nullptr, rep->CreateItself());
    // The representation is still empty here, so the 5 is the position handed straight back and
    // not the result of a look-up among stored identifiers.
    EXPECT_EQ(5, rep->GetIdentifierFromGPIndex(5));
}

TEST_F(AnnotationRepTest, EveryPrimitiveHasItsIdentifierAndANullOneAddsNothing) {
    auto lines = Fill({Identifier(2, 0, 1), Identifier(3, 0, 2)});
    // Neither the primitive nor its identifier 99 may be kept. An identifier stored alone would
    // leave the two lists at unequal lengths, which later operations refuse.
    rep->AddGP(0, nullptr, KyrGraphicAttributeSet(), 99);
    rep->AddGP(nullptr, KyrGraphicAttributeSet());
    auto* plain = NewLine();
    // Added without an identifier, the primitive gets 0, so that both lists still grow together.
    rep->AddGP(plain, KyrGraphicAttributeSet());
    EXPECT_EQ(3, rep->GetGPCount());
    EXPECT_EQ((std::vector<int>{Identifier(2, 0, 1), Identifier(3, 0, 2), 0}), Identifiers());
    // Positions count from 1, so position 2 is the second line, lines[1].
    EXPECT_EQ(lines[1], rep->GetGP(2));

    // The identifier at the same position goes with the primitive; the ones behind it move up and
    // stay paired with their own primitives.
    rep->RemoveGP(lines[0]);
    EXPECT_EQ(2, rep->GetGPCount());
    EXPECT_EQ((std::vector<int>{Identifier(3, 0, 2), 0}), Identifiers());
    // Removing a primitive twice, or one that was never added, changes neither list and raises no
    // report.
    rep->RemoveGP(lines[0]);
    auto* stranger = NewLine();
    rep->RemoveGP(stranger);
    EXPECT_EQ(2, rep->GetGPCount());
    EXPECT_EQ(2, rep->GetIdentifiers().Size());
    // After RemoveGP the reference belongs to the test again, so it is released here, as is the
    // line that was never added.
    lines[0]->Release();
    stranger->Release();
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationRepTest, TheFilterKeepsThePrimitivesOfItsMode) {
    const std::vector<int> all = {Identifier(1, 20), Identifier(1, 21), Identifier(2, 0, 1), Identifier(1, 0),
                                  Identifier(41, 0)};
    struct Row {
        int mode;
        std::vector<int> kept;
    };
    // Mode 100 keeps all five and mode 500 none. Mode 300 keeps the three of main code 1, and mode
    // 200 keeps those but for sub code 21. Mode 400 keeps the other two, of main codes 2 and 41.
    const Row rows[] = {
        {100, all},
        {200, {Identifier(1, 20), Identifier(1, 0)}},
        {300, {Identifier(1, 20), Identifier(1, 21), Identifier(1, 0)}},
        {400, {Identifier(2, 0, 1), Identifier(41, 0)}},
        {500, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // Filtering removes primitives for good, so each mode needs a newly filled representation.
        // The old one is destroyed first, which brings the live count back to its start.
        rep->Destroy();
        rep = new Kyr2DAnnotationRep();
        Fill(all);
        rep->FilterDisplay(row.mode);
        EXPECT_EQ(row.kept, Identifiers());
        EXPECT_EQ(static_cast<int>(row.kept.size()), rep->GetGPCount());
        // The primitives filtered out are freed and not just hidden: mode 200 keeps two of five,
        // so only two more than at the start are alive.
        EXPECT_EQ(live + static_cast<int>(row.kept.size()), KyrGraphicPrimitive::LiveCount());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationRepTest, UnequalCountsAreReportedAndNothingIsRemovedColouredOrDrawn) {
    Fill({Identifier(2, 0, 1)});
    // The base class's AddGP knows nothing of identifiers, so this leaves two primitives against
    // one identifier.
    rep->Kyr2DCustomRep::AddGP(NewLine(), KyrGraphicAttributeSet());
    // With equal counts mode 500 would empty the representation; here both primitives have to
    // stay.
    rep->FilterDisplay(500);
    EXPECT_EQ(2, rep->GetGPCount());
    rep->SetGlobalColor(10, 20, 30);
    KyrGraphicAttributeSet set;
    rep->GetAttribut(1, set);
    EXPECT_EQ(KyrGraphicAttributeSet(), set);
    KyrRender render;
    rep->DrawShading(render, 0);
    EXPECT_TRUE(render.GetDrawn().empty());
    const CheckReport unequal{"BOOL IS FALSE", "primitives and identifiers", kSource};
    // One report for each refused operation: the filter, the global colour and the drawing.
    EXPECT_EQ((std::vector<CheckReport>{unequal, unequal, unequal}), Checks());
}

TEST_F(AnnotationRepTest, TheGlobalColourCountsAComponentOf256OrMoreAsZero) {
    Fill({1, 2});
    // 300 is too large and becomes 0, while 10 and 20 are 0x0A and 0x14. With the closing byte
    // 0xFF this packs to 0x000A14FF.
    rep->SetGlobalColor(300, 10, 20);
    for (int position = 1; position <= 2; ++position) {
        KyrGraphicAttributeSet set;
        ASSERT_EQ(1, rep->GetAttribut(position, set));
        EXPECT_EQ(0x000A14FFu, set.GetColor());
        EXPECT_EQ(0xFFu, set.GetColorMode());
    }
    // The two sides of the limit: 255 is kept as 0xFF and 256 becomes 0, which gives 0xFF0001FF.
    rep->SetGlobalColor(255, 256, 1);
    KyrGraphicAttributeSet set;
    rep->GetAttribut(2, set);
    EXPECT_EQ(0xFF0001FFu, set.GetColor());
}

TEST_F(AnnotationRepTest, TheStatusColourColoursTheWholeRepresentation) {
    // The fake status coloured in the drawing's settings; one dimension of the drawing lists it, another lists
    // nothing.
    DimensionStatusColor::SetColor("DimFake", 255, 128, 0);
    TestDrawing drawing;
    struct Row {
        const char* name;
        TestDimension dimension;
        int inheritance;
        uint32_t color;
    };
    // The colour 255, 128, 0 set above packs to 0xFF8000FF. An inheritance of 0 marks the row
    // whose dimension lists no status.
    Row rows[] = {
        {"coloured", DimensionBuilder::NewDimension(drawing), 0x1004, 0xFF8000FFu},
        {"no status", DimensionBuilder::NewDimension(drawing), 0, 0},
    };
    DimensionStatusColor::StoreCodes(rows[0].dimension.feature.get(), {2});
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        rep->Destroy();
        rep = new Kyr2DAnnotationRep(KyrModelIdentificator(row.dimension.feature.get()), 3,
                                     Kyr2DAnnotationRep::Drawing);
        EXPECT_EQ(1, rep->GetFeatureFlag());
        EXPECT_EQ(3, rep->GetElementNumber());
        // A starting value that neither row expects, so that ApplyColorStatus is seen to write the
        // mode in both cases, also when there is no status to show.
        rep->SetInheritanceMode(7);
        rep->ApplyColorStatus();
        EXPECT_EQ(row.inheritance, rep->GetInheritanceMode());
        if (row.inheritance == 0) continue;
        EXPECT_EQ(row.color, rep->GetAttributeSet().GetColor());
        EXPECT_EQ(0xFFu, rep->GetAttributeSet().GetColorMode());
    }

    // A representation made without a feature has no status to look up, and its inheritance mode
    // is reset to 0 as well.
    Kyr2DAnnotationRep empty;
    empty.SetInheritanceMode(7);
    empty.ApplyColorStatus();
    EXPECT_EQ(0, empty.GetInheritanceMode());
}

TEST_F(AnnotationRepTest, TheTextBlockFrameMakesABagOfFourLines) {
    // The pointer leads to the representation's own four corners, so writing through it sets the
    // frame that TextBlocRep reads.
    KyrMathPoint2Df* frame = rep->GetTextBlockFrame();
    frame[0] = {0, 0};
    frame[1] = {4, 0};
    frame[2] = {4, 2};
    frame[3] = {0, 2};
    Kyr2DBagRep* bag = rep->TextBlocRep();
    ASSERT_NE(nullptr, bag);
    ASSERT_EQ(4u, bag->GetChildren().size());
    for (int side = 0; side < 4; ++side) {
        auto* line = dynamic_cast<Kyr2DLineRep*>(bag->GetChildren()[static_cast<size_t>(side)]);
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(frame[side], line->GetStart());
        // The remainder closes the frame: side 3 runs from corner 3 back to corner 0, that is from
        // (0, 2) to (0, 0).
        EXPECT_EQ(frame[(side + 1) % 4], line->GetEnd());
        // The bag is the only holder of each line, so destroying the bag is all the clean-up the
        // test needs.
        EXPECT_EQ(1, line->GetReferenceCount());
    }
    bag->Destroy();
}

TEST_F(AnnotationRepTest, TheFirstBoundSetsTheBoundingElementAndLaterOnesWidenIt) {
    EXPECT_FALSE(rep->IsBound());
    rep->UpdateBound(Kyr2DBoundingBox(1, 2, 1, 2));
    EXPECT_TRUE(rep->IsBound());
    EXPECT_EQ(Kyr2DBoundingBox(1, 2, 1, 2), rep->GetBoundingElement());
    // A box is given as x minimum, x maximum, y minimum, y maximum. Joining x 1 to 2 with -1 to 0
    // gives -1 to 2, and y 1 to 2 with 3 to 5 gives 1 to 5.
    rep->UpdateBound(Kyr2DBoundingBox(-1, 0, 3, 5));
    EXPECT_EQ(Kyr2DBoundingBox(-1, 2, 1, 5), rep->GetBoundingElement());
}

TEST_F(AnnotationRepTest, AnArcBoxReachesTheQuadrantPointsStrictlyWithinTheArc) {
    struct Row {
        float start, end;
        Kyr2DBoundingBox expected;
    };
    const float c = static_cast<float>(std::cos(0.1)), s = static_cast<float>(std::sin(0.1));
    // The centre is (10, 5) and the radius 2. In the last row the quadrant points give the top, 7,
    // and the left, 8; the start point gives the right, about 11.41, and the end point the bottom,
    // about 3.59.
    const Row rows[] = {
        // Across angle 0: the point at angle 0 widens the box.
        {-0.1f, 0.1f, Kyr2DBoundingBox(10 + 2 * c, 12, 5 - 2 * s, 5 + 2 * s)},
        // A quarter from 0 to pi/2 ends on both quadrant points, which are not strictly within.
        {0.0f, static_cast<float>(KyrPI / 2), Kyr2DBoundingBox(10, 12, 5, 7)},
        // Past 2 pi: the point at angle 0 (as 2 pi) is within.
        {6.0f, 6.5f, Kyr2DBoundingBox(10 + 2 * static_cast<float>(std::cos(6.0)), 12,
                                      5 + 2 * static_cast<float>(std::sin(6.0)),
                                      5 + 2 * static_cast<float>(std::sin(6.5)))},
        // A half from pi/4 to 5pi/4 takes pi/2 and pi.
        {static_cast<float>(KyrPI / 4), static_cast<float>(5 * KyrPI / 4),
         Kyr2DBoundingBox(8, 10 + 2 * static_cast<float>(std::cos(KyrPI / 4)),
                          5 + 2 * static_cast<float>(std::sin(5 * KyrPI / 4)), 7)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        // The box is newly allocated and belongs to the caller, which deletes it at the end of the
        // round.
        Kyr2DBoundingBox* box = ComputeArcBoundingBox(10, 5, 2, row.start, row.end);
        ASSERT_NE(nullptr, box);
        EXPECT_NEAR(row.expected.GetXMin(), box->GetXMin(), 1e-5);
        EXPECT_NEAR(row.expected.GetXMax(), box->GetXMax(), 1e-5);
        EXPECT_NEAR(row.expected.GetYMin(), box->GetYMin(), 1e-5);
        EXPECT_NEAR(row.expected.GetYMax(), box->GetYMax(), 1e-5);
        delete box;
    }
}

TEST_F(AnnotationRepTest, APolylineBoxSpansItsPoints) {
    // Pairs of x and y: (3, -1), (-2, 4) and (0, 0). The count passed below is 3 points, not 6
    // numbers.
    const float points[6] = {3, -1, -2, 4, 0, 0};
    Kyr2DBoundingBox* box = ComputePolylineBoundingBox(points, 3);
    EXPECT_EQ(Kyr2DBoundingBox(-2, 3, -1, 4), *box);
    delete box;
}

TEST_F(AnnotationRepTest, ItsOwnDrawingHandsTheIdentifiersAndSkipsTheDoNotDrawMark) {
    // Each line meets another fate: the first is drawn, the second carries the do-not-draw mark,
    // and the third has an identifier that the render refuses.
    auto lines = Fill({Identifier(2, 0, 1), Identifier(31, 0), Identifier(1, 0)});
    KyrGraphicAttributeSet hidden;
    hidden.SetDoNotDraw(true);
    rep->SetAttribut(2, hidden);
    KyrRender render;
    render.Refuse(Identifier(1, 0));
    rep->DrawShading(render, 0);
    ASSERT_EQ(1u, render.GetDrawn().size());
    EXPECT_EQ(lines[0], render.GetDrawn()[0].primitive);
    EXPECT_TRUE(render.GetDrawn()[0].identified);
    EXPECT_EQ(Identifier(2, 0, 1), render.GetDrawn()[0].identifier);

    // Drops the line recorded above; otherwise the hidden representation could not be told from
    // one that drew.
    render.Clear();
    rep->SetHidden(true);
    rep->DrawShading(render, 0);
    EXPECT_TRUE(render.GetDrawn().empty());
}

TEST(AnnotA2XMigrationOff, WithoutTheVariableTheSwitchIsOffAndStaysOff) {
    // The test means something only when the process was started without the variable, so it stops
    // here if it is set.
    ASSERT_EQ(nullptr, std::getenv("Kyr_AnnotA2XMigration"));
    VelmoraEnsureRegistered();
    // The overlay comes after the registration and no longer turns the switch on.
    KyrSetEnvOverlay("Kyr_AnnotA2XMigration", "1");
    EXPECT_FALSE(Kyr_AnnotA2XMigration::IsDefined());
    // The overlay would outlast this test and reach later ones in the same process.
    KyrResetEnvOverlay("Kyr_AnnotA2XMigration");
}
