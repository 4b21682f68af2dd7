// The geometry of a dimension of the 3D annotation modeler as drawn in its view: the dimension geometry with its
// pair of extremities and its dimension-line geometry (extremities, kind, arc centre, secondary-part points and
// carrier sub-part), and the annotation's other geometry, a point. Points are in view coordinates.
#pragma once
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimensionGeometry;
extern const KyrIID IID_KyrIAnnDimLineGeometry;
extern const KyrIID IID_KyrIAnnDimCarrier;
extern const KyrIID IID_KyrIAnnPointGeometry;

class KyrIAnnDimensionGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The dimension-line geometry (KyrIAnnDimLineGeometry); null when the dimension has none.
    virtual HRESULT GetDimLineGeometry(KyrBaseUnknown_var& line) = 0;
    // The final pair of extremities for the pair given.
    virtual HRESULT GetExtremities(KyrMathPoint2D& first, KyrMathPoint2D& second) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimensionGeometry> KyrIAnnDimensionGeometry_var;

class KyrIAnnDimLineGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetExtremities(KyrMathPoint2D& first, KyrMathPoint2D& second) = 0;
    // 0 a straight line, 1 an arc.
    virtual int GetKind() = 0;
    virtual HRESULT GetArcCenter(KyrMathPoint2D& centre) = 0;
    virtual HRESULT GetSecondaryPartPoints(std::vector<KyrMathPoint2D>& points) = 0;
    // The carrier sub-part (KyrIAnnDimCarrier); null when none.
    virtual HRESULT GetCarrier(KyrBaseUnknown_var& carrier) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimLineGeometry> KyrIAnnDimLineGeometry_var;

class KyrIAnnDimCarrier : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) = 0;
};
typedef KyrSmartPtr<KyrIAnnDimCarrier> KyrIAnnDimCarrier_var;

class KyrIAnnPointGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetPoint(KyrMathPoint2D& point) = 0;
};
typedef KyrSmartPtr<KyrIAnnPointGeometry> KyrIAnnPointGeometry_var;
