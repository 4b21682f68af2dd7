// A drawing's standard replaced through the legacy standard-import operation the container's factory makes:
// ISO by ANSI and back, with dimensions, a cumulated system, texts (vertical, in a table, in a custom frame) and a
// welding symbol made in the drawing, each converted after the replacement.
#include <string>
#include <vector>

#include "BuildRecordingFixture.h"
#include "DimensionBuilder.h"
#include "KyrDftLegacyStdImportOp.h"
#include "KyrDftWeldingStandIn.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwTableStandIn.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrEnvironment.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrDictionary.h"
#include "KyrIDrwThread.h"
#include "KyrIDftLegacyStdImportOpFactory.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwStandard.h"
#include "KyrIDrwTextProperties.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "StoredSystemMembers.h"
#include "contracts/TestDimensionContracts.h"
#include "KyrDrwStandardAnnData.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDftLegacyStdImportOp";
constexpr double kIsoDistanceOffset = 1.5, kAnsiDistanceOffset = 2.5;

// The parameters both standards give, by name.
TestStandard Standard(const char* name, std::vector<double> thicknesses, double distanceOffset, int version,
                      const char* welding) {
    TestStandard standard(name);
    standard.Parent(name)
        .Version(version)
        .Thicknesses(thicknesses)
        .Integers("Dimension.CUMLTxtReference", {std::string(name) == "ISO" ? 0 : 1})
        .Reals("Dimension.CUMLExtLTxtVPos", {1.0})
        .Integers("Dimension.DIMTolMultiAuto", {0})
        .Integers("DIMTYPos", {0})
        .Reals("Styles.DistanceLengthDimension.Default.Value.OffsetY", {distanceOffset})
        .Reals("Styles.RadiusDimension.Default.Value.OffsetY", {distanceOffset + 10})
        .Texts("Annotation.Welding.WeldingDisplay", {welding})
        .Texts("Annotation.Welding.WeldingStaggeredDisplay", {"Usual"});
    return standard;
}

struct Symbols {
    int s1, s2;
    bool operator==(const Symbols&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Symbols& s) {
    return out << "(" << s.s1 << ", " << s.s2 << ")";
}
}  // namespace

namespace {
// What a system's line-up is asked by one layout of its values.
const std::vector<std::string> kOneAlignment{"AlignValues"};
}  // namespace

class LegacyStdImport : public VelmoraTest {
protected:
    void SetUp() override {
        AttachDimensionContracts();
        // Dimension models that record their builds in place of building.
        BuildRecordingModel::Attach();
        // The library's own systems, their line-up recorded.
        StoredSystemMembers::Attach();
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(
                            "TestImportedText", KyrStandInAnnotation | KyrStandInTextProperties | KyrStandInText));
        ASSERT_EQ(S_OK, KyrDftWeldingStandIn::Attach("DrwWelding"));
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestWeldingText", KyrStandInPrivateText));
        KyrDrwStandardAnnDataScript& iso = KyrDrwStandardAnnData::Script("ISO");
        iso.version = 180;
        iso.frames = {{"IsoPlain", 1, 0, {4, 2}}, {"IsoBox", 52, 0, {10, 5}}};
        KyrDrwStandardAnnDataScript& ansi = KyrDrwStandardAnnData::Script("ANSI");
        ansi.version = 215;
        ansi.frames = {{"AnsiBox", 52, 0, {10, 5}}};
        Apply(iso_);
    }
    void TearDown() override {
        op.reset();
        VelmoraTest::TearDown();
    }
    // Makes the standard the drawing's (as the host replaces it) and drops what the standard object cached.
    void Apply(TestStandard& standard) {
        ASSERT_TRUE(standard.ApplyTo(drawing));
        KyrIDrwStandard_var(KyrAdopt(drawing.drawing->GetStandard()).get())->ResetCache();
    }
    // The operation the drawing container's factory makes.
    void NewOperation() {
        KyrIDftLegacyStdImportOpFactory_var factory(drawing.container);
        ASSERT_TRUE(factory);
        op.reset(factory->CreateStdImportOp());
        ASSERT_TRUE(dynamic_cast<KyrDftLegacyStdImportOp*>(op.get()));
    }
    // One replacement of the drawing's standard, through a new operation.
    void Replace(TestStandard& next) {
        NewOperation();
        ASSERT_EQ(S_OK, op->BeforeImport());
        Apply(next);
        ASSERT_EQ(S_OK, op->AfterImport());
    }
    // A dimension of the type with its value's vertical offset, reference and orientation, and its symbols.
    KyrIDrwDimDimension_var Dimension(int type, double offsetY, int reference, Symbols symbols) {
        TestDimension made = DimensionBuilder::NewDimension(drawing);
        made.dimensionEarly->SelectBlock("DimInst");
        made.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIDrwDimDimension_var dimension(made.feature.get());
        EXPECT_TRUE(dimension);
        KyrIDrwDimValue_var value = dimension->GetValue();
        value->SetDecVal(0.25, offsetY);
        value->SetReference(reference);
        value->SetOrientation(0);
        dimension->GetDimensionLine()->SetSymbol(symbols.s1, symbols.s2);
        return dimension;
    }
    static double OffsetY(const KyrIDrwDimDimension_var& dimension) {
        double x = 0.0, y = 0.0;
        dimension->GetValue()->GetDecVal(x, y);
        return y;
    }
    static double OffsetX(const KyrIDrwDimDimension_var& dimension) {
        double x = 0.0, y = 0.0;
        dimension->GetValue()->GetDecVal(x, y);
        return x;
    }
    static std::vector<int> Builds(const KyrIDrwDimDimension_var& dimension) {
        return dynamic_cast<BuildRecordingModel*>(KyrIDrwDimDimensionMdl_var(dimension.get()).get())->builds;
    }
    static Symbols SymbolsOf(const KyrIDrwDimDimension_var& dimension) {
        Symbols s{0, 0};
        dimension->GetDimensionLine()->GetSymbol(s.s1, s.s2);
        return s;
    }

    TestDrawing drawing;
    TestStandard iso_ = Standard("ISO", {0.25, 0.5, 0.75}, kIsoDistanceOffset, 1, "System-A");
    TestStandard ansi_ = Standard("ANSI", {0.13, 0.35, 0.9}, kAnsiDistanceOffset, 2, "System-A");
    std::unique_ptr<KyrDftStdImportOp> op;
};

TEST_F(LegacyStdImport, DimensionsFollowTheConventionsOfTheNewParentStandardAndBack) {
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 2});
    KyrIDrwDimDimension_var radius = Dimension(5, 0.0, 2, {1, 2});
    KyrIDrwDimDimension_var type26 = Dimension(26, 0.0, 2, {1, 1});
    KyrIDrwDimDimension_var type20 = Dimension(20, 0.0, 2, {1, 1});
    KyrIDrwDimDimension_var raised = Dimension(0, 0.5, 2, {1, 1});
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    // ISO to ANSI: the value goes on the line, arrows 1 become 3, a radius gets its representation.
    EXPECT_EQ(0, distance->GetValue()->GetReference());
    EXPECT_EQ((Symbols{3, 2}), SymbolsOf(distance));
    EXPECT_EQ((Symbols{3, 2}), SymbolsOf(radius));
    EXPECT_EQ(1, radius->GetDimensionLine()->GetRepresentation());
    // The default offset of the type's family in the new standard, where the offset was none.
    EXPECT_EQ(kAnsiDistanceOffset, OffsetY(distance));
    EXPECT_EQ(kAnsiDistanceOffset + 10, OffsetY(radius));
    EXPECT_EQ(kAnsiDistanceOffset, OffsetY(type26));
    EXPECT_EQ(0.0, OffsetY(type20));
    EXPECT_EQ(0.5, OffsetY(raised));
    EXPECT_EQ(0.25, OffsetX(distance));
    for (const auto& dimension : {distance, radius, type26, type20, raised})
        EXPECT_EQ(std::vector<int>{22}, Builds(dimension));
    // Type 20 reports that it has no family offset.
    int type20Checks = 0;
    for (const CheckReport& report : Checks())
        if (report == CheckReport{"BOOL IS FALSE", "", kSource}) ++type20Checks;
    EXPECT_LE(1, type20Checks);

    // And back, ANSI to ISO: on the line becomes above, arrows 3 become 1.
    distance->GetValue()->SetDecVal(0.25, 0.0);
    ASSERT_NO_FATAL_FAILURE(Replace(iso_));
    EXPECT_EQ(2, distance->GetValue()->GetReference());
    EXPECT_EQ((Symbols{1, 2}), SymbolsOf(distance));
    EXPECT_EQ((Symbols{1, 2}), SymbolsOf(radius));
    EXPECT_EQ(kIsoDistanceOffset, OffsetY(distance));
}

TEST_F(LegacyStdImport, AnUnchangedParentChangesNoConventionAndAnUnknownOneIsReported) {
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    TestStandard other = Standard("ISO", {0.25, 0.5, 0.75}, 7.0, 3, "System-A");
    ASSERT_NO_FATAL_FAILURE(Replace(other));
    EXPECT_EQ(2, distance->GetValue()->GetReference());
    EXPECT_EQ((Symbols{1, 1}), SymbolsOf(distance));
    EXPECT_EQ(0.0, OffsetY(distance));

    // From "DIN" no convention applies and the default offset is refused with a report.
    TestStandard din = Standard("DIN", {0.25}, 7.0, 3, "System-A");
    ASSERT_NO_FATAL_FAILURE(Replace(din));
    distance->GetValue()->SetDecVal(0.0, 0.0);
    ClearChecks();
    ASSERT_NO_FATAL_FAILURE(Replace(iso_));
    EXPECT_EQ((Symbols{1, 1}), SymbolsOf(distance));
    EXPECT_EQ(2, distance->GetValue()->GetReference());
    EXPECT_EQ(0.0, OffsetY(distance));
    const auto checks = Checks();
    EXPECT_NE(checks.end(), std::find(checks.begin(), checks.end(), CheckReport{"BOOL IS FALSE", "", kSource}));
}

// With the switch defined (even empty), the thicknesses go to the new standard's entry of the index of the
// nearest previous one: 0.55 -> 2, 0.7 -> 3, 0.625 -> 2 (equally far from 0.5 and 0.75: the lower index).
TEST_F(LegacyStdImport, WithTheSwitchThicknessesTakeTheNewValueOfTheNearestPreviousIndex) {
    KyrSetEnvOverlay("DRWDimThicknessStdSwitch", "");
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    distance->GetDimensionLine()->SetGraphicParameters(4, 0.55);
    distance->GetDimensionLine()->SetSymbolsGraphicParameters(5, 0.7, 6, 0.625);
    distance->GetExtensionLine()->SetGraphicParameters(7, 0.625);
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    int color = 0, c1 = 0, c2 = 0;
    double thickness = 0.0, t1 = 0.0, t2 = 0.0;
    distance->GetDimensionLine()->GetGraphicParameters(color, thickness);
    EXPECT_EQ(4, color);
    EXPECT_EQ(0.35, thickness);
    distance->GetDimensionLine()->GetSymbolsGraphicParameters(c1, t1, c2, t2);
    EXPECT_EQ((std::vector<double>{5, 0.9, 6, 0.35}), (std::vector<double>{double(c1), t1, double(c2), t2}));
    distance->GetExtensionLine()->GetGraphicParameters(color, thickness);
    EXPECT_EQ(7, color);
    EXPECT_EQ(0.35, thickness);
    KyrResetEnvOverlay("DRWDimThicknessStdSwitch");
}

// A thickness whose new entry the standard does not give keeps its value (the read leaves 0.0 behind).
TEST_F(LegacyStdImport, AThicknessTheNewStandardDoesNotGiveIsKept) {
    KyrSetEnvOverlay("DRWDimThicknessStdSwitch", "1");
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    distance->GetDimensionLine()->SetGraphicParameters(4, 0.7);
    distance->GetDimensionLine()->SetSymbolsGraphicParameters(5, 0.7, 6, 0.25);
    distance->GetExtensionLine()->SetGraphicParameters(7, 0.74);
    TestStandard shorter = Standard("ANSI", {0.13, 0.35}, kAnsiDistanceOffset, 2, "System-A");
    ASSERT_NO_FATAL_FAILURE(Replace(shorter));
    int color = 0, c1 = 0, c2 = 0;
    double thickness = 0.0, t1 = 0.0, t2 = 0.0;
    distance->GetDimensionLine()->GetGraphicParameters(color, thickness);
    EXPECT_EQ(0.7, thickness);
    distance->GetDimensionLine()->GetSymbolsGraphicParameters(c1, t1, c2, t2);
    EXPECT_EQ(0.7, t1);
    EXPECT_EQ(0.13, t2);
    distance->GetExtensionLine()->GetGraphicParameters(color, thickness);
    EXPECT_EQ(0.74, thickness);
    KyrResetEnvOverlay("DRWDimThicknessStdSwitch");
}

TEST_F(LegacyStdImport, WithoutTheSwitchThicknessesStay) {
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    distance->GetDimensionLine()->SetGraphicParameters(4, 0.55);
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    int color = 0;
    double thickness = 0.0;
    distance->GetDimensionLine()->GetGraphicParameters(color, thickness);
    EXPECT_EQ(0.55, thickness);
}

TEST_F(LegacyStdImport, ACumulatedDimensionReturnsToNoHorizontalOffsetAndAChangedCumulatedSystemIsLaidOut) {
    KyrIDrwDimDimension_var cumulated = Dimension(0, 0.5, 2, {1, 1});
    KyrIAnnDimensionModel_var(cumulated.get())->SetCumulate(1);
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    KyrISpecObject_var plain = drawing.Instanciate("DrwDimSystem");
    ASSERT_TRUE(system && plain);
    ASSERT_EQ(S_OK, StoredSystemMembers::SetType(system.get(), 3));
    ASSERT_EQ(S_OK, StoredSystemMembers::SetType(plain.get(), 1));
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    EXPECT_EQ(0.0, OffsetX(cumulated));
    EXPECT_EQ(0.5, OffsetY(cumulated));
    // A layout of the values (mode 1): the line-up aligns them, once.
    EXPECT_EQ(kOneAlignment, TestDimSystem::Of(system.get()).calls);
    EXPECT_TRUE(TestDimSystem::Of(plain.get()).calls.empty());
    // Unchanged parameters: no layout.
    TestStandard again = Standard("ANSI", {0.13}, kAnsiDistanceOffset, 2, "System-A");
    ASSERT_NO_FATAL_FAILURE(Replace(again));
    EXPECT_EQ(kOneAlignment, TestDimSystem::Of(system.get()).calls);
}

TEST_F(LegacyStdImport, TextsAreRebuiltButThoseOfTablesAndAVerticalOneKeepsItsOrientationSide) {
    KyrISpecObject_var text = drawing.MakeFeature("TestImportedText");
    KyrISpecObject_var leaning = drawing.MakeFeature("TestImportedText");
    ASSERT_EQ(S_OK, KyrDrwTableStandIn::Attach());
    KyrISpecObject_var table = drawing.MakeFeature("DrwTable");
    KyrAdopt(table->AddAttribute("Texts", KyrSpecKindList, 0, KyrSpecKindComponent));
    auto* cell = new KyrSpecObject("TestImportedText", "Cell");
    ASSERT_EQ(S_OK, KyrSpecObject::FromComponent(table.get())->AddNewComponent("Texts", cell));
    KyrISpecObject_var inTable(static_cast<KyrISpecObject*>(cell));
    cell->Release();
    // The vertical text follows a line going down (-90 degrees): at 89.9 degrees it is reversed; at 45 not.
    auto link = [](double angle, KyrBaseUnknown* annotation) {
        auto* made = new KyrDrwAssociativeOrientation(nullptr, 0);
        made->geometry = KyrDrwOrientationCurve::Line(0.0, -1.0);
        KyrIDrwAnnotation_var(annotation)->SetOrientation(angle);
        KyrIDrwAnnotation_var(annotation)
            ->SetAssociativeOrientation(
                KyrIDrwAssociativeOrientation_var(static_cast<KyrIDrwAssociativeOrientation*>(made)));
        made->Release();
        return made;
    };
    KyrDrwAssociativeOrientation* vertical = link(89.9, text.get());
    KyrDrwAssociativeOrientation* slanted = link(45.0, leaning.get());
    const int builds = KyrSpecObject::FromComponent(text.get())->BuildCount();
    const int tableBuilds = cell->BuildCount();
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    EXPECT_EQ(1, vertical->reversals);
    EXPECT_EQ(1, vertical->refreshes);
    EXPECT_EQ(0, slanted->reversals);
    EXPECT_EQ(builds + 1, KyrSpecObject::FromComponent(text.get())->BuildCount());
    EXPECT_EQ(tableBuilds, cell->BuildCount());
}

TEST_F(LegacyStdImport, ACustomFrameOfAnOldStandardIsSwitchedToTheNewFrameOfItsGeometry) {
    KyrISpecObject_var framed = drawing.MakeFeature("TestImportedText");
    KyrDrwAnnotationStandIn::Of(framed.get()).frameType = 52;
    KyrDrwAnnotationStandIn::Of(framed.get()).frameName = "IsoBox";
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    EXPECT_EQ("AnsiBox", std::string(KyrDrwAnnotationStandIn::Of(framed.get()).frameName.ConvertToChar()));
    // Both standards at 190 or more: no frame is matched.
    KyrDrwAnnotationStandIn::Of(framed.get()).frameName = "IsoBox";
    KyrDrwStandardAnnData::Script("ISO").version = 200;
    ASSERT_NO_FATAL_FAILURE(Replace(iso_));
    EXPECT_EQ("IsoBox", std::string(KyrDrwAnnotationStandIn::Of(framed.get()).frameName.ConvertToChar()));
}

TEST_F(LegacyStdImport, AWeldingSymbolIsExchangedUpgradedAndConvertedToTheNewConventions) {
    KyrISpecObject_var welding = drawing.MakeFeature("DrwWelding");
    KyrDftWeldingRecord& record = KyrDftWeldingStandIn::Of(welding.get());
    record.symbols = {{{1, 1}, "VFlareISO"}, {{1, 2}, "Edge"}, {{2, 1}, "Fillet"}, {{2, 2}, "Edge"}};
    for (int i : {1, 2, 4, 5, 12, 13}) {
        KyrISpecObject_var text = drawing.MakeFeature("TestWeldingText", nullptr, false);
        KyrDrwAnnotationStandIn::Of(text.get()).encodedString = ("t" + std::to_string(i)).c_str();
        record.texts[i] = KyrBaseUnknown_var(text.get());
    }
    auto textOf = [&](int i) {
        return std::string(KyrDrwAnnotationStandIn::Of(record.texts[i].get()).encodedString.ConvertToChar());
    };
    // ISO "System-A" to ANSI: the sides are exchanged, then ISO to ANSI (mode 1) with the upgrade to 215.
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    auto symbol = [&](int side, int position) { return std::string(record.symbols[{side, position}].ConvertToChar()); };
    EXPECT_EQ((std::vector<std::string>{"Fillet", "EdgeCommon", "EFlange", "EdgeCommon"}),
              (std::vector<std::string>{symbol(1, 1), symbol(1, 2), symbol(2, 1), symbol(2, 2)}));
    EXPECT_EQ((std::vector<std::string>{"t4", "t5", "t1", "t2"}),
              (std::vector<std::string>{textOf(1), textOf(2), textOf(4), textOf(5)}));

    // A staggered display changed from "Usual" to "Alternative": texts 12 and 13 are emptied.
    TestStandard staggered = Standard("ANSI", {0.13}, kAnsiDistanceOffset, 2, "System-A");
    staggered.Texts("Annotation.Welding.WeldingStaggeredDisplay", {"Alternative"});
    ASSERT_NO_FATAL_FAILURE(Replace(staggered));
    EXPECT_EQ("", textOf(12));
    EXPECT_EQ("", textOf(13));
    EXPECT_EQ("t4", textOf(1));
}

namespace {
// A thread as the host's: its arc and deletion state are not read here.
class ThreadMark : public KyrDrwThreadStandIn {};
}  // namespace

TEST_F(LegacyStdImport, ThreadsAreRedrawnAndASecondAfterImportIsRefused) {
    KyrDictionary::AttachFake(
        "TestImportedThread", IID_KyrIDrwThread, [] { return static_cast<KyrBaseUnknown*>(new ThreadMark); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDrwThread*>(object); });
    KyrISpecObject_var thread = drawing.MakeFeature("TestImportedThread");
    NewOperation();
    ASSERT_EQ(S_OK, op->BeforeImport());
    Apply(ansi_);
    ASSERT_EQ(S_OK, op->AfterImport());
    const auto& modified = KyrDibVisuEventsToolbox::Modified();
    EXPECT_NE(modified.end(), std::find(modified.begin(), modified.end(), thread->GetImpl()));
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, op->AfterImport());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // Without BeforeImport there is no previous parent name either.
    NewOperation();
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, op->AfterImport());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(LegacyStdImport, ASecondBeforeImportReportsTheHeldNameAndRecordsAgain) {
    NewOperation();
    ASSERT_EQ(S_OK, op->BeforeImport());
    ClearChecks();
    ASSERT_EQ(S_OK, op->BeforeImport());
    EXPECT_EQ((std::vector<CheckReport>{{"", "Bad data member management", kSource}}), Checks());
}

// An AfterImport that ends early (no previous parent name) gives back the frame definitions it loaded.
TEST_F(LegacyStdImport, AnAfterImportEndedEarlyLeavesNoFrameDefinitionBehind) {
    KyrDrwStandardAnnData::Script("ANSI").frames = {{"A", 52, 0, {1}}, {"B", 53, 0, {2}}, {"C", 54, 0, {3}}};
    Apply(ansi_);
    // A first call makes the extensions the objects keep; the second is counted.
    NewOperation();
    EXPECT_EQ(E_UNEXPECTED, op->AfterImport());
    NewOperation();
    const long live = KyrBaseUnknown::LiveCount();
    EXPECT_EQ(E_UNEXPECTED, op->AfterImport());
    EXPECT_EQ(live, KyrBaseUnknown::LiveCount());
}

TEST_F(LegacyStdImport, TheNearestPreviousThicknessTiesToTheLowerIndex) {
    NewOperation();
    ASSERT_EQ(S_OK, op->BeforeImport());
    auto* importOp = dynamic_cast<KyrDftLegacyStdImportOp*>(op.get());
    const std::vector<std::pair<double, int>> rows = {{0.55, 2}, {0.7, 3}, {0.625, 2}, {0.0, 1}, {9.0, 3}, {0.375, 1}};
    for (const auto& [thickness, index] : rows) EXPECT_EQ(index, importOp->NearestValueIndex(thickness)) << thickness;
}

TEST_F(LegacyStdImport, AFailedLayoutOfACumulatedSystemIsReportedAndTheImportGoesOn) {
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_EQ(S_OK, StoredSystemMembers::SetType(system.get(), 3));
    TestDimSystem::Of(system.get()).lineUpStatus = E_FAIL;
    KyrISpecObject_var text = drawing.MakeFeature("TestImportedText");
    const int builds = KyrSpecObject::FromComponent(text.get())->BuildCount();
    NewOperation();
    ASSERT_EQ(S_OK, op->BeforeImport());
    Apply(ansi_);
    ClearChecks();
    EXPECT_EQ(S_OK, op->AfterImport());
    EXPECT_EQ(kOneAlignment, TestDimSystem::Of(system.get()).calls);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}, {"BOOL IS FALSE", "", kSource}}), Checks());
    EXPECT_EQ(builds + 1, KyrSpecObject::FromComponent(text.get())->BuildCount());
}

// With "Dimension.DIMTolMultiAuto" on in the new standard each dimension's multiple tolerances are refreshed
// (a status written on its model); off, none is.
TEST_F(LegacyStdImport, TheMultipleTolerancesAreRefreshedWhenTheNewStandardAsksForThem) {
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    auto* model = dynamic_cast<BuildRecordingModel*>(KyrIDrwDimDimensionMdl_var(distance.get()).get());
    ASSERT_TRUE(model);
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    EXPECT_TRUE(model->multiTolStatuses.empty());
    TestStandard automatic = Standard("ISO", {0.25}, kIsoDistanceOffset, 1, "System-A");
    automatic.Integers("Dimension.DIMTolMultiAuto", {1});
    ASSERT_NO_FATAL_FAILURE(Replace(automatic));
    EXPECT_EQ(1u, model->multiTolStatuses.size());
}

// One drawing with every kind of annotation the import converts, its ISO standard replaced by ANSI and back.
TEST_F(LegacyStdImport, OneDrawingGoesFromIsoToAnsiAndBack) {
    KyrIDrwDimDimension_var distance = Dimension(0, 0.0, 2, {1, 1});
    KyrIDrwDimDimension_var radius = Dimension(5, 0.0, 2, {1, 2});
    KyrIDrwDimDimension_var type26 = Dimension(26, 0.0, 2, {1, 1});
    KyrIDrwDimDimension_var type20 = Dimension(20, 0.0, 2, {1, 1});
    KyrIDrwDimDimension_var cumulated = Dimension(0, 0.5, 2, {1, 1});
    KyrIAnnDimensionModel_var(cumulated.get())->SetCumulate(1);
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_EQ(S_OK, StoredSystemMembers::SetType(system.get(), 3));
    KyrISpecObject_var vertical = drawing.MakeFeature("TestImportedText");
    auto* link = new KyrDrwAssociativeOrientation(nullptr, 0);
    link->geometry = KyrDrwOrientationCurve::Line(0.0, -1.0);
    KyrIDrwAnnotation_var(vertical.get())->SetOrientation(89.9);
    KyrIDrwAnnotation_var(vertical.get())
        ->SetAssociativeOrientation(
            KyrIDrwAssociativeOrientation_var(static_cast<KyrIDrwAssociativeOrientation*>(link)));
    link->Release();
    ASSERT_EQ(S_OK, KyrDrwTableStandIn::Attach());
    KyrISpecObject_var table = drawing.MakeFeature("DrwTable");
    KyrAdopt(table->AddAttribute("Texts", KyrSpecKindList, 0, KyrSpecKindComponent));
    auto* cell = new KyrSpecObject("TestImportedText", "Cell");
    ASSERT_EQ(S_OK, KyrSpecObject::FromComponent(table.get())->AddNewComponent("Texts", cell));
    cell->Release();
    KyrISpecObject_var framed = drawing.MakeFeature("TestImportedText");
    KyrDrwAnnotationStandIn::Of(framed.get()).frameType = 52;
    KyrDrwAnnotationStandIn::Of(framed.get()).frameName = "IsoBox";
    KyrISpecObject_var welding = drawing.MakeFeature("DrwWelding");
    KyrDftWeldingRecord& weld = KyrDftWeldingStandIn::Of(welding.get());
    weld.symbols = {{{1, 1}, "VFlareISO"}, {{2, 1}, "Edge"}};
    const int cellBuilds = cell->BuildCount();
    const int framedBuilds = KyrSpecObject::FromComponent(framed.get())->BuildCount();

    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    // The new standard's annotation data are prepared once, the previous one's never.
    EXPECT_EQ(1, KyrDrwStandardAnnData::Script("ANSI").preparations);
    EXPECT_EQ(0, KyrDrwStandardAnnData::Script("ISO").preparations);
    EXPECT_EQ(0, distance->GetValue()->GetReference());
    EXPECT_EQ((Symbols{3, 3}), SymbolsOf(distance));
    EXPECT_EQ(kAnsiDistanceOffset, OffsetY(distance));
    EXPECT_EQ(1, radius->GetDimensionLine()->GetRepresentation());
    EXPECT_EQ(kAnsiDistanceOffset + 10, OffsetY(radius));
    EXPECT_EQ(kAnsiDistanceOffset, OffsetY(type26));
    EXPECT_EQ(0.0, OffsetY(type20));
    EXPECT_EQ(0.0, OffsetX(cumulated));
    EXPECT_EQ(kOneAlignment, TestDimSystem::Of(system.get()).calls);
    EXPECT_EQ(1, link->reversals);
    EXPECT_EQ(cellBuilds, cell->BuildCount());
    EXPECT_EQ(framedBuilds + 1, KyrSpecObject::FromComponent(framed.get())->BuildCount());
    EXPECT_EQ("AnsiBox", std::string(KyrDrwAnnotationStandIn::Of(framed.get()).frameName.ConvertToChar()));
    // ISO "System-A" lost: the sides exchanged first (no texts: position 1 stays, the symbol not updated), then
    // the upgrade to 215 and the ISO to ANSI flares on what was read after the exchange.
    EXPECT_EQ("EFlange", std::string(weld.symbols[{1, 1}].ConvertToChar()));
    EXPECT_EQ("EdgeCommon", std::string(weld.symbols[{2, 1}].ConvertToChar()));

    // And back: on the line becomes above, filled arrows become open ones, flanges become flares.
    distance->GetValue()->SetDecVal(0.25, 0.0);
    ASSERT_NO_FATAL_FAILURE(Replace(iso_));
    EXPECT_EQ(2, distance->GetValue()->GetReference());
    EXPECT_EQ((Symbols{1, 1}), SymbolsOf(distance));
    EXPECT_EQ(kIsoDistanceOffset, OffsetY(distance));
    EXPECT_EQ((Symbols{1, 2}), SymbolsOf(radius));
    EXPECT_EQ("VFlareISO", std::string(weld.symbols[{1, 1}].ConvertToChar()));
    // The ISO data are old (180): no frame of the new standard is matched this way.
    EXPECT_EQ("AnsiBox", std::string(KyrDrwAnnotationStandIn::Of(framed.get()).frameName.ConvertToChar()));
}

// A dimension in a custom frame of the old standard goes through the switch to the matching frame of the new one
// without a report: its frame keeps its type and is named after the new standard.
TEST_F(LegacyStdImport, ADimensionInACustomFrameKeepsItsFrameNamedByTheNewStandard) {
    KyrIDrwDimDimension_var framed = Dimension(0, 0.0, 2, {1, 1});
    KyrIDrwTextProperties_var properties(framed.get());
    ASSERT_TRUE(properties);
    ASSERT_EQ(S_OK, properties->SetFrameType(52));
    KyrUnicodeString name;
    ASSERT_TRUE(SUCCEEDED(properties->GetFrameName(name)));
    ASSERT_EQ("IsoBox", std::string(name.ConvertToChar()));
    ClearChecks();
    ASSERT_NO_FATAL_FAILURE(Replace(ansi_));
    int type = 0;
    EXPECT_TRUE(SUCCEEDED(properties->GetFrameType(type)));
    EXPECT_EQ(52, type);
    EXPECT_TRUE(SUCCEEDED(properties->GetFrameName(name)));
    EXPECT_EQ("AnsiBox", std::string(name.ConvertToChar()));
    for (const CheckReport& report : Checks())
        EXPECT_NE("Velmora\\KyrAnnDftInfra.m\\src\\KyrDftFrameDictionary", report.source);
}

// The previous standard's frames (two, of annotation data 180) go with the operation that recorded them.
TEST_F(LegacyStdImport, TheOperationGivesThePreviousFramesBackWhenItGoes) {
    NewOperation();
    ASSERT_EQ(S_OK, op->BeforeImport());
    const long live = KyrBaseUnknown::LiveCount();
    op.reset();
    EXPECT_EQ(live - 2, KyrBaseUnknown::LiveCount());
}
