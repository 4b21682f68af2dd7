// The services of a proxy connection: its targets resolved in a view through the link "IsAProxyOf", a target
// added or removed, the 3D annotation it stands for deleted, and the link itself read or removed.
#pragma once
#include "KyrIAnnGeometryConnectionServices.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrEAnnGeometryConnectionServices : public KyrIAnnGeometryConnectionServices {
    KyrDeclareClass;

public:
    HRESULT ResolveTargets(KyrIAnn2DPresentationContext_var context, KyrListPtrKyrAnnSelection& selections) override;
    HRESULT AddTarget(KyrAnnSelection* selection, const char* typeName, KyrBaseUnknown_var& component) override;
    HRESULT RemoveTarget(KyrBaseUnknown* component, KyrBaseUnknown_var view, const char* typeName) override;
    HRESULT RemoveGeometryConnectionDefinition() override;
    HRESULT RemoveProxyLink() override;
    HRESULT GetProxyLink(PLMIContextualLink_var& link) override;

    // Deletes the 3D annotation from its set, and the set once it is empty (the link object stays): S_OK;
    // E_UNEXPECTED, reported, for a null annotation, one in no set or a set that cannot be deleted.
    static HRESULT RemoveDefinition(KyrBaseUnknown* annotation);

private:
    // Whether the target, once its leaf is cleared, is one of the descriptors with their leaves cleared.
    static bool IsTargetConnected(PLMIOmbVirtualObjectDescriptor* target,
                                  const KyrListPtrPLMIOmbVirtualObjectDescriptor& descriptors);
};
