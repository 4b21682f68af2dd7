// The link from an annotation component to its legacy element: read, set and removed through the component
// services, with the kinds of element they accept.
#include <gtest/gtest.h>

#include "KyrDictionary.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Sets, reads, removes and destroys the link of a drafting annotation through the static calls of
// KyrDrwAnnComponentServices, and compares the status and the recorded check reports after them.
// The fixture opens a drawing, takes the current legacy model and creates one dimension; Element
// makes the legacy elements that the tests link to it. The link is state of the dimension, so
// later calls in a test see what earlier ones left. Check reports add up as well, which is why
// some tests clear them between steps.
const char* const kSource = "Velmora\\KyrDimEarly.m\\src\\KyrDrwAnnComponentServices";
// Reading and removing the link forward to the legacy link services, which report their own checks.
const char* const kLinkSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwOldDimServices";

// The host's annotation-component behaviour of drafting annotations, as a test double; a dimension answers with
// its own feature.
class TestAnnotationComponent : public KyrDrwAnnotation {};
// The pointer becomes the interface pointer before it turns into void*, because a void* carries no
// type and the interface part may lie at another address than the object. An object of another
// class, or null, gives null.
void* CastToComponent(KyrBaseUnknown* object) {
    auto* typed = dynamic_cast<TestAnnotationComponent*>(object);
    return typed ? static_cast<KyrIDrwAnnotationComponent*>(typed) : nullptr;
}
}  // namespace

class AnnComponentLgcLinkTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // Both types get the fake before any feature is created. The dimension is not in the list,
        // since it needs no double to be seen as a component.
        for (const char* type : {"DfDrwText", "AnnGeometryConnection"})
            ASSERT_EQ(S_OK,
                      KyrDictionary::AttachFake(
                          type, KyrIDrwAnnotationComponent::ClassId(),
                          [] { return static_cast<KyrBaseUnknown*>(new TestAnnotationComponent); }, &CastToComponent));
        drawing = std::make_unique<TestDrawing>("Drawing1");
        // The drawing is created first, and only then is the current model asked for; the
        // assertion stops a test that would otherwise run on a null model.
        model = KyrvaModel::GetCurrent();
        ASSERT_NE(nullptr, model);
        dimension = KyrIDrwAnnotationComponent_var(drawing->Instanciate("DrwDimension").get());
        ASSERT_TRUE(dimension != nullptr);
    }
    // Teardown runs in reverse order of setup: the reference to the dimension is dropped while its
    // drawing still exists, and the base class goes last.
    void TearDown() override {
        dimension = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // A legacy element of that late type in the drawing's legacy model.
    KyrILinkableObject_var Element(const char* lateType) {
        // CreateElement answers with a number, which leads to the entity and from there to its
        // linkable plug. Every call makes a new element, so two calls with the same type give two
        // distinct link targets.
        return KyrILinkableObject_var(model->GetEntity(model->CreateElement(lateType).number)->GetPlug());
    }

    std::unique_ptr<TestDrawing> drawing;
    KyrvaModel* model = nullptr;
    KyrIDrwAnnotationComponent_var dimension;
};

TEST_F(AnnComponentLgcLinkTest, EachLegacyKindIsLinkedAndReadBack) {
    for (const char* type : {KyrLgcDimensionType, KyrLgcTextType, KyrLgcDimSystemType}) {
        KyrILinkableObject_var element = Element(type);
        ASSERT_TRUE(element != nullptr);
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, element)) << type;
        KyrILinkableObject_var read;
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetLgcObject(dimension, read)) << type;
        EXPECT_TRUE(KyrOmxAreCOMEqual(read, element)) << type;
    }
    // No reports were cleared in the loop, so this covers all three kinds at once.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnComponentLgcLinkTest, UnsetRemovesTheValueOnce) {
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, Element(KyrLgcTextType)));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(dimension));
    // S_FALSE is a success code, so the exact value is compared: SUCCEEDED could not tell a
    // removed link from one that was already gone.
    EXPECT_EQ(S_FALSE, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(dimension));
    KyrILinkableObject_var read;
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetLgcObject(dimension, read));
    EXPECT_TRUE(read == nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnComponentLgcLinkTest, AnElementOfAnotherKindIsNeitherWrittenNorRead) {
    // A container element is linkable but is no legacy annotation element.
    KyrILinkableObject_var other(model->GetEntity(1)->GetPlug());
    ASSERT_TRUE(other != nullptr);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetLgcObject(dimension, other));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Input Lgc element is not supported", kSource}), Checks()[0]);
    KyrILinkableObject_var read;
    // E_FAIL means that no link is there. Had the refused element been stored, the answer would be
    // E_UNEXPECTED, as in the second half of this test.
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetLgcObject(dimension, read));

    // Written behind the services' back, it is refused on reading.
    KyrISpecAttrAccess_var access(dimension.get());
    ASSERT_EQ(S_OK, access->SetLink(KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt(), other));
    // Drops the report of the refused write, so that the single report expected below can only
    // come from the read.
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::GetLgcObject(dimension, read));
    EXPECT_TRUE(read == nullptr);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Read Lgc element is not supported", kLinkSource}), Checks()[0]);
}

TEST_F(AnnComponentLgcLinkTest, MissingPiecesGetTheirStatus) {
    const CheckReport nullHandler{"ON POINTER ", "NULL handler", kSource};
    const CheckReport nullLinkHandler{"ON POINTER ", "NULL handler", kLinkSource};
    KyrILinkableObject_var read;
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetLgcObject(dimension, nullptr));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetLgcObject(nullptr, Element(KyrLgcTextType)));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::GetLgcObject(nullptr, read));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(nullptr));
    // The reports follow the order of the calls: two from setting, then one from reading and one
    // from removing, which carry the source of the link services.
    EXPECT_EQ((std::vector<CheckReport>{nullHandler, nullHandler, nullLinkHandler, nullLinkHandler}), Checks());

    // A component whose feature has no link attribute (a geometry connection seen as one).
    ClearChecks();
    KyrISpecObject_var geometryConnection = drawing->Instanciate("AnnGeometryConnection", nullptr, false);
    // This conversion succeeds through the fake attached in SetUp; the feature behind it still
    // lacks the attribute.
    KyrIDrwAnnotationComponent_var unlinked(geometryConnection.get());
    ASSERT_TRUE(unlinked != nullptr);
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::SetLgcObject(unlinked, Element(KyrLgcTextType)));
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetLgcObject(unlinked, read));
    // Removing from a component that cannot hold a link counts as nothing to remove, while setting
    // and reading fail. None of the three records a check.
    EXPECT_EQ(S_FALSE, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(unlinked));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnComponentLgcLinkTest, ALinkedElementIsReplacedWithoutBeingDestroyed) {
    KyrILinkableObject_var first = Element(KyrLgcDimensionType);
    KyrILinkableObject_var second = Element(KyrLgcDimensionType);
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, first));
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, second));
    KyrILinkableObject_var read;
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::GetLgcObject(dimension, read));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, second));
    // Replacing the link only redirects it; the element linked before stays alive in the model.
    EXPECT_TRUE(GetKyrvaEntity(first)->GetElement()->alive);
}

TEST_F(AnnComponentLgcLinkTest, DestroyRemovesADimensionOrTextElementAndTheLink) {
    struct Case {
        const char* type;
        int validate;
        HRESULT answer;
        bool destroyed;
    };
    // A legacy dimension system is not destroyed this way, but the link to it is cleared.
    for (const Case& c : {Case{KyrLgcTextType, 1, S_OK, true}, Case{KyrLgcDimensionType, 0, S_OK, true},
                          Case{KyrLgcDimSystemType, 1, S_OK, false}}) {
        SCOPED_TRACE(c.type);
        ClearChecks();
        KyrILinkableObject_var element = Element(c.type);
        // The number is taken while the element surely exists, because the model is asked for the
        // element by number after the destruction.
        int number = KyrvaPlug::GetEntity(element)->GetJele();
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, element));
        int validations = model->ValidationCount();
        EXPECT_EQ(c.answer, KyrDrwAnnComponentServices::DestroyLgcObject(dimension, c.validate));
        EXPECT_EQ(!c.destroyed, model->GetElement(number)->alive);
        // One validation is added only when an element was destroyed and validation was requested:
        // the text adds 1, the dimension with validate 0 adds 0, and the dimension system adds 0
        // although validate is 1.
        EXPECT_EQ(validations + (c.destroyed && c.validate ? 1 : 0), model->ValidationCount());
        KyrILinkableObject_var read;
        // The link is gone in all three cases, including the one whose element survives.
        EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetLgcObject(dimension, read));
        if (c.destroyed) {
            EXPECT_TRUE(Checks().empty());
        } else {
            ASSERT_EQ(1u, Checks().size());
            EXPECT_EQ((CheckReport{"", "Referenced Lgc element is not supported", kSource}), Checks()[0]);
        }
    }
}

TEST_F(AnnComponentLgcLinkTest, DestroyWithoutALinkOnlyAnswers) {
    int validations = model->ValidationCount();
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::DestroyLgcObject(dimension, 1));
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(dimension, Element(KyrLgcTextType)));
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(dimension));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::DestroyLgcObject(dimension, 1));
    // Both calls asked for validation, yet the count stands still because there was nothing to
    // destroy.
    EXPECT_EQ(validations, model->ValidationCount());
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::DestroyLgcObject(nullptr, 1));
    // A single report also shows that the two calls without a link recorded none.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);
}
