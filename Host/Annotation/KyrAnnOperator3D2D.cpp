#include "KyrAnnOperator3D2D.h"

HRESULT KyrAnnOperator3D2D::View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity,
                                 KyrBaseUnknown_var& cell) {
    if (FAILED(_parent.Get3DGeometry(geometry))) return E_FAIL;
    associativity.SetReal(1, _parent.GetConfiguration().GetVersion());
    cell = _parent.GetElement();
    return S_OK;
}

HRESULT KyrAnnOperator3D2D::Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const {
    if (geometry.GetGeometryType() == 0) return E_FAIL;
    std::vector<KyrMathPoint2D> points;
    for (const KyrMathPoint& point : geometry.GetPoints()) points.push_back(_plane.To2D(point));
    projected = KyrAnn2DGeometry(geometry.GetGeometryType(), std::move(points));
    return S_OK;
}
