// A view as the drafting context of its annotations: its view type, and what its generated dimensions are in it.
#include <gtest/gtest.h>

#include "GeneratedViews.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDrwFactoryLine.h"
#include "KyrError.h"
#include "KyrVisPropertiesValues.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrMathTransformation.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class ViewDraftingContext : public VelmoraTest {
protected:
    void TearDown() override {
        info = nullptr;
        VelmoraTest::TearDown();
    }
    KyrIAnnDraftingContext_var Context() { return KyrIAnnDraftingContext_var(drawing.view.get()); }

    TestDrawing drawing;
    KyrDrwView* view = GeneratedViews::ViewOf(drawing.view.get());
    KyrSmartPtr<KyrDftGenDimInfoStandIn> info = KyrAdopt(new KyrDftGenDimInfoStandIn);
};

TEST_F(ViewDraftingContext, TheViewTypeComesWithOrWithoutMakeUp) {
    view->SetViewType(8);
    int type = 0;
    ASSERT_TRUE(Context());
    EXPECT_EQ(S_OK, Context()->GetViewType(type));
    EXPECT_EQ(8, type);

    view->SetWithoutMakeUp(true);
    type = 0;
    EXPECT_EQ(E_FAIL, Context()->GetViewType(type));
    EXPECT_EQ(8, type) << "the type code still given";

    KyrBaseUnknown_var free = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("Free"))));
    GeneratedViews::ViewOf(free.get())->SetViewType(3);
    EXPECT_EQ(E_FAIL, KyrIAnnDraftingContext_var(free.get())->GetViewType(type)) << "outside any sheet";
    EXPECT_EQ(3, type);
}

TEST_F(ViewDraftingContext, BothFormsOfTheGeneratedDimensionDataReachTheRecordWithTheView) {
    KyrBaseUnknown_var stored = KyrAdopt(new KyrDftGenDimInfoStandIn);
    info->viewObject = stored;
    info->viewTransformation = KyrMathTransformation::Translation(KyrMathVector(1.0, 2.0, 3.0));
    KyrIDftGenDimInfo_var record(static_cast<KyrIDftGenDimInfo*>(info.get()));

    KyrBaseUnknown_var object;
    EXPECT_EQ(S_OK, Context()->GetGenDimData(record, 7, object));
    EXPECT_EQ(stored->GetImpl(), object ? object->GetImpl() : nullptr);
    EXPECT_TRUE(record) << "the caller's handle is kept";

    KyrMathTransformation transformation;
    EXPECT_EQ(S_OK, Context()->GetGenDimData(record, transformation));
    EXPECT_EQ(1.0, transformation.GetTranslation().GetX());
    EXPECT_EQ(2.0, transformation.GetTranslation().GetY());
    EXPECT_EQ(3.0, transformation.GetTranslation().GetZ());

    EXPECT_EQ((std::vector<std::string>{"ComputeWithView", "ComputeWithViewTransformation"}), info->calls);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{drawing.view->GetImpl(), drawing.view->GetImpl()}), info->views);
}

TEST_F(ViewDraftingContext, TheRecordsStatusIsAnsweredAndNoRecordIsUnexpected) {
    info->viewStatus = E_FAIL;
    KyrIDftGenDimInfo_var record(static_cast<KyrIDftGenDimInfo*>(info.get()));
    KyrBaseUnknown_var object;
    EXPECT_EQ(E_FAIL, Context()->GetGenDimData(record, 0, object));
    EXPECT_FALSE(object);

    KyrIDftGenDimInfo_var none;
    EXPECT_EQ(E_UNEXPECTED, Context()->GetGenDimData(none, 0, object));
    KyrMathTransformation transformation;
    EXPECT_EQ(E_UNEXPECTED, Context()->GetGenDimData(none, transformation));
    EXPECT_EQ((std::vector<CheckReport>(
                  2, CheckReport{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext"})),
              Checks());
}
TEST_F(ViewDraftingContext, ALineIsDrawnInTheViewWithItsPropertiesInEditModeOpenedForIt) {
    const double first[2] = {1.0, 2.0}, second[2] = {4.0, 6.0};
    KyrVisPropertiesValues values;
    EXPECT_EQ(S_OK, Context()->DrawLine(first, second, values));
    ASSERT_EQ(1u, view->FactoryLines().size());
    auto* line = dynamic_cast<KyrDrwFactoryLine*>(view->FactoryLines()[0]->GetImpl());
    ASSERT_TRUE(line);
    KyrMathPoint2D start, end;
    ASSERT_EQ(S_OK, line->GetEndPoints(start, end));
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), start);
    EXPECT_NEAR(4.0, end.GetX(), 1e-12);
    EXPECT_NEAR(6.0, end.GetY(), 1e-12);
    EXPECT_EQ((std::vector<KyrDrwFactoryLine::PropertySet>{{12, 3, 0, 0}, {7, 0, 0, 0}, {6, 0, 0, 0}, {8, 0, 0, 0}}),
              line->propertySets);
    EXPECT_EQ(1, view->EditOpenings());
    EXPECT_EQ(1, view->EditClosings());

    view->OpenEdition(0);
    EXPECT_EQ(S_OK, Context()->DrawLine(first, second, values));
    EXPECT_EQ(1, view->IsInEditMode()) << "edit mode it did not open stays open";
    EXPECT_EQ(2u, view->FactoryLines().size());
}

TEST_F(ViewDraftingContext, ALineThatRaisesLeavesTheEditModeItOpenedClosed) {
    const double first[2] = {1.0, 2.0}, second[2] = {4.0, 6.0};
    KyrVisPropertiesValues values;
    view->SetLineRaises(true);
    KyrError* raised = nullptr;
    try {
        Context()->DrawLine(first, second, values);
    } catch (KyrError* error) {
        raised = error;
    }
    ASSERT_NE(nullptr, raised) << "the error passes on";
    EXPECT_EQ("DrwLineRaise", raised->GetKey());
    raised->Release();
    EXPECT_TRUE(view->FactoryLines().empty());
    EXPECT_EQ(0, view->IsInEditMode());
    EXPECT_EQ(1, view->EditOpenings());
    EXPECT_EQ(1, view->EditClosings());
}

TEST_F(ViewDraftingContext, AMissingPointDrawsNothing) {
    const double point[2] = {1.0, 2.0};
    KyrVisPropertiesValues values;
    EXPECT_EQ(E_UNEXPECTED, Context()->DrawLine(point, nullptr, values));
    EXPECT_EQ(E_UNEXPECTED, Context()->DrawLine(nullptr, point, values));
    EXPECT_TRUE(view->FactoryLines().empty());
    EXPECT_EQ(0, view->EditOpenings());
    EXPECT_EQ((std::vector<CheckReport>(
                  2, CheckReport{"ON POINTER ", "", "Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext"})),
              Checks());
}
}  // namespace
