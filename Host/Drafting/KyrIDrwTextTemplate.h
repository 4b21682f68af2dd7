// A drafting text as a template text: whether it is one, and its links (to parameters and attributes of the
// objects the template is instantiated on), each of a link type named by its key.
#pragma once
#include "KyrLists.h"
#include "KyrOmxKeyString.h"

extern const KyrIID IID_KyrIDrwTextTemplate;
extern const KyrIID IID_KyrIDrwTextTemplateLink;

class KyrIDrwTextTemplate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int IsTemplate() = 0;
    // Appends the template's links, in order.
    virtual HRESULT GetLinks(KyrListValKyrBaseUnknown_var& links) = 0;
};
typedef KyrSmartPtr<KyrIDrwTextTemplate> KyrIDrwTextTemplate_var;

class KyrIDrwTextTemplateLink : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The key of the link's type; a failure with the key left as it was.
    virtual HRESULT GetLinkTypeKey(KyrOmxKeyString& key) = 0;
};
typedef KyrSmartPtr<KyrIDrwTextTemplateLink> KyrIDrwTextTemplateLink_var;
