// The export data of a drafting dimension copied for a drawing's 2D-layout export: the copy is made to look like
// its source, and what the export then reads of it (its legacy element's points and value, its constraint
// elements' kinds) is compared with the source.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "DimExportFixture.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrSysLog.h"
#include "VelmoraScoped.h"

using namespace dimexport;

namespace {
// The report's detail (its formatted text shows the first 40 characters).
const char* const kReport = "Unexpected error in KyrETlvPDFExportDataForDim::ExportData";
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrETlvPDFExportDataForDim";

// The drawn elements of a dimension with as many line elements as the test gives it per dimension (none given:
// the library's reading of the legacy element), each three points shifted by what is given.
class GraphicCounts : public KyrIDftGraphicDimension {
public:
    HRESULT GetNumberOfSymbols(int& count) override {
        count = 0;
        return S_OK;
    }
    HRESULT GetSymbolPosition(int, KyrMathPoint2D*) override { return E_FAIL; }
    HRESULT GetNumberOfSymbolElements(int, int& count) override {
        count = 0;
        return S_OK;
    }
    HRESULT GetSymbolElement(int, int, KyrMathPoint2D*, KyrMathPoint2D*, KyrMathPoint2D*, int&) override {
        return E_FAIL;
    }
    HRESULT GetNumberOfLineElements(int& count) override {
        count = Counts()[GetImpl()].first;
        return S_OK;
    }
    HRESULT GetLineElement(int element, int& kind, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                           int& form) override {
        kind = form = 0;
        const double shift = Counts()[GetImpl()].second;
        *a = KyrMathPoint2D(element, shift);
        *b = KyrMathPoint2D(element + 1, shift);
        *c = KyrMathPoint2D(element + 2, shift);
        return S_OK;
    }
    HRESULT GetNumberOfOtherElements(int& count) override {
        count = 0;
        return S_OK;
    }
    HRESULT GetOtherElement(int, int&, KyrMathPoint2D*, KyrMathPoint2D*, KyrMathPoint2D*, int&) override {
        return E_FAIL;
    }
    HRESULT GetSubTexts(KyrDftDimSubTexts&) override { return E_FAIL; }
    static std::map<KyrBaseUnknown*, std::pair<int, double>>& Counts() {
        static std::map<KyrBaseUnknown*, std::pair<int, double>> counts;
        return counts;
    }
};

double Distance(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}
}  // namespace

class DimensionExportData : public DimExportFixture {
protected:
    void TearDown() override {
        GraphicCounts::Counts().clear();
        DimExportFixture::TearDown();
    }
    int Reports() const {
        int n = 0;
        for (const CheckReport& report : Checks())
            if (report.kind.empty() && report.detail == kReport && report.source == kSource) ++n;
        return n;
    }
    // The copy as the export reads it agrees with its source: the legacy element's dimension line and first
    // value, the dimension line and value of the copy.
    void ExpectLooksLikeItsSource() {
        KyrILgcDimension_var mine = LegacyOf(copy.get()), theirs = SourceLegacy();
        ASSERT_TRUE(mine && theirs);
        EXPECT_NE(mine->GetJele(), theirs->GetJele());  // the copy draws through its own element
        KyrMathPoint2D a1, a2, ac, b1, b2, bc;
        int f = 0, l = 0, g = 0, m = 0, arcA = 0, arcB = 0;
        mine->GetDimensionLine(a1, f, l, a2, g, m, arcA, ac);
        theirs->GetDimensionLine(b1, f, l, b2, g, m, arcB, bc);
        EXPECT_LE(Distance(a1, b1), t);
        EXPECT_LE(Distance(a2, b2), t);
        double mineValue = 0.0, theirValue = 0.0;
        mine->GetIndexedValue(1, mineValue);
        theirs->GetIndexedValue(1, theirValue);
        EXPECT_LE(std::fabs(mineValue - theirValue), t);
        const Three C = LineOf(copyDim.get());
        for (int i = 0; i < 3; ++i) EXPECT_LE(Distance(C.p[i], O.p[i]), t) << i;
        EXPECT_LE(std::fabs(copyDim->GetValue()->GetValue() - sourceDim->GetValue()->GetValue()), t);
        KyrMathPoint2D f1, f2, f3, f4, g1, g2, g3, g4;
        KyrIDrwAnnotationComponent_var(copy.get())->GetBox(f1, f2, f3, f4);
        KyrIDrwAnnotationComponent_var(source.get())->GetBox(g1, g2, g3, g4);
        EXPECT_LE(Distance(f1, g1), t);
    }
    int CreationType() const { return KyrIDrwDimDimensionMdl_var(copy.get())->GetCreationType(); }
};

TEST_F(DimensionExportData, Copies) {
    struct Case {
        const char* name;
        int type;      // the copy's dimension type
        int sector;    // the copy's angle sector before the export
        std::vector<int> kinds;  // of the copy's constraint elements; empty: no constraint
        Script script;
        HRESULT answer;
        std::vector<Built> builds;  // what each build of the copy saw, in order
        int isolations;
        int creationType;  // after the call (1 as the source was made)
        int sectorAfter;
        int kind1After, kind2After;
    } cases[] = {
        {"an immediate match: one build, nothing tried", 0, 0, {0, 0}, {}, S_OK, {{0, 0, 0}}, 0, 1, 0, 0, 0},
        {"an angle fitting only sector 7: sectors 0 to 6 but its own, then 7",
         4, 2, {0, 0}, {7}, S_OK,
         {{2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}}, 0, 1, 7, 0, 0},
        {"an angle fitting no sector: seven search builds, its sector back, then forcing that holds",
         4, 3, {0, 0}, {9}, S_OK,
         {{3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {3, 0, 0}}, 1, 1, 3,
         0, 0},
        {"an angle in the impossible-update state: no sector tried, forced", 4, 1, {0, 0},
         {.sector = 9, .impossible = true}, S_OK, {{1, 0, 0}, {1, 0, 0}}, 1, 10, 1, 0, 0},
        {"a distance whose kinds must be (1, 1): the four tries in order", 0, 0, {0, 0}, {.kind1 = 1, .kind2 = 1},
         S_OK, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}}, 0, 1, 0, 1, 1},
        {"a distance whose kinds must be (1, 0): the kinds set by the third try stay", 0, 0, {1, 1},
         {.kind1 = 1, .kind2 = 0}, S_OK, {{0, 1, 1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, 0, 1, 0, 1, 0},
        {"one connector: only its kind varies, each value tried twice", 0, 0, {0, 4}, {.kind1 = 9}, S_OK,
         {{0, 0, 4}, {0, 0, 4}, {0, 0, 4}, {0, 1, 4}, {0, 1, 4}, {0, 1, 4}}, 1, 1, 0, 1, 4},
        {"no element of kind 0 or 1: nothing tried, forced", 0, 0, {2, 4}, {.kind1 = 9}, S_OK, {{0, 2, 4}, {0, 2, 4}}, 1, 1,
         0, 2, 4},
        {"forcing that fails: creation type 10", 0, 0, {2, 4}, {.kind1 = 9, .isolationKeeps = false}, S_OK,
         {{0, 2, 4}, {0, 2, 4}}, 1, 10, 0, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        Dimension("DimInst");
        copyDim->SetAngleSector(c.sector);
        KyrDrwDimServices::GetDimensionEarly(copy.get())->SelectBlock("DimInst");
        KyrDrwDimServices::GetDimensionEarly(copy.get())->SetInt(c.type, DimensionInstanceBlock.DimType().SlotIndex);
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy(c.kinds));
        ScriptCopy(c.script);
        EXPECT_EQ(c.answer, Export());
        ASSERT_EQ(c.builds.size(), built.size());
        for (size_t i = 0; i < c.builds.size(); ++i) {
            EXPECT_EQ(c.builds[i].sector, built[i].sector) << i;
            EXPECT_EQ(c.builds[i].kind1, built[i].kind1) << i;
            EXPECT_EQ(c.builds[i].kind2, built[i].kind2) << i;
        }
        EXPECT_EQ(c.isolations, static_cast<int>(Isolations().size()));
        EXPECT_EQ(c.creationType, CreationType());
        int sector = -1;
        copyDim->GetAngleSector(sector);
        EXPECT_EQ(c.sectorAfter, sector);
        EXPECT_EQ(c.kind1After, KindOf(connectors[0].get()));
        EXPECT_EQ(c.kind2After, KindOf(connectors[1].get()));
        // A try's kinds are kept by the constraint too, in its two associativity records.
        if (c.kind1After != c.kinds[0] || c.kind2After != c.kinds[1]) {
            KyrAnnAssociativity first, second;
            KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
            EXPECT_EQ(c.kind1After, first.GetInt(2));
            EXPECT_EQ(c.kind2After, second.GetInt(2));
        }
        ExpectLooksLikeItsSource();
        EXPECT_EQ(0, Reports());
        ClearChecks();
    }
}

// A build that draws the dimension line with its first two points swapped matches the source right away; in the
// sector and kind searches the same geometry is no match (they compare in order), so the source is forced on.
TEST_F(DimensionExportData, SwappedFirstPointsMatchOnlyBeforeTheSearches) {
    {
        SCOPED_TRACE("a distance built swapped at once: kept as built");
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
        ScriptCopy({.swapped = true});
        EXPECT_EQ(S_OK, Export());
        EXPECT_EQ(1u, built.size());
        EXPECT_TRUE(Isolations().empty());
        EXPECT_EQ(1, CreationType());
        EXPECT_EQ(0, GivenUp());
        const Three C = LineOf(copyDim.get());
        EXPECT_LE(Distance(C.p[0], O.p[1]), t);
        EXPECT_LE(Distance(C.p[1], O.p[0]), t);
        EXPECT_LE(Distance(C.p[2], O.p[2]), t);
        EXPECT_GT(Distance(O.p[0], O.p[1]), t);  // the swap is seen: the source's two points lie apart
        EXPECT_EQ(0, Reports());
        ClearChecks();
    }
    struct Case {
        const char* name;
        int type;
        Script script;
        size_t builds;  // the first, the search's and the update after forcing
        int sectorAfter, kind1After, kind2After;
    } cases[] = {
        {"an angle right but swapped only in sector 7", 4, {.sector = 7, .swapped = true}, 9, 2, 0, 0},
        {"a distance right but swapped only with kinds (1, 1)", 0, {.kind1 = 1, .kind2 = 1, .swapped = true}, 6, 2, 1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        Dimension("DimInst");
        copyDim->SetAngleSector(2);
        KyrDrwDimServices::GetDimensionEarly(copy.get())->SelectBlock("DimInst");
        KyrDrwDimServices::GetDimensionEarly(copy.get())->SetInt(c.type, DimensionInstanceBlock.DimType().SlotIndex);
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
        ScriptCopy(c.script);
        EXPECT_EQ(S_OK, Export());
        EXPECT_EQ(c.builds, built.size());
        EXPECT_EQ(1u, Isolations().size());
        EXPECT_EQ(1, CreationType());
        int sector = -1;
        copyDim->GetAngleSector(sector);
        EXPECT_EQ(c.sectorAfter, sector);
        EXPECT_EQ(c.kind1After, KindOf(connectors[0].get()));
        EXPECT_EQ(c.kind2After, KindOf(connectors[1].get()));
        ExpectLooksLikeItsSource();
        EXPECT_EQ(0, Reports());
        ClearChecks();
    }
}

// What comes before any change, the frame stages and the drawn elements.
TEST_F(DimensionExportData, StatusesFrameAndDrawnElements) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        Script script;
        bool switchOn;
        HRESULT answer;
        int builds;
        int autoMode, valueSide;  // after the call; -1: as before
        int reports;
        int creationType;
        bool changed;  // the copy was given another legacy element
        int givenUp;   // it took the source's element after its last build
    };
    auto status = [this](int early, int limiting) {
        return [this, early, limiting] {
            context->SetStatus(KyrDrwDimServices::GetDimensionEarly(copy.get()).get(), early);
            KyrListValKyrBaseUnknown_var elements;
            elements.Append(KyrBaseUnknown_var(drawing.MakeFeature("TestLimiting", "first", false).get()));
            elements.Append(KyrBaseUnknown_var(drawing.MakeFeature("TestLimiting", "second", false).get()));
            ASSERT_EQ(S_OK, KyrIDrwDimDimensionMdl_var(copy.get())->SetLimitingElements(elements, 1));
            context->SetStatus(elements[1].get(), 0);
            context->SetStatus(elements[2].get(), limiting);
        };
    };
    auto none = [] {};
    auto unconstrained = [this] { SetDimensionHolder(copy.get(), nullptr); };
    const Case cases[] = {
        // name, prepare, script, switch, answer, builds, AutoMode, ValueSide, reports, creation, changed
        {"the early object undecided: S_FALSE, nothing changed", status(2, 0), {}, true, S_FALSE, 0, -1, -1,
         0, 1, false, 0},
        {"a limiting element undecided: S_FALSE, nothing changed", status(0, 2), {}, true, S_FALSE, 0, -1,
         -1, 0, 1, false, 0},
        {"statuses 1 go on like 0", status(1, 1), {}, true, S_OK, 1, -1, -1, 0, 1, true, 0},
        {"no constraint: creation type 5, the legacy element taken, no build", unconstrained, {}, true, S_OK,
         0, -1, -1, 0, 5, true, 0},
        {"the frame agrees at the first stage", none, {.autoMode = 1, .valueSide = 1}, true, S_OK, 2, 1, 1,
         0, 1, true, 0},
        {"the frame agrees at the second stage", none, {.autoMode = 1, .valueSide = 2}, true, S_OK, 3, 1, 2,
         0, 1, true, 0},
        {"the frame agrees at the third stage", none, {.autoMode = 2, .valueSide = 2}, true, S_OK, 4, 2, 2,
         0, 1, true, 0},
        {"the frame never agrees: the legacy element taken, one report", none, {.autoMode = -2}, true, S_OK,
         4, 2, 2, 1, 1, true, 1},
        {"the frame never agrees, the switch off: no report", none, {.autoMode = -2}, false, S_OK, 4, 2, 2,
         0, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
        ScriptCopy(c.script);
        // A line of representation 0 offers the automatic placement; placed by hand, on the value side the
        // frame stages do not start from.
        copyDim->GetDimensionLine()->SetRepresentation(0);
        ASSERT_EQ(S_OK, copyDim->SetAutoMode(2));
        copyDim->SetValueSide(1);
        c.prepare();
        int autoBefore = -1, sideBefore = -1;
        copyDim->GetAutoMode(autoBefore);
        copyDim->GetValueSide(sideBefore);
        const int elementBefore = LegacyOf(copy.get())->GetJele();
        std::unique_ptr<ScopedEnv> environment =
            c.switchOn ? std::make_unique<ScopedEnv>("DFT_ENABLE_PDF_LOGABEND", "1")
                       : std::make_unique<ScopedEnv>("DFT_ENABLE_PDF_LOGABEND", ScopedEnv::Hide);
        EXPECT_EQ(c.answer, Export());
        EXPECT_EQ(c.builds, static_cast<int>(built.size()));
        int autoMode = -1, valueSide = -1;
        copyDim->GetAutoMode(autoMode);
        copyDim->GetValueSide(valueSide);
        EXPECT_EQ(c.autoMode == -1 ? autoBefore : c.autoMode, autoMode);
        EXPECT_EQ(c.valueSide == -1 ? sideBefore : c.valueSide, valueSide);
        EXPECT_EQ(c.reports, Reports()) << ::testing::PrintToString(Checks());
        EXPECT_EQ(c.creationType, CreationType());
        EXPECT_EQ(c.changed, LegacyOf(copy.get())->GetJele() != elementBefore);
        if (c.answer == S_OK) ExpectLooksLikeItsSource();
        if (!built.empty()) {
            EXPECT_EQ(c.givenUp, GivenUp());
        }
        ClearChecks();
    }
}

// The drawn elements of source and copy as the test gives them.
class DimensionExportDrawnElements : public DimensionExportData {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDftGraphicDimension, GraphicCounts>("DrwDimension", true)));
        DimensionExportData::SetUp();
    }
};

TEST_F(DimensionExportDrawnElements, AreComparedPointByPoint) {
    struct Case {
        const char* name;
        int sourceCount, copyCount;
        double shift;  // of the copy's points
        bool switchOn;
        int reports;
    } cases[] = {
        {"lists of other sizes: two reports", 2, 3, 0.0, true, 2},
        {"lists of other sizes, the switch off: no report", 2, 3, 0.0, false, 0},
        {"points apart by more than the tolerance: one report", 2, 2, 1.0, true, 1},
        {"points apart by the tolerance: they agree", 2, 2, KyrDibTolerances::GetTolerance(1) / 2, true, 0},
        {"two empty lists agree", 0, 0, 0.0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
        ScriptCopy({});
        GraphicCounts::Counts()[source->GetImpl()] = {c.sourceCount, 0.0};
        GraphicCounts::Counts()[copy->GetImpl()] = {c.copyCount, c.shift};
        std::unique_ptr<ScopedEnv> environment =
            c.switchOn ? std::make_unique<ScopedEnv>("DFT_ENABLE_PDF_LOGABEND", "1")
                       : std::make_unique<ScopedEnv>("DFT_ENABLE_PDF_LOGABEND", ScopedEnv::Hide);
        EXPECT_EQ(S_OK, Export());
        EXPECT_EQ(1, static_cast<int>(built.size()));
        EXPECT_EQ(c.reports, Reports()) << ::testing::PrintToString(Checks());
        // The logged text shows the detail's first 40 characters.
        int logged = 0;
        for (const KyrLogRecord& record : KyrSysLogRecords())
            if (record.text.find(": Unexpected error in KyrETlvPDFExportData [File: ") != std::string::npos) ++logged;
        EXPECT_EQ(c.reports, logged);
        KyrSysLogClear();
        // Given up or not, the copy draws as its source.
        const bool givenUp = c.sourceCount != c.copyCount || c.shift > KyrDibTolerances::GetTolerance(1);
        ExpectLooksLikeItsSource();
        EXPECT_EQ(givenUp ? 1 : 0, GivenUp());
        ClearChecks();
    }
}

// What ends the call early: preconditions, a source without legacy element, a legacy value away from the
// source's.
TEST_F(DimensionExportData, EarlyAnswers) {
    ASSERT_NO_FATAL_FAILURE(Copy());
    ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
    ScriptCopy({});
    EXPECT_EQ(E_UNEXPECTED, Export(false));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    ClearChecks();
    KyrITlvPDFExportData_var data(copy.get());
    EXPECT_EQ(E_UNEXPECTED, data->ExportData(nullptr, KyrITlvExportContext_var(context.get())));
    KyrBaseUnknown_Associations none;
    EXPECT_EQ(E_UNEXPECTED, data->ExportData(&none, KyrITlvExportContext_var(context.get())));
    EXPECT_EQ(2u, Checks().size());
    EXPECT_TRUE(built.empty());
    ClearChecks();

    // The legacy value against the source's, at and beyond ten tolerances.
    double vl = 0.0;
    SourceLegacy()->GetIndexedValue(1, vl);
    double at = vl + 10 * t;
    while (std::fabs(vl - at) > 10 * t) at = std::nextafter(at, vl);
    const double beyond = std::nextafter(at, at + 1.0);
    for (auto [value, rebuilt] : {std::pair{at, true}, std::pair{beyond, false}}) {
        SCOPED_TRACE(value - vl);
        built.clear();
        ASSERT_NO_FATAL_FAILURE(Copy());
        ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
        ScriptCopy({});
        sourceDim->GetValue()->SetValue(value);
        context = KyrAdopt(new KyrTlvExportContext);
        vo = value;
        const int before = LegacyOf(copy.get())->GetJele();
        EXPECT_EQ(S_OK, Export());
        EXPECT_EQ(rebuilt, !built.empty());
        EXPECT_NE(before, LegacyOf(copy.get())->GetJele());  // the source's element taken either way
        EXPECT_EQ(1, CreationType());
        EXPECT_EQ(rebuilt, context->Calls() > 0);  // beyond: no status asked
    }

    // A source without legacy element: the copy is deleted.
    KyrSpecContainer* container = KyrSpecContainer::FromComponent(drawing.container);
    ASSERT_NO_FATAL_FAILURE(Copy());
    ASSERT_NO_FATAL_FAILURE(ConstrainCopy({0, 0}));
    auto held = [&] {
        for (const KyrBaseUnknown_var& feature : container->Features())
            if (feature->GetImpl() == copy->GetImpl()) return true;
        return false;
    };
    ASSERT_TRUE(held());
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(source.get())));
    const int calls = context->Calls();
    EXPECT_EQ(S_OK, Export());
    EXPECT_FALSE(held());
    EXPECT_EQ(calls, context->Calls());
    ClearChecks();  // what the removal of the copy's early objects reports is theirs

    // A deletion that fails is only reported.
    ASSERT_NO_FATAL_FAILURE(Copy());
    KyrAnnModelToolbox::SetFailing("DeleteSpec");
    EXPECT_EQ(S_OK, Export());
    KyrAnnModelToolbox::SetFailing(nullptr);
    EXPECT_TRUE(held());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}
