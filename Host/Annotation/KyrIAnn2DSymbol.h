// A 2D symbol annotation (a roughness symbol, a balloon, ...) and the integer property of its own that says
// whether it may be placed on a locked view.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnn2DSymbol;

class KyrIAnn2DSymbol : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Not 0 when the symbol may follow its geometry in a locked view.
    virtual int GetIntProperty() = 0;
    // The geometry of the symbol's template (a DIF line, say); E_FAIL with null for a symbol without one.
    virtual HRESULT GetTemplateGeometry(KyrBaseUnknown_var& geometry) {
        geometry = nullptr;
        return E_FAIL;
    }
};
typedef KyrSmartPtr<KyrIAnn2DSymbol> KyrIAnn2DSymbol_var;
