// Furtive (temporary) geometry of a drawing: a curve a view shows or an annotation hangs on without it being kept in
// the drawing (the lines and circles equivalent to a dimension ...). It may have an owner and a name.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrDftFurtiveGeometry : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrDftFurtiveGeometry(KyrBaseUnknown* owner = nullptr) : _owner(owner) {}
    // The name given (empty until then). S_OK.
    HRESULT SetName(const KyrUnicodeString& name) {
        _name = name;
        return S_OK;
    }
    const KyrUnicodeString& GetName() const { return _name; }
    // The owner given at creation (null for none; no reference added).
    KyrBaseUnknown* GetOwner() const { return _owner.get(); }

private:
    KyrBaseUnknown_var _owner;
    KyrUnicodeString _name;
};
