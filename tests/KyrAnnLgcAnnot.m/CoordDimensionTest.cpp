// The legacy coordinate dimension: its coordinates from stored parameters in 2D and 3D, a missing coordinate,
// a coordinate that is no stored parameter reported and read as 0, its type, and its numerical properties over its one
// format.
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwCoordDimension.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwNumericalProperties.h"
#include "LgcTextFixture.h"
#include "TestDescriptions.h"
#include "TestStandard.h"

// Drives the legacy coordinate dimension by writing raw attributes on a feature and reading them
// back through the feature's interfaces. SetUp makes a "DrwCoordDimension" feature in the
// fixture's drawing and keeps two handles on it: feature, through which tests store attributes,
// and coord, through which they read. Two tests call SetUp again inside their loops, so that each
// case starts from a new feature. The last test leaves these handles alone and makes its own
// feature after a standard has been applied to the drawing.
class LgcCoordDimension : public LgcTextFixture {
protected:
    void SetUp() override {
        feature = drawing.MakeFeature("DrwCoordDimension", "Coordinate");
        coord = feature.get();
        ASSERT_TRUE(coord);
    }
    // The attribute and the parameter it holds get the same name. The adopted temporary lives
    // until the end of the statement, so the pointer from get() is valid during the call.
    void SetCoordinate(const char* name, double value) {
        SetComponent(feature, name, KyrAdopt(new KyrPnxParm("RealParameter", name, value)).get());
    }
    KyrISpecObject_var feature;
    KyrIDrwCoordDimension_var coord;
};

TEST_F(LgcCoordDimension, TheCoordinatesOfATwoAndAThreeDimensionalPoint) {
    struct Case {
        const char* what;
        int type3D;  // -1: no attribute
        double z;
    };
    // The stored Z is 30 in all three cases. It is read only when Type3D is present and true; an
    // absent or false Type3D gives 0.
    const Case cases[] = {{"no Type3D", -1, 0.0}, {"Type3D false", 0, 0.0}, {"Type3D true", 1, 30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetCoordinate("LitDimensionedX", 10.0);
        SetCoordinate("LitDimensionedY", 20.0);
        SetCoordinate("LitDimensionedZ", 30.0);
        if (c.type3D >= 0) SetBoolean(feature, "Type3D", c.type3D == 1);
        // z starts at -1, so an expected 0 proves that the call wrote it.
        double x = 0, y = 0, z = -1;
        coord->GetCoordinates3D(x, y, z);
        EXPECT_EQ(10.0, x);
        EXPECT_EQ(20.0, y);
        EXPECT_EQ(c.z, z);
        x = y = 0;
        coord->GetCoordinates2D(x, y);
        EXPECT_EQ(10.0, x);
        EXPECT_EQ(20.0, y);
        // Starts as the opposite of the expected answer, so an IsType3D that left its argument
        // alone would fail the check.
        bool is3D = c.type3D != 1;
        EXPECT_EQ(S_OK, coord->IsType3D(is3D));
        EXPECT_EQ(c.type3D == 1, is3D);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcCoordDimension, AMissingCoordinateReadsZero) {
    SetCoordinate("LitDimensionedX", 10.0);
    // "LitDimensionedY" defined without value, "LitDimensionedZ" not at all.
    Defined(feature, "LitDimensionedY", KyrSpecKindComponent);
    // Without a true Type3D, z would read 0 whatever is stored, and the missing Z would go
    // untested.
    SetBoolean(feature, "Type3D", true);
    double x = 0, y = -1, z = -1;
    coord->GetCoordinates3D(x, y, z);
    EXPECT_EQ(10.0, x);
    EXPECT_EQ(0.0, y);
    EXPECT_EQ(0.0, z);
    EXPECT_TRUE(Checks().empty());
}

// A coordinate that holds no stored parameter comes from a damaged or foreign drawing: each is reported, reads 0,
// and the others still read their values.
TEST_F(LgcCoordDimension, ACoordinateThatIsNoStoredParameterIsReportedAndReadsZero) {
    for (const char* damaged : {"LitDimensionedX", "LitDimensionedY", "LitDimensionedZ"}) {
        SCOPED_TRACE(damaged);
        SetUp();
        // The journal is emptied in each round because exactly one report is expected per damaged
        // coordinate.
        ClearChecks();
        SetCoordinate("LitDimensionedX", 10.0);
        SetCoordinate("LitDimensionedY", 20.0);
        SetCoordinate("LitDimensionedZ", 30.0);
        SetBoolean(feature, "Type3D", true);
        // Comes after the three stored parameters, so that it replaces one of them and leaves the
        // other two readable.
        SetComponent(feature, damaged, Feature("DrwSubText", "NotAParameter"));
        double x = -1, y = -1, z = -1;
        coord->GetCoordinates3D(x, y, z);
        EXPECT_EQ(std::string(damaged) == "LitDimensionedX" ? 0.0 : 10.0, x);
        EXPECT_EQ(std::string(damaged) == "LitDimensionedY" ? 0.0 : 20.0, y);
        EXPECT_EQ(std::string(damaged) == "LitDimensionedZ" ? 0.0 : 30.0, z);
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ("ON POINTER ", Checks()[0].kind);
        EXPECT_EQ("NULL_var != param", Checks()[0].detail);
    }
}

TEST_F(LgcCoordDimension, ItsTypeAndItsTextAreThoseOfACoordinateDimension) {
    KyrIDrwAnnotationComponent_var component(feature.get());
    ASSERT_TRUE(component);
    EXPECT_EQ("AnnCoordDimension", std::string(component->GetType().CastToCharPtr()));
    AddSubText(feature, "X 10");
    ASSERT_TRUE(coord->GetSubText(1));
    EXPECT_EQ("X 10", coord->GetSubText(1)->GetText(0).str());
}

TEST_F(LgcCoordDimension, NumericalDescriptionsOfTypeOneOnlyGoToItsOneFormat) {
    KyrDrwNumDispDescr metric, angle;
    FillNumDisp(metric, "NUM.DIMM");
    FillNumDisp(angle, "NUM.ADMS");
    // Set after FillNumDisp and on the angle description only, so NDType is the setting that this
    // test makes different between the two.
    angle.Valuate("NDType", "2");
    metric.CreateDescriptionInModel();
    angle.CreateDescriptionInModel();
    TestStandard standard{"ISO"};
    standard.ApplyTo(drawing);
    // Made after the standard is applied; the feature from SetUp is not used here.
    KyrISpecObject_var legacy = drawing.MakeFeature("DrwCoordDimension", "Coordinate.2");
    KyrIDrwNumericalProperties_var properties(legacy.get());
    KyrIDrwDimFormat_var format(legacy.get());
    ASSERT_TRUE(properties);
    ASSERT_TRUE(format);
    for (NumPropType kind : {NumPropMainValue, NumPropDualValue, NumPropMainSecondValue, NumPropDualSecondValue}) {
        SCOPED_TRACE(kind);
        // The refusal must also leave the format untouched, which the empty format name below
        // confirms.
        EXPECT_EQ(E_INVALIDARG, properties->SetNumericalDescription(kind, "NUM.ADMS"));
    }
    KyrUnicodeString name;
    format->GetFormatName(name);
    EXPECT_TRUE(name.Strip().IsEmpty());
    // Written as the dual second value and read back as the main value: the same name comes back
    // because both kinds reach the one format.
    EXPECT_EQ(S_OK, properties->SetNumericalDescription(NumPropDualSecondValue, "NUM.DIMM"));
    format->GetFormatName(name);
    EXPECT_EQ("NUM.DIMM", name.Strip().str());
    EXPECT_EQ(S_OK, properties->GetNumericalDescription(NumPropMainValue, name));
    EXPECT_EQ("NUM.DIMM", name.Strip().str());
}
