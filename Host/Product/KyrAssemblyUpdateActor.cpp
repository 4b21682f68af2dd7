#include "KyrAssemblyUpdateActorADP.h"

const KyrIID IID_KyrIAssemblyUpdateActor = {0x4a7c02e9, 0xb153, 0x4f8d, {0x92, 0x6e, 0x0d, 0x31, 0xc8, 0x5a, 0xf7, 0x46}};
KyrImplementInterface(KyrIAssemblyUpdateActor, IID_KyrIAssemblyUpdateActor);
KyrImplementClass(KyrEPLMUpdDepIterListCBU, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrAssemblyUpdateActorADP, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrAssUpdActorRelationReference3, Implementation, KyrAssemblyUpdateActorADP, KyrNull);

HRESULT KyrEPLMUpdDepIterListCBU::Next(KyrBaseUnknown_var& object) {
    object = nullptr;
    if (_next > _list.Size()) return E_FAIL;
    object = _list[_next++];
    return S_OK;
}
