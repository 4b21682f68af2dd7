// An object that belongs to a document: features answer it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrILinkableObject;

class KyrILinkableObject : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The document the object was made in; caller's reference, null when none (or once it is removed).
    virtual KyrBaseUnknown* GetDocument() = 0;
};
typedef KyrSmartPtr<KyrILinkableObject> KyrILinkableObject_var;
