// The global frame drawn around the texts of an annotation.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwAnnFrame;

class KyrIDrwAnnFrame : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The frame's name ("Variable_Circle" ...); E_NOTIMPL, name untouched, unless a frame answers it.
    virtual HRESULT GetName(KyrUnicodeString& name);
    // The frame's type (a legacy frame answers its legacy type); 0 unless a frame answers it.
    virtual int GetType();
};
typedef KyrSmartPtr<KyrIDrwAnnFrame> KyrIDrwAnnFrame_var;
