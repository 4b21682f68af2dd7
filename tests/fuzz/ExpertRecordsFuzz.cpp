// The angle, chamfer, curvilinear and arc length experts on selections and parents whose geometry, stored
// records (point codes, the cone's generator word, reals), picks, limiting points and modes come from outside:
// never a crash; a run answers 1 or 0, and an angle that runs lies between 0 and 2 pi.
#include <cmath>
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnExpert.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrGkxObject.h"

namespace {
// Angle, chamfer, curvilinear length and arc length, in that order. The modulo that picks one is
// written as a plain 4 and has to follow the length of this list.
const int kTypes[] = {4, 14, 3, 22};

// The first coordinate is read in a statement of its own because the order in which call arguments
// are evaluated is unspecified; two reads inside one call could swap x and y between compilers.
KyrMathPoint2D Point(FuzzInput& input) {
    const double x = input.Take<double>();
    return KyrMathPoint2D(x, input.Take<double>());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int type = kTypes[input.Take<uint8_t>() % 4];
        // One to three annotables, whatever the type needs, so an expert also meets too few or too
        // many.
        const int count = input.Take<uint8_t>() % 3 + 1;
        const int measuring = input.Take<uint8_t>() % 7;
        const int representation = input.Take<uint8_t>() % 8;
        const int chamferType = input.Take<uint8_t>() % 4;
        const unsigned char halfMode = input.Take<uint8_t>() & 1;
        // Signed and not reduced, so sectors from -128 to 127 reach the expert.
        const int sector = input.Take<int8_t>();

        // Declared before the annotables, so these references outlive them: the annotables are
        // destroyed first.
        std::vector<KyrBaseUnknown_var> elements;
        std::vector<std::unique_ptr<KyrAnnAnnotable>> annotables;
        for (int i = 0; i < count; ++i) {
            const bool parent = input.Take<uint8_t>() & 1;
            const int kind = input.Take<uint8_t>() % 6;
            // Zero to four points, chosen apart from the kind, so a geometry can hold fewer points
            // than its kind calls for, or none.
            std::vector<KyrMathPoint2D> points(input.Take<uint8_t>() % 5);
            for (KyrMathPoint2D& point : points) point = Point(input);
            KyrAnnAssociativity record;
            for (int word = 1; word <= 6; ++word) record.SetInt(word, input.Take<int32_t>());
            for (int real = 1; real <= 4; ++real) record.SetReal(real, input.Take<double>());
            // Read for a parent too, which does not use it, so both sorts of annotable take the
            // same bytes.
            const KyrMathPoint2D pick = Point(input);

            auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
            KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(kind, points), {});
            elements.push_back(element);
            if (parent)
                annotables.push_back(std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), element.get()));
            else
                annotables.push_back(std::make_unique<KyrAnnSelection>(nullptr, element.get(), &pick, 0));
            annotables.back()->SetAssociativity(record);
        }

        std::vector<KyrMathPoint2D> limits(input.Take<uint8_t>() % 3);
        for (KyrMathPoint2D& limit : limits) limit = Point(input);
        const bool positioned = input.Take<uint8_t>() & 1;
        const KyrMathPoint2D position = Point(input);
        const double offset = input.Take<double>();

        // Borrowed pointers: annotables keeps the ownership and outlives the expert, which is
        // declared later. Slots past the count stay null.
        KyrAnnAnnotable* given[3] = {nullptr, nullptr, nullptr};
        for (int i = 0; i < count; ++i) given[i] = annotables[i].get();
        std::unique_ptr<KyrAnnExpert> expert(
            positioned ? KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, given, position,
                                              AnnPositioningMode(0), KyrAnnConfiguration::Default)
                       : KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, given, offset,
                                              KyrDimPositioningDomain(1), AnnPositioningMode(0),
                                              KyrAnnConfiguration::Default));
        FUZZ_REQUIRE(expert);
        if (!limits.empty()) {
            // Only the 2D points are given; the 3D ones stay null. With a single limit the second
            // 2D point is null as well.
            const KyrAnnLimitingPoints points(&limits[0], nullptr, limits.size() > 1 ? &limits[1] : nullptr, nullptr);
            expert->SetLimitingPoints(&points);
        }
        expert->SetChamferRepType(chamferType);
        expert->SetHalfDimMode(halfMode);
        expert->SetAngleCreationMode(sector);
        // Measuring modes 0 to 6 and representations 0 to 7 may be refused. A refusal is an
        // accepted outcome, and the expert is then not run.
        if (SUCCEEDED(expert->SetLineDirection(measuring, representation, nullptr, nullptr))) {
            const int run = expert->Run();
            FUZZ_REQUIRE(run == 0 || run == 1);
            KyrAnnDescription description;
            // Read after a run that answered 0 too, which must not crash; the value is judged only
            // for an angle that ran.
            expert->GetDescription(description);
            if (run == 1 && type == 4) {
                const double value = description.GetValue();
                // Both ends are allowed. A NaN fails each comparison, so it is caught here without
                // a test of its own.
                FUZZ_REQUIRE(value >= 0.0 && value <= 2.0 * 3.14159265358979323846);
            }
        }
    }
    return 0;
}
