// A DIF template as the set of the one annotation it carries.
#include "AnnotationSetFixture.h"
#include "KyrAnnAnnotationFilter.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDifTemplate.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrSpecContainer.h"

namespace {
// Third field expected in each check report of this suite. The comparison is by whole value, so it
// has to match the reported source name exactly.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEDifTemplateForAnnAnnotationSet";
}

class TemplateAnnotationSet : public AnnotationSetTest {
protected:
    // Makes a template of the given type in the drawing's container. It carries no annotation
    // until SetAnnotation is called, which the empty-set test relies on.
    KyrSmartPtr<KyrDifTemplate> NewTemplate(const char* type) {
        return KyrDifTemplate::Create(type, nullptr, KyrSpecContainer::FromComponent(drawing.container));
    }
    // Asks the template for its annotation set. The result is null for a type that offers none, so
    // callers that need a set should check it first.
    static KyrIAnnAnnotationSet_var SetOf(KyrDifTemplate* made) {
        return KyrIAnnAnnotationSet_var(static_cast<KyrISpecObject*>(made));
    }
};

TEST_F(TemplateAnnotationSet, TheTemplatesAnnotationIsItsOnlyMember) {
    // Each pass builds its own template and text, because the end of the pass removes the
    // annotation and nothing may carry over to the next type.
    for (const char* type : {"DIFTextTemplate", "DIFTableTemplate", "DIFLabelTemplate", "PCCMemDIFTextTemplate",
                             "PCCMemDIFTableTemplate", "PCCMemDIFLabelTemplate"}) {
        SCOPED_TRACE(type);
        auto made = NewTemplate(type);
        KyrISpecObject_var text = Make("DrwText", "Template text", nullptr);
        ASSERT_EQ(S_OK, made->SetAnnotation(text.get()));
        KyrIAnnAnnotationSet_var set = SetOf(made.get());
        ASSERT_TRUE(set);
        EXPECT_EQ(1, set->GetAnnotationCount());
        EXPECT_FALSE(set->IsEmpty());
        KyrListValKyrBaseUnknown_var annotations;
        ASSERT_EQ(S_OK, set->GetAnnotations(annotations));
        // The same single member is read through both listings, but the value list counts from 1
        // and the base vector from 0.
        ASSERT_EQ(1, annotations.Size());
        EXPECT_EQ(text->GetImpl(), annotations[1]->GetImpl());
        KyrOmxBaseVector vector;
        ASSERT_EQ(S_OK, set->GetAnnotationVector(vector));
        ASSERT_EQ(1, vector.Size());
        EXPECT_EQ(text->GetImpl(), vector[0]->GetImpl());
        EXPECT_EQ(S_OK, set->ContainsAnnotation(text.get()));
        KyrAnnAnnotationIsALabelFilter labels;
        EXPECT_EQ(S_OK, set->FilterAnnotations(labels));
        // Offered counts what the filter was shown, HasNext tells whether something was kept: the
        // text was shown to the label filter and turned down, which is different from an empty
        // set.
        EXPECT_EQ(1, labels.Offered());
        EXPECT_FALSE(labels.HasNext());

        // Removal does more than detach: the text itself is gone afterwards, and the template
        // answers as an empty set.
        EXPECT_EQ(S_OK, set->RemoveAnnotation(text.get()));
        EXPECT_TRUE(Removed(text.get()));
        EXPECT_TRUE(set->IsEmpty());
    }
    EXPECT_TRUE(Checks().empty());
    // A detail template carries no annotation set.
    EXPECT_FALSE(SetOf(NewTemplate("DIFDetailTemplate").get()));
}

TEST_F(TemplateAnnotationSet, ATemplateWithoutAnnotationIsAnEmptySet) {
    auto made = NewTemplate("DIFLabelTemplate");
    KyrIAnnAnnotationSet_var set = SetOf(made.get());
    EXPECT_EQ(0, set->GetAnnotationCount());
    EXPECT_TRUE(set->IsEmpty());
    // Removing from an empty set succeeds and sends no "Delete", so callers need not test IsEmpty
    // first.
    EXPECT_EQ(S_OK, set->RemoveAllAnnotations());
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("Delete").empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TemplateAnnotationSet, AnAnnotationUnderAnotherFeatureIsNeitherContainedNorRemoved) {
    auto made = NewTemplate("DIFTextTemplate");
    KyrISpecObject_var own = Make("DrwText", "Own", nullptr);
    made->SetAnnotation(own.get());
    // This text has the view as its father and was never given to the template.
    KyrISpecObject_var foreign = Make("DrwText", "Foreign", drawing.view.get());
    KyrIAnnAnnotationSet_var set = SetOf(made.get());
    // Asking about a stranger is an ordinary question answered S_FALSE, while removing one is an
    // error. The two calls together leave a single report.
    EXPECT_EQ(S_FALSE, set->ContainsAnnotation(foreign.get()));
    EXPECT_EQ(E_UNEXPECTED, set->RemoveAnnotation(foreign.get()));
    EXPECT_FALSE(Removed(foreign.get()));
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("Delete").empty());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    EXPECT_EQ(1, set->GetAnnotationCount());
}

TEST_F(TemplateAnnotationSet, WithoutLibraryAccessTheListingsFailEmptied) {
    auto made = NewTemplate("DIFTableTemplate");
    KyrISpecObject_var own = Make("DrwTable", "Own", nullptr);
    made->SetAnnotation(own.get());
    // Set after the annotation is in place, so the failures below come from the missing access and
    // not from an empty template.
    made->SetWithoutLibraryAccess(true);
    KyrIAnnAnnotationSet_var set = SetOf(made.get());
    KyrListValKyrBaseUnknown_var annotations;
    // The outputs start with one entry each, so a size of 0 after the call proves that a failing
    // listing still empties them.
    annotations.Append(KyrBaseUnknown_var(own.get()));
    EXPECT_EQ(E_UNEXPECTED, set->GetAnnotations(annotations));
    EXPECT_EQ(0, annotations.Size());
    KyrOmxBaseVector vector;
    vector.Append(own.get());
    EXPECT_EQ(E_UNEXPECTED, set->GetAnnotationVector(vector));
    EXPECT_EQ(0, vector.Size());
    // One report for each of the two listings, in the order of the calls.
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
        Checks());
    // Starts afresh so that the last expectation speaks only of the calls from here on.
    ClearChecks();
    // The count has no status to return and falls back to 0, even though the template does carry
    // an annotation; 0 alone does not tell empty from unreadable.
    EXPECT_EQ(0, set->GetAnnotationCount());
    EXPECT_EQ(E_UNEXPECTED, set->ContainsAnnotation(own.get()));
    EXPECT_EQ(E_UNEXPECTED, set->RemoveAnnotation(own.get()));
    EXPECT_FALSE(Removed(own.get()));
    KyrAnnAnnotationIsALabelFilter labels;
    EXPECT_EQ(E_UNEXPECTED, set->FilterAnnotations(labels));
    EXPECT_FALSE(Checks().empty());
}

TEST_F(TemplateAnnotationSet, ANullAnnotationIsReported) {
    auto made = NewTemplate("DIFTextTemplate");
    // A null argument fails with a report whose middle text is empty, unlike the "NULL handler" of
    // a missing interface.
    EXPECT_EQ(E_UNEXPECTED, SetOf(made.get())->ContainsAnnotation(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}
