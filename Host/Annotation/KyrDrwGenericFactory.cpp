#include "KyrDrwGenericFactory.h"

#include <string>

#include "KyrAnnModelToolbox.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIView.h"
#include "KyrOsmSUHandler.h"

KyrDrwGenericFactory::KyrDrwGenericFactory(KyrBaseUnknown* target) : _target(target) {}

KyrDrwGenericFactory::~KyrDrwGenericFactory() = default;

KyrBaseUnknown_var KyrDrwGenericFactory::GetFactoryTargetView() {
    return _target;
}

KyrISpecObject_var KyrDrwGenericFactory::GetStartup() {
    KyrString type, client, catalogue;
    GetInitSUH(type, client, catalogue);
    KyrOsmSUHandler handler(type, client, catalogue);
    KyrISpecObject_var startup;
    if (FAILED(handler.RetrieveSU(startup))) return nullptr;
    return startup;
}

HRESULT KyrDrwGenericFactory::SetInContext(KyrBaseUnknown* feature, int mode) {
    RecordHook("SetInContext");
    if (!feature) return E_INVALIDARG;
    if (mode == 0) return S_OK;
    KyrIView_var view(_target.get());
    if (!view) return E_FAIL;
    return view->AddComponent(feature);
}

KyrBaseUnknown_var KyrDrwGenericFactory::GetContextContainer() {
    KyrISpecObject_var view(_target.get());
    return view ? KyrAdopt(view->GetFeatContainer()) : nullptr;
}

HRESULT KyrDrwGenericFactory::ApplyStyle(KyrBaseUnknown*) {
    RecordHook("ApplyStyle");
    return S_OK;
}

HRESULT KyrDrwGenericFactory::Aggregate(KyrBaseUnknown* feature) {
    RecordHook("Aggregate");
    return SetInContext(feature, 1);
}

HRESULT KyrDrwGenericFactory::ManageModelEvents(KyrBaseUnknown* feature) {
    RecordHook("ManageModelEvents");
    return KyrAnnModelToolbox::ConnectME(feature);
}

HRESULT KyrDrwGenericFactory::ManageEventsAndSubscription(KyrBaseUnknown* feature) {
    RecordHook("ManageEventsAndSubscription");
    HRESULT hr = ManageModelEvents(feature);
    KyrIDrwSubscriber_var subscriber(feature);
    if (subscriber) subscriber->Subscribe();
    return hr;
}

void KyrDrwGenericFactory::GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) {
    type = client = catalogue = KyrString();
}

HRESULT KyrDrwGenericFactory::DeclareInViewUpdateDependency(KyrBaseUnknown*) {
    RecordHook("DeclareInViewUpdateDependency");
    return S_OK;
}

KyrISpecObject_var KyrDrwGenericFactory::CreateNewFeatInstance() {
    RecordHook("CreateNewFeatInstance");
    KyrString type, client, catalogue;
    GetInitSUH(type, client, catalogue);
    KyrOsmSUHandler handler(type, client, catalogue);
    KyrISpecObject_var made;
    if (FAILED(handler.Instanciate(made, GetContextContainer(), nullptr)) || !made) return nullptr;
    ManageModelEvents(made);
    if (std::string(type.CastToCharPtr()) != "DrwDimension") ApplyStyle(made);
    return made;
}
