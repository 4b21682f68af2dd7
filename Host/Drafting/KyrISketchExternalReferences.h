// The external references of a view's sketch: geometry projected from outside the sketch, refreshed after the
// sketch's constraints changed.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISketchExternalReferences;

class KyrISketchExternalReferences : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Brings the projected geometry up to date with what it is projected from.
    virtual HRESULT RefreshExternalReferences() = 0;
};
typedef KyrSmartPtr<KyrISketchExternalReferences> KyrISketchExternalReferences_var;
