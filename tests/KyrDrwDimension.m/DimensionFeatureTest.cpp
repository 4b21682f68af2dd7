// The dimension feature: its build by availability, its up-to-date answer, its removal, its position and its
// annotation interfaces.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CORBAAny.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDftAnnotationToolBox.h"
#include "CCPTestDoubles.h"
#include "KyrDrwDimDimensionFeat.h"
#include "KyrDrwView.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrIAnnMirrorable.h"
#include "KyrIDft3DViewContext.h"
#include "KyrLgcState.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIBuild.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "KyrIProperty.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "LifeCycleObject.h"
#include "RecordedBuildModel.h"
#include "KyrAnnElementInContext.h"
#include "contracts/TestDimensionFixture.h"
#include "ProductProxies.h"
#include "contracts/TestNeutralConstraintHandler.h"

namespace {
// Check reports are compared with this path as well as their text, so the same message raised from
// another source does not pass. The mirror container test uses it the other way round: no report
// may carry it.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionFeat";

// Runs each test on a dimension whose build model is a RecordedBuildModel. That model keeps its
// recorded modes and its preset answer in statics, so they outlive a dimension, and a test that
// counts modes has to clear them first.
class DimensionFeature : public TestDimensionFixture {
protected:
    void SetUp() override {
        // Attached before the base SetUp, which makes the dimension, so that the dimension finds
        // the recorded model. In the other order the modes read by the tests would stay empty.
        ASSERT_EQ(S_OK, AttachRecordedBuildModel());
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        // Type 1 is the neutral start for these tests: unlike 0 and 6 it can be up to date, and it
        // builds in the reduced mode 22, where type 5 builds in mode 10.
        model->SetCreationType(1);
        feature = KyrISpecObject_var(dimension.feature.get());
        // Reports raised while the dimension was being made are dropped, so the exact counts in
        // the tests start from zero.
        ClearChecks();
    }
    HRESULT Build() { return KyrIBuild_var(dimension.feature.get())->Build(); }
    // Reads the mark that a build leaves when it could not be done in full. The build table
    // expects it after an unavailable, a reduced and a failed full build, and expects it gone
    // after a successful full one.
    bool HasState() { return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr); }
    // Counts the Modify notifications dispatched so far, not those of one call. Callers take a
    // reading before and after and compare the difference.
    size_t Modifications() { return KyrAnnModelToolbox::DispatchedFor("Modify").size(); }
    // Availability -1: a geometry connection whose constraint expects no parents.
    void MakeUnavailable() {
        SetDimType(24);
        // A geometry connection of no component, which no constraint type counts for.
        connection = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
        SetHolder(connection.get());
    }
    // Makes an element in the drawing's legacy model and ties it to the fixture's dimension. The
    // model is made current before the element is created. A failed link is recorded by the
    // EXPECT, but the element is still returned, so the caller goes on.
    KyrILinkableObject_var LinkLegacyElement() {
        KyrvaModel* legacy = drawing.LegacyModel();
        KyrvaModel::SetCurrent(legacy);
        KyrILinkableObject_var element(legacy->GetEntity(legacy->CreateElement(KyrLgcDimensionType).number)->GetPlug());
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(
                            KyrIDrwAnnotationComponent_var(dimension.feature.get()), element));
        return element;
    }
    // Goes through the entity to the element's own flag, because a handle that is still set does
    // not tell whether the legacy element was destroyed.
    bool Alive(const KyrILinkableObject_var& element) { return GetKyrvaEntity(element)->GetElement()->alive; }

    KyrISpecObject_var feature;
    // Set by MakeUnavailable only. As a member it keeps its handle on the connection until the
    // fixture ends, not just until the helper returns.
    KyrISpecObject_var connection;
};
}  // namespace

// Takes an unavailable, a reduced and a full dimension through Build, with the impossible-update
// state set or not beforehand, and checks the mode given to the model, the state left behind and
// the notifications sent.
TEST_F(DimensionFeature, TheBuildFollowsTheAvailability) {
    enum Setting { Unavailable, Reduced, Full };
    struct Case {
        const char* name;
        Setting setting;
        // Preset in the recorded model. The unavailable rows expect no mode at all, so there the
        // model is not asked and the value has no effect.
        HRESULT modelAnswer;
        bool stateBefore;
        std::vector<int> modes;
        bool stateAfter;
        // Modify notifications sent by Build alone. Setting the state sends one, finding it
        // already set sends none, and the "full, built" row expects none although the state goes
        // away.
        size_t modifications;
    };
    const Case cases[] = {
        {"unavailable", Unavailable, S_OK, false, {}, true, 1},
        {"unavailable, state already set", Unavailable, S_OK, true, {}, true, 0},
        {"reduced", Reduced, E_FAIL, false, {22}, true, 1},
        {"reduced, state already set", Reduced, S_OK, true, {22}, true, 0},
        {"full, built", Full, S_OK, true, {10}, false, 0},
        {"full, failed", Full, E_FAIL, true, {10}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dimension per row keeps the state and holder of one row out of the next. It
        // comes first because the lines below configure that new dimension and its model.
        NewDimension();
        model->SetCreationType(c.setting == Full ? 5 : 1);
        if (c.setting == Unavailable) MakeUnavailable();
        if (c.stateBefore) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.feature.get(), 0, 1);
        RecordedBuildModel::Modes().clear();
        RecordedBuildModel::Answer() = c.modelAnswer;
        // Read after the row is prepared, so a notification caused by presetting the state is not
        // counted as one of the build.
        const size_t before = Modifications();
        // Build answers S_OK in every row, even when the model fails. In "full, failed" mode 10 is
        // tried, the model answers E_FAIL, and the failure shows only in the state that stays set.
        EXPECT_EQ(S_OK, Build());
        EXPECT_EQ(c.modes, RecordedBuildModel::Modes());
        EXPECT_EQ(c.stateAfter, HasState());
        EXPECT_EQ(c.modifications, Modifications() - before);
    }
}

TEST_F(DimensionFeature, WithoutItsModelTheBuildFailsAndTheFeatureIsUpToDate) {
    // The fake answers null for the model interface. It must be in place before the dimension
    // below is made and queried.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimension", IID_KyrIDrwDimDimensionMdl,
                        [] { return static_cast<KyrBaseUnknown*>(new RecordedBuildModel); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    TestDimension modelless = DimensionBuilder::NewDimension(drawing);
    ClearChecks();
    // The expected status is -1 itself, not E_FAIL, so a test for failure alone would be weaker
    // than this one.
    EXPECT_EQ(static_cast<HRESULT>(-1), KyrIBuild_var(modelless.feature.get())->Build());
    // With no model to ask for a creation type, the feature answers that it is up to date instead
    // of asking for a build that cannot succeed.
    EXPECT_EQ(1, KyrISpecObject_var(modelless.feature.get())->IsUpToDate());
    // The build and the up-to-date query are the two calls since the clearing, and two reports are
    // expected. Only the first is compared in full.
    ASSERT_EQ(2u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);
}

TEST_F(DimensionFeature, CreationTypesZeroAndSixAreNeverUpToDate) {
    // Type 1 is the control. It goes through the same steps as 0 and 6 but is expected to keep the
    // up-to-date mark.
    for (int type : {0, 6, 1}) {
        SCOPED_TRACE(type);
        model->SetCreationType(type);
        // The mark is set for all three types, so an answer of 0 comes from the creation type and
        // not from a missing mark. Type 0 then answers 0 and Update records one mode; type 1
        // answers 1 and Update records none.
        feature->SetUpToDate(1);
        const bool always = type != 1;
        EXPECT_EQ(always ? 0 : 1, feature->IsUpToDate());
        RecordedBuildModel::Modes().clear();
        feature->Update();
        // Marked for rebuild, the dimension builds on every update.
        EXPECT_EQ(always ? 1u : 0u, RecordedBuildModel::Modes().size());
    }
    EXPECT_TRUE(Checks().empty());
}

// A position is held twice, as the base position and as the property "OutputDimPos". The test
// removes and rewrites the property to see which of the two GetPosition reads.
TEST_F(DimensionFeature, ThePositionIsTheBuildOutputWhenThereIsOne) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    ASSERT_TRUE(component);
    KyrIProperty_var properties(dimension.feature.get());
    double x = 0.0, y = 0.0;
    EXPECT_EQ(S_OK, component->SetPosition(12.5, -4.0));
    EXPECT_EQ(1, properties->ExistsProperty("OutputDimPos"));
    // The base position answers until the build writes its output.
    properties->RemoveProperty("OutputDimPos");
    EXPECT_EQ(S_OK, component->GetPosition(x, y));
    EXPECT_EQ(12.5, x);
    EXPECT_EQ(-4.0, y);
    // Written past SetPosition, so the two stores now differ: 7.0 and 8.5 in the output, 12.5 and
    // -4.0 in the base. The values read next therefore show which store answered.
    _SEQUENCE_CORBAAny pair(2);
    pair[0] <<= 7.0;
    pair[1] <<= 8.5;
    CORBAAny output;
    output <<= pair;
    ASSERT_EQ(S_OK, properties->SetProperty("OutputDimPos", output));
    EXPECT_EQ(S_OK, component->GetPosition(x, y));
    EXPECT_EQ(7.0, x);
    EXPECT_EQ(8.5, y);
    // SetPosition writes both, so they agree.
    EXPECT_EQ(S_OK, component->SetPosition(1.0, 2.0));
    EXPECT_EQ(S_OK, component->GetPosition(x, y));
    EXPECT_EQ(1.0, x);
    EXPECT_EQ(2.0, y);
    // With the output gone again the base must answer 1.0 and 2.0. Reading 12.5 and -4.0 here
    // would mean that the second SetPosition had reached the output only.
    properties->RemoveProperty("OutputDimPos");
    EXPECT_EQ(S_OK, component->GetPosition(x, y));
    EXPECT_EQ(1.0, x);
    EXPECT_EQ(2.0, y);
    EXPECT_TRUE(Checks().empty());
}

// An output counts only if it is a sequence of exactly two numbers. Anything else is passed over
// without a report and the base position answers.
TEST_F(DimensionFeature, AnOutputThatIsNoPairOfNumbersLeavesTheBasePosition) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    KyrIProperty_var properties(dimension.feature.get());
    ASSERT_TRUE(component && properties);
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_TRUE(annotation);
    struct Case {
        const char* what;
        CORBAAny value;
    };
    std::vector<Case> cases;
    {
        CORBAAny single;
        single <<= 7.0;
        cases.push_back({"one number", single});
        _SEQUENCE_CORBAAny three(3);
        for (unsigned long i = 0; i < 3; ++i) three[i] <<= 7.0;
        CORBAAny asThree;
        asThree <<= three;
        cases.push_back({"three numbers", asThree});
        _SEQUENCE_CORBAAny withText(2);
        withText[0] <<= 7.0;
        // The text reads like a number on purpose: it must not be converted, so this pair is
        // refused as a whole and its valid first entry is not used either.
        withText[1] <<= KyrUnicodeString("8.5");
        CORBAAny asText;
        asText <<= withText;
        cases.push_back({"a number and a text", asText});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Renews both stores in each pass, so the bad value left by the previous row is replaced
        // before the next one is written.
        ASSERT_EQ(S_OK, annotation->SetPosition(12.5, -4.0));
        // Writing a malformed value succeeds. It is judged only when the position is read.
        ASSERT_EQ(S_OK, properties->SetProperty("OutputDimPos", c.value));
        // Starting from zero, the coordinates match the expected 12.5 and -4.0 only if GetPosition
        // really writes them.
        double x = 0.0, y = 0.0;
        EXPECT_EQ(S_OK, component->GetPosition(x, y));
        EXPECT_EQ(12.5, x);
        EXPECT_EQ(-4.0, y);
    }
    // A short property of that name is no stored pair either.
    properties->RemoveProperty("OutputDimPos");
    // The base position is still the one set in the last pass of the loop, since removing the
    // output does not touch it.
    ASSERT_EQ(S_OK, properties->SetShortProperty("OutputDimPos", 3));
    double x = 0.0, y = 0.0;
    EXPECT_EQ(S_OK, component->GetPosition(x, y));
    EXPECT_EQ(12.5, x);
    EXPECT_EQ(-4.0, y);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionFeature, ItAnswersTheAnnotationInterfacesItself) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_TRUE(component && annotation);
    EXPECT_STREQ("AnnDimension", component->GetType().CastToCharPtr());
    // Written through one interface and read through the other, which shows that both work on the
    // same position.
    EXPECT_EQ(S_OK, annotation->SetPosition(3.0, 4.0));
    double x = 0.0, y = 0.0;
    component->GetPosition(x, y);
    EXPECT_EQ(3.0, x);
    EXPECT_EQ(4.0, y);
    // The associative operations, the leader blanking and the 2D move are not a dimension's.
    KyrIDrwAssociativePosition_var position;
    EXPECT_EQ(E_NOTIMPL, component->GetAssociativePosition(position));
    EXPECT_EQ(E_NOTIMPL, component->RemoveAssociativeOrientation());
    // Starts at 1, but only the status is checked; nothing is expected of the value when the call
    // is not implemented.
    unsigned char active = 1;
    EXPECT_EQ(E_NOTIMPL, KyrIDrwEltWithLeader_var(dimension.feature.get())->IsBlankingLeaderOnBBoxActive(active));
    EXPECT_EQ(0, KyrIDrwEltWithLeader_var(dimension.feature.get())->GetNbLeader());
    // The 2D move and the explode are the dimension's own (Move2DTest).
    EXPECT_TRUE(KyrIMove2D_var(dimension.feature.get()));
    EXPECT_TRUE(KyrIDftEquivMatrixForExplode_var(dimension.feature.get()));
}

TEST_F(DimensionFeature, ItCarriesLeadersThroughTheHostBase) {
    // Gives the type DrwLeader an implementation before AddLeader is called, since that call has
    // to hand back a working leader.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader));
    KyrIDrwEltWithLeader_var leaders(dimension.feature.get());
    ASSERT_TRUE(leaders);
    KyrIDrwLeader_var leader;
    ASSERT_EQ(S_OK, leaders->AddLeader(1, KyrMathPoint2D(7, 8), KyrSymbolArrow, leader));
    ASSERT_TRUE(leader);
    // Asked through a new handle, so the count is seen to belong to the feature and not to the
    // handle that added the leader.
    ASSERT_EQ(1, KyrIDrwEltWithLeader_var(dimension.feature.get())->GetNbLeader());
    // Leaders are numbered from 1, so 1 is the only leader here. Its anchor is the point given to
    // AddLeader.
    EXPECT_EQ(KyrMathPoint2D(7, 8), leaders->GetLeaderAnchorPoint(1));
    EXPECT_EQ(S_OK, leaders->SetExtendedLeaderAnchorPointsAvailability(1));
    unsigned char available = 0;
    EXPECT_EQ(S_OK, leaders->GetExtendedLeaderAnchorPointsAvailability(available));
    EXPECT_EQ(1, available);
    // Blanking on the box stays refused.
    unsigned char active = 1;
    EXPECT_EQ(E_NOTIMPL, leaders->IsBlankingLeaderOnBBoxActive(active));
    leaders->RemoveLeader(leader);
    EXPECT_EQ(0, leaders->GetNbLeader());
}

// The counterpart of the next test. A dimension made outside a view may be removed on its own, and
// its legacy element is then destroyed with it.
TEST_F(DimensionFeature, RemovalOutOfItsViewDestroysTheLegacyElement) {
    TestDimension loose = DimensionBuilder::NewDimension(drawing, false);
    KyrvaModel* legacy = drawing.LegacyModel();
    KyrvaModel::SetCurrent(legacy);
    // Written out here because LinkLegacyElement ties its element to the fixture's dimension,
    // while this one must belong to the loose one.
    KyrILinkableObject_var element(legacy->GetEntity(legacy->CreateElement(KyrLgcDimensionType).number)->GetPlug());
    ASSERT_EQ(S_OK,
              KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(loose.feature.get()), element));
    // Taken before the removal and kept, so that the subscription can still be asked about once
    // the feature is removed.
    KyrIDrwSubscriber_var subscriber(loose.feature.get());
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    ASSERT_EQ(1, subscriber->IsSubscribed());
    ClearChecks();
    KyrISpecObject_var(loose.feature.get())->remove(0);
    EXPECT_TRUE(KyrSpecObject::FromComponent(loose.feature.get())->IsRemoved());
    EXPECT_FALSE(Alive(element));
    // It left its subscription before it went.
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_TRUE(Checks().empty());
}

// The fixture's dimension has a father, unlike the loose one above. The removal still goes
// through, but it is reported and the legacy element is left alive.
TEST_F(DimensionFeature, RemovalWithAFatherIsAnInvalidSequenceAndKeepsTheElement) {
    KyrILinkableObject_var element = LinkLegacyElement();
    ClearChecks();
    feature->remove(0);
    EXPECT_TRUE(KyrSpecObject::FromComponent(feature)->IsRemoved());
    EXPECT_TRUE(Alive(element));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Invalid Remove sequence", kSource}), Checks()[0]);
}

TEST_F(DimensionFeature, WithoutASubscriberNothingIsRemoved) {
    // The fake makes the query for the subscriber interface answer null on a DrwDimension, which
    // is how the removal comes to lack its subscriber.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimension", IID_KyrIDrwSubscriber,
                        [] { return new KyrBaseUnknown; },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    KyrILinkableObject_var element = LinkLegacyElement();
    ClearChecks();
    // The missing subscriber stops the removal before anything changes: the feature is not marked
    // removed, the legacy element lives on, and one report is made.
    feature->remove(1);
    EXPECT_FALSE(KyrSpecObject::FromComponent(feature)->IsRemoved());
    EXPECT_TRUE(Alive(element));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);
}

namespace {
// A view's presentation context with its 3D context value (or none), and an element in it, mirrorable or not.
class ViewContext : public KyrIAnn2DPresentationContext, public KyrIDft3DViewContext {
public:
    explicit ViewContext(int value) : _value(value) {}
    // With the value 0 the 3D interface is refused while the 2D one still answers, which is how a
    // view without a 3D context is played.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIDft3DViewContext && _value != 0) return static_cast<KyrIDft3DViewContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }
    HRESULT Get3DContext(int& value) override {
        value = _value;
        return S_OK;
    }
    int asked = 0;

private:
    int _value;
};

// An element that owns its view context and counts how often it is asked for it. The count lets
// the table tell an answer taken from the element itself from one taken from its view.
class ElementInView : public KyrIAnnEltInContext, public KyrIAnnMirrorable {
public:
    ElementInView(int context, int mirrorMode) : _context(KyrAdopt(new ViewContext(context))), _mirror(mirrorMode) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnEltInContext) return static_cast<KyrIAnnEltInContext*>(this);
        // Only a negative mode hides the interface. Mode 0 still answers as mirrorable, which
        // gives the table an element that is mirrorable but leaves the choice to its view.
        if (iid == IID_KyrIAnnMirrorable && _mirror >= 0) return static_cast<KyrIAnnMirrorable*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        ++contextQueries;
        // ViewContext has two interface bases, so the cast names the one that the handle is to
        // hold.
        context = KyrIAnn2DPresentationContext_var(static_cast<KyrIAnn2DPresentationContext*>(_context.get()));
        return S_OK;
    }
    int GetMirrorMode() override { return _mirror; }
    int contextQueries = 0;

private:
    KyrSmartPtr<ViewContext> _context;
    int _mirror;
};
}  // namespace

// Needs no dimension: SetLgcMirrorContext is static and works on the element it is given.
class DimensionMirrorContext : public VelmoraTest {};

// The element's own mode is looked at first and the view is asked only when that mode decides
// nothing. In "mirrorable, mode 4" the view says 3, yet the diagonal is that of 4 and the view is
// not queried; with mode 0 the view's 3 counts, after one query.
TEST_F(DimensionMirrorContext, TheViewOrTheElementGivesTheMirror) {
    struct Case {
        const char* name;
        int context;     // the view's 3D context value, 0 for none
        int mirrorMode;  // the element's own mode, -1 when it is not mirrorable
        // Only a view without a 3D context leaves the legacy context untouched. The invalid values
        // 7 and 9 still set it, with flag 0 and a zero matrix, so no earlier mirror stays in
        // force.
        bool set;        // whether the legacy context is set at all
        int flag;
        std::array<double, 3> diagonal;
        const char* check;
        int queries;
    };
    const Case cases[] = {
        {"context 1", 1, -1, true, 0, {0, 0, 0}, nullptr, 1},
        {"context 2", 2, -1, true, 1, {-1, 1, -1}, nullptr, 1},
        {"context 3", 3, -1, true, 1, {1, -1, -1}, nullptr, 1},
        {"context 4", 4, -1, true, 1, {-1, -1, 1}, nullptr, 1},
        {"context 7", 7, -1, true, 0, {0, 0, 0}, "Invalid values for KyrDft3DContext!", 1},
        {"no 3D context", 0, -1, false, 0, {0, 0, 0}, nullptr, 1},
        {"mirrorable, mode 4", 3, 4, true, 1, {-1, -1, 1}, nullptr, 0},
        {"mirrorable, mode 0", 3, 0, true, 1, {1, -1, -1}, nullptr, 1},
        {"mirrorable, mode 9", 3, 9, true, 0, {0, 0, 0}, "Invalid mirror mode!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The legacy state is one shared object, so without the reset the call count and the
        // mirror of the previous row would be read again.
        KyrLgcState::Get().Reset();
        ClearChecks();
        auto element = KyrAdopt(new ElementInView(c.context, c.mirrorMode));
        KyrDrwDimDimensionFeat::SetLgcMirrorContext(KyrIAnnEltInContext_var(static_cast<KyrIAnnEltInContext*>(element.get())));
        EXPECT_EQ(c.queries, element->contextQueries);
        EXPECT_EQ(c.set ? 1 : 0, KyrLgcState::Get().CountCalls("tcvco3"));
        const KyrLgcMirrorContext mirror = KyrLgcState::Get().Snapshot().mirror;
        // Without a call there is no mirror of this row to compare, so the snapshot is checked
        // only when one was expected.
        if (c.set) {
            // Without a current legacy model the model number is 1.
            EXPECT_EQ(1, mirror.model);
            EXPECT_EQ(c.flag, mirror.flag);
            std::array<double, 12> expected{};
            // The three values go to places 0, 4 and 8 of the twelve and the other nine stay zero.
            // For context 2 that puts -1 at 0, 1 at 4 and -1 at 8.
            for (int i = 0; i < 3; ++i) expected[4 * i] = c.diagonal[i];
            EXPECT_EQ(expected, mirror.matrix);
        }
        if (c.check) {
            ASSERT_EQ(1u, Checks().size());
            EXPECT_EQ((CheckReport{"BOOL IS FALSE", c.check, kSource}), Checks()[0]);
        } else {
            EXPECT_TRUE(Checks().empty());
        }
    }
    ClearChecks();
    // A null element is accepted quietly, with no report.
    KyrDrwDimDimensionFeat::SetLgcMirrorContext(nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionFeature, WithoutALegacyElementTheBoxIsFourOrigins) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    // The corners start at four different points away from the origin, so a corner that GetBox
    // left unwritten would show.
    KyrMathPoint2D c[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    component->GetBox(c[0], c[1], c[2], c[3]);
    for (const KyrMathPoint2D& corner : c) EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), corner);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionFeature, TheBoxIsDrawnAtTheSmallerOfTwoScales) {
    // The dimension sees its view as the drafting annotations do.
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwEltInView, KyrEDrwAnnotationEltInView>("DrwDimension")));
    // The link is needed for its effect: without a legacy element the box is four origins and no
    // scale would come into play.
    KyrILinkableObject_var element = LinkLegacyElement();
    // Two different scales bring out the report on non-uniform scaling. The smaller one, 2.0, is
    // then expected in the legacy state.
    KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(drawing.view.get(), 2.0, 3.0);
    // Reset after the link and right before GetBox, so the scale read below was set by that call.
    KyrLgcState::Get().Reset();
    ClearChecks();
    KyrMathPoint2D c[4];
    KyrIDrwAnnotationComponent_var(dimension.feature.get())->GetBox(c[0], c[1], c[2], c[3]);
    // Further reports are allowed; only the first is compared. Stopping on an empty list keeps the
    // index below valid.
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Non-uniform scaling not supported", kSource}), Checks()[0]);
    EXPECT_EQ(2.0f, KyrLgcState::Get().Snapshot().scale);
}

TEST_F(DimensionFeature, AFailedPositionWriteIsAnswered) {
    // The handle is taken while the dimension still exists and then used on the removed one.
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    ASSERT_TRUE(component);
    // A removed dimension refuses the write of its build output.
    feature->remove(1);
    ASSERT_TRUE(KyrSpecObject::FromComponent(feature)->IsRemoved());
    EXPECT_TRUE(FAILED(component->SetPosition(5.0, 6.0)));
    // The refused write leaves no output behind, so a later read cannot pick up a position that
    // was answered as failed.
    EXPECT_EQ(0, KyrIProperty_var(dimension.feature.get())->ExistsProperty("OutputDimPos"));
}

// The same remove(0) that destroys the element of a loose dimension must spare it here, because
// the dimension lives in a container of type KyrDrwMirrorCont.
TEST_F(DimensionFeature, RemovalInAMirrorContainerKeepsTheLegacyElement) {
    KyrSpecContainer* drawingContainer = KyrSpecContainer::FromComponent(drawing.container);
    ASSERT_NE(nullptr, drawingContainer);
    // Made in the drawing's own document, next to its regular container.
    KyrSpecContainer* mirror = drawingContainer->Document()->CreateContainer("KyrDrwMirrorCont", "Mirror");
    ASSERT_NE(nullptr, mirror);
    KyrOsmSUHandler handler("DrwDimension", "VelmoraTest", "DraftCatalog.feat");
    KyrISpecObject_var mirrored;
    ASSERT_EQ(S_OK, handler.Instanciate(mirrored, static_cast<KyrBaseUnknown*>(mirror), "Mirrored"));
    KyrvaModel* legacy = drawing.LegacyModel();
    KyrvaModel::SetCurrent(legacy);
    KyrILinkableObject_var element(legacy->GetEntity(legacy->CreateElement(KyrLgcDimensionType).number)->GetPlug());
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(mirrored.get()), element));
    ClearChecks();
    mirrored->remove(0);
    EXPECT_TRUE(KyrSpecObject::FromComponent(mirrored)->IsRemoved());
    EXPECT_TRUE(Alive(element));
    // The feature itself reports nothing (its dimension object, without early objects, may).
    for (const CheckReport& report : Checks()) EXPECT_NE(kSource, report.source) << report.detail;
}

namespace {
// Answers to KyrIAnnAnnotation and otherwise behaves as a plain object, which is all that a
// definition needs here.
class DefiningAnnotation : public KyrIAnnAnnotation {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnAnnotation ? static_cast<KyrIAnnAnnotation*>(this)
                                            : KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

// The answer a defining connection gives: a status and the object.
struct Definition {
    HRESULT status = S_OK;
    KyrBaseUnknown_var object;
};
// The connection is made through its type name, so the test cannot hand it anything directly. This
// static carries the answer across and must be reset when the test is done.
Definition& GivenDefinition() {
    static Definition definition;
    return definition;
}

// A geometry connection that knows the annotation defining its dimension.
class DefiningConnection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries.RemoveAll();
        return S_OK;
    }
    // Always fails, so a definition cannot be reached through a resolved connection and has to
    // come from GetAnnotationDefinition.
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        connection = nullptr;
        return E_FAIL;
    }
    // The object is handed over even when the status is a failure, so the caller has to look at
    // the status and not only at the object.
    HRESULT GetAnnotationDefinition(KyrBaseUnknown_var& annotation) override {
        annotation = GivenDefinition().object;
        return GivenDefinition().status;
    }
};
}  // namespace

TEST_F(DimensionFeature, TheDefinitionIsTheConnectionsAnnotation) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnGeometryConnection, DefiningConnection>("TestDefiningConnection")));
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    KyrIAnnAnnotation_var definition;
    // No connection: nothing defines the dimension.
    EXPECT_EQ(S_FALSE, component->GetDefinition(definition));
    EXPECT_FALSE(definition);
    // From here on the dimension has a connection. The S_FALSE above was the answer without one.
    SetHolder(drawing.MakeFeature("TestDefiningConnection", nullptr, false).get());
    ClearChecks();

    auto annotation = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnAnnotation*>(new DefiningAnnotation)));
    // An object without the annotation interface. It stands for a definition that exists but is of
    // the wrong kind, which is answered as E_UNEXPECTED and reported, unlike no object at all.
    auto other = KyrAdopt(new KyrBaseUnknown());
    struct Case {
        const char* name;
        HRESULT status;
        KyrBaseUnknown* object;
        HRESULT answer;
        bool reported;
    };
    const Case cases[] = {
        {"an annotation", S_OK, annotation.get(), S_OK, false},
        {"none", S_OK, nullptr, S_FALSE, false},
        {"a failed query", E_FAIL, annotation.get(), E_UNEXPECTED, true},
        {"no annotation", S_OK, other.get(), E_UNEXPECTED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearChecks();
        GivenDefinition() = {c.status, c.object};
        // Cleared so that the annotation found by an earlier row cannot pass for the result of
        // this one.
        definition = nullptr;
        EXPECT_EQ(c.answer, component->GetDefinition(definition));
        EXPECT_EQ(c.answer == S_OK, definition != nullptr);
        if (c.answer == S_OK) {
            // Compares the object behind the handle, so the very annotation that was given must
            // come back.
            EXPECT_EQ(annotation.get(), definition->GetImpl());
        }
        EXPECT_EQ(c.reported ? 1u : 0u, Checks().size());
    }
    // The static outlives the test, so it is emptied to give up the last row's object.
    GivenDefinition() = {};
}

// A dimension on a proxy of a product's 3D annotation (made by a 2D-layout view of the drawing) is defined by that
// annotation; on a direct connection, or on a proxy whose annotation is gone, by none.
TEST_F(DimensionFeature, TheDefinitionOfAProxyConnectionIsTheAnnotationItStandsFor) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    ProductProxies product(drawing);
    struct Case {
        const char* name;
        int connection;  // 0 direct, 1 a proxy of an annotation, 2 a proxy whose annotation was deleted
        HRESULT answer;
    };
    const Case cases[] = {
        {"a direct connection", 0, S_FALSE},
        {"a proxy of an annotation", 1, S_OK},
        {"a proxy of an annotation that is gone", 2, S_FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KyrIAnnAssAnnotation_var annotation = product.Annotation(2);
        ASSERT_TRUE(annotation);
        // A bare pointer used only for comparison, and only in the row that answers S_OK, where
        // the annotation has not been removed.
        KyrBaseUnknown* expected = annotation->GetImpl();
        KyrBaseUnknown_var connection;
        if (c.connection == 0) {
            connection = KyrBaseUnknown_var(drawing.Instanciate("AnnGeometryConnection", nullptr, false).get());
        } else {
            connection = KyrBaseUnknown_var(product.Proxy(annotation.get()).get());
            ASSERT_TRUE(connection);
        }
        if (c.connection == 2) {
            // Done after the proxy is made, so the proxy stays while its annotation goes. This row
            // is the last one, so the removal does not disturb the others.
            ASSERT_EQ(S_OK, product.set->RemoveAnnotation(annotation.get()));
            annotation = nullptr;
        }
        SetHolder(connection.get());
        ClearChecks();
        KyrIAnnAnnotation_var definition;
        EXPECT_EQ(c.answer, component->GetDefinition(definition));
        // Where no definition is expected both sides are null, so one line covers all three rows.
        EXPECT_EQ(c.answer == S_OK ? expected : nullptr, definition ? definition->GetImpl() : nullptr);
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(DimensionFeature, TheBeginPointReferenceIsUpdatedFirst) {
    KyrISpecObject_var reference = drawing.MakeFeature("DrwStandard", "Reference", false);
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), reference.get()));
    KyrSpecObject* referenced = KyrSpecObject::FromComponent(reference);
    // The reference may have been updated while it was being set up, so the test compares against
    // this count and expects exactly one more.
    const int before = referenced->UpdateCount();
    RecordedBuildModel::Modes().clear();
    feature->Update();
    EXPECT_EQ(before + 1, referenced->UpdateCount());
    // The dimension itself is updated too: not up to date yet, it builds.
    EXPECT_EQ(1u, RecordedBuildModel::Modes().size());
}

namespace {
// The constraint of a driving dimension.
class DrivingConstraint : public TestNeutralConstraintHandler {
public:
    // The only answer that differs from the neutral handler, so the refresh in the test below can
    // be traced to this mode.
    HRESULT GetConstraintMode(int& mode) override {
        mode = 2;
        return S_OK;
    }
};
}  // namespace

TEST_F(DimensionFeature, TheViewOfADrivingDimensionIsRefreshedAfterItsRemoval) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnDimConstraintGeomHandler, DrivingConstraint>("TestDrivingConstraint")));
    // The refresh counter is read from the concrete view class, so the interface handle has to be
    // brought down to it.
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    struct Case {
        const char* holder;
        int refreshes;
    };
    // The second holder is a plain feature without a driving constraint. The same removal must
    // then leave the view alone.
    for (const Case& c : {Case{"TestDrivingConstraint", 1}, Case{"DrwStandard", 0}}) {
        SCOPED_TRACE(c.holder);
        TestDimension loose = DimensionBuilder::NewDimension(drawing, false);
        SetDimensionHolder(loose.feature.get(), drawing.MakeFeature(c.holder, nullptr, false).get());
        // Puts the loose dimension in the context of the view, so that its removal has a view to
        // refresh.
        KyrAnnElementInContext::PlaceIn(loose.feature.get(), drawing.view.get());
        // Read after the placement, so only refreshes caused by the removal are counted.
        const int before = view->ViewDataRefreshes();
        KyrISpecObject_var(loose.feature.get())->remove(0);
        EXPECT_TRUE(KyrSpecObject::FromComponent(loose.feature.get())->IsRemoved());
        EXPECT_EQ(c.refreshes, view->ViewDataRefreshes() - before);
    }
}
