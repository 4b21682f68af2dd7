// A drafting style: a named set of parameters of one style family (a dimension kind, a dimension system ...),
// read by dotted names ("Value.Angle", "ValueDisplayFormat.MainValue.Precision"). Each typed read takes the
// name, the index 1 and an output: S_OK when the style holds a parameter of that name and kind (the output is
// written), E_FAIL otherwise (the output is left as it was).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// How and in what situation a style is applied; the library hands both on.
enum DftStyleApplyMode : int {};
enum DftStyleApplyContext : int {};

extern const KyrIID IID_KyrIDftStyle;

class KyrIDftStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetStringParameter(const char* name, int index, KyrUnicodeString& value) = 0;
    virtual HRESULT GetRealParameter(const char* name, int index, double& value) = 0;
    virtual HRESULT GetIntegerParameter(const char* name, int index, int& value) = 0;
};
typedef KyrSmartPtr<KyrIDftStyle> KyrIDftStyle_var;
