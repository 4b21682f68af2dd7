/*
 * Converts values between MKS and numbered units, and sorts dimensions by their type number. Both
 * conversions share one factor lookup, multiplying in one direction and dividing in the other. The
 * classifiers read the type of the dimension, and ask its dimension line or chamfer only where the
 * type alone does not settle the answer. Nothing is kept between calls.
 */
#include "KyrDrwDimUnitsAndKinds.h"

#include <initializer_list>

#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimensionLine.h"

namespace {
// The factor of a unit code; false for a code without one.
bool UnitFactor(int unit, double& factor) {
    switch (unit) {
        case 0:
            factor = 1000.0;
            return true;
        case 1:
            factor = 39.370078740157;
            return true;
        case 2:
            factor = 1.0;
            return true;
        case 3:
            factor = 100.0;
            return true;
        case 4:
            factor = 0.001;
            return true;
        case 5:
        case 6:
        case 7:
        case 8:
            factor = 3.2808398950131;
            return true;
        case 10:
            factor = 57.295779513082;
            return true;
        case 11:
            factor = 1.0;
            return true;
        case 12:
            factor = 63.66197723676;
            return true;
        default:
            return false;
    }
}

bool OneOf(int type, std::initializer_list<int> types) {
    for (int candidate : types)
        if (candidate == type) return true;
    return false;
}
}  // namespace

// A value of 2.5 with code 3 gives 250. A code without a factor, such as 9, gives 0.0, the same
// result as a converted zero.
double ConvertMKSToUnit(int unit, double value) {
    double factor = 0.0;
    return UnitFactor(unit, factor) ? value * factor : 0.0;
}

// The inverse by division: 250 with code 3 gives back 2.5. The division runs only after a
// successful lookup, so the initial 0.0 is never a divisor.
double ConvertUnitToMKS(int unit, double value) {
    double factor = 0.0;
    return UnitFactor(unit, factor) ? value / factor : 0.0;
}

unsigned char IsASingleSidedDim(KyrIDrwDimDimension_var dimension) {
    if (!dimension) return 0;
    const int type = dimension->GetDimType();
    if (OneOf(type, {5, 6, 7, 8})) return 1;
    // Type 9 counts as single-sided only with exactly one symbol; a missing line or a failed count
    // answers 0.
    if (type == 9) {
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        int count = 0;
        return line && SUCCEEDED(line->GetNumberOfSymbols(count)) && count == 1 ? 1 : 0;
    }
    if (type == 14) {
        KyrIDftDimChamfer_var chamfer(dimension);
        int representation = 0;
        return chamfer && SUCCEEDED(chamfer->GetRepresentationType(&representation)) && representation == 2 ? 1 : 0;
    }
    return 0;
}

int IsLengthOrAngleDim(KyrIDrwDimDimension_var dimension) {
    if (!dimension) return 255;
    const int type = dimension->GetDimType();
    if (OneOf(type, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 22, 23, 24, 25, 26})) return 0;
    if (type == 4) return 1;
    // A chamfer is an angle (1) only in value format 4. A failed read of the format answers 0,
    // whereas a dimension without the chamfer interface answers 255.
    if (type == 14) {
        KyrIDftDimChamfer_var chamfer(dimension);
        if (!chamfer) return 255;
        KyrDrwDimChfValFormat format{};
        return SUCCEEDED(chamfer->GetValueFormat(&format)) && format == 4 ? 1 : 0;
    }
    return 255;
}

// Differs from IsLengthOrAngleDim in two ways: types 5, 9 and 23 answer 2 instead of 0, and type
// 14 answers 0 whatever its value format.
int IsLengthOrAngleOrRadiusDim(KyrIDrwDimDimension_var dimension) {
    if (!dimension) return 255;
    const int type = dimension->GetDimType();
    if (OneOf(type, {0, 1, 2, 3, 6, 7, 8, 10, 11, 12, 14, 22, 24, 25, 26})) return 0;
    if (type == 4) return 1;
    if (OneOf(type, {5, 9, 23})) return 2;
    return 255;
}
