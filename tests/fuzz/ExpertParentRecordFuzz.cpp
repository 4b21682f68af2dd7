// A parent's stored associativity record, words and reals of any value the library did not write, read by the
// radius, diameter, fillet, offset and minimum distance experts on a parent's recomputation: every run answers 0
// or 1, and a run that succeeds gives finite points.
#include <cmath>
#include <memory>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnExpert.h"
#include "KyrAnnParent.h"
#include "KyrGkxObject.h"

namespace {
KyrAnnParent* Parent(const KyrAnn2DGeometry& geometry, const KyrAnnAssociativity& record,
                     std::vector<KyrBaseUnknown_var>& elements, std::vector<std::unique_ptr<KyrAnnParent>>& parents) {
    KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
    elements.push_back(element);
    parents.push_back(std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), element.get()));
    parents.back()->SetAssociativity(record);
    return parents.back().get();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        KyrAnnAssociativity records[2];
        for (KyrAnnAssociativity& record : records) {
            for (int i = 1; i <= 6; ++i) record.SetInt(i, input.Take<int32_t>());
            for (int i = 1; i <= 4; ++i) record.SetReal(i, input.Take<double>());
            record.SetDrawItemMark(input.Take<uint8_t>() & 1);
        }
        const int types[] = {1, 5, 9, 23, 26};
        const int type = types[(setup & 7) % 5];
        const int mode = 1 + ((setup >> 3) & 3);
        const bool positioned = setup & 32;

        const KyrAnn2DGeometry circle(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(2, 0)});
        const KyrAnn2DGeometry wider(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(5, 0)});
        const KyrAnn2DGeometry line0(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)});
        const KyrAnn2DGeometry line4(2, {KyrMathPoint2D(0, 4), KyrMathPoint2D(10, 4)});
        const bool circles = setup & 64;
        std::vector<KyrBaseUnknown_var> elements;
        std::vector<std::unique_ptr<KyrAnnParent>> parents;
        KyrAnnAnnotable* annotables[3] = {Parent(circles ? circle : line0, records[0], elements, parents),
                                          Parent(circles ? wider : line4, records[1], elements, parents), nullptr};
        const int count = type == 1 || type == 26 ? 2 : 1;
        std::unique_ptr<KyrAnnExpert> expert(
            positioned ? KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables,
                                              KyrMathPoint2D(3, 1), AnnPositioningMode(0), KyrAnnConfiguration::Default)
                       : KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables,
                                              input.Take<double>(), KyrDimPositioningDomain(2), AnnPositioningMode(4),
                                              KyrAnnConfiguration::Default));
        FUZZ_REQUIRE(expert);
        expert->SetOriginBuild(KyrDrwDimBuildOrigin(setup & 128 ? 15 : 0));
        if (SUCCEEDED(expert->SetLineDirection(mode, mode, nullptr, nullptr))) {
            const int run = expert->Run();
            FUZZ_REQUIRE(run == 0 || run == 1);
            if (run == 1) {
                KyrAnnDescription description;
                expert->GetDescription(description);
                for (int k = 1; k <= 2; ++k)
                    FUZZ_REQUIRE(std::isfinite(description.GetPoint(k).GetX()) &&
                                 std::isfinite(description.GetPoint(k).GetY()));
            }
        }
    }
    return 0;
}
