// The display of a drafting element inside a ditto (a placed instance of a detail). Operations in slot order:
// 1 builds a new representation of the element under the ditto's matrix and parameter (the caller owns it, null
// when there is nothing to show); 2 the representation kept for the ditto context (none unless an element keeps
// one); 3 brings a member's representation up to date inside a ditto (1 when handled).
#pragma once
#include "Kyr3x3Matrix.h"
#include "KyrNotification.h"
#include "KyrRep.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftDittoVisu;

class KyrIDftDittoVisu : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The context is the ditto's object; the matrix may be null; the parameter is -1 outside a ditto.
    virtual KyrRep* BuildDittoRep(KyrBaseUnknown* context, const Kyr3x3Matrix* matrix, int parameter) = 0;
    virtual KyrRep* GetDittoRep(KyrBaseUnknown* /*context*/) { return nullptr; }
    virtual int UpdateMemberRep(KyrBaseUnknown* /*context*/, KyrRep* /*rep*/, const Kyr3x3Matrix* /*matrix*/,
                                KyrNotification* /*notification*/, int /*flag*/) {
        return 0;
    }
};
typedef KyrSmartPtr<KyrIDftDittoVisu> KyrIDftDittoVisu_var;
