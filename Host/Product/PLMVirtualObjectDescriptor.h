// A descriptor of an object of a product structure as the stand-in keeps it: a root (given, or the reference
// aggregating the first instance), a path of instances (held) and the object it designates (its leaf, weakly
// held, settable). Compared by identity of the three. It binds to no product component.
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
    HRESULT GetPath(KyrListValKyrBaseUnknown_var& path) override;
    HRESULT SetPath(const KyrListValKyrBaseUnknown_var& path) override;
    HRESULT GetRootObject(KyrBaseUnknown_var& root) override;
    int Compare(PLMIOmbVirtualObjectDescriptor* other) override;
    HRESULT Analyze(const KyrIID& iid, int& hasPath, int& designates, int& answers) override;
    // Setting 0 (the binding, which a stand-in descriptor never keeps): S_OK; E_INVALIDARG for another.
    HRESULT ClearSetting(int which) override { return which == 0 ? S_OK : E_INVALIDARG; }
    // Both: the same root and instances (leaves not compared), unless a test refused that comparison for the
    // instance one of them starts with.
    bool IsSameComponent(PLMIOmbVirtualObjectDescriptor* other) override;
    bool IsSameInContext(PLMIOmbVirtualObjectDescriptor* other) override;
    // Test side: for this session, comparison 1 (same component) or 2 (same in context) of a descriptor whose
    // path starts with that instance answers false.
    static void RefuseComparison(int which, KyrBaseUnknown* firstInstance);

    // The root of a descriptor without path (a reference seen on its own).
    void SetRoot(KyrBaseUnknown* root) { _root = root; }

private:
    KyrBaseUnknown_WR _leaf;
    KyrListValKyrBaseUnknown_var _path;
    KyrBaseUnknown_var _root;
};
