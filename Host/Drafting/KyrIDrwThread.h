// A thread drawn in a view (a dress-up of a threaded hole or shaft), the arc it is drawn as; and the deletion
// state of an item generated in a view.
#pragma once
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
// test says otherwise.
class KyrDrwThreadStandIn : public KyrIDrwThread, public KyrIGenDrwDelete {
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
    KyrMathCircleArc2D arc;
    int deletion = 0;
    bool answersDeletion = true;
};
