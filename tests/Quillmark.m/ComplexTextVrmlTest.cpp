// The VRML 2 maker of complex texts, found the way the export finds it, writing through the export's options;
// the text is read back by the tests' own VRML 2 reader.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KyrDrwComplexTextRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrProtocolVrmlMaker.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrml2MakerDrwComplexTextRep.h"
#include "KyrVrmlOptions.h"
#include "TestVrml2Parser.h"
#include "VelmoraTest.h"

namespace {
// A primitive of a class no VRML 2 maker is registered for.
class UnexportedGP : public KyrGraphicPrimitive {
    // The class has an identity of its own, so the search for a maker by class ends without one.
    // The colour test uses it to see what a skipped primitive does to the count of its group.
    KyrDeclareClass;
};
KyrImplementClass(UnexportedGP, Implementation, KyrGraphicPrimitive, KyrNull);

// A line from (x, 0) to (x + 1, 2). The tests give it to the representation, and TearDown's count
// of live primitives shows whether it went away with it.
KyrGraphicPrimitive* NewLine(float x) {
    const float points[4] = {x, 0, x + 1, 2};
    return new Kyr2DLineGP(points, 2);
}
// In the first word the top byte is the colour mode, here 0xFF, and bit 7 is clear; the tests read
// both back from the journal. The colour holds red in its top byte and alpha in its lowest.
KyrGraphicAttributeSet Coloured(uint32_t rgba) {
    return KyrGraphicAttributeSet(0xFF040400u, rgba);
}
Kyr3x3Matrix Placement(float a11, float a12, float a21, float a22, float tx, float ty) {
    return Kyr3x3Matrix(a11, a12, a21, a22, tx, ty);
}
// Collects at every depth, a shape before whatever is nested in it, so the list follows the order
// in the written text. The colour tests rely on that when they match shapes to primitives by
// index.
std::vector<std::shared_ptr<TestVrmlNode>> Shapes(const TestVrmlNode& node) {
    std::vector<std::shared_ptr<TestVrmlNode>> shapes;
    for (const auto& child : node.Children()) {
        if (child->type == "Shape") shapes.push_back(child);
        auto inner = Shapes(*child);
        shapes.insert(shapes.end(), inner.begin(), inner.end());
    }
    return shapes;
}
}  // namespace

// A test fills the representation, calls Write, then reads the result twice: as calls in the
// options' journal and as nodes through Root. The fixture owns the representation and the options,
// and TearDown checks that no maker or primitive outlives them.
class ComplexTextVrmlTest : public VelmoraTest {
protected:
    void TearDown() override {
        // The representation has to go first, since its primitives would otherwise still be
        // counted below.
        rep->Destroy();
        EXPECT_EQ(liveMakers, KyrVizBaseCodeExtension::LiveCount());
        EXPECT_EQ(livePrimitives, KyrGraphicPrimitive::LiveCount());
    }
    // A new representation and new options.
    void Reset() {
        // The old representation is destroyed before its pointer is overwritten. New options bring
        // an empty journal, a text with only the header, and default modes, so the cases of a
        // table don't influence each other.
        rep->Destroy();
        rep = new KyrDrwComplexTextRep();
        optionsHeld = std::make_unique<KyrVrml2Options>();
    }
    // Writes the representation with its maker as the export finds it; the maker's answer.
    int Write() {
        auto* maker = dynamic_cast<KyrProtocolVrml2Maker*>(
            KyrVizBaseCodeExtension::GetExt(rep, KyrProtocolVrml2Maker::ClassID()));
        EXPECT_NE(nullptr, maker);
        // -1 is none of the answers the tests expect from a maker, which are 0 and 1, so a failed
        // search can't pass for either.
        if (!maker) return -1;
        int answer = maker->Write(&options());
        // The search hands over a reference; without this release TearDown would find one live
        // maker too many.
        maker->Release();
        return answer;
    }
    // Parses what was written; the one root node (null, with a failure, otherwise).
    std::shared_ptr<TestVrmlNode> Root() {
        EXPECT_TRUE(parser.Parse(options().Text())) << parser.Error() << "\n" << options().Text();
        EXPECT_EQ(1u, parser.Roots().size()) << options().Text();
        return parser.Roots().size() == 1 ? parser.Roots().front() : nullptr;
    }

    // Both counts are taken when the fixture is built, before the test makes anything. Comparing
    // with them rather than with zero keeps objects that were alive earlier from failing the test.
    int liveMakers = KyrVizBaseCodeExtension::LiveCount();
    int livePrimitives = KyrGraphicPrimitive::LiveCount();
    KyrDrwComplexTextRep* rep = new KyrDrwComplexTextRep();
    // Held by pointer so that a test can replace the options and keep the representation, as the
    // test of refused nodes does.
    std::unique_ptr<KyrVrml2Options> optionsHeld = std::make_unique<KyrVrml2Options>();
    KyrVrml2Options& options() { return *optionsHeld; }
    TestVrml2Parser parser;
};

TEST_F(ComplexTextVrmlTest, TheMakerIsRegisteredForComplexTextsAtLoad) {
    const KyrVizBaseCodeExtensionID* id =
        KyrVizBaseCodeExtensionID::Find("KyrDrwComplexTextRep", KyrProtocolVrml2Maker::ClassID());
    ASSERT_NE(nullptr, id);
    EXPECT_STREQ("KyrVrml2MakerDrwComplexTextRep", id->GetExtensionName());
    // The search and the maker's own ID give the same object, not merely an equal one.
    EXPECT_EQ(KyrVrml2MakerDrwComplexTextRep::ID(), id);
    KyrVizBaseCodeExtension* made = id->Create();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(id, made->GetID());
    made->Release();
}

TEST_F(ComplexTextVrmlTest, NothingIsWrittenWithoutOptionsRepresentationOrSomethingToDraw) {
    // The representation starts out drawable, so each refusal below has one cause only.
    rep->AddGroup(1);
    rep->AddPrimitive(NewLine(0));
    // No options().
    auto* maker = dynamic_cast<KyrProtocolVrml2Maker*>(
        KyrVizBaseCodeExtension::GetExt(rep, KyrProtocolVrml2Maker::ClassID()));
    ASSERT_NE(nullptr, maker);
    EXPECT_EQ(1, maker->Write(nullptr));
    maker->Release();
    // No representation.
    KyrVizBaseCodeExtension* bare = KyrVrml2MakerDrwComplexTextRep::Create();
    EXPECT_EQ(1, static_cast<KyrProtocolVrml2Maker*>(bare)->Write(&options()));
    bare->Release();
    // Hidden: bit 3 of the representation's first word.
    rep->SetGraphicAttributeSet(KyrGraphicAttributeSet(0xFD040408u, 0xFF0000FFu));
    EXPECT_EQ(1, Write());
    // Checked once for all three attempts: no call reached the options, and the text is the header
    // that new options already hold.
    EXPECT_TRUE(options().Journal().empty());
    EXPECT_EQ("#VRML V2.0 utf8\n", options().Text());
}

TEST_F(ComplexTextVrmlTest, ARepresentationWithoutPrimitiveWritesNothing) {
    // The group announces three primitives and the list has none. The list decides: nothing is
    // written and the answer is 1, whereas a primitive without any group still produces an empty
    // outer node.
    rep->AddGroup(3, nullptr);
    EXPECT_EQ(1, Write());
    EXPECT_TRUE(options().Journal().empty());
    EXPECT_EQ("#VRML V2.0 utf8\n", options().Text());
}

// The node tree of the edge cases: groups given by count and placement (null: none; I: the identity).
TEST_F(ComplexTextVrmlTest, NodeTreeOfEachEdgeCase) {
    const Kyr3x3Matrix identity;
    const Kyr3x3Matrix moved = Placement(1, 0, 0, 1, 5, 6);
    struct Group {
        unsigned short count;
        const Kyr3x3Matrix* matrix;
    };
    // The primitives form one flat list from which each group takes its count in turn. For counts
    // 1 placed and 2 unplaced, the first line goes into a Transform and the other two directly
    // into the outer Group.
    const struct {
        const char* name;
        std::vector<Group> groups;
        int primitives;
        const char* tree;
    } cases[] = {
        {"one group without placement", {{2, nullptr}}, 2, "Group[Shape,Shape]"},
        {"one group placed by the identity", {{2, &identity}}, 2, "Group[Shape,Shape]"},
        {"one placed group", {{2, &moved}}, 2, "Group[Transform[Shape,Shape]]"},
        {"a placed and an unplaced group", {{1, &moved}, {2, nullptr}}, 3, "Group[Transform[Shape],Shape,Shape]"},
        {"a last empty placed group is not visited", {{2, &moved}, {0, &moved}}, 2, "Group[Transform[Shape,Shape]]"},
        {"an empty placed group elsewhere opens and closes", {{0, &moved}, {1, &moved}}, 1,
         "Group[Transform[],Transform[Shape]]"},
        {"only the last empty group is skipped", {{0, nullptr}, {0, &moved}, {1, nullptr}, {0, &moved}}, 1,
         "Group[Transform[],Shape]"},
        {"no group at all", {}, 1, "Group[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        for (const Group& group : c.groups) rep->AddGroup(group.count, group.matrix);
        for (int i = 0; i < c.primitives; ++i) rep->AddPrimitive(NewLine(static_cast<float>(i)));
        EXPECT_EQ(0, Write());
        // Every node opened, even for an empty group, must have been closed by the end.
        EXPECT_EQ(0, options().GetOpenNodeCount());
        auto root = Root();
        if (root) {
            EXPECT_EQ(c.tree, root->Tree());
        }
    }
}

TEST_F(ComplexTextVrmlTest, EachTransformRecomposesIntoItsGroupsMatrix) {
    // A VRML Transform holds translation, rotations and scale rather than a matrix, and different
    // values can describe the same map. The test therefore puts the fields together again and
    // compares the resulting map.
    const Kyr3x3Matrix matrices[] = {
        Placement(1, 0, 0, 1, 12.5f, -3),                                // a translation
        Placement(std::cos(0.7f), std::sin(0.7f), -std::sin(0.7f), std::cos(0.7f), 1, 2),  // a rotation
        Placement(3, 0, 0, 0.5f, 0, 0),                                  // a non-uniform scale
        Placement(2, 1, 0.5f, 1.5f, -4, 9),                              // a general map
        Placement(1, 0.3f, 0.8f, 1, 0, 0),                               // a shear
        Placement(-1, 0, 0, 1, 7, 0),                                    // a mirror
        Placement(0.2f, -1.7f, 2.4f, 0.6f, 100, 200),                    // a mirror with a turn
    };
    for (const Kyr3x3Matrix& matrix : matrices) {
        // One primitive for each group makes the transforms come out in the order of the matrices,
        // so both can share an index.
        rep->AddGroup(1, &matrix);
        rep->AddPrimitive(NewLine(0));
    }
    ASSERT_EQ(0, Write());
    auto root = Root();
    ASSERT_TRUE(root);
    auto transforms = root->Children();
    ASSERT_EQ(7u, transforms.size());
    for (size_t i = 0; i < transforms.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ("Transform", transforms[i]->type);
        TestVrmlAffine map;
        ASSERT_TRUE(TestVrml2Parser::Recompose(*transforms[i], map));
        KyrMathVector2Df a, b;
        KyrMathPoint2Df o;
        matrices[i].GetComponents(a, b, o);
        // The order is that of the map read back: first axis, second axis, shift.
        const double expected[6] = {a.GetX(), a.GetY(), b.GetX(), b.GetY(), o.GetX(), o.GetY()};
        // The tolerance is 1e-5 for values up to 1 and grows with larger ones: a shift of 200 may
        // be off by 0.002.
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(expected[j], map.m[j], 1e-5 * std::max(1.0, std::fabs(expected[j]))) << j;
    }
}

TEST_F(ComplexTextVrmlTest, EachShapeTakesItsPrimitivesColourInKOrderPastPrimitivesWithoutMaker) {
    const uint32_t colours[] = {0xFF000080u, 0x00FF00FFu, 0x0000FFFFu, 0x102030FFu, 0x80808040u};
    const Kyr3x3Matrix turned = Placement(0, 1, -1, 0, 3, 3);
    rep->AddGroup(2, &turned);
    rep->AddGroup(3, nullptr);
    rep->AddPrimitive(NewLine(0), Coloured(colours[0]));
    // It uses up the second place of the first group. Were it not counted, the next line would
    // move into the Transform and the tree below would read Transform[Shape,Shape].
    rep->AddPrimitive(new UnexportedGP, Coloured(colours[1]));  // skipped, still counted
    rep->AddPrimitive(NewLine(2), Coloured(colours[2]));
    rep->AddPrimitive(new Kyr2DArcCircleGP(KyrMathPoint2Df(0, 0), 2.0f, 0.0f, 1.0f), Coloured(colours[3]));
    rep->AddPrimitive(NewLine(4), Coloured(colours[4]));
    ASSERT_EQ(0, Write());
    auto root = Root();
    ASSERT_TRUE(root);
    EXPECT_EQ("Group[Transform[Shape],Shape,Shape,Shape]", root->Tree());
    auto shapes = Shapes(*root);
    // The second colour is left out, as its primitive has no shape.
    const uint32_t expected[] = {colours[0], colours[2], colours[3], colours[4]};
    ASSERT_EQ(4u, shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        double rgba[4];
        ASSERT_TRUE(TestVrml2Parser::Colour(*shapes[i], rgba));
        // The shift picks one byte for each channel: c = 0 shifts by 24 for red, c = 3 by 0 for
        // alpha. The alpha 0x80 of the first colour is expected as 128 / 255, about 0.502.
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(((expected[i] >> (24 - 8 * c)) & 0xFFu) / 255.0, rgba[c], 1e-6) << c;
    }
    // The colour mode byte and bit 7 of the primitive's word come with its set.
    for (const KyrVrmlJournalEntry& entry : options().Journal())
        if (entry.call == "SetColor") {
            EXPECT_EQ(0xFFu, entry.mode);
            EXPECT_EQ(0, entry.flag);
        }
}

TEST_F(ComplexTextVrmlTest, APrimitiveWithoutSetIsColouredByThePresetNotByThePrimitiveBefore) {
    rep->AddGroup(2);
    // This set differs from the preset in mode, flag and colour, so anything carried over to the
    // second line would show.
    rep->AddPrimitive(NewLine(0), KyrGraphicAttributeSet(0x12040480u, 0xFF0000FFu));
    rep->AddPrimitive(NewLine(1));
    ASSERT_EQ(0, Write());
    std::vector<KyrVrmlJournalEntry> colours;
    for (const KyrVrmlJournalEntry& entry : options().Journal())
        if (entry.call == "SetColor") colours.push_back(entry);
    ASSERT_EQ(2u, colours.size());
    EXPECT_EQ(0x12u, colours[0].mode);
    EXPECT_EQ(1, colours[0].flag);  // bit 7 of 0x12040480
    // The preset is opaque black: 255 is zero in the three colour bytes and full in alpha. Red
    // carried over from the first line would read 1.0 below instead of 0.0.
    EXPECT_EQ(KyrGraphicAttributeSet(0xFD040400u, 255u), colours[1].set);
    EXPECT_EQ(0xFDu, colours[1].mode);
    auto root = Root();
    ASSERT_TRUE(root);
    auto shapes = Shapes(*root);
    ASSERT_EQ(2u, shapes.size());
    double rgba[4];
    ASSERT_TRUE(TestVrml2Parser::Colour(*shapes[1], rgba));
    EXPECT_EQ(0.0, rgba[0]);
    EXPECT_EQ(1.0, rgba[3]);
}

TEST_F(ComplexTextVrmlTest, InheritanceOfTheRepresentationsColour) {
    // Either bit, 0x4 or 0x400, is enough for the representation to pass on its colour, and 0x3
    // contains neither. When the options already inherit, the colour isn't set again even though
    // both bits are present.
    const struct {
        const char* name;
        int optionsMode;
        int repMode;
        bool repColourSet;
        int modeAfter;
    } cases[] = {
        {"bit 0x4 of the representation", 0, 0x4, true, 0},
        {"bit 0x400 of the representation", 0, 0x400, true, 0},
        {"no inheritance bit", 0, 0x3, false, 0},
        {"already on in the options", 1, 0x404, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        options().SetInheritanceMode(c.optionsMode);
        rep->SetInheritanceMode(c.repMode);
        // Green for the representation and red for the primitive let the red channel alone decide:
        // 0 under inheritance, 1 when the primitive's own colour is used.
        rep->SetGraphicAttributeSet(Coloured(0x00FF00FFu));
        rep->AddGroup(1);
        rep->AddPrimitive(NewLine(0), Coloured(0xFF0000FFu));
        ASSERT_EQ(0, Write());
        // The write leaves the inheritance mode as it found it, whether or not it had to turn it
        // on.
        EXPECT_EQ(c.modeAfter, options().GetInheritanceMode());
        bool sawRepColour = false;
        for (const KyrVrmlJournalEntry& entry : options().Journal())
            sawRepColour = sawRepColour || (entry.call == "SetColor" && entry.set.GetColor() == 0x00FF00FFu);
        EXPECT_EQ(c.repColourSet, sawRepColour);
        // Under inheritance the shape keeps the representation's colour (already on: the one set before, black).
        auto root = Root();
        ASSERT_TRUE(root);
        auto shapes = Shapes(*root);
        ASSERT_EQ(1u, shapes.size());
        double rgba[4];
        ASSERT_TRUE(TestVrml2Parser::Colour(*shapes[0], rgba));
        // Only the row without an inheritance bit expects 1.0; the condition groups as (colour set
        // or options mode on).
        EXPECT_EQ(c.repColourSet || c.optionsMode ? 0.0 : 1.0, rgba[0]);
    }
}

TEST_F(ComplexTextVrmlTest, EditModeIsSetAndKeptAfterTheWrite) {
    rep->AddGroup(1);
    rep->AddPrimitive(NewLine(0));
    ASSERT_EQ(0, options().GetEditMode());
    ASSERT_EQ(0, Write());
    // Unlike the inheritance mode, the edit mode is not put back.
    EXPECT_EQ(1, options().GetEditMode());
}

TEST_F(ComplexTextVrmlTest, ARefusedOuterNodeWritesNothingAndARefusedGroupLeavesItsPrimitivesOutside) {
    const Kyr3x3Matrix moved = Placement(2, 0, 0, 2, 1, 1);
    rep->AddGroup(1, &moved);
    rep->AddGroup(1, &moved);
    rep->AddPrimitive(NewLine(0));
    rep->AddPrimitive(NewLine(1));
    // The number says which opening is refused, counted from 1: the outer Group is the first, the
    // Transform of the first group the second.
    options().RefuseGroupNode(1);
    // The answer is 0 although nothing was written, so 0 alone does not prove that there is
    // output.
    EXPECT_EQ(0, Write());
    EXPECT_EQ("#VRML V2.0 utf8\n", options().Text());
    ASSERT_EQ(1u, options().Journal().size());
    EXPECT_EQ("OpenGroupNode", options().Journal()[0].call);

    // New options drop the refusal and the journal, while the same representation is written
    // again.
    optionsHeld = std::make_unique<KyrVrml2Options>();
    options().RefuseGroupNode(2);
    EXPECT_EQ(0, Write());
    // A refused node must not be closed either; an extra close would end the outer Group early and
    // leave the second Transform outside it.
    EXPECT_EQ(0, options().GetOpenNodeCount());
    auto root = Root();
    ASSERT_TRUE(root);
    EXPECT_EQ("Group[Shape,Transform[Shape]]", root->Tree());
}

// Group counts that pass the end of the flat list: the write stops there, reported, with every node closed and
// no primitive read past the list.
TEST_F(ComplexTextVrmlTest, CountsPastTheEndOfTheListStopThereInClosedNodes) {
    const Kyr3x3Matrix moved = Placement(1, 0, 0, 1, 4, 0);
    // In the first case the second group claims five, finds one and stops. In the second, 65535 is
    // the largest count the type holds, and the group after it is not opened. In the third the
    // second group opens, finds the end at once and closes, and the third is not reached.
    const struct {
        const char* name;
        std::vector<unsigned short> counts;
        int primitives;
        const char* tree;
    } cases[] = {
        {"the second group passes the end", {2, 5}, 3, "Group[Transform[Shape,Shape],Transform[Shape]]"},
        {"the first group passes the end", {65535, 1}, 2, "Group[Transform[Shape,Shape]]"},
        {"a group after the end", {1, 1, 1}, 1, "Group[Transform[Shape],Transform[]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Each round expects exactly one report, so those of the round before must go.
        ClearChecks();
        for (unsigned short count : c.counts) rep->AddGroup(count, &moved);
        for (int i = 0; i < c.primitives; ++i) rep->AddPrimitive(NewLine(static_cast<float>(i)));
        EXPECT_EQ(0, Write());
        EXPECT_EQ(0, options().GetOpenNodeCount());
        // The closed nodes alone wouldn't show a read beyond the list, so the representation's own
        // count of such reads is checked too.
        EXPECT_EQ(0, rep->GetReadsPastEnd());
        auto root = Root();
        if (root) {
            EXPECT_EQ(c.tree, root->Tree());
        }
        const std::vector<CheckReport> expected = {
            {"BOOL IS FALSE", "", "Velmora\\Quillmark.m\\src\\KyrVrml2MakerDrwComplexTextRep"}};
        EXPECT_EQ(expected, Checks());
    }
}
