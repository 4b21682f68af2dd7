// A view as the drafting context of its annotations: its view type, what its generated dimensions are in it, the
// volatile representations of its threads and generated dimensions, the transformation to a draw item's 3D
// instance and the lines drawn in it.
#include <gtest/gtest.h>

#include "GeneratedViews.h"
#include "KyrAnnDescription.h"
#include "KyrDfsLinksToolbox.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrDftVolatileGenDimRep.h"
#include "KyrDrawItemStandIn.h"
#include "KyrIDrwThread.h"
#include "KyrInternalCheck.h"
#include "KyrPrtThread.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDrwFactoryLine.h"
#include "KyrMfCst.h"
#include "KyrPnxParm.h"
#include "KyrError.h"
#include "KyrVisPropertiesValues.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrMathTransformation.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kContextSource = "Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext";

// Gives each test a drawing with one view, seen both as the context under test and as the concrete
// view whose state is set and inspected.
class ViewDraftingContext : public VelmoraTest {
protected:
    // Members live until the fixture is destroyed, which is after TearDown. Dropping the record
    // here releases it, and what it refers to, before the base class tears down.
    void TearDown() override {
        info = nullptr;
        VelmoraTest::TearDown();
    }
    KyrIAnnDraftingContext_var Context() { return KyrIAnnDraftingContext_var(drawing.view.get()); }

    // Must stay ahead of the view pointer: members are initialised in declaration order, and that
    // pointer is taken from this drawing.
    TestDrawing drawing;
    KyrDrwView* view = GeneratedViews::ViewOf(drawing.view.get());
    // The record of generated dimension data. It answers with what a test puts in its fields and
    // notes the calls and views it receives.
    KyrSmartPtr<KyrDftGenDimInfoStandIn> info = KyrAdopt(new KyrDftGenDimInfoStandIn);
};

TEST_F(ViewDraftingContext, TheViewTypeComesWithOrWithoutMakeUp) {
    view->SetViewType(8);
    int type = 0;
    ASSERT_TRUE(Context());
    EXPECT_EQ(S_OK, Context()->GetViewType(type));
    EXPECT_EQ(8, type);

    view->SetWithoutMakeUp(true);
    // Reset so that the 8 below can come only from the failing call.
    type = 0;
    EXPECT_EQ(E_FAIL, Context()->GetViewType(type));
    EXPECT_EQ(8, type) << "the type code still given";

    // This view is put in no sheet. The cast names KyrIView because that picks which
    // KyrBaseUnknown base is adopted.
    KyrBaseUnknown_var free = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("Free"))));
    GeneratedViews::ViewOf(free.get())->SetViewType(3);
    EXPECT_EQ(E_FAIL, KyrIAnnDraftingContext_var(free.get())->GetViewType(type)) << "outside any sheet";
    // The type changes from 8 to 3, so the code is written here too although the call fails.
    EXPECT_EQ(3, type);
}

TEST_F(ViewDraftingContext, BothFormsOfTheGeneratedDimensionDataReachTheRecordWithTheView) {
    KyrBaseUnknown_var stored = KyrAdopt(new KyrDftGenDimInfoStandIn);
    info->viewObject = stored;
    info->viewTransformation = KyrMathTransformation::Translation(KyrMathVector(1.0, 2.0, 3.0));
    KyrIDftGenDimInfo_var record(static_cast<KyrIDftGenDimInfo*>(info.get()));

    KyrBaseUnknown_var object;
    EXPECT_EQ(S_OK, Context()->GetGenDimData(record, 7, object));
    // Identity is compared on the implementation, since two interface pointers to one object need
    // not be equal.
    EXPECT_EQ(stored->GetImpl(), object ? object->GetImpl() : nullptr);
    EXPECT_TRUE(record) << "the caller's handle is kept";

    KyrMathTransformation transformation;
    EXPECT_EQ(S_OK, Context()->GetGenDimData(record, transformation));
    // Three different components, so that a swapped coordinate shows.
    EXPECT_EQ(1.0, transformation.GetTranslation().GetX());
    EXPECT_EQ(2.0, transformation.GetTranslation().GetY());
    EXPECT_EQ(3.0, transformation.GetTranslation().GetZ());

    // Each form of GetGenDimData ends in its own method of the record, and both pass the context's
    // own view along.
    EXPECT_EQ((std::vector<std::string>{"ComputeWithView", "ComputeWithViewTransformation"}), info->calls);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{drawing.view->GetImpl(), drawing.view->GetImpl()}), info->views);
}

TEST_F(ViewDraftingContext, TheRecordsStatusIsAnsweredAndNoRecordIsUnexpected) {
    // The record's failure is returned as it is, with no object.
    info->viewStatus = E_FAIL;
    KyrIDftGenDimInfo_var record(static_cast<KyrIDftGenDimInfo*>(info.get()));
    KyrBaseUnknown_var object;
    EXPECT_EQ(E_FAIL, Context()->GetGenDimData(record, 0, object));
    EXPECT_FALSE(object);

    KyrIDftGenDimInfo_var none;
    EXPECT_EQ(E_UNEXPECTED, Context()->GetGenDimData(none, 0, object));
    KyrMathTransformation transformation;
    EXPECT_EQ(E_UNEXPECTED, Context()->GetGenDimData(none, transformation));
    // One report for each of the two calls without a record; the record's own E_FAIL adds none.
    EXPECT_EQ((std::vector<CheckReport>(
                  2, CheckReport{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext"})),
              Checks());
}
TEST_F(ViewDraftingContext, ALineIsDrawnInTheViewWithItsPropertiesInEditModeOpenedForIt) {
    const double first[2] = {1.0, 2.0}, second[2] = {4.0, 6.0};
    KyrVisPropertiesValues values;
    EXPECT_EQ(S_OK, Context()->DrawLine(first, second, values));
    // An assertion, not an expectation, because the next line reads element 0.
    ASSERT_EQ(1u, view->FactoryLines().size());
    auto* line = dynamic_cast<KyrDrwFactoryLine*>(view->FactoryLines()[0]->GetImpl());
    ASSERT_TRUE(line);
    KyrMathPoint2D start, end;
    ASSERT_EQ(S_OK, line->GetEndPoints(start, end));
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), start);
    EXPECT_NEAR(4.0, end.GetX(), 1e-12);
    EXPECT_NEAR(6.0, end.GetY(), 1e-12);
    // Values left at their defaults still lead to four property sets, and comparing the vectors
    // fixes their order as well.
    EXPECT_EQ((std::vector<KyrDrwFactoryLine::PropertySet>{{12, 3, 0, 0}, {7, 0, 0, 0}, {6, 0, 0, 0}, {8, 0, 0, 0}}),
              line->propertySets);
    // One opening matched by one closing: the view was not in edit mode, so the call opens it and
    // closes it again.
    EXPECT_EQ(1, view->EditOpenings());
    EXPECT_EQ(1, view->EditClosings());

    // Now the test itself opens edit mode, and DrawLine must leave it open for whoever opened it.
    view->OpenEdition(0);
    EXPECT_EQ(S_OK, Context()->DrawLine(first, second, values));
    EXPECT_EQ(1, view->IsInEditMode()) << "edit mode it did not open stays open";
    EXPECT_EQ(2u, view->FactoryLines().size());
}

TEST_F(ViewDraftingContext, ALineThatRaisesLeavesTheEditModeItOpenedClosed) {
    const double first[2] = {1.0, 2.0}, second[2] = {4.0, 6.0};
    KyrVisPropertiesValues values;
    // Makes the line creation raise after edit mode has been opened, the case in which the closing
    // could be skipped.
    view->SetLineRaises(true);
    KyrError* raised = nullptr;
    try {
        Context()->DrawLine(first, second, values);
    } catch (KyrError* error) {
        // The error is thrown as a pointer, so it is kept for inspection and has to be released by
        // the test, after its key is read.
        raised = error;
    }
    ASSERT_NE(nullptr, raised) << "the error passes on";
    EXPECT_EQ("DrwLineRaise", raised->GetKey());
    raised->Release();
    EXPECT_TRUE(view->FactoryLines().empty());
    EXPECT_EQ(0, view->IsInEditMode());
    EXPECT_EQ(1, view->EditOpenings());
    // The closing happens on the way out of the raising call, so the counts match as they do after
    // a success.
    EXPECT_EQ(1, view->EditClosings());
}

TEST_F(ViewDraftingContext, AMissingPointDrawsNothing) {
    const double point[2] = {1.0, 2.0};
    KyrVisPropertiesValues values;
    EXPECT_EQ(E_UNEXPECTED, Context()->DrawLine(point, nullptr, values));
    EXPECT_EQ(E_UNEXPECTED, Context()->DrawLine(nullptr, point, values));
    EXPECT_TRUE(view->FactoryLines().empty());
    // The points are checked before edit mode is opened, so there is nothing to undo.
    EXPECT_EQ(0, view->EditOpenings());
    // One report per call, whichever of the two points is missing.
    EXPECT_EQ((std::vector<CheckReport>(
                  2, CheckReport{"ON POINTER ", "", "Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext"})),
              Checks());
}
// A thread's volatile representation is the thread's own: the context hands the element and the version on, and
// the representation stands in the thread's view, not in the view asked.
TEST_F(ViewDraftingContext, AThreadIsMeasuredThroughItsVolatileRepresentation) {
    auto result = KyrAdopt(new KyrPrtScriptedFeature("ThreadResult"));
    result->isThreadResult = true;
    result->threadDiameter = 10.0;
    result->threadLength = 20.0;
    auto thread = KyrAdopt(new KyrDrwThreadStandIn);
    // The thread's own view is the drawing's view. The loop below also asks another view, and the
    // representation must still stand in this one.
    thread->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
    thread->feature = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(result.get()));
    // The thread is handed on as a plain element; the creation has to find its thread interface
    // itself.
    KyrBaseUnknown_var element(static_cast<KyrIDrwThread*>(thread.get()));

    KyrBaseUnknown_var other = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("Other"))));
    // Both passes expect the same feature and the same view, so an answer that followed the view
    // asked would fail on the second.
    for (KyrBaseUnknown* asked : {static_cast<KyrBaseUnknown*>(drawing.view.get()), other.get()}) {
        KyrIDrwDimRepresentation_var representation;
        ASSERT_EQ(S_OK, KyrIAnnDraftingContext_var(asked)->CreateVolatileFeatureDimRep(element, 52000, representation));
        // The handle may be null even after S_OK, so it is tested before its implementation is
        // read.
        auto* made = representation ? KyrSysDynamicCast<KyrDftVolatileFeatureDimRep>(representation->GetImpl())
                                    : nullptr;
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(result->GetImpl(), made->GetFeature() ? made->GetFeature()->GetImpl() : nullptr);
        KyrBaseUnknown_var in;
        EXPECT_EQ(S_OK, made->GetView(in));
        EXPECT_EQ(drawing.view->GetImpl(), in ? in->GetImpl() : nullptr) << "the thread's view";
    }
    EXPECT_TRUE(Checks().empty());

    // An element that shows no thread gives none; no element is reported by the creation.
    KyrIDrwDimRepresentation_var none;
    auto plain = KyrAdopt(new KyrPrtScriptedFeature("Pad"));
    EXPECT_EQ(E_FAIL, Context()->CreateVolatileFeatureDimRep(
                          KyrBaseUnknown_var(static_cast<KyrISpecObject*>(plain.get())), 52000, none));
    EXPECT_FALSE(none);
    // Drops any reports the plain feature's call left, so that the comparison below sees the null
    // element's alone.
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, Context()->CreateVolatileFeatureDimRep(nullptr, 52000, none));
    EXPECT_FALSE(none);
    EXPECT_EQ((std::vector<CheckReport>{
                  {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER,
                   "Velmora\\KyrDftDimension.m\\src\\KyrDftVolatileFeatureDimRep"}}),
              Checks());
}

// A generated dimension's representation is made in the view asked: the view's legacy services describe it
// there, from the math of its generated-dimension description (index 1, the flag the representation starts
// with): a distance of 40 measured 10 above.
TEST_F(ViewDraftingContext, AGeneratedDimensionIsMeasuredInTheViewAsked) {
    auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", 2, 1.0));
    // The value of 40 equals the distance between points 4 and 5 below, so the constraint and its
    // geometry agree.
    constraint->SetCstValueParameter(
        1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0)).get()));
    // The points lie in the plane z = 0 with the normal along z. In the result, point 4 appears as
    // point 1, point 5 as point 2 and point 2 as point 5, each with its z dropped.
    KyrDimMath math;
    math.SetPoint(2, KyrMathPoint(40, 0, 0));
    math.SetPoint(4, KyrMathPoint(0, 10, 0));
    math.SetPoint(5, KyrMathPoint(40, 10, 0));
    math.SetNormal(KyrMathVector(0, 0, 1));
    math.SetElements(static_cast<KyrSpecObject*>(constraint.get()), nullptr, nullptr, nullptr);
    auto generated = KyrAdopt(new KyrDimRepresentationStandIn);
    // Entry 0 is left blank and entry 1 holds the geometry, so a representation that read index 0
    // would not find these points.
    generated->maths = {KyrDimMath(), math};
    // The description is attached to the record, and the record is the element passed to the
    // context.
    info->genDimDescription = KyrBaseUnknown_var(static_cast<KyrIDimRepresentation*>(generated.get()));
    KyrBaseUnknown_var element(static_cast<KyrIDftGenDimInfo*>(info.get()));
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, Context()->CreateVolatileGenDimRep(element, representation));
    ASSERT_TRUE(representation);
    EXPECT_NE(nullptr, KyrSysDynamicCast<KyrDftVolatileGenDimRep>(representation->GetImpl()));
    KyrAnnDescription description(0);
    EXPECT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(40.0, description.GetValue(), 1e-9);
    // Points are compared by their distance to the expected place, which tolerates rounding in
    // both coordinates at once.
    EXPECT_NEAR(0.0, description.GetPoint(1).DistanceTo({0, 10}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(2).DistanceTo({40, 10}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(5).DistanceTo({40, 0}), 1e-9);

    // Without a generated-dimension description there is none.
    info->genDimDescription = nullptr;
    KyrIDrwDimRepresentation_var none;
    // The element is the same record as before; with its description gone the creation fails and
    // sets no representation.
    EXPECT_EQ(E_FAIL, Context()->CreateVolatileGenDimRep(element, none));
    EXPECT_FALSE(none);
    representation = nullptr;
}

// The transformation to a draw item's 3D instance is the one the host keeps for its instance path.
TEST_F(ViewDraftingContext, ADrawItemsRelativeTransformationIsTheOneOfItsInstancePath) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    item->view = KyrIView_var(drawing.view.get());
    item->instancePath = KyrAdopt(new KyrPrdInstancePath());
    const KyrMathTransformation kept = KyrMathTransformation::Translation(KyrMathVector(4.0, 5.0, 6.0));
    // The transformation is stored under the instance path, so the item must carry this same path
    // for the lookup below to find it.
    KyrDfsLinksToolbox::SetRelativeTransfo(item->instancePath.get(), kept);
    KyrMathTransformation transformation;
    EXPECT_EQ(S_OK, Context()->GetRelativeTransformation(item.get(), transformation));
    EXPECT_EQ(4.0, transformation.GetTranslation().GetX());
    EXPECT_EQ(5.0, transformation.GetTranslation().GetY());
    EXPECT_EQ(6.0, transformation.GetTranslation().GetZ());

    // An item without an instance path: the host's failure, the output untouched.
    item->instancePath = nullptr;
    // An x of 1 tells an untouched output from an identity, whose translation is 0.
    KyrMathTransformation untouched = KyrMathTransformation::Translation(KyrMathVector(1.0, 0.0, 0.0));
    EXPECT_EQ(E_FAIL, Context()->GetRelativeTransformation(item.get(), untouched));
    EXPECT_EQ(1.0, untouched.GetTranslation().GetX());
    // A missing instance path is an ordinary failure and raises no check, unlike the missing view
    // or item in the next test.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewDraftingContext, ARelativeTransformationNeedsAViewAndAnItemInOne) {
    KyrMathTransformation transformation = KyrMathTransformation::Translation(KyrMathVector(1.0, 0.0, 0.0));
    // This item has no view set.
    auto loose = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    EXPECT_EQ(E_UNEXPECTED, Context()->GetRelativeTransformation(loose.get(), transformation)) << "in no view";
    EXPECT_EQ(E_UNEXPECTED, Context()->GetRelativeTransformation(nullptr, transformation)) << "no item";

    // A symbol offers the drafting context too. The assertion below makes sure of that, so the
    // later refusal comes from the call and not from a null handle.
    KyrISpecObject_var symbol = drawing.MakeFeature("DrwAnnSymbol", "Symbol.1");
    KyrIAnnDraftingContext_var onSymbol(symbol.get());
    ASSERT_TRUE(onSymbol);
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    // The item does stand in a view here, which leaves the context as the one thing wrong.
    item->view = KyrIView_var(drawing.view.get());
    EXPECT_EQ(E_UNEXPECTED, onSymbol->GetRelativeTransformation(item.get(), transformation)) << "not a view";
    EXPECT_EQ(1.0, transformation.GetTranslation().GetX());
    // One report for each refused call: no view, no item, and a context that is not a view.
    EXPECT_EQ((std::vector<CheckReport>(3, CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kContextSource})),
              Checks());
}
}  // namespace
