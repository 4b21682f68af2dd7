// A drawing whose view answers its geometry queries (KyrIAnnViewSpec) through the library, with the host features
// that define other kinds of views.
#pragma once
#include "GeneratedViews.h"
#include "KyrIAnnViewSpec.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class ViewSpecTest : public VelmoraTest {
protected:
    void SetUp() override {
        spec = KyrIAnnViewSpec_var(drawing.view.get());
        ASSERT_TRUE(spec);
        view = GeneratedViews::ViewOf(drawing.view.get());
        ASSERT_TRUE(view);
    }
    void TearDown() override {
        spec = nullptr;
        VelmoraTest::TearDown();
    }
    // The geometry queries of a host feature.
    static KyrIAnnViewSpec_var SpecOf(KyrBaseUnknown* feature) { return KyrIAnnViewSpec_var(feature); }

    TestDrawing drawing;
    KyrDrwView* view = nullptr;
    KyrIAnnViewSpec_var spec;
};
