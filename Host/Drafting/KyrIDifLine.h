// A line of a DIF template's geometry: its two points.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDifLine;

class KyrIDifLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A failure leaves the points as they were.
    virtual HRESULT GetPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) = 0;
};
typedef KyrSmartPtr<KyrIDifLine> KyrIDifLine_var;
