// A datum target of the drafting model: its upper and lower texts as wide strings, and whether it is a diameter.
#pragma once
#include <cwchar>

#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftDatumTarget;

class KyrIDftDatumTarget : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The text is a terminated wide string the caller keeps.
    virtual HRESULT SetUpText(const wchar_t* text) = 0;
    virtual HRESULT SetLowText(const wchar_t* text) = 0;
    // The text as a terminated wide string on the runtime heap (malloc); the caller frees it with free().
    virtual HRESULT GetUpText(wchar_t** text) = 0;
    virtual HRESULT GetLowText(wchar_t** text) = 0;
    virtual HRESULT SetDiameter(int diameter) = 0;
    virtual HRESULT GetDiameter(int& diameter) = 0;
};
typedef KyrSmartPtr<KyrIDftDatumTarget> KyrIDftDatumTarget_var;
