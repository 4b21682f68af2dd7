// The base of the extensions that give a feature its feature-level behaviour (build, update, removal). Every
// operation works on the extended feature (GetImpl); derived classes replace what their feature does itself.
// The feature's type and name stay the feature's own, read through KyrISpecObject.
#pragma once
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"

class KyrSpecObjectExt : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrSpecObjectExt() = default;

    // The extended feature as KyrISpecObject; null when the extension extends no feature. No reference added.
    KyrISpecObject* GetSpecObject();

    // The feature's father and container; caller's reference, null when none.
    virtual KyrISpecObject* GetFather();
    virtual KyrBaseUnknown* GetFeatContainer();
    // The feature's own build: nothing to build here, S_OK.
    virtual HRESULT Build();
    // The feature's update: builds once when it is not up to date; answers 0.
    virtual int Update(KyrBaseUnknown_var domain);
    virtual int IsUpToDate(KyrBaseUnknown_var domain);
    virtual void SetUpToDate(int upToDate);
    virtual void MarkForRebuild();
    // Removes the feature.
    virtual void remove(int mode);
};
