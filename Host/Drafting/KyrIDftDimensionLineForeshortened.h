// The older interface of a foreshortened dimension line on the dimension: the first seventeen operations of its
// foreshortened-line editor.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

// Reads and changes how a dimension line is foreshortened, through getters that fill reference
// parameters and setters that take the new value. The beginning point breaks this pattern: it is
// read as a point but set through a reference object or a position.
extern const KyrIID IID_KyrIDftDimensionLineForeshortened;

class KyrIDftDimensionLineForeshortened : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The declaration order fixes the virtual table slots, so inserting or moving a method breaks
    // callers and implementers that are not rebuilt.
    virtual HRESULT GetValueLocationMode(int& mode) = 0;
    virtual HRESULT GetSegmentOrientationMode(int& mode) = 0;
    virtual HRESULT GetForeShortenAngle(double& angle) = 0;
    virtual HRESULT GetForeShortenSymbolScale(double& scale) = 0;
    virtual HRESULT GetForeShortenSegmentRatio(double& ratio) = 0;
    virtual HRESULT SetValueLocationMode(int mode) = 0;
    virtual HRESULT SetSegmentOrientationMode(int mode) = 0;
    virtual HRESULT SetForeShortenAngle(double angle) = 0;
    virtual HRESULT SetForeShortenSymbolScale(double scale) = 0;
    virtual HRESULT SetForeShortenSegmentRatio(double ratio) = 0;
    virtual HRESULT GetBeginingPoint(KyrMathPoint2D& point) = 0;
    virtual HRESULT SetMoveBehavior(int behavior) = 0;
    virtual HRESULT GetMoveBehavior(int& behavior) = 0;
    virtual HRESULT SetBeginingPointReference(KyrBaseUnknown* reference) = 0;
    virtual HRESULT SetBeginingPointReferencePosition(const KyrMathPoint2D& position) = 0;
    // The answer comes in the output byte, so the HRESULT alone does not tell the state.
    virtual HRESULT IsForeshorten(unsigned char& on) = 0;
    virtual HRESULT SetForeshorten(unsigned char on) = 0;
};
typedef KyrSmartPtr<KyrIDftDimensionLineForeshortened> KyrIDftDimensionLineForeshortened_var;
