// An element of a 3D dimension that can be shown in a drafting view (declared only).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimVisualization;

class KyrIDimVisualization : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDimVisualization> KyrIDimVisualization_var;
