// Static services of foreshortened dimension lines: the begin-point reference a dimension stores, whether its line
// is foreshortened, the access version of its foreshortened data and the begin point it has when nothing else
// places it. The class has no instances and keeps no state.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrMathPoint2D.h"

class KyrDrwForshortenServices {
public:
    // Stores the reference (a 2D line or a connector made for it; null stores none) as the dimension's begin-point
    // reference and marks the dimension not up to date. The new reference is stored first; a connector held
    // before is deleted afterwards unless it is the one stored. E_INVALIDARG for a null dimension, E_UNEXPECTED
    // when the dimension is no feature or the store fails (nothing changed then).
    static HRESULT StoreFSBeginingPointReference(KyrBaseUnknown* dimension, KyrBaseUnknown* reference);
    // The stored begin-point reference: S_OK with it, S_FALSE with null when there is none.
    static HRESULT ReadFSBeginingPointReference(KyrBaseUnknown* dimension, KyrBaseUnknown_var& reference);
    // The dimension's line as a foreshortened line, null when it is not foreshortened: with the property
    // "ForshortenVersion" the line's flag must be set; the line must have its block "FShortLine".
    static KyrIDrwDimDimensionLineForshortened_var GetForshortenInfoIfForshorten(KyrIDrwDimDimension_var dimension);
    // Stamps the dimension with the access version of its foreshortened data ("ForshortenVersion" = 1).
    static void SetForshortenAccessVersion(KyrIDrwDimDimension_var dimension);
    // The begin point of a foreshortened dimension from its line's points and its value's text size; the point is
    // written only on success. E_FAIL, without a report, when the line is not foreshortened.
    static HRESULT ComputeBeginingPoint(KyrBaseUnknown* dimension, KyrMathPoint2D& point);
    // The begin point for a line from p1 to p2 and a text size (the ratio is not used): about d - 10 x size from
    // p1 towards p2, turned aside by at most a right angle. Coincident points give p1. Answers 0.
    static int ComputeForshortenPoint(const double* p1, const double* p2, double size, double ratio, double* out);
};
