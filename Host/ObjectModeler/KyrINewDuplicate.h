// Duplication of a component into another container; the answer is a new list the caller owns and deletes.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrINewDuplicate;

class KyrINewDuplicate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual KyrListValKyrBaseUnknown_var* Duplicate(KyrBaseUnknown_var target) = 0;
};
typedef KyrSmartPtr<KyrINewDuplicate> KyrINewDuplicate_var;
