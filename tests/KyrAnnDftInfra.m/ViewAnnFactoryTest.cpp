// The annotation factories of views: where a dimension request goes (the annotation modeler's dimension factory
// or the view's legacy services) for each type and setting of the new-dimension switches, the bad selection
// arrays, the older factory's modes and flags, and, in a view with its real legacy services, a distance, a
// dimension system and a break made through the view's factory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../KyrDrwDimension.m/CreationScene.h"
#include "DimensionBuilder.h"
#include "KyrAnnCalloutFactoryAdapter.h"
#include "KyrAnnDimFactory.h"
#include "KyrDimensionDefinition.h"
#include "KyrIAnnBaseFactory.h"
#include "KyrIDrwDressUpFactory.h"
#include "KyrIUnknownList.h"
#include "KyrIDftGDT.h"
#include "KyrIDftLeader.h"
#include "KyrIDftRough.h"
#include "KyrIDftWelding.h"
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwArrowStandIn.h"
#include "KyrDrwRecordAnnotation.h"
#include "KyrIAnnDimension.h"
#include "KyrDimSystemDefinition.h"
#include "KyrIAnnFactory.h"
#include "KyrIDrwAnnotationFactory.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrDrwView.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrNewDimActivation.h"
#include "KyrOsmSUHandler.h"
#include "contracts/TestDimSystem.h"

namespace {
// These two strings are the last member of the expected check reports. They tell which of the two
// factories reported, which matters because the older factory hands requests on to the view's.
const char* const kViewFactory = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEViewAnnFactory";
const char* const kOlderFactory = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationFactory";

// One request the view's legacy services were given.
struct LegacyRequest {
    // The members are filled by position in RecordingLegacyServices::CreateDrwDimension, so a
    // member added or moved here has to be added or moved in that initialiser too.
    int type = -1;
    int selections = 0;
    double* position = nullptr;
    int measuringMode = -1, representationMode = -1;
    KyrDrwDimDirection* direction = nullptr;
    int f1 = 0, f2 = 0;
    bool f3 = false;
    // Compared by address with the implementation behind the answered handle, to prove that the
    // caller got this very dimension. It stays null when the new feature does not give the
    // dimension interface.
    KyrBaseUnknown* made = nullptr;
};

// The list is a function static because the tests have no handle on the attached services object.
// It outlives a single test, so it has to be cleared before requests are counted.
std::vector<LegacyRequest>& LegacyRequests() {
    static std::vector<LegacyRequest> requests;
    return requests;
}

// The view's legacy services, recording what they are asked and answering a bare dimension of the view's
// container for a selection request; the other operations answer nothing.
class RecordingLegacyServices : public KyrIDrwViewLegacyServices {
public:
    // Like the other operations that answer nothing, this one leaves no record, so a request sent
    // here by mistake shows up as a missing entry in LegacyRequests.
    HRESULT CreateDimDimension(KyrDimensionDefinition*, KyrIDrwDimDimension_var&) override { return E_NOTIMPL; }
    // Copies the arguments into a record, instantiates a DrwDimension feature in the container of
    // the view and answers its dimension interface. Of the selections only the count is kept; a
    // test that needs their contents overrides this method and then calls it.
    KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                               double* position, KyrDrwDimMeasuringMode measuringMode,
                                               KyrDrwDimRepresentationMode representationMode,
                                               KyrDrwDimDirection* direction, int f1, int f2, bool f3) override {
        LegacyRequest request{
            int(type), selections.Size(), position, int(measuringMode), int(representationMode), direction, f1, f2, f3,
            nullptr};
        KyrISpecObject_var view(GetImpl());
        KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
        KyrISpecObject_var feature;
        KyrOsmSUHandler("DrwDimension", "", "DraftCatalog.feat").Instanciate(feature, container.get(), nullptr);
        KyrIDrwDimDimension_var made(feature.get());
        // The record is pushed as a copy, so made has to be filled in before the push. The test
        // for an empty handle comes first because GetImpl is called through it.
        request.made = made ? made->GetImpl() : nullptr;
        LegacyRequests().push_back(request);
        return made;
    }
    KyrIDrwDimDimension_var CreateDimension(KyrDrwDimType, KyrIDimRepresentation_var, KyrBaseUnknown_var,
                                            KyrBaseUnknown_var, KyrBaseUnknown_var, int, double*, int,
                                            KyrMathTransformation*, KyrISpecObject*) override {
        return nullptr;
    }
    HRESULT CreateDimension(KyrDimensionDefinition*, KyrIDrwDimDimension**) override { return E_NOTIMPL; }
    HRESULT CreateCustomDimension(KyrUnicodeString, KyrUnicodeString, KyrUnicodeString, KyrDimensionDefinition*,
                                  KyrIDrwDimDimension_var&) override {
        return E_NOTIMPL;
    }
};

// A pick that is not an annotation selection by its class.
class ForeignPick : public KyrAnnSelection {
public:
    // The class derives from KyrAnnSelection, so its address fits a selection array at compile
    // time. Answering only to its own name makes it foreign to a check that asks IsAKindOf for the
    // selection class.
    int IsAKindOf(const char* className) const override { return std::string(className) == "ForeignPick"; }
};

// Both factories are asked of the same view, so a test can send one request through either and
// compare the results. The picks belong to owned, while selections and the arrays in the tests
// hold bare pointers to them.
class ViewAnnFactory : public CreationScene {
protected:
    KyrIAnnFactory_var Factory() { return KyrIAnnFactory_var(drawing.view.get()); }
    KyrIDrwAnnotationFactory_var Older() { return KyrIDrwAnnotationFactory_var(drawing.view.get()); }

    // Has to run before the first request of a test that reads LegacyRequests; tests that skip it
    // work with the view's real legacy services. A failed ASSERT in here leaves only this helper,
    // not the test that called it.
    void RecordLegacyRoad() {
        LegacyRequests().clear();
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwViewLegacyServices, RecordingLegacyServices>("View", true)));
    }
    // Two points of the view 50 apart, picked where they lie.
    void TwoPoints() {
        Reset();
        Point({0.0, 0.0});
        Point({50.0, 0.0});
        requested = 0;
    }
    // Two picks without elements, the second one taken on 3D geometry when marked.
    void TwoPicks(bool marked) {
        // The route test calls this once for each row and expects exactly 2 selections every time,
        // so picks of the row before must not remain.
        Reset();
        for (int i = 0; i < 2; ++i) {
            owned.push_back(std::make_unique<KyrAnnSelection>());
            selections.Append(owned.back().get());
        }
        // Only the last pick is marked, so a search for the mark that looked at the first pick
        // alone would miss it.
        owned.back()->Set3DMark(marked);
    }
    // Keeps the order of creation, so comparing with {15, 0} checks which dimension was made first
    // as well as how many there were.
    static std::vector<int> AnnTypes() {
        std::vector<int> types;
        for (const KyrAnnDimCreation& c : KyrAnnDimFactory::Creations()) types.push_back(c.type);
        return types;
    }
};

// One request: the type asked, the switches, f1 and whether a selection carries the 3D mark; then the types
// the annotation modeler's factory was asked for (with their representation modes), the type the legacy
// services were asked for (-1 when not asked), and which of them answered the request.
struct Route {
    const char* what;
    // g is handed to SetNewDimActivation, with 0 to 3 used in the rows, and s to SetSlope. f1 is
    // passed on with the request and also decides whether the picks are searched for the 3D mark.
    int type, g, s, f1;
    bool marked;
    // Two parallel lists in order of creation: annModes[i] is the representation mode expected for
    // annTypes[i].
    std::vector<int> annTypes, annModes;
    // Holds the type as the caller asked for it, because the folding of 7 and 8 to 5 and of 11 and
    // 12 to 9 applies to the annotation road alone.
    int legacyType;
    enum { None, Ann, Legacy } result;
};

// Every row asks for representation mode 4, yet a type 15 is expected in mode 1. In the last row,
// type 12 with g = 3 and s = 1 gives a 15 in mode 1, then a 9 in mode 4, then a legacy request for
// the unfolded 12; the answer is the 9.
const Route kRoutes[] = {
    {"off: the legacy road", 0, 0, 0, 1, false, {}, {}, 0, Route::Legacy},
    {"off, a 3D-marked pick with f1 = 1: the annotation road", 0, 0, 0, 1, true, {0}, {4}, -1, Route::Ann},
    {"off, a 3D-marked pick with f1 = 0: not scanned", 0, 0, 0, 0, true, {}, {}, 0, Route::Legacy},
    {"off, slope alone changes nothing", 0, 0, 1, 1, false, {}, {}, 0, Route::Legacy},
    {"a type 15 goes to the annotation road in mode 1", 15, 0, 0, 1, false, {15}, {1}, -1, Route::Ann},
    {"a type 15 with both switches on is made once", 15, 1, 1, 1, false, {15}, {1}, -1, Route::Ann},
    {"a type 15 at 3 has no legacy twin", 15, 3, 0, 1, false, {15}, {1}, -1, Route::Ann},
    {"both switches on: a type 15 beside the type asked", 0, 1, 1, 1, false, {15, 0}, {1, 4}, -1, Route::Ann},
    {"on: 7 is made as 5", 7, 1, 0, 1, false, {5}, {4}, -1, Route::Ann},
    {"on: 8 is made as 5", 8, 1, 0, 1, false, {5}, {4}, -1, Route::Ann},
    {"on: 11 is made as 9", 11, 1, 0, 1, false, {9}, {4}, -1, Route::Ann},
    {"on: 12 is made as 9", 12, 1, 0, 1, false, {9}, {4}, -1, Route::Ann},
    {"on: 4 stays 4", 4, 2, 0, 0, false, {4}, {4}, -1, Route::Ann},
    {"off: 7 reaches the legacy road unfolded", 7, 0, 0, 1, false, {}, {}, 7, Route::Legacy},
    {"off: 12 reaches the legacy road unfolded", 12, 0, 0, 1, false, {}, {}, 12, Route::Legacy},
    {"at 3: both roads, the legacy one unfolded and not answered", 7, 3, 0, 1, false, {5}, {4}, 7, Route::Ann},
    {"at 3 with slope: 15, the type folded, and the legacy road", 12, 3, 1, 0, false, {15, 9}, {1, 4}, 12, Route::Ann},
};

TEST_F(ViewAnnFactory, RoutesEachRequestByTypeSwitchesAndThe3DMark) {
    RecordLegacyRoad();
    KyrIAnnFactory_var factory = Factory();
    ASSERT_TRUE(factory);
    double at[2] = {3.0, 4.0};
    // The address of the array serves as a distinct non-null pointer. With a null one the checks
    // could not tell a direction that was dropped from one that was handed on.
    KyrDrwDimDirection* direction = reinterpret_cast<KyrDrwDimDirection*>(&at);  // passed through, never read
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.what);
        // Both journals are emptied for each row, because the row checks their exact size and
        // takes their first or last entry.
        KyrAnnDimFactory::Creations().clear();
        LegacyRequests().clear();
        // The switches are set in every row, zeros included, since they are static and would
        // otherwise keep the values of the row before.
        KyrNewDimActivation::SetNewDimActivation(r.g);
        KyrNewDimActivation::SetSlope(r.s);
        TwoPicks(r.marked);

        // The measuring mode 3, representation mode 4 and f2 = 7 all differ, so two arguments
        // handed on in the wrong places would show in the records.
        KyrIDrwDimDimension_var made =
            factory->CreateDimensionFromSelections(KyrDrwDimType(r.type), selections, at, KyrDrwDimMeasuringMode(3),
                                                   KyrDrwDimRepresentationMode(4), direction, r.f1, 7, true);

        EXPECT_EQ(r.annTypes, AnnTypes());
        for (size_t i = 0; i < KyrAnnDimFactory::Creations().size(); ++i) {
            const KyrAnnDimCreation& c = KyrAnnDimFactory::Creations()[i];
            // A mismatch in the comparison of types above does not stop the test, so there may be
            // more creations than expected modes. The bound keeps the index inside annModes.
            if (i < r.annModes.size()) {
                EXPECT_EQ(r.annModes[i], c.representationMode) << i;
            }
            EXPECT_EQ(3, c.measuringMode);
            EXPECT_EQ(nullptr, c.direction) << "the annotation road never gets the direction";
            EXPECT_EQ(at, c.position);
            // Both picks arrive even when only the second one carries the mark: the mark chooses
            // the road and does not filter the list.
            EXPECT_EQ(2, c.selections);
            EXPECT_EQ(r.f1, c.f1);
            EXPECT_EQ(7, c.f2);
            EXPECT_EQ(drawing.view->GetImpl(), c.object);
            EXPECT_NE(nullptr, c.made);
        }
        if (r.legacyType < 0) {
            EXPECT_TRUE(LegacyRequests().empty());
        } else {
            // An ASSERT, because front() on an empty vector is undefined. The exact count also
            // shows that the legacy services were asked only once.
            ASSERT_EQ(1u, LegacyRequests().size());
            const LegacyRequest& l = LegacyRequests().front();
            EXPECT_EQ(r.legacyType, l.type);
            EXPECT_EQ(3, l.measuringMode);
            EXPECT_EQ(4, l.representationMode);
            EXPECT_EQ(direction, l.direction);
            EXPECT_EQ(at, l.position);
            EXPECT_EQ(r.f1, l.f1);
            EXPECT_EQ(7, l.f2);
            EXPECT_TRUE(l.f3);
        }
        switch (r.result) {
            case Route::Ann:
                ASSERT_TRUE(made);
                // The last creation is the one answered. With both switches on and type 0 asked,
                // the list is {15, 0}: the caller gets the 0, and the 15 stays behind in the view.
                EXPECT_EQ(KyrAnnDimFactory::Creations().back().made, made->GetImpl());
                EXPECT_TRUE(KyrIAnnDimension_var(made.get()));
                break;
            case Route::Legacy:
                ASSERT_TRUE(made);
                // At g = 0 the caller gets the legacy dimension itself. At g = 3 the legacy
                // request is made as well, but that row takes the branch above and expects the
                // annotation one.
                EXPECT_EQ(LegacyRequests().back().made, made->GetImpl());
                break;
            case Route::None:
                EXPECT_FALSE(made);
                break;
        }
        // Whichever road was taken, no annotation factory object may still exist once the row is
        // done.
        EXPECT_EQ(0, KyrAnnDimFactory::Alive());
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(ViewAnnFactory, BothSwitchesOnLeaveTheType15DimensionInTheView) {
    RecordLegacyRoad();
    KyrNewDimActivation::SetNewDimActivation(1);
    KyrNewDimActivation::SetSlope(1);
    TwoPicks(false);
    // Counted after the picks and just before the request, so the difference comes from the
    // request alone.
    const int before = Features();
    KyrIDrwDimDimension_var made =
        Factory()->CreateDimensionFromSelections(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 0, 0, false);
    ASSERT_TRUE(made);
    ASSERT_EQ(2u, KyrAnnDimFactory::Creations().size());
    // The 15 is created before the type asked, so it is the first entry. The caller gets no handle
    // to it, which is why it has to be found through the journal.
    KyrBaseUnknown* extra = KyrAnnDimFactory::Creations().front().made;
    ASSERT_NE(nullptr, extra);
    EXPECT_NE(extra, made->GetImpl());
    // Two features are added: the unasked 15 and the 0 that is answered. With the first switch at
    // 1 the legacy road adds none.
    EXPECT_EQ(before + 2, Features());
    // Both are the view's.
    for (KyrBaseUnknown* dimension : {extra, made->GetImpl()}) {
        KyrISpecObject_var feature(dimension);
        ASSERT_TRUE(feature);
        KyrISpecObject_var father = KyrAdopt(feature->GetFather());
        EXPECT_TRUE(father);
    }
}

TEST_F(ViewAnnFactory, AFailedAnnotationFactoryAnswersNullAndLeavesNoFactory) {
    RecordLegacyRoad();
    // Type 15 takes the annotation road whatever the switches say, so the refusal is certain to be
    // met.
    KyrAnnDimFactory::SetRefusing(true);
    TwoPicks(false);
    KyrIDrwDimDimension_var made =
        Factory()->CreateDimensionFromSelections(KyrDrwDimType(15), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    EXPECT_FALSE(made);
    // The refused request is still recorded. That shows the null answer comes from the factory
    // that was asked and not from an earlier exit.
    EXPECT_EQ(1u, KyrAnnDimFactory::Creations().size());
    EXPECT_EQ(0, KyrAnnDimFactory::Alive());
}

// Bad arrays: a count outside 1 to 3 or a null array reports twice, a null or foreign entry once; each gives a
// null dimension and asks no factory.
TEST_F(ViewAnnFactory, BadSelectionArraysAreReportedAndRefused) {
    RecordLegacyRoad();
    KyrAnnSelection first, second;
    ForeignPick foreign;
    // Four good entries, so the rows with a count of 0 or 4 are wrong in their count alone and
    // reading the array up to that count stays within bounds.
    KyrAnnSelection* four[4] = {&first, &second, &first, &second};
    KyrAnnSelection* withNull[2] = {&first, nullptr};
    KyrAnnSelection* withForeign[2] = {&first, &foreign};
    // The three members are the kind of check, its message and the source that reported it. Both
    // kinds used here carry an empty message.
    const CheckReport count{"BOOL IS FALSE", "", kViewFactory}, null{"ON POINTER ", "", kViewFactory};
    struct Bad {
        const char* what;
        KyrAnnSelection** array;
        int count;
        std::vector<CheckReport> checks;
    };
    // The order inside checks matters. A null array first reports the pointer and then the false
    // condition, while a bad count reports the same condition twice.
    const Bad bad[] = {
        {"no selection", four, 0, {count, count}},           {"four selections", four, 4, {count, count}},
        {"a null array", nullptr, 2, {null, count}},         {"a null second entry", withNull, 2, {count}},
        {"a foreign second entry", withForeign, 2, {count}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Reports add up until they are cleared, so without this a row would also be compared with
        // those of the rows before it.
        ClearChecks();
        KyrIDrwDimDimension_var made = Factory()->CreateDimensionFromSelectionArray(
            KyrDrwDimType(0), b.array, b.count, nullptr, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3),
            nullptr, 0, 0, false);
        EXPECT_FALSE(made);
        EXPECT_EQ(b.checks, Checks());
        // The journals are not cleared inside the loop, so being empty here covers this row and
        // all the earlier ones.
        EXPECT_TRUE(LegacyRequests().empty());
        EXPECT_TRUE(KyrAnnDimFactory::Creations().empty());
    }
    // A good array of three reaches the legacy road with its three picks.
    KyrAnnSelection* three[3] = {&first, &second, &first};
    // The last bad row left its report behind, and the good array is expected to end with none.
    ClearChecks();
    EXPECT_TRUE(Factory()->CreateDimensionFromSelectionArray(KyrDrwDimType(0), three, 3, nullptr,
                                                             KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3),
                                                             nullptr, 0, 0, false));
    // This is the first legacy request of the whole test, as the refused arrays added none.
    ASSERT_EQ(1u, LegacyRequests().size());
    EXPECT_EQ(3, LegacyRequests().front().selections);
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// No recording services are attached here, so the view's own legacy services do the work. The
// picks at (0, 0) and (50, 0) give a value of 50, and the two points expected for the result lie 5
// above them.
TEST_F(ViewAnnFactory, TheLegacyRoadBuildsADistanceOfFifty) {
    TwoPoints();
    KyrIDrwDimDimension_var dimension =
        Factory()->CreateDimensionFromSelections(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    // Streaming the collected reports shows why no dimension was made when this fails.
    ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
    EXPECT_EQ(0, dimension->GetDimType());
    ExpectBuilt(dimension.get(), 50.0, {0.0, 5.0}, {50.0, 5.0});
    // The view's own legacy services made its constraint in the view.
    ASSERT_EQ(1u, ViewServicesJournal::Dimensional().size());
    EXPECT_EQ(drawing.view->GetImpl(), ViewServicesJournal::Dimensional().front().view);
    EXPECT_NE(nullptr, ViewServicesJournal::Dimensional().front().made);
    // The switches are not turned on in this test, so the request must not touch the annotation
    // modeler's factory.
    EXPECT_TRUE(KyrAnnDimFactory::Creations().empty());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// The first-flag form stands for f1 = 1 and f2 = 0, and its single mode 3 serves as both modes.
// That equals the request of the test before, so the same value and points are expected.
TEST_F(ViewAnnFactory, TheOlderFactoryReachesTheSameDistanceThroughItsArray) {
    TwoPoints();
    KyrAnnSelection* array[2] = {owned[0].get(), owned[1].get()};
    KyrIDrwDimDimension_var dimension =
        Older()->CreateDimensionWithFirstFlag(array, 2, KyrDrwDimType(0), nullptr, 3, nullptr);
    ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
    ExpectBuilt(dimension.get(), 50.0, {0.0, 5.0}, {50.0, 5.0});
}

// A system and a break of a real distance, both made through the view's factory; the system is the library's
// own, its line-up the recording double. The view keeps its annotations in a dress-up, the owner a system
// takes its members from.
TEST_F(ViewAnnFactory, ASystemAndABreakOfADistanceThroughTheView) {
    // The recording line-up has to be in place before the system is created, because the creation
    // itself makes the calls that are read from it later.
    TestDimSystem::AttachLineUp();
    // CreateDressUp is called on the class itself, so the implementation behind the handle is cast
    // to it.
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    // Made before the dimension and the system, since the system is expected to end up with this
    // dress-up as its father.
    KyrSpecObject* dressUp = view->CreateDressUp();
    ASSERT_NE(nullptr, dressUp);
    TwoPoints();
    KyrIDrwDimDimension_var dimension =
        Factory()->CreateDimensionFromSelections(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    ASSERT_TRUE(dimension);

    // The 2 and the offset of 7.5 set here have to come back from the finished system as its type
    // and its positioning gap.
    KyrDimSystemDefinition definition(2);
    definition.SetValueOffset(7.5);
    KyrIDrwDimSystem* system = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateDimensionSystem(dimension.get(), &definition, &system));
    ASSERT_NE(nullptr, system);
    KyrIDrwDimSystem_var held = KyrAdopt(system);
    KyrListValKyrBaseUnknown_var members;
    ASSERT_EQ(S_OK, held->GetDimensions(members));
    // An ASSERT, because members[1] is read next. This list counts from 1, so that is its first
    // and only entry.
    ASSERT_EQ(1, members.Size());
    EXPECT_EQ(dimension->GetImpl(), members[1]->GetImpl());
    KyrISpecAttrAccess_var access(held.get());
    ASSERT_TRUE(access);
    // Reads the stored attribute list directly, so the member is shown to be kept in the feature
    // and not merely returned by GetDimensions.
    EXPECT_EQ(1, access->GetListSize(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList()));
    KyrIDrwDimSystemMdl_var model(held.get());
    int type = -1;
    double gap = 0.0;
    EXPECT_EQ(S_OK, model->GetSystemType(type));
    EXPECT_EQ(S_OK, model->GetPositioningGap(gap));
    EXPECT_EQ(2, type);
    EXPECT_DOUBLE_EQ(7.5, gap);
    TestDimSystemMembers& record = TestDimSystem::Of(held.get());
    // The line-up was given this one dimension and nothing else. Of its calls only the last is
    // fixed, so the system may make others before AlignValues.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension->GetImpl()}, record.added);
    EXPECT_EQ("AlignValues", record.calls.back());
    // The system is the dress-up's, the dimension the system's.
    KyrISpecObject_var feature(held.get());
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    ASSERT_TRUE(father);
    // Handles to one object can hold different interfaces, so identity is compared on the
    // implementation behind them.
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(dressUp)->GetImpl(), father->GetImpl());
    KyrISpecObject_var dimensionFeature(dimension.get());
    KyrISpecObject_var dimensionFather = KyrAdopt(dimensionFeature->GetFather());
    // Once it is a member, the dimension has the system as its direct father, and the dress-up is
    // one step further up.
    EXPECT_EQ(feature->GetImpl(), dimensionFather->GetImpl());

    KyrIDrwAnnBroken_var broken;
    // The break is made on a dimension that already belongs to a system, so membership must not
    // prevent it.
    ASSERT_EQ(S_OK, Factory()->CreateAnnotationBreakOnComponent(dimension.get(), broken));
    ASSERT_TRUE(broken);
    // The return codes of the two getters are not looked at, so the start values differ from the
    // expected 1 and a getter that writes nothing is noticed.
    int kind = 0, context = -1;
    broken->GetBrokenType(kind);
    broken->GetContextFlag(context);
    EXPECT_EQ(1, kind);
    EXPECT_EQ(1, context);
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(ViewAnnFactory, ASystemRefusedAnswersEFailAndNoSystem) {
    KyrDimSystemDefinition symmetric(4);
    TestDimension radius = DimensionBuilder::NewDressedDimension(drawing, 5);
    KyrIDrwDimDimension_var dimension(radius.feature.get());
    ASSERT_TRUE(dimension);
    KyrDimSystemDefinition stacked(2);
    // A pointer that must not be followed: it is there only to be non-null, so that finding null
    // afterwards proves the call wrote to it.
    KyrIDrwDimSystem* system = reinterpret_cast<KyrIDrwDimSystem*>(&stacked);  // cleared on refusal
    EXPECT_EQ(E_FAIL, Factory()->CreateDimensionSystem(dimension.get(), &stacked, &system));
    EXPECT_EQ(nullptr, system);
    // A missing dimension gets the same E_FAIL as one that does not suit the system.
    EXPECT_EQ(E_FAIL, Factory()->CreateDimensionSystem(nullptr, &symmetric, &system));
}

// The older factory: its dimension mode as both modes, its four array forms' flags, its elements made into
// selections, and its refusals.
TEST_F(ViewAnnFactory, TheOlderModeGivesBothModes) {
    RecordLegacyRoad();
    KyrAnnSelection first;
    KyrAnnSelection* array[1] = {&first};
    struct Mode {
        int older, measuring, representation;
    };
    // Only the older mode 6 is split, into measuring mode 3 and representation mode 6. The others
    // are used for both, for example 4 as 4 and 4.
    for (const Mode& m : {Mode{4, 4, 4}, Mode{5, 5, 5}, Mode{6, 3, 6}, Mode{0, 0, 0}}) {
        SCOPED_TRACE(m.older);
        LegacyRequests().clear();
        // The returned dimension is dropped on purpose, as the test reads only the recorded
        // request.
        Older()->CreateDimensionWithoutFlags(array, 1, KyrDrwDimType(0), nullptr, m.older, nullptr);
        ASSERT_EQ(1u, LegacyRequests().size());
        EXPECT_EQ(m.measuring, LegacyRequests().front().measuringMode);
        EXPECT_EQ(m.representation, LegacyRequests().front().representationMode);
    }
}

TEST_F(ViewAnnFactory, TheFourArrayFormsDifferOnlyInTheirFlags) {
    RecordLegacyRoad();
    KyrAnnSelection first;
    KyrAnnSelection* array[1] = {&first};
    double at[2] = {1.0, 2.0};
    KyrDrwDimDirection* direction = reinterpret_cast<KyrDrwDimDirection*>(&at);
    // One member pointer type for all four forms lets a single loop call them with the same
    // arguments, so any difference in the record comes from the form. The call is still virtual
    // and reaches the factory behind the interface.
    typedef KyrIDrwDimDimension_var (KyrIDrwAnnotationFactory::*Form)(KyrAnnSelection**, int, KyrDrwDimType, double*,
                                                                      int, KyrDrwDimDirection*);
    struct Flags {
        const char* what;
        Form form;
        int f1, f2;
    };
    const Flags forms[] = {
        {"first flag", &KyrIDrwAnnotationFactory::CreateDimensionWithFirstFlag, 1, 0},
        {"no flag", &KyrIDrwAnnotationFactory::CreateDimensionWithoutFlags, 0, 0},
        {"both flags", &KyrIDrwAnnotationFactory::CreateDimensionWithBothFlags, 1, 1},
        {"second flag", &KyrIDrwAnnotationFactory::CreateDimensionWithSecondFlag, 0, 1},
    };
    KyrIDrwAnnotationFactory_var older = Older();
    for (const Flags& f : forms) {
        SCOPED_TRACE(f.what);
        LegacyRequests().clear();
        ((*older).*f.form)(array, 1, KyrDrwDimType(4), at, 2, direction);
        ASSERT_EQ(1u, LegacyRequests().size());
        const LegacyRequest& l = LegacyRequests().front();
        EXPECT_EQ(4, l.type);
        EXPECT_EQ(at, l.position);
        EXPECT_EQ(direction, l.direction);
        EXPECT_EQ(f.f1, l.f1);
        EXPECT_EQ(f.f2, l.f2);
        // None of the four forms sets the third flag, whatever the other two are.
        EXPECT_FALSE(l.f3);
    }
}

TEST_F(ViewAnnFactory, TheOlderFactoryMakesSelectionsOfTheElementsGiven) {
    // The picks reach the annotation road, whose records keep only their count; the selections are checked
    // through a legacy road that reads them.
    struct Seen {
        // Four parallel lists with one entry for each selection read. The reader pushes to all of
        // them even when the element or the point is missing, so equal indexes belong together.
        std::vector<KyrBaseUnknown*> elements;
        std::vector<bool> picked;
        std::vector<KyrMathPoint2D> points;
        std::vector<int> infos;
    };
    // A member function of a local class cannot use the automatic variables of the function around
    // it, so the results go into a static. It is reset at once, because a static would keep the
    // entries of an earlier run of this test.
    static Seen seen;
    seen = Seen();
    class Reading : public RecordingLegacyServices {
    public:
        KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                                   double* position, KyrDrwDimMeasuringMode measuringMode,
                                                   KyrDrwDimRepresentationMode representationMode,
                                                   KyrDrwDimDirection* direction, int f1, int f2, bool f3) override {
            // The selection list counts from 1, unlike the vectors that are filled from it.
            for (int i = 1; i <= selections.Size(); ++i) {
                KyrBaseUnknown* element = selections[i]->GetElement();
                seen.elements.push_back(element ? element->GetImpl() : nullptr);
                KyrMathPoint2D point;
                // Whether the read succeeds is what counts: it tells a selection that was given a
                // point from one that was not.
                seen.picked.push_back(SUCCEEDED(selections[i]->GetPoint(point)));
                seen.points.push_back(point);
                KyrAnnInfo info;
                selections[i]->GetInfo(info);
                seen.infos.push_back(int(info));
            }
            // The qualified call runs the base version, which records the request and makes the
            // dimension; an unqualified one would come back to this override without end.
            return RecordingLegacyServices::CreateDrwDimension(type, selections, position, measuringMode,
                                                               representationMode, direction, f1, f2, f3);
        }
    };
    // Done by hand, because RecordLegacyRoad would attach the plain recorder in place of the
    // reading one.
    LegacyRequests().clear();
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwViewLegacyServices, Reading>("View", true)));
    KyrBaseUnknown_var e2 = drawing.MakeFeature("Point2D"), e3 = drawing.MakeFeature("Point2D");
    double p2[2] = {2.0, 20.0}, p3[2] = {3.0, 30.0};
    // The first element is null and the other two are given with their points. Only those two
    // become selections, in the order given, so the empty place is skipped and leaves no blank
    // entry.
    KyrIDrwDimDimension_var made = Older()->CreateDimensionFromElements(KyrDrwDimType(0), nullptr, nullptr, nullptr,
                                                                        e2.get(), p2, e3.get(), p3, 6);
    EXPECT_TRUE(made);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{e2->GetImpl(), e3->GetImpl()}), seen.elements);
    EXPECT_EQ((std::vector<bool>{true, true}), seen.picked);
    EXPECT_EQ(20.0, seen.points[0].GetY());
    EXPECT_EQ(30.0, seen.points[1].GetY());
    EXPECT_EQ((std::vector<int>{2, 2}), seen.infos);
    ASSERT_EQ(1u, LegacyRequests().size());
    // Mode 6 is split into 3 and 6 here as it is for the array forms, and the flags are those of
    // the first-flag form.
    EXPECT_EQ(3, LegacyRequests().front().measuringMode);
    EXPECT_EQ(6, LegacyRequests().front().representationMode);
    EXPECT_EQ(1, LegacyRequests().front().f1);
    EXPECT_EQ(0, LegacyRequests().front().f2);

    // An element without its point makes a selection without a point; no element makes nothing.
    seen = Seen();
    // The element now stands in the first place and has no point. Exactly one selection results,
    // and its picked entry is false.
    Older()->CreateDimensionFromElements(KyrDrwDimType(0), nullptr, e2.get(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr, 3);
    EXPECT_EQ((std::vector<bool>{false}), seen.picked);
    // The call before left a request, which would hide whether the next one sends any. That next
    // call gives three points and no element.
    LegacyRequests().clear();
    EXPECT_FALSE(
        Older()->CreateDimensionFromElements(KyrDrwDimType(0), nullptr, nullptr, p2, nullptr, p2, nullptr, p3, 3));
    EXPECT_TRUE(LegacyRequests().empty());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(ViewAnnFactory, TheOlderViewTextRefusesKindsOutsideZeroToSeven) {
    KyrBaseUnknown_var made;
    // The values just outside either end of the accepted range of 0 to 7.
    for (int kind : {8, -1}) {
        SCOPED_TRACE(kind);
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, Older()->CreateViewText(kind, nullptr, nullptr, made));
        EXPECT_EQ((std::vector<CheckReport>{{"", "Invalid View type", kOlderFactory}}), Checks());
    }
}
}  // namespace

// The other annotations of the view factory, each made by its per-type factory over the view.
namespace {

// Works like the fixture above but on a plain drawing, without a list of picks. What the factories
// were asked is read back from the journal of KyrAnnTypedFeatureFactory.
class ViewAnnotations : public VelmoraTest {
protected:
    KyrIAnnFactory_var Factory() { return KyrIAnnFactory_var(drawing.view.get()); }
    // Needs at least one recorded request, since back() on an empty vector is undefined. The
    // reference may dangle after the next request, so the tests fetch it anew each time.
    static const KyrAnnTypedRequest& Last() { return KyrAnnTypedFeatureFactory::Requests().back(); }
    // The feature was made in the view.
    void ExpectInView(KyrBaseUnknown* made) {
        KyrISpecObject_var feature(made);
        ASSERT_TRUE(feature);
        KyrISpecObject_var father = KyrAdopt(feature->GetFather());
        ASSERT_TRUE(father);
        // Compares the implementations, because the father and the view are reached through
        // different interfaces.
        EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
    }
    TestDrawing drawing;
};

TEST_F(ViewAnnotations, AnArrowGetsItsPointsAndComponentsTheOtherWayRound) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    double p1[2] = {0.0, 0.0}, p2[2] = {10.0, 0.0};
    KyrBaseUnknown_var c1 = drawing.MakeFeature("Point2D"), c2 = drawing.MakeFeature("Point2D");
    KyrIDftArrow* arrow = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateArrow(4, p1, p2, &arrow, c1.get(), c2.get()));
    KyrIDftArrow_var held = KyrAdopt(arrow);
    ASSERT_TRUE(held);
    ASSERT_EQ(1u, KyrAnnTypedFeatureFactory::Requests().size());
    EXPECT_EQ("KyrDrwArrowFactory", Last().factory);
    // The numbers are the second point, the first point, the 4 given as first argument, and a 0
    // that the caller did not pass.
    EXPECT_EQ((std::vector<double>{10.0, 0.0, 0.0, 0.0, 4.0, 0.0}), Last().numbers);
    // The same exchange as for the numbers: p2 comes before p1 and c2 before c1. Each component
    // therefore stays with its own point.
    EXPECT_EQ((std::vector<const void*>{p2, p1, c2.get(), c1.get()}), Last().pointers);
    EXPECT_EQ(held->GetImpl(), Last().made);
    ExpectInView(held.get());
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
}

TEST_F(ViewAnnotations, ADatumFeatureWithItsLabel) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DftDatumFeature", KyrStandInDatumFeature));
    KyrIDrwDatumFeature_var datum = Factory()->CreateDatumFeatureWithLabel(1.0, 2.0, 3.0, 4.0, "A");
    ASSERT_TRUE(datum);
    // The label is read back from the text of the created feature, so it was really set there and
    // not only passed along.
    EXPECT_EQ("A", std::string(KyrDrwRecordText::Content(datum.get()).ConvertToChar()));
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0, 4.0}), Last().numbers);
    // Built over the view itself.
    EXPECT_EQ(drawing.view->GetImpl(), Last().object);
    ExpectInView(datum.get());
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
}

TEST_F(ViewAnnotations, ADatumTargetWithEmptyTextsStillGetsItsInteger) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DftDatumTarget", KyrStandInDatumTarget));
    KyrIDrwDatumTarget_var target = Factory()->CreateDatumTargetWithTexts(0.0, 0.0, 5.0, 5.0, "", "", 7);
    ASSERT_TRUE(target);
    // The 7 follows two empty texts in the call. It must reach the feature all the same, so
    // setting it may not depend on a text being given.
    EXPECT_EQ(7, KyrDrwAnnotationStandIn::Of(target.get()).diameter);
    ExpectInView(target.get());
}

TEST_F(ViewAnnotations, AViewTextAndACoordinateDimensionGetTheirArguments) {
    KyrBaseUnknown_var c1 = drawing.MakeFeature("Point2D"), c2 = drawing.MakeFeature("Point2D");
    KyrBaseUnknown_var text;
    ASSERT_EQ(S_OK, Factory()->CreateViewText(KyrIAnnFactory::AnnViewType(3), c1.get(), c2.get(), text));
    ASSERT_TRUE(text);
    EXPECT_EQ("KyrAnnViewTextFactory", Last().factory);
    EXPECT_EQ((std::vector<double>{3.0}), Last().numbers);
    // The first pointer is null, and the two components follow in the order of the call.
    EXPECT_EQ((std::vector<const void*>{nullptr, c1.get(), c2.get()}), Last().pointers);
    ExpectInView(text.get());

    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DftCoordDimension", KyrStandInCoordDimension));
    double p1[2] = {1.0, 1.0}, p2[2] = {2.0, 3.0};
    KyrIDftCoordDimension* coord = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateCoordDimension(p1, c1.get(), p2, 1, &coord));
    KyrIDftCoordDimension_var held = KyrAdopt(coord);
    ASSERT_TRUE(held);
    EXPECT_EQ((std::vector<double>{1.0, 1.0, 2.0, 3.0, 1.0}), Last().numbers);
    // The recorded order differs from that of the call, where the component stands between the two
    // points: here it comes first.
    EXPECT_EQ((std::vector<const void*>{c1.get(), p1, p2}), Last().pointers);
}

TEST_F(ViewAnnotations, ARefusingFactoryMakesNothingAndTheOlderFactoryPassesItsAnswerOn) {
    // Refusal is switched on for one factory by name, and all three requests below go through that
    // one.
    KyrAnnTypedFeatureFactory::SetRefusing("KyrDftDatumFeatureFactory", true);
    const int before = KyrSpecContainer::FromComponent(drawing.container)->FeatureCount();
    double p[2] = {0.0, 0.0};
    // Set to a non-null address that must not be followed, so the null found after the call shows
    // that a refusal clears the output.
    KyrIDftDatumFeature* datum = reinterpret_cast<KyrIDftDatumFeature*>(p);
    EXPECT_EQ(E_FAIL, Factory()->CreateDatumFeature(p, p, &datum));
    EXPECT_EQ(nullptr, datum);
    EXPECT_FALSE(Factory()->CreateDatumFeatureWithLabel(0.0, 0.0, 1.0, 1.0, "B"));
    KyrIDrwAnnotationFactory_var older(drawing.view.get());
    EXPECT_EQ(E_FAIL, older->CreateDatumFeature(p, p, &datum));
    EXPECT_EQ(before, KyrSpecContainer::FromComponent(drawing.container)->FeatureCount());
    // Each refused request is still recorded: one from the plain form, one from the labelled form
    // and one from the older factory. All three got as far as the per-type factory, and the
    // feature count did not change.
    EXPECT_EQ(3u, KyrAnnTypedFeatureFactory::Requests().size());
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
}
TEST_F(ViewAnnotations, ARoughnessAGeometricalToleranceAndAWeldingAreMadeInTheView) {
    double at[2] = {5.0, 6.0}, other[2] = {7.0, 8.0};
    KyrIDftRough* rough = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateRoughness(at, &rough));
    KyrIDftRough_var heldRough = KyrAdopt(rough);
    EXPECT_EQ("KyrDftRoughFactory", Last().factory);
    EXPECT_EQ((std::vector<double>{5.0, 6.0}), Last().numbers);
    ExpectInView(heldRough.get());

    KyrIDftLeader* leader = nullptr;
    KyrIDftGDT* gdt = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateGDT(2, at, other, &leader, &gdt));
    KyrIDftLeader_var heldLeader = KyrAdopt(leader);
    KyrIDftGDT_var heldGdt = KyrAdopt(gdt);
    ASSERT_TRUE(heldGdt);
    // The leading 2 is the first argument of the call, followed by the two points as x and y
    // pairs.
    EXPECT_EQ((std::vector<double>{2.0, 5.0, 6.0, 7.0, 8.0}), Last().numbers);
    ExpectInView(heldGdt.get());

    KyrBaseUnknown_var c1 = drawing.MakeFeature("Point2D"), c2 = drawing.MakeFeature("Point2D");
    KyrIDftWelding* welding = nullptr;
    ASSERT_EQ(S_OK, Factory()->CreateWelding(at, &welding, c1.get(), c2.get()));
    KyrIDftWelding_var heldWelding = KyrAdopt(welding);
    // The position is handed on as the caller's own pointer, ahead of the two components, so the
    // comparison is by address and not by value.
    EXPECT_EQ((std::vector<const void*>{at, c1.get(), c2.get()}), Last().pointers);
    ExpectInView(heldWelding.get());
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
}

// The four callouts set their extremity symbols first; a refused setting is reported and makes nothing.
TEST_F(ViewAnnotations, CalloutsTakeTheirSymbolsFirst) {
    KyrBaseUnknown_var component = drawing.MakeFeature("Point2D");
    KyrBaseUnknown_var s1 = drawing.MakeFeature("Point2D"), s2 = drawing.MakeFeature("Point2D");
    const KyrMathPoint2D a(1.0, 2.0), b(3.0, 4.0);
    // One row for each callout method. The function member hides their different signatures, so
    // the loop can run the same steps on all four. The two MP forms take no points, which is why
    // their numbers are empty.
    struct Kind {
        const char* factory;
        std::function<HRESULT(KyrIAnnFactory*, KyrBaseUnknown_var&)> create;
        std::vector<double> numbers;
    };
    // The lambdas capture these bare pointers by reference. The handles above and the pointers
    // themselves live until the end of the test, so both are still valid when the loop makes its
    // calls.
    KyrBaseUnknown* c = component.get();
    KyrBaseUnknown *t1 = s1.get(), *t2 = s2.get();
    const Kind kinds[] = {
        {"KyrAnnSectionCalloutFactory",
         [&](KyrIAnnFactory* f, KyrBaseUnknown_var& out) { return f->CreateSectionCallout(c, a, b, out, t1, t2); },
         {1.0, 2.0, 3.0, 4.0}},
        {"KyrAnnMPSectionCalloutFactory",
         [&](KyrIAnnFactory* f, KyrBaseUnknown_var& out) { return f->CreateMPSectionCallout(c, out, t1, t2); },
         {}},
        {"KyrAnnMPProjectionCalloutFactory",
         [&](KyrIAnnFactory* f, KyrBaseUnknown_var& out) { return f->CreateMPProjectionCallout(c, out, t1, t2); },
         {}},
        {"KyrAnnProjectionCalloutFactory",
         [&](KyrIAnnFactory* f, KyrBaseUnknown_var& out) { return f->CreateProjectionCallout(c, a, b, out, t1, t2); },
         {1.0, 2.0, 3.0, 4.0}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.factory);
        // The switch is static and the end of each row turns it on, so every row has to turn it
        // off before its accepted case.
        KyrAnnCalloutFactoryAdapter::SetSymbolsRefused(false);
        KyrBaseUnknown_var callout;
        ASSERT_EQ(S_OK, k.create(Factory().get(), callout));
        ASSERT_TRUE(callout);
        EXPECT_EQ(k.factory, Last().factory);
        EXPECT_EQ(k.numbers, Last().numbers);
        // The two symbols appear beside the component in the request, in the order given.
        EXPECT_EQ((std::vector<const void*>{c, t1, t2}), Last().pointers);
        ExpectInView(callout.get());

        KyrAnnCalloutFactoryAdapter::SetSymbolsRefused(true);
        ClearChecks();
        // Taken between the accepted and the refused call. The same size afterwards proves that
        // the creation is not even requested once the symbols are refused.
        const size_t requests = KyrAnnTypedFeatureFactory::Requests().size();
        KyrBaseUnknown_var refused;
        EXPECT_EQ(E_UNEXPECTED, k.create(Factory().get(), refused));
        EXPECT_FALSE(refused);
        EXPECT_EQ(requests, KyrAnnTypedFeatureFactory::Requests().size());
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kViewFactory}}), Checks());
        EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
    }
}
// The older factory forwards to the base and dress-up factories of the view; a view without one reports and
// answers E_UNEXPECTED or a null handle without calling anything.
std::vector<std::string>& ForwardedCalls() {
    // Shared by both recording factories below, so the calls of either appear in one sequence. It
    // outlives the tests, and each test that reads it clears it first.
    static std::vector<std::string> calls;
    return calls;
}

// Each method writes its name and the arguments worth checking. The three item methods answer
// S_FALSE, S_OK and E_FAIL, so a forwarder that replaced the answer by one fixed code would be
// noticed.
class RecordingBaseFactory : public KyrIAnnBaseFactory {
public:
    KyrIDrwText_var CreateTextWithKind(int kind, KyrBaseUnknown*, double x, double y, KyrUnicodeString text) override {
        ForwardedCalls().push_back("TextWithKind " + std::to_string(kind) + " " + std::to_string(int(x)) + " " +
                                   std::to_string(int(y)) + " " + text.ConvertToChar());
        return nullptr;
    }
    KyrIDrwText_var CreateTextAtPoint(double x, double y, KyrUnicodeString text) override {
        ForwardedCalls().push_back("TextAtPoint " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
                                   text.ConvertToChar());
        return nullptr;
    }
    KyrIDrwText_var CreateDefaultText() override {
        ForwardedCalls().push_back("DefaultText");
        return nullptr;
    }
    HRESULT CreateBaseItemA(void* a, void* b) override {
        // Comparing the two pointers is enough to show that both arrived: the test passes one
        // address twice and expects "same".
        ForwardedCalls().push_back(std::string("A ") + (a == b ? "same" : "different"));
        return S_FALSE;
    }
    // Only the last pointer is recorded. The test passes null for the first three, so "last set"
    // also proves that the positions were kept.
    HRESULT CreateBaseItemB(void*, void*, void*, void* d) override {
        ForwardedCalls().push_back(std::string("B ") + (d ? "last set" : "last null"));
        return S_OK;
    }
    HRESULT CreateBaseItemC(void*, void*, void*, int i, int j, void*, void*) override {
        ForwardedCalls().push_back("C " + std::to_string(i) + " " + std::to_string(j));
        return E_FAIL;
    }
};

class RecordingDressUpFactory : public KyrIDrwDressUpFactory {
public:
    KyrBaseUnknown_var CreateAreaFill(KyrBaseUnknown_var component, KyrISpecObject_var feature) override {
        ForwardedCalls().push_back(std::string("AreaFill ") + (component ? "component" : "none") +
                                   (feature ? " feature" : " no feature"));
        return component;
    }
    // This method answers its first element and CreateCenterLine its second. The results therefore
    // tell the two apart and would reveal arguments that were exchanged on the way.
    KyrBaseUnknown_var CreateAxisLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var) override {
        ForwardedCalls().push_back("AxisLine");
        return e1;
    }
    KyrBaseUnknown_var CreateCenterLine(KyrBaseUnknown_var, KyrBaseUnknown_var e2) override {
        ForwardedCalls().push_back("CenterLine");
        return e2;
    }
};

TEST_F(ViewAnnotations, WithoutItsFactoriesTheViewReportsAndCallsNothing) {
    // Nothing is attached to the view in this test. The older factory itself is still found; what
    // is absent are the two factories it forwards to.
    KyrIDrwAnnotationFactory_var older(drawing.view.get());
    ASSERT_TRUE(older);
    const CheckReport missing{"ON POINTER ", "NULL handler", kOlderFactory};
    ForwardedCalls().clear();
    // The three calls cover the different ways to fail: an empty text handle, an error code and an
    // empty component handle. Each adds exactly one report.
    EXPECT_FALSE(older->CreateDefaultText());
    EXPECT_EQ(E_UNEXPECTED, older->CreateBaseItemA(nullptr, nullptr));
    EXPECT_FALSE(older->CreateAxisLine(nullptr, nullptr));
    EXPECT_EQ((std::vector<CheckReport>{missing, missing, missing}), Checks());
    EXPECT_TRUE(ForwardedCalls().empty());
}

TEST_F(ViewAnnotations, TheOlderFactoryHandsTextsItemsAndDressUpsOn) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnBaseFactory, RecordingBaseFactory>("View")));
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwDressUpFactory, RecordingDressUpFactory>("View")));
    KyrIDrwAnnotationFactory_var older(drawing.view.get());
    ForwardedCalls().clear();
    KyrBaseUnknown_var e1 = drawing.MakeFeature("Point2D"), e2 = drawing.MakeFeature("Point2D");
    int a = 0, d = 0;
    older->CreateTextWithKind(3, nullptr, 10.0, 20.0, "kind");
    older->CreateTextAtPoint(1.0, 2.0, "here");
    older->CreateDefaultText();
    EXPECT_EQ(S_FALSE, older->CreateBaseItemA(&a, &a));
    EXPECT_EQ(S_OK, older->CreateBaseItemB(nullptr, nullptr, nullptr, &d));
    EXPECT_EQ(E_FAIL, older->CreateBaseItemC(nullptr, nullptr, nullptr, 4, 5, nullptr, nullptr));
    // Called with one argument, the older form hands on an empty feature, hence "AreaFill
    // component no feature" in the list below.
    KyrBaseUnknown_var fill = older->CreateAreaFill(e1);
    ASSERT_TRUE(fill);
    EXPECT_EQ(e1->GetImpl(), fill->GetImpl());
    KyrBaseUnknown_var axis = older->CreateAxisLine(e1, e2), centre = older->CreateCenterLine(e1, e2);
    ASSERT_TRUE(axis && centre);
    EXPECT_EQ(e1->GetImpl(), axis->GetImpl());
    EXPECT_EQ(e2->GetImpl(), centre->GetImpl());
    // The whole sequence is compared, so a call that is forwarded twice, left out or sent to the
    // wrong method fails here.
    EXPECT_EQ(
        (std::vector<std::string>{"TextWithKind 3 10 20 kind", "TextAtPoint 1 2 here", "DefaultText", "A same",
                                  "B last set", "C 4 5", "AreaFill component no feature", "AxisLine", "CenterLine"}),
        ForwardedCalls());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// The element-list road fills a definition from the elements and the older definition, with the older value
// orientation, and hands it to the view factory; an empty list makes no definition (E_FAIL).
class CapturingLegacyServices : public RecordingLegacyServices {
public:
    HRESULT CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** dimension) override {
        // The output is cleared before the definition is tested, so the caller finds null on
        // either way out.
        if (dimension) *dimension = nullptr;
        if (!definition) return E_INVALIDARG;
        // The definition belongs to the caller, so a copy is kept that can still be read after the
        // call has returned.
        captured = std::make_unique<KyrDimensionDefinition>(*definition);
        // S_FALSE differs from plain success and from the E_FAIL of an empty list, so the test can
        // see this very answer come back through both factories.
        return S_FALSE;
    }
    // Static, because the test has no handle on the attached object; it has to be reset before
    // each call whose result is looked at.
    static std::unique_ptr<KyrDimensionDefinition> captured;
};
std::unique_ptr<KyrDimensionDefinition> CapturingLegacyServices::captured;

TEST_F(ViewAnnotations, TheElementListRoadGivesTheDefinitionTheOlderValueOrientation) {
    CapturingLegacyServices::captured.reset();
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwViewLegacyServices, CapturingLegacyServices>("View", true)));
    KyrIDrwAnnotationFactory_var older(drawing.view.get());
    KyrISpecObject_var e1 = drawing.MakeFeature("Point2D"), e2 = drawing.MakeFeature("Point2D");
    KyrIUnknownList_var list = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
    list->Add(e1.get());
    list->Add(e2.get());
    KyrMathPoint2D q1(1.0, 1.0), q2(9.0, 1.0);
    // Runs parallel to the element list: points[0] belongs to e1 and points[1] to e2.
    KyrMathPoint2D* points[2] = {&q1, &q2};
    KyrDimDefinition old;
    old.type = KyrDrwDimType(0);
    // The code 3 and the angle 0.5 exist only in this older definition, so finding them in the
    // captured one proves that they were carried over.
    old.valueOrientation = 3;
    old.valueOrientationAngle = 0.5;
    KyrIDrwDimDimension* made = nullptr;
    EXPECT_EQ(S_FALSE,
              older->CreateDimensionFromElementList(list.get(), points, KyrDrwDimType(0), &old, &made, nullptr, 1));
    // Has to stop the test when it fails, since the captured definition is dereferenced below.
    ASSERT_TRUE(CapturingLegacyServices::captured);
    int code = -1;
    double angle = -1.0;
    ASSERT_EQ(S_OK, CapturingLegacyServices::captured->GetValueOrientation(code, angle));
    EXPECT_EQ(3, code);
    EXPECT_DOUBLE_EQ(0.5, angle);
    KyrBaseUnknown_var element;
    KyrMathPoint2D point;
    int info = 0;
    // Elements of a definition count from 0 here, so index 1 is the second one, with q2 and its x
    // of 9.
    ASSERT_EQ(S_OK, CapturingLegacyServices::captured->GetDimElement(1, element, point, info));
    EXPECT_DOUBLE_EQ(9.0, point.GetX());

    // Without this the definition of the first call would remain, and the last check could not
    // tell whether the empty list had reached the services.
    CapturingLegacyServices::captured.reset();
    KyrIUnknownList_var empty = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
    EXPECT_EQ(E_FAIL,
              older->CreateDimensionFromElementList(empty.get(), points, KyrDrwDimType(0), &old, &made, nullptr, 1));
    EXPECT_FALSE(CapturingLegacyServices::captured);
}
// A view whose annotation factory does not answer: the older factory reports and answers E_UNEXPECTED, a view
// text of any kind included.
class Unanswering : public KyrBaseUnknown {};

TEST_F(ViewAnnotations, WithoutTheViewFactoryTheOlderFactoryAnswersEUnexpectedWhateverTheKind) {
    // The fake is registered for the factory interface, but its second function yields null, so
    // asking the view for that interface gives an empty handle. The ASSERT after it confirms this
    // before anything depends on it.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "View", KyrIAnnFactory::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new Unanswering); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    ASSERT_FALSE(KyrIAnnFactory_var(drawing.view.get()));
    KyrIDrwAnnotationFactory_var older(drawing.view.get());
    ASSERT_TRUE(older);
    KyrBaseUnknown_var made;
    // 8 and -1 give E_INVALIDARG when the view factory is there. Here they give E_UNEXPECTED like
    // the valid 3, so the factory is looked up before the kind is checked.
    for (int kind : {3, 8, -1}) {
        SCOPED_TRACE(kind);
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, older->CreateViewText(kind, nullptr, nullptr, made));
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kOlderFactory}}), Checks());
    }
    KyrAnnSelection first;
    KyrAnnSelection* array[1] = {&first};
    // A form that returns a handle has no code to answer with, so the absent factory shows as an
    // empty handle.
    EXPECT_FALSE(older->CreateDimensionWithFirstFlag(array, 1, KyrDrwDimType(0), nullptr, 3, nullptr));
    KyrDimSystemDefinition definition(1);
    KyrIDrwDimSystem* system = nullptr;
    EXPECT_EQ(E_UNEXPECTED, older->CreateDimensionSystem(nullptr, &definition, &system));
}
}  // namespace
