// The linked texts of the texts inside a ditto, which are not resolved.
#include "KyrAnnTextTemplateServices.h"
#include "KyrDfsDittoServices.h"
#include "KyrDictionary.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Adds nothing to the interface. A feature passes as a ditto because its type is given this object
// for KyrI2DDitto in SetUp.
class TestDitto : public KyrI2DDitto {};
}  // namespace

class DittoTextLinks : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The first function makes the object, the second turns it into the interface pointer. The
        // dynamic_cast matters because the result travels as void*, which must hold the address of
        // the KyrI2DDitto part.
        KyrDictionary::AttachFake(
            "TestDitto", IID_KyrI2DDitto, [] { return static_cast<KyrBaseUnknown*>(new TestDitto); },
            [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrI2DDitto*>(object); });
        ditto = KyrBaseUnknown_var(drawing.MakeFeature("TestDitto").get());
        other = KyrBaseUnknown_var(drawing.MakeFeature("NoDitto").get());
        text = drawing.Instanciate("DrwText", "Text.1");
    }
    void TearDown() override {
        ditto = other = nullptr;
        text = nullptr;
        VelmoraTest::TearDown();
    }

    TestDrawing drawing{"DittoDrawing"};
    KyrBaseUnknown_var ditto, other;
    KyrISpecObject_var text;
};

TEST_F(DittoTextLinks, ArgumentsThatAreNoDittoAreRefused) {
    KyrBaseUnknown_var none;
    EXPECT_EQ(E_INVALIDARG, KyrAnnTextTemplateServices::SolveLinkTextsInDitto(none, other));
    EXPECT_EQ(E_INVALIDARG, KyrAnnTextTemplateServices::SolveLinkTextsInDitto(ditto, none));
    // The first argument must be the ditto: the same pair in the order (ditto, other) gets past
    // this check and ends in E_NOTIMPL below.
    EXPECT_EQ(E_INVALIDARG, KyrAnnTextTemplateServices::SolveLinkTextsInDitto(other, ditto));
}

TEST_F(DittoTextLinks, ADittoAnswersNotImplementedAndLeavesItsChildrenAlone) {
    ASSERT_TRUE(text);
    KyrDfsDittoServices::SetTrueDittoChildren(ditto.get(), {KyrBaseUnknown_var(text.get())});
    // Counted after the children were set, so the host's own reference is in both readings and
    // only one left behind by the call would show.
    const ULONG references = text->GetRefCount();
    EXPECT_EQ(E_NOTIMPL, KyrAnnTextTemplateServices::SolveLinkTextsInDitto(ditto, other));
    // The list of children is gone again.
    EXPECT_EQ(references, text->GetRefCount());
}

TEST_F(DittoTextLinks, TheHostsFailureToGiveTheChildrenIsPassedOn) {
    // The host's code comes back instead of E_NOTIMPL, so the children are asked for before that
    // answer is given.
    KyrDfsDittoServices::SetTrueDittoChildren(ditto.get(), {}, E_OUTOFMEMORY);
    EXPECT_EQ(E_OUTOFMEMORY, KyrAnnTextTemplateServices::SolveLinkTextsInDitto(ditto, other));
}
