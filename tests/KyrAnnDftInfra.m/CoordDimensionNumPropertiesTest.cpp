// The numerical properties of the coordinate dimension over its own format (kept in a property), and the check of a new description
// name against the drafting standard and the legacy annotation standard.
#include <algorithm>

#include "KyrDictionary.h"
#include "KyrIAnnDimension.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwNumericalProperties.h"
#include "KyrIProperty.h"
#include "KyrMetaClass.h"
#include "KyrLgcStandardDescriptions.h"
#include "KyrvaModel.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

namespace {
class Marker3D : public KyrIAnnDimension {};
}  // namespace

class CoordDimensionNumProperties : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The drafting standard knows a metric description of type 1 and an angle description of type 2.
        KyrDrwNumDispDescr metric, angle;
        FillNumDisp(metric, "NUM.DIMM");
        FillNumDisp(angle, "NUM.ADMS");
        angle.Valuate("NDType", "2");
        metric.CreateDescriptionInModel();
        angle.CreateDescriptionInModel();
        standard.ApplyTo(drawing);
        coord = drawing.Instanciate("DftCoordDimension", "Coordinate.1");
    }
    KyrIDrwDimFormat_var Format() const { return KyrIDrwDimFormat_var(coord.get()); }
    // The name the coordinate dimension's format holds, without its padding; empty before one is set.
    std::string FormatName() const {
        KyrUnicodeString name;
        Format()->GetFormatName(name);
        std::string text = name.str();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    KyrIDrwNumericalProperties_var Properties() { return KyrIDrwNumericalProperties_var(coord.get()); }
    static int Creations() {
        const auto& journal = KyrLgcStandardDescriptions::Journal();
        return static_cast<int>(std::count(journal.begin(), journal.end(), "tcucsf"));
    }

    TestDrawing drawing;
    TestStandard standard{"ISO"};
    KyrISpecObject_var coord;
};

TEST_F(CoordDimensionNumProperties, ADescriptionOfDisplayTypeTwoIsRefused) {
    ASSERT_TRUE(Properties());
    EXPECT_EQ(E_INVALIDARG, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.ADMS"));
    EXPECT_EQ("", FormatName());
}

TEST_F(CoordDimensionNumProperties, ANameTheStandardDoesNotHoldIsRefused) {
    EXPECT_EQ(E_INVALIDARG, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.NONE"));
    EXPECT_EQ("", FormatName());
}

TEST_F(CoordDimensionNumProperties, AValidNameIsWrittenIntoTheFormat) {
    int before = Creations();
    EXPECT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropDualValue, "NUM.DIMM"));
    EXPECT_EQ("NUM.DIMM", FormatName());
    EXPECT_EQ(before, Creations());
}

TEST_F(CoordDimensionNumProperties, ANameTheLegacyStandardLacksIsCreatedThereFirst) {
    // The drafting standard reads its descriptions, then the drawing's legacy standard loses them; the current
    // legacy model is another drawing's, and the description still goes into the drawing's own.
    KyrUnicodeString name;
    ASSERT_EQ(0x40202, Properties()->GetNumericalDescription(NumPropMainValue, name));
    DibStdUnitDescriptionSeq units;
    KyrIDibStandardContent_var content(KyrAdopt(drawing.drawing->GetStandard()).get());
    content->ListUnitDescriptions(units);
    ASSERT_EQ(2u, units.size());
    KyrvaModel* own = drawing.LegacyModel();
    ASSERT_NE(nullptr, own);
    own->Standard().numDisplays.clear();
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaModel::SetCurrent(other);
    EXPECT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    EXPECT_TRUE(KyrLgcStandardDescriptions::ListNumericalDisplays(other->GetMnum()).empty());
    auto records = KyrLgcStandardDescriptions::ListNumericalDisplays(own->GetMnum());
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("NUM.DIMM        ", std::string(records[0].name, 16));
    EXPECT_EQ(1, records[0].nulFac[2]);
    EXPECT_EQ("NUM.DIMM", FormatName());
}

TEST_F(CoordDimensionNumProperties, AThreeDimensionalAnnotationLeavesTheLegacyStandardAlone) {
    KyrDictionary::AttachFake(
        "DftCoordDimension", IID_KyrIAnnDimension, [] { return static_cast<KyrBaseUnknown*>(new Marker3D); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIAnnDimension*>(object); });
    DibStdUnitDescriptionSeq units;
    KyrIDibStandardContent_var content(KyrAdopt(drawing.drawing->GetStandard()).get());
    content->ListUnitDescriptions(units);
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaModel::SetCurrent(other);
    int before = Creations();
    EXPECT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    EXPECT_EQ(before, Creations());
    EXPECT_TRUE(KyrLgcStandardDescriptions::ListNumericalDisplays(other->GetMnum()).empty());
}

TEST_F(CoordDimensionNumProperties, PositiveReadStatusesAreMapped) {
    KyrIDrwNumericalProperties_var properties = Properties();
    KyrUnicodeString name;
    double precision = 0.0;
    int factors = 0, type = 0;
    // A fresh coordinate dimension's format answers its defaults with a positive status.
    EXPECT_EQ(0x40202, properties->GetNumericalDescription(NumPropMainValue, name));
    EXPECT_EQ(S_FALSE, properties->GetPrecision(NumPropMainValue, precision));
    EXPECT_DOUBLE_EQ(0.01, precision);
    EXPECT_EQ(S_FALSE, properties->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(1, factors);
    EXPECT_EQ(S_OK, properties->GetRestDisplayType(NumPropMainValue, type));
    EXPECT_EQ(1, type);
    ASSERT_EQ(S_OK, properties->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    EXPECT_EQ(S_OK, properties->GetNumericalDescription(NumPropMainValue, name));
    EXPECT_EQ(KyrUnicodeString("NUM.DIMM        "), name);
    EXPECT_EQ(S_OK, properties->GetPrecision(NumPropMainValue, precision));
    EXPECT_DOUBLE_EQ(0.01, precision);
}

TEST_F(CoordDimensionNumProperties, SettersGoToTheFormatOfEveryKind) {
    KyrIDrwNumericalProperties_var properties = Properties();
    // Nothing is stored before the format has a name.
    EXPECT_EQ(E_INVALIDARG, properties->SetPrecision(NumPropMainValue, 0.5));
    ASSERT_EQ(S_OK, properties->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    for (NumPropType kind : {NumPropMainValue, NumPropDualValue, NumPropMainSecondValue, NumPropDualSecondValue}) {
        EXPECT_EQ(S_OK, properties->SetPrecision(kind, 0.5));
        EXPECT_EQ(S_OK, properties->SetNbFactor(kind, 1));
        EXPECT_EQ(E_INVALIDARG, properties->SetNbFactor(kind, 2));
        EXPECT_EQ(E_INVALIDARG, properties->SetRestDisplayType(kind, 3));
        EXPECT_EQ(0x40201, properties->SetRestDisplayType(kind, 2));
    }
    EXPECT_DOUBLE_EQ(0.5, Format()->GetPrecision());
    EXPECT_EQ(1, Format()->GetDisplayFactor());
    EXPECT_EQ(1, Format()->GetType());
}

TEST_F(CoordDimensionNumProperties, AvailableDescriptionsAreNotImplemented) {
    KyrListValKyrUnicodeString names;
    for (NumPropType kind : {NumPropMainValue, NumPropDualSecondValue})
        EXPECT_EQ(E_NOTIMPL, Properties()->GetListOfAvailableDescriptions(kind, names));
}

TEST_F(CoordDimensionNumProperties, WithoutFormatEveryOperationAnswersEUnexpected) {
    // A coordinate dimension whose format does not answer.
    KyrDictionary::AttachFake(
        "DftCoordDimension", IID_KyrIDrwDimFormat, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    coord = drawing.Instanciate("DftCoordDimension", "Coordinate.2");
    KyrIDrwNumericalProperties_var properties = Properties();
    ASSERT_TRUE(properties);
    double precision = 0.0;
    EXPECT_EQ(E_UNEXPECTED, properties->GetPrecision(NumPropMainValue, precision));
    EXPECT_EQ(E_UNEXPECTED, properties->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
    EXPECT_EQ("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDftCoordDimensionNumProperties", Checks()[0].source);
}

TEST_F(CoordDimensionNumProperties, EachOperationGivesItsFormatBack) {
    KyrIDrwNumericalProperties_var properties = Properties();
    ASSERT_TRUE(properties);
    const ULONG before = coord->GetRefCount();
    KyrUnicodeString name;
    double precision = 0.0;
    int factors = 0;
    properties->GetNumericalDescription(NumPropMainValue, name);
    properties->GetPrecision(NumPropMainValue, precision);
    properties->SetNbFactor(NumPropMainValue, 2);
    properties->GetNbFactor(NumPropMainValue, factors);
    EXPECT_EQ(S_OK, properties->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    EXPECT_EQ(before, coord->GetRefCount());
}

TEST_F(CoordDimensionNumProperties, TheFormatIsKeptInItsOwnProperty) {
    ASSERT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    KyrIProperty_var properties(coord.get());
    EXPECT_EQ(1, properties->ExistsProperty("DftCoordDimFormatProperty"));
    KyrMetaClass* meta = KyrMetaClass::Find("KyrDftCoordDimensionFormat");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(4, meta->GetClassType());
    EXPECT_STREQ("DftCoordDimension", meta->GetLateType());
}

TEST_F(CoordDimensionNumProperties, MetaClass) {
    KyrMetaClass* meta = KyrMetaClass::Find("KyrEDftCoordDimensionNumProperties");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(4, meta->GetClassType());
    EXPECT_STREQ("DftCoordDimension", meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
}
