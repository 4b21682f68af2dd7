// The host's internal parameter link ("DrwParmIntLink") as a parameter link: its target is a descriptor of the
// parameter its link attribute "LinkToParm" holds, designating that parameter, or nothing once the attribute
// holds none or the parameter was removed. Attached for the session by Attach.
#pragma once
#include "KyrIDrwParmLink.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrDrwParmIntLinkStandIn : public KyrIDrwParmLink {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    // The descriptor of the linked parameter (a new one per call).
    HRESULT GetLinkedObject(KyrBaseUnknown_var& object) override;
    HRESULT Check(int& status) override {
        status = 0;
        return S_OK;
    }
};

// A descriptor that designates one object, or none.
class KyrDrwParmDescriptor : public PLMIOmbVirtualObjectDescriptor {
public:
    explicit KyrDrwParmDescriptor(KyrBaseUnknown* leaf) : _leaf(leaf) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT Bind(KyrBaseUnknown_var& component) override {
        component = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetLeafObject(const KyrIID& iid, void** object) override;
    HRESULT SetLeafObject(KyrBaseUnknown* object) override {
        _leaf = object;
        return S_OK;
    }

private:
    KyrBaseUnknown_var _leaf;
};
