// The VRML export of a 2D annotation representation: its two makers, registered at load, set colours in the
// export options and hand lines and texts (VRML 1), and lines, texts and arcs (VRML 2), to the host's makers of
// those primitives; polygons are written by neither.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "KyrEDrw2DAnnotationRepVrml.h"
#include "KyrEDrw2DAnnotationRepVrml2.h"
#include "KyrGraphicPrimitive.h"
#include "KyrProtocolVrmlMaker.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrmlOptions.h"
#include "VelmoraTest.h"

namespace {
KyrGraphicPrimitive* NewLine() {
    const float points[4] = {0, 0, 10, 0};
    return new Kyr2DLineGP(points, 2, 1, 0);
}
KyrGraphicPrimitive* NewText() {
    return new Kyr2DGeometricTextGP(KyrMathPoint2Df(2, 3), KyrUnicodeString("100"), 3.5f, 0, 0, 0, nullptr, 0, 0.0f,
                                    0.0f, 0.0f, 0.0f);
}
// The polygon has no entry in either journal, which shows that both makers pass over it.
KyrGraphicPrimitive* NewPolygon() {
    const float points[6] = {0, 0, 1, 0, 0, 1};
    return new Kyr2DPolygonGP(points, 3, 1);
}
// A set of an explicit colour.
KyrGraphicAttributeSet Colored(uint32_t rgba) {
    // The sets made here share their flags and differ in colour only, so a colour found in the
    // journal tells which primitive it was set for.
    return KyrGraphicAttributeSet(0xFF040400u, rgba);
}
// The calls of a journal, a write named by the class it wrote.
std::vector<std::string> Calls(const KyrVrmlExportJournal& options) {
    // Putting the class in place of the word Write lets one comparison check both the order of the
    // calls and the kind of each primitive written.
    std::vector<std::string> calls;
    for (const KyrVrmlJournalEntry& entry : options.Journal())
        calls.push_back(entry.call == "Write" ? entry.className : entry.call);
    return calls;
}
}  // namespace

class AnnotationRepVrmlTest : public VelmoraTest {
protected:
    void TearDown() override {
        // Destroying the representation frees its primitives, so it comes before both counts. A
        // maker that a test forgot to release shows up in the first count.
        rep->Destroy();
        EXPECT_EQ(liveMakers, KyrVizBaseCodeExtension::LiveCount());
        EXPECT_EQ(livePrimitives, KyrGraphicPrimitive::LiveCount());
    }
    // The line, circle arc, polygon, elliptic arc, line and text of the representation, each in its own colour.
    void Fill() {
        // The polygon stands at position 3, between primitives that are written, so a maker that
        // stopped at it instead of skipping it would lose positions 4 to 6.
        rep->AddGP(1, NewLine(), Colored(0x11111111u), 2010000);
        rep->AddGP(2, new Kyr2DArcCircleGP(KyrMathPoint2Df(0, 0), 5.0f, 0.0f, 1.0f), Colored(0x22222222u), 2020000);
        rep->AddGP(3, NewPolygon(), Colored(0x33333333u), 4010000);
        rep->AddGP(4, new Kyr2DArcEllipseGP(KyrMathPoint2Df(1, 1), 2.0f, 1.0f, 0.0f, 3.0f), Colored(0x44444444u),
                   2030000);
        rep->AddGP(5, NewLine(), Colored(0x55555555u), 31000000);
        rep->AddGP(6, NewText(), Colored(0x66666666u), 1010000);
    }
    // Finds the representation's maker of the protocol the way the host finds it, writes into the options (null
    // for none), expecting 0, and releases it; false when there is no maker.
    template <class Maker, class Options>
    bool WriteWith(Options* options) {
        // A cast of null is null, so a protocol without a maker and a maker of another protocol
        // both end in the answer false.
        auto* maker = dynamic_cast<Maker*>(KyrVizBaseCodeExtension::GetExt(rep, Maker::ClassID()));
        if (!maker) return false;
        EXPECT_EQ(0, maker->Write(options));
        // GetExt hands out a reference; without this release the live count of makers would not
        // return to its start.
        maker->Release();
        return true;
    }

    // Both counts are read before the representation is made, since members are initialised in the
    // order of their declaration.
    int liveMakers = KyrVizBaseCodeExtension::LiveCount();
    int livePrimitives = KyrGraphicPrimitive::LiveCount();
    Kyr2DAnnotationRep* rep = new Kyr2DAnnotationRep();
};

TEST_F(AnnotationRepVrmlTest, BothMakersAreRegisteredForTheRepresentationAtLoad) {
    const struct {
        const char* protocol;
        const char* name;
    } cases[] = {{"KyrProtocolVrmlMaker", "KyrEDrw2DAnnotationRepVrml"},
                 {"KyrProtocolVrml2Maker", "KyrEDrw2DAnnotationRepVrml2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        const KyrVizBaseCodeExtensionID* id = KyrVizBaseCodeExtensionID::Find("Kyr2DAnnotationRep", c.protocol);
        ASSERT_NE(nullptr, id);
        EXPECT_STREQ(c.name, id->GetExtensionName());
        KyrVizBaseCodeExtension* maker = KyrVizBaseCodeExtension::GetExt(rep, c.protocol);
        ASSERT_NE(nullptr, maker);
        EXPECT_EQ(id, maker->GetID());
        // Both sides are compared as plain addresses. The step through KyrRep matters because a
        // base part may lie at another address than the whole object.
        EXPECT_EQ(static_cast<void*>(static_cast<KyrRep*>(rep)), maker->GetImpl());
        maker->Release();
    }
    // The identifier that each maker class answers has to be the very object found in the
    // registry, not an equal one.
    EXPECT_EQ(KyrEDrw2DAnnotationRepVrml::ID(),
              KyrVizBaseCodeExtensionID::Find("Kyr2DAnnotationRep", KyrProtocolVrmlMaker::ClassID()));
    EXPECT_EQ(KyrEDrw2DAnnotationRepVrml2::ID(),
              KyrVizBaseCodeExtensionID::Find("Kyr2DAnnotationRep", KyrProtocolVrml2Maker::ClassID()));
}

TEST_F(AnnotationRepVrmlTest, EveryMakerOfTheLibraryCreatesItsClassAndAnswersItsIdentifier) {
    int walked = 0;
    for (const KyrVizBaseCodeExtensionID* id : KyrVizBaseCodeExtensionID::List()) {
        // The list holds the extensions of the whole process; the first seven characters pick out
        // those of this library.
        if (std::strncmp(id->GetExtensionName(), "KyrEDrw", 7) != 0) continue;
        SCOPED_TRACE(id->GetExtensionName());
        ++walked;
        KyrVizBaseCodeExtension* made = id->Create();
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(id, made->GetID());
        // A maker created from its identifier alone is attached to no representation.
        EXPECT_EQ(nullptr, made->GetImpl());
        const bool vrml1 = std::strcmp(id->GetProtocolName(), KyrProtocolVrmlMaker::ClassID()) == 0;
        // Each maker serves just one of the two protocols: it must cast to the one it is
        // registered for and must not cast to the other.
        EXPECT_EQ(vrml1, dynamic_cast<KyrProtocolVrmlMaker*>(made) != nullptr);
        EXPECT_EQ(!vrml1, dynamic_cast<KyrProtocolVrml2Maker*>(made) != nullptr);
        made->Release();
    }
    // Without this count the test would also pass if no maker had been registered and the loop had
    // skipped everything.
    EXPECT_EQ(2, walked);
}

TEST_F(AnnotationRepVrmlTest, VrmlOneSetsTheRepresentationsColourOnceThenWritesItsLines) {
    Fill();
    // Its colour differs from the six colours of the primitives, so the journal shows whether the
    // representation's own colour was used.
    KyrGraphicAttributeSet own(0xFF040480u, 0xAB0000FFu);
    rep->SetAttributeSet(own);
    KyrVrmlOptions options;
    ASSERT_TRUE(WriteWith<KyrProtocolVrmlMaker>(&options));
    // Of the six primitives three are written, after a single colour: VRML 1 leaves out both arcs
    // and the polygon and does not set the primitives' own colours.
    EXPECT_EQ((std::vector<std::string>{"SetColor", "Kyr2DLineGP", "Kyr2DLineGP", "Kyr2DGeometricTextGP"}),
              Calls(options));
    const KyrVrmlJournalEntry& color = options.Journal().front();
    EXPECT_EQ(0xFFu, color.mode);
    EXPECT_EQ(1, color.flag);
    EXPECT_EQ(own.GetFlags(), color.set.GetFlags());
    EXPECT_EQ(own.GetColor(), color.set.GetColor());
    EXPECT_EQ(0, color.last);
    // Entry 0 is the colour, so the writes start at entry 1 and follow the order of the
    // representation: positions 1, 5 and 6.
    EXPECT_EQ(rep->GetGP(1), options.Journal()[1].object);
    EXPECT_EQ(rep->GetGP(5), options.Journal()[2].object);
    EXPECT_EQ(rep->GetGP(6), options.Journal()[3].object);
}

TEST_F(AnnotationRepVrmlTest, ALineAnArcAndATextWriteTwoPrimitivesInVrmlOneAndThreeInVrmlTwo) {
    rep->AddGP(1, NewLine(), Colored(0x11111111u), 2010000);
    rep->AddGP(2, new Kyr2DArcCircleGP(KyrMathPoint2Df(0, 0), 5.0f, 0.0f, 1.0f), Colored(0x22222222u), 2020000);
    rep->AddGP(3, NewText(), Colored(0x33333333u), 1010000);
    auto written = [](const KyrVrmlExportJournal& options) {
        int count = 0;
        // The comparison adds 1 for a write and 0 for a colour, so the differing number of colour
        // calls does not disturb the count.
        for (const KyrVrmlJournalEntry& entry : options.Journal()) count += entry.call == "Write";
        return count;
    };
    KyrVrmlOptions options1;
    KyrVrml2Options options2;
    ASSERT_TRUE(WriteWith<KyrProtocolVrmlMaker>(&options1));
    ASSERT_TRUE(WriteWith<KyrProtocolVrml2Maker>(&options2));
    // The arc makes the difference: the line and the text are written by both makers, the arc by
    // the second alone.
    EXPECT_EQ(2, written(options1));
    EXPECT_EQ(3, written(options2));
}

TEST_F(AnnotationRepVrmlTest, VrmlTwoWritesLinesAndArcsEachInItsOwnColour) {
    Fill();
    KyrVrml2Options options;
    ASSERT_TRUE(WriteWith<KyrProtocolVrml2Maker>(&options));
    // Here a colour goes before each write, so five written primitives make ten entries.
    EXPECT_EQ(
        (std::vector<std::string>{"SetColor", "Kyr2DLineGP", "SetColor", "Kyr2DArcCircleGP", "SetColor",
                                  "Kyr2DArcEllipseGP", "SetColor", "Kyr2DLineGP", "SetColor", "Kyr2DGeometricTextGP"}),
        Calls(options));
    // The positions that are written; 3 is the polygon.
    const int positions[] = {1, 2, 4, 5, 6};
    for (size_t i = 0; i < 5; ++i) {
        const int position = positions[i];
        SCOPED_TRACE(position);
        KyrGraphicAttributeSet set;
        rep->GetAttribut(position, set);
        // Colours lie at the even entries and writes at the odd ones. For i = 2, position 4, the
        // elliptic arc, has its colour in entry 4 and its write in entry 5.
        EXPECT_EQ(set.GetColor(), options.Journal()[2 * i].set.GetColor());
        EXPECT_EQ(rep->GetGP(position), options.Journal()[2 * i + 1].object);
    }
}

TEST_F(AnnotationRepVrmlTest, AnEmptyRepresentationWritesOnlyTheColourInVrmlOneAndNothingInVrmlTwo) {
    KyrVrmlOptions options1;
    KyrVrml2Options options2;
    ASSERT_TRUE(WriteWith<KyrProtocolVrmlMaker>(&options1));
    ASSERT_TRUE(WriteWith<KyrProtocolVrml2Maker>(&options2));
    // VRML 1 sets the representation's colour whether or not there is a primitive to write. VRML 2
    // sets colours only along with primitives, so it has nothing to record.
    EXPECT_EQ((std::vector<std::string>{"SetColor"}), Calls(options1));
    EXPECT_EQ(KyrGraphicAttributeSet::DefaultFlags, options1.Journal().front().set.GetFlags());
    // The mode is 0xFD for the default attributes, against 0xFF for the explicit colour set in the
    // test above.
    EXPECT_EQ(0xFDu, options1.Journal().front().mode);
    EXPECT_TRUE(options2.Journal().empty());
}

TEST_F(AnnotationRepVrmlTest, WithoutOptionsOrRepresentationNothingIsWrittenAndTheAnswerIsZero) {
    Fill();
    // The cast is needed because a bare nullptr has no type from which the template could take
    // Options.
    ASSERT_TRUE(WriteWith<KyrProtocolVrmlMaker>(static_cast<KyrVrmlOptions*>(nullptr)));
    ASSERT_TRUE(WriteWith<KyrProtocolVrml2Maker>(static_cast<KyrVrml2Options*>(nullptr)));

    // Made directly and not through GetExt, these makers have no representation, so they must
    // answer 0 and leave the options untouched.
    KyrVizBaseCodeExtension* detached1 = KyrEDrw2DAnnotationRepVrml::Create();
    KyrVizBaseCodeExtension* detached2 = KyrEDrw2DAnnotationRepVrml2::Create();
    KyrVrmlOptions options1;
    KyrVrml2Options options2;
    EXPECT_EQ(0, dynamic_cast<KyrProtocolVrmlMaker*>(detached1)->Write(&options1));
    EXPECT_EQ(0, dynamic_cast<KyrProtocolVrml2Maker*>(detached2)->Write(&options2));
    // No representation holds these two makers, so the test releases them itself to satisfy the
    // live count in TearDown.
    detached1->Release();
    detached2->Release();
    EXPECT_TRUE(options1.Journal().empty());
    EXPECT_TRUE(options2.Journal().empty());
}
