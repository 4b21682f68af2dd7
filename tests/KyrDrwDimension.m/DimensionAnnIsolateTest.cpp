// A dimension made by the view's factory isolated as an annotation: creation type 5, no limiting elements, its
// connectors deleted last first, its generated-dimension links cut, its position at the middle point of its line,
// the impossible-update state for a chamfer but not a distance, its early object subscribed again on every way
// out, and mode 1 through the dimension's own isolation.
#include <string>
#include <vector>

#include "CreationScene.h"
#include "SketchConstraint.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrSpecObject.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrSpecKinds.h"
#include "LifeCycleObject.h"

namespace {
// Kept through KyrHostSession::State rather than in the subscriber, so a test can preset the flag
// and read the calls without holding the subscriber that the isolation reaches.
struct SubscriptionJournal : KyrSessionState {
    std::vector<std::string> calls;
    bool subscribed = false;
};
// The early object's subscriber, journaled.
class JournaledSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override {
        State().calls.push_back("Subscribe");
        // The flag follows each call, so a caller that asks IsSubscribed between an Unsubscribe
        // and a Subscribe is told 0.
        State().subscribed = true;
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        State().calls.push_back("Unsubscribe");
        State().subscribed = false;
        return S_OK;
    }
    // Answers from the flag, which a test may preset without any call: that is how a round starts
    // as already subscribed, or not, with an empty journal.
    int IsSubscribed() override { return State().subscribed ? 1 : 0; }
    static SubscriptionJournal& State() { return KyrHostSession::State<SubscriptionJournal>(); }
};
// A connector whose deletion raises a host error.
class RaisingConnector : public ccp::DrwConnector, public LifeCycleObject {
public:
    // Adds LifeCycleObject to what the connector answers; without it a query for that interface
    // would not lead to the raising remove below. The cast matters because the result is a void
    // pointer: with two bases, the LifeCycleObject part need not start at the same address as the
    // connector.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_LifeCycleObject) return static_cast<LifeCycleObject*>(this);
        return ccp::DrwConnector::QueryOwnInterface(iid);
    }
    // The error is thrown as a pointer, so whoever catches it must release it.
    void remove(int) override { KyrError::ThrowSmartPtr(new KyrError("connector kept")); }
};

// A feature whose removal raises a host error.
class RaisingFeature : public KyrSpecObject {
public:
    RaisingFeature() : KyrSpecObject("GenDimInfo", "Raising record") {}
    void remove(int) override { KyrError::ThrowSmartPtr(new KyrError("record kept")); }
};

class DimensionAnnIsolate : public CreationScene {
protected:
    // Starts from a reset scene, so a test may call it again to get a fresh dimension. The two
    // points, 50 apart along x, are the selections, and the call fills both members. An ASSERT in
    // here leaves this helper only, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Make() {
        Reset();
        Point({0.0, 0.0});
        Point({50.0, 0.0});
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, dimension, constraint));
    }
    KyrIAnnIsolate_var Isolation() { return KyrIAnnIsolate_var(dimension.get()); }
    KyrIDrwDimDimensionMdl_var Model() { return KyrIDrwDimDimensionMdl_var(dimension.get()); }
    KyrIDrwSubscriber_var EarlySubscriber() {
        return KyrIDrwSubscriber_var(KyrDrwDimServices::GetDimensionEarly(dimension.get()).get());
    }
    // Connectors as the constraint's parents, in order (a plain element between them when mixed).
    std::vector<KyrBaseUnknown*> UseConnectors(bool mixed) {
        // For a mixed list the parents are connector 0, element 0, connector 1; otherwise the two
        // connectors follow each other. Connector i points at element i of the scene, so Make must
        // have run first.
        std::vector<KyrBaseUnknown_var> parents;
        std::vector<KyrBaseUnknown*> connectors;
        for (int i = 0; i < 2; ++i) {
            auto* made = new KyrDrwConnector(1);
            made->SetConnectorFeature(true);
            made->AppendPointed(elements[size_t(i)].get());
            parents.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(made))));
            // GetImpl gives the object's identity, comparable with the pointers in Deleted()
            // whichever interface they came through. The returned pointers hold no reference and
            // serve for comparison only.
            connectors.push_back(parents.back()->GetImpl());
            if (mixed && i == 0) parents.push_back(elements[0]);
        }
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(SetSketchConstraintElements(constraint.get(), parents));
        return connectors;
    }
    // Links the dimension's attribute of that name (added when the dimension has none) to the target.
    void Link(const char* name, KyrBaseUnknown* target) {
        KyrISpecAttrAccess_var access(dimension.get());
        ASSERT_TRUE(access);
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        if (!key)
            if (KyrISpecAttribute* added = KyrISpecObject_var(dimension.get())->AddAttribute(name, KyrSpecKindLink))
                added->Release();
        // Looked up again because the first key is null when the attribute has only just been
        // added.
        key = KyrAdopt(access->GetAttrKey(name));
        ASSERT_TRUE(key) << name;
        ASSERT_EQ(S_OK, access->SetLink(key.get(), target)) << name;
    }
    // The objects dispatched for deletion, in order. Tests compare the whole list, so an extra
    // deletion or a changed order fails them.
    static std::vector<KyrBaseUnknown*> Deleted() { return KyrAnnModelToolbox::DispatchedFor("DeleteSpec"); }

    // Both are null until Make has run.
    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var constraint;
};

TEST_F(DimensionAnnIsolate, ADistanceBecomesFreeStandingAtTheMiddleOfItsLine) {
    ASSERT_NO_FATAL_FAILURE(Make());
    const std::vector<KyrBaseUnknown*> connectors = UseConnectors(true);
    double p1[2], p2[2], p3[2];
    // Read before the isolation, so the expected position does not depend on anything the
    // isolation does to the line.
    dimension->GetDimensionLine()->GetPoints(p1, p2, p3);
    ASSERT_EQ(S_OK, Isolation()->Isolate(0));
    EXPECT_EQ(5, Model()->GetCreationType());
    KyrListValKyrBaseUnknown_var limits;
    Model()->GetLimitingElements(limits);
    EXPECT_EQ(0, limits.Size());
    // The connectors last first; the plain element between them is left alone.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{connectors[1], connectors[0]}), Deleted());
    double x = 0, y = 0;
    KyrIDrwAnnotation_var(dimension.get())->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(p2[0], x);
    EXPECT_DOUBLE_EQ(p2[1], y);
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr));
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(DimensionAnnIsolate, AChamferGetsTheImpossibleUpdateState) {
    ASSERT_NO_FATAL_FAILURE(Make());
    KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension.get());
    ASSERT_TRUE(early);
    // The block is selected first because the slot index written next counts within the selected
    // block.
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    early->SetInt(14, DimensionInstanceBlock.DimType().SlotIndex);
    // Reading the type back through the dimension proves that the slot just written is the one it
    // answers from; otherwise the state expected below could be missing for the wrong reason.
    ASSERT_EQ(14, dimension->GetDimType());
    ASSERT_EQ(S_OK, Isolation()->Isolate(0));
    EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr));
}

TEST_F(DimensionAnnIsolate, OnlyTheFirstGeneratedLinkPresentIsCut) {
    ASSERT_NO_FATAL_FAILURE(Make());
    // Both links point at the constraint, which the fixture holds, so neither can lose its target
    // by itself and only the attribute's name tells them apart.
    for (const char* name : {"GenDimCstOrParameter", "GenDimDescribedObject"})
        ASSERT_NO_FATAL_FAILURE(Link(name, constraint.get()));
    KyrISpecAttrAccess_var access(dimension.get());
    ASSERT_EQ(S_OK, Isolation()->Isolate(0));
    KyrISpecAttrKey_var first = KyrAdopt(access->GetAttrKey("GenDimCstOrParameter"));
    KyrISpecAttrKey_var second = KyrAdopt(access->GetAttrKey("GenDimDescribedObject"));
    EXPECT_FALSE(access->IsValuated(first.get()));
    EXPECT_TRUE(access->IsValuated(second.get()));
}

// The generated-dimension record and the stable 3D data are deleted before the connectors; their links, left set,
// then read as none.
TEST_F(DimensionAnnIsolate, TheGeneratedRecordAndStableDataAreDeletedTheirLinksPointingAtNothing) {
    ASSERT_NO_FATAL_FAILURE(Make());
    const std::vector<KyrBaseUnknown*> connectors = UseConnectors(false);
    // The record and the stable data stay held to the end of the test. A link whose target had
    // simply been let go might also read as none, so holding them ties the result to their
    // deletion.
    KyrBaseUnknown_var record = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrISpecObject*>(new KyrSpecObject("GenDimInfo", "Generated record"))));
    KyrBaseUnknown_var stable = KyrAdopt(
        static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("3DStable", "Stable data"))));
    ASSERT_NO_FATAL_FAILURE(Link("GenDimInfo", record.get()));
    ASSERT_NO_FATAL_FAILURE(Link("3DStable", stable.get()));
    ASSERT_EQ(S_OK, Isolation()->Isolate(0));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{record->GetImpl(), stable->GetImpl(), connectors[1], connectors[0]}),
              Deleted());
    KyrISpecAttrAccess_var access(dimension.get());
    for (const char* name : {"GenDimInfo", "3DStable"}) {
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        ASSERT_TRUE(key) << name;
        // The key is still found, so the attribute itself remains; only its value reads as absent.
        EXPECT_FALSE(access->IsValuated(key.get())) << name;
        EXPECT_EQ(nullptr, KyrAdopt(access->GetSpecObject(key.get())).get()) << name;
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// The early object stops following its references while the dimension is cut and follows them again after;
// one that did not follow them is left so.
TEST_F(DimensionAnnIsolate, TheSubscriptionIsSuspendedOnlyWhileTheDimensionIsCut) {
    // Attached before the dimension is made. The inner parentheses keep the comma between the
    // template arguments from splitting the macro's argument.
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, JournaledSubscriber>("KyrDrwDimensionEarly", true)));
    ASSERT_NO_FATAL_FAILURE(Make());
    for (bool subscribed : {true, false}) {
        SCOPED_TRACE(subscribed);
        // Clears the calls of the creation or of the round before, so that the journal holds this
        // isolation's calls alone.
        JournaledSubscriber::State() = SubscriptionJournal();
        JournaledSubscriber::State().subscribed = subscribed;
        ASSERT_EQ(S_OK, Isolation()->Isolate(0));
        const std::vector<std::string> expected =
            subscribed ? std::vector<std::string>{"Unsubscribe", "Subscribe"} : std::vector<std::string>{};
        EXPECT_EQ(expected, JournaledSubscriber::State().calls);
        // Whatever the start, the flag ends as it began: true passes through false and back, and
        // false is never touched.
        EXPECT_EQ(subscribed, JournaledSubscriber::State().subscribed);
    }
}

// A host error raised while the generated record or the connectors are deleted still gives the early object its
// subscription back.
TEST_F(DimensionAnnIsolate, AFailureWhileCuttingGivesTheSubscriptionBack) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, JournaledSubscriber>("KyrDrwDimensionEarly", true)));
    enum class Failing { Record, Connector };
    for (Failing failing : {Failing::Record, Failing::Connector}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Made anew in each round, because the failure of the round before stopped an isolation
        // halfway.
        ASSERT_NO_FATAL_FAILURE(Make());
        // Links are weak: the record is held here.
        KyrBaseUnknown_var record;
        if (failing == Failing::Record) {
            record = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new RaisingFeature)));
            ASSERT_NO_FATAL_FAILURE(Link("GenDimInfo", record.get()));
        } else {
            ASSERT_TRUE(SetSketchConstraintElements(
                constraint.get(),
                {KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new RaisingConnector)))}));
        }
        // Reset only after the scene and its failing object are ready, so their preparation leaves
        // no entry.
        JournaledSubscriber::State() = SubscriptionJournal();
        JournaledSubscriber::State().subscribed = true;
        bool raised = false;
        // Caught by hand because the thrown pointer has to be released, which EXPECT_THROW would
        // not do.
        try {
            Isolation()->Isolate(0);
        } catch (KyrError* error) {
            raised = true;
            error->Release();
        }
        EXPECT_TRUE(raised);
        // The second entry can only come from the raising path, since Isolate did not return
        // normally.
        EXPECT_EQ((std::vector<std::string>{"Unsubscribe", "Subscribe"}), JournaledSubscriber::State().calls);
        EXPECT_TRUE(JournaledSubscriber::State().subscribed);
    }
}

TEST_F(DimensionAnnIsolate, OtherModesFailAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Make());
    const int creation = Model()->GetCreationType();
    // The values just outside the two modes used elsewhere, 0 and 1.
    for (int mode : {2, -1}) EXPECT_EQ(E_FAIL, Isolation()->Isolate(mode)) << mode;
    EXPECT_EQ(creation, Model()->GetCreationType());
    EXPECT_TRUE(Deleted().empty());
}

TEST_F(DimensionAnnIsolate, ModeOneGoesThroughTheDimensionsOwnIsolationWhichSendsGeneratedOnesBack) {
    ASSERT_NO_FATAL_FAILURE(Make());
    for (int creation : {0, 6}) {
        SCOPED_TRACE(creation);
        // Also undoes the round before: the second round finds the type at 5, and setting it to 6
        // makes the 5 expected below a new write.
        Model()->SetCreationType(creation);
        Isolation()->Isolate(1);
        EXPECT_EQ(5, Model()->GetCreationType());
    }
}

TEST_F(DimensionAnnIsolate, HavingAnExternalConnectorIsNotAvailable) {
    ASSERT_NO_FATAL_FAILURE(Make());
    // Starts at 1, so the 0 expected below proves that the call wrote its answer.
    int has = 1;
    EXPECT_EQ(S_OK, Isolation()->HaveExternalConnector(has));
    EXPECT_EQ(0, has);
    // The call succeeds and tells of the missing service through a check instead. The count is
    // asserted first because front() on an empty list is undefined.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("HaveExternalConnector not implemented for the feture DrwDimension", Checks().front().detail);
}
}  // namespace
