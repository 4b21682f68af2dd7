// The leader, symbols and till-centre mode of a dimension line read from data the library did not write: the
// legacy standard's leader angle, length and symbol and the cumulated first symbol, the drafting standard's
// till-centre parameters and the stored octets of the line and the dimension. Every answer lies within its
// range, and a value taken from a standard comes with E_FAIL.
#include <cmath>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrSpecKinds.h"
#include "LegacyStandardBuilder.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

// Builds a fresh drawing, standard and dimension for each input, clears the line's own leader
// values so that its getters have to fall back on the legacy standard, then checks each answer.
// The bytes are all taken first, in a fixed order, before any object is made. The inner block ends
// before the session does, so the drawing and the dimension are gone when the session closes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int type = input.Take<uint8_t>() % 27;
        const double angle = input.Take<double>();
        const double length = input.Take<double>();
        const int leaderSymbol = input.Take<int32_t>();
        const int firstSymbol = input.Take<int32_t>();
        // A braced list is evaluated left to right, so the four takes keep their order in the
        // input.
        const int reach[4] = {input.Take<int32_t>(), input.Take<int32_t>(), input.Take<int32_t>(),
                              input.Take<int32_t>()};
        const uint8_t flags = input.Take<uint8_t>();
        const int tillCenter = input.Take<uint8_t>();
        const int oneSymbol = input.Take<uint8_t>();
        // Flags of 26 (16 + 8 + 2) store the till-centre octet, ask for the standard and choose
        // side 1, with no cumulation and no stored symbol count.
        const bool cumulated = flags & 1, storeTillCenter = flags & 2, storeOneSymbol = flags & 4;
        const unsigned char useStandard = (flags >> 3) & 1;
        const int side = (flags & 16) ? 1 : 2;

        TestDrawing drawing("Fuzz");
        TestStandard standard("ISO");
        standard.Integers("DIMLRadiusIntReachCenter", {reach[0]})
            .Integers("DIMLRadiusExtReachCenter", {reach[1]})
            .Integers("DIMLDiameterIntReachCenter", {reach[2]})
            .Integers("DIMLDiameterExtReachCenter", {reach[3]});
        standard.ApplyTo(drawing);
        LegacyStandardBuilder(drawing.LegacyModel())
            .Reals("SVALO3", {angle})
            .Reals("SLPPLD", {length})
            .Integers("SCHOE2", {leaderSymbol}, 2, 204)
            .Integers("SCHOD2", {firstSymbol});
        AttachDimensionContracts();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIDrwDimDimensionMdl_var buildModel(dimension.feature.get());
        FUZZ_REQUIRE(buildModel);
        buildModel->SetValueSide(static_cast<unsigned char>(side));

        KyrIEarlySpec* lines = dimension.linesEarly.get();
        KyrIEarlySpec* early = dimension.dimensionEarly.get();
        // Slot indexes count within the block selected last, so DimInst must stay selected for the
        // type and for the octet below.
        early->SelectBlock("DimInst");
        early->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        const int oneSlot = DimensionInstanceBlock.DiameterOneSymbol().SlotIndex;
        // No value and a stored 0 are different states, so the slot is cleared explicitly instead
        // of being set to 0.
        if (storeOneSymbol)
            early->SetOctet(oneSymbol, oneSlot);
        else
            early->Unvaluate(KyrSpecKindEarlyOctet, oneSlot);
        const auto& line = DimensionLineBlock;
        lines->SelectBlock("DimLine");
        // A value left in one of these slots could be answered in place of the standard's, and the
        // E_FAIL expected below would no longer hold.
        lines->Unvaluate(KyrSpecKindDouble, line.LeaderAngle().SlotIndex);
        lines->Unvaluate(KyrSpecKindDouble, line.LeaderLength().SlotIndex);
        lines->Unvaluate(KyrSpecKindInteger, line.LeaderSymbolMode().SlotIndex);
        if (storeTillCenter)
            lines->SetOctet(tillCenter, line.TillCenterMode().SlotIndex);
        else
            lines->Unvaluate(KyrSpecKindEarlyOctet, line.TillCenterMode().SlotIndex);
        if (cumulated) KyrIAnnDimensionModel_var(dimension.feature.get())->SetCumulate(1);

        KyrIDrwDimDimensionLine_var dimLine(lines);
        FUZZ_REQUIRE(dimLine);
        double readAngle = 0.0, readLength = 0.0;
        int readSymbol = 0;
        // E_FAIL here still comes with a filled output. The standard's angle may be any double,
        // NaN and infinities included, yet the answer must be finite and within 360 degrees either
        // way.
        FUZZ_REQUIRE(dimLine->GetLeaderAngle(&readAngle) == E_FAIL);
        FUZZ_REQUIRE(std::isfinite(readAngle) && readAngle >= -360.0 && readAngle <= 360.0);
        FUZZ_REQUIRE(dimLine->GetLeaderLength(&readLength) == E_FAIL);
        FUZZ_REQUIRE(std::isfinite(readLength) && readLength >= 0.0);
        FUZZ_REQUIRE(dimLine->GetLeaderSymbol(&readSymbol) == E_FAIL);
        FUZZ_REQUIRE(readSymbol >= 0);

        int count = -1;
        const HRESULT counted = dimLine->GetNumberOfSymbols(count);
        FUZZ_REQUIRE(type == 9 ? (counted == S_OK || counted == E_FAIL) : counted == E_NOTIMPL);
        // Starting from -1 shows that the count is written on every path: 0 for types other than
        // 9, and 1 or 2 for type 9 even when the stored octet is, say, 200.
        FUZZ_REQUIRE(type == 9 ? (count == 1 || count == 2) : count == 0);

        int mode = -1;
        const HRESULT tillStatus = dimLine->GetTillCenterMode(mode, useStandard);
        const bool radial = type == 5 || type == 9 || type == 23;
        if (tillStatus == S_OK) {
            FUZZ_REQUIRE(radial);
            const bool fromStandard = useStandard && storeTillCenter && tillCenter == 0;
            // The standard decides only when it is asked for and the stored octet is 0, and then
            // gives 1 or 2 whatever integers it holds. A stored 7 comes back as 7, and a stored 0
            // without the standard as 0.
            FUZZ_REQUIRE(fromStandard ? (mode == 1 || mode == 2) : mode == tillCenter);
        }
        // Other types must refuse; a radial type may also fail, and its status is then not checked
        // further.
        FUZZ_REQUIRE(radial || tillStatus == E_NOTIMPL);

        int first = -1, second = -1;
        dimLine->GetSymbol(first, second);
        // The cumulated first symbol comes back exactly as the legacy standard holds it, negative
        // values included, unlike the leader symbol above, which must not be negative.
        if (cumulated) FUZZ_REQUIRE(first == firstSymbol);
    }
    return 0;
}
