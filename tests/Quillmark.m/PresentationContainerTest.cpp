// The walk of a drawing's presentation containers: sheets, the views from the third on, their label annotations.
#include "AnnotationSetFixture.h"
#include "KyrIAnnAnnotationSet.h"

namespace {
// The source named in the report of a sheet whose detail query fails.
const char* const kSheetSource = "Velmora\\Quillmark.m\\src\\KyrESheetPresentationContainer";

// The handle is null when the object has no such interface. Apart from the first test, callers use
// it without looking, so they must pass a drawing, a sheet or a view.
KyrIAnnPresentationContainer_var ContainerOf(KyrBaseUnknown* object) {
    return KyrIAnnPresentationContainer_var(object);
}
}  // namespace

// Adds three views to the sheet, which already holds drawing.view. Creation order matters:
// drawing.view and "Background" take the first two places, so "Front" is the third and "Top" the
// fourth.
class PresentationContainer : public AnnotationSetTest {
protected:
    void SetUp() override {
        // The sheet's first two views are its own (the main view and the background): never presented.
        background = NewView(drawing.sheet.get(), "Background");
        front = NewView(drawing.sheet.get(), "Front");
        top = NewView(drawing.sheet.get(), "Top");
    }
    void TearDown() override { background = front = top = nullptr; }
    KyrIView_var background, front, top;
};

TEST_F(PresentationContainer, ADrawingPresentsTheLabelsOfItsDesignSheetsViewsFromTheThirdOn) {
    // The labels in the first two views would show up in the journal if the walk started too
    // early.
    Make("DrwAnnLabel", "Main label", drawing.view.get());
    Make("DrwAnnLabel", "Background label", background.get());
    // In "Front" only the DrwAnnLabel and the AnnCalloutSymbol are expected in the journal; the
    // text and the dimension system are passed over.
    Make("DrwText", "Front text", front.get());
    Make("DrwAnnLabel", "Front label", front.get());
    Make("DrwDimSystem", "Front system", front.get());
    Make("AnnCalloutSymbol", "Front callout", front.get());
    Make("DrwTable", "Top table", top.get());
    // A detail sheet holds templates: it presents nothing, whatever its views hold.
    KyrISheet_var details = KyrAdopt(drawing.drawing->CreateSheet("Details"));
    SheetOf(details.get())->SetDetailSheet(true);
    // Three views, so that "D3" would be presented if the sheet were not a detail sheet.
    KyrIView_var detailViews[] = {NewView(details.get(), "D1"), NewView(details.get(), "D2"),
                                  NewView(details.get(), "D3")};
    Make("DrwAnnLabel", "Detail label", detailViews[2].get());
    KyrISheet_var second = KyrAdopt(drawing.drawing->CreateSheet("Second"));
    // These two fill the places that are skipped, which makes "Side" the third view of its sheet.
    NewView(second.get(), "S1");
    NewView(second.get(), "S2");
    KyrIView_var side = NewView(second.get(), "Side");
    Make("DrwAnnLabel", "Side label", side.get());

    KyrIAnnPresentationContainer_var container = ContainerOf(drawing.drawing.get());
    ASSERT_TRUE(container);
    JournalVisitor visitor;
    EXPECT_EQ(S_OK, container->Visit(&visitor));
    // Sheets and views come in the order they were made, with each view's labels between its enter
    // and its leave. "Top" holds only a table and still gets its pair.
    const std::vector<std::string> expected = {"enter Front", "visit Front label", "visit Front callout",
                                               "leave Front", "enter Top",         "leave Top",
                                               "enter Side",  "visit Side label",  "leave Side"};
    EXPECT_EQ(expected, visitor.journal);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PresentationContainer, ASheetOfTwoViewsAndADetailSheetVisitNothing) {
    KyrISheet_var two = KyrAdopt(drawing.drawing->CreateSheet("Two"));
    Make("DrwAnnLabel", "Label", NewView(two.get(), "A").get());
    Make("DrwAnnLabel", "Label", NewView(two.get(), "B").get());
    // One visitor serves all three walks below, so its journal must stay empty throughout.
    JournalVisitor visitor;
    EXPECT_EQ(S_OK, ContainerOf(two.get())->Visit(&visitor));
    EXPECT_TRUE(visitor.journal.empty());

    // "Front" is a third view and now has a label, so only the detail flag can keep the journal
    // empty.
    Make("DrwAnnLabel", "Label", front.get());
    SheetOf(drawing.sheet.get())->SetDetailSheet(true);
    EXPECT_EQ(S_OK, ContainerOf(drawing.sheet.get())->Visit(&visitor));
    EXPECT_EQ(S_OK, ContainerOf(drawing.drawing.get())->Visit(&visitor));
    EXPECT_TRUE(visitor.journal.empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PresentationContainer, AViewIsEnteredAndLeftAlsoWithoutLabels) {
    Make("DrwText", "Text", front.get());
    JournalVisitor visitor;
    // A view visited on its own is presented wherever it is in its sheet.
    EXPECT_EQ(S_OK, ContainerOf(drawing.view.get())->Visit(&visitor));
    EXPECT_EQ(S_OK, ContainerOf(front.get())->Visit(&visitor));
    // "Front view" is the name of drawing.view, the sheet's first view: a walk of the sheet skips
    // it, a direct visit does not. The text in "Front" leaves no entry.
    EXPECT_EQ((std::vector<std::string>{"enter Front view", "leave Front view", "enter Front", "leave Front"}),
              visitor.journal);
}

TEST_F(PresentationContainer, ANullVisitorAndAnUnreadableSheetAreRefused) {
    for (KyrBaseUnknown* object :
         {static_cast<KyrBaseUnknown*>(drawing.drawing.get()), static_cast<KyrBaseUnknown*>(drawing.sheet.get()),
          static_cast<KyrBaseUnknown*>(front.get())}) {
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, ContainerOf(object)->Visit(nullptr));
        // Fatal on purpose: the two lines below index the first report.
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ("ON POINTER ", Checks()[0].kind);
        EXPECT_EQ("", Checks()[0].detail);
    }
    // Without the failing query this label would be visited, so the empty journal at the end shows
    // that the sheet gives up before it enters a view.
    Make("DrwAnnLabel", "Label", front.get());
    SheetOf(drawing.sheet.get())->SetDetailQueryFails(true);
    ClearChecks();
    JournalVisitor visitor;
    EXPECT_EQ(E_UNEXPECTED, ContainerOf(drawing.sheet.get())->Visit(&visitor));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSheetSource}}), Checks());
    // The drawing goes on past the sheet that failed.
    EXPECT_EQ(S_OK, ContainerOf(drawing.drawing.get())->Visit(&visitor));
    EXPECT_TRUE(visitor.journal.empty());
}
