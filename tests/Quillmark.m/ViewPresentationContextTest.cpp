// A view as the 2D presentation context of its annotations: the kind from its sheet, the sheet's application,
// whether it is a 2D detail and its type code; its scales from its make-up or 3D context; its angle; whether it
// shows approximated geometry; its make-up's related object and coordinates; its type code and its sheet's scale;
// the failed checks of a feature of a view's type that is no view.
#include <gtest/gtest.h>

#include "GeneratedViews.h"
#include "KyrDrwSheet.h"
#include "KyrDrwView.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Expected as the source of each failed check the context reports.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEView2DPresentationContext";

class ViewPresentationContext : public VelmoraTest {
protected:
    // A new view outside any sheet.
    KyrDrwView* FreeView() {
        // The member keeps the view alive for the raw pointer returned below. The next FreeView
        // call replaces it, so a pointer from an earlier call must not be used after that.
        free = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("Free"))));
        return dynamic_cast<KyrDrwView*>(free->GetImpl());
    }
    static KyrIAnn2DPresentationContext_var ContextOf(KyrDrwView* view) {
        return KyrIAnn2DPresentationContext_var(static_cast<KyrIView*>(view));
    }
    TestDrawing drawing;
    // Declared after drawing, which it reads while the fixture is being built.
    KyrDrwView* view = GeneratedViews::ViewOf(drawing.view.get());
    KyrBaseUnknown_var free;
};

TEST_F(ViewPresentationContext, TheKindFollowsTheSheetTheDetailAndTheTypeCode) {
    // The rows give the order of the rules. Being a detail decides first: 7 on a layout sheet,
    // otherwise 6. Then a layout sheet gives 4 and an ordinary one 2, whatever the type code. The
    // type code counts only outside any sheet, where 14 turns 3 into 2.
    enum Sheet { None, Ordinary, Layout };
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
        // A new drawing for each row keeps the layout flag, the detail flag and the type code of
        // one row out of the next.
        TestDrawing fresh;
        KyrDrwView* asked = c.sheet == None ? FreeView() : GeneratedViews::ViewOf(fresh.view.get());
        ASSERT_TRUE(asked);
        dynamic_cast<KyrDrwSheet*>(fresh.sheet->GetImpl())->SetLayoutSheet(c.sheet == Layout);
        asked->SetDetail(c.detail);
        asked->SetViewType(c.typeCode);
        KyrIAnn2DPresentationContext_var context = ContextOf(asked);
        ASSERT_TRUE(context);
        int kind = -1;
        EXPECT_EQ(S_OK, context->GetContextKind(kind));
        EXPECT_EQ(c.kind, kind) << "sheet " << c.sheet << ", detail " << c.detail << ", type " << c.typeCode;
    }
    // A view without a sheet is an ordinary case: none of the rows may report a failed check.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewPresentationContext, AViewTakenOutOfItsSheetIsOutsideAnySheet) {
    // One context is used throughout, taken before the view leaves its sheet. Its answer going
    // from 3 back to 2 shows that the sheet is looked up at each call rather than remembered.
    KyrIAnn2DPresentationContext_var context = ContextOf(view);
    int kind = -1;
    view->LeaveSheet();
    EXPECT_EQ(S_OK, context->GetContextKind(kind));
    EXPECT_EQ(3, kind);
    view->ReturnToSheet();
    EXPECT_EQ(S_OK, context->GetContextKind(kind));
    EXPECT_EQ(2, kind);
}

TEST_F(ViewPresentationContext, AViewWithAMakeUpAnswersItsScaleTwice) {
    ASSERT_EQ(S_OK, view->SetScale(0.5));
    double scale = 0.0, second = 0.0;
    // S_OK goes with a scale from the make-up; a scale from the 3D context is answered with
    // S_FALSE, so callers can tell the two apart.
    EXPECT_EQ(S_OK, ContextOf(view)->GetScale(scale, second));
    EXPECT_EQ(0.5, scale);
    EXPECT_EQ(0.5, second);
}

TEST_F(ViewPresentationContext, WithoutMakeUpTheScaleIsTheInverseOfThe3DContextsFactor) {
    // The scale is 1 / factor, so a factor of 4 gives 0.25. A factor of 0.001 is too small to
    // divide by and leaves 1.0. Factors of 1000 and 0.01 give 0.001 and 100, which lie on the
    // limits and are refused, yet the outputs still receive them. A factor of 1/99 gives 99 and
    // passes.
    struct Case {
        const char* what;
        bool context;
        double factor;
        HRESULT status;
        double scale;
        bool checked;
    } cases[] = {
        {"no 3D context", false, 0.0, S_OK, 1.0, false},
        {"a factor of 4", true, 4.0, S_FALSE, 0.25, false},
        {"a factor not above the tolerance", true, 1.0e-3, E_UNEXPECTED, 1.0, true},
        {"a scale of the smallest drawable", true, 1.0e3, E_UNEXPECTED, 1.0e-3, true},
        {"a scale beyond the largest drawable", true, 1.0e-2, E_UNEXPECTED, 1.0e2, true},
        {"a scale just within the largest", true, 1.0 / 99.0, S_FALSE, 99.0, false},
    };
    for (const Case& c : cases) {
        // A view outside any sheet has no make-up, which sends the query on to the 3D context.
        KyrDrwView* asked = FreeView();
        if (c.context) asked->Set3DContext(c.factor);
        // Cleared after the view is set up, so the count below covers the GetScale call of this
        // row alone.
        ClearChecks();
        double scale = 0.0, second = 0.0;
        EXPECT_EQ(c.status, ContextOf(asked)->GetScale(scale, second)) << c.what;
        EXPECT_DOUBLE_EQ(c.scale, scale) << c.what;
        EXPECT_DOUBLE_EQ(c.scale, second) << c.what;
        // This has to be an ASSERT, because the first report is read next and must exist.
        ASSERT_EQ(c.checked ? 1u : 0u, Checks().size()) << c.what;
        if (c.checked) {
            EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind) << c.what;
            EXPECT_EQ(kSource, Checks()[0].source) << c.what;
        }
    }
}

TEST_F(ViewPresentationContext, AViewOfASheetWithoutMakeUpReadsIts3DContext) {
    // The view stays in its sheet and loses only its make-up, so it is the missing make-up and not
    // the missing sheet that leads to the 3D context: 1 / 2 = 0.5.
    view->SetWithoutMakeUp(true);
    view->Set3DContext(2.0);
    double scale = 0.0, second = 0.0;
    EXPECT_EQ(S_FALSE, ContextOf(view)->GetScale(scale, second));
    EXPECT_EQ(0.5, scale);
}

TEST_F(ViewPresentationContext, TheAngleIsTheViewsAxisAngle) {
    // The three values differ, so returning a coordinate of the origin in place of the angle would
    // be noticed.
    ASSERT_EQ(S_OK, view->SetAxis(3.0, 4.0, 0.75));
    double angle = 0.0;
    EXPECT_EQ(S_OK, ContextOf(view)->GetAngle(angle));
    EXPECT_EQ(0.75, angle);
}

TEST_F(ViewPresentationContext, OnlyAViewGeneratedInModeTwoSubModeZeroShowsApproximatedGeometry) {
    // Only mode 2 with sub-mode 0 raises the flag. In the last row the values are right but
    // reading the sub-mode fails: the flag is then 0 and the query itself still succeeds.
    struct Case {
        bool generated;
        int mode, subMode;
        HRESULT subModeStatus;
        int flag;
    } cases[] = {
        {false, 0, 0, S_OK, 0}, {true, 2, 0, S_OK, 1},   {true, 2, 1, S_OK, 0},
        {true, 1, 0, S_OK, 0},  {true, 2, 0, E_FAIL, 0},
    };
    for (const Case& c : cases) {
        TestDrawing fresh;
        // A row that is not generated never calls Generate, so its mode columns have no effect.
        if (c.generated) {
            KyrDrwGenerationDataStandIn& generation = GeneratedViews::Generate(fresh.view.get());
            generation.SetMode(c.mode);
            generation.SetSubMode(c.subMode, c.subModeStatus);
        }
        // Starting at -1 proves that a flag of 0 was written and not just left alone.
        int flag = -1;
        EXPECT_EQ(S_OK, ContextOf(GeneratedViews::ViewOf(fresh.view.get()))->ShowsApproximatedGeometry(flag));
        EXPECT_EQ(c.flag, flag) << c.mode << " " << c.subMode;
    }
}

TEST_F(ViewPresentationContext, TheMakeUpGivesItsRelatedObjectAndCoordinates) {
    // The last two placements lack a make-up for different reasons, one in a sheet and one
    // outside, and must answer alike: no object and coordinates 0, 0, with S_OK.
    enum Placement { InSheet, WithoutMakeUp, OutsideAnySheet };
    KyrBaseUnknown_var related = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrSpecObject("DrwDetail", "Related")));
    struct Case {
        const char* what;
        Placement placement;
        bool relatedGiven;
        bool answersRelated;
        double x, y;
    } cases[] = {
        {"a view of a sheet", InSheet, true, true, 3.0, -4.5},
        {"a view of a sheet relating to nothing", InSheet, false, false, 3.0, -4.5},
        {"a view made without make-up", WithoutMakeUp, true, false, 0.0, 0.0},
        {"a view outside any sheet", OutsideAnySheet, true, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        TestDrawing fresh;
        KyrDrwView* asked = c.placement == OutsideAnySheet ? FreeView() : GeneratedViews::ViewOf(fresh.view.get());
        ASSERT_TRUE(asked);
        // Each view gets the same axis, so the zeros expected without a make-up show that the axis
        // is not read past it.
        ASSERT_EQ(S_OK, asked->SetAxis(3.0, -4.5, 0.25));
        if (c.relatedGiven) asked->SetMakeUpObject(related.get());
        asked->SetWithoutMakeUp(c.placement == WithoutMakeUp);
        KyrIAnn2DPresentationContext_var context = ContextOf(asked);
        // The outputs start with another object and with 9.0, so a null object and zero
        // coordinates can only come from the call clearing them.
        KyrBaseUnknown_var object = fresh.sheet.get();
        double x = 9.0, y = 9.0;
        EXPECT_EQ(S_OK, context->GetMakeUpRelatedObject(object)) << c.what;
        // One object can be reached through several interface pointers, so the comparison is made
        // on GetImpl, with a guard for the null answer.
        EXPECT_EQ(c.answersRelated ? related->GetImpl() : nullptr, object ? object->GetImpl() : nullptr) << c.what;
        EXPECT_EQ(S_OK, context->GetMakeUpCoordinates(x, y)) << c.what;
        EXPECT_EQ(c.x, x) << c.what;
        EXPECT_EQ(c.y, y) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewPresentationContext, AViewIsAPlaneViewContextAndNoSheet) {
    KyrIAnn2DPresentationContext_var context = ContextOf(view);
    // The "no" is S_FALSE, which is a success code: a caller testing with SUCCEEDED would read it
    // as "yes".
    EXPECT_EQ(S_FALSE, context->IsSheetContext());
    int flag = 1;
    EXPECT_EQ(S_OK, context->IsIn3DSpace(flag));
    EXPECT_EQ(0, flag);
    EXPECT_TRUE(context->IsViewContext());
}

TEST_F(ViewPresentationContext, TheTypeCodeAndTheSheetScaleComeFromTheViewAndItsSheet) {
    // Outside a sheet the scale is 1.0 even though the drawing's sheet is set to 2.0, while the
    // type code is the view's own and does not depend on the placement.
    enum Placement { InSheet, LeftItsSheet, OutsideAnySheet };
    struct Case {
        const char* what;
        Placement placement;
        int typeCode;
        double sheetScale;
        double scale;
    } cases[] = {
        {"a view of a sheet at scale 2", InSheet, 8, 2.0, 2.0},
        {"a view of a sheet at scale 1/4", InSheet, 0, 0.25, 0.25},
        {"a view taken out of its sheet", LeftItsSheet, 14, 2.0, 1.0},
        {"a view outside any sheet", OutsideAnySheet, 3, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        TestDrawing fresh;
        dynamic_cast<KyrDrwSheet*>(fresh.sheet->GetImpl())->SetScale(c.sheetScale);
        KyrDrwView* asked = c.placement == OutsideAnySheet ? FreeView() : GeneratedViews::ViewOf(fresh.view.get());
        ASSERT_TRUE(asked);
        asked->SetViewType(c.typeCode);
        if (c.placement == LeftItsSheet) asked->LeaveSheet();
        KyrIAnn2DPresentationContext_var context = ContextOf(asked);
        int type = -1;
        double scale = 0.0;
        EXPECT_EQ(S_OK, context->GetViewTypeCode(type)) << c.what;
        EXPECT_EQ(c.typeCode, type) << c.what;
        EXPECT_EQ(S_OK, context->GetSheetScale(scale)) << c.what;
        EXPECT_EQ(c.scale, scale) << c.what;
        // The view is put back before fresh is destroyed at the end of this round.
        if (c.placement == LeftItsSheet) asked->ReturnToSheet();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewPresentationContext, AFeatureOfAViewTypeThatIsNoViewFailsTheViewQueries) {
    // The late type "DrwDetail" is enough to obtain the context interface, but the object behind
    // it is no KyrDrwView, so the failure comes only when a query looks for the view.
    KyrISpecObject_var notAView = KyrAdopt(new KyrSpecObject("DrwDetail", "Detail sheet")).get();
    KyrIAnn2DPresentationContext_var context(notAView.get());
    ASSERT_TRUE(context);
    const CheckReport nullHandler{"ON POINTER ", "NULL handler", kSource};

    // The presets tell apart what a failing query writes: kind and type stay at -1, while the
    // sheet scale goes from 0.0 to 1.0 before the check fails.
    int kind = -1, type = -1;
    double scale = 0.0;
    EXPECT_EQ(E_UNEXPECTED, context->GetContextKind(kind));
    EXPECT_EQ(-1, kind) << "the kind is not written";
    EXPECT_EQ(E_UNEXPECTED, context->GetViewTypeCode(type));
    EXPECT_EQ(-1, type) << "the type code is not written";
    EXPECT_EQ(E_UNEXPECTED, context->GetSheetScale(scale));
    EXPECT_EQ(1.0, scale) << "the sheet scale stays at its first value";
    // One report for each of the three queries, all alike.
    EXPECT_EQ(std::vector<CheckReport>(3, nullHandler), Checks());

    // From here the journal must stay empty, so the three expected reports are removed first.
    ClearChecks();
    // Preset to a real object, so that the null below is known to be the query's answer.
    KyrBaseUnknown_var object = notAView.get();
    double x = 9.0, y = 9.0;
    EXPECT_EQ(S_OK, context->GetMakeUpRelatedObject(object));
    EXPECT_FALSE(object);
    EXPECT_EQ(S_OK, context->GetMakeUpCoordinates(x, y));
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0.0, y);
    EXPECT_TRUE(Checks().empty()) << "the make-up queries never fail";
}
}  // namespace
