// The driving state of a dimension: whether it may drive, the changes of its constraint mode, and the value it
// drives, as the library's handler reads a real 2D constraint tied to it and the library's driving services answer
// them, the view's constraint analysis (the host's) accepting the constraint or not.
#include <cmath>
#include <limits>

#include "DimensionObjectFixture.h"
#include "DimensionObjectTest.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrDictionary.h"
#include "KyrDMGeometry2D.h"
#include "KyrI2DConstraintAnalysisStandIn.h"
#include "KyrIDrivingDimServices.h"
#include "KyrMfCst.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"
#include "contracts/TestNeutralConstraintHandler.h"
#include "contracts/TestViewSketch.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension";

class DimensionDrivingTest : public DimensionObjectFixture {
protected:
    // The dimension is tied to a measured 2D constraint; its mode switches inside the view's sketch edition.
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        // The host's dimension takes part in drafting updates, so it is bound to the constraint a switch makes.
        ASSERT_EQ(S_OK, KyrDrwDimensionObserverStandIn::AttachUpdateListener());
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
        constraint = TestDrivingDimension::Drive(dimension.feature.get(), 1);
        // A distance of two lines of the view, which the sketcher may drive.
        for (int index = 1; index <= 2; ++index) {
            lines.push_back(KyrAdopt(new KyrDMLine2D({0.0, 5.0 * index}, {10.0, 5.0 * index})));
            constraint->SetCstElement(index, static_cast<KyrI2DWFGeometry*>(lines.back().get()));
        }
        ASSERT_EQ(S_OK, KyrI2DConstraintAnalysisStandIn::Attach());
        SetDimType(0);
        AnalysisAccepts(true);
    }
    int Mode() { return TestDrivingDimension::DrivenMode(dimension.feature.get()); }
    // Whether the view's constraint analysis accepts the dimension's constraint on its two points, so that the
    // dimension may drive them.
    void AnalysisAccepts(bool accepts) {
        KyrI2DConstraintAnalysisScript& analysis = KyrI2DConstraintAnalysisStandIn::Of(drawing.view.get());
        analysis.answer = 1;
        analysis.status = accepts ? S_OK : E_FAIL;
    }
    // The value of the constraint the dimension drives.
    double ConstraintValue() { return constraint->GetCstValue(1); }
    KyrMfCst* constraint = nullptr;
    std::vector<KyrSmartPtr<KyrDMLine2D>> lines;
    // Draws the dimension with break gaps (the flag its model reads).
    void SetBreakGap(int flag) {
        KyrAdopt(dimension.feature->AddAttribute("AddBreakGap", KyrSpecKindInteger));
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("AddBreakGap"));
        ASSERT_TRUE(key);
        ASSERT_EQ(S_OK, access->SetInteger(key, flag));
    }
    unsigned char IsDrivingNow() {
        unsigned char driving = 7;
        EXPECT_EQ(S_OK, object->IsDriving(driving));
        return driving;
    }
};

struct DrivingCase {
    int breakGap;
    int canDrive;
    unsigned char driving;  // argument of SetDriving
    unsigned char canBeDriving;
    HRESULT status;
    int held, mode;  // the constraint's mode before and after
    int type;        // the dimension's type
};

TEST_F(DimensionDrivingTest, BreakGapsAndTheServicesDecideWhetherTheDimensionMayDrive) {
    // A refused constraint cannot drive; a driving arc length cannot drive either, and is set back to measured.
    const DrivingCase cases[] = {
        {0, 1, 1, 1, S_OK, 1, 2, 0}, {0, 0, 1, 0, E_FAIL, 1, 1, 0}, {1, 1, 1, 0, E_FAIL, 1, 1, 0},
        {1, 1, 0, 0, S_OK, 1, 1, 0}, {0, 0, 0, 0, S_OK, 2, 1, 22},
    };
    for (const DrivingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "break gap " << c.breakGap << ", can drive " << c.canDrive << ", driving "
                                        << int(c.driving));
        SetBreakGap(c.breakGap);
        AnalysisAccepts(c.canDrive == 1);
        SetDimType(c.type);
        TestDrivingDimension::Drive(dimension.feature.get(), c.held);
        EXPECT_EQ(c.canBeDriving, object->CanBeDriving());
        EXPECT_EQ(c.status, object->SetDriving(c.driving));
        EXPECT_EQ(c.mode, Mode());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionDrivingTest, AcceptedChangeMakesTheDimensionDrivingAndBack) {
    ASSERT_EQ(0, IsDrivingNow());
    ASSERT_EQ(S_OK, object->SetDriving(1));
    EXPECT_EQ(1, IsDrivingNow());
    ASSERT_EQ(S_OK, object->SetDriving(0));
    EXPECT_EQ(0, IsDrivingNow());
}

// A handler that refuses every mode change, or none at all: local doubles of this unit.
class RefusingHandler : public TestNeutralConstraintHandler {
public:
    HRESULT GetConstraintMode(int& mode) override {
        mode = held;
        return S_OK;
    }
    HRESULT SetConstraintMode(int mode) override {
        asked.push_back(mode);
        return E_UNEXPECTED;
    }
    static int held;
    static std::vector<int> asked;
};
int RefusingHandler::held = 1;
std::vector<int> RefusingHandler::asked;

void* NoHandler(KyrBaseUnknown*) {
    return nullptr;
}

void UseHandler(bool present) {
    RefusingHandler::held = 1;
    RefusingHandler::asked.clear();
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnDimConstraintGeomHandler,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnDimConstraintGeomHandler*>(new RefusingHandler)); },
        present ? &KyrCastTo<KyrIAnnDimConstraintGeomHandler, RefusingHandler> : &NoHandler, true);
}

// A mode the handler refuses to set must not read as set.
TEST_F(DimensionDrivingTest, RefusedConstraintModeIsAnswered) {
    UseHandler(true);
    EXPECT_EQ(E_UNEXPECTED, object->SetDriving(1));
    EXPECT_EQ(0, IsDrivingNow());
    RefusingHandler::held = 2;
    EXPECT_EQ(E_UNEXPECTED, object->SetDriving(0));
    EXPECT_EQ(1, IsDrivingNow());
    EXPECT_EQ((std::vector<int>{2, 1}), RefusingHandler::asked);
}

TEST_F(DimensionDrivingTest, WithoutHandlerNothingCanBeSetButTheDimensionReadsMeasured) {
    UseHandler(false);
    EXPECT_EQ(E_FAIL, object->SetDriving(1));
    EXPECT_EQ(0, IsDrivingNow());
    EXPECT_EQ(1, Mode());
    EXPECT_TRUE(Checks().empty());
}

// A dimension without driving services (the library gives every dimension its own; this one is hidden).
TEST_F(DimensionDrivingTest, WithoutServicesTheDimensionCannotDriveAndReports) {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrivingDimServices, [] { return static_cast<KyrBaseUnknown*>(nullptr); }, &NoHandler,
        true);
    const CheckReport missing{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource};
    EXPECT_EQ(0, object->CanBeDriving());
    EXPECT_EQ(E_UNEXPECTED, object->SetDriving(1));
    double value = 3.0;
    EXPECT_EQ(E_UNEXPECTED, object->GetDrivingValue(value));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(E_UNEXPECTED, object->SetDrivingValue(2.0));
    EXPECT_EQ((std::vector<CheckReport>{missing, missing, missing, missing}), Checks());
    EXPECT_EQ(1, Mode());
}

TEST_F(DimensionDrivingTest, MeasuredDimensionHasNoDrivingValue) {
    const double held = ConstraintValue();
    double value = 3.0;
    EXPECT_EQ(E_FAIL, object->GetDrivingValue(value));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(E_FAIL, object->SetDrivingValue(held + 4.0));
    EXPECT_EQ(held, ConstraintValue());
}

TEST_F(DimensionDrivingTest, DrivingDimensionReadsItsValueAndSetsItsConstraints) {
    TestDrivingDimension::Drive(dimension.feature.get(), 2);
    double value = -1.0;
    EXPECT_EQ(S_OK, object->GetDrivingValue(value));
    EXPECT_EQ(object->GetValue()->GetValue(), value);
    EXPECT_EQ(S_OK, object->SetDrivingValue(20.0));
    EXPECT_EQ(20.0, ConstraintValue());
}

// A value the driven geometry refused must not read as applied. The library's services refuse a value only
// without the dimension's handler, which also leaves the dimension measured: the refusal after the driving check
// is a local double's.
class RefusingServices : public KyrIDrivingDimServices {
public:
    int CanDrive() override { return 1; }
    double GetDrivingValue() override { return 12.5; }
    HRESULT SetDrivingValue(double) override { return E_FAIL; }
    double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var&) override { return 1.0; }
    HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&,
                              KyrBaseUnknown_var&) override {
        return S_OK;
    }
};

TEST_F(DimensionDrivingTest, RefusedDrivingValueIsAnswered) {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrivingDimServices,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrivingDimServices*>(new RefusingServices)); },
        &KyrCastTo<KyrIDrivingDimServices, RefusingServices>, true);
    TestDrivingDimension::Drive(dimension.feature.get(), 2);
    EXPECT_EQ(E_FAIL, object->SetDrivingValue(20.0));
    double value = 0.0;
    EXPECT_EQ(S_OK, object->GetDrivingValue(value));
    EXPECT_EQ(12.5, value);
}

TEST_F(DimensionDrivingTest, ValueThatIsNoNumberNeverReachesTheGeometry) {
    TestDrivingDimension::Drive(dimension.feature.get(), 2);
    const double held = ConstraintValue();
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(E_INVALIDARG, object->SetDrivingValue(bad));
    }
    EXPECT_EQ(held, ConstraintValue());
}

// Without its model the dimension neither drives nor looks for a constraint; each refusal is reported and the
// constraint mode is left alone; its constraint out of reach, the dimension reads measured.
TEST_F(DimensionObjectTest, WithoutItsModelTheDimensionNeverDrives) {
    Hide(IID_KyrIDrwDimDimensionMdl);
    KyrIDrwDimDimension_var modelless = NewObject();
    EXPECT_EQ(0, modelless->CanBeDriving());
    EXPECT_EQ(E_UNEXPECTED, modelless->SetDriving(1));
    EXPECT_EQ(E_UNEXPECTED, modelless->SetDriving(0));
    KyrBaseUnknown* found = nullptr;
    EXPECT_EQ(E_UNEXPECTED, modelless->GetConstraintOrParameter(found));
    EXPECT_EQ(nullptr, found);
    unsigned char isDriving = 7;
    EXPECT_EQ(S_OK, modelless->IsDriving(isDriving));
    EXPECT_EQ(0, isDriving);
    // The handler's own look for the constraint is refused too.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 5));
}
}  // namespace
