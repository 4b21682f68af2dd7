// A parent's stored associativity record, words and reals of any value the library did not write, read by the
// radius, diameter, fillet, offset and minimum distance experts on a parent's recomputation, and by the
// curvilinear and arc length experts on a parent of a 3D arc or closed circle limited in true 3D by limiting
// points of any value: every run answers 0 or 1, and a run that succeeds stores finite points and value; the 3D
// relimitation of the curve by those points leaves the curve untouched when it refuses them and gives a finite
// curve when it accepts them.
#include <cmath>
#include <memory>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnExpert.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnParent.h"
#include "KyrGkxObject.h"
#include "KyrMathConstants.h"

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
bool Finite(const KyrMathPoint& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY()) && std::isfinite(point.GetZ());
}

// A partial curvilinear (or arc) length of a parent of a 3D arc or closed circle of radius 10 in a plane at 60
// degrees to the view, limited by one or two limiting points of the input, measured in true 3D.
void LimitedInThreeD(uint8_t curve, const KyrAnnAssociativity& record, FuzzInput& input, bool positioned,
                     double offset) {
    const bool closed = curve & 2, arcLength = curve & 4, two = curve & 8;
    const KyrMathVector across(0, std::cos(KyrPI / 3.0), std::sin(KyrPI / 3.0)), along(1, 0, 0);
    const KyrAnn3DGeometry geometry =
        KyrAnn3DGeometry::Circle(KyrMathPoint(), along.Cross(across), along, 10.0, closed, 0.0, KyrPI);
    KyrMathPoint limits[2];
    for (KyrMathPoint& limit : limits) {
        const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
        limit = KyrMathPoint(x, y, z);
    }

    // The relimitation itself, in either sense.
    KyrAnn3DGeometry relimited = geometry;
    if (FAILED(relimited.Relimit(limits[0], limits[1], curve & 16 ? 1 : 0))) {
        FUZZ_REQUIRE(relimited.GetPoints() == geometry.GetPoints() && relimited.GetStart() == geometry.GetStart() &&
                     relimited.GetEnd() == geometry.GetEnd() && relimited.IsClosed() == geometry.IsClosed());
    } else {
        for (const KyrMathPoint& point : relimited.GetPoints()) FUZZ_REQUIRE(Finite(point));
        double length = -1.0;
        FUZZ_REQUIRE(SUCCEEDED(relimited.GetLength(length)) && std::isfinite(length) && length >= 0.0);
    }

    // The expert on a parent of the curve, its record's point code telling the end kept with one limit.
    KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Wire(geometry));
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
    parent.SetAssociativity(record);
    KyrAnnAnnotable* annotables[3] = {&parent, nullptr, nullptr};
    const KyrDrwDimType type = KyrDrwDimType(arcLength ? 22 : 3);
    std::unique_ptr<KyrAnnExpert> expert(
        positioned ? KyrAnnExpert::Create(type, KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 30),
                                          AnnPositioningMode(0), KyrAnnConfiguration::Default)
                   : KyrAnnExpert::Create(type, KyrMathPlane(), 1, annotables, offset, KyrDimPositioningDomain(2),
                                          AnnPositioningMode(0), KyrAnnConfiguration::Default));
    FUZZ_REQUIRE(expert);
    const KyrMathPoint2D flat[2] = {KyrMathPoint2D(limits[0].GetX(), limits[0].GetY()),
                                    KyrMathPoint2D(limits[1].GetX(), limits[1].GetY())};
    const KyrAnnLimitingPoints limiting(&flat[0], &limits[0], two ? &flat[1] : nullptr, two ? &limits[1] : nullptr);
    expert->SetLimitingPoints(&limiting);
    if (FAILED(expert->SetLineDirection(5, 3, nullptr, nullptr))) return;
    const int run = expert->Run();
    FUZZ_REQUIRE(run == 0 || run == 1);
    if (run != 1) return;
    KyrAnnDescription description;
    expert->GetDescription(description);
    for (int k = 1; k <= 7; ++k)
        FUZZ_REQUIRE(std::isfinite(description.GetPoint(k).GetX()) && std::isfinite(description.GetPoint(k).GetY()));
    FUZZ_REQUIRE(std::isfinite(description.GetValue()));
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
        const double offset = input.Take<double>();
        std::unique_ptr<KyrAnnExpert> expert(
            positioned ? KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables,
                                              KyrMathPoint2D(3, 1), AnnPositioningMode(0), KyrAnnConfiguration::Default)
                       : KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables, offset,
                                              KyrDimPositioningDomain(2), AnnPositioningMode(4),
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
        const uint8_t curve = input.Take<uint8_t>();
        if (curve & 1) LimitedInThreeD(curve, records[0], input, positioned, offset);
    }
    return 0;
}
