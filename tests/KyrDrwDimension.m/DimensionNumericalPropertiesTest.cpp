// The numerical properties of a dimension's values on the real dimension object: which format of which component
// each property type reaches, which kind of unit each value accepts, the registration on dimensions and 3D
// annotation dimensions, and the representation of a reference in a view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrAnnDimFactory.h"
#include "KyrAnnGeometryConnectionInView.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "ConstraintDRW.h"
#include "KyrDrwDimNumericalProperties.h"
#include "KyrIAnn3DPosition.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnotationSupportPlanePropagation.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwNumericalProperties.h"
#include "KyrRegistration.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"

namespace {
constexpr int kDistance = 0;
constexpr int kAngle = 4;
// Of the four types this is the one whose components have a format at position 2, so the tests
// switch to it whenever they reset or inspect all four formats.
constexpr int kChamfer = 14;
constexpr int kTorusRadius = 24;

// A precision no format holds before the test writes it.
constexpr double kWritten = 0.125;

// Tests shape the dimension, write through the properties, and then look at the formats themselves
// through the value's components. The two routes are independent, so a write that lands in the
// wrong format is noticed even when the properties read it back correctly.
class DimensionNumericalProperties : public DimensionObjectFixture {
protected:
    void SetUp() override {
        // The drafting standard knows a length description (unit kind 1) and an angle description (kind 2).
        // A marker description of kind 3 fits no value.
        KyrDrwNumDispDescr length, angle, marker;
        FillNumDisp(length, "NUM.DIMM");
        FillNumDisp(angle, "NUM.ADMS");
        FillNumDisp(marker, "NUM.MARK");
        // These two get their kind on top of what FillNumDisp filled in, while the length
        // description keeps the filled one. The kinds are set before the descriptions are created
        // in the model and the standard is applied to the drawing.
        angle.Valuate("NDType", "2");
        marker.Valuate("NDType", "3");
        length.CreateDescriptionInModel();
        angle.CreateDescriptionInModel();
        marker.CreateDescriptionInModel();
        standard.ApplyTo(drawing);
        DimensionObjectFixture::SetUp();
        // With all blocks present from the start, a refusal in the tests is decided by the
        // dimension type, the chamfer value format or the dual display, not by a block that does
        // not exist.
        DimensionBuilder::CreateAllBlocks(dimension);
        properties = KyrIDrwNumericalProperties_var(dimension.feature.get());
        ASSERT_TRUE(properties);
        // Reports made while the dimension was being built must not count in the tests that expect
        // an empty list.
        ClearChecks();
    }
    void TearDown() override {
        // The interface is let go before the base fixture takes down the dimension it was obtained
        // from.
        properties = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // The dimension of that type, chamfer value format and stored dual-value display (the dual blocks stay).
    void Shape(int type, int chamferFormat, int dualDisplay) {
        SetDimType(type);
        KyrIAnnDimensionModel_var(dimension.feature.get())->SetChamferValFormat(chamferFormat);
        dimension.valueEarly->SelectBlock("DimValStyle");
        // The octet goes straight into the value's style block selected just before, so only the
        // stored display changes. That is how a case can have a dual component that exists but is
        // not shown.
        dimension.valueEarly->SetOctet(dualDisplay, DimValueStyleBlock.DualValueDisplay().SlotIndex);
    }
    KyrIDrwDimFormat_var Format(bool dual, int position) const {
        KyrIDrwDimValue_var value = object->GetValue();
        KyrIDrwDimValueComponent_var component = dual ? value->GetDualComponent() : value->GetMainComponent();
        // A missing component gives null. The loops in the tests call methods on the result
        // directly, so they may run only while the dimension has the format they ask for.
        return component ? component->GetFormat(position) : nullptr;
    }
    // The formats of both components holding kWritten, as (dual, position) pairs, seen on a chamfer.
    std::vector<std::pair<bool, int>> WrittenFormats() {
        // The dimension stays a chamfer afterwards. Call this only after the properties have been
        // exercised, and shape the dimension again before the next case.
        SetDimType(kChamfer);
        std::vector<std::pair<bool, int>> written;
        // Pairs come out as (main, 1), (main, 2), (dual, 1), (dual, 2). An expected list with
        // several entries has to use the same order to compare equal.
        for (bool dual : {false, true})
            for (int position : {1, 2}) {
                KyrIDrwDimFormat_var format = Format(dual, position);
                double precision = 0.0;
                // 0.125 is a power of two and therefore exact in a double, so comparing with == is
                // reliable here.
                if (format && SUCCEEDED(format->GetFormatPrecision(precision)) && precision == kWritten)
                    written.emplace_back(dual, position);
            }
        return written;
    }
    std::string FormatName(bool dual, int position) const {
        KyrUnicodeString name;
        Format(dual, position)->GetFormatName(name);
        // Blanks are stripped so that the stored name compares equal to a plain literal such as
        // "NUM.MARK".
        return name.Strip(2, ' ').str();
    }

    TestStandard standard{"ISO"};
    KyrIDrwNumericalProperties_var properties;
};

// Each case goes through the same steps: reset all formats, shape the dimension, write, read back
// through the same property type, and finally look for the written precision in all formats.
TEST_F(DimensionNumericalProperties, EachPropertyTypeReachesItsFormatOrIsRefused) {
    Shape(kChamfer, 2, 0);
    // The reset loop calls methods on these formats without testing for null.
    ASSERT_TRUE(Format(false, 2) && Format(true, 1) && Format(true, 2));
    struct Case {
        const char* what;
        int dimType, chamferFormat, dualDisplay;
        int kind;
        HRESULT expected;
        std::vector<std::pair<bool, int>> written;  // (dual, position) of the format written
    };
    // Two conditions decide the answer in these cases: a dual type needs the dual display, and a
    // second type needs a chamfer whose value format is not 1. So NumPropDualSecondValue with
    // format 4 and display 1 writes (true, 2), while format 3 with display 0 is refused and writes
    // nothing.
    const Case cases[] = {
        {"main value", kDistance, 1, 0, NumPropMainValue, S_OK, {{false, 1}}},
        {"any other type is the main value", kDistance, 1, 0, 0, S_OK, {{false, 1}}},
        {"type 7 is the main value", kDistance, 1, 0, 7, S_OK, {{false, 1}}},
        {"dual value not shown, blocks present", kDistance, 1, 0, NumPropDualValue, E_INVALIDARG, {}},
        {"dual value shown", kDistance, 1, 1, NumPropDualValue, S_OK, {{true, 1}}},
        {"second value of a distance", kDistance, 2, 1, NumPropMainSecondValue, E_INVALIDARG, {}},
        {"dual second value of a distance", kDistance, 2, 1, NumPropDualSecondValue, E_INVALIDARG, {}},
        {"second value of a chamfer in Length", kChamfer, 1, 1, NumPropMainSecondValue, E_INVALIDARG, {}},
        {"dual second value of a chamfer in Length", kChamfer, 1, 1, NumPropDualSecondValue, E_INVALIDARG, {}},
        {"second value of a chamfer", kChamfer, 2, 0, NumPropMainSecondValue, S_OK, {{false, 2}}},
        {"dual second value of a chamfer", kChamfer, 4, 1, NumPropDualSecondValue, S_OK, {{true, 2}}},
        {"dual second value, dual not shown", kChamfer, 3, 0, NumPropDualSecondValue, E_INVALIDARG, {}},
        {"first value of a chamfer", kChamfer, 4, 1, NumPropMainValue, S_OK, {{false, 1}}},
    };
    for (const Case& c : cases) {
        // Every format is reset while the dimension is a chamfer (only a chamfer has second formats).
        Shape(kChamfer, 2, 0);
        // 0.5 differs from kWritten, so a precision left by the previous case cannot be taken for
        // one written by this case.
        for (bool dual : {false, true})
            for (int position : {1, 2}) Format(dual, position)->SetFormatPrecision(0.5);
        Shape(c.dimType, c.chamferFormat, c.dualDisplay);
        // The cast lets the table pass numbers such as 0 and 7, which SetPrecision treats as the
        // main value instead of refusing them.
        EXPECT_EQ(c.expected, properties->SetPrecision(NumPropType(c.kind), kWritten)) << c.what;
        double precision = 0.0;
        // Reading must choose the same format as writing, so a refused type has to give the same
        // status here.
        const HRESULT read = properties->GetPrecision(NumPropType(c.kind), precision);
        if (c.expected == S_OK) {
            EXPECT_EQ(S_OK, read) << c.what;
            EXPECT_EQ(kWritten, precision) << c.what;
        } else {
            EXPECT_EQ(c.expected, read) << c.what;
        }
        // This comes last because it turns the dimension into a chamfer. For a refused case the
        // empty list proves that no format was touched on the way to the refusal.
        EXPECT_EQ(c.written, WrittenFormats()) << c.what;
    }
    // A refusal is an ordinary answer given by status and leaves no check report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionNumericalProperties, EachValueTakesDescriptionsOfItsKindOfUnit) {
    // The chamfer value format decides the unit of each position. With format 3 the first value is
    // a length and the second an angle; with format 4 it is the reverse, so "NUM.ADMS" is accepted
    // by the second value of format 3 and by the first of format 4. Type 0 is refused on a
    // distance, although SetPrecision accepts it there, but on a chamfer of format 3 it takes a
    // length for the first main value.
    struct Case {
        const char* what;
        int dimType, chamferFormat;
        int kind;
        HRESULT lengthAnswer, angleAnswer;  // for "NUM.DIMM", for "NUM.ADMS"
    };
    // The base answers every refusal (S_FALSE or E_INVALIDARG) with E_INVALIDARG.
    const Case cases[] = {
        {"distance", kDistance, 1, NumPropMainValue, S_OK, E_INVALIDARG},
        {"distance, dual", kDistance, 1, NumPropDualValue, S_OK, E_INVALIDARG},
        {"angle, dual", kAngle, 1, NumPropDualValue, E_INVALIDARG, S_OK},
        {"chamfer Angle * Length, dual second", kChamfer, 4, NumPropDualSecondValue, S_OK, E_INVALIDARG},
        {"distance, type 0", kDistance, 1, 0, E_INVALIDARG, E_INVALIDARG},
        {"distance, second value", kDistance, 2, NumPropMainSecondValue, E_INVALIDARG, E_INVALIDARG},
        {"angle", kAngle, 1, NumPropMainValue, E_INVALIDARG, S_OK},
        {"torus radius", kTorusRadius, 1, NumPropMainValue, S_OK, E_INVALIDARG},
        {"chamfer Length, first", kChamfer, 1, NumPropMainValue, S_OK, E_INVALIDARG},
        {"chamfer Length, second", kChamfer, 1, NumPropMainSecondValue, E_INVALIDARG, E_INVALIDARG},
        {"chamfer Angle * Length, first", kChamfer, 4, NumPropMainValue, E_INVALIDARG, S_OK},
        {"chamfer Angle * Length, second", kChamfer, 4, NumPropMainSecondValue, S_OK, E_INVALIDARG},
        {"chamfer Length * Angle, first", kChamfer, 3, NumPropMainValue, S_OK, E_INVALIDARG},
        {"chamfer Length * Angle, second", kChamfer, 3, NumPropMainSecondValue, E_INVALIDARG, S_OK},
        {"chamfer Length * Length, second", kChamfer, 2, NumPropMainSecondValue, S_OK, E_INVALIDARG},
        {"chamfer Length * Angle, any type", kChamfer, 3, 0, S_OK, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        const bool dual = c.kind == NumPropDualValue || c.kind == NumPropDualSecondValue;
        // Type 0 falls to main position 1 here, which is where its one accepted case is expected
        // to write.
        const int position = c.kind == NumPropMainSecondValue || c.kind == NumPropDualSecondValue ? 2 : 1;
        for (const char* name : {"NUM.DIMM", "NUM.ADMS"}) {
            // "NUM." takes indexes 0 to 3, so index 4 is 'D' in "NUM.DIMM" and 'A' in "NUM.ADMS".
            const HRESULT expected = name[4] == 'D' ? c.lengthAnswer : c.angleAnswer;
            // The dual display is on for every case, so a dual type is never refused here for
            // being hidden and the kind of unit is what gets tested.
            Shape(kChamfer, c.chamferFormat, 1);
            // Written on the formats directly, which accept the marker name although the
            // properties refuse its kind. Each format then starts from a name that neither tested
            // description has.
            for (bool d : {false, true})
                for (int p : {1, 2}) ASSERT_EQ(S_OK, Format(d, p)->SetFormatName("NUM.MARK"));
            // Only the type changes; the chamfer value format and the dual display stay as shaped
            // above.
            SetDimType(c.dimType);
            EXPECT_EQ(expected, properties->SetNumericalDescription(NumPropType(c.kind), name)) << c.what << name;
            // Seen on a chamfer, which has every format.
            SetDimType(kChamfer);
            // The whole condition chooses between the two names: the new one is expected only in
            // the addressed format and only after S_OK. The other three formats, or all four after
            // a refusal, must still hold the marker.
            for (bool d : {false, true})
                for (int p : {1, 2})
                    EXPECT_EQ(expected == S_OK && d == dual && p == position ? name : "NUM.MARK", FormatName(d, p))
                        << c.what << " " << name << " " << d << p;
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// SetNumericalDescription turns both refusals into E_INVALIDARG, so they can be told apart only on
// the class itself. S_FALSE means the value exists but takes another kind of unit; E_INVALIDARG
// means the dimension has no such value.
TEST_F(DimensionNumericalProperties, TheKindCheckAnswersRefusalsApart) {
    auto* adapter = dynamic_cast<KyrDrwDimNumericalProperties*>(properties.get());
    ASSERT_TRUE(adapter != nullptr);
    Shape(kDistance, 1, 0);
    EXPECT_EQ(E_INVALIDARG, properties->SetNumericalDescription(NumPropMainValue, "NUM.MARK"));
    Shape(kAngle, 1, 0);
    EXPECT_EQ(S_OK, adapter->CheckDescriptionType(NumPropMainValue, 2));
    EXPECT_EQ(S_FALSE, adapter->CheckDescriptionType(NumPropMainValue, 1));
    EXPECT_EQ(E_INVALIDARG, adapter->CheckDescriptionType(NumPropMainSecondValue, 2));
    Shape(kChamfer, 1, 0);
    EXPECT_EQ(E_INVALIDARG, adapter->CheckDescriptionType(NumPropDualSecondValue, 1));
    // The type is valid on this chamfer, so it is the null place for the answer that is refused.
    EXPECT_EQ(E_INVALIDARG, adapter->GetDimFormat(NumPropMainValue, nullptr));
    EXPECT_TRUE(Checks().empty());
}

// A dimension without a value still answers the interface; the failure shows only when a property
// is used, as a status together with a report.
TEST_F(DimensionNumericalProperties, ADimensionWithoutItsValueIsAFailedCheck) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    KyrIDrwNumericalProperties_var without(bare.get());
    ASSERT_TRUE(without);
    ClearChecks();
    double precision = 0.0;
    EXPECT_EQ(E_UNEXPECTED, without->GetPrecision(NumPropMainValue, precision));
    const CheckReport missing{"ON POINTER ", "NULL handler",
                              "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimNumericalProperties"};
    // The report is searched for among the others, so further reports from the same call do not
    // fail the test.
    EXPECT_NE(std::find(Checks().begin(), Checks().end(), missing), Checks().end());
}

TEST_F(DimensionNumericalProperties, DimensionsAndThreeDimensionalDimensionsAnswerTheClass) {
    EXPECT_TRUE(dynamic_cast<KyrDrwDimNumericalProperties*>(properties.get()) != nullptr);
    KyrISpecObject_var annotation = drawing.MakeFeature("AnnDimension", "Dimension3D.1");
    KyrIDrwNumericalProperties_var threeDimensional(annotation.get());
    EXPECT_TRUE(dynamic_cast<KyrDrwDimNumericalProperties*>(threeDimensional.get()) != nullptr);
    // No drafting dimension object answers there: a failed check.
    ClearChecks();
    double precision = 0.0;
    EXPECT_EQ(E_UNEXPECTED, threeDimensional->GetPrecision(NumPropMainValue, precision));
    EXPECT_EQ(1u, Checks().size());
    KyrMetaClass* meta = KyrDrwDimNumericalProperties::MetaObject();
    EXPECT_EQ(4, meta->GetClassType());
    EXPECT_STREQ("DrwDimension", meta->GetLateType());
    EXPECT_EQ(KyrIDrwNumericalProperties::MetaObject(), meta->GetBase());
    // The class is registered under the late type "DrwDimension" and reaches "AnnDimension"
    // through this list, which is why both features above answer it.
    const std::vector<std::string>& extended = meta->GetExtendedTypes();
    EXPECT_NE(std::find(extended.begin(), extended.end(), "AnnDimension"), extended.end());
}

// The annotation factory's dimension is a drafting dimension for the session that made one; the next session
// starts without that parent, and the factory gives it again there. A bare "AnnDimension" of a later session then
// meets the numerical properties alone (one failed check, none from the drafting dimension's extensions).
TEST(AnnotationDimensionParent, LastsForTheSessionThatMadeADimension) {
    // No fixture is used, because the test has to end one session and start the next by itself.
    VelmoraEnsureRegistered();
    const std::vector<std::string> bare = {"AnnDimension"};
    const std::vector<std::string> drafting = {"AnnDimension", "DrwDimension"};
    // The second round shows both halves of the rule: the parent added in the first round is gone
    // at its start, and making a dimension adds it again.
    for (int round = 0; round < 2; ++round) {
        KyrHostSession session;
        // Declared after the session, so the drawing is destroyed before the session ends.
        TestDrawing drawing;
        EXPECT_EQ(bare, KyrDictionary::GetLateTypeChain("AnnDimension")) << round;
        KyrListPtrKyrAnnSelection none;
        KyrBaseUnknown_var made =
            KyrAnnDimFactory(drawing.view.get()).CreateAnnDimension(0, none, nullptr, 3, 3, nullptr, 0, 0);
        ASSERT_TRUE(made) << round;
        EXPECT_EQ(drafting, KyrDictionary::GetLateTypeChain("AnnDimension")) << round;
        EXPECT_TRUE(KyrIDrwDimDimension_var(made.get())) << round;
    }
    // This session makes no dimension through the factory, so "AnnDimension" keeps its bare chain
    // throughout. The inner block destroys the drawing while the session is still open.
    KyrHostSession later;
    {
        TestDrawing drawing;
        EXPECT_EQ(bare, KyrDictionary::GetLateTypeChain("AnnDimension"));
        KyrISpecObject_var annotation = drawing.MakeFeature("AnnDimension", "Dimension3D.1");
        EXPECT_FALSE(KyrIDrwDimDimension_var(annotation.get()));
        // Cleared after the feature was made and the drafting dimension was asked for, so the
        // count below covers only the numerical properties.
        KyrCheckJournalClear();
        double precision = 0.0;
        KyrIDrwNumericalProperties_var properties(annotation.get());
        ASSERT_TRUE(properties);
        EXPECT_EQ(E_UNEXPECTED, properties->GetPrecision(NumPropMainValue, precision));
        EXPECT_EQ(1u, KyrCheckJournal().size());
    }
}

// The positioned object's plane, and the planes a view was handed.
struct PlaneRecord {
    // The origin and directions are distinctive, so the test can recognise this plane where it is
    // handed on.
    KyrMathPlane plane{KyrMathPoint(1.0, 2.0, 3.0), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0)};
    HRESULT read = S_OK;
    // Counts every call of GetPlane, failed ones included.
    int reads = 0;
    std::vector<KyrMathPlane> handed;
};
// The dictionary makes the fakes through functions that take no argument and capture nothing, so
// the fakes find their record through this pointer. It must be set before a fake is used.
PlaneRecord* record = nullptr;

class Positioned : public KyrIAnn3DPosition {
public:
    HRESULT GetPlane(KyrMathPlane& plane) override {
        ++record->reads;
        // On failure the caller's plane is left as it was, so a caller that ignores the status
        // would hand on its own initial plane, and the handed list would show it.
        if (SUCCEEDED(record->read)) plane = record->plane;
        return record->read;
    }
    HRESULT SetPlane(const KyrMathPlane&) override { return E_NOTIMPL; }
};

class PlaneView : public KyrIAnnotationSupportPlanePropagation {
public:
    HRESULT PropagateSupportPlane(const KyrMathPlane& plane) override {
        record->handed.push_back(plane);
        return S_OK;
    }
};

// Positioned object and view are fakes that log into one PlaneRecord, while the connection is a
// feature of a type that gets no fake here. Tests replace view or positioned between calls to
// change which interfaces are found.
class RepresentationInView : public VelmoraTest {
protected:
    void SetUp() override {
        record = &planes;
        KyrDictionary::AttachFake(
            "TestPositioned", IID_KyrIAnn3DPosition, [] { return static_cast<KyrBaseUnknown*>(new Positioned); },
            &KyrCastTo<KyrIAnn3DPosition, Positioned>);
        KyrDictionary::AttachFake(
            "TestPlaneView", IID_KyrIAnnotationSupportPlanePropagation,
            [] { return static_cast<KyrBaseUnknown*>(new PlaneView); },
            &KyrCastTo<KyrIAnnotationSupportPlanePropagation, PlaneView>);
        view = drawing.MakeFeature("TestPlaneView", "View.1", false);
        positioned = drawing.MakeFeature("TestPositioned", "Positioned.1", false);
        connection = drawing.MakeFeature("AnnGeometryConnection", "Connection.1", false);
        ASSERT_TRUE(view && positioned && connection);
    }
    // The record is a member of the fixture, so the pointer must not outlive the test.
    void TearDown() override { record = nullptr; }

    HRESULT Answer(const KyrBaseUnknown_var& reference) {
        // Emptied first, so that a representation found afterwards was given by this call and not
        // by an earlier one.
        representation = nullptr;
        return KyrDrwDimNumericalProperties::GetDimRepresentationInView(view, reference, positioned, representation);
    }

    TestDrawing drawing;
    PlaneRecord planes;
    KyrBaseUnknown_var view, positioned, connection;
    KyrIDrwDimRepresentation_var representation;
};

// A 2D constraint of the view is its own representation.
TEST_F(RepresentationInView, ARepresentationIsAnsweredUnchangedAndThePlaneLeftAlone) {
    auto constraint = KyrAdopt(new ConstraintDRW("Constraint.1", 2));
    KyrBaseUnknown_var reference(static_cast<KyrSpecObject*>(constraint.get()));
    KyrIDrwDimRepresentation_var itself(reference.get());
    ASSERT_TRUE(itself);
    EXPECT_EQ(S_OK, Answer(reference));
    EXPECT_EQ(itself.get(), representation.get());
    // Both the positioned object and the view could have taken part, so zero reads shows that the
    // answer is given before any plane is asked for.
    EXPECT_EQ(0, planes.reads);
    EXPECT_TRUE(planes.handed.empty());
}

TEST_F(RepresentationInView, AReferenceThatIsNoConnectionIsNotRepresented) {
    KyrBaseUnknown_var plain = drawing.MakeFeature("TestPlain", "Plain.1", false);
    EXPECT_EQ(S_FALSE, Answer(plain));
    EXPECT_FALSE(representation);
    // A null reference is answered like an object that is no connection, by S_FALSE and not by an
    // error.
    EXPECT_EQ(S_FALSE, Answer(nullptr));
    EXPECT_FALSE(representation);
    EXPECT_EQ(0, planes.reads);
    EXPECT_TRUE(planes.handed.empty());
}

TEST_F(RepresentationInView, AConnectionHandsThePlaneOnAndIsRepresentedInTheView) {
    EXPECT_EQ(S_OK, Answer(connection));
    // The connection's representation in the view: its feature is the connection.
    ASSERT_TRUE(representation);
    EXPECT_NE(nullptr, dynamic_cast<KyrAnnGeometryConnectionInView*>(representation.get()));
    KyrILinkableObject_var feature;
    EXPECT_EQ(S_OK, representation->GetSpecAsLinkableObject(feature));
    // Both sides are obtained as KyrILinkableObject, so their pointers can be compared directly.
    EXPECT_EQ(KyrILinkableObject_var(connection.get()).get(), feature.get());
    ASSERT_EQ(1u, planes.handed.size());
    EXPECT_EQ(KyrMathPoint(1.0, 2.0, 3.0), planes.handed[0].GetOrigin());
    EXPECT_EQ(KyrMathDirection(0.0, 1.0, 0.0), planes.handed[0].GetFirstDirection());

    // A plane that cannot be read is not handed on; a view that takes no plane is handed none.
    planes.read = E_FAIL;
    EXPECT_EQ(S_OK, Answer(connection));
    // Failing to read the plane does not fail the answer: the status stays S_OK and the list still
    // holds only the plane from the first call.
    EXPECT_EQ(1u, planes.handed.size());
    planes.read = S_OK;
    view = drawing.MakeFeature("TestPlain", "View.2", false);
    EXPECT_EQ(S_OK, Answer(connection));
    EXPECT_EQ(1u, planes.handed.size());
    // One read for each of the three calls so far: the successful one, the failing one and the one
    // with a view that takes no plane. The plane is read even when the view cannot take it.
    EXPECT_EQ(3, planes.reads);

    // An object that is not placed in space has no plane to hand on.
    view = drawing.MakeFeature("TestPlaneView", "View.3", false);
    positioned = drawing.MakeFeature("TestPlain", "Positioned.2", false);
    EXPECT_EQ(S_OK, Answer(connection));
    EXPECT_EQ(1u, planes.handed.size());
    // Still three, because this object does not answer KyrIAnn3DPosition and was therefore never
    // asked.
    EXPECT_EQ(3, planes.reads);
}
}  // namespace
