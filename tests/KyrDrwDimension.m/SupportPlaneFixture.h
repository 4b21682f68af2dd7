// A test with the 2D geometry of a representation's builders: a geometric container, its factory and the support
// plane z = 0 spanned by x and y, with lines, circles and polygon masks made on it.
#pragma once
#include <utility>
#include <vector>

#include "Kyr2DRepGomette.h"
#include "KyrGeoFactory.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "VelmoraTest.h"

class SupportPlaneTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
        factory = container->GetProtectedFactory();
        plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    }
    void TearDown() override {
        container->Close();
        VelmoraTest::TearDown();
    }
    KyrPLine* Line(double x1, double y1, double x2, double y2) {
        return factory->CreatePLine(KyrSurParam(x1, y1), KyrSurParam(x2, y2), plane);
    }
    KyrPCircle* Circle(double cx, double cy, double r, double start = 0.0, double end = 2.0 * 3.14159265358979323846) {
        return factory->CreatePCircle(r, KyrSurParam(cx, cy), start, end, plane);
    }
    // A new polygon mask over the corners, one line per side, its point chain closed on the first corner (every
    // corner kept, equal ones too).
    Kyr2DRepGomette* NewPolygonMask(const std::vector<std::pair<double, double>>& corners, int version,
                                    double scale = 1.0) {
        auto* points = new KyrMathSetOfPointsND(2);
        auto* sides = new KyrRawCollPV;
        for (size_t i = 0; i <= corners.size(); ++i) {
            const auto& corner = corners[i % corners.size()];
            const double xy[2] = {corner.first, corner.second};
            points->AddNewPoint(xy, -1.0);
            if (i == corners.size()) break;
            const auto& next = corners[(i + 1) % corners.size()];
            sides->Append(Line(corner.first, corner.second, next.first, next.second));
        }
        return new Kyr2DRepGomette(points, sides, version, scale);
    }

    KyrGeoContainer* container = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* plane = nullptr;
};
