// The default value position of a new dimension and the comparison of two descriptions of it.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnDescription.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIDftDimChamfer.h"
#include "VelmoraTest.h"

namespace {
// A dimension answering its chamfer representation.
class Chamfer : public KyrIDftDimChamfer {
public:
    explicit Chamfer(int representation) : _representation(representation) {}
    // Answers the chamfer interface itself and leaves other identifiers to the base, so code that
    // queries the dimension can reach the representation held here.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftDimChamfer) return static_cast<KyrIDftDimChamfer*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetRepresentationType(int* type) override {
        *type = _representation;
        return S_OK;
    }
    HRESULT SetRepresentationType(int) override { return E_NOTIMPL; }
    HRESULT GetValueFormat(KyrDrwDimChfValFormat*) override { return E_NOTIMPL; }
    HRESULT SetValueFormat(KyrDrwDimChfValFormat) override { return E_NOTIMPL; }
    HRESULT GetValues(double*, double*) override { return E_NOTIMPL; }

private:
    int _representation;
};
// Adds no interface to the base, so it stands for a dimension that exists but is no chamfer.
struct Plain : virtual KyrBaseUnknown {};

class DefaultPositioningPoint : public VelmoraTest {
protected:
    // Points 1 to 6: P1 (10, 0), P2 (0, 10), P3 (2, 2) and three others that no type reads.
    const double p[6][2] = {{10.0, 0.0}, {0.0, 10.0}, {2.0, 2.0}, {7.0, 7.0}, {8.0, 8.0}, {9.0, 9.0}};
    // Rows of p count from 0, so P1 is p[0] and P6 is p[5]. The output is passed through as the
    // caller filled it, which lets a test see whether it was written.
    void Compute(int type, double point[2], KyrBaseUnknown* dimension = nullptr) const {
        KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(p[0], p[1], p[2], p[3], p[4], p[5], type, point,
                                                               dimension);
    }
};

TEST_F(DefaultPositioningPoint, EachTypeHasItsPoint) {
    // The angle's bisector point: u = P1 - P3 = (8, -2), w = (P2 - P3) + u = (6, 6), P3 + |u| w / |w|.
    const double along = std::sqrt(68.0) / std::sqrt(2.0);
    // w = (6, 6) lies on the diagonal, so w / |w| is (1/√2, 1/√2) and both coordinates grow by √68
    // / √2 = √34, giving about (7.83, 7.83).
    const double bisector[2] = {2.0 + along, 2.0 + along};
    struct Case {
        int type;
        double x, y;
    };
    // Four outcomes: the middle of P1 and P2, which is (5, 5), then P1 itself, then P2 itself,
    // then the bisector point for type 4 alone.
    const Case cases[] = {
        {0, 5.0, 5.0},  {1, 5.0, 5.0},  {2, 5.0, 5.0},  {6, 5.0, 5.0},  {7, 5.0, 5.0},  {8, 5.0, 5.0},
        {10, 5.0, 5.0}, {11, 5.0, 5.0}, {12, 5.0, 5.0}, {24, 5.0, 5.0}, {25, 5.0, 5.0}, {26, 5.0, 5.0},
        {3, 10.0, 0.0}, {22, 10.0, 0.0}, {5, 0.0, 10.0}, {9, 0.0, 10.0}, {23, 0.0, 10.0},
        {4, bisector[0], bisector[1]},
    };
    for (const Case& c : cases) {
        // No case expects (-1, -1), so a type that leaves the output unwritten fails here.
        double point[2] = {-1.0, -1.0};
        Compute(c.type, point);
        EXPECT_NEAR(c.x, point[0], 1e-12) << c.type;
        EXPECT_NEAR(c.y, point[1], 1e-12) << c.type;
    }
}

TEST_F(DefaultPositioningPoint, OtherTypesLeaveTheOutputAlone) {
    // Type 14 is in this list because Compute passes no dimension by default; given a chamfer it
    // does write a point, as the chamfer test below shows.
    for (int type : {13, 14, 15, 16, 17, 18, 19, 20, 21, 27, -1}) {
        double point[2] = {-3.0, 4.0};
        Compute(type, point);
        // Compared exactly, since an untouched output must keep the very values it started with.
        EXPECT_EQ(-3.0, point[0]) << type;
        EXPECT_EQ(4.0, point[1]) << type;
    }
    // A chamfer without a dimension, or with one that gives no chamfer representation.
    auto plain = KyrAdopt(static_cast<KyrBaseUnknown*>(new Plain));
    double point[2] = {-3.0, 4.0};
    Compute(14, point, plain.get());
    EXPECT_EQ(-3.0, point[0]);
    EXPECT_EQ(4.0, point[1]);
}

TEST_F(DefaultPositioningPoint, AChamferIsPlacedAsADistanceOrAsARadiusByItsRepresentation) {
    struct Case {
        int representation;
        double x, y;
    };
    // Representation 3 gives the middle of P1 and P2, as type 0 does; 1 and 2 give P2, as type 5
    // does.
    const Case cases[] = {{3, 5.0, 5.0}, {1, 0.0, 10.0}, {2, 0.0, 10.0}};
    for (const Case& c : cases) {
        auto chamfer = KyrAdopt(static_cast<KyrBaseUnknown*>(new Chamfer(c.representation)));
        double point[2] = {-1.0, -1.0};
        Compute(14, point, chamfer.get());
        EXPECT_EQ(c.x, point[0]) << c.representation;
        EXPECT_EQ(c.y, point[1]) << c.representation;
    }
}

TEST_F(DefaultPositioningPoint, OppositeSidesPutTheAngleStraightUpTheView) {
    // P1 and P2 lie on opposite sides of P3: u = (2, 0) and P2 - P3 = (-2, 0), so w = (0, 0) has
    // no direction to normalise and the bisector formula cannot be used.
    const double p1[2] = {3.0, 1.0}, p2[2] = {-1.0, 1.0}, p3[2] = {1.0, 1.0}, other[2] = {0.0, 0.0};
    double point[2] = {0.0, 0.0};
    KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(p1, p2, p3, other, other, other, 4, point, nullptr);
    // |P1 P3| = 2 along +y from the vertex.
    EXPECT_NEAR(1.0, point[0], 1e-12);
    EXPECT_NEAR(3.0, point[1], 1e-12);
}

class DescriptionComparison : public VelmoraTest {
protected:
    // Point 3 is the same in each description built here, so a differing result can only come from
    // points 1 and 2 (the ends) or 4 and 5 (the anchors).
    static KyrAnnDescription Described(KyrMathPoint2D p1, KyrMathPoint2D p2, KyrMathPoint2D p4, KyrMathPoint2D p5) {
        KyrAnnDescription description;
        description.SetPoint(1, p1);
        description.SetPoint(2, p2);
        description.SetPoint(3, {50.0, 50.0});
        description.SetPoint(4, p4);
        description.SetPoint(5, p5);
        return description;
    }
};

TEST_F(DescriptionComparison, PointsMatchStraightOrCrossedWithinTheResolution) {
    // Offsets are multiples of the tolerance itself: 0.5 r must still match and 2 r must not,
    // whatever its value is.
    const double r = KyrDibTolerances::GetTolerance(1);
    const KyrAnnDescription given = Described({0.0, 0.0}, {10.0, 0.0}, {0.0, -5.0}, {10.0, -5.0});
    struct Case {
        const char* what;
        KyrAnnDescription other;
        HRESULT distance, radius;  // the answer for a distance (type 0) and for a radius (type 5)
    };
    // A distance needs ends and anchors to match in the same order, both straight or both crossed;
    // in the two mixed cases each pair matches alone, yet the answer is E_FAIL. A radius looks at
    // the ends only, so moved or swapped anchors do not matter to it.
    const Case cases[] = {
        {"the same", given, S_OK, S_OK},
        {"within the resolution", Described({0.5 * r, 0.0}, {10.0, 0.5 * r}, {0.0, -5.0 + 0.5 * r}, {10.0, -5.0}),
         S_OK, S_OK},
        {"crossed", Described({10.0, 0.0}, {0.0, 0.0}, {10.0, -5.0}, {0.0, -5.0}), S_OK, S_OK},
        {"point 1 beyond the resolution", Described({2.0 * r, 0.0}, {10.0, 0.0}, {0.0, -5.0}, {10.0, -5.0}), E_FAIL,
         E_FAIL},
        {"anchors elsewhere", Described({0.0, 0.0}, {10.0, 0.0}, {0.0, -7.0}, {10.0, -7.0}), E_FAIL, S_OK},
        {"ends crossed, anchors straight", Described({10.0, 0.0}, {0.0, 0.0}, {0.0, -5.0}, {10.0, -5.0}), E_FAIL,
         S_OK},
        {"ends straight, anchors crossed", Described({0.0, 0.0}, {10.0, 0.0}, {10.0, -5.0}, {0.0, -5.0}), E_FAIL,
         S_OK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.distance, KyrDrwDimExpertToolbox::CompareDescriptions(0, given, c.other)) << c.what;
        // These are the types that the first test places at P2.
        for (int type : {5, 9, 23})
            EXPECT_EQ(c.radius, KyrDrwDimExpertToolbox::CompareDescriptions(type, given, c.other)) << c.what;
    }
}
}  // namespace
