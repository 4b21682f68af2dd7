// A detail feature: its status, its profile (2D circles or lines) and its definition.
#pragma once
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDetail;

class KyrIDetail : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 when the detail is sound, else the host's status code.
    virtual HRESULT GetStatus() = 0;
    // Appends the elements of the profile.
    virtual HRESULT GetProfile(KyrListValKyrBaseUnknown_var& elements) = 0;
    virtual KyrISpecObject_var GetDefinition() = 0;
};
typedef KyrSmartPtr<KyrIDetail> KyrIDetail_var;
