#include "DrawnDimension.h"

#include "KyrAnnDescription.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrILinkableObject.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"

namespace DrawnDimension {
TestDimension MakeDistance(TestDrawing& drawing) {
    TestDimension dimension = DimensionBuilder::NewDimension(drawing);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    if (!object || !object->GetDimensionLine() || !object->GetExtensionLine()) return TestDimension();
    double d1[2] = {0.0, 10.0}, d2[2] = {100.0, 10.0}, d3[2] = {50.0, 10.0};
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {0.0, 0.0}, e2[2] = {100.0, 0.0}, ec[2] = {50.0, 0.0};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);

    KyrvaModel::SetCurrent(drawing.LegacyModel());
    KyrAnnDescription description(0);
    KyrMathPoint2D points[7] = {{0, 10}, {100, 10}, {50, 10}, {0, 0}, {100, 0}, {50, 0}, {0, 0}};
    description.SetPoints(points);
    description.SetValue(100.0);
    description.SetStringValue("100");
    description.SetLgcValuePosition(KyrMathPoint2D(45, 11));
    KyrBaseUnknown_var container = drawing.LegacyContainer();
    KyrBaseUnknown_var element =
        container ? LgcDimensionFactory::CreateLgcDimension(container.get(), description) : nullptr;
    KyrILinkableObject_var linkable(element.get());
    if (!linkable || FAILED(KyrDrwAnnComponentServices::SetLgcObject(
                         KyrIDrwAnnotationComponent_var(dimension.feature.get()), linkable)))
        return TestDimension();
    return dimension;
}

KyrRep* Draw(KyrBaseUnknown* dimension) {
    KyrI2DGeoVisu_var visu(dimension);
    return visu ? visu->BuildRep() : nullptr;
}
}  // namespace DrawnDimension
