// Cost of projecting a view point onto a bag of N draw items (segments, arcs and points in turn): expected
// linear in N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "KyrDMGeometry2D.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwBagOfItems.h"
#include "KyrDrwBagOfItemsServices.h"
#include "KyrHostSession.h"
#include "VelmoraTest.h"

namespace {
// A bag of n items along a row: a segment, an arc above it and a point, over and over.
KyrSmartPtr<KyrDrwBagOfItems> RowBag(int n, std::vector<KyrSmartPtr<KyrDrawItemStandIn>>& items) {
    auto bag = KyrAdopt(new KyrDrwBagOfItems(nullptr));
    for (int i = 0; i < n; ++i) {
        const double x = 10.0 * i;
        auto item = KyrAdopt(new KyrDrawItemStandIn(i % 3 == 2 ? "KyrEarlyGenPoint" : "KyrEarlyGenItem"));
        switch (i % 3) {
            case 0:
                item->geometry = KyrAdopt(new KyrDMLine2D({x, 0}, {x + 8, 0}));
                break;
            case 1:
                item->geometry = KyrAdopt(new KyrDMCircle2D({x + 4, 5}, 4, 0, 3.0));
                break;
            default:
                item->geometry = KyrAdopt(new KyrDMPoint2D({x + 4, -3}));
                break;
        }
        bag->AddItem(KyrIDrawItem_var(item.get()));
        items.push_back(item);
    }
    return bag;
}

void BM_ComputeProjection(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
        const int n = static_cast<int>(state.range(0));
        auto bag = RowBag(n, items);
        const KyrMathPoint2D point(5.0 * n, 2.0);
        for (auto _ : state) {
            KyrMathPoint2D projected, start, end;
            KyrMathVector2D normal;
            KyrIDrawItem_var item;
            benchmark::DoNotOptimize(KyrDrwBagOfItemsServices::ComputeProjection(point, bag.get(), 1, 6, 0, projected,
                                                                                 normal, start, end, item));
            benchmark::DoNotOptimize(projected);
        }
        state.SetComplexityN(state.range(0));
    }
    session.reset();
}
BENCHMARK(BM_ComputeProjection)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
}  // namespace
