// A list of components, each held with a reference; positions from 1.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIUnknownList;

class KyrIUnknownList : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Add(KyrBaseUnknown* component) = 0;
    virtual int Count() = 0;
    // The component at the position, without a reference for the caller; null outside the list.
    virtual KyrBaseUnknown* Item(int position) = 0;
    // The host's positional forms count from 0: the component at a position into the output (S_OK; E_FAIL with
    // null outside the list), and the addition of a component at a position (the next one, the count, only:
    // S_OK; E_INVALIDARG for a null component or any other position).
    virtual HRESULT GetElement(int position, KyrBaseUnknown_var& component) {
        component = Item(position + 1);
        return component ? S_OK : E_FAIL;
    }
    virtual HRESULT AddAt(KyrBaseUnknown* component, int position) {
        return position == Count() ? Add(component) : E_INVALIDARG;
    }
};
typedef KyrSmartPtr<KyrIUnknownList> KyrIUnknownList_var;

// The host's list of components.
class KyrIUnknownListImpl : public KyrIUnknownList {
public:
    HRESULT Add(KyrBaseUnknown* component) override;
    int Count() override { return static_cast<int>(_items.size()); }
    KyrBaseUnknown* Item(int position) override;
    void* QueryOwnInterface(const KyrIID& iid) override;

private:
    std::vector<KyrBaseUnknown_var> _items;
};
