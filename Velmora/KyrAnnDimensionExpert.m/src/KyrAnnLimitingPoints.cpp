/*
 * Holds one or two limiting points by value, each with an optional 2D and an optional 3D form. A
 * getter for an absent form answers E_FAIL and leaves the caller's point untouched.
 */
#include "KyrAnnLimitingPoints.h"

namespace {
template <typename Point>
std::optional<Point> Copy(const Point* point) {
    return point ? std::optional<Point>(*point) : std::nullopt;
}

template <typename Point>
HRESULT Read(const std::optional<Point>& held, Point& point) {
    if (!held) return E_FAIL;
    point = *held;
    return S_OK;
}

template <typename Point>
void Take(std::optional<Point>& target, const std::optional<Point>& source) {
    if (source) target = source;
}
}  // namespace

KyrAnnLimitingPoints::KyrAnnLimitingPoints(const KyrMathPoint2D* first2D, const KyrMathPoint* first3D,
                                           const KyrMathPoint2D* second2D, const KyrMathPoint* second3D)
    : _first2D(Copy(first2D)), _second2D(Copy(second2D)), _first3D(Copy(first3D)), _second3D(Copy(second3D)) {}

// Merges instead of replacing: a form that the source lacks keeps its present value here.
// Assigning an object with only a first 2D point leaves the other three forms as they were.
KyrAnnLimitingPoints& KyrAnnLimitingPoints::operator=(const KyrAnnLimitingPoints& other) {
    if (this == &other) return *this;
    Take(_first2D, other._first2D);
    Take(_first3D, other._first3D);
    Take(_second2D, other._second2D);
    Take(_second3D, other._second3D);
    return *this;
}

HRESULT KyrAnnLimitingPoints::GetFirstLimitingPoint2D(KyrMathPoint2D& point) const {
    return Read(_first2D, point);
}

HRESULT KyrAnnLimitingPoints::GetFirstLimitingPoint3D(KyrMathPoint& point) const {
    return Read(_first3D, point);
}

HRESULT KyrAnnLimitingPoints::GetSecondLimitingPoint2D(KyrMathPoint2D& point) const {
    return Read(_second2D, point);
}

HRESULT KyrAnnLimitingPoints::GetSecondLimitingPoint3D(KyrMathPoint& point) const {
    return Read(_second3D, point);
}

int KyrAnnLimitingPoints::GetNbOfLimitingPoints() const {
    // Only the second 2D point counts, so an empty object also answers 1.
    return _second2D ? 2 : 1;
}

int KyrAnnLimitingPoints::GetLimitingPointsDimension() const {
    if (GetNbOfLimitingPoints() == 1) return _first3D ? 3 : 2;
    // With two points, a single missing 3D form brings the answer down to 2.
    return _first3D && _second3D ? 3 : 2;
}
