// The paste of a drafting annotation into its target: settled in the target view, activated, its creation
// dispatched, re-attached to a markupable target with its first leader, its leaders pasted and built; each step
// that fails stops the paste with its own error.
#include <functional>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotation.h"
#include "DimensionBuilder.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrSpecObject.h"
#include "PasteFixture.h"

namespace {
// The paste leaves its traces in the test doubles, not in a return value; these helpers turn those
// records into plain values that can be compared and printed.
class AnnotationPaste : public PasteTest {
protected:
    static int Builds(const KyrISpecObject_var& feature) {
        return KyrSpecObject::FromComponent(feature.get())->BuildCount();
    }
    // Each recorded call becomes its name and its b field as a number, such as
    // "SetAssociativePosition 5". The call's other arguments are dropped, so two calls that differ
    // only there look the same here.
    static std::vector<std::string> Operations(const KyrISpecObject_var& feature) {
        std::vector<std::string> operations;
        for (const KyrDrwAnnotationCall& call : KyrDrwAnnotation::Calls(feature.get()))
            operations.push_back(call.operation + " " + std::to_string(static_cast<int>(call.b)));
        return operations;
    }
    // The targets the leader was pasted onto, in order.
    static std::vector<KyrBaseUnknown*> LeaderTargets(const KyrISpecObject_var& leader) {
        // The log is shared by the pasted elements, so entries are picked by the leader's
        // implementation pointer. Repeated pastes are kept, so the size tells how often the leader
        // was pasted, and an empty result means not at all.
        std::vector<KyrBaseUnknown*> targets;
        for (const auto& [pasted, target] : paste::RecordingElement::Log())
            if (pasted == leader->GetImpl()) targets.push_back(target);
        return targets;
    }
    static int Retargetings(const KyrIDrwAssociativePosition_var& position) {
        return dynamic_cast<KyrDrwAssociativePosition*>(position->GetImpl())->retargetings;
    }
    static KyrBaseUnknown_var FirstReference(const KyrIDrwAssociativePosition_var& position) {
        KyrBaseUnknown_var first, second;
        position->GetReferences(first, second);
        return first;
    }
};
}  // namespace

TEST_F(AnnotationPaste, IntoAViewTheAnnotationIsPlacedActivatedAnnouncedAndBuilt) {
    KyrISpecObject_var annotation = NewAnnotation();
    KyrISpecObject_var leader = AddLeader(annotation);
    // Paste gives back the text of the raised error. An empty string therefore means that nothing
    // was raised, not that the annotation was placed, hence the checks that follow.
    EXPECT_EQ("", Paste(annotation, AsFeature(otherView.get())));
    EXPECT_EQ(1, otherView->IsComponent(annotation.get()));
    EXPECT_EQ((std::vector<std::string>{"Activate", "Create"}), Dispatched(annotation.get()));
    EXPECT_EQ(1, Builds(annotation));
    // Pasted onto a view, which is no markupable element: nothing re-attached, the leader pasted with the target.
    EXPECT_TRUE(Operations(annotation).empty());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{otherView->GetImpl()}, LeaderTargets(leader));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationPaste, AnAnnotationThatHasAFatherIsLeftAsItIs) {
    KyrISpecObject_var placed = drawing.MakeFeature("DrwWelding", "placed", true);
    EXPECT_EQ("", Paste(placed, AsFeature(otherView.get())));
    EXPECT_EQ(0, otherView->IsComponent(placed.get()));
    EXPECT_TRUE(Dispatched(placed.get()).empty());
    EXPECT_EQ(0, Builds(placed));
    // Turning back is reported as a check and raises nothing, so this report is what tells the
    // case from a successful paste.
    const CheckReport placedAlready{"", "Element already aggregated",
                                    "Velmora\\Quillmark.m\\src\\KyrAnnDrwElementAdapter"};
    EXPECT_EQ(std::vector<CheckReport>{placedAlready}, Checks());
}

TEST_F(AnnotationPaste, WithoutATargetViewThePasteStopsQuietly) {
    KyrISpecObject_var annotation = NewAnnotation();
    KyrISpecObject_var loose = KyrDrwAnnotationFeature::Create("TestMarkupTarget", "loose", nullptr);
    EXPECT_EQ("", Paste(annotation, loose));
    EXPECT_FALSE(FatherOf(annotation));
    EXPECT_TRUE(Dispatched(annotation.get()).empty());
    EXPECT_EQ(2u, Checks().size());  // no sheet for the target, then no view for the paste
}

// Each step that fails makes the paste raise its own message, and the steps after it are not taken.
TEST_F(AnnotationPaste, EachFailedStepRaisesItsMessage) {
    // One way to break the paste: fail sets it up, message is the expected text without its class
    // prefix, and dispatched holds the events sent before the break. The later the failing step,
    // the longer that list: empty for aggregation and activation, {"Activate"} when Create fails,
    // both when the first leader cannot be read.
    struct Case {
        const char* what;
        std::function<void(PasteTest&, const KyrISpecObject_var&)> fail;
        const char* message;
        std::vector<std::string> dispatched;
    };
    const std::vector<Case> cases = {
        {"a view without an annotation set",
         [](PasteTest& test, const KyrISpecObject_var&) {
             test.ViewOf(test.drawing.view.get())->SetWithoutAnnSet(true);
         },
         "Impossible to aggregate",
         {}},
        {"a view refusing the addition",
         [](PasteTest& test, const KyrISpecObject_var&) { test.ViewOf(test.drawing.view.get())->SetAddFails(true); },
         "Impossible to aggregate",
         {}},
        {"activation",
         [](PasteTest&, const KyrISpecObject_var&) { KyrAnnModelToolbox::SetFailing("Activate"); },
         "Impossible to reactivate",
         {}},
        {"creation dispatch",
         [](PasteTest&, const KyrISpecObject_var&) { KyrAnnModelToolbox::SetFailing("Create"); },
         "Impossible to initialize visualization",
         {"Activate"}},
        {"an unreadable first leader",
         [](PasteTest&, const KyrISpecObject_var& annotation) {
             // The null entry is met when the first leader is read, after both dispatches, so two
             // events are expected although the paste raises and the build count stays 0.
             KyrDrwAnnotationStandIn::Of(annotation.get()).leaders.push_back(nullptr);
         },
         "Unpastable element",
         {"Activate", "Create"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These switches outlive a case. Left set, the refused addition of the second case would
        // make the activation case raise "Impossible to aggregate" before it reached its own step.
        KyrAnnModelToolbox::SetFailing(nullptr);
        ViewOf(drawing.view.get())->SetWithoutAnnSet(false);
        ViewOf(drawing.view.get())->SetAddFails(false);
        KyrISpecObject_var annotation = NewAnnotation();
        // Must come after the resets, which would undo it, and after the annotation exists, since
        // the last case changes its leaders.
        c.fail(*this, annotation);
        // The target is put into the view so that the paste can find a view from it; a target
        // without one would end the paste quietly, with no message to compare.
        KyrISpecObject_var markupTarget = drawing.MakeFeature("TestMarkupTarget", "target", false);
        ASSERT_EQ(S_OK, drawing.view->AddComponent(markupTarget.get()));
        EXPECT_EQ(std::string("KyrAnnBaseError: ") + c.message, Paste(annotation, markupTarget));
        EXPECT_EQ(c.dispatched, Dispatched(annotation.get()));
        EXPECT_EQ(0, Builds(annotation));
    }
}

TEST_F(AnnotationPaste, OntoItsOwnViewNothingIsReattachedButLeadersArePastedAndTheAnnotationBuilt) {
    // The annotation's own view is the one it is put in; pasting onto that view as a markupable element.
    ccp::Attach<KyrIDrwMarkupable, paste::Markupable>("View");
    KyrISpecObject_var annotation = NewAnnotation();
    KyrISpecObject_var element = drawing.MakeFeature("TestMarkupTarget", "element", true);
    // Re-attachment would cut the three leaders down to one and retarget the first, which points
    // at an element. The count of 3 and the 0 retargetings below show that neither happened.
    std::vector<KyrISpecObject_var> leaders = {AddLeader(annotation, element.get()), AddLeader(annotation),
                                               AddLeader(annotation)};
    EXPECT_EQ("", Paste(annotation, AsFeature(otherView.get())));
    EXPECT_EQ(3, KyrIDrwEltWithLeader_var(annotation.get())->GetNbLeader());
    EXPECT_TRUE(Operations(annotation).empty());
    for (const KyrISpecObject_var& leader : leaders) EXPECT_EQ(1u, LeaderTargets(leader).size());
    EXPECT_EQ(0, Retargetings(KyrDrwAnnotationStandIn::Of(leaders[0].get()).leaderPosition));
    EXPECT_EQ(1, Builds(annotation));
}

TEST_F(AnnotationPaste, OntoAMarkupableElementTheFirstLeaderAndThePositionFollowItTheOtherLeadersGo) {
    KyrISpecObject_var annotation = NewAnnotation();
    KyrISpecObject_var before = drawing.MakeFeature("TestMarkupTarget", "before", true);
    std::vector<KyrISpecObject_var> leaders = {AddLeader(annotation, before.get()), AddLeader(annotation, before.get()),
                                               AddLeader(annotation)};
    KyrIDrwAnnotation_var(annotation.get())
        ->SetAssociativePosition(before.get(), 2.5, true, KyrAssPositioningFree, KyrAssProjectingLocal);
    auto orientation = KyrAdopt(new KyrDrwAssociativeOrientation(before.get(), 0));
    KyrIDrwAnnotation_var(annotation.get())
        ->SetAssociativeOrientation(
            KyrIDrwAssociativeOrientation_var(static_cast<KyrIDrwAssociativeOrientation*>(orientation.get())));
    KyrISpecObject_var target = drawing.MakeFeature("TestMarkupTarget", "target", true);
    // The set-up itself called SetAssociativePosition, so the paste is judged against this
    // snapshot and not against an empty list. An equal list afterwards means that the existing
    // position was retargeted in place.
    const std::vector<std::string> callsBefore = Operations(annotation);

    EXPECT_EQ("", Paste(annotation, target));
    KyrIDrwEltWithLeader_var withLeader(annotation.get());
    // Of three leaders one is left. Another count ends the test here, because GetLeader, which
    // counts from 1, is then asked for that leader.
    ASSERT_EQ(1, withLeader->GetNbLeader());
    EXPECT_TRUE(Same(withLeader->GetLeader(1).get(), leaders[0].get()));
    EXPECT_TRUE(Same(FirstReference(KyrDrwAnnotationStandIn::Of(leaders[0].get()).leaderPosition).get(), target.get()));
    // The second leader pointed at an element too, but it was removed before anything was asked of it.
    EXPECT_TRUE(Same(FirstReference(KyrDrwAnnotationStandIn::Of(leaders[1].get()).leaderPosition).get(), before.get()));
    KyrIDrwAssociativePosition_var position;
    KyrIDrwAnnotation_var(annotation.get())->GetAssociativePosition(position);
    EXPECT_TRUE(Same(FirstReference(position).get(), target.get()));
    KyrBaseUnknown_var oriented;
    orientation->GetReference(oriented);
    EXPECT_TRUE(Same(oriented.get(), target.get()));
    // Counts the moves as well as the result: a second retargeting to the same target would leave
    // the reference right but show up here.
    EXPECT_EQ(1, orientation->retargetings);
    EXPECT_EQ(callsBefore, Operations(annotation));  // SetAssociativePosition is not used
    EXPECT_EQ(1u, LeaderTargets(leaders[0]).size());
    EXPECT_TRUE(LeaderTargets(leaders[1]).empty());
}

TEST_F(AnnotationPaste, AnAnnotationWithNothingToFollowIsPositionedOnTheTargetInTheModeOfItsKind) {
    ccp::Attach<KyrIDrwMarkupable, paste::Markupable>("DrwDimension");
    TestDimension dimension = DimensionBuilder::NewDimension(drawing);
    ASSERT_TRUE(KyrIDrwMarkupable_var(dimension.feature.get()));
    struct Case {
        const char* what;
        KyrISpecObject_var target;
        // The number expected after the operation's name: 5 when the target is a dimension, 0 for
        // the plain markupable element.
        int mode;
    };
    const std::vector<Case> cases = {
        {"a dimension", dimension.feature, 5},
        {"another markupable element", drawing.MakeFeature("TestMarkupTarget", "element", true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new annotation has no position or leader to retarget, so the paste has to set a
        // position itself, in exactly one call. An annotation that already has a position gets no
        // such call.
        KyrISpecObject_var annotation = NewAnnotation();
        EXPECT_EQ("", Paste(annotation, c.target));
        EXPECT_EQ(std::vector<std::string>{"SetAssociativePosition " + std::to_string(c.mode)}, Operations(annotation));
        KyrIDrwAssociativePosition_var position;
        KyrIDrwAnnotation_var(annotation.get())->GetAssociativePosition(position);
        EXPECT_TRUE(Same(FirstReference(position).get(), c.target.get()));
    }
}

TEST_F(AnnotationPaste, AFirstLeaderFollowingTheTargetKeepsTheAnnotationFromBeingPositionedOnIt) {
    KyrISpecObject_var annotation = NewAnnotation();
    KyrISpecObject_var before = drawing.MakeFeature("TestMarkupTarget", "before", true);
    // The annotation has a leader but no position of its own. Moving the leader to the target is
    // enough to attach it, so the list of operations stays empty.
    KyrISpecObject_var leader = AddLeader(annotation, before.get());
    KyrISpecObject_var target = drawing.MakeFeature("TestMarkupTarget", "target", true);
    EXPECT_EQ("", Paste(annotation, target));
    EXPECT_TRUE(Same(FirstReference(KyrDrwAnnotationStandIn::Of(leader.get()).leaderPosition).get(), target.get()));
    EXPECT_TRUE(Operations(annotation).empty());
}

TEST_F(AnnotationPaste, UnderASubSketchThePastedAnnotationIsIsolated) {
    ccp::Attach<KyrIAnnIsolate, ccp::Isolation>("DrwWelding");
    ViewOf(otherView.get())->SetSubSketch(true);
    KyrISpecObject_var annotation = NewAnnotation();
    EXPECT_EQ("", Paste(annotation, AsFeature(otherView.get())));
    // One entry means one isolation, asked for with mode 0. The outer parentheses keep the
    // preprocessor from splitting the macro argument at the comma between the template arguments.
    EXPECT_EQ(std::vector<int>{0}, (ccp::Double<KyrIAnnIsolate, ccp::Isolation>(annotation.get())->modes));
    // The counter-check: drawing.view is not made a sub-sketch here, so an annotation of the same
    // kind, with the same interface attached, must receive no isolation call.
    KyrISpecObject_var plain = NewAnnotation();
    EXPECT_EQ("", Paste(plain, AsFeature(drawing.view.get())));
    EXPECT_TRUE((ccp::Double<KyrIAnnIsolate, ccp::Isolation>(plain.get())->modes.empty()));
}
