// A text whose sizes are kept in its own characters: a change of scale is applied to them in one call.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// The text properties a scale may be applied to.
enum KyrDrwTextProperty { KyrDrwTextPropertyFontSize = 1, KyrDrwTextPropertyAllSizes = 7 };

extern const KyrIID IID_KyrIDrwPrivateText;

class KyrIDrwPrivateText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ApplyScale(const KyrDrwTextProperty& property, const double& scale) = 0;
    // The text's string in its encoded form (its characters and tags as the host stores them). By default:
    // E_NOTIMPL.
    virtual HRESULT GetEncodedString(KyrUnicodeString& /*text*/) { return E_NOTIMPL; }
    virtual HRESULT SetEncodedString(const KyrUnicodeString& /*text*/) { return E_NOTIMPL; }
    // Puts a symbol (its name, as "<DIAMETER>") into the text, from the position (from 0) over the length given. By
    // default: E_NOTIMPL, nothing written.
    virtual HRESULT SetSymbol(const KyrUnicodeString& /*symbol*/, int /*position*/, int /*length*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwPrivateText> KyrIDrwPrivateText_var;
