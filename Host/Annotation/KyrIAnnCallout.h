// A callout of the annotation modeler (section or projection callout of a view).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnCallout;

class KyrIAnnCallout : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnCallout> KyrIAnnCallout_var;
