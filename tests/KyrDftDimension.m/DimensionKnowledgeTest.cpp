// A drafting dimension seen by the knowledge engine: the parameters made for its names, in their order and kinds,
// from the dimension's data; the names written back, each write refreshing the text properties once; the
// parameters it publishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "BuildRecordingFixture.h"
#include "DimConstraintFixture.h"
#include "DimensionStatusColor.h"
#include "KyrCstModes.h"
#include "KyrDictionary.h"
#include "KyrDrwDimKnowledgeNames.h"
#include "KyrDrwDimValueComponent.h"
#include "KyrDrwDimValueEarlyExt.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIInstance.h"
#include "KyrIInstanceAttributes.h"
#include "KyrIParmPublisher.h"
#include "KyrIValue.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrPnxParm.h"
#include "KyrRegistration.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimensionInstance";

class DimensionKnowledge : public DimConstraintFixture {
protected:
    // The dimension's model records the builds a refresh of its text properties asks for.
    void SetUp() override {
        BuildRecordingModel::Attach();
        DimConstraintFixture::SetUp();
    }
    KyrIInstanceAttributes_var Attributes() { return KyrIInstanceAttributes_var(dimension.feature.get()); }
    // The parameter made for the name (null when none).
    KyrPnxParm* Read(const char* name) {
        held = nullptr;
        EXPECT_EQ(S_OK, Attributes()->GetValue(name, held));
        return KyrPnxParm::FromComponent(held.get());
    }
    KyrIDrwDimValue_var Value() { return asDimension->GetValue(); }
    // A volatile parameter of the kind holding the value, to write.
    static KyrBaseUnknown_var Boolean(bool value) { return Made(new KyrPnxParm("BooleanParameter", "v", value)); }
    static KyrBaseUnknown_var Real(double value) { return Made(new KyrPnxParm("RealParameter", "v", value)); }
    static KyrBaseUnknown_var Integer(int value) { return Made(new KyrPnxParm("IntegerParameter", "v", value)); }
    static KyrBaseUnknown_var Text(const char* text) {
        return KyrBaseUnknown_var(static_cast<KyrIValue*>(KyrPnxParm::MakeText("v", text).get()));
    }
    static KyrBaseUnknown_var Made(KyrPnxParm* made) {
        auto held = KyrAdopt(made);
        return KyrBaseUnknown_var(static_cast<KyrIValue*>(held.get()));
    }
    // The refreshes of the text properties: the model's builds in mode 20.
    int Refreshes() {
        auto* recording = dynamic_cast<BuildRecordingModel*>(model.get());
        EXPECT_NE(nullptr, recording);
        return recording ? int(std::count(recording->builds.begin(), recording->builds.end(), 20)) : -1;
    }

    KyrBaseUnknown_var held;
};

TEST_F(DimensionKnowledge, TheInstanceIsOfTheTypeDrwDimensionAndItsNamesAreTheTable) {
    KyrIInstance_var instance(dimension.feature.get());
    ASSERT_TRUE(instance);
    KyrString type;
    EXPECT_EQ(S_OK, instance->GetType(type));
    EXPECT_EQ(KyrString("DrwDimension"), type);
    const char* const names[] = {
        "DimensionType",  "DimensionValue",   "DimOnGenItemsAttr", "DimUnUpdatableAttr", "DimFakeAttr",
        "DimDrivingAttr", "DimTrueAttr",      "Dim3DDrivedAttr",   "Dim3DDriveableAttr", "Fake",
        "MainFakeValue",  "DualFakeValue",    "UpdateKO",          "MainBeforeValue",    "MainAfterValue",
        "MainUpperValue", "MainLowerValue",   "MainSuffixValue",   "MainPrefixValue",    "DualBeforeValue",
        "DualAfterValue", "DualUpperValue",   "DualLowerValue",    "MainValueAccuracy",  "DualValueAccuracy",
        "MainFormatType", "DualFormatType",   "Underline",         "Overline",           "StrikeThru",
        "FontRatio",      "CharacterSpacing", "TextDisplayAtt",    "FrameName"};
    ASSERT_EQ(sizeof names / sizeof names[0], sizeof KyrDrwDimKnowledgeTable / sizeof KyrDrwDimKnowledgeTable[0]);
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        EXPECT_STREQ(names[i], KyrDrwDimKnowledgeTable[i].name) << i;
    // A name outside the table gives nothing.
    EXPECT_EQ(nullptr, Read("NoSuchName"));
}

TEST_F(DimensionKnowledge, ThePreparedDimensionGivesItsDataAsParametersOfTheirKinds) {
    SetDimType(0);
    Value()->SetValue(25.4);
    KyrIDrwDimFakeComponent_var fake = Value()->GetFakeComponent();
    ASSERT_TRUE(fake);
    fake->SetFakeMode(1);
    fake->SetFakeMainValue("main fake");
    fake->SetFakeDualValue("dual fake");
    KyrIDrwDimValueComponent_var main = Value()->GetMainComponent();
    ASSERT_TRUE(main);
    main->GetText()->SetTexts("before", "after", "upper", "lower");
    ASSERT_EQ(S_OK, main->GetText()->SetPSText("prefix", 1));
    ASSERT_EQ(S_OK, main->GetFormat(1)->SetFormatPrecision(0.25));
    ASSERT_EQ(S_OK, main->GetFormat(1)->SetFormatType(2));
    struct Case {
        const char* name;
        const char* type;
        double value;      // numbers
        const char* text;  // texts
    } cases[] = {
        {"DimensionType", "StringParameter", 0, "DrwDimDistance"},
        {"DimensionValue", "LengthParameter", 0.0254, nullptr},
        {"Fake", "BooleanParameter", 1, nullptr},
        {"MainFakeValue", "StringParameter", 0, "main fake"},
        {"DualFakeValue", "StringParameter", 0, "dual fake"},
        {"MainBeforeValue", "StringParameter", 0, "before"},
        {"MainAfterValue", "StringParameter", 0, "after"},
        {"MainUpperValue", "StringParameter", 0, "upper"},
        {"MainLowerValue", "StringParameter", 0, "lower"},
        {"MainPrefixValue", "StringParameter", 0, "prefix"},
        {"MainSuffixValue", "StringParameter", 0, ""},  // a prefix and a suffix exclude each other
        // Without a dual value: its texts empty, its format nothing.
        {"DualBeforeValue", "StringParameter", 0, ""},
        {"DualLowerValue", "StringParameter", 0, ""},
        {"MainValueAccuracy", "RealParameter", 0.25, nullptr},
        {"MainFormatType", "IntegerParameter", 2, nullptr},
        {"DualValueAccuracy", nullptr, 0, nullptr},
        {"DualFormatType", nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KyrPnxParm* parameter = Read(c.name);
        if (!c.type) {
            EXPECT_EQ(nullptr, parameter);
            continue;
        }
        ASSERT_NE(nullptr, parameter);
        EXPECT_STREQ(c.type, parameter->GetLateType());
        EXPECT_EQ(KyrUnicodeString(c.name), parameter->GetName());
        if (c.text) {
            KyrUnicodeString text;
            EXPECT_EQ(S_OK, parameter->AsString(text));
            EXPECT_EQ(KyrUnicodeString(c.text), text);
        } else {
            EXPECT_NEAR(c.value, parameter->Value(), 1e-12);
        }
    }
    // A new parameter on every read.
    KyrBaseUnknown_var first = (Read("Fake"), held);
    Read("Fake");
    EXPECT_NE(first.get(), held.get());
}

TEST_F(DimensionKnowledge, TheDimensionTypeAndValueFollowTheType) {
    Value()->SetValue(25.4);
    struct Case {
        int type;
        const char* text;  // null: no parameter
    } cases[] = {{0, "DrwDimDistance"},  {1, "DrwDimDistance"}, {2, "DrwDimLength"},   {3, "DrwDimLength"},
                 {22, "DrwDimLength"},   {26, "DrwDimLength"},  {4, "DrwDimAngle"},    {5, "DrwDimRadius"},
                 {8, "DrwDimRadius"},    {24, "DrwDimRadius"},  {9, "DrwDimDiameter"}, {12, "DrwDimDiameter"},
                 {25, "DrwDimDiameter"}, {14, "DrwDimChamfer"}, {13, nullptr},         {15, nullptr},
                 {21, nullptr},          {27, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetDimType(c.type);
        KyrPnxParm* parameter = Read("DimensionType");
        if (!c.text) {
            EXPECT_EQ(nullptr, parameter);
            continue;
        }
        ASSERT_NE(nullptr, parameter);
        KyrUnicodeString text;
        parameter->AsString(text);
        EXPECT_EQ(KyrUnicodeString(c.text), text);
    }
    // An angle's value is an angle parameter holding the measure unchanged.
    SetDimType(4);
    KyrPnxParm* angle = Read("DimensionValue");
    ASSERT_NE(nullptr, angle);
    EXPECT_STREQ("AngleParameter", angle->GetLateType());
    EXPECT_DOUBLE_EQ(25.4, angle->Value());
}

TEST_F(DimensionKnowledge, AnalysisCodesMarkTheirNames) {
    const char* const names[] = {"DimOnGenItemsAttr", "DimUnUpdatableAttr", "DimFakeAttr",       "DimDrivingAttr",
                                 "DimTrueAttr",       "Dim3DDrivedAttr",    "Dim3DDriveableAttr"};
    const int codes[] = {0, 1, 2, 3, 5, 8, 7};
    struct Case {
        std::vector<int> stored;
    } cases[] = {{{3, 8}}, {{3, 8, 4, 6}}, {{0, 1, 2, 5, 7, 9}}, {{4, 6}}};
    for (const Case& c : cases) {
        DimensionStatusColor::StoreCodes(dimension.feature.get(), c.stored);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(names[i]);
            KyrPnxParm* parameter = Read(names[i]);
            ASSERT_NE(nullptr, parameter);
            const bool expected = std::find(c.stored.begin(), c.stored.end(), codes[i]) != c.stored.end();
            bool read = !expected;
            EXPECT_EQ(S_OK, parameter->AsBoolean(read));
            EXPECT_EQ(expected, read);
        }
    }
}

// What each writable name takes, by the kind of value written: the status, what is stored, one refresh after a
// write that did not fail and none after a refusal.
TEST_F(DimensionKnowledge, WritesTakeTheirKindAndRefreshOnce) {
    KyrIDrwTextProperties_var properties(dimension.feature.get());
    ASSERT_TRUE(properties);
    KyrIDrwDimFormat_var format = Value()->GetMainComponent()->GetFormat(1);
    struct Case {
        const char* name;
        KyrBaseUnknown_var value;
        HRESULT status;
    } cases[] = {
        {"Fake", Boolean(true), S_OK},
        {"Fake", Real(1.0), E_FAIL},
        {"MainValueAccuracy", Real(0.5), S_OK},
        {"MainValueAccuracy", Integer(1), E_FAIL},
        {"MainValueAccuracy", Real(std::numeric_limits<double>::quiet_NaN()), E_FAIL},
        {"MainFormatType", Integer(1), S_OK},
        {"MainFormatType", Integer(7), E_INVALIDARG},  // the format's own refusal
        {"MainFormatType", Real(2.0), E_FAIL},
        {"DualValueAccuracy", Real(0.5), E_FAIL},  // no dual value
        {"Underline", Boolean(true), S_OK},
        {"Underline", Text("yes"), E_FAIL},
        {"FontRatio", Real(0.8), S_OK},
        {"FontRatio", Real(std::numeric_limits<double>::infinity()), E_FAIL},
        // The text properties' own answer: this drawing's standard names no frame "Circle".
        {"FrameName", Text("Circle"), E_INVALIDARG},
        {"FrameName", Boolean(true), E_FAIL},
        {"TextDisplayAtt", Text("DftShowGlobalBox"), S_OK},
        {"TextDisplayAtt", Text("Anything"), E_FAIL},
        {"TextDisplayAtt", Integer(3), E_FAIL},
        {"DimensionType", Text("DrwDimAngle"), E_FAIL},
        {"DimensionValue", Real(1.0), E_FAIL},
        {"NoSuchName", Real(1.0), E_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.status));
        const int before = Refreshes();
        EXPECT_EQ(c.status, Attributes()->SetValue(c.name, c.value));
        EXPECT_EQ(before + (SUCCEEDED(c.status) ? 1 : 0), Refreshes());
    }
    // What the accepted writes stored.
    EXPECT_NE(0, Value()->GetFakeComponent()->GetFakeMode());
    double precision = 0.0;
    format->GetFormatPrecision(precision);
    EXPECT_EQ(0.5, precision);
    int type = 0;
    format->GetFormatType(type);
    EXPECT_EQ(1, type);
    KyrBoolean underline = 0;
    properties->GetUnderline(underline);
    EXPECT_NE(0, underline);
    double ratio = 0.0;
    properties->GetFontRatio(ratio);
    EXPECT_EQ(0.8, ratio);
    // A null value is refused.
    EXPECT_EQ(E_UNEXPECTED, Attributes()->SetValue("Fake", nullptr));
}

// A format write on a dimension without its value writes nothing: refused with a report, as its read gives nothing.
TEST_F(DimensionKnowledge, AFormatWriteWithoutTheValueIsRefused) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    ASSERT_TRUE(bare);
    KyrIInstanceAttributes_var attributes(bare.get());
    ASSERT_TRUE(attributes);
    ASSERT_TRUE(KyrIDrwTextProperties_var(bare.get()));
    ASSERT_FALSE(KyrIDrwDimDimension_var(bare.get())->GetValue());
    for (const char* name : {"MainValueAccuracy", "MainFormatType", "DualValueAccuracy"}) {
        SCOPED_TRACE(name);
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED,
                  attributes->SetValue(name, std::string(name) == "MainFormatType" ? Integer(1) : Real(0.5)));
        // Reported here, after what the bare dimension reports of itself.
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}), Checks().back());
        held = nullptr;
        EXPECT_EQ(S_OK, attributes->GetValue(name, held));
        EXPECT_FALSE(held);
    }
}

// The text-box display a new dimension's annotation component answers (1) reads as the first of the
// enumeration's three values.
TEST_F(DimensionKnowledge, TheTextBoxDisplayIsAnEnumerationOfThree) {
    KyrDftTextBoxDisplay display{};
    ASSERT_EQ(S_OK, KyrIDrwAnnotationComponent_var(dimension.feature.get())->GetTextBoxDisplay(display));
    ASSERT_EQ(1, int(display));
    KyrPnxParm* parameter = Read("TextDisplayAtt");
    ASSERT_NE(nullptr, parameter);
    EXPECT_STREQ("EnumParameter", parameter->GetLateType());
    ASSERT_EQ(3, parameter->EnumValues().Size());
    EXPECT_EQ(KyrUnicodeString("DftShowValue"), parameter->EnumValues()[1]);
    EXPECT_EQ(KyrUnicodeString("DftShowGlobalBox"), parameter->EnumValues()[2]);
    EXPECT_EQ(KyrUnicodeString("DftNoshowValue"), parameter->EnumValues()[3]);
    KyrUnicodeString text;
    EXPECT_EQ(S_OK, parameter->AsString(text));
    EXPECT_EQ(KyrUnicodeString("DftShowValue"), text);
}

// A measured dimension publishes its value parameter only; a driving one also its constraint's.
TEST_F(DimensionKnowledge, TheVisitTakesTheDrivingParameterOnlyWhileDriving) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto constraint = Add(new ConstraintDRW("Distance", 2));
    constraint->SetCstElement(1, static_cast<KyrI2DWFGeometry*>(p.get()));
    constraint->SetCstElement(2, static_cast<KyrI2DWFGeometry*>(q.get()));
    constraint->SetCstValue(1, 30.0);
    Tie(constraint.get());
    KyrIParmPublisher_var publisher(dimension.feature.get());
    ASSERT_TRUE(publisher);
    KyrListValKyrBaseUnknown_var children;
    EXPECT_EQ(S_OK, publisher->VisitChildren(children));
    ASSERT_EQ(1, children.Size());
    constraint->SetCstMode(KyrCstVal_Mode_Constrained);
    children = KyrListValKyrBaseUnknown_var();
    EXPECT_EQ(S_OK, publisher->VisitChildren(children));
    ASSERT_EQ(2, children.Size());
    EXPECT_EQ(KyrBaseUnknown_var(constraint->GetValueParameter().get()).get(), children[2].get());
}
}  // namespace

// A text-box display written by its name is stored in the annotation component (1, 3 or 4) and read back as that
// name.
TEST_F(DimensionKnowledge, TheTextBoxDisplayWrittenByNameIsReadBack) {
    struct Row {
        const char* name;
        int stored;
    };
    for (const Row& row : {Row{"DftShowGlobalBox", 3}, Row{"DftNoshowValue", 4}, Row{"DftShowValue", 1}}) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(S_OK, Attributes()->SetValue("TextDisplayAtt", Text(row.name)));
        KyrDftTextBoxDisplay display{};
        ASSERT_EQ(S_OK, KyrIDrwAnnotationComponent_var(dimension.feature.get())->GetTextBoxDisplay(display));
        EXPECT_EQ(row.stored, int(display));
        KyrPnxParm* parameter = Read("TextDisplayAtt");
        ASSERT_NE(nullptr, parameter);
        KyrUnicodeString text;
        EXPECT_EQ(S_OK, parameter->AsString(text));
        EXPECT_EQ(KyrUnicodeString(row.name), text);
    }
}

namespace {
// The value parameter a visit publishes is the angle one for an angle dimension (type 4) and the length one for any
// other type, the dimension's feature holding both.
TEST_F(DimensionKnowledge, TheVisitTakesTheAngleParameterOnlyForAnAngle) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto constraint = Add(new ConstraintDRW("Distance", 2));
    constraint->SetCstElement(1, static_cast<KyrI2DWFGeometry*>(p.get()));
    constraint->SetCstElement(2, static_cast<KyrI2DWFGeometry*>(q.get()));
    Tie(constraint.get());
    KyrISpecAttrKey* angleKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle();
    KyrISpecAttrKey* lengthKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength();
    ASSERT_TRUE(access->IsDefined(angleKey));
    ASSERT_TRUE(access->IsDefined(lengthKey));
    KyrIPnxParm_var angle = KyrAdopt(KyrPnx_GetParm(access.get(), angleKey, 1));
    KyrIPnxParm_var length = KyrAdopt(KyrPnx_GetParm(access.get(), lengthKey, 1));
    ASSERT_TRUE(angle && length);
    ASSERT_NE(KyrBaseUnknown_var(angle.get()).get(), KyrBaseUnknown_var(length.get()).get());
    KyrIParmPublisher_var publisher(dimension.feature.get());
    ASSERT_TRUE(publisher);
    struct Case {
        int type;
        bool angle;
    } cases[] = {{4, true}, {0, false}, {1, false}, {5, false}, {9, false}, {14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetDimType(c.type);
        KyrListValKyrBaseUnknown_var children;
        EXPECT_EQ(S_OK, publisher->VisitChildren(children));
        // Measured: the value parameter only.
        ASSERT_EQ(1, children.Size());
        KyrBaseUnknown_var expected(c.angle ? angle.get() : length.get());
        EXPECT_EQ(expected.get(), children[1].get());
    }
}

// No value the library makes lacks its main component, nor a component its format: these subclasses of the
// library's value and component hide them while asked to, standing in for such a value.
struct ValueHidingItsMain : KyrDrwDimValueEarlyExt {
    static bool& Hiding() {
        static bool hiding = false;
        return hiding;
    }
    KyrIDrwDimValueComponent_var GetMainComponent() override {
        return Hiding() ? nullptr : KyrDrwDimValueEarlyExt::GetMainComponent();
    }
};
struct ComponentHidingItsFormat : KyrDrwDimValueComponent {
    static bool& Hiding() {
        static bool hiding = false;
        return hiding;
    }
    KyrIDrwDimFormat_var GetFormat(int which) override {
        return Hiding() && which == 1 ? nullptr : KyrDrwDimValueComponent::GetFormat(which);
    }
};

// An accuracy or format-type write whose value lacks the main component, or whose component lacks its format, is
// refused with a report; one that lacks the dual component is refused without. Nothing is written and the text
// properties are not refreshed.
TEST_F(DimensionKnowledge, AFormatWriteMissingItsComponentOrFormatWritesNothing) {
    ValueHidingItsMain::Hiding() = false;
    ComponentHidingItsFormat::Hiding() = false;
    ASSERT_EQ(S_OK,
              KyrDictionary::AttachFake(
                  "KyrDrwDimValueEarly", IID_KyrIDrwDimValue,
                  [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimValue*>(new ValueHidingItsMain)); },
                  &KyrCastTo<KyrIDrwDimValue, ValueHidingItsMain>, true));
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "KyrDrwDimValueSubset", IID_KyrIDrwDimValueComponent,
                        [] { return static_cast<KyrBaseUnknown*>(new ComponentHidingItsFormat); },
                        &KyrCastTo<KyrIDrwDimValueComponent, ComponentHidingItsFormat>, true));
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    ASSERT_TRUE(dynamic_cast<ValueHidingItsMain*>(Value().get()));
    ASSERT_TRUE(dynamic_cast<ComponentHidingItsFormat*>(Value()->GetMainComponent().get()));
    ASSERT_FALSE(Value()->GetDualComponent());
    KyrIDrwDimFormat_var format = Value()->GetMainComponent()->GetFormat(1);
    ASSERT_TRUE(format);
    ASSERT_EQ(S_OK, format->SetFormatPrecision(0.25));
    ASSERT_EQ(S_OK, format->SetFormatType(2));
    const std::vector<CheckReport> reported = {{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}};
    struct Case {
        const char* what;
        bool* hiding;  // what is missing (null: the dual component only)
        const char* name;
        KyrBaseUnknown_var value;
        HRESULT status;
        std::vector<CheckReport> checks;
    } cases[] = {
        {"no main component", &ValueHidingItsMain::Hiding(), "MainValueAccuracy", Real(0.5), E_UNEXPECTED, reported},
        {"no main component", &ValueHidingItsMain::Hiding(), "MainFormatType", Integer(1), E_UNEXPECTED, reported},
        {"no format", &ComponentHidingItsFormat::Hiding(), "MainValueAccuracy", Real(0.5), E_UNEXPECTED, reported},
        {"no format", &ComponentHidingItsFormat::Hiding(), "MainFormatType", Integer(1), E_UNEXPECTED, reported},
        {"no dual component", nullptr, "DualValueAccuracy", Real(0.5), E_FAIL, {}},
        {"no dual component", nullptr, "DualFormatType", Integer(1), E_FAIL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.name);
        if (c.hiding) *c.hiding = true;
        const int before = Refreshes();
        ClearChecks();
        EXPECT_EQ(c.status, Attributes()->SetValue(c.name, c.value));
        EXPECT_EQ(c.checks, Checks());
        EXPECT_EQ(before, Refreshes());
        if (c.hiding) *c.hiding = false;
        // Nothing written: the main format as it was, no dual value made.
        double precision = 0.0;
        int type = 0;
        EXPECT_EQ(S_OK, format->GetFormatPrecision(precision));
        EXPECT_EQ(S_OK, format->GetFormatType(type));
        EXPECT_EQ(0.25, precision);
        EXPECT_EQ(2, type);
        EXPECT_FALSE(Value()->GetDualComponent());
    }
    // With nothing missing, the same write goes through.
    EXPECT_EQ(S_OK, Attributes()->SetValue("MainValueAccuracy", Real(0.5)));
    double precision = 0.0;
    format->GetFormatPrecision(precision);
    EXPECT_EQ(0.5, precision);
}
}  // namespace
