// The drawn extension-line segments of a dimension's legacy element (any count, legs, points, NaN and
// infinities among them), a pick, an angle, a projecting mode and a version, through the orientation a dimension
// gives a markup: it answers 1, appends one point (three with the segment it lies on) and at most one direction,
// every one of them allocated for the caller, and a finite pick on finite segments gives finite results.
#include <cmath>
#include <cstdint>
#include <memory>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzLinkedDimension.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwOrientable.h"
#include "KyrLgcElement.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrMathDirection2D.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
double TakeValue(FuzzInput& input, bool& finite) {
    const uint8_t how = input.Take<uint8_t>();
    const double value = (how & 1) ? input.Take<double>() : input.Take<int16_t>() / 4.0;
    if (!std::isfinite(value)) finite = false;
    return value;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        TestDrawing drawing("Fuzz");
        FuzzLinkedDimension linked(drawing);
        TestDimension& dimension = linked.dimension;
        KyrIDrwDimDimension_var& object = linked.object;
        KyrLgcElement& element = *linked.element;
        static const int types[] = {0, 4, 5, 9, 23};
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(types[input.Take<uint8_t>() % 5], DimensionInstanceBlock.DimType().SlotIndex);

        bool finite = true;
        double a[2] = {TakeValue(input, finite), TakeValue(input, finite)},
               b[2] = {TakeValue(input, finite), TakeValue(input, finite)},
               c[2] = {TakeValue(input, finite), TakeValue(input, finite)};
        object->GetDimensionLine()->SetPoints(a, b, c);
        KyrLgcGraphic& graphic = KyrLgcGraphicState::Get().Script(element.number);
        const int segments = input.Take<uint8_t>() % 8;
        for (int i = 0; i < segments; ++i) {
            KyrLgcGraphicPiece piece;
            piece.kind = input.Take<int8_t>() % 4;
            piece.form = input.Take<int8_t>();
            for (int k = 0; k < 4; ++k) piece.points[k] = TakeValue(input, finite);
            graphic.others.push_back(piece);
        }
        const KyrMathPoint2D pick(TakeValue(input, finite), TakeValue(input, finite));
        const double angle = (input.Take<uint8_t>() & 1) ? 90.0 : 0.0;
        const int mode = input.Take<int8_t>() % 13, version = input.Take<int8_t>() % 9;

        KyrIDrwOrientable_var orientable(dimension.feature.get());
        FUZZ_REQUIRE(orientable);
        KyrRawCollPV points, directions;
        FUZZ_REQUIRE(orientable->ComputeOrientation(pick, angle, points, directions, mode, version) == 1);
        FUZZ_REQUIRE(points.Size() == 1 || points.Size() == 3);
        FUZZ_REQUIRE(directions.Size() <= 1);
        for (int i = 1; i <= points.Size(); ++i) {
            std::unique_ptr<KyrMathPoint2D> p(static_cast<KyrMathPoint2D*>(points[i]));
            FUZZ_REQUIRE(p);
            if (finite) FUZZ_REQUIRE(std::isfinite(p->GetX()) && std::isfinite(p->GetY()));
        }
        for (int i = 1; i <= directions.Size(); ++i) {
            std::unique_ptr<KyrMathDirection2D> d(static_cast<KyrMathDirection2D*>(directions[i]));
            FUZZ_REQUIRE(d);
            if (finite) FUZZ_REQUIRE(std::isfinite(d->GetX()) && std::isfinite(d->GetY()));
        }
    }
    return 0;
}
