// The profile of a detail view, the axis-system transformations of a generated view and the placement of a
// product composed into a caller's transformation.
#include <cmath>

#include "KyrDftAxisSystemStandIn.h"
#include "KyrDftLinksAnalyzerStandIn.h"
#include "KyrDrwHlrViewStandIn.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrPrdProductStandIn.h"
#include "ViewSpecFixture.h"

namespace {
class ViewDetailTest : public ViewSpecTest {
protected:
    // Makes the view a detail view of that detail definition.
    KyrDrwDetailStandIn& MakeDetail() {
        // The definition stays in the member after it is attached, so a test can still add profile
        // elements or change its status, and the view answers with the new state.
        detail = KyrAdopt(new KyrDrwDetailStandIn);
        GeneratedViews::Generate(drawing.view.get()).SetDetailDefinition(detail.get());
        return *detail;
    }
    // Null until MakeDetail has run.
    KyrSmartPtr<KyrDrwDetailStandIn> detail;
};

TEST_F(ViewDetailTest, ACircularDetailAnswersItsCentreAndRadius) {
    // The circle comes first and decides the answer: the line added after it neither changes the
    // kind nor grows the box.
    MakeDetail().AddProfileElement(KyrAdopt(new KyrDrwProfileCircle2D({3.0, -2.0}, 12.5)).get());
    detail->AddProfileElement(KyrAdopt(new KyrDrwProfileLine2D({0.0, 0.0}, {1.0, 1.0})).get());
    int kind = 0;
    double radius = 1.0;
    KyrMathPoint2D centre;
    KyrMathBox2D box;
    EXPECT_EQ(S_OK, spec->GetClipping(kind, radius, centre, box));
    EXPECT_EQ(1, kind);
    EXPECT_EQ(12.5, radius);
    EXPECT_EQ(KyrMathPoint2D(3.0, -2.0), centre);
    EXPECT_TRUE(box.IsEmpty());
}

TEST_F(ViewDetailTest, APolygonalDetailGrowsTheCallersBoxOverEveryLine) {
    MakeDetail();
    detail->AddProfileElement(KyrAdopt(new KyrDrwProfileLine2D({0.0, 0.0}, {10.0, 0.0})).get());
    detail->AddProfileElement(KyrAdopt(new KyrDrwProfileLine2D({10.0, 0.0}, {4.0, 6.0})).get());
    // Were this line counted, the low corner of the box would move to x = -50.
    detail->AddProfileElement(KyrAdopt(new KyrDMLine2D({-50.0, 0.0}, {0.0, 0.0})).get());  // no sketch line
    int kind = 0;
    double radius = 1.0;
    KyrMathPoint2D centre(8.0, 8.0);
    // The box starts as the single point (-1, -1). No line goes below 0, so the low corner stays,
    // while the high corner becomes the largest x (10) and the largest y (6).
    KyrMathBox2D box(KyrMathPoint2D(-1.0, -1.0), KyrMathPoint2D(-1.0, -1.0));
    EXPECT_EQ(S_OK, spec->GetClipping(kind, radius, centre, box));
    EXPECT_EQ(2, kind);
    EXPECT_EQ(KyrMathPoint2D(-1.0, -1.0), box.GetLow());
    EXPECT_EQ(KyrMathPoint2D(10.0, 6.0), box.GetHigh());
    // A polygonal profile has no circle, so the caller's centre and radius come back as they went
    // in.
    EXPECT_EQ(KyrMathPoint2D(8.0, 8.0), centre);
    EXPECT_EQ(1.0, radius);
}

TEST_F(ViewDetailTest, NoDetailOrAnUnsoundOneGivesNoProfile) {
    int kind = 0;
    double radius = 1.0;
    KyrMathPoint2D centre;
    KyrMathBox2D box;
    // The view has no generation yet: the call fails, but still overwrites the kind, from 0 to -1.
    EXPECT_EQ(E_FAIL, spec->GetClipping(kind, radius, centre, box));
    EXPECT_EQ(-1, kind);
    MakeDetail();
    EXPECT_EQ(S_OK, spec->GetClipping(kind, radius, centre, box));  // an empty profile
    EXPECT_EQ(-1, kind);
    // The definition's own failure reaches the caller unchanged instead of becoming a general
    // E_FAIL.
    detail->SetStatus(E_OUTOFMEMORY);
    EXPECT_EQ(E_OUTOFMEMORY, spec->GetClipping(kind, radius, centre, box));
    // A broken detail view (kind 21) has no profile to clip with.
    detail->SetStatus(S_OK);
    // The detail definition is still attached and its status is good again, so the break
    // definition alone causes this failure.
    GeneratedViews::Generate(drawing.view.get()).SetBreakDefinition(KyrAdopt(new KyrDrwBreakViewStandIn).get());
    EXPECT_EQ(E_FAIL, spec->GetClipping(kind, radius, centre, box));
    EXPECT_TRUE(box.IsEmpty());
}

TEST_F(ViewDetailTest, ADetailFeatureAnswersItsDefinition) {
    KyrSmartPtr<KyrDrwDetailStandIn> feature = KyrAdopt(new KyrDrwDetailStandIn);
    KyrISpecObject_var definition = KyrAdopt(new KyrSpecObject("DrwDetailDefinition", "Definition")).get();
    // A detail feature without a definition answers null, and that is no error.
    EXPECT_EQ(nullptr, SpecOf(feature.get())->GetDetailDefinition().get());
    feature->SetDefinition(definition.get());
    EXPECT_EQ(definition.get(), SpecOf(feature.get())->GetDetailDefinition().get());
    // The drawing's view was never made a detail view in this test, so it has no definition to
    // give.
    EXPECT_EQ(nullptr, spec->GetDetailDefinition().get());
}

// The matrix part is the identity, so applying the result to the origin gives (x, y, z) back. The
// tests use this to read off which transformation they hold.
KyrMathTransformation Translation(double x, double y, double z) {
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    return KyrMathTransformation(identity, KyrMathVector(x, y, z));
}

TEST_F(ViewDetailTest, TheAxisSystemGivesBothTransformations) {
    // Different presets for the two outputs: a later (9, 9, 9) or (8, 8, 8) shows which of them
    // was left untouched.
    KyrMathTransformation first = Translation(9, 9, 9), second = Translation(8, 8, 8);
    KyrISpecObject_var notAView = KyrAdopt(new KyrSpecObject("DrwDetail", "Detail sheet")).get();
    // An object that is no view is E_UNEXPECTED, while a view without generation data is E_FAIL.
    EXPECT_EQ(E_UNEXPECTED, SpecOf(notAView.get())->GetViewTransformations(first, second));
    EXPECT_EQ(E_FAIL, spec->GetViewTransformations(first, second));
    KyrDrwGenerationDataStandIn& generation = GeneratedViews::Generate(drawing.view.get());
    EXPECT_EQ(S_OK, spec->GetViewTransformations(first, second));  // no axis system: untouched
    KyrSmartPtr<KyrDftAxisSystemStandIn> axisSystem = KyrAdopt(new KyrDftAxisSystemStandIn);
    generation.SetAxisSystem(static_cast<KyrISpecObject*>(axisSystem.get()));
    EXPECT_EQ(S_OK, spec->GetViewTransformations(first, second));  // no 3D axis yet
    EXPECT_EQ(KyrMathPoint(9, 9, 9), first * KyrMathPoint(0, 0, 0));

    // The axis at (1, 2, 3) turned a quarter about z: the absolute origin goes to (1, 2, 3), x to y.
    axisSystem->SetAxis(KyrMathAxis(KyrMathPoint(1, 2, 3), KyrMathDirection(0, 1, 0), KyrMathDirection(-1, 0, 0),
                                    KyrMathDirection(0, 0, 1)));
    KyrDftLinksAnalyzerStandIn_var analyzer = KyrAdopt(new KyrDftLinksAnalyzerStandIn);
    view->SetGenView(static_cast<KyrISpecObject*>(analyzer.get()));
    EXPECT_EQ(S_OK, spec->GetViewTransformations(first, second));
    // The turn takes (1, 0, 0) to (0, 1, 0) and the origin (1, 2, 3) is added, giving (1, 3, 3).
    // The inverse transformation would give (-2, 0, -3), so the point also fixes the direction of
    // the mapping.
    const KyrMathPoint moved = first * KyrMathPoint(1, 0, 0);
    EXPECT_NEAR(1.0, moved.GetX(), 1e-12);
    EXPECT_NEAR(3.0, moved.GetY(), 1e-12);
    EXPECT_NEAR(3.0, moved.GetZ(), 1e-12);
    EXPECT_EQ(KyrMathPoint(8, 8, 8), second * KyrMathPoint(0, 0, 0));  // the analyzer places nothing yet
    // The placement is registered for the axis system itself, the object whose placement becomes
    // the second transformation.
    analyzer->SetPlacement(static_cast<KyrISpecObject*>(axisSystem.get()), Translation(0, 0, 5));
    EXPECT_EQ(S_OK, spec->GetViewTransformations(first, second));
    EXPECT_EQ(KyrMathPoint(0, 0, 5), second * KyrMathPoint(0, 0, 0));
    EXPECT_EQ(1, analyzer->LastFlag());
    // Holds over both calls that reached the analyzer, the one that found no placement included.
    EXPECT_EQ(analyzer->Begins(), analyzer->Ends());
}

TEST_F(ViewDetailTest, AProductPlacementIsComposedOrHandedOutAndTheProductIsAlwaysCleared) {
    KyrDrwHlrViewStandIn_var hlrView = KyrAdopt(new KyrDrwHlrViewStandIn);
    KyrDftLinksAnalyzerStandIn_var analyzer = KyrAdopt(new KyrDftLinksAnalyzerStandIn);
    KyrSmartPtr<KyrPrdProductStandIn> part = KyrAdopt(new KyrPrdProductStandIn("Part1"));
    analyzer->SetPlacement(static_cast<KyrISpecObject*>(part.get()), Translation(0, 4, 0));
    // A null pointer here asks for a new transformation; a pointer to an existing one asks for
    // composition in place.
    KyrMathTransformation* none = nullptr;
    KyrBaseUnknown_var product(static_cast<KyrISpecObject*>(part.get()));
    spec->ComposeProductTransformation(product, &none);  // no result yet
    EXPECT_EQ(nullptr, product.get());
    EXPECT_EQ(nullptr, none);

    // The analyzer is reached from the view through its hidden-line view and that view's
    // generative object, so both links must be set before a placement can be found.
    view->SetHlrView(hlrView.get());
    hlrView->SetGenerativeObject(static_cast<KyrISpecObject*>(analyzer.get()));
    // The call before cleared the handle, so the product has to be set again before each use.
    product = static_cast<KyrISpecObject*>(part.get());
    spec->ComposeProductTransformation(product, &none);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(KyrMathPoint(0, 4, 0), *none * KyrMathPoint(0, 0, 0));
    // The transformation handed out belongs to the caller.
    delete none;

    // Composed on the right of the caller's M: M x T maps the origin to M(T(0)).
    KyrMathTransformation composed = Translation(1, 0, 0);
    KyrMathTransformation* into = &composed;
    product = static_cast<KyrISpecObject*>(part.get());
    spec->ComposeProductTransformation(product, &into);
    // Two translations add up: (1, 0, 0) and (0, 4, 0) give (1, 4, 0).
    EXPECT_EQ(KyrMathPoint(1, 4, 0), composed * KyrMathPoint(0, 0, 0));
    // The result is written into the caller's object; the pointer is not replaced by a new one.
    EXPECT_EQ(&composed, into);

    // No product, a failing analyzer: nothing composed, the reference cleared.
    KyrISpecObject_var notAProduct = KyrAdopt(new KyrSpecObject("Part", "Part2")).get();
    product = notAProduct.get();
    spec->ComposeProductTransformation(product, &into);
    analyzer->SetFailing(true);
    product = static_cast<KyrISpecObject*>(part.get());
    spec->ComposeProductTransformation(product, &into);
    EXPECT_EQ(nullptr, product.get());
    // Still the result of the one successful call. Composing the placement a second time would
    // have given (1, 8, 0).
    EXPECT_EQ(KyrMathPoint(1, 4, 0), composed * KyrMathPoint(0, 0, 0));
    // A failing analyzer is closed as well.
    EXPECT_EQ(analyzer->Begins(), analyzer->Ends());
}
}  // namespace
