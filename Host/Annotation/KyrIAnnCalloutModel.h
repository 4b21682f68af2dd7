// The model of a callout: the annotation that calls out a view or a detail.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnCalloutModel;

class KyrIAnnCalloutModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnCalloutModel> KyrIAnnCalloutModel_var;
