#include "KyrIAnnObservableAbstract.h"

#include "KyrMetaClass.h"

KyrImplementClass(KyrIAnnObservableAbstract, Implementation, KyrBaseUnknown, KyrNull);
