// The link template types a published drafting object carries: the type names joined by " ; ".
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDifLinkTemplateType;

class KyrIDifLinkTemplateType : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // S_OK with a text that is not empty, S_FALSE when it is empty, a failure with the text left as it was.
    virtual HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) = 0;
};
typedef KyrSmartPtr<KyrIDifLinkTemplateType> KyrIDifLinkTemplateType_var;
