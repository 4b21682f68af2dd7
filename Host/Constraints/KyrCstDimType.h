// The constraint modeler's object for one constraint-type code (2 distance, 6 length, 7 angle, 13 radius or
// diameter, 16 chamfer): it computes the dimension math of a constraint from the constraint's dimension style.
#pragma once
#include "KyrDimMath.h"
#include "KyrIDimDimensionStyle.h"

class KyrCstDimType {
public:
    // The object of the code; null for a code the modeler has no type for.
    static const KyrCstDimType* GetCstDimType(int code);
    int GetCode() const { return _code; }
    // The math the style gives for the dimension (its computed mathematics); E_FAIL without a style.
    HRESULT ComputeDimMath(KyrIDimDimensionStyle* style, KyrDimMath& math) const;

private:
    explicit KyrCstDimType(int code) : _code(code) {}
    int _code;
};
