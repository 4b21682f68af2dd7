// An object in context: an access to 3D geometry together with the product components it is reached through
// (the path's components from the root, and the component the path stands for).
#pragma once
#include "KyrLists.h"
#include "KyrMetaClass.h"

class KyrOmbObjectInContext : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // A new object in context over the access (S_OK); E_FAIL, null, without an access or a component.
    static HRESULT CreateObjectInContext(const KyrListValKyrBaseUnknown_var& components, KyrBaseUnknown* component,
                                         KyrBaseUnknown* access, KyrBaseUnknown_var& objectInContext);

    const KyrListValKyrBaseUnknown_var& GetComponents() const { return _components; }
    KyrBaseUnknown* GetComponent() const { return _component.get(); }
    KyrBaseUnknown* GetAccess() const { return _access.get(); }

private:
    KyrListValKyrBaseUnknown_var _components;
    KyrBaseUnknown_var _component, _access;
};
