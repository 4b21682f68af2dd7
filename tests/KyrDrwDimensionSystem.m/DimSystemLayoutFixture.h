// Systems of built distances and angles in a view drawn at scale 2, laid out by the library's own line-up.
#pragma once
#include <cmath>

#include "DimSystemRepositionFixture.h"
#include "KyrDrwSystemEngine.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwStackedDimSystem.h"

class DimSystemLayoutFixture : public DimSystemRepositionFixture {
protected:
    static constexpr double kScale = 2.0;  // the view's scale: paper lengths count half in the view
    void SetUp() override {
        DimSystemRepositionFixture::SetUp();
        ASSERT_EQ(S_OK, view->SetScale(kScale));
    }
    // A system of the type holding the members, taken in in order.
    KyrISpecObject_var SystemOf(int type, std::initializer_list<KyrISpecObject*> members) {
        KyrISpecObject_var system = NewSystem(type);
        for (KyrISpecObject* member : members) EXPECT_EQ(S_OK, Take(system.get(), member));
        return system;
    }
    static KyrIDrwDimLineUp_var LineUpOf(KyrBaseUnknown* system) { return KyrIDrwDimLineUp_var(system); }
    static KyrMathPoint2D Point(KyrBaseUnknown* member, int which) {
        double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
        KyrIDrwDimDimension_var(member)->GetDimensionLine()->GetPoints(a, b, c);
        const double* p = which == 1 ? a : which == 2 ? b : c;
        return KyrMathPoint2D(p[0], p[1]);
    }
    static KyrMathPoint2D Anchor(KyrBaseUnknown* member, int which) {
        double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
        KyrIDrwDimDimension_var(member)->GetExtensionLine()->GetPoints(a, b, c);
        const double* p = which == 1 ? a : b;
        return KyrMathPoint2D(p[0], p[1]);
    }
    static KyrMathPoint2D ValueAt(KyrBaseUnknown* member) {
        double v[2] = {0, 0};
        KyrIDrwDimDimension_var(member)->GetValuePosition(v, 0);
        return KyrMathPoint2D(v[0], v[1]);
    }
    // The centre of the value's text box (the middle of its farthest corners) and its extent along x.
    static KyrMathPoint2D BoxCentre(KyrBaseUnknown* member) {
        KyrMathPoint2D c[4];
        KyrIDrwAnnotationComponent_var(member)->GetBox(c[0], c[1], c[2], c[3]);
        KyrMathPoint2D p, q;
        KyrDrwSystemEngine::FarthestPair({c[0], c[1], c[2], c[3]}, p, q);
        return KyrMathPoint2D((p.GetX() + q.GetX()) / 2, (p.GetY() + q.GetY()) / 2);
    }
    static double BoxLength(KyrBaseUnknown* member) {
        KyrMathPoint2D c[4];
        KyrIDrwAnnotationComponent_var(member)->GetBox(c[0], c[1], c[2], c[3]);
        double low = c[0].GetX(), high = c[0].GetX();
        for (const KyrMathPoint2D& p : c) low = std::min(low, p.GetX()), high = std::max(high, p.GetX());
        return high - low;
    }
};
