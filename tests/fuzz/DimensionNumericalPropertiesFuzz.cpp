// The numerical properties of a dimension after any stored dimension type, chamfer value format and dual-value
// display, with or without the dual blocks, for any kind of value and any description. A kind is refused with
// E_INVALIDARG or served by one format only: the dual component's for kinds 2 and 4 (only while a dual value is
// shown), the second format for kinds 3 and 4 (only on a chamfer); a refusal writes nothing, and E_UNEXPECTED
// comes only, reported and writing nothing, with a dual value shown and no dual blocks, or with the second value of
// a chamfer that has one and no chamfer format block.
#include <utility>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwNumericalProperties.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"

namespace {
constexpr int kChamfer = 14;
constexpr double kWritten = 0.125;
// Length, angle, a kind that fits no value, and a name the standard does not hold.
const char* const kNames[] = {"NUM.DIMM", "NUM.ADMS", "NUM.MARK", "NUM.NONE"};

struct Dimension {
    TestDimension parts;
    KyrIDrwDimDimension_var object;

    void SetType(int type) const {
        parts.dimensionEarly->SelectBlock("DimInst");
        parts.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
    }
    // The formats there are, as (dual, position), each with its precision and name; read as a chamfer, which has
    // second formats, then set back to the stored type.
    std::vector<std::pair<double, std::string>> Formats(int type, bool dualBlocks) const {
        SetType(kChamfer);
        std::vector<std::pair<double, std::string>> formats;
        KyrIDrwDimValue_var value = object->GetValue();
        for (bool dual : {false, true}) {
            if (dual && !dualBlocks) continue;
            KyrIDrwDimValueComponent_var component = dual ? value->GetDualComponent() : value->GetMainComponent();
            FUZZ_REQUIRE(component);
            for (int position : {1, 2}) {
                KyrIDrwDimFormat_var format = component->GetFormat(position);
                FUZZ_REQUIRE(format);
                double precision = 0.0;
                KyrUnicodeString name;
                format->GetFormatPrecision(precision);
                format->GetFormatName(name);
                formats.emplace_back(precision, name.Strip(2, ' ').str());
            }
        }
        SetType(type);
        return formats;
    }
};

// The index among Formats of the format a kind is served by.
size_t Served(int kind) {
    const bool dual = kind == NumPropDualValue || kind == NumPropDualSecondValue;
    const bool second = kind == NumPropMainSecondValue || kind == NumPropDualSecondValue;
    return (dual ? 2 : 0) + (second ? 1 : 0);
}

// Whether the formats differ at most at one index (and where).
bool DifferOnlyAt(const std::vector<std::pair<double, std::string>>& before,
                  const std::vector<std::pair<double, std::string>>& after, size_t index) {
    if (before.size() != after.size()) return false;
    for (size_t i = 0; i < before.size(); ++i)
        if (i != index && before[i] != after[i]) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int32_t type = input.Take<int32_t>();
        const int32_t chamferFormat = input.Take<int32_t>();
        const uint8_t dualDisplay = input.Take<uint8_t>();
        const bool dualBlocks = flags & 1;

        KyrDrwNumDispDescr length, angle, marker;
        FillNumDisp(length, kNames[0]);
        FillNumDisp(angle, kNames[1]);
        FillNumDisp(marker, kNames[2]);
        angle.Valuate("NDType", "2");
        marker.Valuate("NDType", "3");
        length.CreateDescriptionInModel();
        angle.CreateDescriptionInModel();
        marker.CreateDescriptionInModel();
        TestDimensionObjects::Attach();
        TestDrawing drawing("Fuzz");
        TestStandard standard("ISO");
        standard.ApplyTo(drawing);
        Dimension dimension{DimensionBuilder::NewDimension(drawing), nullptr};
        if (dualBlocks) DimensionBuilder::CreateAllBlocks(dimension.parts);
        dimension.object = KyrIDrwDimDimension_var(dimension.parts.feature.get());
        KyrIDrwNumericalProperties_var properties(dimension.parts.feature.get());
        FUZZ_REQUIRE(dimension.object && properties);
        KyrIAnnDimensionModel_var(dimension.parts.feature.get())->SetChamferValFormat(chamferFormat);
        dimension.parts.valueEarly->SelectBlock("DimValStyle");
        dimension.parts.valueEarly->SetOctet(dualDisplay, DimValueStyleBlock.DualValueDisplay().SlotIndex);
        dimension.SetType(type);
        // The chamfer's value format as the dimension reads it back: "Length" (1) has no second value.
        KyrDrwDimChfValFormat storedFormat = KyrDrwDimChfValFormat(1);
        if (KyrIDftDimChamfer_var chamfer{dimension.parts.feature.get()}) chamfer->GetValueFormat(&storedFormat);
        const bool chamferSecond = type == kChamfer && storedFormat != 1;

        while (input.Remaining() >= 2) {
            // The enumeration holds 0 to 7.
            const int kind = input.Take<uint8_t>() % 8;
            const char* name = kNames[input.Take<uint8_t>() % 4];
            const size_t served = Served(kind);
            const bool dual = served >= 2;
            const bool second = served % 2 == 1;
            const bool dualShown = !dual || dualDisplay != 0;
            const bool unexpected =
                !dualBlocks && ((dual && dualDisplay != 0) || (second && dualShown && chamferSecond));
            const auto before = dimension.Formats(type, dualBlocks);
            KyrCheckJournalClear();

            const HRESULT precision = properties->SetPrecision(NumPropType(kind), kWritten);
            const bool reported = !KyrCheckJournal().empty();
            auto after = dimension.Formats(type, dualBlocks);
            if (unexpected) {
                FUZZ_REQUIRE(precision == E_UNEXPECTED && reported && after == before);
                continue;
            }
            FUZZ_REQUIRE(!reported);
            FUZZ_REQUIRE(precision == S_OK || precision == E_INVALIDARG);
            if (precision == E_INVALIDARG) {
                FUZZ_REQUIRE(after == before);
            } else {
                FUZZ_REQUIRE(!dual || dualDisplay != 0);
                FUZZ_REQUIRE(!second || type == kChamfer);
                FUZZ_REQUIRE(after[served].first == kWritten && DifferOnlyAt(before, after, served));
            }

            KyrCheckJournalClear();
            const HRESULT described = properties->SetNumericalDescription(NumPropType(kind), name);
            FUZZ_REQUIRE(KyrCheckJournal().empty());
            const auto describedAfter = dimension.Formats(type, dualBlocks);
            FUZZ_REQUIRE(described == S_OK || described == E_INVALIDARG);
            if (described == E_INVALIDARG) {
                FUZZ_REQUIRE(describedAfter == after);
            } else {
                // Only a value that serves its format takes a description, and only one of length or angle.
                FUZZ_REQUIRE(precision == S_OK && name != kNames[2] && name != kNames[3]);
                FUZZ_REQUIRE(describedAfter[served].second == name && DifferOnlyAt(after, describedAfter, served));
            }
        }
    }
    return 0;
}
