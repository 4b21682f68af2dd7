// A feature of the feature modeler: type, name, father, container, the startup it was made from, attributes,
// build and update state, removal.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrISpecObject;

class KyrISpecAttribute;

class KyrISpecObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The feature's type (its late type, "DrwDimension") and its name.
    virtual KyrUnicodeString GetType() = 0;
    virtual KyrUnicodeString GetName() = 0;
    // The feature holding this one as a component; null when none. Carries the caller's reference.
    virtual KyrISpecObject* GetFather() = 0;
    // The container the feature was made in; null when none. Carries the caller's reference.
    virtual KyrBaseUnknown* GetFeatContainer() = 0;
    // The startup (or reference object) this feature was made from; null when none. Caller's reference.
    virtual KyrISpecObject* GetReference() = 0;
    // The named attribute, null when the feature has none. Caller's reference.
    virtual KyrISpecAttribute* GetAttribute(const char* name) = 0;
    // Defines an attribute (kind codes of KyrSpecKinds.h; elementKind for lists); an existing one is answered as
    // it is. Caller's reference; null for a bad name or kind.
    virtual KyrISpecAttribute* AddAttribute(const char* name, int kind, int quality = 0, int elementKind = 0) = 0;
    // Runs the feature's build (KyrIBuild answered on its late type); S_OK when it has none.
    virtual HRESULT Build() = 0;
    // Builds once when the feature is not up to date, then marks it up to date. A build may raise a host error.
    virtual void Update(KyrBaseUnknown* domain = nullptr) = 0;
    // The argument-less operation that follows Update: the feature is told it was modified under it (recorded,
    // nothing else).
    virtual void Modified() {}
    virtual void SetUpToDate(int upToDate) = 0;
    virtual int IsUpToDate(KyrBaseUnknown* domain = nullptr) = 0;
    // Marks the feature to be built again at its next update.
    virtual void MarkForRebuild() = 0;
    // Removes a component of this feature.
    virtual HRESULT Remove(KyrISpecObject* child, int mode = 0) = 0;
    // Removes the feature: its components go, it leaves its father and container, links to it read null.
    virtual void remove(int mode = 0) = 0;
};
typedef KyrSmartPtr<KyrISpecObject> KyrISpecObject_var;
