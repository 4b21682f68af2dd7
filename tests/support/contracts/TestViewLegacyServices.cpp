#include "TestViewLegacyServices.h"

#include "IDMCurve2D.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct LegacyServicesState : KyrSessionState {
    std::vector<KyrSmartPtr<TestPointOnCurve>> points;
    std::vector<int> computedModes;
    std::vector<KyrBaseUnknown*> computedSources;
};
}  // namespace

void* TestPointOnCurve::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DPointOnCurve) return static_cast<KyrI2DPointOnCurve*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrIDimCst_var TestViewLegacyServices::CreateDimensionalConstraint(int, KyrDrwDimType, KyrBaseUnknown*,
                                                                   const KyrListPtrKyrAnnSelection&,
                                                                   KyrAnnAssociativity*, KyrBaseUnknown_var*,
                                                                   const KyrAnnDescription&) {
    return nullptr;
}

KyrISpecObject_var TestViewLegacyServices::CreatePointOnCurve(IDMCurve2D* curve, double parameter) {
    if (!curve) return nullptr;
    auto* point = new TestPointOnCurve(curve, parameter);
    KyrSmartPtr<TestPointOnCurve> held = KyrAdopt(point);
    Points().push_back(held);
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(point));
}

void TestViewLegacyServices::Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new TestViewLegacyServices); },
        &KyrCastTo<KyrIAnnViewLegacyServices, TestViewLegacyServices>);
}

std::vector<KyrSmartPtr<TestPointOnCurve>>& TestViewLegacyServices::Points() {
    return KyrHostSession::State<LegacyServicesState>().points;
}

HRESULT TestViewLegacyServices::ComputeDimensionDescription(int mode, KyrBaseUnknown_var, KyrBaseUnknown_var source,
                                                            KyrBaseUnknown_var, KyrBaseUnknown_var,
                                                            KyrBaseUnknown_var, KyrDrwDimType, double*,
                                                            KyrAnnDescription&) {
    ComputedModes().push_back(mode);
    ComputedSources().push_back(source ? source->GetImpl() : nullptr);
    return E_NOTIMPL;
}

std::vector<int>& TestViewLegacyServices::ComputedModes() {
    return KyrHostSession::State<LegacyServicesState>().computedModes;
}

std::vector<KyrBaseUnknown*>& TestViewLegacyServices::ComputedSources() {
    return KyrHostSession::State<LegacyServicesState>().computedSources;
}
