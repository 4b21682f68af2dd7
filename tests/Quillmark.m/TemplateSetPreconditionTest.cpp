// Which objects are template sets (the main view of a detail sheet, DIF templates) and which sheets are design
// sheets.
#include "AnnotationSetFixture.h"
#include "KyrDifTemplate.h"
#include "KyrDrwView.h"
#include "KyrIAnnTemplateSet.h"
#include "KyrPreCondForDesignSheet.h"
#include "KyrPreCondForMainViewOfDetailSheet.h"
#include "KyrSpecContainer.h"

namespace {
// Asks the object itself whether it offers the template set interface. The tests hold this answer
// against the precondition function, and the two have to agree.
bool IsTemplateSet(KyrBaseUnknown* object) {
    return KyrIAnnTemplateSet_var(object) != nullptr;
}
}  // namespace

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class TemplateSetPrecondition : public AnnotationSetTest {};

TEST_F(TemplateSetPrecondition, DIFTemplatesAreTemplateSetsWithoutAnySheet) {
    for (const char* type : {"DIFTextTemplate", "DIFTableTemplate", "DIFLabelTemplate", "DIFDetailTemplate"}) {
        SCOPED_TRACE(type);
        auto made = KyrDifTemplate::Create(type, nullptr, KyrSpecContainer::FromComponent(drawing.container));
        // Neither the templates nor the call names a sheet: the type alone makes a template pass
        // this precondition.
        EXPECT_EQ(1, KyrPreCondForMainViewOfDetailSheet(static_cast<KyrISpecObject*>(made.get())));
        EXPECT_TRUE(IsTemplateSet(static_cast<KyrISpecObject*>(made.get())));
    }
    // A "PCCMem" form is not among the types a template set is registered on.
    auto pcc = KyrDifTemplate::Create("PCCMemDIFTextTemplate", nullptr, nullptr);
    // Type names are matched as a whole: "PCCMemDIFTextTemplate" is refused although it contains
    // "DIFTextTemplate".
    EXPECT_EQ(0, KyrPreCondForMainViewOfDetailSheet(static_cast<KyrISpecObject*>(pcc.get())));
    EXPECT_FALSE(IsTemplateSet(static_cast<KyrISpecObject*>(pcc.get())));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TemplateSetPrecondition, OnlyTheMainViewOfADetailSheetIsATemplateSet) {
    KyrIView_var second = NewView(drawing.sheet.get(), "Second");
    KyrIView_var detail = KyrAdopt(SheetOf(drawing.sheet.get())->CreateDetail("Detail"));
    // One row sets the two switches of the sheet, names the object asked about and gives the
    // answer. Only the row with the main view, a detail sheet and a working query expects 1; the
    // other rows change one of these conditions.
    struct Case {
        const char* name;
        bool detailSheet, queryFails;
        KyrBaseUnknown* object;
        int expected;
    } const cases[] = {
        {"main view of a design sheet", false, false, drawing.view.get(), 0},
        {"main view of a detail sheet", true, false, drawing.view.get(), 1},
        {"other view of a detail sheet", true, false, second.get(), 0},
        {"detail of a detail sheet", true, false, detail.get(), 0},
        {"main view, detail query failing", true, true, drawing.view.get(), 0},
        {"the sheet itself", true, false, drawing.sheet.get(), 0},
        {"a text", true, false, Make("DrwText", "Text", drawing.view.get()).get(), 0},
        {"null", true, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written on each pass, so no row inherits the state of the one before.
        SheetOf(drawing.sheet.get())->SetDetailSheet(c.detailSheet);
        SheetOf(drawing.sheet.get())->SetDetailQueryFails(c.queryFails);
        EXPECT_EQ(c.expected, KyrPreCondForMainViewOfDetailSheet(c.object));
        // The null row tests the precondition only; there is no object to ask for an interface.
        if (c.object) {
            EXPECT_EQ(c.expected == 1, IsTemplateSet(c.object));
        }
    }
    // A refusal is not an error here: null, a sheet, a text and even the failing query are all
    // answered 0 without a report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TemplateSetPrecondition, AViewOutsideAnySheetIsReported) {
    // LeaveSheet and ReturnToSheet are called on the concrete view class, so the test needs the
    // implementation behind the interface.
    auto view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    view->LeaveSheet();
    EXPECT_EQ(0, KyrPreCondForMainViewOfDetailSheet(drawing.view.get()));
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrEViewAnnTemplateSet"}}),
              Checks());
    // Puts the view back on its sheet before the fixture is torn down.
    view->ReturnToSheet();
}

TEST_F(TemplateSetPrecondition, ADesignSheetIsASheetThatSaysItIsNoDetailSheet) {
    KyrDrwSheet* sheet = SheetOf(drawing.sheet.get());
    EXPECT_EQ(1, KyrPreCondForDesignSheet(drawing.sheet.get()));
    sheet->SetDetailSheet(true);
    EXPECT_EQ(0, KyrPreCondForDesignSheet(drawing.sheet.get()));
    sheet->SetDetailSheet(false);
    // The sheet is a design sheet again at this point, so the 0 comes from the failed query alone:
    // without a clear answer a sheet does not count as a design sheet.
    sheet->SetDetailQueryFails(true);
    EXPECT_EQ(0, KyrPreCondForDesignSheet(drawing.sheet.get()));
    EXPECT_TRUE(Checks().empty());
    // Null is refused silently, whereas an object that is not a sheet, such as the view below, is
    // refused with a report. The empty check before the view is asked keeps the two apart.
    EXPECT_EQ(0, KyrPreCondForDesignSheet(nullptr));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(0, KyrPreCondForDesignSheet(drawing.view.get()));
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrESheetPresentationContainer"}}),
              Checks());
}
