// The drafting view of an element: the view it is in; refused outputs and elements in no view.
#include "KyrIDftElementInView.h"
#include "PasteFixture.h"

namespace {
class ElementInView : public PasteTest {};
}  // namespace

TEST_F(ElementInView, AnElementAnswersTheDraftingViewItIsIn) {
    KyrISpecObject_var arrow = drawing.MakeFeature("DrwArrow", "arrow", false);
    ASSERT_EQ(S_OK, otherView->AddComponent(arrow.get()));
    KyrIDftElementInView_var inView(arrow.get());
    ASSERT_TRUE(inView);
    KyrIDftView* view = nullptr;
    ASSERT_EQ(S_OK, inView->GetView(&view));
    KyrIDftView_var held = KyrAdopt(view);
    EXPECT_TRUE(Same(held.get(), otherView.get()));
}

TEST_F(ElementInView, AMissingOrFilledOutputIsRefusedAndAnElementInNoViewHasNone) {
    KyrISpecObject_var arrow = drawing.MakeFeature("DrwArrow", "arrow", false);
    KyrIDftElementInView_var inView(arrow.get());
    ASSERT_TRUE(inView);
    EXPECT_EQ(E_INVALIDARG, inView->GetView(nullptr));
    KyrIDftView_var filled(drawing.view.get());
    KyrIDftView* out = filled.get();
    EXPECT_EQ(E_INVALIDARG, inView->GetView(&out));
    EXPECT_EQ(filled.get(), out);
    KyrIDftView* none = nullptr;
    EXPECT_EQ(E_FAIL, inView->GetView(&none));
    EXPECT_EQ(nullptr, none);
}
