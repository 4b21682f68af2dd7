#include "TestViewLegacyServices.h"

#include "IDMCurve2D.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct LegacyServicesState : KyrSessionState {
    std::vector<KyrSmartPtr<TestPointOnCurve>> points;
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
