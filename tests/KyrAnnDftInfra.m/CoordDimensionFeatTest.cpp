// The coordinate dimension feature: the point its leader designates, the values it stores and the text it writes.
#include <string>
#include <vector>

#include "KyrAnnAnnotableElement.h"
#include "KyrDftCoordDimensionFeat.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrIBuild.h"
#include "KyrIDrwDimFormat.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathConstants.h"
#include "KyrParmDictionary.h"
#include "KyrPnxNumbersDisplay.h"
#include "KyrPnxParm.h"
#include "KyrScriptedCell.h"
#include "KyrTTRSLocalAxisSystem.h"
#include "KyrSpecKinds.h"
#include "TestAnnotations.h"
#include "TestDescriptions.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "GeneratedViews.h"
#include "KyrDftAxisSystemStandIn.h"
#include "KyrDftLinksAnalyzerStandIn.h"
#include "contracts/TestViewSpec.h"

namespace {
// The origin expected of every report in these tests.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDftCoordDimensionFeat";
}  // namespace

// A test gives the coordinate dimension a leader, builds it, then reads three things: the stored
// values, the text and the reports. Record() is the scripted annotation behind the feature and
// supplies leaders, text version and host answers. SetUp makes a 2D dimension inside the drawing's
// view; Make3D turns the same feature into a 3D one.
class CoordDimensionFeat : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        coord = annotations.Make("DftCoordDimension", TestAnnotations::kAnnotation | KyrStandInCoordDimension);
        ASSERT_TRUE(coord != nullptr);
        // The 0 makes it two-dimensional, as opposed to the 1 in Make3D.
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::MakeCoordDimension(coord, 0));
    }

    KyrDrwAnnotationBehaviour& Record() const { return TestAnnotations::Of(coord); }
    // The first 2D leader, at these points, attached to the element (none: free).
    KyrISpecObject_var Leader(double x, double y, KyrBaseUnknown* pointed = nullptr) {
        // The second point is the same for all leaders, so a result of 50 would show that the
        // wrong end was read.
        KyrISpecObject_var leader = annotations.AddLeader(coord, {KyrMathPoint2D(x, y), KyrMathPoint2D(50, 50)});
        if (pointed) TestAnnotations::Of(leader).leaderPosition = Position(pointed);
        return leader;
    }
    // A 3D leader attached to the element.
    KyrDrwAssociativePosition* Leader3D(KyrBaseUnknown* pointed) {
        // The leader type is attached on first use, and the flag keeps a further call from
        // attaching it again.
        if (!leader3DAttached) {
            KyrDrwAnnotationStandIn::Attach("Ann3DLeader", KyrStandIn3DLeader);
            leader3DAttached = true;
        }
        KyrISpecObject_var leader = drawing.MakeFeature("Ann3DLeader", nullptr, false);
        KyrIDrwAssociativePosition_var position = Position(pointed);
        TestAnnotations::Of(leader).leaderPosition = position;
        Record().leaders3D.push_back(KyrIAnn3DLeader_var(leader.get()));
        // The leader's record holds the position, so this plain pointer stays usable while the
        // leader is there.
        return dynamic_cast<KyrDrwAssociativePosition*>(position.get());
    }
    static KyrIDrwAssociativePosition_var Position(KyrBaseUnknown* pointed) {
        // The position follows its element; tests differ in the element they pass, which decides
        // how the point is found.
        auto made = KyrAdopt(new KyrDrwAssociativePosition(pointed, KyrAssPositioningFollow, KyrAssProjectingLocal));
        return KyrIDrwAssociativePosition_var(static_cast<KyrIDrwAssociativePosition*>(made.get()));
    }
    void Make3D() { ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::MakeCoordDimension(coord, 1)); }

    HRESULT Build() { return KyrISpecObject_var(coord)->Build(); }
    // The feature's extension, made by its first query.
    KyrDftCoordDimensionFeat* Feat() const {
        // The variable is not used again: the query itself is what brings the extension into
        // being, for the cast on the next line to find.
        KyrIBuild_var build(coord.get());
        return dynamic_cast<KyrDftCoordDimensionFeat*>(KyrSysDynamicCast(coord, "KyrDftCoordDimensionFeat"));
    }
    std::vector<double> Values() const {
        KyrISpecAttrAccess_var access(coord.get());
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
        std::vector<double> values;
        // Attribute lists count from 1, and their size is asked for on each pass.
        for (int i = 1; i <= access->GetListSize(key); ++i) values.push_back(access->GetDouble(key, i));
        return values;
    }
    void SetValues(const std::vector<double>& values) {
        KyrISpecAttrAccess_var access(coord.get());
        // The old values are removed from the front until the list is empty, and the new ones are
        // then appended. The list thus ends with exactly the given number of values, which the
        // tests of wrong sizes depend on.
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
        while (access->GetListSize(key) > 0) access->UnsetAttributeValue(key, 1);
        for (double value : values) access->SetDouble(key, value);
    }
    std::string Text() const { return Record().string.str(); }
    // The view broken (what lies beyond x 8 drawn 5 back) or not.
    void Broken(bool broken) {
        KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
        // Bands add up, so the old ones are cleared first; with broken false the view is left
        // without any.
        breaks.ClearBreaks();
        if (broken) breaks.AddBand(0.0, 8.0, 5.0);
    }
    // The view's generation on an axis system seen from the absolute axis, its object placed by the view's links
    // analyzer.
    void GenerateOn(const KyrMathAxis& axis, const KyrMathTransformation& placement) {
        // The analyzer's placement is stored per object, so it is registered under the same axis
        // system that the view's generation gets. Both doubles are kept in members, which lets
        // them live as long as the test.
        axisSystem = KyrAdopt(new KyrDftAxisSystemStandIn);
        axisSystem->SetAxis(axis);
        GeneratedViews::Generate(drawing.view.get()).SetAxisSystem(static_cast<KyrISpecObject*>(axisSystem.get()));
        analyzer = KyrAdopt(new KyrDftLinksAnalyzerStandIn);
        analyzer->SetPlacement(static_cast<KyrISpecObject*>(axisSystem.get()), placement);
        GeneratedViews::ViewOf(drawing.view.get())->SetGenView(static_cast<KyrISpecObject*>(analyzer.get()));
    }
    KyrSmartPtr<KyrDftAxisSystemStandIn> axisSystem;
    KyrDftLinksAnalyzerStandIn_var analyzer;

    TestDrawing drawing;
    TestAnnotations annotations{drawing};
    KyrISpecObject_var coord;
    // Belongs to the fixture object, which gtest makes anew for each test.
    bool leader3DAttached = false;
};

TEST_F(CoordDimensionFeat, TheLeaderPointIsStoredAndWrittenOnTwoLinesThroughEachBuild) {
    // The leader's point (10, 20) is what the type 1 connector passes on unchanged.
    Leader(10, 20, KyrAdopt(new KyrDrwConnector(1)).get());
    // Every build interface of the feature reaches the coordinate dimension's build.
    const struct {
        const char* trace;
        HRESULT (*build)(KyrBaseUnknown*);
    } builds[] = {
        {"feature", [](KyrBaseUnknown* f) { return KyrISpecObject_var(f)->Build(); }},
        {"build", [](KyrBaseUnknown* f) { return KyrIBuild_var(f)->Build(); }},
        {"text", [](KyrBaseUnknown* f) { return KyrIDrwText_var(f)->Build(); }},
        {"annotation component", [](KyrBaseUnknown* f) { return KyrIDrwAnnotationComponent_var(f)->Build(); }},
    };
    int count = 0;
    for (const auto& b : builds) {
        SCOPED_TRACE(b.trace);
        // Values and text are wiped before each pass, so a build that did nothing could not pass
        // on the results of the one before.
        SetValues({0, 0});
        Record().string = "";
        EXPECT_EQ(S_OK, b.build(coord));
        EXPECT_EQ((std::vector<double>{10, 20}), Values());
        EXPECT_EQ("X = 10.000\nY = 20.000", Text());
        // One host text build per call: no interface runs the build twice.
        EXPECT_EQ(++count, Record().textBuilds);
        ASSERT_FALSE(KyrDibVisuEventsToolbox::Modified().empty());
        // The feature is the last object announced as modified, so the display learns of each
        // build.
        EXPECT_EQ(coord->GetImpl(), KyrDibVisuEventsToolbox::Modified().back());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CoordDimensionFeat, TheHostBuildAnswerIsTheBuildAnswer) {
    Leader(1, 2);
    Record().textBuildStatus = E_FAIL;
    // The host's failure is handed on unchanged, but it comes after the values are stored, so they
    // are there all the same.
    EXPECT_EQ(E_FAIL, Build());
    EXPECT_EQ((std::vector<double>{1, 2}), Values());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CoordDimensionFeat, ATypeThreeConnectorMapsThePointThroughTheBreaksFromTextVersionFourteen) {
    // The break moves x from 10 to 15, since 10 lies beyond 8 and the shift is 5. That needs
    // connector type 3, text version 14 or more, and a broken view together; cases two and three
    // have all of them and each other case lacks one.
    const struct {
        int connectorType, version;
        bool broken;
        std::vector<double> values;
    } cases[] = {
        {3, 13, true, {10, 20}}, {3, 14, true, {15, 20}},  {3, 22, true, {15, 20}},
        {1, 14, true, {10, 20}}, {3, 14, false, {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.connectorType) + " / " + std::to_string(c.version));
        // Leaders add up and the first one counts, so the one from the case before must go.
        Record().leaders.clear();
        Leader(10, 20, KyrAdopt(new KyrDrwConnector(c.connectorType)).get());
        Record().textVersion = c.version;
        Broken(c.broken);
        EXPECT_EQ(S_OK, Build());
        EXPECT_EQ(c.values, Values());
    }
}

TEST_F(CoordDimensionFeat, A3DCoordinateDimensionStoresThreeValuesOnThreeLines) {
    Make3D();
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 2, 3))).get());
    // The leader's own point (0, 0) does not show in the result: in 3D the vertex of the annotated
    // geometry gives the position.
    Leader(0, 0, element.get());
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ((std::vector<double>{1, 2, 3}), Values());
    EXPECT_EQ("X = 1.000\nY = 2.000\nZ = 3.000", Text());
}

TEST_F(CoordDimensionFeat, TwoAnnotatedGeometriesAreUnexpectedAndTheTextIsKept) {
    Make3D();
    // Values and text get recognisable contents, to show that the refused build touches neither.
    SetValues({7, 8, 9});
    Record().string = "kept";
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 2, 3))).get());
    // A second vertex leaves open which point is meant, so the build stops before its text step.
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(4, 5, 6))).get());
    Leader(0, 0, element.get());
    EXPECT_EQ(E_UNEXPECTED, Build());
    EXPECT_EQ((std::vector<double>{7, 8, 9}), Values());
    EXPECT_EQ("kept", Text());
    EXPECT_EQ(0, Record().textBuilds);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(CoordDimensionFeat, AGeometryThatIsNoVertexLeavesTheValuesAndRewritesTheText) {
    Make3D();
    SetValues({7, 8, 9});
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    // Made from a number and not from a point, so this cell has no vertex position to give.
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(2)).get());
    Leader3D(element.get());
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ((std::vector<double>{7, 8, 9}), Values());
    // The text is rebuilt from the values already stored, so it stays in step with them even when
    // no new position was found.
    EXPECT_EQ("X = 7.000\nY = 8.000\nZ = 9.000", Text());
    EXPECT_EQ(1, Record().textBuilds);
}

TEST_F(CoordDimensionFeat, TheTextVersionChoosesHowTheViewTransformationsCompose) {
    // A turns a quarter about Z, B shifts by 10 along X, the element is placed 1 along Z; the vertex is (1, 0, 0),
    // placed at (1, 0, 1). With A⁻¹ (x, y, z) = (y, −x, z) and B⁻¹ (x, y, z) = (x − 10, y, z):
    //   below 9:   A⁻¹ P = (0, −1, 1)
    //   9 to 21:   B⁻¹ A⁻¹ P = (−10, −1, 1)
    //   22 and on: A⁻¹ B⁻¹ P = A⁻¹ (−9, 0, 1) = (0, 9, 1)
    Make3D();
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 0, 0))).get());
    element->SetTransformation(KyrMathTransformation::Translation(KyrMathVector(0, 0, 1)));
    Leader3D(element.get());
    // The X axis points along (0, 1, 0) and the Y axis along (-1, 0, 0), which is the quarter turn
    // A; the translation by 10 is B.
    GenerateOn(KyrMathAxis(KyrMathPoint(), KyrMathDirection(0, 1, 0), KyrMathDirection(-1, 0, 0),
                           KyrMathDirection(0, 0, 1)),
               KyrMathTransformation::Translation(KyrMathVector(10, 0, 0)));
    const struct {
        int version;
        std::vector<double> values;
    } cases[] = {{8, {0, -1, 1}}, {9, {-10, -1, 1}}, {21, {-10, -1, 1}}, {22, {0, 9, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Record().textVersion = c.version;
        EXPECT_EQ(S_OK, Build());
        std::vector<double> values = Values();
        ASSERT_EQ(3u, values.size());
        // The results come out of inverted and multiplied matrices, so they are compared within a
        // small tolerance.
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(c.values[i], values[i], 1e-12) << i;
    }
}

TEST_F(CoordDimensionFeat, ASingularViewTransformationIsReportedAndLeavesThePointUnmapped) {
    Make3D();
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 2, 3))).get());
    Leader3D(element.get());
    // The axes of an axis system are unit directions: a singular view transformation is the double's.
    TestViewSpec::Attach();
    // The third row is zero, so the determinant is zero and the matrix has no inverse.
    const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    TestViewSpec::Of(drawing.view.get()).axis = KyrMathTransformation(flat, KyrMathVector());
    TestViewSpec::Of(drawing.view.get()).positioning = KyrMathTransformation();
    EXPECT_EQ(S_OK, Build());
    // The vertex (1, 2, 3) is stored as it is, and the build goes on to write its text.
    EXPECT_EQ((std::vector<double>{1, 2, 3}), Values());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    EXPECT_EQ(1, Record().textBuilds);
}

TEST_F(CoordDimensionFeat, APointInALocalAxisSystemReadsItsLocalCoordinates) {
    Make3D();
    KyrMathAxis axis;
    // The origin at x 100 is what separates local from global coordinates in the result.
    axis.SetOrigin(KyrMathPoint(100, 0, 0));
    auto local = KyrAdopt(new KyrTTRSLocalAxisSystem(axis));
    KyrDrwAssociativePosition* position = Leader3D(local.get());
    // The third coordinate: the 4 comes back as Z.
    position->SetValue(4);
    // Only "XLocal" is there: "YLocal" counts as 0.
    KyrISpecObject_var holder(static_cast<KyrIDrwAssociativePosition*>(position));
    KyrAdopt(holder->AddAttribute("XLocal", KyrSpecKindDouble));
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwAssociativePosition*>(position));
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("XLocal"));
    // Added to the origin: 100 + 2 = 102 for X, while Y stays 0 and Z is 4.
    access->SetDouble(key.get(), 2);
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ((std::vector<double>{102, 0, 4}), Values());
}

TEST_F(CoordDimensionFeat, A2DCoordinateDimensionWithOnlyA3DLeaderHasNoPosition) {
    SetValues({7, 8});
    auto element = KyrAdopt(new KyrAnnAnnotableElement);
    element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(1, 2, 3))).get());
    // The element does have a vertex, so the position is missing because a 2D dimension does not
    // take it from a 3D leader.
    Leader3D(element.get());
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ((std::vector<double>{7, 8}), Values());
    // As with a geometry that is no vertex, the stored values are written again; here the problem
    // is also reported.
    EXPECT_EQ("X = 7.000\nY = 8.000", Text());
    EXPECT_EQ(1, Record().textBuilds);
    EXPECT_EQ((std::vector<CheckReport>{{"", "problem in coordinate dimension", kSource}}), Checks());
}

TEST_F(CoordDimensionFeat, AValueListOfOtherThanTwoOrThreeValuesIsNotWritten) {
    Leader(10, 20);
    // One value is too few and four are too many; two and three are the sizes that the 2D and 3D
    // dimensions use.
    for (const std::vector<double>& values : {std::vector<double>{7}, std::vector<double>{7, 8, 9, 10}}) {
        SCOPED_TRACE(values.size());
        SetValues(values);
        ClearChecks();
        // Called directly on the extension, since a build does not return this answer.
        EXPECT_EQ(E_UNEXPECTED, Feat()->SetDimensionedPosition(1, 2, 3));
        EXPECT_EQ(values, Values());
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
        // A build goes on: the texts are written from the coordinates answered.
        EXPECT_EQ(S_OK, Build());
        EXPECT_EQ(values, Values());
    }
}

TEST_F(CoordDimensionFeat, WhatIsMissingEndsTheBuildBeforeAnythingIsWritten) {
    SetValues({7, 8});
    // No leader at all.
    EXPECT_EQ(E_UNEXPECTED, Build());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    // Outside a view there is no presentation context.
    ClearChecks();
    // Made without placing it in the view; it has a leader, so the missing context is what stops
    // it.
    KyrISpecObject_var outside = drawing.Instanciate("DftCoordDimension", nullptr, false);
    KyrDrwAnnotationStandIn::MakeCoordDimension(outside, 0);
    annotations.AddLeader(outside, {KyrMathPoint2D(1, 1)});
    EXPECT_EQ(E_UNEXPECTED, KyrISpecObject_var(outside)->Build());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    // Neither the text nor the host's build was reached.
    EXPECT_EQ(0, TestAnnotations::Of(outside).textBuilds);
    EXPECT_EQ("", TestAnnotations::Of(outside).string.str());
    EXPECT_EQ((std::vector<double>{7, 8}), Values());
}

TEST_F(CoordDimensionFeat, AFailedTextWriteIsReportedAndTheHostBuildRuns) {
    Leader(3, 4);
    // The host refuses the text, as opposed to failing its own build: the refusal is reported and
    // the answer stays S_OK.
    Record().setStringStatus = E_FAIL;
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ((std::vector<double>{3, 4}), Values());
    EXPECT_EQ(1, Record().textBuilds);
    EXPECT_EQ((std::vector<CheckReport>{{"", "Error in text content creation", kSource}}), Checks());
}

TEST_F(CoordDimensionFeat, WithoutAFormatTheKnowledgeEngineWritesTheValues) {
    Leader(10, -2.5);
    // With 2 decimals and a threshold of 7 the numbers are written plainly; when the decimals
    // reach the threshold they turn to exponents, 10 becoming 1.0000000e+01. Unit mode 1 adds the
    // unit and 0 leaves it out, in either notation.
    const struct {
        int decimals, threshold, unitMode;
        const char* text;
    } cases[] = {
        {2, 7, 0, "X = 10.00\nY = -2.50"},
        {2, 7, 1, "X = 10.00mm\nY = -2.50mm"},
        {7, 7, 0, "X = 1.0000000e+01\nY = -2.5000000e+00"},
        {7, 7, 1, "X = 1.0000000e+01mm\nY = -2.5000000e+00mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary parameter is editable: its decimal count is that of editable parameters.
        KyrPnxNumbersDisplay::Set(0, c.decimals, c.threshold);
        Record().unitDisplayMode = c.unitMode;
        EXPECT_EQ(S_OK, Build());
        EXPECT_EQ(c.text, Text());
    }
}

TEST_F(CoordDimensionFeat, WithoutTheVolatileFactoryNoTextIsWritten) {
    Leader(10, 20);
    Record().string = "kept";
    // Without this factory no temporary parameter can be made, and the formatting without a named
    // format depends on one.
    KyrParmDictionary::SetVolatileFactoryAvailable(false);
    EXPECT_EQ(S_OK, Build());
    EXPECT_EQ("kept", Text());
    // Storing the position comes before the formatting, so it is not undone.
    EXPECT_EQ((std::vector<double>{10, 20}), Values());
    std::vector<CheckReport> checks = Checks();
    // One cause climbs three levels: the null factory, the formatting step that fails on it, and
    // the build that could not make its text.
    ASSERT_EQ(3u, checks.size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), checks[0]);
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), checks[1]);
    EXPECT_EQ((CheckReport{"", "Error in text content creation", kSource}), checks[2]);
}

// Adds a standard with a numerical description, so that a dimension can name a format and be
// written through it rather than through the knowledge engine.
class CoordDimensionFeatFormat : public CoordDimensionFeat {
protected:
    void SetUp() override {
        CoordDimensionFeat::SetUp();
        // The description is filled completely before it is created in the model, and the standard
        // goes to the drawing after that.
        KyrDrwNumDispDescr metric;
        FillNumDisp(metric, "NUM.DIMM");
        metric.Valuate("NDSepar_1", "");
        metric.Valuate("NDSepNum", "11");
        metric.Valuate("NDFinZer", "1");
        metric.CreateDescriptionInModel();
        standard.ApplyTo(drawing);
    }
    TestStandard standard{"ISO"};
};

TEST_F(CoordDimensionFeatFormat, ANamedFormatWritesThroughTheNumericalDescriptionOfItsTextVersion) {
    KyrIDrwDimFormat_var format(coord.get());
    ASSERT_EQ(S_OK, format->SetFormatName("NUM.DIMM"));
    // A precision of 0.01 rounds to two decimals.
    ASSERT_EQ(S_OK, format->SetFormatPrecision(0.01));
    // 1.005 lies just below its decimal text: only the newer configuration nudges it up before rounding.
    Leader(1.005, 2);
    const struct {
        int version;
        const char* text;
    } cases[] = {{14, "X = 1\nY = 2"}, {15, "X = 1.01\nY = 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Record().textVersion = c.version;
        EXPECT_EQ(S_OK, Build());
        EXPECT_EQ(c.text, Text());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CoordDimensionFeatFormat, OnlyTheSubTextsUpToTheLastIndexAreWritten) {
    KyrIDrwDimFormat_var format(coord.get());
    ASSERT_EQ(S_OK, format->SetFormatName("NUM.DIMM"));
    Record().string = "kept";
    // Each sub-text comes in holding its label, and the number is appended to it.
    KyrUnicodeString subTexts[3] = {"X = ", "Y = ", "Z = "};
    const double values[3] = {1, 2, 3};
    // Null values are refused before any label is changed.
    EXPECT_EQ(E_UNEXPECTED, Feat()->ComputeFormattedString(nullptr, 1, subTexts));
    EXPECT_EQ("X = ", subTexts[0].str());
    // The last index counts from 0 and is included: 1 fills the first two sub-texts and leaves the
    // third as its bare label.
    EXPECT_EQ(S_OK, Feat()->ComputeFormattedString(values, 1, subTexts));
    EXPECT_EQ("X = 1", subTexts[0].str());
    EXPECT_EQ("Y = 2", subTexts[1].str());
    EXPECT_EQ("Z = ", subTexts[2].str());
}

TEST_F(CoordDimensionFeat, NullValuesOrSubTextsAreReportedAndNothingIsWritten) {
    KyrUnicodeString subTexts[3] = {"X = ", "Y = ", "Z = "};
    const double values[3] = {1, 2, 3};
    // Each of these three calls lacks one of the two arrays, and together they cover both
    // formatting methods.
    EXPECT_EQ(E_UNEXPECTED, Feat()->ComputeFormattedStringsWithPNX(nullptr, 1, subTexts));
    EXPECT_EQ(E_UNEXPECTED, Feat()->ComputeFormattedStringsWithPNX(values, 1, nullptr));
    EXPECT_EQ(E_UNEXPECTED, Feat()->ComputeFormattedString(nullptr, 2, subTexts));
    // The label "X = " has four characters, so a size of 4 means nothing was appended.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(4u, subTexts[i].str().size()) << i;
    // One report per refused call, and the loop below checks that they are alike.
    EXPECT_EQ(3u, Checks().size());
    for (const CheckReport& check : Checks()) EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), check);
    // With both given, each sub-text up to the last index gets its value.
    EXPECT_EQ(S_OK, Feat()->ComputeFormattedStringsWithPNX(values, 2, subTexts));
    // Index 2 includes the third sub-text, written with three decimals under the display settings
    // in force when a test sets none.
    EXPECT_EQ("Z = 3.000", subTexts[2].str());
}
