// The kind of a view and its defining object, for every row of the kind table.
#include "KyrDrwViewDefinitionStandIns.h"
#include "ViewSpecFixture.h"

namespace {
// The three flags say which definitions the view is given; defining is an index into the expected
// array built in the loop.
struct KindCase {
    const char* name;
    bool detail, section, broken;
    int kind;
    int defining;  // 0 none, 1 detail definition, 2 section definition, 3 break definition
};

TEST_F(ViewSpecTest, AGeneratedViewAnswersTheKindOfItsDefinitions) {
    // Precedence shows in the rows: a detail definition goes before a section definition, and a
    // break definition only changes the number when either is present (9 becomes 21, 7 becomes
    // 20). The defining object is the break definition only when it stands alone.
    const KindCase cases[] = {
        {"no definition", false, false, false, 1, 0},    {"detail", true, false, false, 9, 1},
        {"broken detail", true, false, true, 21, 1},     {"section", false, true, false, 7, 2},
        {"broken section", false, true, true, 20, 2},    {"broken", false, false, true, 5, 3},
        {"detail and section", true, true, false, 9, 1},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        KyrDrwGenerationDataStandIn& generation = GeneratedViews::Generate(drawing.view.get());
        KyrISpecObject_var detail = KyrAdopt(new KyrDrwDetailStandIn).get();
        KyrISpecObject_var section = KyrAdopt(new KyrDrwSectionStandIn).get();
        KyrISpecObject_var broken = KyrAdopt(new KyrDrwBreakViewStandIn).get();
        // All rows share one view, so each definition is set every time; passing null clears what
        // the row before left.
        generation.SetDetailDefinition(c.detail ? detail.get() : nullptr);
        generation.SetSectionDefinition(c.section ? section.get() : nullptr);
        generation.SetBreakDefinition(c.broken ? broken.get() : nullptr);
        // No row expects -1, so a kind that was never written cannot pass.
        int kind = -1;
        KyrISpecObject_var defining = spec->GetViewKind(kind);
        EXPECT_EQ(c.kind, kind);
        KyrISpecObject* expected[] = {nullptr, detail.get(), section.get(), broken.get()};
        EXPECT_EQ(expected[c.defining], defining.get());
    }
}

TEST_F(ViewSpecTest, AViewDrawnByHandIsPlainAndOtherFeaturesAnswerTheirOwnKinds) {
    int kind = -1;
    // Nothing was generated here, and the kind is still 1, as for a generated view without
    // definitions.
    EXPECT_EQ(nullptr, spec->GetViewKind(kind).get());
    EXPECT_EQ(1, kind);

    KyrSmartPtr<KyrDrwSectionStandIn> section = KyrAdopt(new KyrDrwSectionStandIn);
    KyrSmartPtr<KyrDrwDetailStandIn> detail = KyrAdopt(new KyrDrwDetailStandIn);
    KyrSmartPtr<KyrDrwBreakOutStandIn> breakOut = KyrAdopt(new KyrDrwBreakOutStandIn);
    KyrISpecObject_var other = KyrAdopt(new KyrSpecObject("DrwDetail", "Detail sheet")).get();
    // A feature asked about itself may answer otherwise than the view it defines: the section
    // keeps 7, but the detail answers 19 where its view answers 9. A plain feature answers 0, and
    // none of them names a defining object.
    struct {
        KyrBaseUnknown* feature;
        int kind;
    } const features[] = {{section.get(), 7}, {detail.get(), 19}, {breakOut.get(), 15}, {other.get(), 0}};
    for (const auto& f : features) {
        KyrIAnnViewSpec_var featureSpec = SpecOf(f.feature);
        ASSERT_TRUE(featureSpec);
        kind = -1;
        EXPECT_EQ(nullptr, featureSpec->GetViewKind(kind).get());
        EXPECT_EQ(f.kind, kind);
    }
    // The same break-out answered 15 in the loop; with this attribute at 0 it answers 16.
    KyrISpecAttrAccess_var(breakOut.get())->SetInteger(KyrSpecInternKey("DrwBreakOutReCompute"), 0);
    SpecOf(breakOut.get())->GetViewKind(kind);
    EXPECT_EQ(16, kind);
}
}  // namespace
