// A foreshortened dimension line with enum-typed modes: the modes, angle, symbol scale and segment ratio of its
// zig-zag, its begin point with its reference element and reference position, its move behaviour and flag.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrAnn2DGeometry;

// Where the value of a foreshortened dimension sits: 0 or 1.
enum KyrAnnDimValueLocationMode : int {};
// How the zig-zag segment is oriented: 0 or 1.
enum KyrAnnDimSegmentOrientationMode : int {};
// 1: the begin point follows the dimension; 2: it keeps its reference position.
enum KyrAnnDimMoveBehavior : int {};

extern const KyrIID IID_KyrIAnnDimensionLineForeshortened;

class KyrIAnnDimensionLineForeshortened : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetValueLocationMode(KyrAnnDimValueLocationMode& mode) = 0;
    virtual HRESULT GetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode& mode) = 0;
    virtual HRESULT GetForeShortenAngle(double& angle) = 0;
    virtual HRESULT GetForeShortenSymbolScale(double& scale) = 0;
    virtual HRESULT GetForeShortenSegmentRatio(double& ratio) = 0;
    virtual HRESULT SetValueLocationMode(KyrAnnDimValueLocationMode mode) = 0;
    virtual HRESULT SetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode mode) = 0;
    virtual HRESULT SetForeShortenAngle(double angle) = 0;
    virtual HRESULT SetForeShortenSymbolScale(double scale) = 0;
    virtual HRESULT SetForeShortenSegmentRatio(double ratio) = 0;
    virtual HRESULT GetBeginingPoint(KyrMathPoint2D& point) = 0;
    virtual HRESULT SetBeginingPoint(const KyrMathPoint2D& point) = 0;
    virtual HRESULT SetMoveBehavior(KyrAnnDimMoveBehavior behavior) = 0;
    virtual HRESULT GetMoveBehavior(KyrAnnDimMoveBehavior& behavior) = 0;
    virtual HRESULT SetBeginingPointReference(KyrBaseUnknown* element) = 0;
    virtual HRESULT GetBeginingPointReference(KyrAnn2DGeometry** reference) = 0;
    virtual HRESULT ReadBeginingPointReference(KyrBaseUnknown_var& element) = 0;
    virtual HRESULT SetBeginingPointReferencePosition(const KyrMathPoint2D& position) = 0;
    virtual HRESULT GetBeginingPointReferencePosition(KyrMathPoint2D& position) = 0;
    virtual HRESULT IsForeshorten(unsigned char& on) = 0;
    virtual HRESULT SetForeshorten(unsigned char on) = 0;
    virtual HRESULT IsBeginingPointAssociative(unsigned char& associative) = 0;
    virtual HRESULT IsolateFromBeginingPointReference() = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionLineForeshortened> KyrIAnnDimensionLineForeshortened_var;
