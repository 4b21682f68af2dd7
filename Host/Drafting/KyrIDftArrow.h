// An arrow of a drafting view ("DftArrow"): a polyline of points numbered from 1.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftArrow;

class KyrIDftArrow : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetNbPoint(int& count) = 0;
    virtual HRESULT GetPoint(int i, KyrMathPoint2D& point) = 0;
    virtual HRESULT SetPoint(int i, const KyrMathPoint2D& point) = 0;
    // Every point at once: a new array (delete[] by the caller) and its count.
    virtual HRESULT GetPoints(KyrMathPoint2D*& points, int& count) = 0;
};
typedef KyrSmartPtr<KyrIDftArrow> KyrIDftArrow_var;
