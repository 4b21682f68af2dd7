// Distances and lengths made by the factory and run through the whole pipeline on scripted 2D geometry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KyrAnnExpert.h"
#include "KyrAnnSelection.h"
#include "KyrGkxObject.h"
#include "PointExpectations.h"
#include "VelmoraTest.h"

namespace {
// Creates distance and length experts through the factory, runs them on scripted flat geometry and
// checks the resulting description. Make turns each geometry into a picked selection, builds the
// expert and sets its measuring mode; the test then calls Run and reads the description only where
// Run gave 1. The fixture owns the elements and selections while the expert is given raw pointers,
// so an expert held in a test's local variable is gone before they are.
class DistanceRun : public VelmoraTest {
protected:
    // A selection picked at the point on an element of that 2D geometry.
    KyrAnnAnnotable* Picked(const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& pick) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        elements.push_back(element);
        // Each selection has its own heap allocation, so the raw pointer returned stays good when
        // a later pick makes the vector grow.
        selections.push_back(std::make_unique<KyrAnnSelection>(nullptr, element.get(), &pick, 0));
        return selections.back().get();
    }
    // The expert of the type on elements of the geometries, each picked at the point, set to the measuring mode.
    std::unique_ptr<KyrAnnExpert> Make(int type, const std::vector<KyrAnn2DGeometry>& geometries,
                                       const KyrMathPoint2D* pick, int mode,
                                       const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default) {
        // Slots past the last geometry stay null. Callers may give three geometries at most.
        KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
        // Without a pick, each element is picked at its own first point, so a geometry needs at
        // least one: the segment from (0, 0) to (6, 8) is picked at (0, 0).
        for (size_t i = 0; i < geometries.size(); ++i)
            annotables[i] = Picked(geometries[i], pick ? *pick : geometries[i].GetPoints().front());
        std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(),
                                                                  int(geometries.size()), annotables,
                                                                  KyrMathPoint2D(5, 12), AnnPositioningMode(0),
                                                                  configuration));
        // A refused mode gives null just as a failed creation does, so the caller's one check
        // covers both.
        if (expert && FAILED(expert->SetLineDirection(mode, mode, nullptr, nullptr))) expert.reset();
        return expert;
    }
    // Declared before the selections, so that these are destroyed first, while the elements are
    // still held.
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
};

TEST_F(DistanceRun, DistancesAndLengthsByMeasuringMode) {
    struct Case {
        const char* what;
        int type, mode;
        std::vector<KyrAnn2DGeometry> geometries;
        KyrMathPoint2D p1, p2;
        double value;
    };
    const KyrAnn2DGeometry first(1, {KyrMathPoint2D(0, 0)}), second(1, {KyrMathPoint2D(10, 3)});
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(6, 8)});
    // The measured coordinate comes from the geometry, the other from the position (5, 12) given
    // in Make. Along x, (0, 0) and (10, 3) give (0, 12) and (10, 12), value 10 - 0 = 10; along y
    // they give (5, 0) and (5, 3), value 3. The segment's true length is 10, so 6 and 8 show that
    // the mode was applied.
    const Case cases[] = {
        {"two points along x", 0, 1, {first, second}, {0, 12}, {10, 12}, 10.0},
        {"two points along y", 0, 2, {first, second}, {5, 0}, {5, 3}, 3.0},
        {"a segment along x", 2, 1, {segment}, {0, 12}, {6, 12}, 6.0},
        {"a segment along y", 2, 2, {segment}, {5, 0}, {5, 8}, 8.0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KyrAnnExpert> expert = Make(c.type, c.geometries, nullptr, c.mode);
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(1, expert->Run()) << c.what;
        KyrAnnDescription description;
        ASSERT_EQ(S_OK, expert->GetDescription(description));
        // The description's mode is the dimension type, not the measuring mode: a segment along x
        // has type 2 and mode 1, and 2 is expected.
        EXPECT_EQ(c.type, description.GetMode()) << c.what;
        ExpectNear(c.p1, description.GetPoint(1), c.what);
        ExpectNear(c.p2, description.GetPoint(2), c.what);
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
    }
}

// A distance of zero length passes only with null dimensions allowed or when constrained; a length on a segment
// of zero length never does.
TEST_F(DistanceRun, ZeroLengthsByType) {
    const KyrAnnConfiguration nullAllowed(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 1);
    const KyrAnn2DGeometry point(1, {KyrMathPoint2D(3, 4)});
    const KyrAnn2DGeometry collapsed(2, {KyrMathPoint2D(3, 4), KyrMathPoint2D(3, 4)});
    struct Case {
        const char* what;
        int type;
        std::vector<KyrAnn2DGeometry> geometries;
        bool nullDimensions, constrained;
        int run;
    };
    // The second and third cases each change one flag from the first, showing that either is
    // enough alone. The last sets both, so its refusal cannot come from a missing permission.
    const Case cases[] = {
        {"distance between one point twice", 0, {point, point}, false, false, 0},
        {"the same with null dimensions", 0, {point, point}, true, false, 1},
        {"the same constrained", 0, {point, point}, false, true, 1},
        {"length of a collapsed segment", 2, {collapsed}, true, true, 0},
    };
    for (const Case& c : cases) {
        const KyrMathPoint2D pick(3, 4);
        std::unique_ptr<KyrAnnExpert> expert =
            Make(c.type, c.geometries, &pick, 1, c.nullDimensions ? nullAllowed : KyrAnnConfiguration::Default);
        ASSERT_TRUE(expert) << c.what;
        // Has to come before Run, whose result depends on it.
        if (c.constrained) expert->SetCstMode(KyrCstVal_Mode_Constrained);
        EXPECT_EQ(c.run, expert->Run()) << c.what;
        if (!c.run) continue;
        KyrAnnDescription description;
        expert->GetDescription(description);
        // Compared exactly: both ends have the same x, and 3 - 3 leaves no rounding.
        EXPECT_EQ(0.0, description.GetValue()) << c.what;
    }
}
}  // namespace
