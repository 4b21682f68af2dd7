// An object of a product structure (a product or one of its instances), as the drafting links are built on a
// path of them.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPrdObject;

class KyrIPrdObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIPrdObject> KyrIPrdObject_var;
typedef KyrListVal<KyrIPrdObject_var> KyrListValKyrIPrdObject_var;
