// A view as the set of its annotations: listing, membership of system members, removal and filtering.
#include <set>

#include "AnnotationSetFixture.h"
#include "DimensionBuilder.h"
#include "KyrAnnAnnotationFilter.h"
#include "KyrAnnModelToolbox.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
// Source name expected in the reports of a view's set; it differs from the one a template's set
// reports.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEViewAnnotationSet";

// Turns a list that counts from 1 into a vector of implementations, so that tests can compare
// members and order whatever interface the list holds.
std::vector<KyrBaseUnknown*> Impls(const KyrListValKyrBaseUnknown_var& list) {
    std::vector<KyrBaseUnknown*> impls;
    for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
    return impls;
}

// Accepts whatever it is shown, so Offered gives the number of members the set passes to a filter,
// with no choice by type.
class CountingFilter : public KyrAnnAnnotationFilter {
protected:
    bool Accepts(KyrBaseUnknown*) override { return true; }
};
}  // namespace

class ViewAnnotationSet : public AnnotationSetTest {
protected:
    // The set is the view's own interface, not a copy of its content: annotations made later in a
    // test show up in it. A failed assertion here keeps the test body from running.
    void SetUp() override {
        set = KyrIAnnAnnotationSet_var(drawing.view.get());
        ASSERT_TRUE(set);
    }
    // Lets go of the view's interface before the fixture and its drawing are destroyed.
    void TearDown() override { set = nullptr; }
    KyrIAnnAnnotationSet_var set;
};

TEST_F(ViewAnnotationSet, TheAnnotationsAreTheViewsAnnotationComponentsInOrder) {
    KyrISpecObject_var text = Make("DrwText", "Text", drawing.view.get());
    // Placed between two annotations on purpose: a listing that took every component would show it
    // in the middle.
    KyrISpecObject_var plain = Make("TestPlainFeature", "Plain", drawing.view.get());
    KyrISpecObject_var label = Make("DrwAnnLabel", "Label", drawing.view.get());
    KyrISpecObject_var system = Make("DrwDimSystem", "System", drawing.view.get());
    KyrISpecObject_var loose = Make("DrwText", "Loose", nullptr);

    KyrListValKyrBaseUnknown_var annotations;
    annotations.Append(KyrBaseUnknown_var(loose.get()));  // emptied first
    ASSERT_EQ(S_OK, set->GetAnnotations(annotations));
    // Creation order without the plain feature, which is no annotation, and without the loose
    // text, which has no father. The dimension system counts as one annotation.
    const std::vector<KyrBaseUnknown*> expected = {text->GetImpl(), label->GetImpl(), system->GetImpl()};
    EXPECT_EQ(expected, Impls(annotations));
    EXPECT_EQ(3, set->GetAnnotationCount());
    EXPECT_FALSE(set->IsEmpty());

    KyrOmxBaseVector vector;
    vector.Append(loose.get());
    ASSERT_EQ(S_OK, set->GetAnnotationVector(vector));
    ASSERT_EQ(3, vector.Size());
    // The vector counts from 0, so its index matches that of the expected values directly.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(expected[static_cast<size_t>(i)], vector[i]->GetImpl());

    EXPECT_EQ(S_OK, set->ContainsAnnotation(text.get()));
    KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("Other"));
    // A text of another view on the same sheet is answered S_FALSE, and no report is left.
    EXPECT_EQ(S_FALSE, set->ContainsAnnotation(Make("DrwText", "Elsewhere", other.get()).get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewAnnotationSet, AViewWithoutAnnotationsIsEmpty) {
    Make("TestPlainFeature", "Plain", drawing.view.get());
    KyrListValKyrBaseUnknown_var annotations;
    EXPECT_EQ(S_OK, set->GetAnnotations(annotations));
    EXPECT_EQ(0, annotations.Size());
    EXPECT_EQ(0, set->GetAnnotationCount());
    EXPECT_TRUE(set->IsEmpty());
    EXPECT_EQ(S_OK, set->RemoveAllAnnotations());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewAnnotationSet, ADimensionOfASystemOfTheViewIsContainedInTheView) {
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_TRUE(system);
    // The dimension is made outside the view and then put in the system's dimension list, so its
    // only way to the view leads through the system.
    TestDimension member = DimensionBuilder::NewDimension(drawing, false);
    KyrISpecAttrAccess_var(system.get())
        ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), member.feature.get());
    TestDimension direct = DimensionBuilder::NewDimension(drawing, true);

    KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("Other"));
    KyrISpecObject_var otherSystem = drawing.Instanciate("DrwDimSystem", nullptr, false);
    // The second system is built outside the drawing's view and added to the other one, which
    // gives the same nesting as above under a different view.
    other->AddComponent(otherSystem.get());
    TestDimension elsewhere = DimensionBuilder::NewDimension(drawing, false);
    KyrISpecAttrAccess_var(otherSystem.get())
        ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), elsewhere.feature.get());

    // Membership follows the chain upwards: dimension to system to view. The dimension in the
    // other view's system climbs to that view instead and gets S_FALSE.
    EXPECT_EQ(S_OK, set->ContainsAnnotation(member.feature.get()));
    EXPECT_EQ(S_OK, set->ContainsAnnotation(direct.feature.get()));
    EXPECT_EQ(S_OK, set->ContainsAnnotation(system.get()));
    EXPECT_EQ(S_FALSE, set->ContainsAnnotation(elsewhere.feature.get()));
    // Only the view's own components are listed: the member is the system's.
    KyrListValKyrBaseUnknown_var annotations;
    set->GetAnnotations(annotations);
    const std::vector<KyrBaseUnknown*> impls = Impls(annotations);
    // Compared as a set, because this test is about which members are listed and not about their
    // order.
    const std::set<KyrBaseUnknown*> listed(impls.begin(), impls.end());
    EXPECT_EQ((std::set<KyrBaseUnknown*>{system->GetImpl(), direct.feature->GetImpl()}), listed);
}

TEST_F(ViewAnnotationSet, RemovingAnAnnotationOfAnotherViewDeletesNothing) {
    KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("Other"));
    KyrISpecObject_var foreign = Make("DrwText", "Foreign", other.get());
    KyrISpecObject_var own = Make("DrwText", "Own", drawing.view.get());
    // Drops whatever the preparation may have reported, so that the count of one below belongs to
    // the refused removal.
    ClearChecks();

    // The refusal comes before anything is done: no "Delete" is sent and the foreign text
    // survives.
    EXPECT_EQ(E_UNEXPECTED, set->RemoveAnnotation(foreign.get()));
    EXPECT_FALSE(Removed(foreign.get()));
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("Delete").empty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks()[0]);

    EXPECT_EQ(S_OK, set->RemoveAnnotation(own.get()));
    EXPECT_TRUE(Removed(own.get()));
    // The own text is the only entry, so the earlier refusal left no trace in the dispatched
    // commands either.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{own->GetImpl()}, KyrAnnModelToolbox::DispatchedFor("Delete"));
    EXPECT_EQ(0, set->GetAnnotationCount());
}

TEST_F(ViewAnnotationSet, RemovingAllTakesOnlyTheAnnotationsLastFirst) {
    KyrISpecObject_var first = Make("DrwText", "First", drawing.view.get());
    KyrISpecObject_var plain = Make("TestPlainFeature", "Plain", drawing.view.get());
    KyrISpecObject_var second = Make("DrwAnnLabel", "Second", drawing.view.get());
    // With First, Plain and Second in the view, Second is deleted first, then First, and Plain
    // stays. Going from the end keeps the places of the members still to be visited unchanged.
    EXPECT_EQ(S_OK, set->RemoveAllAnnotations());
    EXPECT_TRUE(Removed(first.get()));
    EXPECT_TRUE(Removed(second.get()));
    EXPECT_FALSE(Removed(plain.get()));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{second->GetImpl(), first->GetImpl()}),
              KyrAnnModelToolbox::DispatchedFor("Delete"));
    // Empty although the plain feature is still in the view: only annotations count.
    EXPECT_TRUE(set->IsEmpty());
}

TEST_F(ViewAnnotationSet, ALabelFilterKeepsTheLabelsOfAllItIsOffered) {
    Make("DrwText", "Text", drawing.view.get());
    KyrISpecObject_var label = Make("DrwAnnLabel", "Label", drawing.view.get());
    Make("DrwTable", "Table", drawing.view.get());
    KyrISpecObject_var callout = Make("AnnCalloutSymbol", "Callout", drawing.view.get());
    KyrAnnAnnotationIsALabelFilter labels;
    ASSERT_EQ(S_OK, set->FilterAnnotations(labels));
    // All four annotations are offered and the filter chooses. The label and the callout are kept,
    // in view order, while the text and the table are turned down.
    EXPECT_EQ(4, labels.Offered());
    std::vector<KyrBaseUnknown*> kept;
    while (labels.HasNext()) kept.push_back(labels.Next()->GetImpl());
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{label->GetImpl(), callout->GetImpl()}), kept);
}

TEST_F(ViewAnnotationSet, NullsAndNullComponentsAreAnsweredWithoutHarm) {
    EXPECT_EQ(E_UNEXPECTED, set->ContainsAnnotation(nullptr));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks()[0]);
    // A feature without father is no member and cannot be removed.
    KyrISpecObject_var loose = Make("DrwText", "Loose", nullptr);
    ClearChecks();
    // No father at all is an error, not the S_FALSE given for an annotation of another view, so
    // callers should not read every answer other than S_OK as "elsewhere".
    EXPECT_EQ(E_UNEXPECTED, set->ContainsAnnotation(loose.get()));
    EXPECT_EQ(E_UNEXPECTED, set->RemoveAnnotation(loose.get()));
    EXPECT_FALSE(Removed(loose.get()));
    CountingFilter all;
    // The loose text exists but the view has no annotations, so filtering succeeds and shows the
    // filter nothing.
    EXPECT_EQ(S_OK, set->FilterAnnotations(all));
    EXPECT_EQ(0, all.Offered());
}
