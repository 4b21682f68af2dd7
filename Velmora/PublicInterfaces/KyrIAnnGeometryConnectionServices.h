// The services of a geometry connection that stands in for the connection of another document (a proxy): its
// targets resolved in a context, the addition and removal of a target, the definition it stands for, and the
// contextual link it keeps in its attribute "IsAProxyOf". A connection that cannot answers E_NOTIMPL.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrLists.h"
#include "PLMIContextualLink.h"

class KyrAnnSelection;
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;

extern const KyrIID IID_KyrIAnnGeometryConnectionServices;

class KyrIAnnGeometryConnectionServices : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ResolveTargets(KyrIAnn2DPresentationContext_var context, KyrListPtrKyrAnnSelection& selections) {
        (void)context;
        (void)selections;
        return E_NOTIMPL;
    }
    virtual HRESULT AddTarget(KyrAnnSelection* selection, const char* typeName, KyrBaseUnknown_var& component) {
        (void)selection;
        (void)typeName;
        component = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT RemoveTarget(KyrBaseUnknown* component, KyrBaseUnknown_var view, const char* typeName) {
        (void)component;
        (void)view;
        (void)typeName;
        return E_NOTIMPL;
    }
    virtual HRESULT RemoveGeometryConnectionDefinition() { return E_NOTIMPL; }
    virtual HRESULT RemoveProxyLink() { return E_NOTIMPL; }
    // The contextual link kept in "IsAProxyOf": S_OK; S_FALSE when the attribute holds none (the link is left as
    // it was); E_UNEXPECTED when the connection has no such attribute.
    virtual HRESULT GetProxyLink(PLMIContextualLink_var& link) {
        (void)link;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnGeometryConnectionServices> KyrIAnnGeometryConnectionServices_var;
