// The numerical properties of the coordinate dimension over its own format, and the check of a new description
// name against the drafting standard and the legacy annotation standard.
#include <algorithm>

#include "KyrDictionary.h"
#include "KyrIAnnDimension.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwNumericalProperties.h"
#include "KyrLgcStandardDescriptions.h"
#include "KyrvaModel.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

namespace {
// A format that stores what it is given and answers scripted statuses to its reads.
class RecordingFormat : public KyrIDrwDimFormat {
public:
    static HRESULT readStatus;
    KyrUnicodeString name = "NUM.OLD";
    double precision = 0.01;
    int factor = 1, type = 1;

    HRESULT GetFormatName(KyrUnicodeString& out) override {
        out = name;
        return readStatus;
    }
    HRESULT GetFormatUnit(int& unit) override {
        unit = 0;
        return S_OK;
    }
    HRESULT GetFormatDisplayUnit(int& unit) override {
        unit = 0;
        return S_OK;
    }
    HRESULT GetFormatPrecision(double& out) override {
        out = precision;
        return readStatus;
    }
    HRESULT GetFormatType(int& out) override {
        out = type;
        return readStatus;
    }
    HRESULT GetFormatDisplayFactor(int& out) override {
        out = factor;
        return readStatus;
    }
    HRESULT GetAvailableFormatDisplayFactor(int& factors) override {
        factors = 3;
        return S_OK;
    }
    HRESULT SetFormatName(const KyrUnicodeString& value) override {
        name = value;
        return S_OK;
    }
    HRESULT SetFormatUnit(const int&) override { return S_OK; }
    HRESULT SetFormatPrecision(const double& value) override {
        precision = value;
        return S_OK;
    }
    HRESULT SetFormatType(const int& value) override {
        if (value != 1 && value != 2) return E_INVALIDARG;
        type = value;
        return S_OK;
    }
    HRESULT SetFormatDisplayFactor(const int& value) override {
        factor = value;
        return S_OK;
    }
    int GetLabel(KyrUnicodeString& label) override { return GetFormatName(label) == S_OK; }
    int GetUnit() override { return 0; }
    int GetDisplayUnit() override { return 0; }
    double GetPrecision() override { return precision; }
    int GetType() override { return type; }
    int GetDisplayFactor() override { return factor; }
    void SetLabel(KyrUnicodeString label) override { SetFormatName(label); }
    void SetDisplayFactor(int value) override { SetFormatDisplayFactor(value); }
    void SetType(int value) override { SetFormatType(value); }
    void SetPrecision(double value) override { SetFormatPrecision(value); }
    void SetUnit(int) override {}
};
HRESULT RecordingFormat::readStatus = S_OK;

class Marker3D : public KyrIAnnDimension {};
}  // namespace

class CoordDimensionNumProperties : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        RecordingFormat::readStatus = S_OK;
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
    void AttachFormat() {
        KyrDictionary::AttachFake(
            "DftCoordDimension", IID_KyrIDrwDimFormat, [] { return static_cast<KyrBaseUnknown*>(new RecordingFormat); },
            [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDrwDimFormat*>(object); });
    }
    RecordingFormat* Format() {
        KyrIDrwDimFormat_var format(coord.get());
        return dynamic_cast<RecordingFormat*>(format.get());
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
    AttachFormat();
    ASSERT_TRUE(Properties());
    EXPECT_EQ(E_INVALIDARG, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.ADMS"));
    EXPECT_EQ("NUM.OLD", Format()->name.str());
}

TEST_F(CoordDimensionNumProperties, ANameTheStandardDoesNotHoldIsRefused) {
    AttachFormat();
    EXPECT_EQ(E_INVALIDARG, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.NONE"));
    EXPECT_EQ("NUM.OLD", Format()->name.str());
}

TEST_F(CoordDimensionNumProperties, AValidNameIsWrittenIntoTheFormat) {
    AttachFormat();
    int before = Creations();
    EXPECT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropDualValue, "NUM.DIMM"));
    EXPECT_EQ("NUM.DIMM", Format()->name.str());
    EXPECT_EQ(before, Creations());
}

TEST_F(CoordDimensionNumProperties, ANameTheLegacyStandardLacksIsCreatedThereFirst) {
    AttachFormat();
    // The drafting standard reads its descriptions, then the drawing's legacy standard loses them; the current
    // legacy model is another drawing's, and the description still goes into the drawing's own.
    KyrUnicodeString name;
    ASSERT_EQ(S_OK, Properties()->GetNumericalDescription(NumPropMainValue, name));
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
    EXPECT_EQ("NUM.DIMM", Format()->name.str());
}

TEST_F(CoordDimensionNumProperties, AThreeDimensionalAnnotationLeavesTheLegacyStandardAlone) {
    AttachFormat();
    KyrDictionary::AttachFake(
        "DftCoordDimension", IID_KyrIAnnDimension, [] { return static_cast<KyrBaseUnknown*>(new Marker3D); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIAnnDimension*>(object); });
    DibStdUnitDescriptionSeq units;
    KyrIDibStandardContent_var content(KyrAdopt(drawing.drawing->GetStandard()).get());
    content->ListUnitDescriptions(units);
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaModel::SetCurrent(other);
    int before = static_cast<int>(KyrLgcStandardDescriptions::Journal().size());
    EXPECT_EQ(S_OK, Properties()->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    EXPECT_EQ(before, static_cast<int>(KyrLgcStandardDescriptions::Journal().size()));
    EXPECT_TRUE(KyrLgcStandardDescriptions::ListNumericalDisplays(other->GetMnum()).empty());
}

TEST_F(CoordDimensionNumProperties, PositiveReadStatusesAreMapped) {
    AttachFormat();
    KyrIDrwNumericalProperties_var properties = Properties();
    KyrUnicodeString name;
    double precision = 0.0;
    int factors = 0, type = 0;
    RecordingFormat::readStatus = S_FALSE;
    EXPECT_EQ(0x40202, properties->GetNumericalDescription(NumPropMainValue, name));
    EXPECT_EQ(S_FALSE, properties->GetPrecision(NumPropMainValue, precision));
    EXPECT_EQ(S_FALSE, properties->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(S_FALSE, properties->GetRestDisplayType(NumPropMainValue, type));
    RecordingFormat::readStatus = E_FAIL;
    EXPECT_EQ(E_FAIL, properties->GetNumericalDescription(NumPropMainValue, name));
    EXPECT_EQ(E_FAIL, properties->GetPrecision(NumPropMainValue, precision));
    RecordingFormat::readStatus = S_OK;
    EXPECT_EQ(S_OK, properties->GetPrecision(NumPropMainValue, precision));
    EXPECT_DOUBLE_EQ(0.01, precision);
}

TEST_F(CoordDimensionNumProperties, SettersGoToTheFormatOfEveryKind) {
    AttachFormat();
    KyrIDrwNumericalProperties_var properties = Properties();
    for (NumPropType kind : {NumPropMainValue, NumPropDualValue, NumPropMainTolerance, NumPropDualTolerance}) {
        EXPECT_EQ(S_OK, properties->SetPrecision(kind, 0.5));
        EXPECT_EQ(S_OK, properties->SetNbFactor(kind, 2));
        EXPECT_EQ(E_INVALIDARG, properties->SetRestDisplayType(kind, 3));
    }
    EXPECT_DOUBLE_EQ(0.5, Format()->precision);
    EXPECT_EQ(2, Format()->factor);
    EXPECT_EQ(1, Format()->type);
}

TEST_F(CoordDimensionNumProperties, AvailableDescriptionsAreNotImplemented) {
    AttachFormat();
    KyrListValKyrUnicodeString names;
    for (NumPropType kind : {NumPropMainValue, NumPropDualTolerance})
        EXPECT_EQ(E_NOTIMPL, Properties()->GetListOfAvailableDescriptions(kind, names));
}

TEST_F(CoordDimensionNumProperties, WithoutFormatEveryOperationAnswersEUnexpected) {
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
    AttachFormat();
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

TEST_F(CoordDimensionNumProperties, MetaClass) {
    KyrMetaClass* meta = KyrMetaClass::Find("KyrEDftCoordDimensionNumProperties");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(4, meta->GetClassType());
    EXPECT_STREQ("DftCoordDimension", meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
}
