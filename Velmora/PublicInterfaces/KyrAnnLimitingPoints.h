// The two limiting points of a partial (limited) dimension, each in view coordinates and, when known, in 3D space.
// A small value class: the partial-dimension manager computes it, the experts keep a copy of it.
#pragma once
#include <optional>

#include "KyrMathPoint.h"
#include "KyrMathPoint2D.h"
#include "KyrTypes.h"

class KyrAnnLimitingPoints {
public:
    // Every point given (each may be null) is copied.
    KyrAnnLimitingPoints(const KyrMathPoint2D* first2D, const KyrMathPoint* first3D, const KyrMathPoint2D* second2D,
                         const KyrMathPoint* second3D);
    KyrAnnLimitingPoints(const KyrAnnLimitingPoints& other) = default;
    // Takes each point the source holds; a point the source lacks stays as it was.
    KyrAnnLimitingPoints& operator=(const KyrAnnLimitingPoints& other);
    virtual ~KyrAnnLimitingPoints() = default;

    // S_OK with a copy of the point; E_FAIL, output untouched, when it is not held.
    virtual HRESULT GetFirstLimitingPoint2D(KyrMathPoint2D& point) const;
    virtual HRESULT GetFirstLimitingPoint3D(KyrMathPoint& point) const;
    virtual HRESULT GetSecondLimitingPoint2D(KyrMathPoint2D& point) const;
    virtual HRESULT GetSecondLimitingPoint3D(KyrMathPoint& point) const;
    // 2 when the second 2D point is held, else 1.
    virtual int GetNbOfLimitingPoints() const;
    // 3 when every limiting point counted has its 3D point, else 2.
    virtual int GetLimitingPointsDimension() const;

private:
    std::optional<KyrMathPoint2D> _first2D, _second2D;
    std::optional<KyrMathPoint> _first3D, _second3D;
};
