// The build configuration of a dimension read from a stored property the library may not have written: absent,
// an unsigned 16-bit value, or a value of another form; read in any configuration type, written with any value,
// and the angle-sector recovery's once-only mark on any style version. Reads answer the stored value or its last
// digit, writes outside the flag's values change nothing, and the recovery marks only an unmarked older dimension.
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrHostSession.h"
#include "KyrIProperty.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"

namespace {
const char* const kName = "BuildConfiguration";

// The stored property: -1 absent, -2 a value of another form, else the 16-bit value.
int Stored(KyrIProperty* properties) {
    if (!properties->ExistsProperty(kName)) return -1;
    unsigned short value = 0;
    if (FAILED(properties->GetShortProperty(kName, value))) return -2;
    return value;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int form = input.Take<uint8_t>() % 3;
        const unsigned short stored = input.Take<uint16_t>();
        const std::string text = input.Piece();
        const int type = input.Take<int32_t>();
        const unsigned int written = input.Take<uint32_t>();
        const int version = input.Take<int32_t>();

        TestDrawing drawing("Fuzz");
        TestDimensionObjects::Attach();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIProperty_var properties(dimension.feature.get());
        FUZZ_REQUIRE(properties);
        if (form == 1) properties->SetShortProperty(kName, stored);
        if (form == 2) {
            CORBAAny value;
            value <<= KyrUnicodeString(text.c_str());
            properties->SetProperty(kName, value);
        }
        const int before = Stored(properties.get());
        const int whole = before < 0 ? 0 : before;

        int value = -1;
        const HRESULT read = KyrDrwDimDimensionMdl::GetBuildConfiguration(dimension.feature.get(), type, &value);
        if (type == 0 || type == 1) {
            FUZZ_REQUIRE(read == S_OK);
            FUZZ_REQUIRE(value == (type == 0 ? whole : whole % 10));
        } else {
            FUZZ_REQUIRE(read == E_INVALIDARG && value == 0);
        }
        FUZZ_REQUIRE(Stored(properties.get()) == before);

        const HRESULT write = KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), type, written);
        const int after = Stored(properties.get());
        if (written > 9) {
            FUZZ_REQUIRE(write == E_UNEXPECTED && after == before);
        } else if (type == 1) {
            FUZZ_REQUIRE(write == S_OK);
            FUZZ_REQUIRE(whole % 10 == static_cast<int>(written) ? after == before
                                                                 : after == static_cast<int>(written));
        } else if (type == 0 && whole == static_cast<int>(written)) {
            FUZZ_REQUIRE(write == S_OK && after == before);
        } else {
            FUZZ_REQUIRE(write == E_INVALIDARG && after == before);
        }

        // The recovery marks an older dimension not marked yet, and only that one.
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(version, DimensionStyleBlock.Version().SlotIndex);
        const int marked = Stored(properties.get());
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        FUZZ_REQUIRE(model);
        FUZZ_REQUIRE(KyrDrwDimBuildServices::RecoverAngleSector(model.get()) == S_OK);
        const bool older = version >= 1 && version <= 51599;
        const bool unmarked = (marked < 0 ? 0 : marked) % 10 == 0;
        FUZZ_REQUIRE(Stored(properties.get()) == (older && unmarked ? 1 : marked));
    }
    return 0;
}
