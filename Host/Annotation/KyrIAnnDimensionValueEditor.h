// The fake value of a dimension as the host's value editor sees it: a mode (0 none, 1 fake number, 2 fake text)
// and the main and dual fake texts or numbers.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIAnnDimensionValueEditor;

class KyrIAnnDimensionValueEditor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetFakeMode(int& mode) = 0;
    virtual HRESULT SetFakeMode(int mode) = 0;
    virtual HRESULT SetFakeMainText(const KyrUnicodeString& text) = 0;
    virtual HRESULT SetFakeDualText(const KyrUnicodeString& text) = 0;
    virtual HRESULT SetFakeMainValue(double value) = 0;
    virtual HRESULT SetFakeDualValue(double value) = 0;
    virtual HRESULT GetFakeMainText(KyrUnicodeString& text) = 0;
    virtual HRESULT GetFakeDualText(KyrUnicodeString& text) = 0;
    virtual HRESULT GetFakeMainValue(double& value) = 0;
    virtual HRESULT GetFakeDualValue(double& value) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionValueEditor> KyrIAnnDimensionValueEditor_var;
