#include "KyrAnnDirection.h"

#include <cmath>

#include "IDMLine2D.h"
#include "KyrIDrwConnector.h"
#include "KyrMathConstants.h"
#include "KyrOmxBaseVector.h"

namespace {
IDMLine2D_var LineOf(KyrBaseUnknown* element) {
    if (IDMLine2D_var line{element}) return line;
    KyrIDrwConnector_var connector(element);
    KyrOmxBaseVector elements;
    if (!connector || FAILED(connector->GetElements(elements))) return nullptr;
    for (int i = 0; i < elements.Size(); ++i)
        if (IDMLine2D_var line{elements[i]}) return line;
    return nullptr;
}
}  // namespace

KyrAnnDirection::KyrAnnDirection(KyrBaseUnknown* element, double angle, int, const KyrAnnConfiguration&)
    : _element(element), _angle(angle) {}

HRESULT KyrAnnDirection::GetDirection(KyrMathVector2D& direction) const {
    IDMLine2D_var line = LineOf(_element.get());
    KyrMathDirection2D own;
    if (!line || FAILED(line->GetDirection(own)) || own.Norm() == 0.0) return E_FAIL;
    const double a = _angle * KyrDegreeToRadian;
    direction = KyrMathVector2D(own.GetX() * std::cos(a) - own.GetY() * std::sin(a),
                                own.GetX() * std::sin(a) + own.GetY() * std::cos(a));
    return S_OK;
}
