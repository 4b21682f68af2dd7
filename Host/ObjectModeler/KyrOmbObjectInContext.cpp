#include "KyrOmbObjectInContext.h"

#include <new>

KyrImplementClass(KyrOmbObjectInContext, Implementation, KyrBaseUnknown, KyrNull);

HRESULT KyrOmbObjectInContext::CreateObjectInContext(const KyrListValKyrBaseUnknown_var& components,
                                                     KyrBaseUnknown* component, KyrBaseUnknown* access,
                                                     KyrBaseUnknown_var& objectInContext) {
    objectInContext = nullptr;
    if (!component || !access) return E_FAIL;
    KyrSmartPtr<KyrOmbObjectInContext> made = KyrAdopt(new (std::nothrow) KyrOmbObjectInContext);
    if (!made) return E_OUTOFMEMORY;
    made->_components = components;
    made->_component = component;
    made->_access = access;
    objectInContext = KyrBaseUnknown_var(made.get());
    return S_OK;
}
