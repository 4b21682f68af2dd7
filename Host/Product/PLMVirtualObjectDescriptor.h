// A descriptor of an object of a product structure as the stand-in keeps it: the object it designates (its leaf,
// weakly held, settable). It binds to no product component.
#pragma once
#include "KyrBaseUnknown_WR.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class PLMVirtualObjectDescriptor : public PLMIOmbVirtualObjectDescriptor {
    KyrDeclareClass;

public:
    explicit PLMVirtualObjectDescriptor(KyrBaseUnknown* leaf = nullptr) : _leaf(leaf) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT Bind(KyrBaseUnknown_var& component) override;
    HRESULT GetLeafObject(const KyrIID& iid, void** object) override;
    HRESULT SetLeafObject(KyrBaseUnknown* object) override;

private:
    KyrBaseUnknown_WR _leaf;
};
