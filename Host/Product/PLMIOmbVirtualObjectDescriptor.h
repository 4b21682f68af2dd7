// The descriptor of an object in a product structure: a path of instances from a structure root, and possibly
// the object it designates (its leaf).
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_PLMIOmbVirtualObjectDescriptor;

class PLMIOmbVirtualObjectDescriptor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Binds the descriptor: the product component the object lives in.
    virtual HRESULT Bind(KyrBaseUnknown_var& component) = 0;
    // The object the descriptor designates (its leaf), asked for an interface; S_OK with null when it designates
    // none. A descriptor that keeps no leaf answers E_NOTIMPL.
    virtual HRESULT GetLeafObject(const KyrIID& iid, void** object) {
        if (object) *object = nullptr;
        (void)iid;
        return E_NOTIMPL;
    }
    // Makes the object (null for none) the one the descriptor designates.
    virtual HRESULT SetLeafObject(KyrBaseUnknown* object) {
        (void)object;
        return E_NOTIMPL;
    }
    // The path of instances (KyrIPLMComponent), index 1 at the root; emptied first. A descriptor that keeps no
    // path answers E_NOTIMPL.
    virtual HRESULT GetPath(KyrListValKyrBaseUnknown_var& path) {
        path = KyrListValKyrBaseUnknown_var();
        return E_NOTIMPL;
    }
    virtual HRESULT SetPath(const KyrListValKyrBaseUnknown_var& path) {
        (void)path;
        return E_NOTIMPL;
    }
    // The structure root (null when none): the reference that aggregates the first instance of the path, else the
    // root it was given.
    virtual HRESULT GetRootObject(KyrBaseUnknown_var& root) {
        root = nullptr;
        return E_NOTIMPL;
    }
    // 0 when both descriptors designate the same (same root, same instances, same leaf), else 1.
    virtual int Compare(PLMIOmbVirtualObjectDescriptor* other) { return other == this ? 0 : 1; }
    // The analysis for an interface: whether the descriptor has a path of instances, whether it designates an
    // object, and whether that object answers the interface.
    virtual HRESULT Analyze(const KyrIID& iid, int& hasPath, int& designates, int& answers) {
        (void)iid;
        hasPath = designates = answers = 0;
        return E_NOTIMPL;
    }
    // Makes it designate no object: S_OK.
    virtual HRESULT ClearLeafObject() { return SetLeafObject(nullptr); }
    // Clears a further setting of the descriptor (0: its binding to a loaded component).
    virtual HRESULT ClearSetting(int which) {
        (void)which;
        return E_NOTIMPL;
    }
    // The two further comparisons of descriptors: the same component, and the same component in the same context.
    virtual bool IsSameComponent(PLMIOmbVirtualObjectDescriptor* other) { return Compare(other) == 0; }
    virtual bool IsSameInContext(PLMIOmbVirtualObjectDescriptor* other) { return Compare(other) == 0; }
};
typedef KyrSmartPtr<PLMIOmbVirtualObjectDescriptor> PLMIOmbVirtualObjectDescriptor_var;
typedef KyrListVal<PLMIOmbVirtualObjectDescriptor*> KyrListPtrPLMIOmbVirtualObjectDescriptor;
