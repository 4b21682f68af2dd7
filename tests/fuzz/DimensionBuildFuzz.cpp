// A distance dimension built from stored data the library did not write: the two measured points and the line's
// height of any doubles, then any number of its early slots (every block of the three early objects, integers,
// reals, octets and texts, at any slot a block has) overwritten with arbitrary values, and a build in any mode,
// by the model or by the feature. The build answers 0, 1 or a failure; a real slot that held a finite value (or
// none) holds a finite value after the build, whatever the stored reals and measured points were; the dimension
// keeps at most one legacy element.
#include <cmath>
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "../KyrDrwDimension.m/DistanceDimension.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIEarlySpec.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "../KyrDrwDimension.m/LiveLegacyDimensions.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// One block of an early object with the slots it has per value type.
struct Block {
    int early;  // 0 dimension, 1 lines, 2 value
    const char* name;
    const KyrDimEarlyAttrTable* table;
};
#define FUZZ_EARLY_Dimension 0
#define FUZZ_EARLY_Lines 1
#define FUZZ_EARLY_Value 2
#define FUZZ_BLOCKS(Structure, EarlyObject, FirstBlock, SecondBlock, ...) \
    {FUZZ_EARLY_##EarlyObject, FirstBlock, &Structure##Block},            \
        {FUZZ_EARLY_##EarlyObject, SecondBlock, &Structure##Block},
const Block kBlocks[] = {KYR_DIMEARLY_STRUCTURES(FUZZ_BLOCKS)};
const int kModes[] = {5, 10, 15, 17, 20, 22, 25};

KyrIEarlySpec* Early(const TestDimension& dimension, int which) {
    return which == 0   ? dimension.dimensionEarly.get()
           : which == 1 ? dimension.linesEarly.get()
                        : dimension.valueEarly.get();
}

// Every real slot of every block, in table order: valued and finite, valued and not, or not valued.
std::vector<int> Reals(const TestDimension& dimension) {
    std::vector<int> states;
    for (const Block& block : kBlocks) {
        KyrIEarlySpec* early = Early(dimension, block.early);
        if (!early || !early->HasBlock(block.name) || FAILED(early->SelectBlock(block.name))) {
            states.push_back(-1);
            continue;
        }
        for (int slot = 1; slot <= block.table->GetNbDoubles(); ++slot)
            states.push_back(!early->IsValuated(KyrSpecKindDouble, slot) ? 0
                             : std::isfinite(early->GetDouble(slot))     ? 1
                                                                         : 2);
    }
    return states;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    AttachDimensionContracts();
    KyrvaModel::SetCurrent(s.drawing.LegacyModel());
    FuzzInput input(data, size);
    const uint8_t flags = input.Take<uint8_t>();

    TestDimension dimension = DimensionBuilder::NewDimension(s.drawing);
    if (flags & 1) DimensionBuilder::CreateAllBlocks(dimension);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    FUZZ_REQUIRE(object && model);
    DistanceLayout layout;
    if (flags & 2) {
        double read[5];
        for (double& value : read) value = input.Take<double>();
        layout.first = KyrMathPoint2D(read[0], read[1]);
        layout.second = KyrMathPoint2D(read[2], read[3]);
        layout.lineY = read[4];
    }
    KyrISpecObject_var constraint = MakeDistanceDimension(s.drawing, dimension, model.get(), object.get(), layout);
    FUZZ_REQUIRE(constraint);

    // The stored slots the input overwrites.
    const int writes = input.Take<uint8_t>() % 24;
    for (int i = 0; i < writes; ++i) {
        const Block& block = kBlocks[input.Take<uint8_t>() % (sizeof kBlocks / sizeof kBlocks[0])];
        KyrIEarlySpec* early = Early(dimension, block.early);
        const uint8_t kind = input.Take<uint8_t>();
        const int slot = 1 + input.Take<uint8_t>() % 20;
        if (!early || !early->HasBlock(block.name) || FAILED(early->SelectBlock(block.name))) continue;
        switch (kind % 4) {
            case 0:
                if (slot <= block.table->GetNbIntegers()) early->SetInt(input.Take<int32_t>(), slot);
                break;
            case 1:
                if (slot <= block.table->GetNbDoubles()) early->SetDouble(input.Take<double>(), slot);
                break;
            case 2:
                if (slot <= block.table->GetNbOctets()) early->SetOctet(input.Take<uint8_t>(), slot);
                break;
            default:
                if (slot <= block.table->GetNbStrings()) early->SetString(KyrUnicodeString(input.Piece()), slot);
                break;
        }
    }

    const std::vector<int> before = Reals(dimension);
    const uint8_t how = input.Take<uint8_t>();
    if (how & 128) {
        dimension.feature->Build();
    } else {
        const int mode = how & 64 ? static_cast<int8_t>(how << 2) : kModes[how % 7];
        const HRESULT built = model->Build(mode);
        FUZZ_REQUIRE(built == 0 || built == 1 || built < 0);
    }
    const std::vector<int> after = Reals(dimension);
    FUZZ_REQUIRE(before.size() == after.size());
    // Points or values that are not finite, stored or measured, are never carried into a slot: a build from them
    // fails before writing.
    for (size_t i = 0; i < before.size(); ++i) FUZZ_REQUIRE(before[i] == 2 || after[i] != 2);
    FUZZ_REQUIRE(LiveDimensions(s.drawing.LegacyModel()) <= 1);
    return 0;
}
