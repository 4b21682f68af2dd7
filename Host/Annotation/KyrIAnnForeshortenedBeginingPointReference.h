// An element that may carry the begin point of a foreshortened dimension line.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnForeshortenedBeginingPointReference;

class KyrIAnnForeshortenedBeginingPointReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnForeshortenedBeginingPointReference> KyrIAnnForeshortenedBeginingPointReference_var;
