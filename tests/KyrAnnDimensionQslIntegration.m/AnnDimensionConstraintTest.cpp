// An annotation dimension as a constraint: its KyrICst passed to its data set's, the defaults without one, the
// drafting model interface that always fails, and the precondition of dimension constraints.
#include <cmath>
#include <functional>

#include "ConstraintDYS.h"
#include "KyrAnnDimFactory.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnDimension.h"
#include "KyrICst.h"
#include "KyrIActivate.h"
#include "KyrIActivateInternal.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrPreCondForDimCst.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDrwDrwDimMdlAnnDimension";

// A data set's constraint whose list holds its first element, so that a list passed on would show.
class ListingConstraint : public ConstraintDYS {
public:
    using ConstraintDYS::ConstraintDYS;
    KyrListValKyrBaseUnknown_var GetCstList() override {
        KyrListValKyrBaseUnknown_var list;
        list.Append(GetCstElement(1));
        return list;
    }
};

class AnnDimensionConstraint : public VelmoraTest {
protected:
    KyrBaseUnknown_var NewDimension() {
        KyrAnnDimFactory factory(drawing.view.get());
        return factory.CreateAnnDimension(0, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0);
    }
    TestDrawing drawing;
};

TEST_F(AnnDimensionConstraint, EverySlotButTheListReachesTheDataSet) {
    KyrBaseUnknown_var dimension = NewDimension();
    ASSERT_TRUE(dimension);
    // A constrained annotation dimension answers as a constraint.
    KyrIAnnDimension_var(dimension.get())->SetConstrained(true);
    // A constraint stands in for the data set's constraint.
    auto dataSet = KyrAdopt(new ListingConstraint("DataSet", 6));
    auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {3, 4}));
    dataSet->SetCstElement(1, line.get());
    ASSERT_EQ(1, dataSet->GetCstList().Size());
    KyrAnnDimFactory::SetDataSet(dimension.get(), static_cast<KyrSpecObject*>(dataSet.get()));
    KyrICst_var cst(dimension.get());
    ASSERT_TRUE(cst);
    EXPECT_EQ(6, cst->GetCstType());
    EXPECT_EQ(0, cst->GetCstList().Size());
    cst->SetCstValue(1, 25.0);
    EXPECT_DOUBLE_EQ(25.0, dataSet->StoredValueInUnits());
    // Measured, it reads the length of its line.
    EXPECT_DOUBLE_EQ(std::hypot(3.0, 4.0), cst->GetCstValue(1));
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    EXPECT_EQ(KyrCstVal_Mode_Constrained, dataSet->GetCstMode());
    EXPECT_EQ(KyrCstVal_Mode_Constrained, cst->GetCstMode());
    EXPECT_TRUE(cst->GetCstElement(1));
    EXPECT_EQ(S_OK, cst->SetCstElement(2, line.get()));
    EXPECT_TRUE(dataSet->GetCstElement(2));
    cst->SetAngleSector(4);
    EXPECT_EQ(4, cst->GetAngleSector());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnDimensionConstraint, WithoutDataSetItAnswersTheNoConstraintDefaults) {
    KyrBaseUnknown_var dimension = NewDimension();
    KyrIAnnDimension_var(dimension.get())->SetConstrained(true);
    KyrICst_var cst(dimension.get());
    ASSERT_TRUE(cst);
    auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {3, 4}));
    // Also a data set that answers no KyrICst.
    for (bool withDataSet : {false, true}) {
        SCOPED_TRACE(withDataSet);
        KyrBaseUnknown_var notAConstraint(line.get());
        KyrAnnDimFactory::SetDataSet(dimension.get(), withDataSet ? notAConstraint.get() : nullptr);
        EXPECT_EQ(0, cst->GetCstType());
        EXPECT_EQ(CstMode_ERROR, cst->GetCstMode());
        EXPECT_EQ(-1.0, cst->GetCstValue(1));
        EXPECT_EQ(-1.0, cst->ReadCstValue());
        EXPECT_FALSE(cst->GetCstElement(1));
        EXPECT_EQ(E_FAIL, cst->SetCstElement(1, line.get()));
        cst->SetCstMode(KyrCstVal_Mode_Constrained);
        cst->SetCstValue(1, 3.0);
        KyrBaseUnknown_var e1(line.get()), e2, e3;
        cst->GetCstElements(e1, e2, e3);
        EXPECT_TRUE(e1);
    }
}

TEST_F(AnnDimensionConstraint, TheDraftingModelFailsEveryOperationAndOnlyTheFourthReports) {
    KyrBaseUnknown_var dimension = NewDimension();
    KyrIDrwDrwDimMdl_var model(dimension.get());
    ASSERT_TRUE(model);
    KyrIDftGenDimInfo* info = nullptr;
    EXPECT_EQ(E_FAIL, model->GetGenDimInfo(info));
    EXPECT_EQ(E_FAIL, model->SetGenDimInfo(nullptr));
    KyrILgcDimension_var element(dimension.get());
    EXPECT_EQ(E_FAIL, model->GetLgcDimension(element));
    EXPECT_FALSE(element);
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_FAIL, model->SwapRadDiam());
    EXPECT_EQ((std::vector<CheckReport>{{"", "Not yet implemented", kSource}}), Checks());
    int flag = 0;
    EXPECT_EQ(E_FAIL, model->TransferToView(drawing.view.get()));
    EXPECT_EQ(E_FAIL, model->RequestPointBuild());
    EXPECT_EQ(E_FAIL, model->ApplyBuildFlag());
    EXPECT_EQ(E_FAIL, model->SetBuildFlag(1));
    EXPECT_EQ(E_FAIL, model->GetBuildFlag(&flag));
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(AnnDimensionConstraint, OnlyAConstrainedAnnotationDimensionPassesThePrecondition) {
    KyrBaseUnknown_var dimension = NewDimension();
    EXPECT_EQ(0, KyrPreCondForDimCst(dimension.get()));
    KyrIAnnDimension_var(dimension.get())->SetConstrained(true);
    EXPECT_NE(0, KyrPreCondForDimCst(dimension.get()));
    KyrISpecObject_var drafting = drawing.MakeFeature("DrwDimension");
    EXPECT_EQ(0, KyrPreCondForDimCst(drafting.get()));
    EXPECT_EQ(0, KyrPreCondForDimCst(nullptr));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

namespace {
TEST_F(AnnDimensionConstraint, AnAnnotationDimensionIsNeverActiveAndRefusesBothRequests) {
    KyrBaseUnknown_var dimension = NewDimension();
    KyrIActivate_var activation(dimension.get());
    KyrIActivateInternal_var internal(dimension.get());
    ASSERT_TRUE(activation);
    ASSERT_TRUE(internal);
    // Both interfaces give the same three answers, in the same order.
    struct Slots {
        const char* what;
        std::function<HRESULT(int*)> activity;
        std::function<HRESULT()> activate, deactivate;
    };
    const Slots interfaces[] = {
        {"KyrIActivate", [&](int* a) { return activation->GetActivity(a); }, [&] { return activation->Activate(); },
         [&] { return activation->Deactivate(); }},
        {"KyrIActivateInternal", [&](int* a) { return internal->GetActivity(a); }, [&] { return internal->Activate(); },
         [&] { return internal->Deactivate(); }},
    };
    for (const Slots& slots : interfaces) {
        SCOPED_TRACE(slots.what);
        int activity = 7;
        EXPECT_EQ(S_OK, slots.activity(&activity));
        EXPECT_EQ(0, activity);
        EXPECT_EQ(E_INVALIDARG, slots.activity(nullptr));
        EXPECT_EQ(E_FAIL, slots.activate());
        EXPECT_EQ(E_FAIL, slots.deactivate());
        activity = 7;
        EXPECT_EQ(S_OK, slots.activity(&activity));
        EXPECT_EQ(0, activity);
    }
    // The deactivation query the drafting code asks: not deactivated.
    EXPECT_EQ(0, internal->IsDeactivated());
    // A drafting dimension answers no such activation.
    KyrISpecObject_var drafting = drawing.MakeFeature("DrwDimension");
    EXPECT_FALSE(KyrIActivate_var(drafting.get()));
    EXPECT_FALSE(KyrIActivateInternal_var(drafting.get()));
}
}  // namespace
