// The members of a system moved by an offset: the base member's line goes along the line it is measured on,
// the others follow from the base member's new line; members are built distances whose lines the build places
// through the point their value is moved to.
#include <cmath>
#include <limits>

#include "CCPTestDoubles.h"
#include "DimSystemFixture.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrvaModel.h"
#include "TestElements.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestGeometryConnection.h"

class DimSystemReposition : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContracts();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwDimension",
                                                        KyrStandInAssociativeObservable | KyrStandInProperties));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwEltInView, KyrEDrwAnnotationEltInView>("DrwDimension")));
        TestDimRepresentation::Attach();
        KyrvaModel::SetCurrent(drawing->LegacyModel());
    }
    void TearDown() override {
        constraints.clear();
        DimSystemFixture::TearDown();
    }
    // A built distance (type 0, or 1 for an offset distance) measuring (x0, y) to (x1, y), its line at lineY.
    KyrISpecObject_var BuiltDistance(double x0, double x1, double y, double lineY, int type = 0) {
        TestDimension dimension = DimensionBuilder::NewDressedDimension(*drawing, type, true);
        KyrISpecObject_var constraint = drawing->MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& connection = TestGeometryConnection::Of(constraint.get());
        connection.constraintType = 2;
        connection.geometries = {MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry),
                                 MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        EXPECT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
        representation.measuresDistance = true;
        representation.measured[0] = KyrMathPoint2D(x0, y);
        representation.measured[1] = KyrMathPoint2D(x1, y);
        KyrIDrwDimDimension_var object(dimension.feature.get());
        double d1[2] = {x0, lineY}, d2[2] = {x1, lineY}, d3[2] = {(x0 + x1) / 2, lineY};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {x0, y}, e2[2] = {x1, y}, ec[2] = {(x0 + x1) / 2, y};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        object->MoveDimLine(KyrMathPoint2D((x0 + x1) / 2, lineY), 1);
        constraints.push_back(constraint);
        return dimension.feature;
    }
    static double LineY(KyrBaseUnknown* member) {
        double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
        KyrIDrwDimDimension_var(member)->GetDimensionLine()->GetPoints(a, b, c);
        EXPECT_NEAR(a[1], b[1], 1e-9);
        return a[1];
    }
    HRESULT Reposition(KyrBaseUnknown* system, double offset, int mode = 2, const KyrMathPoint2D* point = nullptr) {
        const double offsets[2] = {0.0, offset};
        return KyrIDrwDimSystemMdl_var(system)->RepositionMembers(offsets, mode, 0, point);
    }
    std::vector<KyrISpecObject_var> constraints;
};

TEST_F(DimSystemReposition, AStackedSystemMovesEveryLineByTheOffsetAndMirrorsOnceTheBaseCrosses) {
    struct Row {
        const char* name;
        double offset;
        double base, second;  // the lines' heights after
    };
    // Anchors at y = -10; the base line 15 above them, the second 25 above.
    const Row rows[] = {
        {"outwards", 7.0, 12.0, 22.0},
        {"inwards, still above the anchors", -5.0, 0.0, 10.0},
        // Past the anchors: the base line ends 15 below them, the second is mirrored to 25 below.
        {"across the reference", -30.0, -25.0, -35.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var system = NewSystem(0);
        KyrISpecObject_var base = BuiltDistance(0, 50, -10, 5);
        KyrISpecObject_var second = BuiltDistance(0, 80, -10, 15);
        ASSERT_DOUBLE_EQ(5.0, LineY(base.get()));
        ASSERT_EQ(S_OK, Take(system.get(), base.get()));
        ASSERT_EQ(S_OK, Take(system.get(), second.get()));
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
        ASSERT_EQ(S_OK, Reposition(system.get(), row.offset));
        EXPECT_NEAR(row.base, LineY(base.get()), 1e-9);
        EXPECT_NEAR(row.second, LineY(second.get()), 1e-9);
    }
}

TEST_F(DimSystemReposition, OffsetDistancesOfAChainedSystemComeOntoTheBaseLine) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltDistance(0, 50, -10, 5, 1);
    KyrISpecObject_var second = BuiltDistance(50, 90, -10, 20, 1);
    KyrISpecObject_var third = BuiltDistance(90, 100, -10, -4, 1);
    for (auto* member : {base.get(), second.get(), third.get()}) ASSERT_EQ(S_OK, Take(system.get(), member));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(1);
    KyrIDrwDimDimensionMdl_var(second.get())->SetExtLine3DFlag(1);
    ASSERT_EQ(S_OK, Reposition(system.get(), 3.0));
    EXPECT_NEAR(8.0, LineY(base.get()), 1e-9);
    EXPECT_NEAR(8.0, LineY(second.get()), 1e-9);
    EXPECT_NEAR(8.0, LineY(third.get()), 1e-9);
    // The members placed on the base line measure in the view again.
    EXPECT_EQ(0, KyrIDrwDimDimensionMdl_var(second.get())->IsExtLine3D());
}

TEST_F(DimSystemReposition, OffsetDistancesOfAStackedSystemOnTheirAnchorsStepByTen) {
    // The base line lies on its anchors (t = 0): each other member goes 10 farther per rank.
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltDistance(0, 50, 0, 0, 1);
    KyrISpecObject_var second = BuiltDistance(0, 70, 0, 3, 1);
    KyrISpecObject_var third = BuiltDistance(0, 90, 0, 4, 1);
    for (auto* member : {base.get(), second.get(), third.get()}) ASSERT_EQ(S_OK, Take(system.get(), member));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    ASSERT_EQ(S_OK, Reposition(system.get(), 0.0));
    EXPECT_NEAR(0.0, LineY(base.get()), 1e-9);
    EXPECT_NEAR(10.0, LineY(second.get()), 1e-9);
    EXPECT_NEAR(20.0, LineY(third.get()), 1e-9);
}

TEST_F(DimSystemReposition, AChainedBaseOnItsAnchorsGoesToTheGivenPoint) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltDistance(0, 50, 0, 0, 1);
    ASSERT_EQ(S_OK, Take(system.get(), base.get()));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(1);
    const KyrMathPoint2D point(25, 17);
    ASSERT_EQ(S_OK, Reposition(system.get(), 4.0, 2, &point));
    EXPECT_NEAR(17.0, LineY(base.get()), 1e-9);
}

TEST_F(DimSystemReposition, RefusedArgumentsMoveNothing) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var base = BuiltDistance(0, 50, -10, 5);
    ASSERT_EQ(S_OK, Take(system.get(), base.get()));
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const KyrMathPoint2D badPoint(nan, 0);
    struct Row {
        const char* name;
        int mode;
        double offset;
        const KyrMathPoint2D* point;
    } rows[] = {
        {"mode 1", 1, 5.0, nullptr},
        {"mode 3", 3, 5.0, nullptr},
        {"an offset that is no number", 2, nan, nullptr},
        {"an infinite offset", 2, std::numeric_limits<double>::infinity(), nullptr},
        {"a point that is no number", 2, 5.0, &badPoint},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(E_INVALIDARG, Reposition(system.get(), row.offset, row.mode, row.point));
        EXPECT_DOUBLE_EQ(5.0, LineY(base.get()));
    }
    EXPECT_EQ(E_INVALIDARG, KyrIDrwDimSystemMdl_var(system.get())->RepositionMembers(nullptr, 2, 0, nullptr));
}

TEST_F(DimSystemReposition, AnEmptySystemHasNoBaseMember) {
    KyrISpecObject_var system = NewSystem(2);
    EXPECT_EQ(E_FAIL, Reposition(system.get(), 5.0));
}
