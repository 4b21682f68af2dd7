// A draw item of a generated view: a piece of generated geometry and the linkable object it comes from.
#pragma once
#include "KyrIDftLinkableObject.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrIDrawItem;

class KyrIDrawItem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) = 0;
};
typedef KyrSmartPtr<KyrIDrawItem> KyrIDrawItem_var;
typedef KyrListVal<KyrIDrawItem_var> KyrListValKyrIDrawItem_var;
