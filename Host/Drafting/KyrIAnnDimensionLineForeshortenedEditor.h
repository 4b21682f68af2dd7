// The foreshortened line of a dimension, edited through the dimension itself: its modes, angle, symbol scale,
// segment ratio, begin point and its reference, foreshortened flag and isolation.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimensionLineForeshortenedEditor;

// All methods are pure virtual, so an implementer must define each one. Modes and the move
// behaviour travel as plain int here, while KyrIAnnDimensionLineForeshortened uses enums; passing
// a value on to that interface needs a cast.
class KyrIAnnDimensionLineForeshortenedEditor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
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
    // The begin point can only be read directly; this interface has no setter for it, just the
    // reference element and reference position below.
    virtual HRESULT GetBeginingPoint(KyrMathPoint2D& point) = 0;
    virtual HRESULT SetMoveBehavior(int behavior) = 0;
    virtual HRESULT GetMoveBehavior(int& behavior) = 0;
    // The reference element and its position are set by separate calls, and neither has a getter
    // in this interface.
    virtual HRESULT SetBeginingPointReference(KyrBaseUnknown* reference) = 0;
    virtual HRESULT SetBeginingPointReferencePosition(const KyrMathPoint2D& position) = 0;
    virtual HRESULT IsForeshorten(unsigned char& on) = 0;
    virtual HRESULT SetForeshorten(unsigned char on) = 0;
    virtual HRESULT IsBeginingPointAssociative(unsigned char& associative) = 0;
    virtual HRESULT Isolate() = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionLineForeshortenedEditor> KyrIAnnDimensionLineForeshortenedEditor_var;
