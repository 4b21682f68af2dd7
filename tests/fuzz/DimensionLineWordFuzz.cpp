// A dimension line over stored data of any value the library did not write: the representation word "RepMode"
// of "DimStyle" (either form, any dimension type) and the positioning a build recorded on the dimension
// ("OutputDimShift", "OutputDimDomain", of any kind). The word decodes by its rule, a written word decodes back to
// what was written, a refused write leaves the word as it was, and a recorded value of another kind is not taken.
#include <cmath>
#include <cstring>

#include "../KyrDrwDimension.m/DimensionLineTestAccess.h"
#include "CORBAAny.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIProperty.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
bool IsCurvilinear(int type) {
    return type == 3 || type == 22;
}

// The recorded value a byte asks for: none, a double, an integer, a 16-bit integer or a text.
void Record(KyrIProperty* properties, const char* name, uint8_t kind, double real, int32_t integer) {
    CORBAAny value;
    switch (kind % 5) {
        case 0:
            return;
        case 1:
            value <<= real;
            break;
        case 2:
            value <<= static_cast<int>(integer);
            break;
        case 3:
            value <<= static_cast<short>(integer);
            break;
        default:
            value <<= KyrUnicodeString("7.5");
            break;
    }
    properties->SetProperty(name, value);
}

bool SameReal(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

int Word(KyrIEarlySpec* dimensionEarly) {
    dimensionEarly->SelectBlock("DimStyle");
    return dimensionEarly->GetInt(DimensionStyleBlock.RepMode().SlotIndex);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int32_t word = input.Take<int32_t>();
        const int type = input.Take<uint8_t>() % 30;
        const int32_t measuring = input.Take<int8_t>();
        const int32_t representationMode = input.Take<int8_t>();
        const int32_t representation = input.Take<int8_t>();
        const uint8_t shiftKind = input.Take<uint8_t>(), domainKind = input.Take<uint8_t>();
        const double shift = input.Take<double>(), storedShift = input.Take<double>();
        const int32_t domain = input.Take<int32_t>(), storedDomain = input.Take<int32_t>();

        AttachDimensionContracts();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(word, DimensionStyleBlock.RepMode().SlotIndex);
        KyrIDrwDimDimensionLine_var line(dimension.linesEarly.get());
        auto* impl = dynamic_cast<KyrDrwDimDimensionLine*>(line.get());
        FUZZ_REQUIRE(impl);

        // The stored word decodes by its rule.
        KyrDrwDimMeasuringMode m{};
        KyrDrwDimRepresentationMode r{};
        FUZZ_REQUIRE(impl->GetRealMeasuringRepresentationModes(m, r) == S_OK);
        if (word >= 11) {
            FUZZ_REQUIRE(m == (word / 10) % 10 && r == word / 100);
        } else {
            int expected = word <= 5 ? word : 3;
            if (IsCurvilinear(type) && expected != 3 && expected != 5) expected = 3;
            FUZZ_REQUIRE(r == word && m == expected);
        }
        KyrDrwDimRepresentation digit{};
        FUZZ_REQUIRE(KyrDrwDimDimensionLineTestAccess::GetRepresentation(impl, digit) == S_OK && digit == word % 10);

        // A written word decodes back; a refused one leaves the word.
        const HRESULT set =
            impl->SetMeasuringRepresentationModes(static_cast<KyrDrwDimMeasuringMode>(measuring),
                                                  static_cast<KyrDrwDimRepresentationMode>(representationMode));
        if (set == S_OK || set == S_FALSE) {
            FUZZ_REQUIRE(impl->GetRealMeasuringRepresentationModes(m, r) == S_OK);
            const int kept = IsCurvilinear(type) && (measuring == 1 || measuring == 2) ? 3 : measuring;
            FUZZ_REQUIRE(m == kept && r == representationMode);
        } else {
            FUZZ_REQUIRE(set == E_UNEXPECTED && Word(dimension.dimensionEarly) == word);
        }
        const int before = Word(dimension.dimensionEarly);
        const HRESULT written = KyrDrwDimDimensionLineTestAccess::SetRepresentation(
            impl, static_cast<KyrDrwDimRepresentation>(representation));
        if (representation < 0 || representation > 7) FUZZ_REQUIRE(written == E_INVALIDARG);
        if (FAILED(written)) FUZZ_REQUIRE(Word(dimension.dimensionEarly) == before);

        // The recorded positioning is taken only in its own kind.
        dimension.linesEarly->SelectBlock("DimLine");
        dimension.linesEarly->SetDouble(storedShift, DimensionLineBlock.PositioningShift().SlotIndex);
        dimension.linesEarly->SetInt(storedDomain, DimensionLineBlock.PositioningDomain().SlotIndex);
        KyrIProperty_var properties(dimension.feature.get());
        FUZZ_REQUIRE(properties);
        Record(properties, "OutputDimShift", shiftKind, shift, domain);
        Record(properties, "OutputDimDomain", domainKind, shift, domain);
        double readShift = 0.0;
        KyrDimPositioningDomain readDomain{};
        line->GetPositioningInformations(readShift, readDomain);
        FUZZ_REQUIRE(SameReal(readShift, shiftKind % 5 == 1 ? shift : storedShift));
        FUZZ_REQUIRE(readDomain == (domainKind % 5 == 2 ? domain : storedDomain));
    }
    return 0;
}
