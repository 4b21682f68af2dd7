// The duplication of an annotation component's legacy element onto another component, and the unlink of a
// copied feature.
#include <gtest/gtest.h>

#include <memory>

#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotation.h"
#include "KyrINewDuplicate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecClipSource.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class TestAnnotationComponent : public KyrDrwAnnotation {};
// The result travels as void*, so the pointer must be adjusted to the component interface before
// it loses its type. An object of another class gives null.
void* CastToComponent(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<TestAnnotationComponent*>(object);
    return typed ? static_cast<KyrIDrwAnnotationComponent*>(typed) : nullptr;
}

// An object that tells when it ends.
class Tracked : public KyrBaseUnknown {
public:
    // Keeps a reference to the caller's flag, which must therefore outlive the object.
    explicit Tracked(bool& ended) : _ended(ended) {}
    ~Tracked() override { _ended = true; }

private:
    bool& _ended;
};

// A duplication of legacy texts that answers a list holding what the test gives (an empty list when nothing).
bool* gTrackedEnded = nullptr;
class ListDuplicate : public KyrINewDuplicate {
public:
    // The list is allocated here and handed to the caller, which has to free it.
    KyrListValKyrBaseUnknown_var* Duplicate(KyrBaseUnknown_var) override {
        auto* list = new KyrListValKyrBaseUnknown_var;
        // Adopting the new object leaves the list as its only holder, so freeing the list ends it
        // and sets the flag.
        if (gTrackedEnded) list->Append(KyrAdopt(static_cast<KyrBaseUnknown*>(new Tracked(*gTrackedEnded))));
        return list;
    }
};
}  // namespace

class LgcDuplicationTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The class must be registered before Component() instantiates "DfDrwText", which the end
        // of this method already does twice.
        ASSERT_EQ(S_OK,
                  KyrDictionary::AttachFake(
                      "DfDrwText", KyrIDrwAnnotationComponent::ClassId(),
                      [] { return static_cast<KyrBaseUnknown*>(new TestAnnotationComponent); }, &CastToComponent));
        drawing = std::make_unique<TestDrawing>("Drawing1");
        model = KyrvaModel::GetCurrent();
        ASSERT_NE(nullptr, model);
        source = Component();
        target = Component();
        ASSERT_TRUE(source && target);
    }
    void TearDown() override {
        // The pointer may aim at a local variable of the test that just ended, so it is reset
        // before another test can build a Tracked through it.
        gTrackedEnded = nullptr;
        // The components are let go before the drawing they were instantiated in, and the drawing
        // before the base fixture is torn down.
        source = target = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    KyrIDrwAnnotationComponent_var Component() {
        return KyrIDrwAnnotationComponent_var(drawing->Instanciate("DfDrwText").get());
    }
    // Creates a new legacy text element in the current model on each call and answers its plug,
    // the form in which the services link it.
    KyrILinkableObject_var Element() {
        return KyrILinkableObject_var(model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug());
    }
    // The result code is dropped on purpose: the element stays null when the component has no
    // link, and the tests check for that.
    KyrILinkableObject_var Linked(const KyrIDrwAnnotationComponent_var& component) {
        KyrILinkableObject_var element;
        KyrDrwAnnComponentServices::GetLgcObject(component, element);
        return element;
    }
    // Puts ListDuplicate in charge of duplicating legacy texts, so it must be called before
    // DuplicateLgcObject. Tests that skip it use the ordinary duplication.
    void DuplicateThroughTheList() {
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            KyrLgcTextType, KyrINewDuplicate::ClassId(),
                            [] { return static_cast<KyrBaseUnknown*>(new ListDuplicate); },
                            &KyrCastTo<KyrINewDuplicate, ListDuplicate>, true));
    }

    std::unique_ptr<TestDrawing> drawing;
    KyrvaModel* model = nullptr;
    KyrIDrwAnnotationComponent_var source, target;
};

TEST_F(LgcDuplicationTest, ACopyIsLinkedToTheTargetAndTheSourceKeepsItsOwn) {
    KyrILinkableObject_var original = Element();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(source, original));
    // The copy must be a different object from the original, and the source must still point at
    // the original afterwards.
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 0, 1, 1));
    KyrILinkableObject_var copy = Linked(target);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, original));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(source), original));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcDuplicationTest, WithoutTargetTheSourceIsRelinkedToTheCopy) {
    KyrILinkableObject_var original = Element();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(source, original));
    // With a null target the source takes the copy, so the original is held in a local to compare
    // against.
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::DuplicateLgcObject(source, nullptr, 0, 1, 1));
    KyrILinkableObject_var copy = Linked(source);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, original));
}

TEST_F(LgcDuplicationTest, ATargetDrawingBeingCopiedChangesNothing) {
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(source, Element()));
    // Each of the two flags is raised alone in turn, since either one is enough to stop the
    // duplication with S_FALSE before any link is made.
    KyrSpecSetClipSource(drawing->container.get(), true, false);
    EXPECT_EQ(S_FALSE, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 0, 1, 1));
    EXPECT_TRUE(Linked(target) == nullptr);
    KyrSpecSetClipSource(drawing->container.get(), false, true);
    EXPECT_EQ(S_FALSE, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 0, 1, 1));
    EXPECT_TRUE(Linked(target) == nullptr);
}

TEST_F(LgcDuplicationTest, ASourceWithoutElementLinksNothing) {
    const KyrILinkableObject_var own = Element();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(target, own));
    // The fourth argument asks for the target's link to be cleared, yet it has no effect here:
    // having nothing to duplicate counts as success, and the target keeps its own element.
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 1, 1, 1));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(target), own));
    EXPECT_TRUE(Checks().empty());
}

// No copy: E_FAIL, and the target's link is cleared only when asked.
TEST_F(LgcDuplicationTest, AnEmptyDuplicationClearsTheTargetOnlyWhenAsked) {
    // gTrackedEnded is null in this test, so the duplication answers an empty list.
    DuplicateThroughTheList();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(source, Element()));
    for (unsigned char unset : {0, 1}) {
        // The pass with unset at 1 clears the target, so each pass links a fresh element to start
        // from a known state.
        const KyrILinkableObject_var own = Element();
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(target, own));
        EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 0, unset, 1));
        // With unset at 0 the link must survive, with 1 it must be gone. The cast prints the flag
        // as a number rather than as a character.
        EXPECT_EQ(unset == 0, KyrOmxAreCOMEqual(Linked(target), own)) << int(unset);
    }
}

// The duplication's list is freed on the failing way out too: what it held ends.
TEST_F(LgcDuplicationTest, TheListOfAFailedDuplicationIsFreed) {
    bool ended = false;
    // The flag must be hooked up before the duplication runs. The list then holds one Tracked,
    // which is not a linkable element, so the duplication still fails although its list is not
    // empty.
    gTrackedEnded = &ended;
    DuplicateThroughTheList();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(source, Element()));
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::DuplicateLgcObject(source, target, 0, 1, 1));
    EXPECT_TRUE(ended);
}

TEST_F(LgcDuplicationTest, ACopiedFeatureLosesItsLinkAndIsUpdated) {
    KyrISpecObject_var feature(target.get());
    // Shows the three answers in turn: S_FALSE while there is no link to remove, S_OK once a link
    // was removed, and E_FAIL for a null feature.
    EXPECT_EQ(S_FALSE, KyrDrwAnnComponentServices::AdjustForCopy(feature));
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(target, Element()));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::AdjustForCopy(feature));
    EXPECT_TRUE(Linked(target) == nullptr);
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::AdjustForCopy(nullptr));
}
