#include "KyrPnx.h"

#include <map>
#include <string>
#include <utility>

#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrSpecKinds.h"

const KyrIID IID_KyrIPnxParm = {0x6d1f0c01, 0x3c2e, 0x4b11, {0x9a, 0x30, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
KyrImplementInterface(KyrIPnxParm, IID_KyrIPnxParm);

namespace {
class KyrPnxParm : public KyrIPnxParm {
public:
    HRESULT Valuate(double value) override {
        _value = value;
        _valuated = true;
        return S_OK;
    }
    double GetValue() override { return _value; }
    int IsValuated() override { return _valuated ? 1 : 0; }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIPnxParm ? static_cast<KyrIPnxParm*>(this) : nullptr;
    }

private:
    double _value = 0.0;
    bool _valuated = false;
};

// The parameters made in the session, by feature and attribute name.
struct KyrPnxState : KyrSessionState {
    std::map<std::pair<KyrBaseUnknown*, std::string>, KyrIPnxParm_var> parameters;
};
}  // namespace

KyrIPnxParm* KyrPnx_GetParm(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode) {
    if (!access || !key || mode != 1) return nullptr;
    if (!access->IsDefined(key) || access->GetType(key) != KyrSpecKindParameter) return nullptr;
    KyrIPnxParm_var& parameter = KyrHostSession::State<KyrPnxState>().parameters[{access->GetImpl(), key->GetName()}];
    if (!parameter) parameter = KyrAdopt(static_cast<KyrIPnxParm*>(new KyrPnxParm));
    parameter->AddRef();
    return parameter.get();
}
