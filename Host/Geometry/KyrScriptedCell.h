// The stand-in's cells: a cell of a given dimension; one of dimension 0 is a vertex, on a point or on none.
#pragma once
#include "KyrVertex.h"

class KyrScriptedCell : public KyrVertex {
    KyrDeclareClass;

public:
    explicit KyrScriptedCell(int dimension) : _dimension(dimension) {}
    // A vertex on that point.
    explicit KyrScriptedCell(const KyrMathPoint& point) : _dimension(0), _point(point), _hasPoint(true) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    int GetDimension() override { return _dimension; }
    HRESULT GetPoint(KyrMathPoint& point) override;

private:
    int _dimension;
    KyrMathPoint _point;
    bool _hasPoint = false;
};
