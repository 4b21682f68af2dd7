// The numerical displays a chamfer's formats are given before its legacy element is rebuilt, from data the library
// did not write: the legacy standard's numerical displays (the length and angle defaults "NUM.DIMM" and "NUM.ADMS"
// present or not, each of any type, and displays of any name), the formats' labels, units and factors, the
// chamfer's value format, a dual value shown or not, and the legacy element's value count, formats and factors
// (lists shorter than the count included). Each number written is a display the standard holds, 0, or the
// fallback 1 or 6; a label changed is the stripped name of a display; a factor changed is the fallback or one the
// element holds.
#include <algorithm>
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnDescription.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwStdDescription.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrILinkableObject.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"
#include "LegacyStandardDefaults.h"
#include "LgcDimensionFactory.h"
#include "contracts/TestDimensionContracts.h"

namespace {
constexpr int kChamfer = 14;
const char* const kKnown[] = {"NUM.DIMM", "NUM.DINC", "NUM.ADMS", "NUM.ARAD"};
// Millimetre, inch, degree, radian, and units of neither kind.
const int kUnits[] = {1, 2, 10, 11, 12, 101, 102, 0, 7, -1};

std::vector<int32_t> TakeList(FuzzInput& input) {
    std::vector<int32_t> values(input.Take<uint8_t>() % 6);
    for (int32_t& value : values) value = input.Take<int8_t>();
    return values;
}

struct Format {
    KyrIDrwDimFormat_var format;
    std::string label;
    int factor = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    AttachDimensionContracts();
    FuzzInput input(data, size);
    const uint8_t flags = input.Take<uint8_t>();

    // The legacy standard's numerical displays.
    FillLegacyStandardDefaults();
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        const int type = input.Take<int8_t>();
        if (flags & (1 << i)) continue;  // that default is missing
        AddLegacyNumDisplay(kKnown[i], type);
        names.push_back(kKnown[i]);
    }
    const int own = input.Take<uint8_t>() % 4;
    for (int i = 0; i < own; ++i) {
        std::string name = input.Piece().substr(0, 16);
        AddLegacyNumDisplay(name, input.Take<int8_t>());
        names.push_back(name);
    }
    KyrvaModel::SetCurrent(s.drawing.LegacyModel());
    KyrIAnnotationStandard_var legacy(s.drawing.LegacyContainer().get());
    FUZZ_REQUIRE(legacy);
    legacy->InitStandard();
    const int displays = legacy->GetDescriptionCount("NUMERICAL_DISPLAY");

    // The chamfer, its value format and its formats.
    TestDimension dimension = DimensionBuilder::NewDimension(s.drawing);
    DimensionBuilder::CreateAllBlocks(dimension);
    dimension.dimensionEarly->SelectBlock("DimInst");
    dimension.dimensionEarly->SetInt(kChamfer, DimensionInstanceBlock.DimType().SlotIndex);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    KyrIDftDimChamfer_var chamfer(dimension.feature.get());
    FUZZ_REQUIRE(object && chamfer);
    chamfer->SetValueFormat(static_cast<KyrDrwDimChfValFormat>(input.Take<int8_t>()));
    KyrIDrwDimValue_var value = object->GetValue();
    FUZZ_REQUIRE(value);
    value->SetDualValueDisplay(flags & 16 ? 1 : 0);
    std::vector<Format> formats;
    for (bool dual : {false, true}) {
        KyrIDrwDimValueComponent_var component = dual ? value->GetDualComponent() : value->GetMainComponent();
        if (!component) continue;
        for (int position : {1, 2}) {
            Format f;
            f.format = component->GetFormat(position);
            if (!f.format) continue;
            const uint8_t choice = input.Take<uint8_t>();
            const std::string label = choice < 128 ? kKnown[choice % 4] : input.Piece();
            f.format->SetLabel(KyrUnicodeString(label));
            f.format->SetUnit(kUnits[input.Take<uint8_t>() % (sizeof kUnits / sizeof kUnits[0])]);
            f.format->SetDisplayFactor(input.Take<int8_t>());
            KyrUnicodeString stored;
            f.format->GetLabel(stored);
            f.label = stored.str();
            f.factor = f.format->GetDisplayFactor();
            formats.push_back(f);
        }
    }

    // The legacy element and what it holds of its values' formats.
    std::vector<int32_t> elementFactors;
    if (flags & 32) {
        KyrAnnDescription description(0);
        KyrBaseUnknown_var made =
            LgcDimensionFactory::CreateLgcDimension(s.drawing.LegacyContainer().get(), description);
        FUZZ_REQUIRE(made);
        FUZZ_REQUIRE(KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(object.get()),
                                                              KyrILinkableObject_var(made.get())) == S_OK);
        KyrvaEntity* entity = GetKyrvaEntity(made);
        KyrLgcElement* element = entity ? entity->GetElement() : nullptr;
        FUZZ_REQUIRE(element);
        element->ints["LNBVAL"] = TakeList(input);
        element->ints["LNMFOR"] = TakeList(input);
        elementFactors = TakeList(input);
        element->ints["LNUFAC"] = elementFactors;
    }

    KyrAnnDescription description;
    KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(object, description);

    const KyrLgcStdValue* numbers = s.drawing.LegacyModel()->Standard().Find("UNMFAF");
    FUZZ_REQUIRE(numbers && numbers->bytes.size() == 4 * sizeof(int32_t));
    for (int i = 0; i < 4; ++i) {
        int32_t number = 0;
        std::memcpy(&number, numbers->bytes.data() + i * sizeof number, sizeof number);
        FUZZ_REQUIRE((number >= 0 && number <= displays) || number == 1 || number == 6);
    }
    for (const Format& f : formats) {
        KyrUnicodeString after;
        f.format->GetLabel(after);
        if (after.str() != f.label) {
            const std::string label = after.Strip().str();
            FUZZ_REQUIRE(std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                return KyrUnicodeString(name).Strip().str() == label;
            }));
        }
        const int factor = f.format->GetDisplayFactor();
        if (factor != f.factor)
            FUZZ_REQUIRE(factor == 1 || factor == 6 ||
                         std::find(elementFactors.begin(), elementFactors.end(), factor) != elementFactors.end());
    }
    return 0;
}
