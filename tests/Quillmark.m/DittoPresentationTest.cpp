// A ditto presented as a 3D annotation symbol: a 2D symbol named by its alias, in the annotation set of its view;
// its standard, context and definition are those of its first leader, none without leaders.
#include "DittoFixture.h"
#include "KyrIAnnPresentation.h"

namespace {
class DittoPresentation : public DittoTest {
protected:
    // Queries the interface afresh at each call. Without an argument it takes the fixture's ditto,
    // otherwise the element given.
    KyrIAnnPresentation_var Presentation(KyrBaseUnknown* of = nullptr) {
        return KyrIAnnPresentation_var(of ? of : ditto.get());
    }
    const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEAnnAnnotationDitto";
};
}  // namespace

TEST_F(DittoPresentation, ItIsASymbolNamedByItsAliasInItsViewsSet) {
    EXPECT_STREQ("Ann2DSymbol", Presentation()->GetAnnType().CastToCharPtr());
    EXPECT_EQ(S_OK, Presentation()->SetExternalName(KyrUnicodeString("Ditto.7")));
    // The name is kept in the ditto's alias and not in the presentation, so the next
    // Presentation() call reads the same name.
    EXPECT_EQ(KyrUnicodeString("Ditto.7"), KyrDrwDittoOf(ditto.get()).alias);
    EXPECT_EQ(KyrUnicodeString("Ditto.7"), Presentation()->GetExternalName());
    KyrBaseUnknown_var set;
    EXPECT_EQ(S_OK, Presentation()->GetAnnotationSet(set));
    ASSERT_TRUE(set);
    // Compared with IsEqual because the set and the view are held through different interface
    // pointers.
    EXPECT_TRUE(set->IsEqual(view.get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DittoPresentation, WithoutAliasOrFatherItIsReported) {
    KyrISpecObject_var unnamed = NewDitto();
    KyrDrwDittoOf(unnamed.get()).aliased = false;
    EXPECT_EQ(KyrUnicodeString(), Presentation(unnamed.get())->GetExternalName());
    EXPECT_EQ(E_UNEXPECTED, Presentation(unnamed.get())->SetExternalName(KyrUnicodeString("x")));
    // Made in the drawing but not put in a view, so it has no father to answer as its annotation
    // set.
    KyrISpecObject_var orphan = drawing.MakeFeature("DrwDetail", "orphan", false);
    KyrBaseUnknown_var set;
    EXPECT_EQ(E_UNEXPECTED, Presentation(orphan.get())->GetAnnotationSet(set));
    EXPECT_FALSE(set);
    // One report for each refused call: reading the name, setting it and asking for the set.
    EXPECT_EQ(3u, ChecksOf("KyrEAnnAnnotationDitto").size());
}

TEST_F(DittoPresentation, WithoutLeadersItHasNoStandardContextNorDefinition) {
    KyrIDrwStandard_var standard;
    KyrIAnn2DPresentationContext_var context;
    KyrIAnnAnnotation_var definition;
    // S_FALSE, not an error: a ditto without leaders is a normal state, and the handles stay
    // empty.
    EXPECT_EQ(S_FALSE, Presentation()->GetStandard(standard));
    EXPECT_EQ(S_FALSE, Presentation()->Get2DPresentationContext(context));
    EXPECT_EQ(S_FALSE, Presentation()->GetDefinition(definition));
    EXPECT_FALSE(standard);
    EXPECT_FALSE(context);
    EXPECT_FALSE(definition);
}

TEST_F(DittoPresentation, ItsFirstLeaderGivesTheRest) {
    KyrIDrwLeader_var first = LeaderInView(ditto.get());
    // A second leader that gets no definition, so an answer taken from it would differ below.
    LeaderInView(ditto.get());
    KyrIAnn2DPresentationContext_var context;
    EXPECT_EQ(S_OK, Presentation()->Get2DPresentationContext(context));
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->IsEqual(view.get()));
    KyrIDrwStandard_var standard;
    // The toolbox's answer for the first leader is the measure, whatever it is; only the two
    // statuses are compared.
    EXPECT_EQ(KyrAnnModelToolbox::GetStandard(first.get(), standard), Presentation()->GetStandard(standard));
    KyrISpecObject_var annotation = drawing.MakeFeature("DrwWelding", "definition", false);
    KyrAnnModelToolbox::SetDefinition(first.get(), annotation.get());
    KyrIAnnAnnotation_var definition;
    EXPECT_EQ(S_OK, Presentation()->GetDefinition(definition));
    KyrIAnnAnnotation_var expected;
    KyrAnnModelToolbox::GetDefinition(first.get(), expected);
    EXPECT_EQ(expected.get(), definition.get());
}
