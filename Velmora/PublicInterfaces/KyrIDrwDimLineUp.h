// The alignment of the values of a dimension system's members ("DrwDimSystem").
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimLineUp;

class KyrIDrwDimLineUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Aligns the members' values; E_FAIL when the system has no layout.
    virtual HRESULT LineUp(int mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimLineUp> KyrIDrwDimLineUp_var;
