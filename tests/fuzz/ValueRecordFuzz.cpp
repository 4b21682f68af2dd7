// Arbitrary value records of a dimension's legacy element (origin, directions, coordinates, kind and sense,
// NaN and infinities included) and arbitrary picks and shifts, through the value placement and the value shift
// of the dimension object: nothing that is not finite is ever written into the element or the value offsets, and
// a finite stored coordinate stays finite.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzLinkedDimension.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrLgcElement.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// A double from the input: a small grid value, or, by a flag, the raw bits (NaN and infinities among them).
double TakeValue(FuzzInput& input) {
    const uint8_t how = input.Take<uint8_t>();
    if (how & 1) return input.Take<double>();
    return input.Take<int16_t>() / 8.0;
}

bool Finite(double value) {
    return std::isfinite(value);
}

// Every value position written into a legacy element was finite.
bool WritesFinite() {
    for (const KyrLgcCall& call : KyrLgcState::Get().journal)
        if (call.name == "tcgmvp")
            for (double value : call.reals)
                if (!Finite(value)) return false;
    return true;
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
        element.ints.Assign("LMODUA", {input.Take<uint8_t>() & 1});

        static const int types[] = {0, 3, 4, 5, 6, 9, 14, 22, 23, 24};
        const int type = types[input.Take<uint8_t>() % (sizeof types / sizeof types[0])];
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        object->SetAutoMode(1 + (input.Take<uint8_t>() & 1));

        double a[2] = {TakeValue(input), TakeValue(input)}, b[2] = {TakeValue(input), TakeValue(input)},
               c[2] = {TakeValue(input), TakeValue(input)};
        object->GetDimensionLine()->SetPoints(a, b, c);

        KyrLgcValueData& value = element.value;
        value.origin = {TakeValue(input), TakeValue(input)};
        for (double& direction : value.directions) direction = TakeValue(input);
        value.along = TakeValue(input);
        value.across = TakeValue(input);
        value.mode = input.Take<int8_t>();
        value.sense = input.Take<int8_t>();
        object->GetValue()->SetDecVal(TakeValue(input), TakeValue(input));
        const bool alongFinite = Finite(value.along), acrossFinite = Finite(value.across);
        double storedX = 0.0, storedY = 0.0;
        const bool decValFinite =
            object->GetValue()->GetDecVal(storedX, storedY) != S_OK || (Finite(storedX) && Finite(storedY));

        // Modes that place the value or its secondary part without rebuilding the dimension.
        static const int modes[] = {-1, 1, 3, 4, 7, 77, 10};
        KyrLgcState::Get().ClearJournal();
        const int rounds = 1 + input.Take<uint8_t>() % 3;
        for (int i = 0; i < rounds && !input.Empty(); ++i) {
            const KyrMathPoint2D pick(TakeValue(input), TakeValue(input));
            const int mode = modes[input.Take<uint8_t>() % (sizeof modes / sizeof modes[0])];
            object->MoveValue(pick, mode, input.Take<uint8_t>() & 1);
            object->ShiftValue(TakeValue(input), TakeValue(input));
        }

        FUZZ_REQUIRE(WritesFinite());
        FUZZ_REQUIRE(!alongFinite || Finite(value.along));
        FUZZ_REQUIRE(!acrossFinite || Finite(value.across));
        FUZZ_REQUIRE(Finite(element.vcAngle));
        double x = 0.0, y = 0.0;
        if (decValFinite && object->GetValue()->GetDecVal(x, y) == S_OK) FUZZ_REQUIRE(Finite(x) && Finite(y));
    }
    return 0;
}
