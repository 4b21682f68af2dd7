// An ordered set of points of N dimensions. AddNewPoint appends a point unless it lies within the tolerance of
// the last point; IsContaining tells whether a point lies within the tolerance of any member. Positions count
// from 1, as the host's lists do.
#pragma once
#include <vector>

class KyrMathSetOfPointsND {
public:
    explicit KyrMathSetOfPointsND(int dimension);

    int GetDimension() const { return _dimension; }
    int GetNumberOfPoints() const;
    // Appends the point (dimension coordinates); 1 when appended, 0 when it was within the tolerance of the
    // last point (or the coordinates are missing).
    int AddNewPoint(const double* coordinates, double tolerance);
    // 1 when a member lies within the tolerance (Euclidean distance not greater than it), else 0.
    int IsContaining(const double* coordinates, double tolerance) const;
    // The coordinates at a position from 1; null outside 1..count.
    const double* GetPoint(int position) const;

private:
    double DistanceTo(int index, const double* coordinates) const;

    int _dimension;
    std::vector<double> _coordinates;
};
