// Elements that answer one interface without operations of its own (a wireframe element, a datum, a
// representation ...), for the classifications of parent elements.
#pragma once
#include "KyrIDrawItem.h"
#include "KyrSmartPtr.h"

template <class I>
class TestMarkedElement : public I {
public:
    explicit TestMarkedElement(const KyrIID& iid) : _iid(iid) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == _iid ? static_cast<I*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    KyrIID _iid;
};

template <class I>
KyrBaseUnknown_var MarkedElement(const KyrIID& iid) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(new TestMarkedElement<I>(iid)));
}

// A draw item that reaches no linkable object.
class TestDrawItem : public KyrIDrawItem {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDrawItem ? static_cast<KyrIDrawItem*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override {
        linkable = nullptr;
        return E_FAIL;
    }
};
