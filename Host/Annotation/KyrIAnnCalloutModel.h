// The model of a callout: the object (a view, or a feature of a view) it refers to.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnCalloutModel;

class KyrIAnnCalloutModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetReference(KyrBaseUnknown_var& reference) = 0;
};
typedef KyrSmartPtr<KyrIAnnCalloutModel> KyrIAnnCalloutModel_var;
