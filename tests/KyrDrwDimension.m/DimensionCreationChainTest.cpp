// The steps a creation from selections runs, driven one by one in the test view: the expert toolbox's geometry
// connection and description, the startup instantiated in the view, its dressing, its dimension line, then its
// first building and styling, on two points 50 apart, a circle of radius 20 and two perpendicular lines.
#include "CreationScene.h"
#include "DimFactorySteps.h"
#include "KyrIDrwDimDimensionMdl.h"

namespace {
// What the expert toolbox gives a creation.
struct Connected {
    HRESULT status = E_FAIL;
    KyrDrwDimType type{};
    int kind = 0, strength = 0;
    KyrIAnnGeometryConnection_var connection;
    KyrListValKyrBaseUnknown_var limiting;
    KyrAnnDescription description;
    KyrDimPositioningDomain domain{};
    double shift = 0.0;
    KyrDrwDimAngleSector sector{};
};

class DimensionCreationChain : public CreationScene {
protected:
    Connected Connect(int type) {
        requested = type;
        Connected made;
        const KyrIDrwConnector_var none[3];
        made.status = KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
            KyrDrwDimType(type), drawing.view.get(), selections, nullptr, KyrDrwDimMeasuringMode(3),
            KyrDrwDimRepresentationMode(3), nullptr, 5.0, 2, 1, none, made.type, made.kind, made.strength,
            made.connection, made.limiting, made.description, made.domain, made.shift, made.sector, false);
        return made;
    }
    // The startup instantiated in the view, dressed on the connection, its line measuring as asked at the shift
    // and in the domain the toolbox gave, and built as a creation from selections builds it (the feature's own
    // update, then a build after the move of its points).
    HRESULT Make(Connected& made) {
        feature = drawing.Instanciate("DrwDimension");
        if (!feature) return E_FAIL;
        const HRESULT dressed = DimFactorySteps::Dress(feature.get(), made.connection.get(), made.type, 0,
                                                       KyrDrwDimStrength(made.strength));
        if (FAILED(dressed)) return dressed;
        dimension = KyrIDrwDimDimension_var(feature.get());
        KyrIDrwDimDimensionMdl_var model(feature.get());
        if (!dimension || !model || FAILED(model->SetDirection(3, 3, KyrBaseUnknown_var(), 0.0))) return E_FAIL;
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        if (!line) return E_FAIL;
        line->SetPositioningShift(made.shift);
        line->SetPositioningDomain(made.domain);
        if (made.type == 4) dimension->SetAngleSector(made.sector);
        return DimFactorySteps::BuildDimension(dimension.get(), made.type, drawing.view.get(), nullptr,
                                               KyrDrwDimStrength(made.strength), KyrDrwDimRepresentationMode(3),
                                               made.description, nullptr, 0, 0);
    }
    // The chain on the selections made: the toolbox gives the type and the value, and the dimension made on
    // its connection keeps them with the description's dimension line, built in an update and then in mode 15.
    void Run(int type, double value) {
        Connected made = Connect(type);
        ASSERT_EQ(S_OK, made.status);
        EXPECT_EQ(type, made.type);
        EXPECT_NEAR(value, made.description.GetValue(), kTolerance);
        const KyrMathPoint2D d1 = made.description.GetPoint(1), d2 = made.description.GetPoint(2);
        ASSERT_EQ(S_OK, Make(made)) << ::testing::PrintToString(Checks());
        ExpectBuilt(dimension.get(), value, d1, d2);
        EXPECT_EQ(1, LiveDimensions());
        EXPECT_EQ((std::vector<int>{10, 15}), ConstraintRepresentationJournal::Of(made.connection.get()).computeModes);
        EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    }

    KyrISpecObject_var feature;
    KyrIDrwDimDimension_var dimension;
};

TEST_F(DimensionCreationChain, TwoPointsFiftyApartGiveADistanceOfFifty) {
    Point({0.0, 0.0});
    Point({50.0, 0.0});
    Run(0, 50.0);
}

TEST_F(DimensionCreationChain, ACircleOfRadiusTwentyGivesARadiusOfTwenty) {
    Circle({10.0, 10.0}, 20.0);
    Run(5, 20.0);
}

TEST_F(DimensionCreationChain, TwoPerpendicularLinesGiveARightAngle) {
    Line({0.0, 0.0}, {40.0, 0.0});
    Line({0.0, 0.0}, {0.0, 40.0});
    Run(4, KyrPI / 2.0);
}
}  // namespace
