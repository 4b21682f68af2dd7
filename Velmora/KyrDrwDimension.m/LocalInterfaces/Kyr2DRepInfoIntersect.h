// One point of interest on a curve cut around masks: its parameter and its status. A mask gives 1 for a
// crossing of its boundary and 0 where the curve only touches a vertex; the curve information then turns each
// crossing into +1 (entering the mask) or -1 (leaving it); the records of the curve's start and end are 0.
#pragma once
#include "KyrCrvParam.h"

class Kyr2DRepInfoIntersect {
public:
    Kyr2DRepInfoIntersect(const KyrCrvParam& param, int status) : _param(param), _status(status) {}
    const KyrCrvParam& GetParam() const { return _param; }
    int GetStatus() const { return _status; }
    void SetStatus(int status) { _status = status; }

private:
    KyrCrvParam _param;
    int _status;
};
