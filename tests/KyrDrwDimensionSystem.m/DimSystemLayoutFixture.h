// Systems of built distances and angles in a view drawn at scale 2, laid out by the library's own line-up.
#pragma once
#include <cmath>

#include "DimSystemRepositionFixture.h"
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
};
