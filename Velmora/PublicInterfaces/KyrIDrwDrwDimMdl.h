// The library's own interface of the dimension model: the generated-dimension link, the legacy element, the
// radius/diameter swap, the transfer to another view and the build flag.
#pragma once
#include "KyrILgcDimension.h"
#include "KyrSmartPtr.h"

class KyrIDftGenDimInfo;

extern const KyrIID IID_KyrIDrwDrwDimMdl;

class KyrIDrwDrwDimMdl : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The linked generated-dimension information, with the caller's reference.
    virtual HRESULT GetGenDimInfo(KyrIDftGenDimInfo*& info) = 0;
    virtual HRESULT SetGenDimInfo(KyrIDftGenDimInfo* info) = 0;
    virtual HRESULT GetLgcDimension(KyrILgcDimension_var& element) = 0;
    virtual HRESULT SwapRadDiam() = 0;
    virtual HRESULT TransferToView(KyrBaseUnknown* view) = 0;
    virtual HRESULT RequestPointBuild() = 0;
    virtual HRESULT ApplyBuildFlag() = 0;
    virtual HRESULT SetBuildFlag(int flag) = 0;
    virtual HRESULT GetBuildFlag(int* flag) = 0;
};
typedef KyrSmartPtr<KyrIDrwDrwDimMdl> KyrIDrwDrwDimMdl_var;
