// The upgrade of a drawing's legacy standard from its current drafting standard, the check of one against the
// other, the correspondence tables, and the standard-import operation that resets and upgrades.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "KyrAnnLgcStdImportOp.h"
#include "KyrAnnStandardCorrespondence.h"
#include "KyrAnnotationStandardToolbox.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwMappingTable.h"
#include "KyrIDrwStandard.h"
#include "KyrLgcState.h"
#include "KyrLgcStandardDescriptions.h"
#include "KyrLgcStdParameter.h"
#include "KyrNewDimActivation.h"
#include "KyrvaModel.h"
#include "LegacyStandardBuilder.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

namespace {
int IntegerOf(KyrvaModel* model, const char* keyword, int element = 0) {
    const KyrLgcStdValue* value = model->Standard().Find(keyword);
    if (!value || value->bytes.size() < static_cast<size_t>(4 * (element + 1))) return -999;
    int32_t answer = 0;
    std::memcpy(&answer, value->bytes.data() + 4 * element, 4);
    return answer;
}
double RealOf(KyrvaModel* model, const char* keyword, int element = 0) {
    const KyrLgcStdValue* value = model->Standard().Find(keyword);
    if (!value || value->bytes.size() < static_cast<size_t>(8 * (element + 1))) return -999.0;
    double answer = 0.0;
    std::memcpy(&answer, value->bytes.data() + 8 * element, 8);
    return answer;
}
}  // namespace

class StandardUpgrade : public VelmoraTest {
protected:
    StandardUpgrade() {
        model = drawing.LegacyModel();
        legacy = drawing.LegacyContainer().get();
        legacy->InitStandard();
        LegacyStandardBuilder(model)
            .Integers("STYPDF", {1})
            .Integers("SNMSC2", {5}, 2, 256)
            .Integers("SREFDI", {0}, 2, 26)
            .Integers("SRFPOC", {0}, 2, 34)
            .Reals("SINNEN", {1.0, 2.0})
            .Reals("STEXEP", {0.5});
    }
    // The drawing's standard with that content, read afresh.
    KyrIDftStandard_var Current(TestStandard& standard) {
        KyrISpecObject_var feature = standard.ApplyTo(drawing);
        KyrIDrwStandard_var(feature.get())->ResetCache();
        return KyrIDftStandard_var(feature.get());
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrIAnnotationStandard_var legacy;
};

TEST_F(StandardUpgrade, TheTablesAgreeWithTheRecords) {
    size_t domains = 0, records = 0;
    const KyrAnnDomainRow* domainRows = KyrAnnDomainRows(domains);
    const KyrAnnRecordRow* recordRows = KyrAnnRecordRows(records);
    EXPECT_EQ(175u, domains);
    ASSERT_EQ(114u, records);
    std::set<std::string> dimensionNames;
    for (size_t i = 0; i < domains; ++i)
        if (domainRows[i].domain >= 1 && domainRows[i].domain <= 120) dimensionNames.insert(domainRows[i].name);
    std::set<std::string> recordNames;
    for (size_t i = 0; i < records; ++i) {
        recordNames.insert(recordRows[i].name);
        const KyrLgcStdParameter& r = *recordRows[i].record;
        EXPECT_EQ(r.totalSize, r.elementCount * (r.elementType == 8 ? 8 : 4)) << recordRows[i].name;
        // Kind-2 records carry a code; of the others only SLNXRC, whose code is the cumulation code 3 that a
        // cumulated description takes (never read as a parameter code).
        if (r.keyword == std::string("SLNXRC  ")) {
            EXPECT_EQ(3, r.code) << recordRows[i].name;
        } else {
            EXPECT_EQ(r.kind == 2, r.code != -1) << recordRows[i].name;
        }
        EXPECT_LE(r.elementIndex, r.elementCount) << recordRows[i].name;
    }
    EXPECT_EQ(dimensionNames, recordNames);
    // Spot checks of the correspondence.
    auto find = [&](const char* name) -> const KyrLgcStdParameter* {
        for (size_t i = 0; i < records; ++i)
            if (std::strcmp(recordRows[i].name, name) == 0) return recordRows[i].record;
        return nullptr;
    };
    EXPECT_EQ(&LgcStd_SEXILI_2, find("DIMLShowReverse"));
    EXPECT_EQ(&LgcStd_SEXILI_1, find("DIMLShowNoReverse"));
    EXPECT_EQ(&LgcStd_SPROLO_3, find("DIMLDiameterIntReachCenter"));
    EXPECT_EQ(&LgcStd_SLONLC1_9, find("CUMLExtLLength"));
    EXPECT_EQ(&LgcStd_SPOREL1_4, find("CUMLExtLTxtVPos"));
    EXPECT_EQ(&LgcStd_STEXEP, find("TXTThickness"));
    EXPECT_EQ(&LgcStd_SDPCEN, find("DIMLDiameterIntOverrun"));
}

TEST_F(StandardUpgrade, AnAnsiStandardGivesItsSymbolMode) {
    struct Case {
        const char* parent;
        int stypdf;
        int snmsc2;
    } cases[] = {{"ANSI", 1, 11}, {"ANSI", 0, 0}, {"ANSI", 2, 0}, {"ISO", 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " " + std::to_string(c.stypdf));
        LegacyStandardBuilder(model).Integers("STYPDF", {c.stypdf}).Integers("SNMSC2", {5}, 2, 256);
        legacy->SetStandardName("JIS");  // empties the cache
        TestStandard current("Std");
        current.Texts("Dimension.ParentStandard", {c.parent});
        // The parent standard's own path is skipped, and is the last one.
        EXPECT_EQ(S_FALSE, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
        EXPECT_EQ(c.snmsc2, IntegerOf(model, "SNMSC2"));
        EXPECT_EQ(KyrUnicodeString(c.parent), legacy->GetStandardName());
    }
}

TEST_F(StandardUpgrade, DimensionParametersReachTheirLegacyElements) {
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"ISO"})
        .Integers("Dimension.CUMLTxtReference", {3})
        .Reals("Dimension.DIMLTextGap", {4.5})
        .Reals("Dimension.TXTThickness", {0.7})
        .Reals("Dimension.DIMTYPos", {9.0})
        .Integers("Dimension.NotALegacyName", {1})
        .Integers("Other.CUMLTxtReference", {8})
        .Reals("Dimension.DIMLFrameGap", {6.5});
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
    EXPECT_EQ(3, IntegerOf(model, "SREFDI"));
    EXPECT_EQ(3, IntegerOf(model, "SRFPOC"));
    EXPECT_EQ(4.5, RealOf(model, "SINNEN", 0));
    EXPECT_EQ(6.5, RealOf(model, "SINNEN", 1));
    EXPECT_EQ(0.7, RealOf(model, "STEXEP"));
    EXPECT_EQ(nullptr, model->Standard().Find("SPLCLB"));
}

TEST_F(StandardUpgrade, AValueThatDoesNotReadChangesNothing) {
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"ISO"})
        .Texts("Dimension.CUMLTxtReference", {"three"})
        .Reals("Dimension.TXTThickness", {0.7});
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
    EXPECT_EQ(0, IntegerOf(model, "SREFDI"));
    EXPECT_EQ(0.7, RealOf(model, "STEXEP"));
}

TEST_F(StandardUpgrade, TheCheckComparesWithoutWriting) {
    legacy->SetStandardName("ISO");
    TestStandard ansi("Std");
    ansi.Texts("Dimension.ParentStandard", {"ANSI"});
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::CheckAnnotationStandard(legacy, Current(ansi)));
    TestStandard iso("Std2");
    iso.Texts("Dimension.ParentStandard", {"ISO"}).Reals("Dimension.TXTThickness", {0.5 + 0.5e-4});
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::CheckAnnotationStandard(legacy, Current(iso)));
    TestStandard differs("Std3");
    differs.Texts("Dimension.ParentStandard", {"ISO"}).Reals("Dimension.TXTThickness", {0.8});
    KyrIDftStandard_var third = Current(differs);
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::CheckAnnotationStandard(legacy, third));
    EXPECT_EQ(0.5, RealOf(model, "STEXEP"));
    EXPECT_EQ(E_INVALIDARG, KyrAnnotationStandardToolbox::CheckAnnotationStandard(nullptr, third));
    EXPECT_EQ(E_INVALIDARG, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, nullptr));
}

TEST_F(StandardUpgrade, TheDrawingOfAnyObjectIsUpgradedAndFlagged) {
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"DIN"}).Reals("Dimension.TXTThickness", {0.25});
    current.ApplyTo(drawing);
    KyrISpecObject_var feature = drawing.Instanciate("DrwDimension");
    EXPECT_FALSE(legacy->IsFontMappingFlagSet());
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::UpgradeLgcAnnotationStandard(feature));
    EXPECT_EQ(0.25, RealOf(model, "STEXEP"));
    EXPECT_EQ(KyrUnicodeString("DIN"), legacy->GetStandardName());
    EXPECT_TRUE(legacy->IsFontMappingFlagSet());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrAnnotationStandardToolbox::UpgradeLgcAnnotationStandard(drawing.LegacyContainer()));
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("BOOL IS FALSE", Checks().front().kind);
}

TEST_F(StandardUpgrade, TheImportUpgradesAndResetsOnRequest) {
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"DIN"}).Reals("Dimension.TXTThickness", {0.25});
    current.ApplyTo(drawing);
    KyrIContainer_var container(drawing.container.get());
    int project = model->Standard().Find("STYPDF") ? 1 : 0;
    ASSERT_EQ(1, project);

    KyrAnnLgcStdImportOp upgradeOnly(container, 0);
    EXPECT_EQ(S_OK, upgradeOnly.BeforeImport());
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(S_OK, upgradeOnly.AfterImport());
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("mbueff"));
    EXPECT_EQ(0.25, RealOf(model, "STEXEP"));
    // A reset first: the legacy parameters the upgrade does not write are gone.
    KyrAnnLgcStdImportOp resetFirst(container, 1);
    EXPECT_EQ(S_OK, resetFirst.AfterImport());
    EXPECT_GT(KyrLgcState::Get().CountCalls("mbueff"), 0);
    EXPECT_EQ(nullptr, model->Standard().Find("STYPDF"));
    EXPECT_EQ(KyrUnicodeString("DIN"), legacy->GetStandardName());
}

TEST_F(StandardUpgrade, AFailedResetStillUpgrades) {
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"DIN"}).Reals("Dimension.TXTThickness", {0.25});
    current.ApplyTo(drawing);
    KyrIContainer_var container(drawing.container.get());
    KyrLgcState::Get().errors["mbueff"] = 2;
    KyrAnnLgcStdImportOp resetFirst(container, 1);
    ClearChecks();
    EXPECT_EQ(S_OK, resetFirst.AfterImport());
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("Internal error", Checks().front().detail);
    EXPECT_EQ(0.25, RealOf(model, "STEXEP"));
}

TEST_F(StandardUpgrade, WithoutLegacyContainersTheImportTouchesNothing) {
    KyrNewDimActivation::SetNoLgcContCreation(true);
    KyrIContainer_var container(drawing.container.get());
    KyrAnnLgcStdImportOp op(container, 1);
    KyrLgcState::Get().ClearJournal();
    EXPECT_EQ(S_OK, op.AfterImport());
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
}

TEST_F(StandardUpgrade, ACopiedStandardIsUpgradedForItsNewDrawing) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {42});
    KyrIDrwMappingTable_var(legacy.get())->Synchronize(true);
    legacy->SetStandardName("JIS");
    TestDrawing second("Drawing2");
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"DIN"}).Reals("Dimension.TXTThickness", {0.25});
    current.ApplyTo(second);
    KyrIAnnotationStandard_var target(second.LegacyContainer().get());
    target->InitStandard();
    KyrISpecObject_var feature = second.Instanciate("DrwDimension");
    EXPECT_EQ(S_OK, legacy->CopyStandard(target, feature));
    KyrvaModel* into = second.LegacyModel();
    EXPECT_EQ(42, IntegerOf(into, "SJUSTE"));
    EXPECT_EQ(0.25, RealOf(into, "STEXEP"));
    EXPECT_EQ(KyrUnicodeString("DIN"), target->GetStandardName());
    EXPECT_TRUE(target->IsFontMappingFlagSet());
    // The source keeps its own.
    EXPECT_EQ(0.5, RealOf(model, "STEXEP"));
    EXPECT_EQ(E_UNEXPECTED, legacy->CopyStandard(target, nullptr));
}

TEST_F(StandardUpgrade, ADescriptionAttributeOutsideItsDomainStopsTheDescriptions) {
    KyrIDrwMappingTable_var(legacy.get())->Synchronize(true);
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"ISO"})
        .Reals("Dimension.TXTThickness", {0.7})
        .Description("NumericalDisplay", "NUMERICAL_DISPLAY", {"NumericalDisplay.TolName"}, 1)
        .Description("Tolerance", "TOLERANCE", {"Tolerance.Name"}, 1)
        .Texts("Tolerance.Name", {"TOL_X"});
    size_t tolerances = model->Standard().tolerances.size();
    EXPECT_EQ(E_FAIL, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
    // The parameters went over; no description did, and the mapping flag stays off.
    EXPECT_EQ(0.7, RealOf(model, "STEXEP"));
    EXPECT_TRUE(model->Standard().numDisplays.empty());
    EXPECT_EQ(tolerances, model->Standard().tolerances.size());
    EXPECT_FALSE(legacy->IsFontMappingFlagSet());
}

TEST_F(StandardUpgrade, TheHostFindsTheUpgradeByName) {
    using Upgrade = HRESULT (*)(KyrIAnnotationStandard*, KyrIDftStandard*);
    auto upgrade = reinterpret_cast<Upgrade>(dlsym(RTLD_DEFAULT, "Dyn_UpgradeAnnotationStandard"));
    ASSERT_NE(nullptr, upgrade);
    KyrIDrwMappingTable_var(legacy.get())->Synchronize(true);
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"JIS"}).Reals("Dimension.TXTThickness", {0.35});
    EXPECT_EQ(S_OK, upgrade(legacy, Current(current)));
    EXPECT_EQ(0.35, RealOf(model, "STEXEP"));
    EXPECT_TRUE(legacy->IsFontMappingFlagSet());
    EXPECT_EQ(E_INVALIDARG, upgrade(nullptr, nullptr));
}

TEST_F(StandardUpgrade, EveryToleranceInstanceBecomesALegacyTolerance) {
    // Three instances of a node of twelve attributes: the instances are counted, not the attributes.
    const std::vector<std::string> fields = {"Name",       "TolType",      "TolSepar_1",  "TolSepar_2",
                                             "TolSymbolH", "TolPtOnValue", "TolAnchorPt", "TolIntY",
                                             "TolIntX",    "TolExtY",      "TolExtX",     "TolScale"};
    std::vector<std::string> paths;
    for (const std::string& field : fields) paths.push_back("Tolerance." + field);
    TestStandard current("Std");
    current.Texts("Dimension.ParentStandard", {"ISO"}).Description("Tolerance", "TOLERANCE", paths, 3);
    current.Texts("Tolerance.Name", {"TOL_1", "TOL_2", "TOL_3"}).Integers("Tolerance.TolType", {8, 8, 8});
    for (size_t f = 2; f < fields.size(); ++f)
        current.Reals("Tolerance." + fields[f], std::vector<double>(3, f == 11 ? 1.0 : 0.0));
    size_t before = model->Standard().tolerances.size();
    EXPECT_EQ(S_OK, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
    ASSERT_EQ(before + 3, model->Standard().tolerances.size());
    EXPECT_EQ("TOL_3           ", std::string(model->Standard().tolerances.back().name, 16));
    EXPECT_EQ(8, model->Standard().tolerances.back().type);
}

namespace {
// The attributes of a complete numerical display of one factor, with the value of each instance.
struct DisplayAttribute {
    const char* name;
    std::vector<std::string> values;
};

std::vector<std::string> Names(const std::vector<KyrLgcNumDispRecord>& displays, size_t from) {
    std::vector<std::string> names;
    for (size_t i = from; i < displays.size(); ++i) {
        std::string name(displays[i].name, 16);
        names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    return names;
}
}  // namespace

TEST_F(StandardUpgrade, EveryNumericalDisplayInstanceBecomesALegacyNumericalDisplay) {
    // Nodes of 23 attributes and up to two instances; "NDAlignFrac" is in the numerical-display domain without
    // being a field of the legacy description.
    auto complete = [](const std::string& first, const std::string& second) {
        return std::vector<DisplayAttribute>{
            {"Name", {first, second}},  {"NDType", {"1", "2"}},        {"NDUnit", {"1", "2"}},
            {"NDFact", {"1", "1"}},     {"NDGlobFact", {"1", "25.4"}}, {"NDNulFac_1", {"0", "1"}},
            {"NDExise", {"0", "0"}},    {"NDSep1000", {"0", "0"}},     {"NDFact_1", {"1", "1"}},
            {"NDValPos_1", {"0", "0"}}, {"NDSepar_1", {".", ","}},     {"NDSepScl_1", {"1", "1"}},
            {"NDSepPos_1", {"0", "0"}}, {"NDRestY", {"0", "0"}},       {"NDFinZer", {"0", "1"}},
            {"NDSepNum", {"0", "0"}},   {"NDTypFrac", {"0", "0"}},     {"NDSepDen", {"1", "1"}},
            {"NDOperY", {"0", "0"}},    {"NDNulOther", {"0", "0"}},    {"NDResScl", {"1", "1"}},
            {"NDRestX", {"0", "0"}},    {"NDAlignFrac", {"0", "0"}}};
    };
    std::vector<DisplayAttribute> inconsistent = complete("NUM_G", "NUM_H");
    inconsistent[1].values[0] = "7";  // a first instance of an unknown type
    std::vector<DisplayAttribute> outside = complete("NUM_I", "NUM_J");
    outside.push_back({"TolType", {"8", "8"}});
    struct Case {
        const char* what;
        std::vector<DisplayAttribute> attributes;
        int instances;
        HRESULT result;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"two instances", complete("NUM_A", "NUM_B"), 2, S_OK, {"NUM_A", "NUM_B"}},
        {"one of two instances", complete("NUM_C", "NUM_D"), 1, S_OK, {"NUM_C"}},
        // Nothing transferred: the skipped parent standard's answer stays.
        {"no instance", complete("NUM_E", "NUM_F"), 0, S_FALSE, {}},
        // The legacy standard refuses the first; the second still goes over.
        {"an inconsistent instance", inconsistent, 2, S_OK, {"NUM_H"}},
        // The first instance fails, and ends the transfer.
        {"an attribute outside the domain", outside, 2, E_FAIL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestStandard current(c.what);
        std::vector<std::string> paths;
        for (const DisplayAttribute& attribute : c.attributes) {
            std::string path = std::string("NumericalDisplay.") + attribute.name;
            paths.push_back(path);
            current.Texts(path, attribute.values);
        }
        current.Texts("Dimension.ParentStandard", {"ISO"})
            .Description("NumericalDisplay", "NUMERICAL_DISPLAY", paths, c.instances);
        size_t displays = model->Standard().numDisplays.size();
        EXPECT_EQ(c.result, KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, Current(current)));
        EXPECT_EQ(c.stored, Names(model->Standard().numDisplays, displays));
    }
    // The values of each instance reach its own legacy display.
    const std::vector<KyrLgcNumDispRecord>& stored = model->Standard().numDisplays;
    auto find = [&](const char* name) -> const KyrLgcNumDispRecord* {
        for (const KyrLgcNumDispRecord& display : stored)
            if (std::string(display.name, 16).compare(0, std::strlen(name), name) == 0) return &display;
        return nullptr;
    };
    const KyrLgcNumDispRecord* second = find("NUM_B");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, second->type);
    EXPECT_EQ(2, second->unit);
    EXPECT_DOUBLE_EQ(25.4, second->globFact);
    EXPECT_EQ(1, second->nulFac[0]);
    EXPECT_EQ(',', second->separ[0]);
    const KyrLgcNumDispRecord* first = find("NUM_A");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, first->type);
    EXPECT_DOUBLE_EQ(1.0, first->globFact);
}
