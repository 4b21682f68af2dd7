// The extension lines of a dimension (their operations come with the extension lines).
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimExtensionLine;

class KyrIDrwDimExtensionLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwDimExtensionLine> KyrIDrwDimExtensionLine_var;
