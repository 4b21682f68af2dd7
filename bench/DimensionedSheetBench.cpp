// The dimensioned sheet of the demonstration host: its creation and drawing; sheets of n distances on n separate
// edges, each created from its picks through the view's creation from selections and drawn (time and primitives
// per dimension, flat in n); and the redraw of a sheet of 1,000 dimensions, every representation rebuilt from its
// legacy element (the goal: one 60 Hz frame, 16 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "DimensionedSheet.h"
#include "Kyr2DRep.h"
#include "KyrHostSession.h"
#include "KyrLgcState.h"
#include "SheetCreationRoad.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// A session with a drawing, a sheet in it and the creation road a host gives it.
struct SheetSession {
    SheetSession() {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        drawing = std::make_unique<TestDrawing>("Sheet");
        sheet = std::make_unique<DimensionedSheet::Sheet>(*drawing);
        road = std::make_unique<SheetCreationRoad>(*drawing, *sheet);
        // No benchmark reads the legacy routines' journal.
        KyrLgcState::Get().journalling = false;
    }
    ~SheetSession() {
        road.reset();
        sheet.reset();
        drawing.reset();
        session.reset();
    }
    // n horizontal edges 50 long, 20 apart, each with a distance between its ends placed 5 above it; answers the
    // number refused.
    int AddDistances(int n) {
        int refused = 0;
        for (int i = 0; i < n; ++i) {
            const KyrMathPoint2D start(0.0, 20.0 * i), end(50.0, 20.0 * i);
            sheet->Line(start, end);
            const KyrBaseUnknown_var a = sheet->Point(start), b = sheet->Point(end);
            if (!sheet->Create("distance", 0, {{a, start}, {b, end}}, {25.0, 20.0 * i + 5.0}).made) ++refused;
        }
        return refused;
    }
    // Draws the sheet, every dimension from its legacy element; answers the primitives the dimensions drew
    // (the outline, drawn first, left out).
    int Redraw() const {
        int primitives = 0;
        const std::vector<KyrRep*> reps = sheet->Draw();
        for (size_t i = 0; i < reps.size(); ++i) {
            if (auto* custom = dynamic_cast<Kyr2DCustomRep*>(reps[i]); custom && i > 0)
                primitives += custom->GetGPCount();
            reps[i]->Destroy();
        }
        return primitives;
    }

    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    std::unique_ptr<DimensionedSheet::Sheet> sheet;
    std::unique_ptr<SheetCreationRoad> road;
};

// The demonstration's sheet, created from its picks and written as SVG.
void BM_DimensionedSheet(benchmark::State& state) {
    int primitives = 0;
    for (auto _ : state) {
        SheetSession s;
        if (s.sheet->MakePlate() != 0) {
            state.SkipWithError("a dimension of the sheet was refused");
            return;
        }
        std::ostringstream out;
        primitives = s.sheet->Write(out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["primitives"] = primitives;
}
BENCHMARK(BM_DimensionedSheet)->Unit(benchmark::kMillisecond);

// n distances on n edges, created and drawn; per dimension: the time, and the primitives drawn.
void BM_SheetOfDistances(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    int primitives = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<SheetSession>();
        state.ResumeTiming();
        if (s->AddDistances(n) != 0) {
            state.SkipWithError("a distance was refused");
            return;
        }
        primitives = s->Redraw();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["per dimension"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["primitives per dimension"] = double(primitives) / n;
}
BENCHMARK(BM_SheetOfDistances)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A sheet of 1,000 distances redrawn: every representation rebuilt from its legacy element.
void BM_RedrawThousandDimensions(benchmark::State& state) {
    SheetSession s;
    if (s.AddDistances(1000) != 0) {
        state.SkipWithError("a distance was refused");
        return;
    }
    int primitives = 0;
    for (auto _ : state) primitives = s.Redraw();
    state.counters["primitives"] = primitives;
}
BENCHMARK(BM_RedrawThousandDimensions)->Unit(benchmark::kMillisecond);
}  // namespace
