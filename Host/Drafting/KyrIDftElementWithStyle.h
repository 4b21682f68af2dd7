// An element a drafting style can be applied to: it applies a style's parameters that fit it and names the
// style families (style types) it belongs to.
#pragma once
#include "KyrIDftStyle.h"

extern const KyrIID IID_KyrIDftElementWithStyle;

class KyrIDftElementWithStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetStyle(KyrIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) = 0;
    // A new array of count new wide texts, each and the array on the runtime heap: the caller frees them with
    // free().
    virtual HRESULT GetStyleTypes(wchar_t*** names, int* count) = 0;
};
typedef KyrSmartPtr<KyrIDftElementWithStyle> KyrIDftElementWithStyle_var;
