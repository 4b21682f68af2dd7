// The mark of an object that acts as a set of template annotations (the main view of a detail sheet, a DIF
// template): it has no operations of its own.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnTemplateSet;

class KyrIAnnTemplateSet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnTemplateSet> KyrIAnnTemplateSet_var;
