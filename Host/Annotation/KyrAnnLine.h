// A bounded 3D line of the annotation modeler: its start and end points.
#pragma once
#include "KyrMathPoint.h"

class KyrAnnLine {
public:
    KyrAnnLine() = default;
    KyrAnnLine(const KyrMathPoint& start, const KyrMathPoint& end) : _start(start), _end(end) {}
    const KyrMathPoint& GetStartPoint() const { return _start; }
    const KyrMathPoint& GetEndPoint() const { return _end; }

private:
    KyrMathPoint _start, _end;
};
