// The interface of a welding symbol of a drafting view ("DrwWelding"), as its factory hands it over: its
// elementary symbols and their second settings by side (1, 2) and position (1, 2), a third setting per side,
// its texts 1 to 15, a state and an integer setting. By default every operation answers E_NOTIMPL.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftWelding;

// The name of the ISO standard as the welding conversions compare it.
extern const char* const DftStandardName_ISO;

class KyrIDftWelding : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetElementarySymbol(KyrUnicodeString& /*value*/, int /*side*/, int /*position*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT SetElementarySymbol(const KyrUnicodeString& /*value*/, int /*side*/, int /*position*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT GetSymbolSetting(KyrUnicodeString& /*value*/, int /*side*/, int /*position*/) { return E_NOTIMPL; }
    virtual HRESULT SetSymbolSetting(const KyrUnicodeString& /*value*/, int /*side*/, int /*position*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT GetSideSetting(KyrUnicodeString& /*value*/, int /*side*/) { return E_NOTIMPL; }
    virtual HRESULT SetSideSetting(const KyrUnicodeString& /*value*/, int /*side*/) { return E_NOTIMPL; }
    // Text 1 to 15; a success may still give none (a text the symbol does not carry).
    virtual HRESULT GetText(int /*index*/, KyrBaseUnknown_var& /*text*/) { return E_NOTIMPL; }
    virtual KyrBoolean GetState() { return 0; }
    virtual HRESULT GetIntegerSetting(int& /*value*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDftWelding> KyrIDftWelding_var;
