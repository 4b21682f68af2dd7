// Annotation data a drafting standard gives (frames, symbols, prefixes), answered by the standard feature.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftAnnDataFromStd;

class KyrIDftAnnDataFromStd : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The data of that identifier as two texts; 0x40201 when the standard has none.
    virtual HRESULT GetAnnotationData(int identifier, KyrUnicodeString& text, KyrUnicodeString& characters) = 0;
};
typedef KyrSmartPtr<KyrIDftAnnDataFromStd> KyrIDftAnnDataFromStd_var;
