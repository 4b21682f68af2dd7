// The view a paste target stands for: a view itself, the view of an element placed in one (even when it has
// none), the current view of a sheet, of the current sheet of the target's drawing, or nothing.
#include "KyrDrwElementAdapter.h"
#include "KyrIAnn2DPresentationContext.h"
#include "PasteFixture.h"

namespace {
class PasteTargetView : public PasteTest {};
}  // namespace

TEST_F(PasteTargetView, AViewIsItsOwnTargetView) {
    KyrBaseUnknown_var view = KyrDrwElementAdapter::GetViewFromTarget(AsFeature(otherView.get()));
    EXPECT_TRUE(Same(view.get(), otherView.get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PasteTargetView, ASheetGivesItsCurrentViewTheFirstUntilAnotherIsMadeCurrent) {
    KyrBaseUnknown_var first = KyrDrwElementAdapter::GetViewFromTarget(AsFeature(drawing.sheet.get()));
    EXPECT_TRUE(Same(first.get(), drawing.view.get()));
    dynamic_cast<KyrDrwSheet*>(drawing.sheet->GetImpl())->SetCurrentView(otherView.get());
    KyrBaseUnknown_var current = KyrDrwElementAdapter::GetViewFromTarget(AsFeature(drawing.sheet.get()));
    EXPECT_TRUE(Same(current.get(), otherView.get()));
}

TEST_F(PasteTargetView, AnObjectUnderADrawingGivesTheCurrentViewOfTheCurrentSheet) {
    // An object of the drawing that is no element placed in a view (a bare feature of the view).
    KyrISpecObject_var placed = drawing.MakeFeature("TestMarkupTarget", "in the first view", true);
    ASSERT_FALSE(KyrIAnnEltInContext_var(placed.get()));
    KyrBaseUnknown_var first = KyrDrwElementAdapter::GetViewFromTarget(placed);
    EXPECT_TRUE(Same(first.get(), drawing.view.get()));
    dynamic_cast<KyrDrwDrawing*>(drawing.drawing->GetImpl())->SetCurrentSheet(otherSheet.get());
    KyrBaseUnknown_var current = KyrDrwElementAdapter::GetViewFromTarget(placed);
    EXPECT_TRUE(Same(current.get(), otherSheetView.get()));
}

TEST_F(PasteTargetView, AnElementInContextGivesItsContextAsItComesNullIncluded) {
    KyrISpecObject_var placed = drawing.MakeFeature("TestPlacedElement", "placed", true);
    paste::PlacedElement::Context() = KyrIAnn2DPresentationContext_var(otherSheetView.get());
    ASSERT_TRUE(paste::PlacedElement::Context());
    KyrBaseUnknown_var its = KyrDrwElementAdapter::GetViewFromTarget(placed);
    EXPECT_TRUE(Same(its.get(), otherSheetView.get()));
    // Without a context of its own the element gives none: the sheet and drawing rules are not tried.
    paste::PlacedElement::Context() = nullptr;
    EXPECT_FALSE(KyrDrwElementAdapter::GetViewFromTarget(placed));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PasteTargetView, AnAnnotationGivesTheViewItIsPlacedInWhateverViewIsCurrent) {
    KyrISpecObject_var placed = drawing.MakeFeature("DrwWelding", "in the first view", true);
    dynamic_cast<KyrDrwDrawing*>(drawing.drawing->GetImpl())->SetCurrentSheet(otherSheet.get());
    KyrBaseUnknown_var its = KyrDrwElementAdapter::GetViewFromTarget(placed);
    EXPECT_TRUE(Same(its.get(), drawing.view.get()));
}

TEST_F(PasteTargetView, ATargetUnderNoDrawingGivesNoViewAfterOneReport) {
    const CheckReport nullHandler{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrDrwElementAdapter"};
    KyrISpecObject_var loose = KyrDrwAnnotationFeature::Create("TestMarkupTarget", "loose", nullptr);
    for (const KyrISpecObject_var& target : {loose, KyrISpecObject_var()}) {
        ClearChecks();
        EXPECT_FALSE(KyrDrwElementAdapter::GetViewFromTarget(target));
        EXPECT_EQ(std::vector<CheckReport>{nullHandler}, Checks());
    }
}
