// A 2D line of an annotation through two points, under an annotation configuration: its characteristics (1 a
// point, the two points coinciding within the configuration's resolution; 2 a bounded line) and its unit
// direction (null for a point).
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrMathDirection2D.h"
#include "KyrMathPoint2D.h"

class KyrAnnLine2D {
public:
    KyrAnnLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const KyrAnnConfiguration& configuration);

    int GetCharacteristics() const { return _characteristics; }
    const KyrMathVector2D& GetDirection() const { return _direction; }
    const KyrMathPoint2D& GetStart() const { return _start; }
    const KyrMathPoint2D& GetEnd() const { return _end; }

private:
    KyrMathPoint2D _start, _end;
    KyrMathVector2D _direction;
    int _characteristics;
};
