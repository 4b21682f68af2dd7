// The legacy link services on an annotation: reading the linked legacy element and removing the link.
#include <gtest/gtest.h>

#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwOldDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Expected as the source of both the unsupported-element and the null-handler reports; the reports
// are compared whole, so this text has to match exactly.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwOldDimServices";

// Each test starts with a fresh dimension that has no link, sets the link attribute directly, then
// checks what the services read, remove or report.
class LgcObjectLinkTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>("Drawing1");
        model = KyrvaModel::GetCurrent();
        ASSERT_NE(nullptr, model);
        dimension = drawing->Instanciate("DrwDimension");
        ASSERT_TRUE(dimension != nullptr);
    }
    void TearDown() override {
        // The dimension is released before the drawing that instanciated it, and both go before
        // the base fixture is torn down.
        dimension = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // The new element's number leads to its entity, whose plug is the object a link can hold.
    KyrILinkableObject_var Element(const char* lateType) {
        return KyrILinkableObject_var(model->GetEntity(model->CreateElement(lateType).number)->GetPlug());
    }
    // Writes the attribute without going through the services under test, so a test can also link
    // an element that they refuse to read.
    void Link(KyrBaseUnknown* element) {
        KyrISpecAttrAccess_var access(dimension.get());
        ASSERT_EQ(S_OK, access->SetLink(KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt(), element));
    }

    std::unique_ptr<TestDrawing> drawing;
    KyrvaModel* model = nullptr;
    KyrISpecObject_var dimension;
};

TEST_F(LgcObjectLinkTest, EachLegacyKindIsReadBack) {
    for (const char* type : {KyrLgcDimensionType, KyrLgcTextType, KyrLgcDimSystemType}) {
        KyrILinkableObject_var element = Element(type);
        // The same dimension is linked again on each pass with no removal between, so the read
        // must give the newest element, not the previous one.
        Link(element);
        KyrILinkableObject_var read;
        EXPECT_EQ(S_OK, KyrDrwOldDimServices::GetLgcObject(dimension, read)) << type;
        EXPECT_TRUE(KyrOmxAreCOMEqual(read, element)) << type;
    }
    EXPECT_TRUE(Checks().empty());
}

// Reading without a link fails with E_FAIL, while removing gives S_FALSE, which is a success code:
// a caller must compare the code itself to know whether a link was removed. Neither case raises a
// check.
TEST_F(LgcObjectLinkTest, AnAbsentLinkIsNoElementAndNothingToRemove) {
    KyrILinkableObject_var read;
    EXPECT_EQ(E_FAIL, KyrDrwOldDimServices::GetLgcObject(dimension, read));
    EXPECT_TRUE(read == nullptr);
    EXPECT_EQ(S_FALSE, KyrDrwOldDimServices::UnsetLinkToLgcObject(dimension));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcObjectLinkTest, UnsetRemovesTheLinkOnceAndTheElementStays) {
    KyrILinkableObject_var element = Element(KyrLgcDimensionType);
    Link(element);
    EXPECT_EQ(S_OK, KyrDrwOldDimServices::UnsetLinkToLgcObject(dimension));
    EXPECT_EQ(S_FALSE, KyrDrwOldDimServices::UnsetLinkToLgcObject(dimension));
    KyrILinkableObject_var read;
    EXPECT_EQ(E_FAIL, KyrDrwOldDimServices::GetLgcObject(dimension, read));
    // Only the link is gone; the element is still alive in the legacy model.
    EXPECT_TRUE(GetKyrvaEntity(element)->GetElement()->alive);
}

TEST_F(LgcObjectLinkTest, AnElementOfAnotherKindIsRefused) {
    Link(model->GetEntity(1)->GetPlug());  // the container element: linkable, no legacy annotation
    KyrILinkableObject_var read;
    // A link is present here, so the result differs from the E_FAIL of an absent one, and a check
    // is reported.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwOldDimServices::GetLgcObject(dimension, read));
    EXPECT_TRUE(read == nullptr);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Read Lgc element is not supported", kSource}}), Checks());
}

TEST_F(LgcObjectLinkTest, AnObjectWithoutAttributesIsUnexpected) {
    KyrILinkableObject_var read;
    EXPECT_EQ(E_UNEXPECTED, KyrDrwOldDimServices::GetLgcObject(nullptr, read));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwOldDimServices::UnsetLinkToLgcObject(nullptr));
    const CheckReport nullHandler{"ON POINTER ", "NULL handler", kSource};
    // One report for the read and one for the removal.
    EXPECT_EQ((std::vector<CheckReport>{nullHandler, nullHandler}), Checks());
}

TEST_F(LgcObjectLinkTest, TheComponentServicesForwardToTheLinkServices) {
    KyrILinkableObject_var element = Element(KyrLgcTextType);
    Link(element);
    KyrIDrwAnnotationComponent_var component(dimension.get());
    ASSERT_TRUE(component != nullptr);
    KyrILinkableObject_var read;
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetLgcObject(component, read));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, element));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(component));
    // S_FALSE through the other service class shows that the component call removed the link from
    // this same dimension.
    EXPECT_EQ(S_FALSE, KyrDrwOldDimServices::UnsetLinkToLgcObject(dimension));

    Link(model->GetEntity(1)->GetPlug());
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::GetLgcObject(component, read));
    // A single report, from the last read: the calls before it, including the removal that found
    // no link, added none.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Read Lgc element is not supported", kSource}}), Checks());
}
}  // namespace
