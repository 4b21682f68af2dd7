// The texts shown with the value of a dimension: four free texts and the pair of PS texts.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimText;

class KyrIDrwDimText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrIDrwDimDressUp_var GetDressUp() = 0;
    virtual void GetTexts(KyrUnicodeString& text1, KyrUnicodeString& text2, KyrUnicodeString& text3,
                          KyrUnicodeString& text4) = 0;
    virtual HRESULT GetPSText(KyrUnicodeString& text, int which) = 0;
    virtual void GetPSTexts(KyrUnicodeString& text1, KyrUnicodeString& text2) = 0;
    virtual void SetTexts(KyrUnicodeString text1, KyrUnicodeString text2, KyrUnicodeString text3,
                          KyrUnicodeString text4) = 0;
    virtual HRESULT SetPSText(const KyrUnicodeString& text, int which) = 0;
    virtual void SetPSTexts(KyrUnicodeString text1, KyrUnicodeString text2) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimText> KyrIDrwDimText_var;
