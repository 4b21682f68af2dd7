// The annotation modeler's base factory of a view: texts and three further items whose kind is the host's.
#pragma once
#include "KyrIDrwText.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIAnnBaseFactory;

class KyrIAnnBaseFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrIDrwText_var CreateTextWithKind(int kind, KyrBaseUnknown* component, double x, double y,
                                               KyrUnicodeString text) = 0;
    virtual KyrIDrwText_var CreateTextAtPoint(double x, double y, KyrUnicodeString text) = 0;
    virtual KyrIDrwText_var CreateDefaultText() = 0;
    virtual HRESULT CreateBaseItemA(void* a, void* b) = 0;
    virtual HRESULT CreateBaseItemB(void* a, void* b, void* c, void* d) = 0;
    virtual HRESULT CreateBaseItemC(void* a, void* b, void* c, int i, int j, void* d, void* e) = 0;
};
typedef KyrSmartPtr<KyrIAnnBaseFactory> KyrIAnnBaseFactory_var;
