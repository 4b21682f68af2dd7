// The character-graphism description: its fields, its load from the legacy standard and its consistency, and
// the graphisms of a legacy annotation standard.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwGraphDescr.h"
#include "KyrIAnnotationStandard.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// Checks how a character graphism travels between the legacy model and its description. The
// fixture puts one graphism into the model, with settings different enough to show a mixed-up
// field. Some tests load or list it through the annotation standard, while others fill a
// description from text and look at its consistency, its keys and its behaviour without a name.
class GraphismDescription : public VelmoraTest {
protected:
    GraphismDescription() {
        model = drawing.LegacyModel();
        standard = drawing.LegacyContainer().get();
        KyrLgcCharDescription graphism;
        graphism.name = "GRAPH.A";
        graphism.font = "SSS1";
        graphism.height = 5.0;
        graphism.width = 4.0;
        graphism.slant = 15.0;
        graphism.spacing = 0.3;
        graphism.kind = 2;
        graphism.ratio = 0.8;
        graphism.alternative = 1.2;
        graphism.code = 2;
        model->Standard().characters[4] = graphism;
    }
    // The texts stand in field order, one for each of the eleven fields, so a change in that order
    // must be followed here. The selector under test goes into the third.
    static void FillAll(KyrDrwGraphDescr& description, const char* chass) {
        const char* texts[] = {"GRAPH.B", "SSS2", chass, "3.5", "1", "1.0", "3.0", "3.5", "1.0", "0.0", "0.2"};
        for (int i = 1; i <= KyrDrwGraphDescr::FieldCount; ++i)
            ASSERT_EQ(1, description.Valuate(description.GetFieldName(i), texts[i - 1]));
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrIAnnotationStandard_var standard;
};

TEST_F(GraphismDescription, ALoadFillsEveryFieldFromTheGraphism) {
    KyrDrwStdDescription* loaded = standard->GetDescription("CHARACTER_GRAPHISM", "GRAPH.A");
    ASSERT_NE(nullptr, loaded);
    EXPECT_STREQ("CHARACTER_GRAPHISM", loaded->Type());
    char font[9];
    ASSERT_EQ(S_OK, loaded->GetField("GPOLCA")->AsCharX8(font));
    // A text of four characters is padded with blanks to eight.
    EXPECT_STREQ("SSS1    ", font);
    struct Expected {
        const char* key;
        double value;
    } reals[] = {{"GHAUCA", 5.0}, {"GHAUTE", 5.0}, {"GLARCA", 4.0}, {"GANGIN", 15.0},
                 {"GSPICA", 0.3}, {"GVALRA", 0.8}, {"GTAUHO", 1.2}};
    for (const Expected& e : reals) {
        double value = 0.0;
        ASSERT_EQ(S_OK, loaded->GetField(e.key)->AsDouble(value)) << e.key;
        EXPECT_DOUBLE_EQ(e.value, value) << e.key;
    }
    EXPECT_EQ(2, loaded->GetField("GCHASS")->IntegerOrZero());
    EXPECT_EQ(2, loaded->GetField("GHTFLA")->IntegerOrZero());
    // The caller owns a returned description and must release it.
    loaded->Release();
    EXPECT_EQ(nullptr, standard->GetDescription("CHARACTER_GRAPHISM", "GRAPH.NONE"));
}

TEST_F(GraphismDescription, TheStandardListsItsGraphisms) {
    EXPECT_EQ(1, standard->GetDescriptionCount("CHARACTER_GRAPHISM"));
    int found = 0;
    EXPECT_EQ(1, standard->HasDescription("CHARACTER_GRAPHISM", "GRAPH.A", found));
    // The position counts the listed graphisms from 1 and is not the model number: graphism 4 is
    // found at 1.
    EXPECT_EQ(1, found);
    KyrDrwStdDescription* at = standard->GetDescriptionAt("CHARACTER_GRAPHISM", found);
    ASSERT_NE(nullptr, at);
    at->Release();
}

TEST_F(GraphismDescription, AGraphismIsNotAddedAndNothingIsReloaded) {
    KyrDrwGraphDescr description;
    FillAll(description, "1");
    // Drops earlier checks, so that the one counted below comes from AddDescription.
    ClearChecks();
    EXPECT_EQ(0, standard->AddDescription(&description));
    // The refusal comes before any reload of the standard.
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("tctrea"));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("", Checks()[0].kind);
    EXPECT_EQ("Not yet implemented !!", Checks()[0].detail);
}

TEST_F(GraphismDescription, OnlySelectorsOneAndTwoAreConsistent) {
    struct Case {
        const char* chass;
        int consistent;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 1}, {"3", 0}};
    for (const Case& c : cases) {
        KyrDrwGraphDescr description;
        FillAll(description, c.chass);
        EXPECT_EQ(c.consistent, description.CheckConsistency()) << c.chass;
    }
    KyrDrwGraphDescr partial;
    FillAll(partial, "1");
    // The selector "1" is valid, so the single unset field alone makes this description
    // inconsistent.
    partial.GetField("GSPICA")->Unset();
    EXPECT_EQ(0, partial.CheckConsistency());
}

TEST_F(GraphismDescription, AKeyMustBeWhole) {
    KyrDrwGraphDescr description;
    // One letter too many and one too few are both refused, so a key is not matched by its
    // beginning.
    EXPECT_EQ(0, description.Valuate("GHAUCAX", "1.0"));
    EXPECT_EQ(0, description.Valuate("GHAUC", "1.0"));
    EXPECT_EQ(1, description.Valuate("GHAUCA", "1.0"));
    // "GHAUTE" shares its first four letters with the key just set and must stay unset.
    EXPECT_FALSE(description.GetField("GHAUTE")->IsSet());
}

TEST_F(GraphismDescription, WithoutNameNothingIsLoaded) {
    KyrDrwGraphDescr description;
    // The load gives up before it calls the legacy read routine.
    EXPECT_EQ(0, description.LoadDescriptionFromModel());
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("tculsg"));
    ClearChecks();
    EXPECT_TRUE(description.Name().IsEmpty());
    KyrUnicodeString name, comment;
    EXPECT_EQ(0, description.GetFieldStrings("GNMGRC", name, comment));
    // Asking for the name and asking for the field strings each record one check.
    EXPECT_EQ(2u, Checks().size());
}
