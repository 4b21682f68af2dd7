#include "TestDrivingDimension.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "TestNeutralConstraintHandler.h"

namespace {
struct DrivingState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDrivingData> dimensions;
};

// The handler of the dimension itself: only its constraint mode matters here.
class DimensionHandler : public TestNeutralConstraintHandler {
public:
    TestDrivingData& Data() { return TestDrivingDimension::Of(this); }
    HRESULT GetConstraintMode(int& mode) override {
        mode = Data().constraintMode;
        return S_OK;
    }
    HRESULT SetConstraintMode(int mode) override {
        Data().modesSet.push_back(mode);
        if (FAILED(Data().setModeStatus)) return Data().setModeStatus;
        Data().constraintMode = mode == 2 ? 2 : 1;
        return S_OK;
    }
};

class DrivingServices : public KyrIDrivingDimServices {
public:
    TestDrivingData& Data() { return TestDrivingDimension::Of(this); }
    int CanDrive() override { return Data().canDrive; }
    double GetDrivingValue() override { return Data().drivingValue; }
    HRESULT SetDrivingValue(double value) override {
        Data().valuesSet.push_back(value);
        if (SUCCEEDED(Data().setValueStatus)) Data().drivingValue = value;
        return Data().setValueStatus;
    }
    double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var&) override { return 1.0; }
    HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&,
                              KyrBaseUnknown_var&) override {
        return E_NOTIMPL;
    }
};

void* CastHandler(KyrBaseUnknown* object) {
    auto* handler = static_cast<DimensionHandler*>(KyrCastTo<DimensionHandler, DimensionHandler>(object));
    if (!handler || !TestDrivingDimension::Of(handler).handler) return nullptr;
    return static_cast<KyrIAnnDimConstraintGeomHandler*>(handler);
}

void* CastServices(KyrBaseUnknown* object) {
    auto* services = static_cast<DrivingServices*>(KyrCastTo<DrivingServices, DrivingServices>(object));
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

void Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnDimConstraintGeomHandler,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnDimConstraintGeomHandler*>(new DimensionHandler)); },
        &CastHandler, true);
    AttachServices();
}

TestDrivingData& Of(KyrBaseUnknown* dimension) {
    return KyrHostSession::State<DrivingState>().dimensions[dimension ? dimension->GetImpl() : nullptr];
}
}  // namespace TestDrivingDimension
