// An element annotations can be placed on: it turns a position held relative to it into a view point.
#pragma once
#include "KyrIDrwAssociativePosition.h"
#include "KyrMathPoint2D.h"
#include "KyrMathPointLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwMarkupable;

// The operations in slot order.
class KyrIDrwMarkupable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The reference data of a view point: a reference point (in projecting mode 9 it carries a direction in) and
    // two values.
    virtual HRESULT ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                         const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior behavior,
                                         KyrAssProjectingMode mode, const unsigned char& flag, const int& version) = 0;
    virtual HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double u,
                                                      double v, KyrAssPositioningBehavior behavior,
                                                      KyrAssProjectingMode mode, const int& parameter) = 0;
    // Appends the element's characteristic points (the argument before them is the host's). An element that has
    // none answers E_NOTIMPL by default.
    virtual HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points);
    // The local point and delta of a view point, and back.
    virtual HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& delta, const KyrMathPoint2D& viewPoint,
                                      KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                                      const unsigned char& flag, const int& version) = 0;
    virtual HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double delta,
                                     KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                                     const int& version) = 0;
    // The same for a 3D point (three doubles) and its reference data (three doubles).
    virtual HRESULT Compute3DReferenceData(double* reference, const double* point, KyrAssPositioningBehavior behavior,
                                           KyrAssProjectingMode mode) = 0;
    virtual HRESULT Compute3DPointFromReferenceData(double* point, const double* reference,
                                                    KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode) = 0;
    // Beyond the seven slots: the point the element anchors its markups at.
    virtual HRESULT ComputeAnchorPoint(KyrMathPoint2D& point) = 0;
};
typedef KyrSmartPtr<KyrIDrwMarkupable> KyrIDrwMarkupable_var;
