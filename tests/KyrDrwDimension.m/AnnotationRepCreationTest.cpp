// Creation of a 2D annotation representation: the legacy display context it sets, call by call, for a built
// distance dimension and for annotations whose presentation, text properties, ditto and mirroring the tests
// choose; the symbol and system-member forms; a failed allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "DistanceDimensionFixture.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwExtITextProperties.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDftMirroringGroupMaster.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrMathConstants.h"
#include "KyrTrace.h"
#include "LgcTextGpVersionner.h"
#include "VelmoraScoped.h"

namespace {
// The routines that set the legacy display context around a build.
const std::set<std::string> kContextRoutines = {"tcvco4", "tcvco3", "tcvsmr", "tcvcor", "tcvcor3", "v2sco1",
                                                "v2sco2", "v2sco3", "v2sco4", "giucnz", "tcgmrf", "tcvstc"};

// Keeps the journal's order and repeats, so the tests can compare whole call sequences by index.
// The calls are copied, and clearing the journal for a second build leaves an earlier result
// intact.
std::vector<KyrLgcCall> ContextCalls() {
    std::vector<KyrLgcCall> calls;
    for (const KyrLgcCall& call : KyrLgcState::Get().journal)
        if (kContextRoutines.count(call.name)) calls.push_back(call);
    return calls;
}

// Reduces calls to their names in order. Comparing the result with a full list therefore fails on
// a missing, an extra or a swapped call alike.
std::vector<std::string> Names(const std::vector<KyrLgcCall>& calls) {
    std::vector<std::string> names;
    for (const KyrLgcCall& call : calls) names.push_back(call.name);
    return names;
}

// Returns the first call of that name, or null when there is none. The pointer goes into the
// caller's vector, so it is valid only until that vector is refilled.
const KyrLgcCall* Find(const std::vector<KyrLgcCall>& calls, const std::string& name) {
    for (const KyrLgcCall& call : calls)
        if (call.name == name) return &call;
    return nullptr;
}

// The text properties of the test annotations: the scale mode and the status its query answers.
int g_scaleMode = 0;
// These settings are globals because the tests attach the doubles by class and never hold the
// instances; SetUp puts them back to their defaults.
HRESULT g_scaleStatus = S_OK;
class ScaleModeProperties : public KyrDrwExtITextProperties {
  public:
    HRESULT GetScaleMode(int& mode) override {
        mode = g_scaleMode;
        return g_scaleStatus;
    }
};

// A presentation context the test shapes: its kind, its 3D view value, whether it is a drafting context.
int g_kind = 2, g_view3D = 0;
bool g_drafting = true;
// One object answers for three interfaces. Each is a separate base with its own address, so
// QueryOwnInterface must cast to the requested base before the pointer becomes a void pointer.
class Presentation : public KyrIAnn2DPresentationContext, public KyrIAnnDraftingContext, public KyrIDft3DViewContext {
  public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        // With g_drafting false the request falls through to the base class, so the object no
        // longer offers itself as a drafting context while its other two interfaces stay
        // available.
        if (iid == IID_KyrIAnnDraftingContext && g_drafting) return static_cast<KyrIAnnDraftingContext*>(this);
        if (iid == IID_KyrIDft3DViewContext) return static_cast<KyrIDft3DViewContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = g_kind;
        return S_OK;
    }
    HRESULT GetViewType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT Get3DContext(int& value) override {
        value = g_view3D;
        return S_OK;
    }
};
// The text-group version in force when the presentation was last asked for.
int g_versionSeen = -1;
// Hands out a new Presentation on each request. The kind and 3D value are read from the globals
// when they are queried, so a test can change them between two builds without attaching anything
// again.
class AnnPresentation : public KyrIAnnPresentation {
  public:
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        // Samples the version at the moment of the request, which is how a test sees a value that
        // is in force during the build and gone after it.
        g_versionSeen = LgcTextGpVersionner::Current();
        context = KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new Presentation));
        return S_OK;
    }
};

// The mirroring group the test annotations lead.
class MirroringMaster : public KyrIDftMirroringGroupMaster {
  public:
    // The group is a member of the double, so the pointer lives as long as the double does, and
    // data set on it between two builds is seen by the second.
    KyrDftMirroringGroup* GetMirroringGroup() override { return &group; }
    KyrDftMirroringGroup group;
};

constexpr const char* kAnnotation = "TestRepAnnotation";
}  // namespace

// Builds a real distance dimension first, because CreateRep needs the number of an existing legacy
// element. Tests on other annotations pass that same number along with their own object.
class AnnotationRepCreation : public DistanceDimensionFixture {
  protected:
    void SetUp() override {
        // A fatal assertion only leaves the function it stands in. This wrapper makes a failure in
        // the base SetUp end this one too, before it uses a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        ASSERT_EQ(0, model->Build(10));
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        KyrILgcDimension_var element(linked.get());
        ASSERT_TRUE(element);
        number = element->GetJele();
        // The globals outlive a test, so each one starts from these values: scale mode 0 answered
        // with S_OK, kind 2, no 3D value, drafting context offered.
        g_scaleMode = 0;
        g_scaleStatus = S_OK;
        g_kind = 2;
        g_view3D = 0;
        g_drafting = true;
    }
    void TearDown() override {
        // The representation goes before the drawing it was made from. The null check covers a
        // creation that failed and a SetUp that stopped early, since TearDown runs then as well.
        if (rep) rep->Destroy();
        DistanceDimensionFixture::TearDown();
    }
    // An annotation of the test late type in the view, with the doubles the test attached.
    KyrISpecObject_var Annotation() {
        // The handle is kept in the fixture so that a test can build a second representation from
        // the same feature. Each call makes a new feature and replaces the handle.
        annotation = drawing.MakeFeature(kAnnotation);
        return annotation;
    }
    // Returns nothing because ASSERT_NE needs a void function; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop when it fails. It overwrites rep without destroying the
    // former one, so a test that creates twice calls Destroy in between.
    void Create(KyrBaseUnknown* object, const Kyr4x4Matrix* matrix, const Kyr3x3Matrix* ditto, int parameter,
                Kyr2DAnnotationRep::VisuContext context = Kyr2DAnnotationRep::Drawing, int close = 1) {
        // SetUp has already run a legacy build, and its calls would otherwise be mixed with those
        // of this creation.
        KyrLgcState::Get().ClearJournal();
        rep = Kyr2DAnnotationRep::CreateRep(KyrModelIdentificator(object), number, context, matrix, close, ditto,
                                            parameter);
        ASSERT_NE(nullptr, rep);
        calls = ContextCalls();
    }
    // The scale and the 2x2 matrix part tcvcor received.
    void ExpectView(float scale, float m11, float m12, float m21, float m22) const {
        // The journal only proves that tcvcor ran; the values come from the legacy state, which
        // holds what was set last. The matrix is stored in rows of three, so the 2x2 part sits at
        // 0, 1, 3 and 4.
        const KyrLgcCall* call = Find(calls, "tcvcor");
        ASSERT_NE(nullptr, call);
        const KyrLgcVisu& visu = KyrLgcState::Get().visu;
        EXPECT_FLOAT_EQ(scale, visu.scale);
        EXPECT_FLOAT_EQ(m11, visu.matrix[0]);
        EXPECT_FLOAT_EQ(m12, visu.matrix[1]);
        EXPECT_FLOAT_EQ(m21, visu.matrix[3]);
        EXPECT_FLOAT_EQ(m22, visu.matrix[4]);
    }

    int number = 0;
    Kyr2DAnnotationRep* rep = nullptr;
    KyrISpecObject_var annotation;
    std::vector<KyrLgcCall> calls;
};

TEST_F(AnnotationRepCreation, ADimensionSetsTheDisplayContextCallByCallWithItsArguments) {
    drawing.view->SetScale(2.0);
    // The third value is the view's angle in radians. With 0.5 the expected matrix is the rotation
    // (cos 0.5, -sin 0.5; sin 0.5, cos 0.5), and the scale of 2 is passed apart from it.
    drawing.view->SetAxis(0.0, 0.0, 0.5);
    const float first[3] = {1, 0, 0}, second[3] = {0, 1, 0}, third[3] = {0, 0, 1}, origin[3] = {10, 20, 30};
    Kyr4x4Matrix matrix(first, second, third, origin);
    ASSERT_NO_FATAL_FAILURE(Create(dimension.feature.get(), &matrix, nullptr, -1));
    const int mnum = drawing.LegacyModel()->GetMnum();
    // The positions in this list are the indexes used below: calls[0] is tcvco4, calls[4] is
    // v2sco1. A dimension gets neither giucnz nor tcgmrf, unlike the plain component tested
    // further down.
    EXPECT_EQ((std::vector<std::string>{"tcvco4", "tcvco3", "tcvsmr", "tcvcor", "v2sco1", "v2sco2", "v2sco3",
                                        "v2sco4"}),
              Names(calls));
    // The second integer stays 0 in the Drawing context although a matrix is given; the legacy
    // element context puts the element number there.
    EXPECT_EQ((std::vector<long long>{mnum, 0, 0}), calls[0].ints);
    EXPECT_EQ((std::vector<long long>{2, 1}), calls[1].ints);
    // The matrix arrives as its three direction vectors followed by the origin, twelve values in
    // the order of the constructor's arguments.
    EXPECT_EQ((std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 20, 30}), calls[1].reals);
    EXPECT_EQ((std::vector<long long>{0}), calls[2].ints);
    // A first tcvsmr with 0 and ten zeros switches the mirroring off; an annotation that leads a
    // filled mirroring group gets a second call with its data.
    EXPECT_EQ(std::vector<double>(10, 0.0), calls[2].reals);
    ExpectView(2.0f, std::cos(0.5f), -std::sin(0.5f), std::sin(0.5f), std::cos(0.5f));
    const KyrLgcVisu& visu = KyrLgcState::Get().visu;
    EXPECT_EQ(1.0f, visu.factor);
    EXPECT_EQ(2458.5, visu.pair[0]);
    EXPECT_EQ(1808.0, visu.pair[1]);
    // Even entries hold the lower bound and odd ones the upper: window[0] is -32767, window[1] is
    // 32767, and so on for three pairs.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(i % 2 ? 32767 : -32767, visu.window[i]);
    EXPECT_EQ(1, visu.flag1);
    EXPECT_EQ(0, visu.flag2);
    EXPECT_EQ((std::vector<long long>{number, 0, 0, 1, 0, 1}), calls[4].ints);
    // v2sco3 takes the word v2sco2 gave.
    EXPECT_EQ((std::vector<long long>{number, 1}), calls[5].ints);
    EXPECT_EQ((std::vector<long long>{number, 1, 1, 0, 0}), calls[6].ints);
    EXPECT_EQ(1, rep->GetFeatureFlag());
    EXPECT_EQ(0, rep->GetMirroredFlag());
    EXPECT_EQ(0, KyrLgcState::Get().textGroupVersion);
}

// The sequence has no tcvcor, so neither the view's scale nor its angle is passed on. Instead
// tcvcor3 runs between v2sco2 and v2sco3, and the feature flag stays 0.
TEST_F(AnnotationRepCreation, TheLegacyElementContextSkipsTheViewAndNamesTheElementWithAMatrix) {
    Kyr4x4Matrix matrix;
    ASSERT_NO_FATAL_FAILURE(
        Create(dimension.feature.get(), &matrix, nullptr, -1, Kyr2DAnnotationRep::LegacyElement));
    EXPECT_EQ((std::vector<std::string>{"tcvco4", "tcvco3", "tcvsmr", "v2sco1", "v2sco2", "tcvcor3", "v2sco3",
                                        "v2sco4"}),
              Names(calls));
    EXPECT_EQ(number, calls[0].ints[1]);
    EXPECT_EQ((std::vector<long long>{1, 0}), calls[5].ints);
    EXPECT_EQ(0, rep->GetFeatureFlag());
}

TEST_F(AnnotationRepCreation, WithoutMatrixTheContextHasTwelveZerosAndNoElementWord) {
    ASSERT_NO_FATAL_FAILURE(
        Create(dimension.feature.get(), nullptr, nullptr, -1, Kyr2DAnnotationRep::LegacyElement));
    // The element number needs both conditions: here the context is LegacyElement but the matrix
    // is null, and the word is 0 just as it is for a matrix in the Drawing context.
    EXPECT_EQ(0, calls[0].ints[1]);
    EXPECT_EQ((std::vector<long long>{2, 0}), calls[1].ints);
    EXPECT_EQ(std::vector<double>(12, 0.0), calls[1].reals);
}

TEST_F(AnnotationRepCreation, WithCloseFlagZeroTheVisualisationStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Create(dimension.feature.get(), nullptr, nullptr, -1, Kyr2DAnnotationRep::Drawing, 0));
    EXPECT_EQ(nullptr, Find(calls, "v2sco4"));
    // The missing v2sco4 shows in the draw state too, which still names the element as open after
    // CreateRep has returned.
    EXPECT_EQ(number, KyrLgcDrawState::Get().open);
}

TEST_F(AnnotationRepCreation, TheTraceNamesTheAnnotationObject) {
    ScopedTrace on("AnnDimRep");
    // Drops what was traced before, so that a match can only come from the creation below.
    KyrTrace::ClearSessionOutput();
    ASSERT_NO_FATAL_FAILURE(Create(dimension.feature.get(), nullptr, nullptr, -1));
    char expected[96];
    // The expected text is formatted at run time because the address changes from run to run and
    // the look of %p depends on the platform.
    std::snprintf(expected, sizeof expected, "Model=%p, jele=%d\n",
                  static_cast<void*>(dimension.feature->GetImpl()), number);
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find(expected)) << KyrTrace::SessionOutput();
}

TEST_F(AnnotationRepCreation, TheTextGroupVersionIsTheAnnotationsDuringTheBuildOnly) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnPresentation, AnnPresentation>("DrwDimension")));
    const int version = KyrAnnConfiguration::GetCurrentAnnVersion();
    ASSERT_EQ(S_OK, KyrDrwAnnotVersioningToolbox::SetVersionNumber(dimension.feature.get(), version));
    // The value -1 remains if the presentation is never asked, so the comparison below also proves
    // that the build did ask it.
    g_versionSeen = -1;
    ASSERT_NO_FATAL_FAILURE(Create(dimension.feature.get(), nullptr, nullptr, -1));
    EXPECT_EQ(version, g_versionSeen);
    // The version is back to 0 once CreateRep has returned, so it does not carry over into the
    // next annotation's build.
    EXPECT_EQ(0, LgcTextGpVersionner::Current());
}

TEST_F(AnnotationRepCreation, TheLegacyModelOfThePresentationContainerIsValidated) {
    const int before = drawing.LegacyModel()->ValidationCount();
    ASSERT_NO_FATAL_FAILURE(Create(dimension.feature.get(), nullptr, nullptr, -1));
    // Exactly one validation is expected for one creation; the empty check list adds that nothing
    // was reported on the way.
    EXPECT_EQ(before + 1, drawing.LegacyModel()->ValidationCount());
    EXPECT_TRUE(Checks().empty());
}

// The scale and matrix a ditto gives, by ditto parameter, scale mode and whether the context is a drafting one.
struct DittoCase {
    // Becomes part of the test's name, so it must be unique in the list and use only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    int parameter;
    int scaleMode;
    HRESULT scaleStatus;
    bool drafting;
    float expectedScale;
};

class AnnotationRepDitto : public AnnotationRepCreation, public ::testing::WithParamInterface<DittoCase> {};

// The length of u is 3, so the scale is 3 where the ditto's scale applies and 1 elsewhere. The
// matrix is the same in all cases: u and v are its columns, giving (0, -3; 3, 0) without
// normalising. The determinant is 0*0 - (-3)*3 = 9, which is positive, so the mirrored flag stays
// 0.
TEST_P(AnnotationRepDitto, ScalesByTheRuleOfItsParameter) {
    const DittoCase& c = GetParam();
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwTextProperties, ScaleModeProperties>(kAnnotation)));
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnPresentation, AnnPresentation>(kAnnotation)));
    // Set here, after SetUp has restored the defaults and before Create runs the build that
    // queries them.
    g_scaleMode = c.scaleMode;
    g_scaleStatus = c.scaleStatus;
    g_drafting = c.drafting;
    // A ditto scaling by 3 turned a quarter: u = (0, 3), v = (-3, 0).
    Kyr3x3Matrix ditto(0.0f, 3.0f, -3.0f, 0.0f, 5.0f, 5.0f);
    ASSERT_NO_FATAL_FAILURE(Create(Annotation().get(), nullptr, &ditto, c.parameter));
    // The presentation context is no view: its scale counts as 1.
    ExpectView(c.expectedScale, 0.0f, -3.0f, 3.0f, 0.0f);
    EXPECT_EQ(0, rep->GetMirroredFlag());
}

// The rule changes at parameter 51400, so the rows sit on both sides of it. At 51399 the scale of
// 3 needs mode 0, a status of S_OK and a drafting context, and the rows break these one at a time.
// At 51400 mode 0 gives 3 even without a drafting context, while mode 1 still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationRepDitto,
    ::testing::Values(DittoCase{"BelowTheChangeScaleModeZero", 51399, 0, S_OK, true, 3.0f},
                      DittoCase{"BelowTheChangeScaleModeOne", 51399, 1, S_OK, true, 1.0f},
                      DittoCase{"BelowTheChangeTextsDisagree", 51399, 0, S_FALSE, true, 1.0f},
                      DittoCase{"BelowTheChangeNoDraftingContext", 51399, 0, S_OK, false, 1.0f},
                      DittoCase{"FromTheChangeScaleModeZero", 51400, 0, S_OK, false, 3.0f},
                      DittoCase{"FromTheChangeScaleModeOne", 51400, 1, S_OK, true, 1.0f}),
    [](const ::testing::TestParamInfo<DittoCase>& info) { return std::string(info.param.name); });

TEST_F(AnnotationRepCreation, AMirroredDittoSetsTheMirroredFlag) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnPresentation, AnnPresentation>(kAnnotation)));
    // u = (1, 0), v = (0, -1): determinant -1.
    Kyr3x3Matrix ditto(1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f);
    ASSERT_NO_FATAL_FAILURE(Create(Annotation().get(), nullptr, &ditto, 60000));
    EXPECT_EQ(1, rep->GetMirroredFlag());
    // The mirroring stays in the matrix as the -1 in its last place, while the scale remains
    // positive at 1.
    ExpectView(1.0f, 1.0f, 0.0f, 0.0f, -1.0f);
}

// With kind 3 the scale is 1 divided by the 3D value: 4 gives 0.25. A value of 0 cannot be a
// divisor and leaves the scale at 1.
TEST_F(AnnotationRepCreation, AThreeDViewContextDividesTheScaleUnlessItsValueIsZero) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnPresentation, AnnPresentation>(kAnnotation)));
    g_kind = 3;
    g_view3D = 0;
    ASSERT_NO_FATAL_FAILURE(Create(Annotation().get(), nullptr, nullptr, -1));
    ExpectView(1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    // Create overwrites the pointer, so the first representation has to be destroyed here;
    // TearDown sees only the last one.
    rep->Destroy();
    g_view3D = 4;
    ASSERT_NO_FATAL_FAILURE(Create(annotation.get(), nullptr, nullptr, -1));
    ExpectView(0.25f, 1.0f, 0.0f, 0.0f, 1.0f);
}

// A bare KyrBaseUnknown is enough to get a representation: scale 1, the identity matrix and a
// feature flag of 0 in place of a feature's 1.
TEST_F(AnnotationRepCreation, AnAnnotationThatIsNoFeatureGetsTheDefaults) {
    auto* plain = new KyrBaseUnknown;
    ASSERT_NO_FATAL_FAILURE(Create(plain, nullptr, nullptr, -1));
    ExpectView(1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(0, rep->GetFeatureFlag());
    rep->Destroy();
    // No second Create follows, so the pointer is cleared to keep TearDown from destroying the
    // representation twice. The object itself is released last, after the representation made from
    // it.
    rep = nullptr;
    plain->Release();
}

// For a component that is not a dimension, giucnz and tcgmrf run between tcvsmr and tcvcor. They
// write the orientation into the text element that belongs to the legacy element, provided the
// orientation reference is 0.
TEST_F(AnnotationRepCreation, AComponentThatIsNoDimensionWritesItsAngleWhenItsReferenceIsZero) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>(kAnnotation)));
    KyrIDrwAnnotationComponent_var component(Annotation().get());
    ASSERT_TRUE(component);
    component->SetOrientation(30.0);
    component->SetOrientationReference(0);
    ASSERT_NO_FATAL_FAILURE(Create(annotation.get(), nullptr, nullptr, -1));
    EXPECT_EQ((std::vector<std::string>{"tcvco4", "tcvco3", "tcvsmr", "giucnz", "tcgmrf", "tcvcor", "v2sco1",
                                        "v2sco2", "v2sco3", "v2sco4"}),
              Names(calls));
    const KyrLgcCall* giucnz = Find(calls, "giucnz");
    EXPECT_EQ((std::vector<long long>{number}), giucnz->ints);
    const KyrLgcCall* tcgmrf = Find(calls, "tcgmrf");
    // The text element has its own number, read from the element; tcgmrf is addressed to it,
    // whereas giucnz receives the element number.
    int text = drawing.LegacyModel()->GetElement(number)->textElement;
    EXPECT_EQ((std::vector<long long>{text, 0, 7, 0, 0, 1, 5}), tcgmrf->ints);
    ASSERT_EQ(1u, tcgmrf->reals.size());
    // The component holds degrees and the legacy routine takes radians, so 30 becomes about
    // 0.5236.
    EXPECT_NEAR(30.0 * KyrDegreeToRadian, tcgmrf->reals[0], 1e-12);
    rep->Destroy();
    component->SetOrientationReference(1);
    // Create refills calls, so the pointers found above are no longer valid after this line.
    ASSERT_NO_FATAL_FAILURE(Create(annotation.get(), nullptr, nullptr, -1));
    EXPECT_EQ(nullptr, Find(calls, "tcgmrf"));
}

TEST_F(AnnotationRepCreation, AMirroringGroupSwitchesTheMirroringOnWithItsData) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDftMirroringGroupMaster, MirroringMaster>(kAnnotation)));
    // Both builds must use this one feature, because the data set in between belongs to the double
    // attached to it.
    KyrISpecObject_var feature = Annotation();
    ASSERT_NO_FATAL_FAILURE(Create(feature.get(), nullptr, nullptr, -1));
    // A group without data leaves the mirroring off.
    const std::vector<std::string> names = Names(calls);
    EXPECT_EQ(1, std::count(names.begin(), names.end(), "tcvsmr"));
    rep->Destroy();
    const double a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8}, c[2] = {9, 10};
    ccp::Double<KyrIDftMirroringGroupMaster, MirroringMaster>(feature.get())->group.SetMirroringData(a, b, c);
    ASSERT_NO_FATAL_FAILURE(Create(feature.get(), nullptr, nullptr, -1));
    std::vector<KyrLgcCall> mirroring;
    for (const KyrLgcCall& call : calls)
        if (call.name == "tcvsmr") mirroring.push_back(call);
    // The call that switches the mirroring off still comes first; the second turns it on with the
    // three arrays joined in the order a, b, c, which makes 4 + 4 + 2 = 10 values.
    ASSERT_EQ(2u, mirroring.size());
    EXPECT_EQ((std::vector<long long>{0}), mirroring[0].ints);
    EXPECT_EQ((std::vector<long long>{1}), mirroring[1].ints);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), mirroring[1].reals);
}

// Tries the three creation forms in turn. Each call uses up one failure, so the switch is set
// again before the next form. The journal is cleared once and read at the end without the filter
// on context routines, so a legacy call from any of the forms would show.
TEST_F(AnnotationRepCreation, AFailedAllocationAnswersNullAndRunsNoLegacyRoutine) {
    KyrLgcState::Get().ClearJournal();
    KyrRep::FailNextAllocations(1);
    EXPECT_EQ(nullptr, Kyr2DAnnotationRep::CreateRep(KyrModelIdentificator(dimension.feature.get()), number,
                                                     Kyr2DAnnotationRep::Drawing, nullptr, 1, nullptr, -1));
    long long symbols[1] = {5};
    KyrRep::FailNextAllocations(1);
    EXPECT_EQ(nullptr, Kyr2DAnnotationRep::CreateRep(KyrModelIdentificator(dimension.feature.get()), number, symbols,
                                                     0.0f, 0.0f, nullptr, nullptr, nullptr, 'a', 2,
                                                     Kyr2DAnnotationRep::Drawing, nullptr, 1));
    CodeVisu code;
    KyrRep::FailNextAllocations(1);
    EXPECT_EQ(nullptr, Kyr2DAnnotationRep::CreateRep(1, 2, 3, number, &code, Kyr2DAnnotationRep::Drawing, 'a',
                                                     KyrBaseUnknown_var(drawing.view.get())));
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
}

// This form needs no view or element context: after tcvsmr it goes straight to tcvstc. Since
// v2sco4 is among the filtered names, its absence shows that a close flag of 0 leaves the
// visualisation open.
TEST_F(AnnotationRepCreation, TheSymbolFormOpensTheSymbolAndClosesOnlyWhenAsked) {
    long long symbols[2] = {77, 78};
    KyrLgcState::Get().ClearJournal();
    rep = Kyr2DAnnotationRep::CreateRep(KyrModelIdentificator(dimension.feature.get()), number, symbols, 1.0f, 2.0f,
                                        nullptr, nullptr, nullptr, 'x', 9, Kyr2DAnnotationRep::Drawing, nullptr, 0);
    ASSERT_NE(nullptr, rep);
    calls = ContextCalls();
    EXPECT_EQ((std::vector<std::string>{"tcvsmr", "tcvstc"}), Names(calls));
    // Of the two symbols only the first, 77, is handed over, together with the 9 given after the
    // character argument.
    EXPECT_EQ((std::vector<long long>{number, 77, 9, 0}), calls[1].ints);
    EXPECT_EQ(number, rep->GetElementNumber());
}

// This form has no close flag, so v2sco4 is expected without being asked for. The three leading
// integers and the display code reach v2sco3 around the element number: 4, 2, 3, number, 12.
TEST_F(AnnotationRepCreation, TheSystemMemberFormKeepsTheDisplayCodeAndAlwaysCloses) {
    CodeVisu code;
    code.code = 12;
    KyrLgcState::Get().ClearJournal();
    rep = Kyr2DAnnotationRep::CreateRep(4, 2, 3, number, &code, Kyr2DAnnotationRep::Drawing, 'x',
                                        KyrBaseUnknown_var(drawing.view.get()));
    ASSERT_NE(nullptr, rep);
    calls = ContextCalls();
    EXPECT_EQ((std::vector<std::string>{"v2sco3", "v2sco4"}), Names(calls));
    EXPECT_EQ((std::vector<long long>{4, 2, 3, number, 12}), calls[0].ints);
    ASSERT_NE(nullptr, rep->GetCodeVisuValue());
    EXPECT_EQ(12, *rep->GetCodeVisuValue());
    EXPECT_EQ(number, rep->GetElementNumber());
    // The form is given integers instead of a model identificator, so the representation has none
    // to return and callers must expect null.
    EXPECT_EQ(nullptr, rep->GetModelIdentificator());
}
