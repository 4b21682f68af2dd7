// The 2D annotation representation with "Kyr_AnnotA2XMigration" defined for the whole process (empty: a defined
// variable counts, whatever its value): the host's own drawing, in which identifiers take no part and the
// do-not-draw mark is not applied by the representation.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Kyr2DAnnotationRep.h"
#include "KyrEnvironment.h"
#include "KyrGraphicPrimitive.h"
#include "KyrRender.h"
#include "Kyr_AnnotA2XMigration.h"
#include "VelmoraTest.h"

class AnnotA2XMigration : public VelmoraTest {
  protected:
    void SetUp() override {
        const char* value = std::getenv("Kyr_AnnotA2XMigration");
        ASSERT_NE(nullptr, value) << "this program runs with Kyr_AnnotA2XMigration defined";
        ASSERT_STREQ("", value);
    }
};

TEST_F(AnnotA2XMigration, TheRepresentationIsDrawnByTheHostsOwnDrawing) {
    EXPECT_TRUE(Kyr_AnnotA2XMigration::IsDefined());
    Kyr2DAnnotationRep rep;
    const float points[4] = {0, 0, 1, 1};
    auto* first = new Kyr2DLineGP(points, 2, 1, 0);
    auto* second = new Kyr2DLineGP(points, 2, 1, 0);
    KyrGraphicAttributeSet hidden;
    hidden.SetDoNotDraw(true);
    rep.AddGP(0, first, KyrGraphicAttributeSet(), 2000001);
    rep.AddGP(0, second, hidden, 1000000);
    KyrRender render;
    render.Refuse(2000001);
    rep.DrawShading(render, 0);
    ASSERT_EQ(2u, render.GetDrawn().size());
    EXPECT_EQ(first, render.GetDrawn()[0].primitive);
    EXPECT_FALSE(render.GetDrawn()[0].identified);
    EXPECT_EQ(second, render.GetDrawn()[1].primitive);
    EXPECT_TRUE(render.GetDrawn()[1].set.IsDoNotDraw());
}

TEST_F(AnnotA2XMigration, TheSwitchIsReadOnceAtLoad) {
    KyrHideEnvOverlay("Kyr_AnnotA2XMigration");
    ASSERT_EQ(nullptr, KyrGetEnv("Kyr_AnnotA2XMigration"));
    EXPECT_TRUE(Kyr_AnnotA2XMigration::IsDefined());
}
