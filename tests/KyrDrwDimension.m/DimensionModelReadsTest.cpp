// The read operations of the dimension model: limiting elements, angle sector, extension-line visibility,
// creation type and style values, positioning mode, multiple-tolerance status, build flag, legacy element and
// the modes of the dimension line.
#include <string>
#include <vector>

#include "DimensionModelFixture.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"

namespace {
// Plants values straight into the attributes and early blocks of a dimension, then checks what the
// dimension model answers for them, so a wrong read cannot hide behind a matching wrong write.
// Most tests store or unvaluate a slot, call one getter, and compare status, value and, where it
// matters, the number of reports. Absent data is made either with BareModel(), which has no early
// objects, or by detaching the lines component. Several tests run many cases on one dimension, so
// each case has to rewrite whatever it depends on.
class DimensionModelReadsTest : public DrwDimensionModelTest {
protected:
    // A feature of the drawing that may limit a partial dimension.
    KyrISpecObject_var Element(const char* name) { return drawing.MakeFeature("TestLimitingElement", name, false); }
    // Writes the links past the model, so no recorded count is made on the way. Duplicates are
    // passed on unfiltered, and an empty vector writes nothing, which is how the "no list" cases
    // arise.
    void StoreLimiting(const std::vector<KyrISpecObject_var>& elements) {
        for (const KyrISpecObject_var& element : elements) access->SetLink(LimitingKey(), element.get());
    }
    // "DimMath" of the lines early object, and "ExtensionLine".
    KyrIEarlySpec* DimMath() { return Lines("DimMath"); }
    KyrIEarlySpec* ExtensionLine() { return Lines("ExtensionLine"); }
};

// The two DimMath codes are octets, so they go through SetOctet and Unvaluate(kOctet, ...).
const int kLeftVisu = DimMathBlock.LeftExtLineVisu().SlotIndex;
const int kRightVisu = DimMathBlock.RightExtLineVisu().SlotIndex;
// The older codes are integers in another block and answer for both sides unless both DimMath
// octets are stored.
const int kFree1 = ExtensionLineBlock.free1().SlotIndex;
const int kFree2 = ExtensionLineBlock.free2().SlotIndex;

// --- Limiting elements --------------------------------------------------------------------------------------

struct LimitingCase {
    const char* name;
    std::vector<int> stored;  // indices into three distinct elements; empty: no list value
    int recorded;             // "NbLimitingElt", -1: not defined
    // S_OK when the count agrees or is not defined, S_FALSE when it differs, E_FAIL when there is
    // nothing to go by.
    HRESULT status;
    // Indices expected back, with duplicates dropped and the order of first appearance kept: {1,
    // 0, 1} gives {1, 0}.
    std::vector<int> answered;
    // Set for more than two distinct elements; they are still all answered with S_OK.
    bool corrupted;
};

// The recorded count is compared with the distinct elements, not with the stored links: {0, 0}
// with count 2 leaves one element, 1 differs from 2, so the status is S_FALSE. An empty list gives
// E_FAIL both without a count and with count 0, but S_FALSE with a count of 1 or 2.
TEST_F(DimensionModelReadsTest, LimitingElementsFollowTheListAndTheRecordedCount) {
    const std::vector<LimitingCase> cases = {
        {"two distinct, count 2", {0, 1}, 2, S_OK, {0, 1}, false},
        {"three distinct, count 3", {0, 1, 2}, 3, S_OK, {0, 1, 2}, true},
        {"three distinct, no count", {0, 1, 2}, -1, S_OK, {0, 1, 2}, true},
        {"duplicate, count 2", {0, 0}, 2, S_FALSE, {0}, false},
        {"duplicate, no count", {1, 0, 1}, -1, S_OK, {1, 0}, false},
        {"no list, no count", {}, -1, E_FAIL, {}, false},
        {"no list, count 0", {}, 0, E_FAIL, {}, false},
        {"no list, count 1", {}, 1, S_FALSE, {}, false},
        {"no list, count 2", {}, 2, S_FALSE, {}, false},
        {"one stored, count 2", {1}, 2, S_FALSE, {1}, false},
    };
    for (const LimitingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Links and count of the previous case would otherwise stay on the feature, and a count
        // once defined is not taken away again by these helpers.
        NewDimension();
        const std::vector<KyrISpecObject_var> elements = {Element("A"), Element("B"), Element("C")};
        std::vector<KyrISpecObject_var> stored;
        for (int index : c.stored) stored.push_back(elements[index]);
        StoreLimiting(stored);
        // With -1 the attribute is not even defined, which the model treats differently from a low
        // count: three elements without a count are S_OK.
        if (c.recorded >= 0) SetRecordedCount(c.recorded);
        ClearChecks();

        KyrListValKyrBaseUnknown_var answered;
        answered.Append(KyrBaseUnknown_var(elements[2].get()));  // emptied first
        EXPECT_EQ(model->GetLimitingElements(answered), c.status);
        // Must stop the test on a mismatch, because the loop below indexes the list by the
        // expected size.
        ASSERT_EQ(answered.Size(), static_cast<int>(c.answered.size()));
        for (size_t i = 0; i < c.answered.size(); ++i)
            EXPECT_TRUE(KyrOmxAreCOMEqual(answered[static_cast<int>(i) + 1].get(), elements[c.answered[i]].get()));
        EXPECT_EQ(ModelReported("Corrupted model"), c.corrupted);
        // The total is checked as well, so that a report with any other detail fails the case.
        EXPECT_EQ(ModelReports(), c.corrupted ? 1 : 0);
    }
}

TEST_F(DimensionModelReadsTest, LimitingElementsOfAFeatureWithoutAttributesAreUnexpected) {
    KyrIDrwDimDimensionMdl_var bareModel = BareModel();
    ASSERT_TRUE(bareModel);
    KyrListValKyrBaseUnknown_var answered;
    // A bare feature has attribute access but no limiting list: E_FAIL, nothing reported.
    EXPECT_EQ(bareModel->GetLimitingElements(answered), E_FAIL);
    EXPECT_EQ(answered.Size(), 0);
}

// --- Angle sector -------------------------------------------------------------------------------------------

TEST_F(DimensionModelReadsTest, StoredAngleSectorIsAnswered) {
    // Covers both ends of the range, -1 and 7. A stored -1 is a value like the others and is not
    // taken for an absent one.
    for (int sector : {-1, 0, 3, 7}) {
        ASSERT_EQ(access->SetInteger(SectorKey(), sector), S_OK);
        int answered = 99;
        EXPECT_EQ(model->GetAngleSector(answered), S_OK);
        EXPECT_EQ(answered, sector);
    }
}

TEST_F(DimensionModelReadsTest, AngleSectorWithoutStoredValueNorConstraintHandlerIsZero) {
    // Unset first, so that the zero below cannot come from a stored sector.
    access->UnsetAttributeValue(SectorKey());
    // 99 is no sector, so reading 0 afterwards proves that the output was written.
    int answered = 99;
    EXPECT_EQ(model->GetAngleSector(answered), S_OK);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(ModelReports(), 0);
}

// --- Extension-line visibility ------------------------------------------------------------------------------

struct VisibilityCase {
    const char* name;
    int left, right;  // stored in "DimMath", -1: not stored
    // Stored in each case, including the one where they must be ignored.
    int free1, free2;
    int answeredLeft, answeredRight;
};

// The two codes are taken as a pair. In "left only" DimMath holds 2 on the left, yet the answer is
// 1 and 2 from free1 and free2, because the right octet is absent. A mix of both sources is never
// expected.
TEST_F(DimensionModelReadsTest, ExtensionLineVisibilityFallsBackToTheOlderCodesUnlessBothAreStored) {
    const std::vector<VisibilityCase> cases = {
        {"both stored", 2, 1, 7, 8, 2, 1},
        {"left only", 2, -1, 1, 2, 1, 2},
        {"right only", -1, 2, 2, 1, 2, 1},
        {"neither", -1, -1, 2, 2, 2, 2},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are stored or unvaluated in every case, since the dimension is shared: octets
        // left from "both stored" would keep the later cases from falling back.
        if (c.left >= 0)
            DimMath()->SetOctet(c.left, kLeftVisu);
        else
            DimMath()->Unvaluate(kOctet, kLeftVisu);
        if (c.right >= 0)
            DimMath()->SetOctet(c.right, kRightVisu);
        else
            DimMath()->Unvaluate(kOctet, kRightVisu);
        ExtensionLine()->SetInt(c.free1, kFree1);
        ExtensionLine()->SetInt(c.free2, kFree2);
        int left = -5, right = -5;
        EXPECT_EQ(model->GetExtLinesVisibility(left, right), S_OK);
        EXPECT_EQ(left, c.answeredLeft);
        EXPECT_EQ(right, c.answeredRight);
    }
}

// The outputs are reset to 0 even though the call fails, so a caller does not keep its former
// values; 5 as a start value makes that visible.
TEST_F(DimensionModelReadsTest, ExtensionLineVisibilityOfADimensionWithoutEarlyObjectIsUnexpected) {
    KyrIDrwDimDimensionMdl_var bareModel = BareModel();
    ASSERT_TRUE(bareModel);
    int left = 5, right = 5;
    EXPECT_EQ(bareModel->GetExtLinesVisibility(left, right), E_UNEXPECTED);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(ModelReports(), 1);
}

// --- Creation type and style values -------------------------------------------------------------------------

TEST_F(DimensionModelReadsTest, CreationTypeOutsideItsSetReadsTen) {
    const int slot = DimensionInstanceBlock.CreationType().SlotIndex;
    // The accepted set is 0 to 9 without 4.
    for (int stored : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        Dimension("DimInst")->SetInt(stored, slot);
        EXPECT_EQ(model->GetCreationType(), stored);
    }
    // 4 is the gap inside the set, while 11, -1 and 1000 lie outside it. A stored 10 answers the
    // same as an invalid value, so callers cannot tell the two apart.
    for (int stored : {4, 10, 11, -1, 1000}) {
        Dimension("DimInst")->SetInt(stored, slot);
        EXPECT_EQ(model->GetCreationType(), 10) << stored;
    }
    Dimension("DimInst")->Unvaluate(kInt, slot);
    EXPECT_EQ(model->GetCreationType(), 10);
}

// Runs the same four getters twice on one dimension, first with empty slots and then with stored
// values, so the second half also shows that no preset is kept from the first.
TEST_F(DimensionModelReadsTest, StyleValuesReadTheirPresetWhenNotStored) {
    const int version = DimensionStyleBlock.Version().SlotIndex;
    const int flag3D = DimensionStyleBlock.ExtLine3DFlag().SlotIndex;
    const int nullFlag = DimensionStyleBlock.DimensionNullFlag().SlotIndex;
    const int angleMode = DimensionStyleBlock.GeometricAngleMode().SlotIndex;
    // The kind must match the slot: version and angle mode are integers, the two flags are octets.
    Style()->Unvaluate(kInt, version);
    Style()->Unvaluate(kOctet, flag3D);
    Style()->Unvaluate(kOctet, nullFlag);
    Style()->Unvaluate(kInt, angleMode);
    EXPECT_EQ(model->GetDimStyleVersion(), 1);
    EXPECT_EQ(model->IsExtLine3D(), 0);
    EXPECT_EQ(model->IsDimensionNull(), 0);
    EXPECT_EQ(model->GetGeometricAngleMode(), 0);

    Style()->SetInt(51402, version);
    // Any nonzero octet would do in a plain copy, but the getter answers 1 for this 5, so the flag
    // is normalized and not passed through.
    Style()->SetOctet(5, flag3D);
    Style()->SetOctet(1, nullFlag);
    Style()->SetInt(3, angleMode);
    EXPECT_EQ(model->GetDimStyleVersion(), 51402);
    EXPECT_EQ(model->IsExtLine3D(), 1);
    EXPECT_EQ(model->IsDimensionNull(), 1);
    EXPECT_EQ(model->GetGeometricAngleMode(), 3);
    // An empty slot is an ordinary state: it yields the preset without a report.
    EXPECT_EQ(ModelReports(), 0);
}

TEST_F(DimensionModelReadsTest, StyleValuesOfADimensionWithoutEarlyObjectReportAndAnswerTheirPreset) {
    KyrIDrwDimDimensionMdl_var bareModel = BareModel();
    ASSERT_TRUE(bareModel);
    EXPECT_EQ(bareModel->GetCreationType(), 10);
    EXPECT_EQ(bareModel->GetDimStyleVersion(), 1);
    EXPECT_EQ(bareModel->IsExtLine3D(), 0);
    EXPECT_EQ(bareModel->IsDimensionNull(), 0);
    EXPECT_EQ(bareModel->GetGeometricAngleMode(), 0);
    // One report for each of the five getters. The answers equal those of empty slots, so only the
    // reports reveal that the early object is absent.
    EXPECT_EQ(ModelReports(), 5);
}

TEST_F(DimensionModelReadsTest, PositioningModeIsReadAsStored) {
    const int slot = DimensionLineBlock.PositioningMode().SlotIndex;
    Lines("DimLine")->SetInt(4, slot);
    EXPECT_EQ(model->GetPositioningMode(), 4);
    // An empty slot reads 0, the same as a stored 0.
    Lines("DimLine")->Unvaluate(kInt, slot);
    EXPECT_EQ(model->GetPositioningMode(), 0);
}

// --- Values the model keeps ---------------------------------------------------------------------------------

TEST_F(DimensionModelReadsTest, MultipleToleranceStatusIsComputedOnlyWhileUnknown) {
    // Without automatic multiple tolerances in the standard, the computed status is 0.
    EXPECT_EQ(model->GetMultiTolStatus(), 0);
    // A status other than -1 is kept and answered without computing; setting -1 makes it unknown
    // again, so the next read computes 0.
    model->SetMultiTolStatus(3);
    EXPECT_EQ(model->GetMultiTolStatus(), 3);
    model->SetMultiTolStatus(-1);
    EXPECT_EQ(model->GetMultiTolStatus(), 0);
}

TEST_F(DimensionModelReadsTest, BuildFlagNeedsAnOutput) {
    EXPECT_EQ(drwModel->GetBuildFlag(nullptr), E_INVALIDARG);
    // 7 differs from the initial flag, so the 0 below must come from the model.
    int flag = 7;
    EXPECT_EQ(drwModel->GetBuildFlag(&flag), S_OK);
    EXPECT_EQ(flag, 0);
}

TEST_F(DimensionModelReadsTest, ApplyBuildFlagBuildsOnlyForFlagTwoAndClearsTheFlag) {
    CountedDimensionBuild* build = AttachBuild();
    ASSERT_TRUE(build);
    // SetBuildFlag refuses some dimension types; type 0 is accepted.
    SetDimType(0);
    struct Case {
        int flag;
        int builds;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
        // The same double serves all cases and keeps counting, so it starts from zero each time.
        build->builds = 0;
        ASSERT_EQ(drwModel->SetBuildFlag(c.flag), S_OK);
        EXPECT_EQ(drwModel->ApplyBuildFlag(), S_OK);
        int flag = -1;
        drwModel->GetBuildFlag(&flag);
        EXPECT_EQ(flag, 0) << c.flag;
        EXPECT_EQ(build->builds, c.builds) << c.flag;
    }
}

// The error raised inside Build does not reach the caller: ApplyBuildFlag still answers S_OK and
// leaves only a report. The flag is cleared all the same, so the next apply does not repeat the
// failed build.
TEST_F(DimensionModelReadsTest, ApplyBuildFlagReportsAHostErrorOfTheBuild) {
    CountedDimensionBuild* build = AttachBuild();
    ASSERT_TRUE(build);
    build->raise = true;
    SetDimType(0);
    ASSERT_EQ(drwModel->SetBuildFlag(2), S_OK);
    ClearChecks();
    EXPECT_EQ(drwModel->ApplyBuildFlag(), S_OK);
    // The double counts before it raises, so 1 means the build was entered.
    EXPECT_EQ(build->builds, 1);
    EXPECT_TRUE(ModelReported("Unmovable Dimension"));
    int flag = -1;
    drwModel->GetBuildFlag(&flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(DimensionModelReadsTest, ImpossibleUpdateStateIsTheBuildToolboxs) {
    int state = -1;
    EXPECT_EQ(model->HasImpossibleUpdateColor(&state), 0);
    // Set on the feature through the toolbox and read back through the model, which shows that
    // both use the same state.
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.feature.get(), 0, 3);
    EXPECT_NE(model->HasImpossibleUpdateColor(&state), 0);
    EXPECT_EQ(state, 3);
}

// --- Legacy element ------------------------------------------------------------------------------------------

TEST_F(DimensionModelReadsTest, LegacyDimensionIsTheLinkedElement) {
    KyrILgcDimension_var element;
    // With no element linked the call fails and leaves the output null.
    EXPECT_EQ(drwModel->GetLgcDimension(element), E_FAIL);
    EXPECT_FALSE(element);

    KyrvaModel* legacy = drawing.LegacyModel();
    KyrvaEntity* entity = legacy->GetEntity(legacy->CreateElement(KyrLgcDimensionType).number);
    ASSERT_EQ(KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                       KyrILinkableObject_var(entity->GetPlug())),
              S_OK);
    EXPECT_EQ(drwModel->GetLgcDimension(element), S_OK);
    EXPECT_TRUE(element);
    // Compared by GetJele because the answer and the entity are reached through different
    // interfaces.
    EXPECT_EQ(element->GetJele(), entity->GetJele());
}

// The link itself is valid here, but its target is a text. The status is the same E_FAIL as with
// no link, so it does not tell the two situations apart.
TEST_F(DimensionModelReadsTest, LegacyTextIsNoLegacyDimension) {
    KyrvaModel* legacy = drawing.LegacyModel();
    KyrvaEntity* entity = legacy->GetEntity(legacy->CreateElement(KyrLgcTextType).number);
    ASSERT_EQ(KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                       KyrILinkableObject_var(entity->GetPlug())),
              S_OK);
    KyrILgcDimension_var element;
    EXPECT_EQ(drwModel->GetLgcDimension(element), E_FAIL);
    EXPECT_FALSE(element);
}

// --- Modes of the dimension line ----------------------------------------------------------------------------

TEST_F(DimensionModelReadsTest, ModesAreTheDimensionLines) {
    SetDimType(0);
    EXPECT_EQ(model->SetMeasuringRepresentationModes(3, 1), S_OK);
    int measuring = 0, representation = 0;
    EXPECT_EQ(model->GetMeasuringRepresentationModes(measuring, representation), S_OK);
    EXPECT_EQ(measuring, 3);
    EXPECT_EQ(representation, 1);
    // The two modes share one integer, with representation before measuring: 1 and 3 give 13 once
    // the division drops the last digit, which this test leaves open.
    EXPECT_EQ(Style()->GetInt(DimensionStyleBlock.RepMode().SlotIndex) / 10, 13);
}

TEST_F(DimensionModelReadsTest, ModesWithoutDimensionLineFail) {
    // Takes the lines early object away while the dimension keeps its other blocks; reading and
    // writing the modes must then both fail.
    Dimension("DimInst")->SetComponent(nullptr, DimensionInstanceBlock.DimensionLines().SlotIndex, 0, 0);
    ClearChecks();
    int measuring = 0, representation = 0;
    EXPECT_EQ(model->GetMeasuringRepresentationModes(measuring, representation), E_FAIL);
    EXPECT_EQ(model->SetMeasuringRepresentationModes(3, 1), E_FAIL);
}
}  // namespace
