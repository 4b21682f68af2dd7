// The drafting settings of a drawing container: the setting repository it reads them from.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DbSettings;

class KyrI2DbSettings : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The name of the container's setting repository.
    virtual const char* GetSettingRepositoryName() = 0;
};
typedef KyrSmartPtr<KyrI2DbSettings> KyrI2DbSettings_var;
