// The stored gap lists of a dimension's extension lines ("NbGap" of any value, gap points of any bits, on straight
// or arc lines, degenerate or not) and its stored funnel block, read back, then changed by one AddGap and one
// RemoveGaps of any side, mode and points. Counts never leave 0 to 8 nor grow past one more gap, nothing is written
// past the eight gaps of a list, reads answer what the counts allow, and the funnel answers its block as stored.
#include <cmath>
#include <cstring>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimExtensionLine.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"

namespace {
// The geometries: P1, D1, P2, D2, C and the dimension type.
struct Geometry {
    double points[10];
    int type;
};
const Geometry kGeometries[] = {
    {{0, 0, 0, 10, 20, 0, 20, 10, 0, 0}, 0},  // two vertical lines
    {{0, 0, 0, 0, 20, 0, 20, 10, 0, 0}, 0},   // line 1 of zero length
    {{10, 0, 0, 10, 10, 0, 0, 10, 0, 0}, 5},  // quarter arcs about the origin
    {{10, 0, 0, 10, 10, 0, 20, 0, 0, 0}, 9},  // line 2 an arc without sweep
    {{0, 0, 0, 10, 0, 0, 0, -10, 0, 0}, 23},  // arcs whose origin is the centre
    {{1, 1, 5, 5, 3, 1, 7, 5, 0, 0}, 26},     // slanted lines
};
constexpr int kCount = sizeof kGeometries / sizeof kGeometries[0];
const char* const kLists[2] = {"LeftGapList", "RightGapList"};
constexpr int kMax = KyrDrwDimExtensionLine::kMaxGaps, kDoubles = KyrDrwDimExtensionLine::kGapDoubles;

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

int Clamped(int stored) {
    return stored < 0 ? 0 : stored > kMax ? kMax : stored;
}

// No slot past the eight gaps of a list is ever valued.
bool NothingPastTheList(KyrIEarlySpec* lines, const char* list) {
    if (!lines->HasBlock(list)) return true;
    lines->SelectBlock(list);
    const int first = ExtensionLineGapBlock.GapPointList().SlotIndex + kDoubles * kMax;
    for (int slot = first; slot < first + kDoubles; ++slot)
        if (lines->IsValuated(KyrSpecKindDouble, slot)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const Geometry& geometry = kGeometries[input.Take<uint8_t>() % kCount];
        const int32_t stored[2] = {input.Take<int32_t>(), input.Take<int32_t>()};
        const int32_t funnelInts[2] = {input.Take<int32_t>(), input.Take<int32_t>()};
        const double funnelDoubles[3] = {input.Take<double>(), input.Take<double>(), input.Take<double>()};
        const int8_t side = input.Take<int8_t>();
        const int32_t mode = input.Take<int32_t>();
        double first[2] = {input.Take<double>(), input.Take<double>()};
        double second[2] = {input.Take<double>(), input.Take<double>()};
        double at[2] = {input.Take<double>(), input.Take<double>()};
        const bool haveFunnel = flags & 16;

        TestDimensionObjects::Attach();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIEarlySpec* lines = dimension.linesEarly.get();
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(geometry.type, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIDrwDimExtensionLine_var extension(lines);
        KyrIDrwDimExtensionLineLinear_var linear(lines);
        auto* impl = dynamic_cast<KyrDrwDimExtensionLine*>(extension.get());
        FUZZ_REQUIRE(extension && linear && impl);
        double p[10];
        std::memcpy(p, geometry.points, sizeof p);
        extension->SetPoints(p, p + 4, p + 8);
        double d3[2] = {0, 0};
        KyrIDrwDimDimensionLine_var(lines)->SetPoints(p + 2, p + 6, d3);

        // The stored lists: the count, then the gap doubles while the input lasts (at most eight gaps).
        for (int s = 0; s < 2; ++s) {
            if (!(flags & (2 << s))) continue;
            FUZZ_REQUIRE(SUCCEEDED(lines->CreateBlock("BasicEasy", kLists[s], 1024, 1, 0)));
            lines->SelectBlock(kLists[s]);
            lines->SetInt(stored[s], ExtensionLineGapBlock.NbGap().SlotIndex);
            for (int k = 0; k < kDoubles * kMax && input.Remaining() >= sizeof(double); ++k)
                lines->SetDouble(input.Take<double>(), ExtensionLineGapBlock.GapPointList().SlotIndex + k);
        }
        if (flags & 8) {
            FUZZ_REQUIRE(SUCCEEDED(lines->CreateBlock("BasicEasy", "Funnel", 1024, 1, 0)));
            lines->SelectBlock("Funnel");
            lines->SetInt(funnelInts[0], FunnelBlock.FunnelMode().SlotIndex);
            lines->SetInt(funnelInts[1], FunnelBlock.FunnelSide().SlotIndex);
            lines->SetDouble(funnelDoubles[0], FunnelBlock.Angle().SlotIndex);
            lines->SetDouble(funnelDoubles[1], FunnelBlock.Height().SlotIndex);
            lines->SetDouble(funnelDoubles[2], FunnelBlock.Width().SlotIndex);
        }
        lines->SelectBlock("ExtensionLine");
        lines->SetOctet(haveFunnel ? 1 : 0, ExtensionLineBlock.HaveFunnel().SlotIndex);

        // Counts and reads.
        int counts[2] = {-1, -1};
        FUZZ_REQUIRE(impl->GetNbGaps(&counts[0], &counts[1]) == S_OK);
        for (int s = 0; s < 2; ++s) FUZZ_REQUIRE(counts[s] == ((flags & (2 << s)) ? Clamped(stored[s]) : 0));
        FUZZ_REQUIRE(extension->HasGaps() == (counts[0] != 0 || counts[1] != 0));
        int read[2] = {-1, -1};
        double* points[2] = {nullptr, nullptr};
        const HRESULT status = impl->GetGaps(&read[0], &points[0], &read[1], &points[1]);
        FUZZ_REQUIRE(status == S_OK || status == S_FALSE);
        for (int s = 0; s < 2; ++s) {
            FUZZ_REQUIRE(read[s] >= 0 && read[s] <= counts[s]);
            FUZZ_REQUIRE((read[s] > 0) == (points[s] != nullptr));
        }
        int collected[2] = {-1, -1};
        KyrRawColldouble left, right;
        FUZZ_REQUIRE(extension->GetGaps(collected[0], left, collected[1], right) == status);
        FUZZ_REQUIRE(collected[0] == read[0] && collected[1] == read[1]);
        FUZZ_REQUIRE(left.Size() == kDoubles * read[0] && right.Size() == kDoubles * read[1]);
        for (int k = 0; k < left.Size(); ++k) FUZZ_REQUIRE(SameBits(left[k + 1], points[0][k]));
        for (int k = 0; k < right.Size(); ++k) FUZZ_REQUIRE(SameBits(right[k + 1], points[1][k]));
        delete[] points[0];
        delete[] points[1];

        // The funnel answers its block as stored, and only when there is one.
        KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
        FUZZ_REQUIRE(bool(funnel) == bool(flags & 8));
        if (funnel) {
            FUZZ_REQUIRE(funnel->GetMode() == funnelInts[0] && funnel->GetSide() == funnelInts[1]);
            FUZZ_REQUIRE(SameBits(funnel->GetAngle(), funnelDoubles[0]));
            FUZZ_REQUIRE(SameBits(funnel->GetHeight(), funnelDoubles[1]));
            FUZZ_REQUIRE(SameBits(funnel->GetWidth(), funnelDoubles[2]));
        }
        FUZZ_REQUIRE(linear->HasFunnel() == haveFunnel);

        // One gap added: refused with a funnel or points that are no places, never more than one more gap.
        const HRESULT added = extension->AddGap(first, second, side);
        FUZZ_REQUIRE(added == S_OK || added == E_FAIL || added == E_INVALIDARG);
        int after[2] = {-1, -1};
        FUZZ_REQUIRE(impl->GetNbGaps(&after[0], &after[1]) == S_OK);
        const bool places =
            std::isfinite(first[0]) && std::isfinite(first[1]) && std::isfinite(second[0]) && std::isfinite(second[1]);
        for (int s = 0; s < 2; ++s) {
            FUZZ_REQUIRE(after[s] >= counts[s] && after[s] <= kMax && after[s] <= counts[s] + 1);
            if (haveFunnel || !places || added == E_INVALIDARG) FUZZ_REQUIRE(after[s] == counts[s]);
            FUZZ_REQUIRE(NothingPastTheList(lines, kLists[s]));
        }
        if (haveFunnel || !places) FUZZ_REQUIRE(added == E_FAIL);
        // Only a side that names no line is an invalid argument, and outside a stacked, cumulated or symmetric
        // system (this dimension is in none) such a side always is, points that are places given and no funnel.
        if (side >= 0 && side <= 3) FUZZ_REQUIRE(added != E_INVALIDARG);
        if ((side < 0 || side > 3) && !haveFunnel && places) FUZZ_REQUIRE(added == E_INVALIDARG);

        // One removal: counts never grow, and clearing modes leave none on the lines they clear.
        const HRESULT removed = extension->RemoveGaps(mode, at);
        FUZZ_REQUIRE(removed == S_OK || removed == S_FALSE || removed == E_FAIL);
        int last[2] = {-1, -1};
        FUZZ_REQUIRE(impl->GetNbGaps(&last[0], &last[1]) == S_OK);
        for (int s = 0; s < 2; ++s) {
            FUZZ_REQUIRE(last[s] >= 0 && last[s] <= after[s]);
            FUZZ_REQUIRE(NothingPastTheList(lines, kLists[s]));
        }
        if (mode != 1 && mode != 2 && mode != 3 && mode != 4) FUZZ_REQUIRE(last[0] == 0 && last[1] == 0);
        if (mode == 1) FUZZ_REQUIRE(last[0] == 0 && last[1] == after[1]);
        if (mode == 2) FUZZ_REQUIRE(last[1] == 0 && last[0] == after[0]);
        if (mode == 4) FUZZ_REQUIRE(last[0] + last[1] >= after[0] + after[1] - 1);
    }
    return 0;
}
