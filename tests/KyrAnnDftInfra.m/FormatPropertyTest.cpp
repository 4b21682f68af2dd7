// A dimension format kept in a named property of the feature it extends, and the display factor of tolerance
// values.
#include "CORBAAny.h"
#include "KyrAnnFormatProperty.h"
#include "KyrAnnStandardDescriptionServices.h"
#include "KyrDictionary.h"
#include "KyrIProperty.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Both the format object and the fixture's Content and Store helpers use this key. With two
// different names the tests would look at a property the format never touches.
const char* const kProperty = "TestFormatProperty";

// The format property on a feature, with its writers open to the test.
class TestFormatProperty : public KyrAnnFormatProperty {
public:
    // The base class gets the property name once, here, so an object made by the registration in
    // SetUp reads and writes the same property on whichever feature it extends.
    TestFormatProperty() : KyrAnnFormatProperty(kProperty) {}
    using KyrAnnFormatProperty::DoSetDisplayFactor;
    using KyrAnnFormatProperty::DoSetName;
    using KyrAnnFormatProperty::DoSetPrecision;
    using KyrAnnFormatProperty::DoSetType;
    using KyrAnnFormatProperty::DoSetUnit;
};

// Makes a numerical display description whose NDUnit holds the family number. The family is not
// the display unit that GetFormatUnit answers: NUM.DINC is made with 2 and reads as unit 1,
// NUM.ARAD is made with 3 and reads as unit 11.
void CreateNumDisp(const char* name, int family) {
    KyrDrwNumDispDescr description;
    FillNumDisp(description, name, 1);
    description.Valuate("NDUnit", std::to_string(family).c_str());
    ASSERT_EQ(1, description.CreateDescriptionInModel()) << name;
}
}  // namespace

class FormatProperty : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The creator casts through KyrIDrwDimFormat to fix which base pointer is handed out. The
        // second function must return exactly a KyrIDrwDimFormat pointer, because the type is lost
        // in the void* and no later cast can correct it.
        KyrDictionary::AttachFake(
            "FormattedFeature", IID_KyrIDrwDimFormat,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimFormat*>(new TestFormatProperty)); },
            [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDrwDimFormat*>(object); });
        feature = drawing.MakeFeature("FormattedFeature");
        KyrIDrwDimFormat_var answered(feature.get());
        format = answered;
        // Shows that the interface is answered by the test's own class. Without this check, the
        // tests that call the DoSet methods through Format() would dereference null.
        ASSERT_TRUE(Format());
        CreateNumDisp("NUM.DIMM", 1);
        CreateNumDisp("NUM.DINC", 2);
        CreateNumDisp("NUM.ARAD", 3);
        // Drops what the set-up itself may have reported, so that the tests that count Checks()
        // see only the reports of their own calls.
        ClearChecks();
    }
    void TearDown() override {
        // The handles are given up before the base class tears down; the drawing is a member and
        // lives on until the fixture is destroyed.
        format = nullptr;
        feature = nullptr;
        VelmoraTest::TearDown();
    }
    // The interface handle does not offer the DoSet methods, so they are reached by a cast to the
    // test class. The result is null if another class answers.
    TestFormatProperty* Format() const { return dynamic_cast<TestFormatProperty*>(format.get()); }
    // The stored content, or an empty sequence.
    _SEQUENCE_CORBAAny Content() const {
        KyrIProperty_var properties(feature.get());
        CORBAAny value;
        _SEQUENCE_CORBAAny content;
        // The status of the extraction is not looked at: a missing property and a value that is no
        // sequence both come back with length 0.
        if (SUCCEEDED(properties->GetProperty(kProperty, value))) value >>= content;
        return content;
    }
    // Writes past the format object, straight into the property, so that a test can set up content
    // its setters would not produce.
    void Store(const _SEQUENCE_CORBAAny& content) const {
        CORBAAny value;
        value <<= content;
        KyrIProperty_var(feature.get())->SetProperty(kProperty, value);
    }

    TestDrawing drawing{"FormatPropertyDrawing"};
    KyrISpecObject_var feature;
    KyrIDrwDimFormat_var format;
};

TEST_F(FormatProperty, AFreshObjectAnswersTheDefaultsWithTheDefaultedStatus) {
    // Starts with text so that the comparison with the empty string proves the getter overwrites
    // its argument even when it answers a default.
    KyrUnicodeString name("kept");
    double precision = 0.0;
    int factor = 0, type = 0;
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString(), name);
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatPrecision(precision));
    EXPECT_EQ(0.01, precision);
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatDisplayFactor(factor));
    EXPECT_EQ(1, factor);
    // The type answers S_OK where the other three getters answer the defaulted status.
    EXPECT_EQ(S_OK, format->GetFormatType(type));
    EXPECT_EQ(1, type);
    // An absent property is a normal state and is not reported, unlike a property of the wrong
    // length.
    EXPECT_TRUE(Checks().empty());
    // Setters of one element need the property first.
    EXPECT_EQ(E_INVALIDARG, Format()->DoSetDisplayFactor(2));
    EXPECT_EQ(E_INVALIDARG, Format()->DoSetPrecision(0.5));
    // The refused setters must not create the property as a side effect.
    EXPECT_EQ(0u, Content().length());
}

TEST_F(FormatProperty, SettingANameCreatesTheContentAndReadsBackPadded) {
    EXPECT_EQ(S_OK, format->SetFormatName("NUM.DINC"));
    _SEQUENCE_CORBAAny content = Content();
    ASSERT_EQ(3u, content.length());
    KyrUnicodeString name;
    short factor = 0;
    double precision = 0.0;
    // The order is name, factor, precision. The factor is extracted as a short, the kind it is
    // stored in, although the getter hands out an int.
    EXPECT_TRUE(content[0] >>= name);
    EXPECT_TRUE(content[1] >>= factor);
    EXPECT_TRUE(content[2] >>= precision);
    EXPECT_EQ(KyrUnicodeString("NUM.DINC"), name);
    EXPECT_EQ(1, factor);
    EXPECT_EQ(0.01, precision);
    EXPECT_EQ(S_OK, format->GetFormatName(name));
    // The padding is added on reading: the stored element compared above has no trailing blanks.
    EXPECT_EQ(KyrUnicodeString("NUM.DINC        "), name);
    // The unit is the description's display unit.
    int unit = -1;
    EXPECT_EQ(S_FALSE, format->GetFormatUnit(unit));
    EXPECT_EQ(1, unit);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(FormatProperty, TheDisplayFactorKeepsItsLowSixteenBits) {
    // The name comes first because it creates the three elements; without it DoSetDisplayFactor
    // answers E_INVALIDARG.
    ASSERT_EQ(S_OK, Format()->DoSetName("NUM.DIMM"));
    const struct {
        // The factor is stored as a short and read back with its sign. 65537 is 0x10001, whose low
        // half is 1; 40000 does not fit and becomes 40000 - 65536 = -25536. The setter still
        // answers S_OK.
        int given, read;
    } cases[] = {{65537, 1}, {40000, -25536}, {-2, -2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(S_OK, Format()->DoSetDisplayFactor(c.given));
        int factor = 0;
        EXPECT_EQ(S_OK, format->GetFormatDisplayFactor(factor));
        EXPECT_EQ(c.read, factor);
    }
}

TEST_F(FormatProperty, ANewUnitNamesItsDefaultDescriptionAndStoresNoUnit) {
    ASSERT_EQ(S_OK, format->SetFormatName("NUM.DIMM"));
    // A factor other than the default, so that the 1 read after the change of unit shows that the
    // content was rebuilt and not merely renamed.
    ASSERT_EQ(S_OK, Format()->DoSetDisplayFactor(3));
    // Unit 11 leads to NUM.ARAD, the description made with family 3. Only its name is stored, and
    // GetFormatUnit derives the 11 from it again.
    EXPECT_EQ(S_OK, format->SetFormatUnit(11));
    KyrUnicodeString name;
    EXPECT_EQ(S_OK, format->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString("NUM.ARAD        "), name);
    EXPECT_EQ(1, format->GetDisplayFactor());
    int unit = 0;
    EXPECT_EQ(S_FALSE, format->GetFormatUnit(unit));
    EXPECT_EQ(11, unit);
    EXPECT_EQ(S_FALSE, Format()->DoSetUnit(5));
    // A type other than 1 is accepted by the adapter and stored nowhere.
    EXPECT_EQ(HRESULT(0x00040201), format->SetFormatType(2));
    EXPECT_EQ(1, format->GetType());
    EXPECT_EQ(S_OK, format->SetFormatPrecision(0.0123456));
    // The precision is rounded to six decimals: 0.0123456 becomes 0.012346.
    EXPECT_DOUBLE_EQ(0.012346, format->GetPrecision());
}

TEST_F(FormatProperty, AContentOfTwoElementsIsReportedOnEveryReadAndRebuiltByANewName) {
    _SEQUENCE_CORBAAny two(2);
    two[0] <<= KyrUnicodeString("NUM.DIMM");
    two[1] <<= static_cast<short>(2);
    Store(two);
    KyrUnicodeString name("kept");
    double precision = 0.0;
    int factor = 0;
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatName(name));
    EXPECT_EQ(KyrUnicodeString(), name);
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatPrecision(precision));
    EXPECT_EQ(0.01, precision);
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatDisplayFactor(factor));
    EXPECT_EQ(1, factor);
    EXPECT_EQ(E_INVALIDARG, Format()->DoSetDisplayFactor(2));
    EXPECT_EQ(E_INVALIDARG, Format()->DoSetPrecision(0.5));
    // The refused setters leave the short content as it was; they neither extend nor remove it.
    EXPECT_EQ(2u, Content().length());
    // One report for each of the three getters and the two setters called above.
    EXPECT_EQ(5u, Checks().size());
    for (const CheckReport& report : Checks()) EXPECT_EQ("BOOL IS FALSE", report.kind);

    // Setting a name is the way out of malformed content: it writes all three elements anew, so
    // the stored factor 2 is lost and becomes the default 1.
    EXPECT_EQ(S_OK, Format()->DoSetName("NUM.DINC"));
    _SEQUENCE_CORBAAny rebuilt = Content();
    ASSERT_EQ(3u, rebuilt.length());
    short storedFactor = 0;
    EXPECT_TRUE(rebuilt[0] >>= name);
    EXPECT_TRUE(rebuilt[1] >>= storedFactor);
    EXPECT_EQ(KyrUnicodeString("NUM.DINC"), name);
    EXPECT_EQ(1, storedFactor);
}

TEST_F(FormatProperty, AnElementOfAnotherKindIsReportedAndDefaulted) {
    ASSERT_EQ(S_OK, Format()->DoSetName("NUM.DIMM"));
    _SEQUENCE_CORBAAny content = Content();
    // The length stays at three, so only the kind of the element is wrong. The text "0.5" is not
    // converted to a number.
    content[2] <<= KyrUnicodeString("0.5");
    Store(content);
    double precision = 0.0;
    EXPECT_EQ(HRESULT(0x00040202), format->GetFormatPrecision(precision));
    EXPECT_EQ(0.01, precision);
    EXPECT_EQ(1u, Checks().size());
}

namespace {
struct DisplayFactorCase {
    int tolType, ndType, ndFact;
    const char* separator;
    const char* factor;
    double expected;
    HRESULT status;
};
}  // namespace

// The factor is taken for tolerance types 1 and 2 with display type 1, a single factor and no
// separator. The other rows change one of these conditions each. A factor of 1.0000005 is close
// enough to 1 to count as none, hence S_FALSE.
TEST(ToleranceDisplayFactor, AppliesOnlyToAPlainSingleFactorDisplay) {
    const DisplayFactorCase cases[] = {
        {1, 1, 1, "", "1000", 1000.0, S_OK},        {2, 1, 1, "", "0.5", 0.5, S_OK},
        {1, 1, 2, "", "1000", 1.0, S_FALSE},        {1, 1, 1, "", "1.0000005", 1.0, S_FALSE},
        {3, 1, 1, "", "1000", 1.0, S_FALSE},        {1, 2, 1, "", "1000", 1.0, S_FALSE},
        {1, 1, 1, ",", "1000", 1.0, S_FALSE},       {1, 1, 1, "", nullptr, 1.0, E_UNEXPECTED},
    };
    for (const DisplayFactorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tolType) + " " + std::to_string(c.ndFact) + " " + (c.factor ? c.factor : "-"));
        KyrDrwNumDispDescr numerical;
        FillNumDisp(numerical, "NUM.TEST", c.ndFact);
        numerical.Valuate("NDType", std::to_string(c.ndType).c_str());
        numerical.Valuate("NDSepar_1", c.separator);
        KyrDrwTolerDescr tolerance;
        FillToler(tolerance, "TOL", c.tolType);
        // A null factor leaves TolDispFact without a value from here, the case that answers
        // E_UNEXPECTED.
        if (c.factor) tolerance.Valuate("TolDispFact", c.factor);
        // Starts at a value no row expects, so the 1.0 of the S_FALSE and E_UNEXPECTED rows proves
        // that the call writes its result there too.
        double factor = -1.0;
        EXPECT_EQ(c.status, KyrAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(numerical, tolerance,
                                                                                               factor));
        EXPECT_EQ(c.expected, factor);
    }
}
