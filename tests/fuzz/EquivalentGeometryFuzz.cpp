// The furtive geometry equivalent to a dimension from points, values, side modes and definition fields of any
// value (a description read back from a drawing, the flags of an older definition): every run answers S_OK or
// E_FAIL, a failure hands out no list, and no NaN or infinity reaches a curve it hands out.
#include <cmath>

#include "FuzzCheck.h"
#include "FuzzGeometry.h"
#include "FuzzSession.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDftFurtiveLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t type = input.Take<uint8_t>() % 28;
        const uint8_t flags = input.Take<uint8_t>();
        KyrDimDefinition definition;
        definition.type = KyrDrwDimType(type);
        definition.halfDimMode = flags & 1;
        definition.nbParents = 2 + ((flags >> 1) & 1);
        definition.chamferRepType = 2 + ((flags >> 2) & 1);
        definition.chamferValFormat = (flags >> 3) & 7;
        const int m1 = int(input.Take<int8_t>() % 4) - 1, m2 = int(input.Take<int8_t>() % 4) - 1;
        double value = input.Take<double>(), second = input.Take<double>();
        double points[5][2];
        for (auto& point : points)
            for (double& coordinate : point) coordinate = input.Take<double>();

        KyrIUnknownList* list = nullptr;
        const HRESULT status = KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(
            KyrDrwDimType(type), &definition, nullptr, &value, &second, points[0], points[1], points[2], points[3],
            points[4], 0, &list, m1, m2);
        FUZZ_REQUIRE(status == S_OK || status == E_FAIL);
        FUZZ_REQUIRE((status == S_OK) == (list != nullptr));
        KyrIUnknownList_var held = KyrAdopt(list);
        for (int i = 0; held && i < held->Count(); ++i) {
            KyrBaseUnknown_var element;
            FUZZ_REQUIRE(SUCCEEDED(held->GetElement(i, element)));
            KyrBaseUnknown* object = element->GetImpl();
            if (auto* line = dynamic_cast<KyrDftFurtiveLine*>(object)) {
                FUZZ_REQUIRE(Finite(line->GetStart()) && Finite(line->GetEnd()));
            } else {
                auto* circle = dynamic_cast<KyrDftFurtiveCircleStandIn*>(object);
                FUZZ_REQUIRE(circle);
                KyrMathPoint2D centre;
                double radius = 0, start = 0, end = 0;
                circle->GetCenter(centre);
                circle->GetRadius(radius);
                circle->GetAngles(start, end);
                FUZZ_REQUIRE(Finite(centre) && std::isfinite(radius) && std::isfinite(start) && std::isfinite(end));
            }
        }
    }
    return 0;
}
