// A drafting text: its integer settings by code (code 17: the annotation version it was made in).
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// The name of the text startup of "DraftCatalog.feat".
extern const char* const DfDrwText;

extern const KyrIID IID_KyrIDrwText;

class KyrIDrwText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetIntParameter(int code, int value) = 0;
    virtual HRESULT GetIntParameter(int code, int& value) = 0;
    // The view (or sheet) the text is presented in. By default: E_NOTIMPL, null.
    virtual HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context);
    // Writes the string into the text's content, from the position (from 0) over the length given; by default
    // E_NOTIMPL, nothing written.
    virtual HRESULT SetStringAt(const KyrUnicodeString& string, int position, int length);
    // The text's build. By default S_OK, nothing built.
    virtual HRESULT Build();
    // The text's content: with first and length 0 the whole of it, otherwise length characters from the position
    // first (from 0). By default the empty text.
    virtual KyrUnicodeString GetString(int first, int length);
};
typedef KyrSmartPtr<KyrIDrwText> KyrIDrwText_var;
