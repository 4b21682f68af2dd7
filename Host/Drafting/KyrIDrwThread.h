// A thread drawn in a view (a dress-up of a threaded hole or shaft), the arc it is drawn as; and the deletion
// state of an item generated in a view.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDftLinkableObject.h"
#include "KyrMathCircleArc2D.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwThread;
extern const KyrIID IID_KyrIGenDrwDelete;

class KyrIDrwThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The 2D arc of the thread; the flag is given in and out (the stand-in leaves it), the two further outputs
    // are nulled.
    virtual HRESULT GetArc(KyrMathCircleArc2D& arc, int& flag, KyrBaseUnknown_var* first,
                           KyrBaseUnknown_var* second) = 0;
    // The topology the thread was generated from (its cell and body), the 3D element behind it as a drafting
    // linkable object, and the 3D feature it shows. By default E_NOTIMPL, the outputs nulled.
    virtual HRESULT GetTopology(KyrBaseUnknown_var& cell, KyrBaseUnknown_var& body) {
        cell = body = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT GetLinkableElement(KyrIDftLinkableObject_var& linkable) {
        linkable = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT Get3DFeature(KyrBaseUnknown_var& feature) {
        feature = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwThread> KyrIDrwThread_var;

class KyrIGenDrwDelete : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 while the item shows, another value once deleted in the view.
    virtual HRESULT GetDeletionState(int& state) = 0;
};
typedef KyrSmartPtr<KyrIGenDrwDelete> KyrIGenDrwDelete_var;

// The components of a view's dress-up (its threads among them), as a new list the caller deletes.
extern const KyrIID IID_KyrIDrwDressUpComponents;

class KyrIDrwDressUpComponents : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrListValKyrBaseUnknown_var* GetComponents() = 0;
};
typedef KyrSmartPtr<KyrIDrwDressUpComponents> KyrIDrwDressUpComponents_var;

// The host's thread of a view: the arc given, deleted in the view or not; it answers KyrIGenDrwDelete unless a
// test says otherwise, and KyrIAnnEltInContext once given a context; its topology, linkable element and feature
// are those given (S_OK, null ones as given).
class KyrDrwThreadStandIn : public KyrIDrwThread, public KyrIGenDrwDelete, public KyrIAnnEltInContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetArc(KyrMathCircleArc2D& given, int&, KyrBaseUnknown_var* first, KyrBaseUnknown_var* second) override {
        given = arc;
        if (first) *first = nullptr;
        if (second) *second = nullptr;
        return S_OK;
    }
    HRESULT GetDeletionState(int& state) override {
        state = deletion;
        return S_OK;
    }
    HRESULT GetTopology(KyrBaseUnknown_var& cellOut, KyrBaseUnknown_var& bodyOut) override {
        cellOut = cell;
        bodyOut = body;
        return S_OK;
    }
    HRESULT GetLinkableElement(KyrIDftLinkableObject_var& linkableOut) override {
        linkableOut = linkable;
        return S_OK;
    }
    HRESULT Get3DFeature(KyrBaseUnknown_var& featureOut) override {
        featureOut = feature;
        return S_OK;
    }
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& given) override {
        given = context;
        return context ? S_OK : E_FAIL;
    }
    KyrMathCircleArc2D arc;
    KyrBaseUnknown_var cell, body, feature;
    KyrIDftLinkableObject_var linkable;
    KyrIAnn2DPresentationContext_var context;
    int deletion = 0;
    bool answersDeletion = true;
};
