// A dimension line's direction over stored data of any value the library did not write: the representation word
// "RepMode", the dimension type, the angle "RefAngle" (valued or not) and the text of the constraint's direction
// attribute (one of its values or any text), then a direction set with any representation and vector. The read
// answers by the representation it finds, a refused write leaves the word, and a written one leaves a finite
// angle and the early object subscribed as it was.
#include <cmath>
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCstAttributes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "KyrIDrwSubscriber.h"
#include "contracts/TestModelEvents.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestDimensionObjects.h"
#include "KyrICst.h"
#include "SketchConstraint.h"

namespace {
int Word(KyrIEarlySpec* dimensionEarly) {
    dimensionEarly->SelectBlock("DimStyle");
    return dimensionEarly->GetInt(DimensionStyleBlock.RepMode().SlotIndex);
}

KyrBaseUnknown_var Line(double x0, double y0, double x1, double y1) {
    auto line = KyrAdopt(new KyrDMLine2D({x0, y0}, {x1, y1}));
    return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int32_t word = input.Take<int32_t>();
        const int type = input.Take<uint8_t>() % 30;
        const uint8_t angleValued = input.Take<uint8_t>();
        const double storedAngle = input.Take<double>();
        const uint8_t attributeKind = input.Take<uint8_t>();
        const uint8_t constraintType = input.Take<uint8_t>();
        const int32_t representation = input.Take<int8_t>();
        const double x = input.Take<double>(), y = input.Take<double>();
        const std::string text = input.Rest();

        TestDimensionObjects::Attach();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        // The view's 2D sketch constraint on three lines, the dimension's geometry connection too.
        KyrISpecObject_var constraint = MakeSketchConstraint(
            drawing, constraintType % 8, {Line(0, 0, 0, 1), Line(2, 0, 3, 1), Line(0, 0, 1, 1)});
        FUZZ_REQUIRE(constraint);
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        KyrICst_var stored(constraint.get());
        FUZZ_REQUIRE(stored);
        const char* const values[] = {KyrCstVal_Direction_1, KyrCstVal_Direction_2, KyrCstVal_Direction_None};
        if (attributeKind % 5 == 4)
            stored->SetCstAttribute(KyrCstAttr_Direction, KyrUnicodeString(text), 0);
        else if (attributeKind % 5 != 0)
            stored->SetCstAttribute(KyrCstAttr_Direction, values[attributeKind % 5 - 1], 0);

        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(word, DimensionStyleBlock.RepMode().SlotIndex);
        const int angleSlot = DimensionLineBlock.RefAngle().SlotIndex;
        dimension.linesEarly->SelectBlock("DimLine");
        if (angleValued & 1) dimension.linesEarly->SetDouble(storedAngle, angleSlot);
        KyrIDrwDimDimensionLine_var line(dimension.linesEarly.get());
        FUZZ_REQUIRE(line);
        FUZZ_REQUIRE(TestModelEvents::SubscribeEarly(dimension.dimensionEarly.get()) != 0);

        // The read answers by the representation it finds.
        KyrDrwDimRepresentation read{};
        double vector[2] = {7.0, 7.0};
        const HRESULT got = line->GetDirection(read, vector);
        FUZZ_REQUIRE(got == S_OK || got == E_FAIL || got == E_UNEXPECTED);
        if (got == S_OK) {
            FUZZ_REQUIRE(read >= 1 && read <= 7);
            if (read == 1) FUZZ_REQUIRE(vector[0] == 1.0 && vector[1] == 0.0);
            if (read == 2) FUZZ_REQUIRE(vector[0] == 0.0 && vector[1] == 1.0);
            if (read == 3 || read >= 5) FUZZ_REQUIRE(vector[0] == 0.0 && vector[1] == 0.0);
        }

        // A refused write leaves the word; a written one leaves any stored angle finite when the vector is.
        const int before = Word(dimension.dimensionEarly);
        double direction[2] = {x, y};
        const HRESULT set = line->SetDirection(static_cast<KyrDrwDimRepresentation>(representation), direction);
        if (representation < 0 || representation > 7 || !std::isfinite(x) || !std::isfinite(y))
            FUZZ_REQUIRE(set == E_INVALIDARG);
        if (FAILED(set)) FUZZ_REQUIRE(Word(dimension.dimensionEarly) == before);
        if (SUCCEEDED(set) && std::isfinite(storedAngle)) {
            dimension.linesEarly->SelectBlock("DimLine");
            if (dimension.linesEarly->IsValuated(KyrSpecKindDouble, angleSlot))
                FUZZ_REQUIRE(std::isfinite(dimension.linesEarly->GetDouble(angleSlot)));
        }
        KyrIDrwSubscriber_var subscriber(dimension.dimensionEarly.get());
        FUZZ_REQUIRE(subscriber && subscriber->IsSubscribed());
    }
    return 0;
}
