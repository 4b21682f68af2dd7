#include "KyrPnx.h"

#include <map>
#include <memory>
#include <string>

#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPnxParm.h"
#include "KyrSpecKinds.h"

const KyrIID IID_KyrIPnxParm = {0x6d1f0c01, 0x3c2e, 0x4b11, {0x9a, 0x30, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
KyrImplementInterface(KyrIPnxParm, IID_KyrIPnxParm);

int KyrIPnxParm::IsReadOnly() {
    return 0;
}
KyrBaseUnknown_var KyrIPnxParm::GetMagnitude() {
    return nullptr;
}

bool KyrIPnxParm::GetTextValue(KyrUnicodeString&) {
    return false;
}

HRESULT KyrIPnxParm::ValuateText(const KyrUnicodeString&) {
    return E_FAIL;
}

namespace {
// The parameters made in the session, by feature and attribute name. A feature is known by its weak control,
// so a feature made later at the address of a deleted one gets parameters of its own.
struct KyrPnxState : KyrSessionState {
    struct Feature {
        std::shared_ptr<KyrWeakControl> control;
        std::map<std::string, KyrIPnxParm_var> parameters;
    };
    std::map<KyrBaseUnknown*, Feature> features;
    // The parameters marked as new literals, by implementation, each with its weak control.
    std::map<KyrBaseUnknown*, std::shared_ptr<KyrWeakControl>> literals;
};
}  // namespace

KyrIPnxParm* KyrPnx_GetParm(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode) {
    if (!access || !key || mode != 1) return nullptr;
    if (!access->IsDefined(key) || access->GetType(key) != KyrSpecKindParameter) return nullptr;
    KyrBaseUnknown* feature = access->GetImpl();
    KyrPnxState::Feature& known = KyrHostSession::State<KyrPnxState>().features[feature];
    if (!known.control || known.control->object != feature) known = {feature->GetWeakControl(), {}};
    KyrIPnxParm_var& parameter = known.parameters[key->GetName()];
    if (!parameter) parameter = KyrAdopt(static_cast<KyrIPnxParm*>(new KyrPnxParm("RealParameter", key->GetName())));
    parameter->AddRef();
    return parameter.get();
}

unsigned char KyrPnx_IsNewLitt(KyrBaseUnknown* parameter) {
    KyrIPnxParm_var asParameter(parameter);
    if (!asParameter) return 0;
    KyrBaseUnknown* impl = asParameter->GetImpl();
    auto& literals = KyrHostSession::State<KyrPnxState>().literals;
    auto found = literals.find(impl);
    return found != literals.end() && found->second && found->second->object == impl ? 1 : 0;
}

void KyrPnx_MarkNewLitt(KyrBaseUnknown* parameter, bool literal) {
    KyrIPnxParm_var asParameter(parameter);
    if (!asParameter) return;
    KyrBaseUnknown* impl = asParameter->GetImpl();
    auto& literals = KyrHostSession::State<KyrPnxState>().literals;
    if (literal)
        literals[impl] = impl->GetWeakControl();
    else
        literals.erase(impl);
}

namespace {
bool IsParameterAttribute(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode) {
    return access && key && mode == 0 && access->IsDefined(key) && access->GetType(key) == KyrSpecKindParameter;
}
}  // namespace

KyrPnx::Boolean KyrPnx_GetSpecObject(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, KyrBaseUnknown_var& object,
                                     int mode) {
    object = nullptr;
    if (!IsParameterAttribute(access, key, mode)) return KyrPnx::False;
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key, 0));
    object = held.get();
    return KyrPnx::True;
}

KyrPnx::Boolean KyrPnx_SetSpecObject(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, KyrISpecObject* object,
                                     int mode) {
    if (!IsParameterAttribute(access, key, mode)) return KyrPnx::False;
    return SUCCEEDED(access->SetSpecObject(key, object, 0)) ? KyrPnx::True : KyrPnx::False;
}
