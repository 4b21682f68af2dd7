/*
 * Keeps the points end to end in one flat vector, _dimension doubles each, so the point of index i
 * (from 0) starts at i * _dimension. Adding compares with the last point alone while the
 * containment test scans them all, so a point equal to an earlier one can be stored again.
 */
#include "KyrMathSetOfPointsND.h"

#include <cmath>

KyrMathSetOfPointsND::KyrMathSetOfPointsND(int dimension) : _dimension(dimension > 0 ? dimension : 1) {}

int KyrMathSetOfPointsND::GetNumberOfPoints() const {
    return static_cast<int>(_coordinates.size()) / _dimension;
}

double KyrMathSetOfPointsND::DistanceTo(int index, const double* coordinates) const {
    double sum = 0.0;
    for (int k = 0; k < _dimension; ++k) {
        double d = _coordinates[index * _dimension + k] - coordinates[k];
        sum += d * d;
    }
    return std::sqrt(sum);
}

int KyrMathSetOfPointsND::AddNewPoint(const double* coordinates, double tolerance) {
    if (!coordinates) return 0;
    int count = GetNumberOfPoints();
    if (count > 0 && DistanceTo(count - 1, coordinates) <= tolerance) return 0;
    _coordinates.insert(_coordinates.end(), coordinates, coordinates + _dimension);
    return 1;
}

int KyrMathSetOfPointsND::IsContaining(const double* coordinates, double tolerance) const {
    if (!coordinates) return 0;
    for (int i = 0, count = GetNumberOfPoints(); i < count; ++i)
        if (DistanceTo(i, coordinates) <= tolerance) return 1;
    return 0;
}

const double* KyrMathSetOfPointsND::GetPoint(int position) const {
    if (position < 1 || position > GetNumberOfPoints()) return nullptr;
    // Points into the vector's own storage: an AddNewPoint that reallocates invalidates it. In 3
    // dimensions position 2 starts at coordinate 3.
    return &_coordinates[(position - 1) * _dimension];
}
