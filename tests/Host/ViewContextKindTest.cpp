// The kind of a view's presentation context, as the contract double of views derives it from the view's sheet,
// the sheet's application, whether the view is a 2D detail and its type code.
#include <gtest/gtest.h>

#include "KyrDrwSheet.h"
#include "KyrDrwView.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "contracts/TestViewPresentationContext.h"
#include "VelmoraTest.h"

namespace {
class ViewContextKind : public VelmoraTest {};

TEST_F(ViewContextKind, TheKindFollowsTheSheetTheDetailAndTheTypeCode) {
    enum Sheet { None, Ordinary, Layout };
    // The detail flag decides first: 7 on a layout sheet, 6 otherwise, whatever the type code.
    // Next comes the layout sheet with 4. The type code counts only for a view without a sheet,
    // where 14 gives 2 and 0 gives 3; on an ordinary sheet both give 2.
    struct Case {
        Sheet sheet;
        bool detail;
        int typeCode;
        int kind;
    } cases[] = {
        {None, false, 0, 3},     {None, false, 14, 2},     {None, true, 0, 6},     {None, true, 14, 6},
        {Ordinary, false, 0, 2}, {Ordinary, false, 14, 2}, {Ordinary, true, 0, 6}, {Layout, false, 0, 4},
        {Layout, false, 14, 4},  {Layout, true, 0, 7},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so no flag or type code is left over from the case before.
        TestDrawing drawing;
        KyrDrwView* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
        // Declared outside the if so that a view made without a sheet stays held until the end of
        // the case; view itself is a plain pointer.
        KyrBaseUnknown_var free;
        if (c.sheet == None) {
            free = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("Free"))));
            view = dynamic_cast<KyrDrwView*>(free->GetImpl());
        }
        ASSERT_TRUE(view);
        dynamic_cast<KyrDrwSheet*>(drawing.sheet->GetImpl())->SetLayoutSheet(c.sheet == Layout);
        view->SetDetail(c.detail);
        view->SetViewType(c.typeCode);
        // No case expects -1, so a call that returns S_OK without writing the kind still fails.
        int kind = -1;
        EXPECT_EQ(S_OK, TestViewPresentationContext::Over(static_cast<KyrIView*>(view))->GetContextKind(kind));
        EXPECT_EQ(c.kind, kind) << "sheet " << c.sheet << ", detail " << c.detail << ", type " << c.typeCode;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewContextKind, AnObjectThatIsNoViewIsRefused) {
    KyrBaseUnknown_var other = MarkedElement<KyrI2DDetail>(IID_KyrI2DDetail);
    int kind = -1;
    EXPECT_EQ(E_UNEXPECTED, TestViewPresentationContext::Over(other.get())->GetContextKind(kind));
    EXPECT_EQ(-1, kind);
    EXPECT_EQ(E_UNEXPECTED, TestViewPresentationContext::Over(nullptr)->GetContextKind(kind));
    // An object of another type and a null pointer give the same report, once each, and neither
    // call writes to kind.
    const std::vector<CheckReport> expected(
        2, CheckReport{"ON POINTER ", "NULL handler", "tests\\support\\contracts\\TestViewPresentationContext"});
    EXPECT_EQ(expected, Checks());
}
}  // namespace
