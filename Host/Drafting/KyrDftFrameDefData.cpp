#include "KyrDftFrameDefData.h"

#include <algorithm>

KyrImplementClass(KyrDftFrameDefData, Implementation, KyrBaseUnknown, KyrNull);

KyrDftFrameDefData::KyrDftFrameDefData(const KyrUnicodeString& name, int type, int second, const double dimensions[6],
                                       int last)
    : _name(name), _type(type), _second(second), _dimensions{}, _last(last) {
    if (dimensions) std::copy(dimensions, dimensions + 6, _dimensions);
}

void KyrDftFrameDefData::GetData(int& type, int& second, double dimensions[6]) const {
    type = _type;
    second = _second;
    std::copy(_dimensions, _dimensions + 6, dimensions);
}
