// An element annotations can be placed on: it turns a position held relative to it into a view point.
#pragma once
#include "KyrIDrwAssociativePosition.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwMarkupable;

class KyrIDrwMarkupable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double u,
                                                      double v, KyrAssPositioningBehavior behavior,
                                                      KyrAssProjectingMode mode, const int& parameter) = 0;
};
typedef KyrSmartPtr<KyrIDrwMarkupable> KyrIDrwMarkupable_var;
