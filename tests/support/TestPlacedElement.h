// An element placed in a view through a presentation context: the context, of the type given, holds what is added
// to it in a view; the placed element answers the context set for all of them (none: it is in no context).
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnSet.h"
#include "KyrIView.h"

class TestSetContext : public KyrIAnn2DPresentationContext, public KyrIAnnSet {
public:
    TestSetContext(int kind, KyrIView* holder) : _kind(kind), _holder(holder) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIAnnSet) return static_cast<KyrIAnnSet*>(this);
        return nullptr;
    }
    HRESULT GetContextKind(int& kind) override {
        kind = _kind;
        return S_OK;
    }
    HRESULT AddElement(KyrBaseUnknown* element) override { return _holder->AddComponent(element); }
    HRESULT GetMembers(KyrListValKyrBaseUnknown_var&) override { return S_OK; }

private:
    int _kind;
    KyrIView_var _holder;
};

class TestPlacedElement : public KyrIAnnEltInContext {
public:
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = Context();
        return context ? S_OK : E_FAIL;
    }
    static KyrIAnn2DPresentationContext_var& Context() {
        static KyrIAnn2DPresentationContext_var context;
        return context;
    }
};
