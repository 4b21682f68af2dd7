// Members taken into a dimension system and given back to its owner: admission, the checkers' refusals and their
// errors, the moves between the lists with their notifications, the deferred builds and the line-up.
#include <cmath>

#include "DimSystemFixture.h"
#include "KyrDrwDetail.h"
#include "KyrDrwDressUp.h"
#include "KyrDrwError.h"
#include "KyrDrwSheet.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrMsgCatalog.h"

namespace {
// Filters the toolbox's dispatch log down to one object and keeps the order of sending, so a
// caller can compare the whole sequence or look at its last entry. The match is on GetImpl(), so
// an interface pointer on the object does as well as the object itself. Nothing is cleared here:
// the result covers everything still in the log, including records from earlier steps of the same
// test.
std::vector<std::string> KindsFor(KyrBaseUnknown* object) {
    std::vector<std::string> kinds;
    for (const KyrAnnDispatchRecord& record : KyrAnnModelToolbox::Dispatched())
        if (record.object == object->GetImpl()) kinds.push_back(record.kind);
    return kinds;
}

}  // namespace

// What the system object hands its line-up is read from the recording line-up.
class DimSystemMembership : public DimSystemFixture {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
    // flag already holds when the base fixture sets itself up.
    DimSystemMembership() { lineUpDouble = true; }
};

// Each row builds its own system, optionally gives it a first member, then offers a candidate.
// Status, error key, member count, father and, for an admitted candidate, notifications and
// line-up are checked together, so a change to the admission rules shows up in all of its effects.
TEST_F(DimSystemMembership, AdmissionByTypeMembersAndCandidate) {
    struct Row {
        const char* name;
        int systemType;
        int firstType;      // -1: the system has no member
        int candidateType;  // -1: a geometry element
        HRESULT status;
        const char* errorKey;
    };
    const Row rows[] = {
        {"first distance", 0, -1, 0, S_OK, ""},
        {"first offset distance", 2, -1, 1, S_OK, ""},
        {"first angle", 0, -1, 4, S_OK, ""},
        {"first radius refused", 0, -1, 5, E_FAIL, ""},
        {"first geometry refused", 0, -1, -1, E_FAIL, ""},
        {"basic takes any dimension", 0, 0, 5, S_OK, ""},
        // The test's dimensions stand on no constraint and no geometry connection: their handler gives no
        // constrained element, so a stacked system's reference cannot be read.
        {"stacked without reference", 2, 1, 1, E_UNEXPECTED, "Error_DimSysInternal"},
        {"stacked other type", 2, 1, 0, E_FAIL, "Error_DimSysType"},
        {"symmetric has no checker", 4, 0, 0, E_FAIL, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the error left by the previous row, so the key compared below can come only from
        // this row's calls.
        KyrError::SetLastError(nullptr);
        KyrISpecObject_var system = NewSystem(row.systemType);
        KyrISpecObject_var first;
        // A row with a first member tests the candidate against that member's type; without one,
        // the candidate itself is the first. The first member's own admission has to succeed,
        // otherwise the row would test the wrong case.
        if (row.firstType >= 0) {
            first = NewDimension(row.firstType);
            ASSERT_EQ(S_OK, Take(system.get(), first.get()));
        }
        KyrISpecObject_var candidate =
            row.candidateType >= 0 ? NewDimension(row.candidateType) : drawing->Instanciate("DfDrwText");
        // Counted after the first member went in. The basic system that takes a radius goes from 1
        // to 2, while the stacked system that refuses another type stays at 1.
        const size_t before = Members(system.get()).size();
        EXPECT_EQ(row.status, Take(system.get(), candidate.get()));
        EXPECT_EQ(row.errorKey, LastErrorKey());
        const bool admitted = SUCCEEDED(row.status);
        EXPECT_EQ(before + (admitted ? 1 : 0), Members(system.get()).size());
        // Admission changes the father from the dress-up to the system. After a refusal the
        // dress-up is still the father, so a refused candidate must not be left detached or half
        // moved.
        EXPECT_EQ(admitted ? system->GetImpl() : dressUp->GetImpl(), FatherOf(candidate.get()));
        if (admitted) {
            // Taken out of the dress-up: deleted and deactivated there, activated again, the system modified;
            // its build deferred, then handed to the line-up.
            EXPECT_EQ((std::vector<std::string>{"Delete", "Deactivate", "Activate"}), KindsFor(candidate.get()));
            // Only the last record is compared, because in a row with a first member the system
            // was already notified when that one was taken in.
            EXPECT_EQ("Modify", KindsFor(system.get()).back());
            KyrIDrwDrwDimMdl_var deferral(candidate.get());
            int flag = 0;
            ASSERT_TRUE(deferral);
            deferral->GetBuildFlag(&flag);
            // Radius dimensions refuse the deferral.
            EXPECT_EQ(row.candidateType == 5 ? 0 : 1, flag);
            // The last entry is read rather than the whole list, as a first member would have been
            // handed to the line-up before the candidate.
            EXPECT_EQ(candidate->GetImpl(), TestDimSystem::Of(system.get()).added.back());
        }
    }
}

// Repeats the refusal of a type 0 dimension by a type 2 system whose first member is of type 1,
// this time to look at the error object itself and not just at its key.
TEST_F(DimSystemMembership, ARefusalErrorCarriesTheCataloguesText) {
    KyrISpecObject_var system = NewSystem(2);
    ASSERT_EQ(S_OK, Take(system.get(), NewDimension(1).get()));
    KyrError::SetLastError(nullptr);
    ASSERT_EQ(E_FAIL, Take(system.get(), NewDimension(0).get()));
    // The error is handed out with a reference that the test gives back through Release at the
    // end, so the object must not be used after that line.
    KyrError* last = KyrError::GetLastError();
    ASSERT_NE(nullptr, last);
    EXPECT_STREQ("KyrDrwError", last->ErrorClass());
    EXPECT_EQ("KyrAnnDimensionError", last->GetCatalog());
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnDimensionError", "Error_DimSysType").str(), last->GetMessage());
    // The comparison above would also hold if both sides fell back to the same placeholder.
    // Finding a word of the real message rules that out.
    EXPECT_NE(std::string::npos, last->GetMessage().find("type"));
    EXPECT_EQ(1, static_cast<KyrDrwError*>(last)->GetBehavior());
    last->Release();
}

// Asking again for a dimension that is already in the system succeeds and gives that same
// dimension back. The member list keeps one entry for it, but the line-up is told a second time.
TEST_F(DimSystemMembership, AnExistingMemberAnswersSFalseAndIsStillLinedUp) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var a = NewDimension(0);
    ASSERT_EQ(S_OK, Take(system.get(), a.get()));
    KyrIDrwDimSystem_var object(system.get());
    KyrBaseUnknown* created = nullptr;
    EXPECT_EQ(S_OK, object->CreateSystemDimensions(a.get(), &created, nullptr, false, 1));
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(a->GetImpl(), created->GetImpl());
    // A second call with the output holding the member: nothing done.
    EXPECT_EQ(E_INVALIDARG, object->CreateSystemDimensions(a.get(), &created, nullptr, false, 1));
    // The output came with its own reference. It is given back only now because the refused call
    // above needed the pointer still set.
    created->Release();
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a->GetImpl()}, Members(system.get()));
    // One entry comes from the admission and one from the repeated request. The call refused for
    // its occupied output added none.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{a->GetImpl(), a->GetImpl()}), TestDimSystem::Of(system.get()).added);
    EXPECT_EQ(E_INVALIDARG, object->CreateSystemDimensions(nullptr, &created, nullptr, false, 1));
}

// Follows two members out by the two routes: one alone through RemoveDimension, then whatever is
// left through ReleaseDimensions.
TEST_F(DimSystemMembership, RemovedMembersGoBackToTheDressUp) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var a = NewDimension(0), b = NewDimension(1);
    ASSERT_EQ(S_OK, Take(system.get(), a.get()));
    ASSERT_EQ(S_OK, Take(system.get(), b.get()));
    KyrIDrwDimSystem_var object(system.get());
    EXPECT_EQ(S_OK, object->RemoveDimension(a.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{b->GetImpl()}, Members(system.get()));
    EXPECT_EQ(dressUp->GetImpl(), FatherOf(a.get()));
    // The dress-up announces the returning dimension as a creation, after the records left by its
    // admission; hence only the last record is read.
    EXPECT_EQ("Create", KindsFor(a.get()).back());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a->GetImpl()}, TestDimSystem::Of(system.get()).removed);
    // One that is no member: refused, nothing moved.
    EXPECT_EQ(E_UNEXPECTED, object->RemoveDimension(a.get()));
    KyrListValKyrBaseUnknown_var listed;
    EXPECT_EQ(S_OK, object->GetDimensions(listed));
    // These lists count from 1, so the single remaining member is at index 1, not 0.
    ASSERT_EQ(1, listed.Size());
    EXPECT_EQ(b->GetImpl(), listed[1]->GetImpl());

    KyrIDrwDimSystemMdl_var model(system.get());
    // Only the second dimension is still a member here, so this releases exactly one and leaves
    // the system's list empty.
    EXPECT_EQ(S_OK, model->ReleaseDimensions(false));
    EXPECT_TRUE(Members(system.get()).empty());
    EXPECT_EQ(dressUp->GetImpl(), FatherOf(b.get()));
    // Nothing left to release.
    EXPECT_EQ(E_FAIL, model->ReleaseDimensions(false));
}

// Every member released goes to the end of the dress-up's list in the system's order, each one notified in turn;
// an entry of the system's list that holds nothing stays where it is.
TEST_F(DimSystemMembership, ReleasedMembersKeepTheirOrderAndAnEmptyEntryStays) {
    KyrISpecObject_var system = NewSystem(0);
    std::vector<KyrISpecObject_var> members;
    for (int i = 0; i < 4; ++i) {
        members.push_back(NewDimension(0));
        ASSERT_EQ(S_OK, Take(system.get(), members.back().get()));
    }
    // The list is reached through the attribute access and not through the system object, since no
    // call of the system would empty an entry while keeping its place.
    KyrISpecAttrAccess_var access(system.get());
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    // The third member's entry emptied: the member leaves the system for no list.
    ASSERT_EQ(S_OK, access->SetSpecObject(list, nullptr, 3));
    KyrISpecAttrAccess_var owner(dressUp->GetImpl());
    KyrISpecAttrKey* ownerList = KyrSpecInternKey("DimensionList");
    // The list size and the number of dispatched records are both taken before the release, so
    // that the checks below look only at what the release adds.
    const int before = owner->GetListSize(ownerList);
    const size_t dispatched = KyrAnnModelToolbox::Dispatched().size();

    EXPECT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->ReleaseDimensions(false));
    // Four entries shrink to one: the three members leave and the emptied entry remains.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{nullptr}, Members(system.get()));
    // Reads just the entries appended by the release. The list counts from 1, so with a size of 0
    // before and 3 after, the loop would read entries 1, 2 and 3.
    std::vector<KyrBaseUnknown*> appended;
    for (int i = before + 1; i <= owner->GetListSize(ownerList); ++i)
        appended.push_back(KyrAdopt(owner->GetSpecObject(ownerList, i))->GetImpl());
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{members[0]->GetImpl(), members[1]->GetImpl(), members[3]->GetImpl()}),
              appended);
    std::vector<std::pair<std::string, KyrBaseUnknown*>> notified;
    const auto& records = KyrAnnModelToolbox::Dispatched();
    for (size_t i = dispatched; i < records.size(); ++i) notified.emplace_back(records[i].kind, records[i].object);
    std::vector<std::pair<std::string, KyrBaseUnknown*>> expected;
    // Index 2 is left out because its entry was emptied. The nesting fixes the order: all four
    // notifications of one member come before the first of the next, 3 times 4 or 12 in all, so a
    // release that deleted every member first and created them afterwards would fail.
    for (int k : {0, 1, 3})
        for (const char* kind : {"Delete", "Deactivate", "Activate", "Create"})
            expected.emplace_back(kind, members[k]->GetImpl());
    EXPECT_EQ(expected, notified);
    // The release must not pick up the member whose entry was emptied: it still has no father
    // afterwards.
    EXPECT_EQ(nullptr, FatherOf(members[2].get()));
}

// In a detail the owner keeps its components in the view's own feature list, with no dress-up
// between. Taking in and releasing must therefore work on that list.
TEST_F(DimSystemMembership, ADetailSheetKeepsItsDimensionsInItsFeatureList) {
    auto* sheet = dynamic_cast<KyrDrwSheet*>(drawing->sheet->GetImpl());
    ASSERT_NE(nullptr, sheet);
    KyrIView_var detail = KyrAdopt(sheet->CreateDetail("Detail.1"));
    ASSERT_TRUE(detail);
    // Neither the system nor the dimension is placed by the helpers' defaults; AddComponent puts
    // both into the detail, which makes the detail their owner.
    KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem", nullptr, false);
    KyrISpecObject_var a = NewDimension(0, false);
    ASSERT_EQ(S_OK, detail->AddComponent(system.get()));
    ASSERT_EQ(S_OK, detail->AddComponent(a.get()));
    // NewSystem is not used here, so the test has to set the system type itself before the first
    // member is offered.
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(0);
    ASSERT_EQ(S_OK, Take(system.get(), a.get()));
    KyrISpecAttrAccess_var detailAccess(detail.get());
    KyrISpecAttrKey* featureList = KyrSpecInternKey("_FtrList");
    EXPECT_EQ(1, detailAccess->GetListSize(featureList));  // the system alone
    EXPECT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->ReleaseDimensions(false));
    // The list held two entries before the admission, one while the dimension was a member, and
    // two again now that the detail has it back.
    EXPECT_EQ(2, detailAccess->GetListSize(featureList));
    EXPECT_EQ(detail->GetImpl(), FatherOf(a.get()));
}

TEST_F(DimSystemMembership, AnOwnerDerivedFromTheDressUpTakesInButIsNoOwnerToReleaseTo) {
    auto* other = dynamic_cast<KyrDrwView*>(KyrAdopt(drawing->sheet->CreateView("Derived view"))->GetImpl());
    ASSERT_NE(nullptr, other);
    // The derived dress-up has to exist before the components are added, because it is what
    // AddComponent files them under; the father is asserted below before the system takes the
    // dimension.
    KyrSpecObject* derived = other->CreateDressUp("DrwDressUpOfDetailView");
    ASSERT_NE(nullptr, derived);
    KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem", nullptr, false);
    KyrISpecObject_var a = NewDimension(0, false);
    ASSERT_EQ(S_OK, other->AddComponent(system.get()));
    ASSERT_EQ(S_OK, other->AddComponent(a.get()));
    ASSERT_EQ(derived->GetImpl(), FatherOf(a.get()));
    ASSERT_EQ(S_OK, Take(system.get(), a.get()));
    EXPECT_EQ(system->GetImpl(), FatherOf(a.get()));
    // Empties the check log so that the single check counted at the end can come only from the
    // refused removal.
    ClearChecks();
    // The owner is looked up more strictly on the way out than on the way in: the derived dress-up
    // gave its dimension up, but is not accepted as the place to return it to. The member then
    // stays in the system and is not orphaned.
    EXPECT_EQ(E_UNEXPECTED, KyrIDrwDimSystem_var(system.get())->RemoveDimension(a.get()));
    EXPECT_EQ(system->GetImpl(), FatherOf(a.get()));
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(DimSystemMembership, APropertySetterStoresThenTellsTheLineUp) {
    KyrISpecObject_var system = NewSystem(1);
    KyrIDrwDimSystemPro_var properties(system.get());
    ASSERT_TRUE(properties);
    EXPECT_EQ(S_OK, properties->SetValueAlignment(3));
    // Held by reference, so later calls on the system show up in it without another lookup.
    TestDimSystemMembers& record = TestDimSystem::Of(system.get());
    // No offset stored yet: the line-up gets 0.0.
    EXPECT_EQ((std::vector<std::pair<int, double>>{{3, 0.0}}), record.alignmentData);
    EXPECT_EQ(S_OK, properties->SetValueOffset(1.5));
    // Setting the offset sends the stored alignment along with it: alignment 3 from the earlier
    // call and offset 1.5 go out as one pair.
    EXPECT_EQ((std::pair<int, double>{3, 1.5}), record.alignmentData.back());
    EXPECT_EQ(S_OK, properties->SetFunnelMode(1));
    EXPECT_EQ(std::vector<int>{1}, record.funnels);
    // Each of the three setters makes two calls, first passing on its data and then asking for the
    // values to be aligned. In the other order the alignment would work with the previous setting.
    EXPECT_EQ((std::vector<std::string>{"SetValueAlignmentData", "AlignValues", "SetValueAlignmentData", "AlignValues",
                                        "AddFunnel", "AlignValues"}),
              record.calls);
    // A chained system has no funnel, whatever bit 7 says.
    unsigned char flag = 0;
    EXPECT_EQ(S_FALSE, properties->GetFunnelMode(flag));
    // S_FALSE does not mean that the output was left alone: it still carries the stored 1.
    EXPECT_EQ(1, flag);
    // Changing only the type turns the answer into S_OK, which shows that the status depends on
    // the type and not on the stored bit.
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    EXPECT_EQ(S_OK, properties->GetFunnelMode(flag));
    // A failing line-up leaves the value stored and the status negative.
    record.lineUpStatus = E_FAIL;
    // Alignment 4 is stored before the line-up is asked, so a caller that gets a failure cannot
    // assume the old value 3 is still there.
    EXPECT_TRUE(FAILED(properties->SetValueAlignment(4)));
    int alignment = 0;
    EXPECT_EQ(S_OK, properties->GetValueAlignment(alignment));
    EXPECT_EQ(4, alignment);
    EXPECT_TRUE(FAILED(properties->SetFunnelMode(0)));
    EXPECT_EQ(S_OK, properties->GetFunnelMode(flag));
    EXPECT_EQ(0, flag);
}

TEST_F(DimSystemMembership, APositionThatIsNotFiniteIsRefusedAndNothingTaken) {
    KyrISpecObject_var system = NewSystem(0);
    ASSERT_EQ(S_OK, Take(system.get(), NewDimension(0).get()));
    KyrISpecObject_var b = NewDimension(0);
    // Only one coordinate is NaN; a single bad one is enough for a refusal.
    const KyrMathPoint2D bad(std::nan(""), 1.0);
    EXPECT_EQ(E_INVALIDARG, Take(system.get(), b.get(), &bad));
    // The first member is still alone in the system and the refused dimension still belongs to the
    // dress-up, so the position is rejected before anything moves.
    EXPECT_EQ(1u, Members(system.get()).size());
    EXPECT_EQ(dressUp->GetImpl(), FatherOf(b.get()));
}

TEST_F(DimSystemMembership, UpdateLayoutLinesUpBeforeAligning) {
    KyrISpecObject_var system = NewSystem(0);
    KyrIDrwDimSystem_var object(system.get());
    TestDimSystemMembers& record = TestDimSystem::Of(system.get());
    // A request of 0 succeeds without a single call to the line-up.
    EXPECT_EQ(S_OK, object->UpdateLayout(0));
    EXPECT_TRUE(record.calls.empty());
    EXPECT_EQ(S_OK, object->UpdateLayout(3));
    EXPECT_EQ((std::vector<std::string>{"LineUp", "AlignValues"}), record.calls);
    // The argument 3 is not handed through: the line-up is called once and receives 0.
    EXPECT_EQ(std::vector<int>{0}, record.lineUps);
    record.lineUpStatus = E_FAIL;
    // A failure of the line-up reaches the caller as it is.
    EXPECT_EQ(E_FAIL, object->UpdateLayout(1));
}
