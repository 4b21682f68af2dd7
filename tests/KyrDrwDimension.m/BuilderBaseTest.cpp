// The builder base's passes: extraction and filing of the sub-elements, the text builder and the text
// primitives, the blanking patches by mode, and the blank-background settings read from the annotation and its
// standard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Kyr2DAnnotationGPBuilderAdapteur.h"
#include "Kyr2DAnnotationGPBuilderElemText.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRepPolyline.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrIDrwGDT.h"
#include "LgcAnnotationBuilder.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrTrace.h"
#include "TestAnnotations.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

namespace {
// The doubled backslashes are escapes, so the text compared with a check's source has single ones.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderAdapteur";

// A sub-element of one polyline segment with that identifier (main code x 1 000 000 + number).
KyrLgcDrawnSub Sub(int id, std::vector<double> points = {0, 0, 10, 0}, int curveFlag = 0) {
    KyrLgcDrawnSub sub;
    // The identifier decides the kind a record is filed under: 2000001 gives kind 2 and 5000001
    // kind 5, while for main codes 3 and 4 the number joins in, so 3000002 gives 32 and 4000003
    // gives 43.
    sub.id = id;
    sub.filled = 1;
    sub.curveFlag = curveFlag;
    // Points are flat x, y pairs, so {0, 0, 4, 0, 4, 4} is three points, that is two segments.
    sub.components.push_back({1, std::move(points)});
    return sub;
}

// A builder whose blanking mode a test sets before the passes.
class TestBuilder : public Kyr2DAnnotationGPBuilderAdapteur {
public:
    using Kyr2DAnnotationGPBuilderAdapteur::Kyr2DAnnotationGPBuilderAdapteur;
    // The setters write the base's members directly, bypassing the settings pass. They must follow
    // Build, which makes a new builder with the initial values, and precede the passes that use
    // them.
    void SetBlankingMode(int mode) { _blankingMode = mode; }
    void SetBlankingVisualType(int type) { _blankingVisualType = type; }
    void SetMargins(double value, double leader, double reference) {
        _valueMargin = value;
        _leaderMargin = leader;
        _marginAroundReference = reference;
    }
};

// The visual priorities of the representation's primitives, in order.
std::vector<int> Priorities(const Kyr2DAnnotationRep& rep) {
    std::vector<int> priorities;
    // Primitives are numbered from 1 to GetGPCount() inclusive. A new attribute set is used for
    // each, so no priority is carried over from the one before.
    for (int k = 1; k <= rep.GetGPCount(); ++k) {
        KyrGraphicAttributeSet set;
        rep.GetAttribut(k, set);
        priorities.push_back(set.GetPriority());
    }
    return priorities;
}

// The x range of a polygon primitive.
std::pair<float, float> XRange(KyrGraphicPrimitive* primitive) {
    // A null pointer and a primitive of another class both end as (0, 0), so a test should check
    // separately that the primitive exists.
    auto* polygon = dynamic_cast<Kyr2DPolygonGP*>(primitive);
    if (!polygon || polygon->GetPointCount() == 0) return {0.0f, 0.0f};
    float low = polygon->GetPoints()[0], high = low;
    for (int i = 1; i < polygon->GetPointCount(); ++i) {
        // The coordinates alternate x, y: point i has its x at 2 * i.
        low = std::min(low, polygon->GetPoints()[2 * i]);
        high = std::max(high, polygon->GetPoints()[2 * i]);
    }
    return {low, high};
}

std::vector<int> Kinds(const KyrRawCollPV& records) {
    std::vector<int> kinds;
    // The collection holds untyped pointers and the cast checks nothing, so pass only collections
    // of Kyr2DAnnRepSubElem records.
    for (void* record : records) kinds.push_back(static_cast<Kyr2DAnnRepSubElem*>(record)->kind);
    return kinds;
}

std::vector<int> Ints(const KyrRawCollint& values) {
    return std::vector<int>(values.begin(), values.end());
}
}  // namespace

// Fixture for the passes run one at a time. A test describes a drawing, hands it to Build, calls
// the passes it needs in order, then reads the outcome from the builder's accessors, from the
// primitives added to rep, from the journal of drawing calls or from the recorded checks. The
// drawing state and the journal are global, so tests clear what earlier steps left before they
// count anything.
class BuilderBaseTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        rep = new Kyr2DAnnotationRep();
    }
    void TearDown() override {
        // Deleting a null builder is harmless, so a test that never calls Build ends properly too.
        // The representation is released through Destroy() rather than delete.
        delete builder;
        if (rep) rep->Destroy();
        VelmoraTest::TearDown();
    }
    TestBuilder* Build(const KyrLgcDrawing& drawing, KyrBaseUnknown* annotation = nullptr, float scale = 1.0f) {
        // The drawing becomes the current one before the builder is constructed, so the
        // constructor and the later passes work on it.
        KyrLgcDrawState::Get().Draw(drawing);
        // A second Build in one test invalidates the previous builder and whatever was read from
        // it by pointer. The representation is not renewed: a test that counts primitives per row
        // must replace rep itself before calling Build.
        delete builder;
        builder = new TestBuilder(annotation, rep, scale);
        return builder;
    }
    // The journalled names of one routine's calls, with their first integer input.
    std::vector<long long> FirstInputsOf(const char* routine) const {
        std::vector<long long> inputs;
        // Only the integers are returned, in call order. Calls without integer input are skipped,
        // and calls made before the pass under test count too unless the journal was cleared.
        for (const KyrLgcCall& call : KyrLgcState::Get().journal)
            if (call.name == routine && !call.ints.empty()) inputs.push_back(call.ints[0]);
        return inputs;
    }

    Kyr2DAnnotationRep* rep = nullptr;
    TestBuilder* builder = nullptr;
};

// The scale of 2 reaches the scale factor only; the view scale stays 1. With no annotation there
// is no standard to find, yet the support plane exists.
TEST_F(BuilderBaseTest, ABuilderWithoutAnnotationHasTheInitialSettingsAndASupportPlane) {
    Build(KyrLgcDrawing(), nullptr, 2.0f);
    EXPECT_EQ(0, builder->GetVersion());
    EXPECT_EQ(1.0, builder->GetViewScale());
    EXPECT_EQ(2.0f, builder->GetScaleFactor());
    EXPECT_EQ(27, builder->GetBlankingVisualType());
    EXPECT_EQ(1, builder->GetBlankingMode());
    EXPECT_NE(nullptr, builder->GetSupportPlane());
    EXPECT_EQ(nullptr, builder->GetStandard().get());
}

TEST_F(BuilderBaseTest, CurvesFilledAreasAndContoursAreExtractedInThatOrder) {
    KyrLgcDrawing drawing;
    // The elements are added in the order 5, 3, 4, 2, 2, so the expected order 2, 4, 5 can come
    // only from the pass and not from the drawing.
    drawing.Add(5) = Sub(5000001, {0, 0, 4, 0, 4, 4});
    drawing.Add(3) = Sub(3000001);
    drawing.Add(4) = Sub(1000001, {0, 0, 1, 0, 1, 1});
    drawing.Add(2) = Sub(3000001);
    drawing.Add(2) = Sub(3000002, {0, 5, 10, 5});
    drawing.texts.emplace_back();
    Build(drawing);
    // Calls logged while building would otherwise mix with those of the extraction.
    KyrLgcState::Get().ClearJournal();
    builder->_ExtractAllGeomElems();
    // The first input of tcvcod is the element type. Type 3 is never asked for, although the
    // drawing has one, and neither are the texts.
    EXPECT_EQ((std::vector<long long>{2, 4, 5}), FirstInputsOf("tcvcod"));
    std::vector<std::pair<int, int>> extracted;
    for (void* record : builder->GetSubElements()) {
        auto* sub = static_cast<Kyr2DAnnRepSubElem*>(record);
        extracted.push_back({sub->elementType, sub->elementIndex});
    }
    // Indices start again at 1 within each type: the two curves are (2, 1) and (2, 2), then the
    // filled area is (4, 1) and the contour (5, 1).
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {4, 1}, {5, 1}}), extracted);
}

TEST_F(BuilderBaseTest, RecordsAreFiledByTheirKind) {
    KyrLgcDrawing drawing;
    drawing.Add(2) = Sub(2000001, {0, 0, 10, 0}, 1);  // dimension line (a clipped curve)
    drawing.Add(2) = Sub(3000001);                    // extension lines
    drawing.Add(2) = Sub(3000002);
    drawing.Add(2) = Sub(4000001);  // symbols
    drawing.Add(2) = Sub(4000003);
    drawing.Add(4) = Sub(4000002, {0, 0, 1, 0, 1, 1});  // a filled area of a symbol kind: no symbol
    drawing.Add(5) = Sub(5000001, {0, 0, 4, 0, 4, 4});  // frame candidates
    drawing.Add(5) = Sub(5000002, {0, 0, 4, 0, 4, 4});
    Build(drawing);
    builder->_ExtractAllGeomElems();
    ASSERT_NE(nullptr, builder->GetDimensionLine());
    EXPECT_EQ(2, builder->GetDimensionLine()->kind);
    EXPECT_EQ((std::vector<int>{31, 32}), Kinds(builder->GetExtensionLines()));
    EXPECT_EQ((std::vector<int>{41, 43}), Kinds(builder->GetSymbols()));
    EXPECT_EQ((std::vector<int>{5}), Kinds(builder->GetFrames()));  // only the first outside modes 6 and 7
    EXPECT_EQ(0, builder->GetValueCurves().Size());
    // The kind 2 is listed once when a dimension line has been filed. The frame candidate and the
    // filled area that were not filed do not show up here.
    EXPECT_EQ((std::vector<int>{2}), Ints(builder->GetLeftOutKinds()));
    // All eight elements stay in the general list, whether or not they were also filed in a group.
    EXPECT_EQ(8, builder->GetSubElements().Size());
}

TEST_F(BuilderBaseTest, InModesSixAndSevenEveryFrameCandidateIsFiled) {
    KyrLgcDrawing drawing;
    drawing.Add(5) = Sub(5000001, {0, 0, 4, 0, 4, 4});
    drawing.Add(5) = Sub(5000002, {0, 0, 4, 0, 4, 4});
    drawing.Add(5) = Sub(5000003, {0, 0, 4, 0});  // one segment: no frame
    for (int mode : {6, 7}) {
        Build(drawing);
        // The mode has to be set before the extraction, because the filing of frames depends on
        // it: in the initial mode 1 only the first candidate would be filed.
        builder->SetBlankingMode(mode);
        builder->_ExtractAllGeomElems();
        // Two of the three contours count; the third has two points only.
        EXPECT_EQ(2, builder->GetFrames().Size()) << mode;
    }
}

TEST_F(BuilderBaseTest, WithoutADimensionLineTheFirstExtensionLineBecomesIt) {
    KyrLgcDrawing drawing;
    // 3000002 is added first on purpose: "first" means extraction order, not the lowest number.
    drawing.Add(2) = Sub(3000002);
    drawing.Add(2) = Sub(3000001);
    Build(drawing);
    builder->_ExtractAllGeomElems();
    ASSERT_NE(nullptr, builder->GetDimensionLine());
    // The promoted record changes its kind from 32 to 2 and leaves the extension lines, where only
    // 31 remains. It keeps its element index 1.
    EXPECT_EQ(2, builder->GetDimensionLine()->kind);
    EXPECT_EQ(1, builder->GetDimensionLine()->elementIndex);
    EXPECT_EQ((std::vector<int>{31}), Kinds(builder->GetExtensionLines()));
    EXPECT_EQ((std::vector<int>{2}), Ints(builder->GetLeftOutKinds()));
}

TEST_F(BuilderBaseTest, ASecondDimensionLineIsReportedAndStaysOnlyInTheList) {
    KyrLgcDrawing drawing;
    drawing.Add(2) = Sub(2000001);
    drawing.Add(2) = Sub(2000001, {0, 5, 10, 5});
    Build(drawing);
    ClearChecks();
    builder->_ExtractAllGeomElems();
    // The first line found keeps its place; the second is neither filed nor dropped from the
    // general list.
    EXPECT_EQ(1, builder->GetDimensionLine()->elementIndex);
    EXPECT_EQ(2, builder->GetSubElements().Size());
    EXPECT_EQ((std::vector<int>{2}), Ints(builder->GetLeftOutKinds()));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(kSource, Checks()[0].source);
}

TEST_F(BuilderBaseTest, TextsAreNotExtractedAndTextOneIsRefusedByTheFiling) {
    Build(KyrLgcDrawing());
    ClearChecks();
    // The filing is called directly with type 1, index 1, since the extraction does not ask for
    // texts. The refusal adds no record and raises one check.
    builder->_AttachSubElem(1, 1);
    EXPECT_EQ(0, builder->GetSubElements().Size());
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(BuilderBaseTest, TextPrimitivesTakeTheIdentifierOfTheirTextLookedUpJustBefore) {
    KyrLgcDrawing drawing;
    for (int i = 0; i < 3; ++i) {
        KyrLgcDrawnText& text = drawing.texts.emplace_back();
        text.bytes = "T" + std::to_string(i);
        // The identifiers are 1000001, 1000101 and 1000201, all different, so a primitive carrying
        // the wrong text's identifier is noticed.
        text.id = 1000001 + 100 * i;
        text.position[0] = 10.0f * i;
    }
    Build(drawing);
    builder->_CreateTextBuilder();
    ASSERT_NE(nullptr, builder->GetTextBuilder());
    // Creating the text builder leaves the last identifier behind. If the next pass did not look
    // each one up again, all three primitives would carry 1000201.
    EXPECT_EQ(1000201, builder->GetTextIdentifier());  // the last text's
    KyrLgcState::Get().ClearJournal();
    builder->_CreateTextGPs();
    ASSERT_EQ(3, rep->GetGPCount());
    EXPECT_EQ((std::vector<int>{1000001, 1000101, 1000201}), Ints(rep->GetIdentifiers()));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(rep->GetGP(k)->IsAKindOf("Kyr2DGeometricTextGP"));
    EXPECT_EQ(1000201, builder->GetTextIdentifier());
    // One lookup for each text, each with the text type 1 as first input.
    EXPECT_EQ((std::vector<long long>{1, 1, 1}), FirstInputsOf("tcvcoj"));
}

TEST_F(BuilderBaseTest, AnElementWithoutTextsGetsNoTextIdentifier) {
    Build(KyrLgcDrawing());
    builder->_CreateTextBuilder();
    // The text builder exists even with no text, so the text pass can run and simply adds nothing.
    ASSERT_NE(nullptr, builder->GetTextBuilder());
    EXPECT_EQ(0, builder->GetTextIdentifier());
    builder->_CreateTextGPs();
    EXPECT_EQ(0, rep->GetGPCount());
}

TEST_F(BuilderBaseTest, ModeOneDrawsOnePatchOverTheTextBlockFrame) {
    // The frame belongs to the representation and is filled in place. A new builder starts in mode
    // 1, which needs neither the extraction nor the text builder for this patch.
    KyrMathPoint2Df* frame = rep->GetTextBlockFrame();
    frame[0].SetCoord(0, 0);
    frame[1].SetCoord(4, 0);
    frame[2].SetCoord(4, 2);
    frame[3].SetCoord(0, 2);
    Build(KyrLgcDrawing());
    builder->_CreateBlankingPatches();
    ASSERT_EQ(1, rep->GetGPCount());
    auto* patch = dynamic_cast<Kyr2DPolygonGP*>(rep->GetGP(1));
    ASSERT_NE(nullptr, patch);
    EXPECT_EQ(4, patch->GetMode());
    // Four points make eight floats, in the order of the frame's corners. The small whole numbers
    // are exact in float, so a strict comparison holds.
    EXPECT_EQ((std::vector<float>{0, 0, 4, 0, 4, 2, 0, 2}), std::vector<float>(patch->GetPoints(), patch->GetPoints() + 8));
    KyrGraphicAttributeSet set;
    rep->GetAttribut(1, set);
    // The patch takes the builder's initial visual type, 27, as its priority.
    EXPECT_EQ(27, set.GetPriority());
}

TEST_F(BuilderBaseTest, TheValuePatchGoesAroundTheTextsAndTheValueCurvesHandedToThem) {
    KyrLgcDrawing drawing;
    KyrLgcDrawnText& text = drawing.texts.emplace_back();
    text.bytes = "AB";
    text.height = 1.0f;
    // Two characters at height 1 give a width of 1.2, and the position lies at mid-height, so y =
    // 0.5 puts the box between 0 and 1.
    text.position[1] = 0.5f;  // box (0, 0)-(1.2, 1)
    Build(drawing);
    builder->SetBlankingMode(2);
    // The value patch is computed from the texts, so the text builder must exist before the
    // patches are made.
    builder->_CreateTextBuilder();
    builder->_CreateBlankingPatches();
    ASSERT_EQ(1, rep->GetGPCount());
    auto* patch = dynamic_cast<Kyr2DPolygonGP*>(rep->GetGP(1));
    ASSERT_NE(nullptr, patch);
    // No margin was set, and the patch coincides with the text box. The comparison has a tolerance
    // because 1.2 has no exact float value.
    const std::vector<float> expected{0, 0, 1.2f, 0, 1.2f, 1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(expected[static_cast<size_t>(i)], patch->GetPoints()[i], 1e-5) << i;
}

TEST_F(BuilderBaseTest, ModeZeroDrawsNoPatch) {
    Build(KyrLgcDrawing());
    // A new builder starts in mode 1, so drawing nothing has to be chosen explicitly.
    builder->SetBlankingMode(0);
    builder->_CreateBlankingPatches();
    EXPECT_EQ(0, rep->GetGPCount());
}

// ---- the settings pass, with an annotation of a drawing and its standard ---------------------------------

class BlankBackgroundSettingsTest : public BuilderBaseTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as it creates the representation that the builders are
        // given.
        BuilderBaseTest::SetUp();
        annotation = annotations.Make("DrwText", TestAnnotations::kAnnotation);
    }
    void Read(TestStandard& standard, float scale) {
        // The standard must be on the drawing before Build, because the builder's constructor
        // already looks it up from the annotation. A failed ASSERT below leaves only this helper,
        // and the calling test goes on.
        standard.ApplyTo(drawing);
        Build(KyrLgcDrawing(), annotation.get(), scale);
        // Each row gives the drawing's standard new values: it reads them afresh.
        ASSERT_NE(nullptr, builder->GetStandard().get());
        builder->GetStandard()->ResetCache();
        builder->_ReadBlankBackgroundSettings(scale);
    }
    // Gives a standard with all five keys the settings pass needs, with margins 2, 4 and 6, so
    // that a test varies only the two answers. Any text may be passed, including ones that are
    // neither Yes nor No.
    TestStandard Full(const char* extend, const char* leader) {
        TestStandard standard("ISO");
        standard.Reals("Annotation.BlankBackground.AroundValue.Margin", {2.0})
            .Texts("Annotation.BlankBackground.AroundValue.ExtendToFrame", {extend})
            .Texts("Annotation.BlankBackground.AroundLeader.Activated", {leader})
            .Reals("Annotation.BlankBackground.AroundLeader.Margin", {4.0})
            .Reals("Annotation.BlankBackground.AroundLeader.MarginAroundRef", {6.0});
        return standard;
    }

    // Declared before the annotations, which are constructed from it: members are initialised in
    // declaration order and destroyed in reverse.
    TestDrawing drawing;
    TestAnnotations annotations{drawing};
    KyrISpecObject_var annotation;
};

TEST_F(BlankBackgroundSettingsTest, TheAnswersGiveTheModeOnlyYesCountingAsYes) {
    struct Row {
        const char* extend;
        const char* leader;
        // The table follows a sum: start at 2, add 1 when the value patch extends to the frame and
        // 2 when the leader patch is active, so Yes and Yes give 5. The comparison respects case,
        // so "yes" and "YES" count as no and leave 2.
        int mode;
    } rows[] = {{"Yes", "Yes", 5}, {"No", "Yes", 4}, {"Yes", "No", 3}, {"No", "No", 2}, {"yes", "YES", 2}};
    for (const Row& row : rows) {
        TestStandard standard = Full(row.extend, row.leader);
        Read(standard, 1.0f);
        EXPECT_EQ(row.mode, builder->GetBlankingMode()) << row.extend << " " << row.leader;
    }
}

TEST_F(BlankBackgroundSettingsTest, MarginsAreDividedByTheScaleFactorUnlessItIsZero) {
    struct Row {
        float scale;
        double value, leader, reference;
    } rows[] = {{2.0f, 1.0, 2.0, 3.0}, {0.5f, 4.0, 8.0, 12.0}, {0.0f, 2.0, 4.0, 6.0}};
    for (const Row& row : rows) {
        TestStandard standard = Full("No", "No");
        Read(standard, row.scale);
        EXPECT_EQ(2, builder->GetBlankingMode());
        EXPECT_DOUBLE_EQ(row.value, builder->GetValueMargin()) << row.scale;
        EXPECT_DOUBLE_EQ(row.leader, builder->GetLeaderMargin()) << row.scale;
        EXPECT_DOUBLE_EQ(row.reference, builder->GetMarginAroundReference()) << row.scale;
    }
}

TEST_F(BlankBackgroundSettingsTest, AMissingKeyGivesModeOneWithTheMarginsReadBeforeItUndivided) {
    // Only the last margin, MarginAroundRef, is missing. With it the two answers would give mode
    // 5.
    TestStandard standard("ISO");
    standard.Reals("Annotation.BlankBackground.AroundValue.Margin", {2.0})
        .Texts("Annotation.BlankBackground.AroundValue.ExtendToFrame", {"Yes"})
        .Texts("Annotation.BlankBackground.AroundLeader.Activated", {"Yes"})
        .Reals("Annotation.BlankBackground.AroundLeader.Margin", {4.0});
    Read(standard, 2.0f);
    EXPECT_EQ(1, builder->GetBlankingMode());
    // The scale is 2, yet the margins are 2 and 4 rather than 1 and 2: the division comes only
    // after every key has been read.
    EXPECT_DOUBLE_EQ(2.0, builder->GetValueMargin());
    EXPECT_DOUBLE_EQ(4.0, builder->GetLeaderMargin());
}

TEST_F(BlankBackgroundSettingsTest, TheAnnotationsOwnModeDecidesFirst) {
    struct Row {
        int annotationMode;
        Kyr2DAnnotationRep::VisuContext context;
        // The standard used below gives mode 4 by itself. Annotation mode 0, or mode 1 in a
        // LegacyElement context, overrides it with 0; otherwise 4 stands, and annotation mode 2
        // also raises the visual type to 31.
        int mode, visualType;
    } rows[] = {
        {0, Kyr2DAnnotationRep::Drawing, 0, 27},
        {1, Kyr2DAnnotationRep::LegacyElement, 0, 27},
        {1, Kyr2DAnnotationRep::Drawing, 4, 27},
        {2, Kyr2DAnnotationRep::Drawing, 4, 31},
    };
    for (const Row& row : rows) {
        TestAnnotations::Of(annotation.get()).blankingMode = row.annotationMode;
        // The context is fixed when the representation is constructed, so each row needs a new
        // one. Until Read builds again, the current builder was made for the destroyed one and
        // must not be used.
        rep->Destroy();
        rep = new Kyr2DAnnotationRep(KyrModelIdentificator(), 0, row.context);
        TestStandard standard = Full("No", "Yes");
        Read(standard, 1.0f);
        EXPECT_EQ(row.mode, builder->GetBlankingMode()) << row.annotationMode;
        EXPECT_EQ(row.visualType, builder->GetBlankingVisualType()) << row.annotationMode;
    }
}

namespace {
// A dimension line from (0, 0) to (10, 0) drawn clipped, and a symbol (kind 41 or 43) of one segment across
// its start from (-2, 0) to (2, 0).
KyrLgcDrawing WithSymbol(int symbolId, bool dimensionLine = true) {
    KyrLgcDrawing drawing;
    // The line is added before the symbol, so it is the first curve extracted. Without it no other
    // curve can take its place, because a symbol is not promoted.
    if (dimensionLine) drawing.Add(2) = Sub(2000001, {0, 0, 10, 0}, 1);
    drawing.Add(2) = Sub(symbolId, {-2, 0, 2, 0});
    return drawing;
}
}  // namespace

TEST_F(BuilderBaseTest, ASymbolPatchIsCutAlongTheDimensionLineEndAtTheRaisedType) {
    Build(WithSymbol(4000001));
    builder->SetBlankingMode(4);
    // The leader margin of 1 widens the symbol's x range from -2..2 to -3..3; the reference margin
    // of 0.5 applies to the cut.
    builder->SetMargins(0.0, 1.0, 0.5);
    builder->_ExtractAllGeomElems();
    ASSERT_EQ(1, builder->GetSymbols().Size());
    builder->_CreateBlankingPatches();
    // The whole patch at 27, then the two pieces of its cut across the line's start, at 31.
    EXPECT_EQ((std::vector<int>{27, 31, 31}), Priorities(*rep));
    // All three primitives carry the symbol's identifier; none carries 2000001, so the dimension
    // line gets no patch of its own here.
    EXPECT_EQ((std::vector<int>{4000001, 4000001, 4000001}), Ints(rep->GetIdentifiers()));
    ASSERT_EQ(3, rep->GetGPCount());
    const std::pair<float, float> whole = XRange(rep->GetGP(1));
    EXPECT_FLOAT_EQ(-3.0f, whole.first);
    EXPECT_FLOAT_EQ(3.0f, whole.second);
    // The end line at (0, 0) runs along x: the cut is across y, each piece half a margin away from it.
    std::vector<std::pair<float, float>> pieces{XRange(rep->GetGP(2)), XRange(rep->GetGP(3))};
    // Both pieces keep the full x range, which shows that the cut does not shorten the patch along
    // the line.
    EXPECT_EQ(whole, pieces[0]);
    EXPECT_EQ(whole, pieces[1]);
}

TEST_F(BuilderBaseTest, WithTheRaisedTypeOnlyAnArrowOfKindFortyThreeIsDrawnTwice) {
    struct Row {
        int id;
        std::vector<int> priorities;
    } rows[] = {{4000003, {27, 31}}, {4000001, {27}}};
    for (const Row& row : rows) {
        // A new representation for each row keeps the priorities of the previous one out of the
        // comparison. It must be in place before Build, which passes it to the builder.
        rep->Destroy();
        rep = new Kyr2DAnnotationRep();
        Build(WithSymbol(row.id));
        builder->SetBlankingMode(4);
        builder->SetBlankingVisualType(31);
        builder->_ExtractAllGeomElems();
        builder->_CreateBlankingPatches();
        EXPECT_EQ(row.priorities, Priorities(*rep)) << row.id;
    }
}

TEST_F(BuilderBaseTest, WithoutADimensionLineASymbolGetsOnlyItsOrdinaryPatch) {
    Build(WithSymbol(4000001, false));
    builder->SetBlankingMode(5);
    builder->_ExtractAllGeomElems();
    // The drawing has no extension line either, as the first of those would have been promoted and
    // the symbol patch cut along it.
    ASSERT_EQ(nullptr, builder->GetDimensionLine());
    builder->_CreateBlankingPatches();
    EXPECT_EQ((std::vector<int>{27}), Priorities(*rep));
}

TEST_F(BuilderBaseTest, AFramePatchIsDrawnAndHandedToTheTextsWhoseValuePatchItThenHolds) {
    KyrLgcDrawing drawing;
    // The contour is closed, its fifth point repeating the first, and spans x from -1 to 3 and y
    // from -1 to 2.
    drawing.Add(5) = Sub(5000001, {-1, -1, 3, -1, 3, 2, -1, 2, -1, -1});
    KyrLgcDrawnText& text = drawing.texts.emplace_back();
    text.bytes = "AB";
    text.height = 1.0f;
    text.position[1] = 0.5f;  // box (0, 0)-(1.2, 1), inside the frame
    Build(drawing);
    builder->SetBlankingMode(3);
    builder->_ExtractAllGeomElems();
    ASSERT_EQ(1, builder->GetFrames().Size());
    // The extraction finds the frame and the text builder receives its polygon, so both must come
    // before the patches.
    builder->_CreateTextBuilder();
    builder->_CreateBlankingPatches();
    // The frame's patch only: the frame holds the text block, so no value patch is drawn.
    ASSERT_EQ(1, rep->GetGPCount());
    // The identifier collection counts from 1, like the primitives.
    EXPECT_EQ(5000001, rep->GetIdentifiers()[1]);
    EXPECT_EQ(1, builder->GetTextBuilder()->GetExtraPolygons().Size());
}

TEST_F(BlankBackgroundSettingsTest, AStandardWithoutAnnotationDataDrawsNoText) {
    TestStandard standard = Full("No", "No");
    // Read is not used here, because the annotation data must be switched off between applying the
    // standard and building.
    standard.ApplyTo(drawing);
    KyrDrwStandardAnnData::SetAnswered(KyrAdopt(drawing.drawing->GetStandard()).get(), false);
    KyrLgcDrawing texts;
    texts.texts.emplace_back().bytes = "A";
    Build(texts, annotation.get(), 1.0f);
    // The standard itself is found, so the null handler reported below comes from its missing
    // annotation data.
    ASSERT_NE(nullptr, builder->GetStandard().get());
    builder->_CreateTextBuilder();
    // Clearing after the text builder is made ties the single check to the pass that creates the
    // primitives.
    ClearChecks();
    builder->_CreateTextGPs();
    EXPECT_EQ(0, rep->GetGPCount());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("NULL handler", Checks()[0].detail);
}

TEST_F(BlankBackgroundSettingsTest, AGeometricToleranceTakesModeSixOrSevenFromEitherRoad) {
    LgcAnnotationBuilder frame(drawing, "DrwGDT", "Frame");
    annotation = frame.feature;
    // The modes below depend on the feature answering this interface; without it the same answers
    // would give 2 to 5.
    ASSERT_NE(nullptr, KyrIDrwGDT_var(annotation.get()).get());
    struct Row {
        const char* extend;
        const char* leader;
        int mode;
    } rows[] = {{"No", "No", 6}, {"Yes", "No", 6}, {"No", "Yes", 7}, {"Yes", "Yes", 7}};
    for (const Row& row : rows) {
        TestStandard standard = Full(row.extend, row.leader);
        Read(standard, 1.0f);
        EXPECT_EQ(row.mode, builder->GetBlankingMode()) << row.extend << " " << row.leader;
    }
    // A failed read gives mode 1, which a geometric tolerance keeps.
    TestStandard partial("ANSI");
    partial.Reals("Annotation.BlankBackground.AroundValue.Margin", {2.0});
    Read(partial, 1.0f);
    EXPECT_EQ(1, builder->GetBlankingMode());
}

TEST_F(BuilderBaseTest, TheExtractionTracesTheCountOfEachTypeWhenItsChannelIsOn) {
    KyrLgcDrawing drawing;
    drawing.Add(2) = Sub(3000001);
    drawing.Add(2) = Sub(3000002);
    Build(drawing);
    KyrTrace::SetActive("AnnDimRep", 1);
    KyrTrace::ClearSessionOutput();
    builder->_ExtractAllGeomElems();
    const std::string& printed = KyrTrace::SessionOutput();
    // The two escapes are the UTF-8 bytes of an accented e. The space after them is needed to end
    // the hexadecimal escape, which would otherwise take in a following digit. Types with no
    // element are reported too, with a count of 0.
    EXPECT_NE(std::string::npos, printed.find("On a trouv\xC3\xA9 2 element de type taCCV:\n")) << printed;
    EXPECT_NE(std::string::npos, printed.find("On a trouv\xC3\xA9 0 element de type taFOND:\n"));
    EXPECT_NE(std::string::npos, printed.find("GeomType=taCCV, elemIndex=2\n"));
    // The channel is global, so it is switched off for the tests that follow. The checks above are
    // EXPECTs, which let this line run even when one fails.
    KyrTrace::SetActive("AnnDimRep", 0);
}

TEST_F(BlankBackgroundSettingsTest, AnAnnotationComponentKeepsTheViewScaleOfOneAndAnyOtherObjectHasZero) {
    Build(KyrLgcDrawing(), annotation.get());
    EXPECT_EQ(1.0, builder->GetViewScale());
    KyrISpecObject_var plain = drawing.MakeFeature("TestPlainFeature");
    ASSERT_NE(nullptr, plain.get());
    // Making the feature may not add to the count: the one check expected below has to come from
    // constructing the builder.
    ClearChecks();
    Build(KyrLgcDrawing(), plain.get());
    EXPECT_EQ(0.0, builder->GetViewScale());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("NULL handler", Checks()[0].detail);
}
