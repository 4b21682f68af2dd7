// The first building and styling of a new dimension: its creation type, points, value, style family, the
// settings of a definition, its builds and the answer the impossible-update state gives.
#include <algorithm>
#include <string>
#include <vector>

#include "ChamferConstraint.h"
#include "DimFactorySteps.h"
#include "DimensionBuilder.h"
#include "KyrDftElementWithStyleForDimension.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrError.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrInternalCheck.h"
#include "KyrSpecObject.h"
#include "RecordedBuildModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// Runs DimFactorySteps::BuildDimension on dressed dimensions of several types and checks what it
// stores, styles, places and builds. Build() supplies defaults for the arguments a test does not
// care about, and Description() supplies points with distinct coordinates, so a point stored in
// the wrong place shows. The results are read from the dimension's own interfaces and from shared
// records: the build modes, the style applications, the annotation calls and the failed checks.
// BuildEffect() lets a test make the build itself go wrong. The modes are not emptied between the
// rows of a table, so a test that compares them row by row clears them itself.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory";

// What the first build of the recorded model does beside recording: nothing, enter the impossible-update state,
// or raise a host error.
enum class OnBuild { Nothing, Impossible, Raise };
// Shared by the test and the build models, which the dictionary creates out of the test's reach. A
// value set by one test lasts until the next fixture's constructor puts it back to Nothing.
OnBuild& BuildEffect() {
    static OnBuild effect = OnBuild::Nothing;
    return effect;
}
class EffectBuildModel : public RecordedBuildModel {
public:
    HRESULT Build(int mode) override {
        // The mode is recorded before the effect, so a build that raises an error still appears in
        // Modes().
        HRESULT hr = RecordedBuildModel::Build(mode);
        if (BuildEffect() == OnBuild::Impossible) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(GetImpl(0), 0, 1);
        if (BuildEffect() == OnBuild::Raise)
            KyrError::ThrowSmartPtr(new KyrError("build refused", "Build", "KyrSystem"));
        return hr;
    }
};

class NewDimensionBuild : public VelmoraTest {
protected:
    NewDimensionBuild() {
        AttachDimensionContracts();
        AttachRecordedBuildModel();
        BuildEffect() = OnBuild::Nothing;
        // Attached after the plain recording model and for the same interface, so that the
        // dimensions made in these tests get the model with the effects.
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new EffectBuildModel); },
            &KyrCastTo<KyrIDrwDimDimensionMdl, EffectBuildModel>, true);
    }

    // Making the dimension may report failed checks of its own; they are cleared so that a test
    // sees those of the step alone.
    TestDimension Make(int type) {
        TestDimension made = DimensionBuilder::NewDressedDimension(drawing, type);
        ClearChecks();
        return made;
    }
    static KyrIDrwDimDimension_var Dim(const TestDimension& dimension) {
        return KyrIDrwDimDimension_var(dimension.feature.get());
    }
    // A description of the mode with points (10k+1, 10k+2), k = 1 to 7, the value and both extension lines
    // shown on the left only.
    static KyrAnnDescription Description(int mode, double value = 25.0) {
        KyrAnnDescription description(mode);
        for (int k = 1; k <= 7; ++k) description.SetPoint(k, KyrMathPoint2D(10.0 * k + 1.0, 10.0 * k + 2.0));
        description.SetValue(value);
        description.SetExtLineVisibility(1, 0);
        return description;
    }
    // By default there is no position, no definition, representation mode 0, the build flag set
    // and no cumulation. The pointer arguments stay with the caller, and the step's own answer is
    // returned unchanged.
    HRESULT Build(const TestDimension& dimension, int type, int strength, KyrAnnDescription& description,
                  double* point = nullptr, KyrDimensionDefinition* definition = nullptr, int representationMode = 0,
                  int buildFlag = 1, unsigned char cumulate = 0) {
        return DimFactorySteps::BuildDimension(
            Dim(dimension).get(), KyrDrwDimType(type), drawing.view.get(), definition, KyrDrwDimStrength(strength),
            KyrDrwDimRepresentationMode(representationMode), description, point, buildFlag, cumulate);
    }
    // Keeps the order and the repeats of the SetPosition calls, so a value placed twice at the
    // same point gives two entries.
    static std::vector<std::pair<double, double>> Positions(const TestDimension& dimension) {
        std::vector<std::pair<double, double>> positions;
        for (const KyrDrwAnnotationCall& call : KyrDrwAnnotation::Calls(dimension.feature.get()))
            if (call.operation == "SetPosition") positions.push_back({call.a, call.b});
        return positions;
    }

    TestDrawing drawing;
};

TEST_F(NewDimensionBuild, ADistanceGetsItsCreationTypePointsValueAndOneBuild) {
    TestDimension dimension = Make(0);
    KyrAnnDescription description = Description(0);
    double point[2] = {4.0, 5.0};
    EXPECT_EQ(S_OK, Build(dimension, 0, 6, description, point));

    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    // The strength handed to the step is read back as the creation type of the model.
    EXPECT_EQ(6, model->GetCreationType());
    double p1[2], p2[2], p3[2];
    Dim(dimension)->GetDimensionLine()->GetPoints(p1, p2, p3);
    // Points 1 to 3 of the description go to the dimension line and, below, points 4 to 6 to the
    // extension lines. An offset of one in the numbering would read 21, 22 first.
    EXPECT_EQ((std::vector<double>{11, 12, 21, 22, 31, 32}),
              (std::vector<double>{p1[0], p1[1], p2[0], p2[1], p3[0], p3[1]}));
    Dim(dimension)->GetExtensionLine()->GetPoints(p1, p2, p3);
    EXPECT_EQ((std::vector<double>{41, 42, 51, 52, 61, 62}),
              (std::vector<double>{p1[0], p1[1], p2[0], p2[1], p3[0], p3[1]}));
    // Starting at -1 tells an answer of 0 from one that was not written.
    int left = -1, right = -1;
    model->GetExtLinesVisibility(left, right);
    EXPECT_EQ(1, left);
    EXPECT_EQ(0, right);
    EXPECT_DOUBLE_EQ(25.0, Dim(dimension)->GetValue()->GetValue());
    EXPECT_EQ((std::vector<int>{5}), RecordedBuildModel::Modes());
    EXPECT_EQ((std::vector<std::pair<double, double>>{{4.0, 5.0}}), Positions(dimension));
    ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
    const KyrDftStyleToolbox::Application& applied = KyrDftStyleToolbox::Applications().back();
    // The style is applied to the implementation object behind the feature, hence the comparison
    // with GetImpl(0) and not with the handle.
    EXPECT_EQ(dimension.feature->GetImpl(0), applied.element);
    EXPECT_EQ("DistanceLengthDimension", applied.family);
    EXPECT_EQ("", applied.styleName);
    EXPECT_EQ(0, applied.mode);
    EXPECT_EQ(0, applied.context);
}

TEST_F(NewDimensionBuild, StrengthsOtherThanZeroAndSixBuildTwiceWithTheValuePlacedTwice) {
    struct Case {
        int strength;
        std::vector<int> modes;
        size_t placements;
    };
    // Strengths 0 and 6 stop after the build in mode 5. Strengths 3 and 8 add a build in mode 15
    // and place the value again, so both the modes and the placements have two entries.
    for (const Case& c : {Case{3, {5, 15}, 2}, Case{0, {5}, 1}, Case{6, {5}, 1}, Case{8, {5, 15}, 2}}) {
        SCOPED_TRACE(c.strength);
        TestDimension dimension = Make(0);
        // The modes are recorded in one list for all dimensions; without this the second row would
        // also see the 5 and 15 of the first.
        RecordedBuildModel::Modes().clear();
        KyrAnnDescription description = Description(0);
        double point[2] = {7.0, -3.0};
        EXPECT_EQ(S_OK, Build(dimension, 0, c.strength, description, point));
        EXPECT_EQ(c.modes, RecordedBuildModel::Modes());
        const std::vector<std::pair<double, double>> placed(c.placements, {7.0, -3.0});
        EXPECT_EQ(placed, Positions(dimension));
    }
}

TEST_F(NewDimensionBuild, WithoutTheBuildFlagTheFeatureUpdatesItself) {
    TestDimension dimension = Make(0);
    KyrSpecObject* object = KyrSpecObject::FromComponent(dimension.feature.get());
    ASSERT_TRUE(object);
    const int updates = object->UpdateCount();
    RecordedBuildModel::Modes().clear();
    KyrAnnDescription description = Description(0);
    double point[2] = {1.0, 2.0};
    // The feature's own update finds a dimension without references it can build from and gives it the
    // impossible-update state, which the step answers as a failure.
    EXPECT_EQ(E_FAIL, Build(dimension, 0, 3, description, point, nullptr, 0, 0));
    EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr));
    EXPECT_EQ(updates + 1, object->UpdateCount());
    const std::vector<int>& modes = RecordedBuildModel::Modes();
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(15, modes.back());
    // Mode 5 is the step's own first build, as the tests with the build flag show. Its absence,
    // with one more update counted, shows that the building was left to the feature.
    EXPECT_EQ(0, std::count(modes.begin(), modes.end(), 5));
}

TEST_F(NewDimensionBuild, OnlyRadiusDiameterAndFilletModesResetThePositioningMode) {
    struct Case {
        int mode, representationMode;
        bool reset;
    };
    // Mode 1 depends on the representation mode: it resets with 3 and not with 2. Mode 0 with
    // representation mode 3 shows that the 3 alone is not enough.
    for (const Case& c : {Case{5, 0, true}, Case{9, 0, true}, Case{23, 0, true}, Case{1, 3, true}, Case{1, 2, false},
                          Case{0, 3, false}}) {
        SCOPED_TRACE(c.mode);
        TestDimension dimension = Make(c.mode);
        KyrIDrwDimDimensionLine_var line = Dim(dimension)->GetDimensionLine();
        // The line starts at mode 1, so that the 0 expected after a reset can be told from a mode
        // left alone.
        ASSERT_EQ(S_OK, line->SetPositioningMode(KyrDimPositioningMode(1)));
        KyrAnnDescription description = Description(c.mode);
        EXPECT_EQ(S_OK, Build(dimension, c.mode, 0, description, nullptr, nullptr, c.representationMode));
        double shift = 0.0;
        KyrDimPositioningDomain domain{};
        // The positioning mode is the return value; the shift and the domain are outputs this test
        // does not use.
        EXPECT_EQ(c.reset ? 0 : 1, int(line->GetPositioningInformations(shift, domain)));
    }
}

TEST_F(NewDimensionBuild, TheStyleFamilyFollowsTheTypeArgumentTorusKindsIncluded) {
    struct Case {
        int type;
        const char* family;
    };
    for (const Case& c : {Case{24, "RadiusDimension"}, Case{25, "DiameterDimension"},
                          Case{26, "DistanceLengthDimension"}, Case{3, "DistanceLengthDimension"},
                          Case{4, "AngleDimension"}, Case{23, "RadiusDimension"}, Case{11, "DiameterDimension"}}) {
        SCOPED_TRACE(c.type);
        TestDimension dimension = Make(c.type);
        KyrAnnDescription description = Description(c.type);
        // The answer of the step is left unchecked, since this test is about the family that was
        // applied and to which element.
        Build(dimension, c.type, 0, description);
        ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
        EXPECT_EQ(c.family, KyrDftStyleToolbox::Applications().back().family);
        EXPECT_EQ(dimension.feature->GetImpl(0), KyrDftStyleToolbox::Applications().back().element);
    }
    EXPECT_STREQ("RadiusDimension", KyrDrwDimFactory::StyleFamilyOfNewDimension(24));
    // A type without a family of its own, such as -1 or 13, falls back to the distance family
    // instead of giving null.
    EXPECT_STREQ("DistanceLengthDimension", KyrDrwDimFactory::StyleFamilyOfNewDimension(-1));
    EXPECT_STREQ("DistanceLengthDimension", KyrDrwDimFactory::StyleFamilyOfNewDimension(13));
}

TEST_F(NewDimensionBuild, ADefinitionsValueOrientationGivesReferenceOrientationAndAngle) {
    // What the value reads after a build without definition: what a code that changes nothing leaves.
    TestDimension control = Make(0);
    KyrAnnDescription controlDescription = Description(0);
    ASSERT_EQ(S_OK, Build(control, 0, 0, controlDescription));
    KyrIDrwDimValue_var built = Dim(control)->GetValue();
    const int leftReference = built->GetReference();
    const int leftOrientation = built->GetOrientation();
    const double leftAngle = built->GetAngle();
    // If the untouched angle were already 30, the rows could not tell an angle that was set from
    // one that was left alone.
    ASSERT_NE(30.0, leftAngle);

    struct Case {
        int code;
        int reference, orientation;
        double angle;
    };
    // For the codes 0 to 8 listed here, the reference is 2 - code / 3 and the orientation is code
    // % 3: code 5 gives 2 - 1 = 1 and 5 % 3 = 2, code 6 gives 0 and 0. The angle of 30 is taken
    // over when the orientation is 2 and left alone otherwise. Codes 9 and -1 lie outside that
    // range and change nothing in the value.
    for (const Case& c :
         {Case{5, 1, 2, 30.0}, Case{4, 1, 1, leftAngle}, Case{0, 2, 0, leftAngle}, Case{8, 0, 2, 30.0},
          Case{6, 0, 0, leftAngle}, Case{2, 2, 2, 30.0}, Case{9, leftReference, leftOrientation, leftAngle},
          Case{-1, leftReference, leftOrientation, leftAngle}}) {
        SCOPED_TRACE(c.code);
        TestDimension dimension = Make(0);
        KyrDimensionDefinition definition(0);
        definition.SetValueOrientation(c.code, 30.0);
        definition.SetHalfDimMode(1);
        definition.SetDimLineRepresentation(3);
        KyrAnnDescription description = Description(0);
        EXPECT_EQ(S_OK, Build(dimension, 0, 0, description, nullptr, &definition));
        KyrIDrwDimValue_var value = Dim(dimension)->GetValue();
        EXPECT_EQ(c.reference, value->GetReference());
        EXPECT_EQ(c.orientation, value->GetOrientation());
        EXPECT_DOUBLE_EQ(c.angle, value->GetAngle());
        // The half-dimension mode and the line representation are applied in every row, also when
        // the orientation code itself is ignored.
        EXPECT_EQ(1, Dim(dimension)->GetSymmetryMode());
        EXPECT_EQ(3, Dim(dimension)->GetDimensionLine()->GetRepresentation());
    }
}

TEST_F(NewDimensionBuild, AChamferDefinitionSetsFormatAndRepresentation) {
    TestDimension chamfer = Make(14);
    // The view's measured chamfer constraint on two lines: its length along the edge and its angle.
    const ChamferLines at{{10.0, 0.0}, {13.5, 2.0}, {0.0, 0.0}, {10.0, 0.0}};
    std::vector<KyrBaseUnknown_var> lines;
    KyrISpecObject_var constraint = MakeChamferConstraint(drawing, false, lines, at);
    ASSERT_TRUE(constraint);
    ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(chamfer.feature.get(), constraint.get()));
    KyrDimensionDefinition definition(14);
    // The first argument is read back as the representation (3) and the second as the format (4);
    // the two numbers differ so that a swap would show.
    definition.SetChamferParameters(3, 4);
    // The description's value of 1.0 differs from the measured length, which lets the last check
    // tell which of the two was stored.
    KyrAnnDescription description = Description(14, 1.0);
    EXPECT_EQ(S_OK, Build(chamfer, 14, 0, description, nullptr, &definition));
    KyrIDftDimChamfer_var settings(chamfer.feature.get());
    KyrDrwDimChfValFormat format{};
    int representation = 0;
    settings->GetValueFormat(&format);
    settings->GetRepresentationType(&representation);
    EXPECT_EQ(4, int(format));
    EXPECT_EQ(3, representation);
    // The value is the constraint's first (the length along the edge, in metres), not the description's.
    EXPECT_NEAR(at.Along() / 1000.0, Dim(chamfer)->GetValue()->GetValue(), 1.0e-15);
}

TEST_F(NewDimensionBuild, TheImpossibleUpdateStateOrARaisedErrorMakeTheStepFail) {
    for (OnBuild effect : {OnBuild::Impossible, OnBuild::Raise}) {
        TestDimension dimension = Make(0);
        // With strength 0 the step builds once, and that build either sets the state or raises the
        // error. The raised error must not leave the step: it arrives here as E_FAIL, like the
        // state.
        BuildEffect() = effect;
        KyrAnnDescription description = Description(0);
        EXPECT_EQ(E_FAIL, Build(dimension, 0, 0, description));
        // The style was applied before the build.
        EXPECT_EQ(dimension.feature->GetImpl(0), KyrDftStyleToolbox::Applications().back().element);
    }
}

TEST_F(NewDimensionBuild, ACumulatedDimensionHasItsBlockWhenTheStyleIsApplied) {
    TestDimension dimension = Make(0);
    KyrAnnDescription description = Description(0);
    // The last two arguments are the build flag and the cumulation, both 1.
    EXPECT_EQ(S_OK, Build(dimension, 0, 0, description, nullptr, nullptr, 0, 1, 1));
    ASSERT_TRUE(dimension.dimensionEarly->HasBlock("DimCumul"));
    // The block has to be selected before its slots are read. The zero display is stored as an
    // octet and the negative value as an int, so each needs its own getter.
    dimension.dimensionEarly->SelectBlock("DimCumul");
    EXPECT_EQ(1, dimension.dimensionEarly->GetOctet(DimCumulateBlock.ZeroDisplay().SlotIndex));
    EXPECT_EQ(1, dimension.dimensionEarly->GetInt(DimCumulateBlock.NegativeValue().SlotIndex));
    // The style extension saw a cumulated dimension: its cumulation group did not apply.
    KyrIDftElementWithStyle_var styled(dimension.feature.get());
    // The record of the applied steps is reached through the implementation class, so the
    // interface handle is cast down to it.
    auto* base = dynamic_cast<KyrDftElementWithStyleForDimension*>(styled.get());
    ASSERT_TRUE(base);
    bool sawCumulated = false;
    // S_FALSE from the cumulation check means that the group was skipped. That needs the block to
    // exist already when the style is applied; were it added afterwards, the style would see an
    // ordinary dimension.
    for (const auto& call : base->GetApplyRecord())
        sawCumulated |= call.operation == "CheckTypeAndCumulation" && call.status == S_FALSE;
    EXPECT_TRUE(sawCumulated);
}

TEST_F(NewDimensionBuild, AChamferWhoseValuesCannotBeReadFailsBeforeItsValueAndStyle) {
    TestDimension chamfer = Make(14);
    // Taken away after the chamfer is made, so that the making succeeds and the reading of its
    // values fails within the step.
    TestDimensionObjects::WithoutLocalModel();
    const size_t applications = KyrDftStyleToolbox::Applications().size();
    KyrAnnDescription description = Description(14, 3.0);
    EXPECT_EQ(E_FAIL, Build(chamfer, 14, 3, description));
    // Counted against the number before the step, so applications made while the chamfer was set
    // up do not matter. The value stays at 0.0 instead of the description's 3.0, and no build runs
    // even though strength 3 would otherwise ask for two.
    EXPECT_EQ(applications, KyrDftStyleToolbox::Applications().size());
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
    EXPECT_DOUBLE_EQ(0.0, Dim(chamfer)->GetValue()->GetValue());
}

TEST_F(NewDimensionBuild, ANullDimensionOrOneWithoutLinesIsAFailedCheck) {
    KyrAnnDescription description = Description(0);
    EXPECT_EQ(E_UNEXPECTED, DimFactorySteps::BuildDimension(nullptr, KyrDrwDimType(0), drawing.view.get(), nullptr,
                                                            KyrDrwDimStrength(3), KyrDrwDimRepresentationMode(0),
                                                            description, nullptr, 1, 0));
    // A null dimension gives exactly one report, a null handler from the factory's source, and
    // nothing is styled.
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    EXPECT_TRUE(KyrDftStyleToolbox::Applications().empty());

    // Instantiated directly and not through the builder, so the feature exists but has none of the
    // lines the step needs. The checks are cleared because creating it may report some.
    KyrISpecObject_var bare = drawing.Instanciate("DrwDimension");
    ClearChecks();
    double point[2] = {1.0, 1.0};
    EXPECT_EQ(E_UNEXPECTED, DimFactorySteps::BuildDimension(KyrIDrwDimDimension_var(bare.get()).get(), KyrDrwDimType(0),
                                                            drawing.view.get(), nullptr, KyrDrwDimStrength(3),
                                                            KyrDrwDimRepresentationMode(0), description, point, 1, 0));
    bool reported = false;
    // One report from the factory's source is enough here; reports from other sources may stand
    // beside it, so the list is not compared as a whole.
    for (const CheckReport& report : Checks()) reported |= report.source == kSource;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(KyrDftStyleToolbox::Applications().empty());
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
}
}  // namespace
