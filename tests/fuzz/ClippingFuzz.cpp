// The stored clipping of a dimension (a mode of any value, two values of any bits, or nothing), read and then
// overwritten with a mode and point of any value, on a dimension of any kind, foreshortened or not. Reads answer
// a mode of the interface's set with the status that goes with it and write the point only for a shown clipping;
// a refused write leaves every stored value as it was, an accepted one stores the mode's form and the point.
#include <cmath>
#include <cstring>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimClipping.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"

namespace {
// Kinds of dimension: distances and angles are clipped as asked, radii (5 to 8) always in mode 2.
const int kTypes[] = {0, 1, 4, 5, 6, 7, 8, 20};

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Stored {
    bool valued;
    int mode;
    double x, y;
};

Stored Read(KyrISpecAttrAccess* access) {
    KyrISpecAttrKey* mode = KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode();
    return {access->IsValuated(mode) != 0, access->GetInteger(mode),
            access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX()),
            access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY())};
}

bool Same(const Stored& a, const Stored& b) {
    return a.valued == b.valued && a.mode == b.mode && SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

// The mode a stored value is read as.
int ModeOf(int stored) {
    const int mode = stored > 2 ? stored - 2 : stored;
    return mode == 1 || mode == 2 ? mode : 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int type = kTypes[input.Take<uint8_t>() % (sizeof kTypes / sizeof kTypes[0])];
        const int32_t storedMode = input.Take<int32_t>();
        const double storedX = input.Take<double>(), storedY = input.Take<double>();
        const int32_t mode = input.Take<int32_t>();
        const double point[2] = {input.Take<double>(), input.Take<double>()};
        const bool valued = flags & 1, foreshortened = flags & 2;
        const bool singleSided = type >= 5 && type <= 8;

        TestDimensionObjects::Attach();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        if (foreshortened)
            FUZZ_REQUIRE(KyrIAnnDimensionLineForeshortened_var(dimension.linesEarly.get())->SetForeshorten(1) == S_OK);
        KyrISpecAttrAccess_var access(dimension.feature.get());
        KyrIDrwDimClipping_var clipping(dimension.feature.get());
        FUZZ_REQUIRE(access && clipping);
        if (valued) {
            access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX(), storedX);
            access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY(), storedY);
            access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode(), storedMode);
        }
        const Stored before = Read(access);

        // Reads.
        FUZZ_REQUIRE(clipping->GetStoredClippingMode() == (valued ? storedMode : 0));
        const int expectedMode = valued ? ModeOf(storedMode) : 0;
        const HRESULT expectedStatus = expectedMode != 0 && !foreshortened ? S_OK : S_FALSE;
        int readMode = -7;
        FUZZ_REQUIRE(clipping->GetClippingMode(readMode) == expectedStatus && readMode == expectedMode);
        double read[2] = {-7.0, -7.0};
        readMode = -7;
        FUZZ_REQUIRE(clipping->GetClipping(read, readMode) == expectedStatus && readMode == expectedMode);
        if (expectedStatus == S_OK)
            FUZZ_REQUIRE(SameBits(read[0], storedX) && SameBits(read[1], storedY));
        else
            FUZZ_REQUIRE(read[0] == -7.0 && read[1] == -7.0);
        FUZZ_REQUIRE(Same(Read(access), before));

        // The write.
        const HRESULT written = clipping->SetClipping(point, mode);
        const Stored after = Read(access);
        if (static_cast<uint32_t>(mode) > 2 || !std::isfinite(point[0]) || !std::isfinite(point[1])) {
            FUZZ_REQUIRE(written == E_INVALIDARG && Same(after, before));
        } else if (foreshortened) {
            FUZZ_REQUIRE(written == E_FAIL && Same(after, before));
        } else {
            const int effective = singleSided ? 2 : mode;
            FUZZ_REQUIRE(written == S_OK);
            if (effective == 0 && !valued)
                FUZZ_REQUIRE(Same(after, before));
            else
                FUZZ_REQUIRE(after.valued && after.mode == (effective == 0 ? 0 : effective + 2) &&
                             SameBits(after.x, point[0]) && SameBits(after.y, point[1]));
        }

        // Unclipping.
        const Stored clipped = Read(access);
        FUZZ_REQUIRE(clipping->RemoveClipping() == S_OK);
        const Stored removed = Read(access);
        if (clipped.valued)
            FUZZ_REQUIRE(removed.valued && removed.mode == 0 && removed.x == 0.0 && removed.y == 0.0);
        else
            FUZZ_REQUIRE(Same(removed, clipped));
    }
    return 0;
}
