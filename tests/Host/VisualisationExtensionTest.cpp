// The stand-in's visualisation pieces: the extension base keeps the representation it built, selection paths,
// the visualisation manager, layouts with their callback manager, deferred deletion at the end of a transaction,
// the representations' allocator and the display-context routines of the legacy library.
#include <gtest/gtest.h>

#include "Kyr2DRep.h"
#include "KyrCleaner.h"
#include "KyrDrwDimensionNotification.h"
#include "KyrExtIVisu.h"
#include "KyrFrmLayout.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrPathElement.h"
#include "KyrVisManager.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

namespace {
// An extension that builds a new empty representation each time it is asked.
class CountingVisu : public KyrExtIVisu {
  public:
    KyrRep* BuildRep() override {
        ++built;
        return Kyr2DRep::CreateRep();
    }
    // Raised by BuildRep alone, so it tells a representation that was kept from one that was built
    // again.
    int built = 0;
};

// An object that counts its own destruction.
int g_destroyed = 0;
// The count is shared by the tests, so a test that reads it sets it to 0 before its objects can be
// destroyed.
class Counted : public KyrBaseUnknown {
  public:
    ~Counted() override { ++g_destroyed; }
};
}  // namespace

class VisualisationExtensionTest : public VelmoraTest {};

TEST_F(VisualisationExtensionTest, GiveRepBuildsOnceAndKeepsTheRepresentation) {
    auto* visu = new CountingVisu;
    // GetRep only reads what is kept and builds nothing, so it gives null until GiveRep has been
    // called.
    EXPECT_EQ(nullptr, visu->GetRep());
    KyrRep* first = visu->GiveRep();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, visu->GiveRep());
    EXPECT_EQ(first, visu->GetRep());
    EXPECT_EQ(1, visu->built);
    // Makes the extension forget its representation. The next GiveRep therefore builds a second
    // one, and built goes from 1 to 2.
    visu->UnreferenceRep();
    EXPECT_EQ(nullptr, visu->GetRep());
    EXPECT_NE(nullptr, visu->GiveRep());
    EXPECT_EQ(2, visu->built);
    visu->Release();
}

TEST_F(VisualisationExtensionTest, TheBaseHandlesNoNotificationAndDecodesNothing) {
    auto* visu = new KyrExtIVisu;
    EXPECT_EQ(nullptr, visu->BuildRep());
    KyrNotification notification;
    // The result 0 means that the notification was not handled; the call is counted all the same.
    EXPECT_EQ(0, visu->ModifyRep(&notification));
    EXPECT_EQ(1, visu->BaseModifyCount());
    KyrPickPath path;
    auto* element = new KyrPathElement;
    EXPECT_EQ(E_FAIL, visu->DecodeGraphic(path, *element));
    // A failed decode does not mean an empty path: the element holds one entry after E_FAIL.
    EXPECT_EQ(1, element->GetSize());
    element->Release();
    visu->Release();
}

TEST_F(VisualisationExtensionTest, APathElementHoldsItsObjectsInOrderWithTheirModes) {
    auto* path = new KyrPathElement;
    auto* first = new Counted;
    auto* second = new Counted;
    g_destroyed = 0;
    EXPECT_EQ(1, path->AddChildElement(first, 0));
    // A null object is not added, and the result is the unchanged size 1. The next real object
    // then takes position 2.
    EXPECT_EQ(1, path->AddChildElement(nullptr, 0));
    EXPECT_EQ(2, path->AddChildElement(second, 3));
    // The test gives up its own references here. The count staying at 0 shows that the path holds
    // references of its own, and releasing the path destroys both objects.
    first->Release();
    second->Release();
    EXPECT_EQ(0, g_destroyed);
    EXPECT_EQ(first, path->GetElement(1));
    EXPECT_EQ(second, path->GetLeaf());
    EXPECT_EQ(3, path->GetMode(2));
    // Positions run from 1 to the size, here 2, so 0 and 3 lie just outside and give null instead
    // of failing.
    EXPECT_EQ(nullptr, path->GetElement(0));
    EXPECT_EQ(nullptr, path->GetElement(3));
    path->Release();
    EXPECT_EQ(2, g_destroyed);
}

TEST_F(VisualisationExtensionTest, TheVisualisationManagerIsPresentUnlessTakenAwayAndRecordsDecodes) {
    ASSERT_NE(nullptr, KyrVisManager::GetVisManager());
    KyrPickPath path;
    auto* element = new KyrPathElement;
    // Sets the status that the next decode returns. The record keeps the addresses of the
    // arguments, which is why they are compared as pointers.
    KyrVisManager::SetDecodeStatus(S_FALSE);
    EXPECT_EQ(S_FALSE, KyrVisManager::GetVisManager()->DecodeNextGraphicElement(path, *element));
    ASSERT_EQ(1u, KyrVisManager::Decodes().size());
    EXPECT_EQ(&path, KyrVisManager::Decodes()[0].path);
    EXPECT_EQ(element, KyrVisManager::Decodes()[0].element);
    KyrVisManager::SetPresent(false);
    EXPECT_EQ(nullptr, KyrVisManager::GetVisManager());
    element->Release();
}

TEST_F(VisualisationExtensionTest, ALayoutIsCurrentOnlyOnceMadeAndItsManagerRecordsDispatches) {
    EXPECT_EQ(nullptr, KyrFrmLayout::GetCurrentLayout());
    // With false the layout exists but has no callback manager, a case callers must tell apart
    // from having no layout at all.
    EXPECT_EQ(nullptr, KyrFrmLayout::MakeCurrentLayout(false)->GetCallbackManager());
    KyrCallbackManager* manager = KyrFrmLayout::MakeCurrentLayout()->GetCallbackManager();
    ASSERT_NE(nullptr, manager);
    auto* notification = new KyrDrwDimensionNotification(nullptr, nullptr);
    manager->DispatchCallbacks(notification, nullptr);
    // A null notification is not recorded, so the list still has one entry after two dispatches.
    manager->DispatchCallbacks(nullptr, nullptr);
    ASSERT_EQ(1u, manager->Dispatched().size());
    EXPECT_EQ(notification, manager->Dispatched()[0].notification.get());
    EXPECT_EQ("KyrDrwDimensionNotification", manager->Dispatched()[0].className);
    notification->Release();
    KyrFrmLayout::RemoveCurrentLayout();
    EXPECT_EQ(nullptr, KyrFrmLayout::GetCurrentLayout());
}

TEST_F(VisualisationExtensionTest, ObjectsHandedToTheCleanerLiveUntilTheTransactionEnds) {
    g_destroyed = 0;
    auto* object = new Counted;
    // Null is refused and not queued, so the pending list below counts only the real object.
    EXPECT_EQ(E_INVALIDARG, KyrCleaner::DeleteOnTransactionEnd(nullptr));
    // From here the cleaner is responsible for the object, so the test does not release it. Ending
    // the transaction returns the number of objects it disposed of, here 1.
    EXPECT_EQ(S_OK, KyrCleaner::DeleteOnTransactionEnd(object));
    ASSERT_EQ(1u, KyrCleaner::Pending().size());
    EXPECT_EQ(0, g_destroyed);
    EXPECT_EQ(1, KyrCleaner::EndTransaction());
    EXPECT_EQ(1, g_destroyed);
    EXPECT_TRUE(KyrCleaner::Pending().empty());
}

TEST_F(VisualisationExtensionTest, TheRepresentationAllocatorFailsAsManyTimesAsAsked) {
    // The one failure is used up by the first new, and the second succeeds. With the nothrow form
    // a failed allocation gives null and the constructor does not run.
    KyrRep::FailNextAllocations(1);
    EXPECT_EQ(nullptr, new (std::nothrow) Kyr2DRep);
    Kyr2DRep* made = new (std::nothrow) Kyr2DRep;
    ASSERT_NE(nullptr, made);
    made->Destroy();
}

TEST_F(VisualisationExtensionTest, MirroringIsKeptAsTheLastCallSetIt) {
    int on = 1, off = 0;
    double first[4] = {1, 2, 3, 4}, second[4] = {5, 6, 7, 8}, third[2] = {9, 10};
    tcvsmr(&on, first, second, third);
    EXPECT_EQ(1, KyrLgcCurrentMirroring().on);
    EXPECT_EQ(8.0, KyrLgcCurrentMirroring().second[3]);
    EXPECT_EQ(10.0, KyrLgcCurrentMirroring().third[1]);
    double zeros[4] = {};
    // Switching off also replaces the stored values with those passed, so the earlier 1 in
    // first[0] becomes 0.
    tcvsmr(&off, zeros, zeros, zeros);
    EXPECT_EQ(0, KyrLgcCurrentMirroring().on);
    EXPECT_EQ(0.0, KyrLgcCurrentMirroring().first[0]);
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcvsmr");
    ASSERT_NE(nullptr, call);
    // 4 + 4 + 2 = 10 values are recorded, also for the call that switches mirroring off.
    EXPECT_EQ(10u, call->reals.size());
}

TEST_F(VisualisationExtensionTest, TheSecondOpeningFormsGiveTheElementAndOpenALiveMember) {
    KyrvaModel* model = KyrvaModel::Create("Drawing");
    int element = model->CreateElement(KyrLgcDimensionType).number;
    int count = 2, words[2] = {0, 0};
    // The routine takes its arguments by address. With a count of 2 it writes the element number
    // into both words.
    v2sco2(&element, &count, words);
    EXPECT_EQ(element, words[0]);
    EXPECT_EQ(element, words[1]);
    int a = 1, b = 2, c = 3;
    CodeVisu code;
    code.code = 7;
    v2sco3(&a, &b, &c, &element, &code);
    EXPECT_EQ(element, KyrLgcDrawState::Get().open);
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("v2sco3");
    ASSERT_NE(nullptr, call);
    // The integers are recorded in the order of the arguments, with the value inside code last.
    EXPECT_EQ((std::vector<long long>{1, 2, 3, element, 7}), call->ints);
    int missing = 999;
    // Cleared first, because the call above left element open. Only then does 0 show that the
    // unknown number 999 opened nothing.
    KyrLgcDrawState::Get().open = 0;
    v2sco3(&a, &b, &c, &missing, nullptr);
    EXPECT_EQ(0, KyrLgcDrawState::Get().open);
}
