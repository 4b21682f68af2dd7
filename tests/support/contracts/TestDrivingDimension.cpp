/*
 * Gives test dimensions a driving state in two separate ways. Drive and DrivenMode work on a real
 * constraint, found through the dimension object and made on demand. AttachServices instead
 * registers scripted services that read and write the TestDrivingData returned by Of. The two do
 * not feed each other: Drive leaves canDrive as it is, and SetDrivingValue touches no constraint.
 */
#include "TestDrivingDimension.h"

#include <map>
#include <vector>

#include "ForgetRemoved.h"
#include "ConstraintDRW.h"
#include "KyrCstModes.h"
#include "KyrDictionary.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrSpecContainer.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct DrivingState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDrivingData> dimensions;
    // These references keep the constraints and points made by Drive alive as long as the session
    // state, since Drive hands out a bare pointer.
    std::vector<KyrSmartPtr<KyrMfCst>> constraints;
    std::vector<KyrBaseUnknown_var> points;
};

class DrivingServices : public KyrIDrivingDimServices {
public:
    TestDrivingData& Data() { return TestDrivingDimension::Of(this); }
    int CanDrive() override { return Data().canDrive; }
    double GetDrivingValue() override { return Data().drivingValue; }
    HRESULT SetDrivingValue(double value) override {
        Data().valuesSet.push_back(value);
        // The value is listed whatever the status, but stored only on success. With setValueStatus
        // E_FAIL, setting 5.0 adds 5.0 to valuesSet while GetDrivingValue still gives the earlier
        // value.
        if (SUCCEEDED(Data().setValueStatus)) Data().drivingValue = value;
        return Data().setValueStatus;
    }
    double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var&) override { return 1.0; }
    HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&,
                              KyrBaseUnknown_var&) override {
        return Data().drivenStatus;
    }
};

void* CastServices(KyrBaseUnknown* object) {
    auto* services = static_cast<DrivingServices*>(KyrCastTo<DrivingServices, DrivingServices>(object));
    // Turning the services flag off makes the cast answer null, so the dimension appears to have
    // no driving services.
    if (!services || !TestDrivingDimension::Of(services).services) return nullptr;
    return static_cast<KyrIDrivingDimServices*>(services);
}
}  // namespace

namespace TestDrivingDimension {
void AttachServices() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrivingDimServices,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrivingDimServices*>(new DrivingServices)); },
        &CastServices, true);
}

// The constraint the dimension is tied to now, when it is a constraint feature.
KyrMfCst* TiedConstraint(KyrBaseUnknown* dimension) {
    KyrIDrwDimDimension_var object(dimension);
    if (!object) return nullptr;
    KyrBaseUnknown* holder = nullptr;
    object->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var tied = KyrAdopt(holder);
    // The adopted reference is dropped on return, so the pointer is not owned by the caller. A
    // holder of another kind, such as a parameter, counts as no constraint.
    return tied ? dynamic_cast<KyrMfCst*>(tied->GetImpl()) : nullptr;
}

KyrMfCst* Drive(KyrBaseUnknown* dimension, int mode) {
    if (!dimension) return nullptr;
    KyrMfCst* constraint = TiedConstraint(dimension);
    if (!constraint) {
        // A distance of two points of the view, so that a conversion has elements to make a constraint on.
        DrivingState& state = KyrHostSession::State<DrivingState>();
        auto made = KyrAdopt<KyrMfCst>(new ConstraintDRW("Driving", 2));
        for (int index = 1; index <= 2; ++index) {
            // Constraint elements are numbered from 1: index 1 gives the point (0, 0) and index 2
            // the point (10, 0).
            auto point = KyrAdopt(new KyrDMPoint2D({10.0 * (index - 1), 0.0}));
            made->SetCstElement(index, static_cast<KyrI2DWFGeometry*>(point.get()));
            state.points.emplace_back(static_cast<KyrI2DWFGeometry*>(point.get()));
        }
        KyrISpecObject_var feature(dimension);
        KyrSpecContainer* container =
            feature ? KyrSpecContainer::FromComponent(KyrAdopt(feature->GetFeatContainer()).get()) : nullptr;
        if (container) container->AddFeature(made.get());
        KyrIAnnDimensionModel_var attributes(dimension);
        if (attributes) attributes->SetConstraint(static_cast<KyrSpecObject*>(made.get()));
        state.constraints.push_back(made);
        constraint = made.get();
    }
    // Applied to a constraint found or just made. Mode 2 constrains; mode 3, say, measures, and
    // DrivenMode then gives 1.
    constraint->SetCstMode(mode == 2 ? KyrCstVal_Mode_Constrained : KyrCstVal_Mode_Measured);
    return constraint;
}

int DrivenMode(KyrBaseUnknown* dimension) {
    KyrMfCst* constraint = TiedConstraint(dimension);
    if (!constraint) return 0;
    return constraint->GetCstMode() == KyrCstVal_Mode_Constrained ? 2 : 1;
}

TestDrivingData& Of(KyrBaseUnknown* dimension) {
    return RecordForgottenWhenRemoved(KyrHostSession::State<DrivingState>().dimensions,
                                      dimension ? dimension->GetImpl() : nullptr);
}
}  // namespace TestDrivingDimension
