// Cost of laying a dimension system out: stacked, chained, cumulated (layout 1, with funnels), symmetric and
// angular stacked systems of n members. The line-up when every member moves and when none does (the engine's own
// work), the alignment of the values, a dimension added inside a span and an inner member removed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrDrwSystemEngine.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "LegacyStandardBuilder.h"
#include "KyrLgcState.h"
#include "KyrMathConstants.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Measures a system engine's line-up, value alignment, adding and removing over five kinds of
// layout. LayoutSession makes the members, places them by a formula for the kind and creates one
// engine over them. The engine works on the same dimension objects that the members vector holds,
// so Settle and Unsettle can move the lines behind it between timed calls. Benchmarks that change
// the system undo the change with the timer paused, so the next iteration starts from n members in
// place. Every benchmark takes the kind as its first argument and n as its second.
enum Kind { Stacked, Chained, Cumulated, Symmetric, AngularStacked };

int TypeOf(int kind) {
    switch (kind) {
        case Chained:
            return 1;
        case Cumulated:
            return 3;
        case Symmetric:
            // Stacked and AngularStacked share type 2; what sets them apart is the dimensions
            // NewMember makes, type 4 with a value for the angular kind and type 0 otherwise.
            return 4;
        default:
            return 2;
    }
}

// A drawing whose view holds n members already where the layout puts them, and the engine of the kind over them.
struct LayoutSession {
    LayoutSession(int kind, int n) : kind(kind) {
        VelmoraEnsureRegistered();
        session = std::make_unique<KyrHostSession>();
        KyrLgcState::Get().journalling = false;
        drawing = std::make_unique<TestDrawing>();
        dynamic_cast<KyrDrwView*>(drawing->view->GetImpl())->CreateDressUp();
        // The cumulated layout 1 of the drawing's standard.
        LegacyStandardBuilder(drawing->LegacyModel()).Integers("SREFDI", {1}, 2, 26);
        KyrListValKyrBaseUnknown_var list;
        for (int i = 0; i < n; ++i) {
            members.push_back(NewMember(i));
            list.Append(KyrBaseUnknown_var(members.back().get()));
        }
        engine.reset(KyrDrwSystemEngine::Create(list, TypeOf(kind), 1, 10.0, 1, 0.0, 1));
        if (kind == Cumulated) engine->AddFunnel(1);
        // Creating the engine and adding the funnel come first, so wherever they leave the lines,
        // the timed loops start from the placed positions.
        Settle();
    }
    ~LayoutSession() {
        // The engine goes first, then the handles to the members, and only then the drawing that
        // holds the dimensions and the session beneath it.
        engine.reset();
        members.clear();
        drawing.reset();
        session.reset();
    }
    KyrIDrwDimDimension_var NewDimension(int type) {
        KyrISpecObject_var feature = DimensionBuilder::NewDressedDimension(*drawing, type, true).feature;
        KyrIDrwDimDimensionMdl_var(feature.get())->SetMeasuringRepresentationModes(3, 3);
        return KyrIDrwDimDimension_var(feature.get());
    }
    // Points a and b are the ends of the dimension line, and c is its third point: the middle for
    // the linear kinds, the origin for the angular one. The points e1 and e2 go to the extension
    // lines, whose third point is left at zero.
    static void Set(KyrIDrwDimDimension* d, KyrMathPoint2D a, KyrMathPoint2D b, KyrMathPoint2D c, KyrMathPoint2D e1,
                    KyrMathPoint2D e2) {
        double p1[2] = {a.GetX(), a.GetY()}, p2[2] = {b.GetX(), b.GetY()}, p3[2] = {c.GetX(), c.GetY()};
        d->GetDimensionLine()->SetPoints(p1, p2, p3);
        double q1[2] = {e1.GetX(), e1.GetY()}, q2[2] = {e2.GetX(), e2.GetY()}, q3[2] = {0, 0};
        d->GetExtensionLine()->SetPoints(q1, q2, q3);
    }
    // Member i where the layout puts it, its line shifted by lift.
    void Place(KyrIDrwDimDimension* d, int i, double lift) {
        // Chained and cumulated members share one line at height 5, while the others climb by 10,
        // the same figure the constructor passes to Create. Stacked member 3 with lift 3 lies at 5
        // + 30 + 3 = 38.
        const double y = (kind == Chained || kind == Cumulated ? 5.0 : 5.0 + 10.0 * i) + lift;
        switch (kind) {
            case Chained:
                Set(d, {10.0 * i, y}, {10.0 * (i + 1), y}, {10.0 * i + 5, y}, {10.0 * i, -10}, {10.0 * (i + 1), -10});
                break;
            case AngularStacked: {
                // A quarter circle about the origin, which matches the value of half pi that
                // NewMember sets. Here lift widens the radius instead of raising a line: member 3
                // with lift 3 has radius 53.
                const double r = 20.0 + 10.0 * i + lift;
                Set(d, {r, 0}, {0, r}, {0, 0}, {1, 0}, {0, 1});
                break;
            }
            default: {
                // Each member starts at 0 and is one unit longer than the one before, so no two
                // have the same span: member 0 ends at 20, member 5 at 25.
                const double x = 20.0 + i;
                Set(d, {0, y}, {x, y}, {x / 2, y}, {0, -10}, {x, -10});
            }
        }
    }
    KyrIDrwDimDimension_var NewMember(int i) {
        KyrIDrwDimDimension_var d = NewDimension(kind == AngularStacked ? 4 : 0);
        if (kind == AngularStacked) d->GetValue()->SetValue(KyrPI / 2);
        Place(d.get(), i, 0.0);
        return d;
    }
    void Settle() {
        for (size_t i = 0; i < members.size(); ++i) Place(members[i].get(), static_cast<int>(i), 0.0);
    }
    void Unsettle() {
        // The same shift of 3 for all members keeps their spacing but takes every one off its
        // place.
        for (size_t i = 0; i < members.size(); ++i) Place(members[i].get(), static_cast<int>(i), 3.0);
    }
    // A dimension inside the span of the middle member (chained), else one more member among the others.
    KyrIDrwDimDimension_var Inner() {
        KyrIDrwDimDimension_var d = NewDimension(kind == AngularStacked ? 4 : 0);
        const int middle = static_cast<int>(members.size() / 2);
        // With 10 members the middle one spans 50 to 60, and the new dimension covers 50 to 54. It
        // is not put into members, so Settle never moves it.
        if (kind == Chained)
            Set(d.get(), {10.0 * middle, 5}, {10.0 * middle + 4, 5}, {10.0 * middle + 2, 5}, {10.0 * middle, -10},
                {10.0 * middle + 4, -10});
        else
            Place(d.get(), middle, 0.5);
        if (kind == AngularStacked) d->GetValue()->SetValue(KyrPI / 2);
        return d;
    }

    int kind;
    std::unique_ptr<KyrHostSession> session;
    std::unique_ptr<TestDrawing> drawing;
    std::vector<KyrIDrwDimDimension_var> members;
    std::unique_ptr<KyrDrwSystemEngine> engine;
};

void Args(benchmark::internal::Benchmark* b) {
    for (int kind : {Stacked, Chained, Cumulated, Symmetric, AngularStacked})
        for (int n : {10, 100, 1000, 10000}) b->Args({kind, n});
    b->Unit(benchmark::kMicrosecond);
}

void Count(benchmark::State& state) {
    state.SetComplexityN(state.range(1));
    // The flags turn n into measured time divided by n times the iterations: 1 second for 1000
    // iterations over 100 members gives 10 microseconds per member. It reads n from the second
    // argument, so the order set in Args must hold.
    state.counters["per_member_us"] = benchmark::Counter(
        static_cast<double>(state.range(1)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_LineUpEveryMemberMoves(benchmark::State& state) {
    LayoutSession s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        // Needed before every call, as a line-up would otherwise meet the lines the last one had
        // already put in place.
        s.Unsettle();
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.engine->LineUp());
    }
    Count(state);
}
BENCHMARK(BM_LineUpEveryMemberMoves)->Apply(Args);

void BM_LineUpSettled(benchmark::State& state) {
    LayoutSession s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(s.engine->LineUp());
    Count(state);
}
BENCHMARK(BM_LineUpSettled)->Apply(Args);

void BM_AlignValues(benchmark::State& state) {
    LayoutSession s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Nothing is put back between iterations, so from the second one on the call works on values
    // as the previous call left them.
    for (auto _ : state) benchmark::DoNotOptimize(s.engine->AlignValues());
    Count(state);
}
BENCHMARK(BM_AlignValues)->Apply(Args);

void BM_AddDimensionInsideASpan(benchmark::State& state) {
    LayoutSession s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        KyrIDrwDimDimension_var added = s.Inner();
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.engine->AddDimension(added, 0));
        state.PauseTiming();
        // The qualified name calls the base class's own removal, even where the engine's class
        // overrides it. Settle then restores the members' lines in case the timed call moved them.
        s.engine->KyrDrwSystemEngine::RemoveDimension(added);
        s.Settle();
        state.ResumeTiming();
    }
    Count(state);
}
BENCHMARK(BM_AddDimensionInsideASpan)->Apply(Args);

void BM_RemoveAnInnerMember(benchmark::State& state) {
    LayoutSession s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        // A handle of its own to the middle member, number 5 of 10. The members vector keeps its
        // entry too, so the dimension outlives its removal and can be added again.
        const KyrIDrwDimDimension_var inner = s.members[s.members.size() / 2];
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.engine->RemoveDimension(inner));
        state.PauseTiming();
        // Added back through the base class with the timer paused, so n is whole again for the
        // next iteration. Settle places the lines by index in members, whatever order the engine
        // now has.
        s.engine->KyrDrwSystemEngine::AddDimension(inner, 0);
        s.Settle();
        state.ResumeTiming();
    }
    Count(state);
}
BENCHMARK(BM_RemoveAnInnerMember)->Apply(Args);
}  // namespace
