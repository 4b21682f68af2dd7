// Cost of reading the sub-texts a dimension's legacy element draws, per number of sub-texts (10, 100, 1,000): the
// texts of a type are appended to their field, so the read grows linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DimensionBuilder.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrLgcElement.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// Links one dimension to a legacy element, scripts count texts on that element and times reading
// them back through the dimension's graphic interface. The legacy model has to be current before
// the dimension and the element are made, and the link is set before the loop reads through it.
// The inner block releases the drawing and the dimension before the session is reset.
void GetSubTexts(benchmark::State& state) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    AttachDimensionContracts();
    {
        TestDrawing drawing;
        KyrvaModel* legacy = drawing.LegacyModel();
        KyrvaModel::SetCurrent(legacy);
        KyrLgcState::Get().journalling = false;
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrLgcElement& element = legacy->CreateElement(KyrLgcDimensionType);
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                 KyrILinkableObject_var(legacy->GetEntity(element.number)->GetPlug()));
        KyrLgcGraphic& graphic = KyrLgcGraphicState::Get().Script(element.number);
        const int count = static_cast<int>(state.range(0));
        // The first number cycles through 1, 2 and 3, so the texts spread over three types: 10
        // texts give four of type 1 and three each of types 2 and 3.
        for (int i = 0; i < count; ++i) graphic.texts.push_back({1 + i % 3, "12.5", 0, false});
        KyrIDftGraphicDimension_var shown(dimension.feature.get());
        for (auto _ : state) {
            // A new record in each pass: the read appends to its fields, so a reused one would
            // carry the texts of earlier passes along.
            KyrDftDimSubTexts record;
            benchmark::DoNotOptimize(shown->GetSubTexts(record));
            benchmark::DoNotOptimize(record.mainText.str().size());
        }
        state.SetComplexityN(count);
    }
    session.reset();
}
}  // namespace

BENCHMARK(GetSubTexts)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
