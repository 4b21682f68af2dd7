// The descriptions of a legacy annotation standard by type, and its project element, reset and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KyrAnnotationStandardToolbox.h"
#include "KyrIAnnotationStandard.h"
#include "KyrLgcStandardDescriptions.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrLgcState.h"
#include "KyrLgcStdParameter.h"
#include "KyrvaModel.h"
#include "LegacyStandardBuilder.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
int Calls(const char* routine) {
    return KyrLgcState::Get().CountCalls(routine);
}
std::vector<long long> Deleted() {
    std::vector<long long> numbers;
    for (const KyrLgcCall& call : KyrLgcState::Get().journal)
        if (call.name == "mbueff") numbers.push_back(call.ints[0]);
    return numbers;
}
}  // namespace

class StandardDescriptions : public VelmoraTest {
protected:
    StandardDescriptions() {
        model = drawing.LegacyModel();
        standard = drawing.LegacyContainer().get();
    }
    void AddNumDisp(const char* name) {
        KyrDrwNumDispDescr description;
        FillNumDisp(description, name);
        EXPECT_EQ(1, standard->AddDescription(&description));
    }
    int SjusteOf(KyrIAnnotationStandard* of) {
        int value = -1, origin = 0;
        of->GetParameter(&LgcStd_SJUSTE, &value, &origin, 1);
        return value;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrIAnnotationStandard_var standard;
};

TEST_F(StandardDescriptions, APositionLeadsBackToItsName) {
    AddNumDisp("NUM.DIMM");
    AddNumDisp("NUM.ADMS");
    ASSERT_EQ(2, standard->GetDescriptionCount("NUMERICAL_DISPLAY"));
    for (const char* name : {"NUM.DIMM", "NUM.ADMS"}) {
        int found = -1;
        EXPECT_EQ(1, standard->HasDescription("NUMERICAL_DISPLAY", name, found));
        ASSERT_GT(found, 0) << name;
        KyrUnicodeString back;
        EXPECT_EQ(1, standard->GetDescriptionName("NUMERICAL_DISPLAY", found, back));
        std::string padded(name);
        padded.resize(16, ' ');
        EXPECT_EQ(padded, back.str());
        KyrDrwStdDescription* description = standard->GetDescriptionAt("NUMERICAL_DISPLAY", found);
        ASSERT_NE(nullptr, description);
        char text[17];
        description->GetField(1)->AsCharX16(text);
        EXPECT_EQ(padded, std::string(text));
        description->Release();
    }
    int found = -1;
    EXPECT_EQ(1, standard->HasDescription("NUMERICAL_DISPLAY", "NUM.NONE", found));
    EXPECT_EQ(0, found);
    EXPECT_EQ(nullptr, standard->GetDescription("NUMERICAL_DISPLAY", "NUM.NONE"));
}

// A display named with blanks is found by its own position only: a position the list does not hold reads a
// blank name, yet gives no description.
TEST_F(StandardDescriptions, APositionBeyondTheListGivesNoDescriptionEvenBesideABlankName) {
    AddNumDisp("NUM.DIMM");
    AddNumDisp("");
    ASSERT_EQ(2, standard->GetDescriptionCount("NUMERICAL_DISPLAY"));
    KyrDrwStdDescription* blank = standard->GetDescriptionAt("NUMERICAL_DISPLAY", 2);
    ASSERT_NE(nullptr, blank);
    blank->Release();
    for (int index : {0, -1, 3, 1000}) {
        SCOPED_TRACE(index);
        KyrUnicodeString name;
        EXPECT_EQ(1, standard->GetDescriptionName("NUMERICAL_DISPLAY", index, name));
        EXPECT_EQ(std::string(16, ' '), name.str());
        EXPECT_EQ(nullptr, standard->GetDescriptionAt("NUMERICAL_DISPLAY", index));
    }
}

TEST_F(StandardDescriptions, OtherTypeTextsAreNoDescriptionTypes) {
    AddNumDisp("NUM.DIMM");
    int found = -1;
    KyrUnicodeString name("kept");
    for (const char* type : {"FONT", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(0, standard->GetDescriptionCount(type));
        EXPECT_EQ(0, standard->HasDescription(type, "NUM.DIMM", found));
        EXPECT_EQ(0, found);
        EXPECT_EQ(0, standard->GetDescriptionName(type, 1, name));
        EXPECT_EQ(KyrUnicodeString("kept"), name);
        EXPECT_EQ(nullptr, standard->GetDescriptionAt(type, 1));
        EXPECT_EQ(nullptr, standard->GetDescription(type, "NUM.DIMM"));
    }
}

TEST_F(StandardDescriptions, TolerancesCountBothCodesButArePlacedByTheFirst) {
    LegacyStandardBuilder(model).Tolerance("TOL_A", 4).Tolerance("TOL_B", 5).Tolerance("TOL_C", 4);
    EXPECT_EQ(3, standard->GetDescriptionCount("TOLERANCE"));
    KyrUnicodeString name;
    EXPECT_EQ(1, standard->GetDescriptionName("TOLERANCE", 2, name));
    EXPECT_EQ("TOL_C           ", name.str());
    // The third position has no code-4 tolerance: the name stays blank.
    EXPECT_EQ(1, standard->GetDescriptionName("TOLERANCE", 3, name));
    EXPECT_EQ(std::string(16, ' '), name.str());
    int found = -1;
    standard->HasDescription("TOLERANCE", "TOL_B", found);
    EXPECT_EQ(0, found);
}

TEST_F(StandardDescriptions, AddingADescriptionReloadsTheStandard) {
    EXPECT_EQ(0, standard->AddDescription(nullptr));
    EXPECT_EQ(0, Calls("tctrea"));
    AddNumDisp("NUM.DIMM");
    EXPECT_EQ(1, Calls("tctrea"));
    EXPECT_EQ(1u, KyrLgcStandardDescriptions::ListNumericalDisplays(model->GetMnum()).size());
    // A description that cannot be written answers 0 and reloads nothing.
    KyrDrwNumDispDescr empty;
    EXPECT_EQ(0, standard->AddDescription(&empty));
    EXPECT_EQ(1, Calls("tctrea"));
}

TEST_F(StandardDescriptions, WithoutProjectElementTheProjectBlocksAreAnswered) {
    KyrLgcState::Get().projectBlocks[0] = {1, 2, 3};
    double* first = nullptr;
    double* second = nullptr;
    int firstCount = 0, secondCount = 0;
    ASSERT_EQ(S_OK, standard->GetProjectElementData(model->GetEntity(1), &first, &firstCount, &second, &secondCount));
    ASSERT_EQ(2, firstCount);
    ASSERT_EQ(1, secondCount);
    EXPECT_EQ(1.0, first[0]);
    EXPECT_EQ(0.0, second[0]);
    delete[] first;
    delete[] second;
    KyrLgcState::Get().hasProject = false;
    EXPECT_EQ(E_FAIL, standard->GetProjectElementData(model->GetEntity(1), &first, &firstCount, &second, &secondCount));
    EXPECT_EQ(E_INVALIDARG, standard->GetProjectElementData(nullptr, &first, &firstCount, &second, &secondCount));
}

TEST_F(StandardDescriptions, ACopyHoldsTheSourcesParametersAndDescriptions) {
    standard->InitStandard();
    LegacyStandardBuilder(model).Integers("SJUSTE", {42});
    AddNumDisp("NUM.DIMM");
    standard->SetStandardName("DIN");
    TestDrawing second("Drawing2");
    KyrIAnnotationStandard_var target(second.LegacyContainer().get());
    target->InitStandard();
    LegacyStandardBuilder(second.LegacyModel()).Integers("SJUSTE", {7});

    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::CopyAnnotationStandard(standard, target));
    EXPECT_EQ(42, SjusteOf(target));
    EXPECT_EQ(KyrUnicodeString("DIN"), target->GetStandardName());
    EXPECT_EQ(1, target->GetDescriptionCount("NUMERICAL_DISPLAY"));
    KyrDrwStdDescription* copied = target->GetDescription("NUMERICAL_DISPLAY", "NUM.DIMM");
    ASSERT_NE(nullptr, copied);
    copied->Release();
    // The source is unchanged, and the target's project element now holds the same blocks.
    EXPECT_EQ(42, SjusteOf(standard));
    double* first = nullptr;
    double* blocks282 = nullptr;
    int firstCount = 0, secondCount = 0;
    ASSERT_EQ(S_OK, standard->GetProjectElementData(model->GetEntity(1), &first, &firstCount, &blocks282,
                                                    &secondCount));
    EXPECT_TRUE(target->IsSameProjectElement(first, firstCount, blocks282, secondCount));
    first[firstCount - 1] += 1.0;
    EXPECT_FALSE(target->IsSameProjectElement(first, firstCount, blocks282, secondCount));
    delete[] first;
    delete[] blocks282;
}

TEST_F(StandardDescriptions, ACopyOfNothingIsUnexpected) {
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::CopyAnnotationStandard(nullptr, standard));
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::CopyAnnotationStandard(standard, nullptr));
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("ON POINTER ", Checks().back().kind);
}

TEST_F(StandardDescriptions, AResetDeletesEveryStandardElementOnceHighestFirst) {
    standard->InitStandard();
    int project = jprjmdl();
    ASSERT_GT(project, 0);
    int text = model->CreateElement(KyrLgcTextType).number;
    model->CreateElement("Kyr_202_1");
    int system = model->CreateElement(KyrLgcType202_2).number;
    int dimension = model->CreateElement(KyrLgcDimensionType).number;
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, false, true));
    std::vector<long long> expected = {dimension, system, text, project};
    EXPECT_EQ(expected, Deleted());
    EXPECT_EQ(1, Calls("KyrvaModel::GarbageCollector"));
    EXPECT_EQ(0, jprjmdl());
    // Without reinit the mapping is not asked for.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StandardDescriptions, AFailedDeletionGoesOnAndIsAnswered) {
    standard->InitStandard();
    model->CreateElement(KyrLgcTextType);
    model->CreateElement(KyrLgcTextType);
    KyrLgcState::Get().errors["mbueff"] = 5;
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, false, false));
    EXPECT_EQ(3u, Deleted().size());
}

TEST_F(StandardDescriptions, AReinitAfterAFailedDeletionStillLeavesAStandard) {
    standard->InitStandard();
    standard->SetStandardName("JIS");
    int text = model->CreateElement(KyrLgcTextType).number;
    KyrLgcState::Get().undeletable = {text};
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, true, false));
    EXPECT_EQ(2u, Deleted().size());
    EXPECT_EQ(1, Calls("crestd"));
    EXPECT_GT(jprjmdl(), 0);
    EXPECT_EQ(KyrUnicodeString("JIS"), standard->GetStandardName());
}

TEST_F(StandardDescriptions, AReinitWhoseStandardElementSurvivedResetsOnce) {
    standard->InitStandard();
    standard->SetStandardName("JIS");
    int project = jprjmdl();
    KyrLgcState::Get().undeletable = {project};
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, true, false));
    EXPECT_EQ((std::vector<long long>{project}), Deleted());
    EXPECT_EQ(0, Calls("crestd"));
    EXPECT_EQ(project, jprjmdl());
    EXPECT_EQ(KyrUnicodeString("JIS"), standard->GetStandardName());
}

TEST_F(StandardDescriptions, AReinitKeepsTheName) {
    standard->InitStandard();
    standard->SetStandardName("ANSI");
    KyrLgcState::Get().ClearJournal();
    KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, true, false);
    EXPECT_EQ(1, Calls("crestd"));
    EXPECT_EQ(KyrUnicodeString("ANSI"), standard->GetStandardName());
    std::string stored(reinterpret_cast<const char*>(model->Standard().Find("UNMSTD")->bytes.data()), 16);
    EXPECT_EQ("ASME            ", stored);
}

TEST_F(StandardDescriptions, TheDrawingOfAnyObjectIsReset) {
    standard->InitStandard();
    KyrISpecObject_var feature = drawing.Instanciate("DrwDimension");
    ASSERT_TRUE(feature);
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::ResetLgcAnnotationStandard(feature, false, false));
    EXPECT_EQ(0, jprjmdl());
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::ResetLgcAnnotationStandard(nullptr, false, false));
    // An object of no drawing container.
    KyrBaseUnknown_var legacy = drawing.LegacyContainer();
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::ResetLgcAnnotationStandard(legacy, false, false));
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("BOOL IS FALSE", Checks().front().kind);
}

TEST_F(StandardDescriptions, ACopyWhoseTargetCannotBeResetIsUnexpected) {
    standard->InitStandard();
    TestDrawing second("Drawing2");
    KyrIAnnotationStandard_var target(second.LegacyContainer().get());
    target->InitStandard();
    KyrLgcState::Get().errors["mbueff"] = 5;
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::CopyAnnotationStandard(standard, target));
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("BOOL IS FALSE", Checks().back().kind);
    EXPECT_EQ("ResetAnnotationStandard FAILED", Checks().back().detail);
    EXPECT_EQ(0, Calls("defele"));
}
