// The chamfer values of a dimension over whatever it stores as "DimChamferValues": a sequence of any length whose
// entries are of any kind (texts, integers, pairs, nested sequences, doubles including NaN and infinities), or a
// value that is no sequence, under any value format. The read answers S_OK with the values the format gives, or
// fails appending nothing; nothing is written to the stored property by a read.
#include <cmath>
#include <vector>

#include "CORBAAny.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIProperty.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
struct Scene {
    Scene() {
        AttachDimensionContracts();
        dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(14, DimensionInstanceBlock.DimType().SlotIndex);
    }
    TestDrawing drawing;
    TestDimension dimension;
};

Scene& TheScene() {
    static Scene* scene = new Scene;
    return *scene;
}

CORBAAny Entry(FuzzInput& input, int depth) {
    CORBAAny any;
    switch (input.Take<uint8_t>() % 7) {
        case 0:
            any <<= input.Take<double>();
            break;
        case 1:
            any <<= static_cast<double>(input.Take<int16_t>()) / 1000.0;
            break;
        case 2:
            any <<= input.Take<int16_t>();
            break;
        case 3:
            any <<= static_cast<int>(input.Take<int32_t>());
            break;
        case 4:
            any <<= std::pair<double, double>(input.Take<double>(), input.Take<double>());
            break;
        case 5:
            any <<= KyrUnicodeString("text");
            break;
        default:
            if (depth < 2) {
                _SEQUENCE_CORBAAny nested(input.Take<uint8_t>() % 4);
                for (unsigned long i = 0; i < nested.length(); ++i) nested[i] = Entry(input, depth + 1);
                any <<= nested;
            }
            break;
    }
    return any;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    Scene& scene = TheScene();
    FuzzInput input(data, size);
    KyrBaseUnknown* feature = scene.dimension.feature.get();
    KyrIProperty_var property(feature);
    KyrIDrwDimDimensionMdlLocal_var local(feature);
    KyrIDftDimChamfer_var chamfer(feature);
    FUZZ_REQUIRE(property && local && chamfer);

    // A chamfer without constraint: the stored values are its source.
    const int format = 1 + input.Take<uint8_t>() % 4;
    chamfer->SetValueFormat(KyrDrwDimChfValFormat(format));
    CORBAAny stored;
    const uint8_t shape = input.Take<uint8_t>();
    if (shape % 4 == 0) {
        stored = Entry(input, 0);
    } else {
        _SEQUENCE_CORBAAny sequence(input.Take<uint8_t>() % 8);
        for (unsigned long i = 0; i < sequence.length(); ++i) sequence[i] = Entry(input, 0);
        stored <<= sequence;
    }
    property->SetProperty("DimChamferValues", stored);

    KyrRawColldouble values;
    values.Append(-1.0);
    const HRESULT read = local->GetChamferValues(values);
    FUZZ_REQUIRE(read == S_OK || read == S_FALSE || read == E_FAIL || read == E_UNEXPECTED);
    if (read == S_OK) {
        const int expected = format == 1 ? 1 : 2;
        FUZZ_REQUIRE(values.Size() == expected);
        for (int i = 1; i <= values.Size(); ++i) FUZZ_REQUIRE(!(values[i] < 0.0));
    } else if (read == E_UNEXPECTED || read == E_FAIL) {
        FUZZ_REQUIRE(values.Size() == 0);
    }
    // The read leaves the stored value as it was.
    CORBAAny after;
    property->GetProperty("DimChamferValues", after);
    FUZZ_REQUIRE(after.GetKind() == stored.GetKind());
    property->RemoveProperty("DimChamferValues");
    return 0;
}
