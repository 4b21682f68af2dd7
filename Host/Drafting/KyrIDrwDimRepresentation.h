// A dimension representation: the presentation a generated dimension can be made from.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimRepresentation;

class KyrIDrwDimRepresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwDimRepresentation> KyrIDrwDimRepresentation_var;
