// Whether a dimension can be built, from its reference holder and the availability of its parents.
#include <gtest/gtest.h>

#include <vector>

#include "DimensionBuilder.h"
#include "KyrAnnAnnotable.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DCircle.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrInternalCheck.h"
#include "KyrPnx.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "ConstraintDYS.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrICstFactory.h"
#include "SketchConstraint.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

class DimAvailability : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        SetCreationType(1);
    }
    void SetInst(int value, int slot) const {
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(value, slot);
    }
    void SetCreationType(int type) const { SetInst(type, DimensionInstanceBlock.CreationType().SlotIndex); }
    void SetDimType(int type) const { SetInst(type, DimensionInstanceBlock.DimType().SlotIndex); }
    // A geometry connection of the constraint type over the parents (the view's 2D sketch constraint), made the
    // dimension's holder.
    void Connect(int constraintType, const std::vector<KyrBaseUnknown_var>& parents) {
        connection = MakeSketchConstraint(drawing, constraintType, parents);
        ASSERT_TRUE(connection);
        SetHolder(connection.get());
    }
    // The same on the view's hybrid constraint between the two parents.
    void ConnectHybrid(int constraintType, const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second) {
        KyrICstFactory_var factory(drawing.view.get());
        ASSERT_TRUE(factory);
        connection = KyrISpecObject_var(factory
                                            ->CreateConstraint(constraintType, first.get(), second.get(), nullptr,
                                                               KyrUnicodeString("Measured"), 0.0)
                                            .get());
        ASSERT_TRUE(connection);
        auto* made = dynamic_cast<ConstraintDYS*>(connection->GetImpl());
        ASSERT_TRUE(made);
        made->SetHybrid(true);
        SetHolder(connection.get());
    }
    // A geometry connection feature, which is no constraint, made the dimension's holder.
    void ConnectWithoutConstraint() {
        connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        ASSERT_TRUE(connection);
        ASSERT_FALSE(KyrIAnnDimConstraintGeomHandler_var(connection.get()));
        SetHolder(connection.get());
    }
    KyrBaseUnknown_var Wireframe() const { return MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry); }
    static KyrBaseUnknown_var Curve() {
        auto line = KyrAdopt(new KyrDMLine2D({0.0, 0.0}, {10.0, 0.0}));
        return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
    }
    KyrBaseUnknown_var Connector(bool furtive) const {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(geometry.get());
        connector->SetOnFurtiveGeom(furtive);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }

    KyrISpecObject_var connection;
    KyrBaseUnknown_var geometry = Wireframe();
};

TEST_F(DimAvailability, TheHolderDecidesWhetherTheParentsAreAsked) {
    EXPECT_EQ(0, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));  // no holder
    SetHolder(MarkedElement<KyrIDrwDimRepresentation>(IID_KyrIDrwDimRepresentation).get());
    EXPECT_EQ(5, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));
    SetHolder(Wireframe().get());  // neither feature nor representation
    EXPECT_EQ(0, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));
    SetCreationType(5);
    EXPECT_EQ(6, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));
    EXPECT_TRUE(Checks().empty());
}

// A knowledge parameter that is no feature.
class LiteralParameter : public KyrIPnxParm {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIPnxParm ? static_cast<KyrIPnxParm*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT Valuate(double) override { return S_OK; }
    double GetValue() override { return 0.0; }
    int IsValuated() override { return 1; }
};

TEST_F(DimAvailability, ANewLiteralParameterAsHolderAnswersTheParentCheck) {
    KyrBaseUnknown_var parameter = KyrAdopt(static_cast<KyrBaseUnknown*>(new LiteralParameter));
    SetHolder(parameter.get());
    EXPECT_EQ(0, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));  // not a new literal
    KyrPnx_MarkNewLitt(parameter.get(), true);
    // The parent check finds a holder that is no geometry connection.
    EXPECT_EQ(5, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));
    KyrPnx_MarkNewLitt(parameter.get(), false);
    EXPECT_EQ(0, KyrDrwDimServices::IsDimAvailableForBuild(asDimension));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimAvailability, AFeatureHolderAnswersTheParentCheck) {
    KyrBaseUnknown_var datum = MarkedElement<KyrIAnnReferencedGeometryDatum>(IID_KyrIAnnReferencedGeometryDatum);
    struct Case {
        const char* what;
        int constraintType;
        std::vector<KyrBaseUnknown_var> parents;
        int answer;
    };
    const Case cases[] = {
        {"two wireframe parents", 2, {Wireframe(), Wireframe()}, 2},
        {"unlike parents", 2, {Wireframe(), datum}, 4},
        {"one of two missing", 2, {Wireframe()}, 1},
        {"one of two empty", 2, {Wireframe(), nullptr}, 1},
        {"two datums", 7, {datum, datum}, 3},
        {"one parent of a radius", 13, {Wireframe()}, 2},
    };
    for (const Case& c : cases) {
        Connect(c.constraintType, c.parents);
        EXPECT_EQ(c.answer, KyrDrwDimServices::IsDimAvailableForBuild(asDimension)) << c.what;
    }
}

TEST_F(DimAvailability, ConnectorsOnFurtiveGeometryFollowTheModeAndOthersDoNot) {
    Connect(2, {Connector(true), Connector(true)});
    EXPECT_EQ(2, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 1));
    EXPECT_EQ(3, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    Connect(2, {Connector(false), Connector(false)});
    EXPECT_EQ(3, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 1));
    EXPECT_EQ(3, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
}

TEST_F(DimAvailability, TheParentCheckAnswersBeforeLookingAtParentsWhenItCan) {
    // A hybrid constraint between two 2D curves asks for no parent check.
    ASSERT_NO_FATAL_FAILURE(ConnectHybrid(2, Curve(), Curve()));
    EXPECT_EQ(1, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    Connect(2, {Wireframe(), Wireframe()});
    SetCreationType(6);
    EXPECT_EQ(5, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    SetCreationType(1);
    SetHolder(drawing.MakeFeature("DrwText", nullptr, false).get());
    EXPECT_EQ(5, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    SetHolder(nullptr);
    EXPECT_EQ(0, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
}

TEST_F(DimAvailability, TheExpectedCountComesFromTheConstraintThenTheDimensionType) {
    SetDimType(24);
    Connect(0, {Wireframe()});
    EXPECT_EQ(-1, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    SetDimType(7);  // a cylinder radius may do with one parent
    EXPECT_EQ(2, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    SetDimType(0);
    EXPECT_EQ(1, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
    SetDimType(4);  // an angle on no single parent may do with one fewer
    Connect(0, {});
    EXPECT_EQ(1, KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.feature.get(), 0));
}

TEST_F(DimAvailability, AnAngleOnASingleCircleMayDoWithOneParent) {
    // A connector on ordinary geometry whose 2D geometry in the view is of that kind; version 0: none to be had.
    auto connectorOn = [&](int geometryType, double version) {
        auto* connector = new KyrDrwConnector(1);
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        connector->SetConnectorFeature(true);
        connector->AppendPointed(geometry.get());
        KyrAnnAssociativity record;
        record.SetReal(1, version);
        connector->SetAssociativity(record);
        connector->SetView(KyrIAnn2DPresentationContext_var(drawing.view.get()).get());
        connector->SetComputeAnn2DGeomMode(true);
        KyrAnnAnnotable::ScriptGeometry(
            held.get(), KyrAnn2DGeometry(geometryType, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(1.0, 0.0)}),
            KyrAnn3DGeometry());
        return held;
    };
    struct Case {
        const char* what;
        KyrBaseUnknown_var parent;
        int answer;
    };
    const Case cases[] = {
        {"a 2D circle", MarkedElement<KyrI2DCircle>(IID_KyrI2DCircle), 6},
        {"a connector on a circle", connectorOn(3, 64240.0), 3},
        {"a connector without 2D geometry", connectorOn(3, 0.0), 3},
        {"a connector on a line", connectorOn(2, 64240.0), 1},
        {"a line", Wireframe(), 1},
    };
    SetDimType(4);
    for (const Case& c : cases) {
        Connect(0, {c.parent});
        EXPECT_EQ(c.answer, KyrDrwDimServices::IsDimAvailableForBuild(asDimension)) << c.what;
    }
}

TEST_F(DimAvailability, TheConnectionItselfCanBeJudged) {
    Connect(2, {Wireframe(), Wireframe()});
    EXPECT_EQ(2, KyrDrwDimExpertToolbox::AreParentsAvailable(connection.get(), 0));
    Connect(0, {Wireframe(), Wireframe()});  // dimension type 20 expects none
    EXPECT_EQ(-1, KyrDrwDimExpertToolbox::AreParentsAvailable(connection.get(), 0));
}

TEST_F(DimAvailability, TheParentsOfAnExistingDimensionFollowItsHandler) {
    const int table[][2] = {{2, 2}, {18, 2}, {13, 1}, {19, 1}, {16, 0}, {0, 0}};
    for (const auto& entry : table) {
        Connect(entry[0], {Wireframe(), Wireframe(), Wireframe()});
        EXPECT_EQ(entry[1], KyrDrwDimServices::GetParentsNbr(asDimension.get())) << entry[0];
    }
    ASSERT_NO_FATAL_FAILURE(ConnectWithoutConstraint());
    EXPECT_EQ(0, KyrDrwDimServices::GetParentsNbr(asDimension.get()));
}

TEST_F(DimAvailability, NoDimensionIsReported) {
    EXPECT_EQ(-1, KyrDrwDimServices::IsDimAvailableForBuild(nullptr));
    EXPECT_EQ(0, KyrDrwDimServices::GetParentsNbr(nullptr));
    const std::vector<CheckReport> expected = {{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource},
                                               {KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
    ClearChecks();
    KyrISpecObject_var text = drawing.MakeFeature("DrwText", nullptr, false);
    EXPECT_EQ(1, KyrDrwDimExpertToolbox::AreParentsAvailable(text.get(), 0));
    EXPECT_EQ(1u, Checks().size());
}
}  // namespace
