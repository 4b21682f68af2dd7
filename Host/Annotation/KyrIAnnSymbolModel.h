// The model of a drafting symbol.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnSymbolModel;

class KyrIAnnSymbolModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The inner object of the symbol (the element the symbol is drawn with); null when it has none.
    virtual KyrBaseUnknown_var GetInnerObject() = 0;
};
typedef KyrSmartPtr<KyrIAnnSymbolModel> KyrIAnnSymbolModel_var;
