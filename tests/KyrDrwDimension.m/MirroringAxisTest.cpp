// The mirroring axis of a dimension: the host's point brought onto the infinite dimension line, or onto the arc
// of an angle; a failure of the host's answer is returned as it is.
#include <gtest/gtest.h>

#include "DistanceDimensionFixture.h"
#include "KyrEDftMirroringAxis.h"
#include "KyrIDftMirroringAxis.h"
#include "KyrIDrwDimDimensionLine.h"

namespace {
class MirroringAxisTest : public DistanceDimensionFixture {
protected:
    void SetLine(double ax, double ay, double bx, double by, double cx, double cy) {
        double a[2] = {ax, ay}, b[2] = {bx, by}, c[2] = {cx, cy};
        object->GetDimensionLine()->SetPoints(a, b, c);
    }
    // The host's answer with the point (x, y).
    void HostPoint(double x, double y, HRESULT status = S_OK) {
        KyrMirroringAxisScript script;
        script.status = status;
        script.first[0] = 1.0;
        script.second[1] = 1.0;
        script.point[0] = x;
        script.point[1] = y;
        KyrEDftMirroringAxis::Script(dimension.feature.get(), script);
    }
    HRESULT Axis(double point[2]) {
        KyrIDftMirroringAxis_var axis(dimension.feature.get());
        if (!axis) return E_NOINTERFACE;
        double first[2] = {-1, -1}, second[2] = {-1, -1};
        const HRESULT hr = axis->GetMirroringAxis(first, second, point);
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(1.0, first[0]);
            EXPECT_EQ(1.0, second[1]);
        }
        return hr;
    }
};

TEST_F(MirroringAxisTest, ThePointGoesOntoTheLineOrTheArc) {
    struct Case {
        int type;
        double host[2];
        double expected[2];
    };
    const Case cases[] = {
        {0, {4, 3}, {4, 0}},    // onto the line
        {0, {12, 5}, {12, 0}},  // beyond the end: the infinite line
        {4, {0, 2}, {0, 5}},    // onto the arc of radius 5
        {4, {3, 4}, {3, 4}},    // already on it
    };
    for (const Case& c : cases) {
        SetDimType(c.type);
        if (c.type == 4)
            SetLine(5, 0, 0, 5, 0, 0);
        else
            SetLine(0, 0, 10, 0, 5, 0);
        HostPoint(c.host[0], c.host[1]);
        double point[2] = {0, 0};
        EXPECT_EQ(S_OK, Axis(point)) << c.type;
        EXPECT_NEAR(c.expected[0], point[0], 1e-12) << c.type << " " << c.host[0];
        EXPECT_NEAR(c.expected[1], point[1], 1e-12) << c.type << " " << c.host[1];
    }
}

TEST_F(MirroringAxisTest, AHostFailureIsAnsweredAsItIs) {
    HostPoint(4, 3, E_OUTOFMEMORY);
    double point[2] = {7, 7};
    EXPECT_EQ(E_OUTOFMEMORY, Axis(point));
    EXPECT_EQ(7.0, point[0]);
}

TEST_F(MirroringAxisTest, APointOnTheCentreKeepsTheHostsPoint) {
    SetDimType(4);
    SetLine(5, 0, 0, 5, 0, 0);
    HostPoint(0, 0);
    double point[2] = {9, 9};
    EXPECT_EQ(S_OK, Axis(point));
    EXPECT_EQ(0.0, point[0]);
    EXPECT_EQ(0.0, point[1]);
}
}  // namespace
