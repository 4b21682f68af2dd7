// The status colours of the annotations of a drawing container, read from its settings: one repository for
// dimensions, welds, annotation breaks and callouts.
#pragma once
#include "KyrIAnnStatusColorRepository.h"

extern const KyrIID IID_KyrIAnnStatusColorRepositories;

class KyrIAnnStatusColorRepositories : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetDimensionStatusColors(KyrIAnnStatusColorRepository_var& repository) = 0;
    virtual HRESULT GetWeldStatusColors(KyrIAnnStatusColorRepository_var& repository) = 0;
    virtual HRESULT GetBrokenStatusColors(KyrIAnnStatusColorRepository_var& repository) = 0;
    virtual HRESULT GetCalloutStatusColors(KyrIAnnStatusColorRepository_var& repository) = 0;
};
typedef KyrSmartPtr<KyrIAnnStatusColorRepositories> KyrIAnnStatusColorRepositories_var;
