// What a view tells of its generation: projection plane, mode, hidden-line view, section data, detail profile,
// the transformations of its axis system and the placement of products.
#include "KyrDftAxisSystemStandIn.h"
#include "KyrDftLinksAnalyzerStandIn.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrPrdProductStandIn.h"
#include "ViewSpecFixture.h"

namespace {
KyrMathPlane Plane(double z) {
    return KyrMathPlane(KyrMathPoint(0.0, 0.0, z), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0));
}

// The local smart pointer lets go on return, so the handle given back is what holds the item from
// then on. The ends are set first, while the concrete type is at hand.
KyrIDrawItem_var LineItem(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    KyrSmartPtr<KyrDrawItemStandIn> item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    item->start = start;
    item->end = end;
    return KyrIDrawItem_var(static_cast<KyrIDrawItem*>(item.get()));
}

TEST_F(ViewSpecTest, TheProjectionPlaneIsTheGenerationsUnlessTheViewModeSaysOtherwise) {
    // The plane expected whenever nothing else supplies one.
    const KyrMathPlane xy(KyrMathPoint(0.0, 0.0, 0.0), KyrMathVector(1.0, 0.0, 0.0), KyrMathVector(0.0, 1.0, 0.0));
    EXPECT_EQ(xy.GetOrigin(), spec->GetProjectionPlane().GetOrigin());
    GeneratedViews::Generate(drawing.view.get()).SetPlane(Plane(4.0));
    EXPECT_EQ(KyrMathPoint(0.0, 0.0, 4.0), spec->GetProjectionPlane().GetOrigin());
    // The generation still holds its plane at z = 4, but mode 1 makes the view ignore it.
    view->SetViewMode(1);
    EXPECT_EQ(xy.GetOrigin(), spec->GetProjectionPlane().GetOrigin());

    KyrSmartPtr<KyrDrwBreakOutStandIn> breakOut = KyrAdopt(new KyrDrwBreakOutStandIn);
    EXPECT_EQ(xy.GetOrigin(), SpecOf(breakOut.get())->GetProjectionPlane().GetOrigin());
    // A break-out has two planes and projects onto the first, at z = 7 and not 9.
    breakOut->SetPlanes(Plane(7.0), Plane(9.0));
    EXPECT_EQ(KyrMathPoint(0.0, 0.0, 7.0), SpecOf(breakOut.get())->GetProjectionPlane().GetOrigin());
}

TEST_F(ViewSpecTest, AViewDrawnByHandProjectsOntoItsSketchsAxis) {
    // Neither the origin nor the first direction is that of the default xy plane, so falling back
    // to it would be noticed.
    view->SetViewPlane(
        KyrMathPlane(KyrMathPoint(1.0, 2.0, 3.0), KyrMathVector(0.0, 0.0, 1.0), KyrMathVector(0.0, 1.0, 0.0)));
    KyrMathPlane plane = spec->GetProjectionPlane();
    EXPECT_EQ(KyrMathPoint(1.0, 2.0, 3.0), plane.GetOrigin());
    EXPECT_EQ(KyrMathDirection(0.0, 0.0, 1.0), plane.GetFirstDirection());
    EXPECT_EQ(KyrMathDirection(0.0, 1.0, 0.0), plane.GetSecondDirection());
    // A generated view whose mode sets it apart from its generation projects onto its sketch's axis too.
    GeneratedViews::Generate(drawing.view.get()).SetPlane(Plane(4.0));
    // In the default mode the generation's plane goes ahead of the sketch's.
    EXPECT_EQ(KyrMathPoint(0.0, 0.0, 4.0), spec->GetProjectionPlane().GetOrigin());
    view->SetViewMode(1);
    EXPECT_EQ(KyrMathPoint(1.0, 2.0, 3.0), spec->GetProjectionPlane().GetOrigin());
}

TEST_F(ViewSpecTest, TheGenerationModeKeepsOnlyTheKnownModes) {
    // 9 is none of the expected answers, so a 0 below must have been written by the call.
    int mode = 9, subMode = 9;
    KyrISpecObject_var notAView = KyrAdopt(new KyrSpecObject("Section", "Section")).get();
    EXPECT_EQ(E_FAIL, SpecOf(notAView.get())->GetGenerationMode(mode, subMode));
    // A view without generation data is no error: it answers 0 for both.
    EXPECT_EQ(S_OK, spec->GetGenerationMode(mode, subMode));
    EXPECT_EQ(0, mode);
    EXPECT_EQ(0, subMode);
    KyrDrwGenerationDataStandIn& generation = GeneratedViews::Generate(drawing.view.get());
    // Mode 2 is passed on. Mode 3 is not known and becomes 0, though its sub-mode 1 still comes
    // through. In the last case the sub-mode fails: mode 1 is kept, the status is returned and the
    // sub-mode is 0, not 4.
    const struct {
        int mode, subMode;
        HRESULT status;
        int expectedMode;
    } cases[] = {{2, 5, S_OK, 2}, {3, 1, S_OK, 0}, {1, 4, E_OUTOFMEMORY, 1}};
    for (const auto& c : cases) {
        generation.SetMode(c.mode);
        generation.SetSubMode(c.subMode, c.status);
        EXPECT_EQ(c.status, spec->GetGenerationMode(mode, subMode));
        EXPECT_EQ(c.expectedMode, mode);
        EXPECT_EQ(SUCCEEDED(c.status) ? c.subMode : 0, subMode);
    }
}

TEST_F(ViewSpecTest, TheHiddenLineViewComesFromTheViewsResult) {
    KyrBaseUnknown_var hlr, data;
    EXPECT_EQ(E_FAIL, spec->GetHiddenLineView(hlr));
    EXPECT_EQ(nullptr, hlr.get());
    // Without a result there is simply no data, hence S_FALSE, whereas asking for the view itself
    // fails.
    EXPECT_EQ(S_FALSE, spec->GetHlrViewData(data));
    EXPECT_EQ(1, spec->GetHlrViewFlag());
    KyrMathBox2D sentinel;
    // Points at a local box so that the null below proves the call resets the pointer when it has
    // no box to give.
    KyrMathBox2D* box = &sentinel;
    EXPECT_EQ(S_FALSE, spec->GetGeneratedBox(box));
    EXPECT_EQ(nullptr, box);
    view->SetResult(true);
    // A result alone is not enough; the hidden-line view has to be there too.
    EXPECT_EQ(S_FALSE, spec->GetHlrViewData(data));

    KyrDrwHlrViewStandIn_var hlrView = KyrAdopt(new KyrDrwHlrViewStandIn);
    view->SetHlrView(hlrView.get());
    EXPECT_EQ(S_OK, spec->GetHiddenLineView(hlr));
    EXPECT_TRUE(hlr->IsEqual(hlrView.get()));
    // With a hidden-line view but no related object the answer turns from S_FALSE into E_FAIL.
    EXPECT_EQ(E_FAIL, spec->GetHlrViewData(data));
    KyrISpecObject_var related = KyrAdopt(new KyrSpecObject("Part", "Part1")).get();
    hlrView->SetRelatedObject(related.get());
    EXPECT_EQ(S_OK, spec->GetHlrViewData(data));
    EXPECT_TRUE(data->IsEqual(related.get()));
    hlrView->SetFlag(false);
    EXPECT_EQ(0, spec->GetHlrViewFlag());

    // The generated box spans the geometries of the draw items.
    EXPECT_EQ(S_FALSE, spec->GetGeneratedBox(box));
    // The lines cover x from -4 to 5 and y from -3 to 7. Each corner takes one coordinate from
    // each line, so a box around either line alone would not match.
    hlrView->all.push_back(LineItem({1.0, 2.0}, {5.0, -3.0}));
    hlrView->all.push_back(LineItem({-4.0, 0.0}, {0.0, 7.0}));
    ASSERT_EQ(S_OK, spec->GetGeneratedBox(box));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(KyrMathPoint2D(-4.0, -3.0), box->GetLow());
    EXPECT_EQ(KyrMathPoint2D(5.0, 7.0), box->GetHigh());
    // The box is newly made for the caller, who deletes it.
    delete box;
}

TEST_F(ViewSpecTest, TheGenerationSourceIsWhatTheGenerationNames) {
    KyrISpecObject_var source;
    int kind = -1;
    EXPECT_EQ(S_FALSE, spec->GetGenerationSource(source, kind));
    // The kind is given even when there is no source.
    EXPECT_EQ(1, kind);
    KyrISpecObject_var part = KyrAdopt(new KyrSpecObject("Part", "Part1")).get();
    // The view is made a broken one as well, and the kind reported changes from 1 to 20.
    GeneratedViews::Break(drawing.view.get(), true);
    GeneratedViews::Generate(drawing.view.get()).SetSource(part.get());
    EXPECT_EQ(S_OK, spec->GetGenerationSource(source, kind));
    EXPECT_EQ(part.get(), source.get());
    EXPECT_EQ(20, kind);
    KyrSmartPtr<KyrDrwDetailStandIn> detail = KyrAdopt(new KyrDrwDetailStandIn);
    EXPECT_EQ(E_FAIL, SpecOf(detail.get())->GetGenerationSource(source, kind));
    // The part from the call before is cleared, so a failure leaves no old source behind.
    EXPECT_EQ(nullptr, source.get());
}

TEST_F(ViewSpecTest, ASectionGivesTheDataOfItsSketchElementsOnly) {
    KyrSmartPtr<KyrDrwSectionStandIn> section = KyrAdopt(new KyrDrwSectionStandIn);
    KyrIAnnViewSpec_var sectionSpec = SpecOf(section.get());
    KyrSmartPtr<KyrDrwProfileLine2D> element = KyrAdopt(new KyrDrwProfileLine2D({0.0, 0.0}, {1.0, 0.0}));
    KyrISpecObject_var data = KyrAdopt(new KyrSpecObject("SectionData", "Data")).get();
    KyrBaseUnknown_var out;
    // Not a sketch element, and not a section.
    EXPECT_EQ(E_FAIL, sectionSpec->GetSectionElementData(data.get(), out));
    EXPECT_EQ(E_FAIL, spec->GetSectionElementData(element.get(), out));
    // Clears the reports of the two wrong calls above, so that the list compared below holds those
    // of the next two.
    ClearChecks();
    // Not known to the section: a failed check; known with null data: another.
    EXPECT_EQ(E_UNEXPECTED, sectionSpec->GetSectionElementData(element.get(), out));
    // Now the section knows the element but has null data for it. The status is the same as for an
    // unknown element; the report tells the two apart.
    section->SetElementData(element.get(), nullptr);
    EXPECT_EQ(E_UNEXPECTED, sectionSpec->GetSectionElementData(element.get(), out));
    const std::string source = "Velmora\\Quillmark.m\\src\\KyrEViewAnnViewSpec";
    // The order follows the calls: first the unknown element, then the null data.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", source}, {"ON POINTER ", "", source}}), Checks());
    // Setting data again for the same element replaces the null entry.
    section->SetElementData(element.get(), data.get());
    EXPECT_EQ(S_OK, sectionSpec->GetSectionElementData(element.get(), out));
    EXPECT_TRUE(out->IsEqual(data.get()));
}
}  // namespace
