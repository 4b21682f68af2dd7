// The view a dimension system is placed in: its owner's when the owner answers one, else the view above it.
#include "DimSystemFixture.h"
#include "KyrDrwSheet.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIView.h"
#include "contracts/TestDraftingContext.h"

// Checks which view GetPresentationContext gives a dimension system, according to where the system
// was put. Each test places a system in its own way, then ContextOf queries it and the answer is
// compared with the expected view by implementation pointer, not by interface pointer. The system
// with no view has to fail with E_FAIL and give no context.
class DimSystemContext : public DimSystemFixture {
protected:
    static KyrBaseUnknown* ContextOf(KyrBaseUnknown* system, HRESULT expected = S_OK) {
        KyrIAnnEltInContext_var inContext(system);
        EXPECT_TRUE(inContext);
        if (!inContext) return nullptr;
        KyrIAnn2DPresentationContext_var context;
        EXPECT_EQ(expected, inContext->GetPresentationContext(context));
        return context ? context->GetImpl() : nullptr;
    }
};

TEST_F(DimSystemContext, ASystemInADressUpIsInTheDressUpsView) {
    KyrISpecObject_var system = NewSystem(0);
    ASSERT_EQ(dressUp->GetImpl(), FatherOf(system.get()));
    EXPECT_EQ(drawing->view->GetImpl(), ContextOf(system.get()));
}

TEST_F(DimSystemContext, ASystemOnADetailSheetIsOnTheSheet) {
    auto* sheet = dynamic_cast<KyrDrwSheet*>(drawing->sheet->GetImpl());
    ASSERT_NE(nullptr, sheet);
    KyrIView_var detail = KyrAdopt(sheet->CreateDetail("Detail.1"));
    ASSERT_TRUE(detail);
    KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem", nullptr, false);
    // The system goes straight into the detail, with no dress-up between them, so the view has to
    // come from the detail itself.
    ASSERT_EQ(S_OK, detail->AddComponent(system.get()));
    EXPECT_EQ(detail->GetImpl(), ContextOf(system.get()));
}

TEST_F(DimSystemContext, AnOwnerThatAnswersItsPlaceGivesTheSystemsPlace) {
    KyrIView_var other = KyrAdopt(drawing->sheet->CreateView("Other view"));
    ASSERT_TRUE(other);
    TestDraftingContext::Attach("DrwDressUp");
    TestDraftingContext::PlaceIn(dressUp, other.get());
    KyrISpecObject_var system = NewSystem(0);
    EXPECT_EQ(other->GetImpl(), ContextOf(system.get()));
    // An owner that answers no place: the view above the system.
    TestDraftingContext::PlaceIn(dressUp, nullptr);
    // The drawing's view differs from the one placed before, so the next expectation passes only
    // if the owner's earlier answer no longer counts.
    TestDraftingContext::SetAnswered(dressUp, false);
    EXPECT_EQ(drawing->view->GetImpl(), ContextOf(system.get()));
}

TEST_F(DimSystemContext, ASystemOutsideAnyViewHasNone) {
    KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem", nullptr, false);
    EXPECT_EQ(nullptr, ContextOf(system.get(), E_FAIL));
}
