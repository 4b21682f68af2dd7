/*
 * Makes a dimension from fixed numbers: its points and value are stored first, then its model
 * builds from them, and drawing is a separate step. A failure at any checked step returns an empty
 * TestDimension, so test the feature before drawing it.
 */
#include "DrawnDimension.h"

#include "KyrDrwDimBuildToolbox.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrMathPoint2D.h"
#include "KyrvaModel.h"

namespace DrawnDimension {
namespace {
// The build from the stored points.
constexpr int kStoredPointsBuild = 22;
}  // namespace

TestDimension MakeDistance(TestDrawing& drawing) {
    // The switch outlasts this call, on the failure returns too.
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    TestDimension dimension = DimensionBuilder::NewDressedDimension(drawing, 0);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    KyrIAnnDimensionModel_var attributes(dimension.feature.get());
    // The calls below use these parts without testing them again.
    if (!object || !model || !attributes || !object->GetDimensionLine() || !object->GetExtensionLine() ||
        !object->GetValue())
        return TestDimension();
    // The references' holder: a geometry connection of the drawing.
    KyrISpecObject_var holder = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    if (!holder || FAILED(attributes->SetConstraint(holder.get()))) return TestDimension();

    // Third points are midpoints, (0 + 100) / 2 = 50. The value 100 is set separately, so moving
    // an end means changing it too.
    double d1[2] = {0.0, 10.0}, d2[2] = {100.0, 10.0}, d3[2] = {50.0, 10.0};
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {0.0, 0.0}, e2[2] = {100.0, 0.0}, ec[2] = {50.0, 0.0};
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    KyrIDrwDimValue_var value = object->GetValue();
    value->SetValue(100.0);
    const KyrMathPoint2D at(45.0, 11.0);
    value->SetPosition(&at);
    // The value's offsets along and across its direction, kept for the build from the stored points.
    value->SetDecVal(at.GetX(), at.GetY());

    // Build comes after the points and value it reads. The colour is tested only once Build
    // returns 0, since that alone does not count as success here.
    if (model->Build(kStoredPointsBuild) != 0 ||
        KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr))
        return TestDimension();
    return dimension;
}

KyrRep* Draw(KyrBaseUnknown* dimension) {
    KyrI2DGeoVisu_var visu(dimension);
    return visu ? visu->BuildRep() : nullptr;
}
}  // namespace DrawnDimension
