// The older, int-typed form of a foreshortened dimension line: the dimension-line operations, then the modes,
// angle, symbol scale, segment ratio, begin point and move behaviour of its zig-zag.
#pragma once
#include "KyrIDrwDimDimensionLine.h"

extern const KyrIID IID_KyrIDrwDimDimensionLineForshortened;

class KyrIDrwDimDimensionLineForshortened : public virtual KyrIDrwDimDimensionLine {
    KyrDeclareInterface;

public:
    virtual int GetValueLocationMode() = 0;
    virtual int GetSegmentOrientationMode() = 0;
    virtual double GetFShortAngle() = 0;
    virtual double GetSymbolScale() = 0;
    virtual double GetSegmentRatio() = 0;
    virtual void SetValueLocationMode(int mode) = 0;
    virtual void SetSegmentOrientationMode(int mode) = 0;
    virtual void SetFShortAngle(double angle) = 0;
    virtual void SetSymbolScale(double scale) = 0;
    virtual void SetSegmentRatio(double ratio) = 0;
    virtual HRESULT GetBeginingPoint(double* point) = 0;
    virtual HRESULT SetBeginingPoint(const double* point) = 0;
    virtual HRESULT SetMoveBehavior(int behavior) = 0;
    virtual HRESULT GetMoveBehavior(int* behavior) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionLineForshortened> KyrIDrwDimDimensionLineForshortened_var;
