// The view-to-model matrix of a drafting element: the plane of its view as a 4x4 matrix, none outside a view.
#include <gtest/gtest.h>

#include "KyrDrw2DTo3DMatrix.h"
#include "KyrDrwView.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class ViewMatrixTest : public VelmoraTest {};

TEST_F(ViewMatrixTest, AnElementInAViewMapsItsViewPointsOntoTheViewPlane) {
    TestDrawing test;
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(test.view->GetImpl());
    ASSERT_NE(nullptr, view);
    // A plane through (1, 2, 3) whose first direction is +Y and second +Z: its normal is +X.
    view->SetViewPlane(KyrMathPlane(KyrMathPoint(1, 2, 3), KyrMathVector(0, 2, 0), KyrMathVector(0, 0, 5)));
    KyrISpecObject_var text = test.MakeFeature("DrwTable", "Table.1");
    ASSERT_TRUE(text);
    KyrDrw2DTo3DMatrix matrix(text);
    Kyr4x4Matrix* m = matrix.Get2DTo3DMatrix();
    ASSERT_NE(nullptr, m);
    float first[3], second[3], third[3], origin[3];
    m->GetComponents(first, second, third, origin);
    EXPECT_EQ((std::vector<float>{0, 1, 0}), std::vector<float>(first, first + 3));
    EXPECT_EQ((std::vector<float>{0, 0, 1}), std::vector<float>(second, second + 3));
    EXPECT_EQ((std::vector<float>{1, 0, 0}), std::vector<float>(third, third + 3));
    EXPECT_EQ((std::vector<float>{1, 2, 3}), std::vector<float>(origin, origin + 3));
    float x = 4, y = 5, z = 0;
    m->TransformPoint(x, y, z);
    EXPECT_FLOAT_EQ(1.0f, x);
    EXPECT_FLOAT_EQ(6.0f, y);
    EXPECT_FLOAT_EQ(8.0f, z);
}

TEST_F(ViewMatrixTest, AViewWithItsOwnPlaneUnsetGivesTheIdentity) {
    TestDrawing test;
    KyrISpecObject_var element = test.MakeFeature("DrwTable", "Table.1");
    KyrDrw2DTo3DMatrix matrix(element);
    ASSERT_NE(nullptr, matrix.Get2DTo3DMatrix());
    EXPECT_TRUE(matrix.Get2DTo3DMatrix()->IsIdentity());
}

TEST_F(ViewMatrixTest, AnElementInNoViewOrNoElementHasNoMatrix) {
    TestDrawing test;
    KyrISpecObject_var outside = test.MakeFeature("DrwTable", "Table.2", false);
    ASSERT_TRUE(outside);
    EXPECT_EQ(nullptr, KyrDrw2DTo3DMatrix(outside).Get2DTo3DMatrix());
    EXPECT_EQ(nullptr, KyrDrw2DTo3DMatrix(nullptr).Get2DTo3DMatrix());
    // The view itself is in no view.
    EXPECT_EQ(nullptr, KyrDrw2DTo3DMatrix(KyrBaseUnknown_var(test.view.get())).Get2DTo3DMatrix());
}
