// One attribute of a feature, as GetAttribute answers it: its kind and values by position (1-based).
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrISpecAttribute;

class KyrISpecAttribute : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual const char* GetName() = 0;
    virtual int GetType() = 0;      // kind code; 25 for a list
    virtual int GetListType() = 0;  // element kind of a list, else 0
    virtual int GetListSize() = 0;  // values held (1 for a valued single attribute, 0 unvalued)
    virtual int GetInteger(int index = 1) = 0;
    virtual double GetDouble(int index = 1) = 0;
    virtual KyrUnicodeString GetString(int index = 1) = 0;
    // The linked or component feature at that position; caller's reference, null when none.
    virtual KyrISpecObject* GetSpecObject(int index = 1) = 0;
};
typedef KyrSmartPtr<KyrISpecAttribute> KyrISpecAttribute_var;
