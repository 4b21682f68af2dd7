// The legacy annotation standard of a drawing's legacy annotation container: its descriptions by type
// ("NUMERICAL_DISPLAY", "TOLERANCE", "CHARACTER_GRAPHISM").
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

class KyrDrwStdDescription;

extern const KyrIID IID_KyrIAnnotationStandard;

class KyrIAnnotationStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetDescriptionCount(const char* type) = 0;
    // A new description the caller ends with its Release, or null.
    virtual KyrDrwStdDescription* GetDescriptionByIndex(const char* type, int index) = 0;
    virtual KyrDrwStdDescription* GetDescriptionByName(const char* type, const char* name) = 0;
};
typedef KyrSmartPtr<KyrIAnnotationStandard> KyrIAnnotationStandard_var;
