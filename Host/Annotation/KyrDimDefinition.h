// The older, minimal definition of a dimension to make: its type first (20, no type yet, until set).
#pragma once
#include "KyrDrwDimType.h"

struct KyrDimDefinition {
    KyrDrwDimType type = KyrDrwDimType(20);
    // Whether the dimension shows half of what it measures (a half-dimension: 1), 0 until set.
    int halfDimMode = 0;
    // A chamfer's number of parents (2 or 3), representation type (2 one extension line, 3 two) and value format
    // (1 "Length", 2 "Length * Length", 3 "Length * Angle", 4 "Angle * Length"); 0 until set.
    int nbParents = 0;
    int chamferRepType = 0;
    int chamferValFormat = 0;

    // Whether the dimension is cumulated (1), 0 until set.
    int cumulateMode = 0;
    // The value's orientation code (0 to 8) and its angle; 0 until set.
    int valueOrientation = 0;
    double valueOrientationAngle = 0.0;
    // The dimension line's representation, 0 until set.
    short dimLineRepresentation = 0;
    // The single orientation code of the dimension line (its measuring mode, or for modes 3 and 5 a reference
    // of 6 or 7) and its angle; 0 until set.
    int orientation = 0;
    double orientationAngle = 0.0;
    // What a pick on each element means (the annotation info of a dimensioned element), 0 until set.
    int annotationInfo = 0;

    // The location point, once given.
    void SetLocationPoint(double x, double y) {
        location[0] = x;
        location[1] = y;
        hasLocation = true;
    }
    // False, point untouched, before one is given.
    bool GetLocationPoint(double point[2]) const {
        if (!hasLocation || !point) return false;
        point[0] = location[0];
        point[1] = location[1];
        return true;
    }
    double location[2] = {0.0, 0.0};
    bool hasLocation = false;
};
