// The base of the extensions that give a feature its feature-level behaviour (build, update, removal). Every
// operation works on the extended feature (GetImpl); derived classes replace what their feature does itself.
// The feature's type and name stay the feature's own, read through KyrISpecObject.
#pragma once
#include "KyrISpecObject.h"
#include "KyrRegistration.h"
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
    // Removes one child of the feature.
    virtual HRESULT Remove(KyrISpecObject* child, int mode);
};

// A registration of KyrISpecObject on an extension of this kind: the feature answers that interface itself, so
// the entry answers the extended feature's own; the extension is reached through the feature's build.
// Only the feature's own interface is answered: an object of the late type that is no feature has none, and
// asking the dictionary again would come back to this entry.
template <class Extension>
void* KyrSpecObjectOfExtension(KyrBaseUnknown* object) {
    auto* extension = dynamic_cast<Extension*>(object);
    KyrBaseUnknown* feature = extension ? extension->GetImpl() : nullptr;
    return feature && feature != object ? feature->QueryOwnInterface(IID_KyrISpecObject) : nullptr;
}
#define KyrSpecObjectEntry(Class, LateType)                                                   \
    KyrRegEntry {                                                                             \
        KyrRegImplementation, LateType, "KyrISpecObject", &KyrISpecObject::ClassId(), #Class, \
            "CreateTIEKyrISpecObject" #Class, &Class::MetaObject, &KyrCreateComponent<Class>, \
            &KyrSpecObjectOfExtension<Class>                                                  \
    }
