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
