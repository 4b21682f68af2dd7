// The model events of a dimension system: a member's model notification goes out wrapped in a modification of the
// system that carries a copy of it; status colours and other notifications go out as they came; the traces.
#include <cstdint>
#include <cstdio>

#include "DimSystemMembersFixture.h"
#include "KyrAnnColorStatusChanged.h"
#include "KyrDelete.h"
#include "KyrDrwDimSystemTraces.h"
#include "KyrExtIModelEvents.h"
#include "KyrIAlias.h"
#include "KyrModify.h"
#include "KyrModifyVisProperties.h"
#include "KyrTrace.h"
#include "contracts/TestModelEvents.h"

namespace {
// The source name a check reports itself under. It is compared as a whole, so it must match the
// reported text exactly, backslashes included.
const char* const kSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSysModelEvents";

// Adds two things to the three-member fixture: test model events attached to the dimension type,
// through which a test makes a member send, and the system's own events, whose output the base
// class records in sent.
class DimSystemModelEvents : public DimSystemMembersFixture {
protected:
    // What the system asks of its line-up is read from the recording one.
    DimSystemModelEvents() { lineUpDouble = true; }
    void SetUp() override {
        // Must come before the base SetUp, which creates the three dimensions, so that the events
        // are already attached to their type by then.
        ASSERT_EQ(S_OK, TestModelEvents::Attach("DrwDimension"));
        DimSystemMembersFixture::SetUp();
        events = KyrIModelEvents_var(system.get());
        ASSERT_TRUE(events);
        // Recording starts last, after the members have been taken in, so what their admission
        // sends does not end up in sent.
        RecordSent();
    }
    void TearDown() override {
        // The handle on the system's events is dropped before the base class lets go of the
        // system.
        events = nullptr;
        DimSystemMembersFixture::TearDown();
    }
    KyrIModelEvents_var events;
};

std::string AliasOf(KyrBaseUnknown* object) {
    KyrIAlias_var alias(object);
    return alias ? alias->GetAlias().ConvertToChar() : "";
}

// Writes an address the way the traces are expected to print it: lower-case hexadecimal without
// prefix or leading zeros, cut to an unsigned int. With 32 bits, 0x7f0012345678 becomes 12345678.
// Eight digits and the terminator fit easily in the buffer.
std::string Hex(const void* p) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}
}  // namespace

TEST_F(DimSystemModelEvents, EachKindOfMemberNotificationGoesOutAsItShould) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the table may not capture anything; the
        // member is passed in when the row runs.
        KyrNotification* (*make)(KyrBaseUnknown* member);
        const char* sentKind;
        const char* childKind;
    };
    const Row rows[] = {
        {"modification wrapped", [](KyrBaseUnknown* m) -> KyrNotification* { return new KyrModify(m, 7); },
         "KyrModifySystemChild", "KyrModify"},
        {"deletion wrapped", [](KyrBaseUnknown* m) -> KyrNotification* { return new KyrDelete(m); },
         "KyrModifySystemChild", "KyrDelete"},
        {"status colours unchanged",
         [](KyrBaseUnknown* m) -> KyrNotification* { return new KyrAnnColorStatusChanged(m); },
         "KyrAnnColorStatusChanged", ""},
        {"visual properties unchanged",
         [](KyrBaseUnknown* m) -> KyrNotification* {
             return new KyrModifyVisProperties(m, 0, KyrVisPropertyType(0), KyrVisPropertiesValues());
         },
         "KyrModifyVisProperties", ""},
    };
    // Connecting one member is enough: each row sends from this member only.
    ASSERT_EQ(S_OK, events->ConnectTo(members[1].get()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sent.clear();
        // Kept for the whole row, because its address is compared below with the one that was
        // sent.
        KyrSmartPtr<KyrNotification> notification = KyrAdopt(row.make(Member(1)));
        EXPECT_EQ(1, TestModelEvents::Send(Member(1), notification.get()));
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(row.sentKind, sent[0].kind);
        EXPECT_EQ(row.childKind, sent[0].childKind);
        if (*row.childKind) {
            // A copy of the member's notification, about the member, in a modification of the system.
            EXPECT_EQ(Member(1), sent[0].childObject);
            EXPECT_NE(static_cast<const void*>(notification.get()), sent[0].child);
            EXPECT_EQ(system->GetImpl(), sent[0].object);
            // The system's modification has its own value: it is 1 even in the row whose KyrModify
            // was made with 7.
            EXPECT_EQ(1, sent[0].value);
        } else {
            // The same address means that the notification itself was passed on, without a wrapper
            // and without a copy.
            EXPECT_EQ(notification.get(), sent[0].notification);
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// Being a member is not enough to be heard: the third dimension is in the system but was never
// connected, and its modification goes nowhere.
TEST_F(DimSystemModelEvents, OnlyConnectedMembersReachTheSystemUntilDisconnected) {
    ASSERT_EQ(S_OK, events->ConnectTo(members[0].get()));
    // A repeated connection is reported and not added. The single send below gives one
    // notification, and one disconnection is enough to end it.
    EXPECT_EQ(S_FALSE, events->ConnectTo(members[0].get()));
    EXPECT_EQ(E_INVALIDARG, events->ConnectTo(nullptr));
    auto modify = KyrAdopt(new KyrModify(Member(2), 1));
    TestModelEvents::Send(Member(2), modify.get());
    EXPECT_TRUE(sent.empty());
    auto first = KyrAdopt(new KyrModify(Member(0), 1));
    TestModelEvents::Send(Member(0), first.get());
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(Member(0), sent[0].childObject);
    EXPECT_EQ(S_OK, events->DisconnectFrom(members[0].get()));
    EXPECT_EQ(S_FALSE, events->DisconnectFrom(members[0].get()));
    // Sends the very notification that got through before, so the unchanged count of 1 can only be
    // due to the disconnection.
    TestModelEvents::Send(Member(0), first.get());
    EXPECT_EQ(1u, sent.size());
}

TEST_F(DimSystemModelEvents, ANullNotificationIsACheckAndSendsNothing) {
    // Receive is called on the extension class directly, as a null notification could not be
    // brought in by sending from a member.
    auto* extension = dynamic_cast<KyrExtIModelEvents*>(events.get());
    ASSERT_NE(nullptr, extension);
    extension->Receive(nullptr, nullptr);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks()[0]);
}

// Duplicating the wrapper duplicates the child too. The two children differ in address but agree
// in class and object, so neither wrapper depends on the other one's child.
TEST_F(DimSystemModelEvents, CopiesOfASystemChildModificationOwnTheirOwnChild) {
    KyrDelete deleted(Member(2));
    KyrModifySystemChild modification(system->GetImpl(), &deleted);
    KyrSmartPtr<KyrNotification> copy = KyrAdopt(modification.Duplicate());
    auto* typed = dynamic_cast<KyrModifySystemChild*>(copy.get());
    ASSERT_NE(nullptr, typed);
    ASSERT_NE(nullptr, typed->GetChildNotification());
    EXPECT_NE(modification.GetChildNotification(), typed->GetChildNotification());
    EXPECT_TRUE(typed->GetChildNotification()->IsA("KyrDelete"));
    EXPECT_EQ(Member(2), dynamic_cast<KyrModelEntityNotification*>(typed->GetChildNotification())->GetObject());
    EXPECT_EQ(system->GetImpl(), typed->GetObject());
    EXPECT_EQ(1, typed->GetValue());
    // A wrapper without a child is allowed, and duplicating it must not try to copy the missing
    // child.
    KyrModifySystemChild none(system->GetImpl(), nullptr);
    EXPECT_EQ(nullptr, none.GetChildNotification());
    KyrSmartPtr<KyrNotification> noneCopy = KyrAdopt(none.Duplicate());
    EXPECT_EQ(nullptr, dynamic_cast<KyrModifySystemChild*>(noneCopy.get())->GetChildNotification());
}

// The member is removed through the system feature and not through RemoveDimension. The test makes
// no ConnectTo call, yet the deletion still goes out wrapped.
TEST_F(DimSystemModelEvents, RemovingAMemberSendsItsDeletionAsASystemModification) {
    KyrISpecObject_var member = members[1];
    ASSERT_EQ(S_OK, system->Remove(member.get()));
    // Only the first notification is examined; the test leaves open whether others follow.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ("KyrModifySystemChild", sent[0].kind);
    EXPECT_EQ("KyrDelete", sent[0].childKind);
    EXPECT_EQ(member->GetImpl(), sent[0].childObject);
    ASSERT_FALSE(TestDimSystem::Of(system.get()).removed.empty());
    EXPECT_EQ(member->GetImpl(), TestDimSystem::Of(system.get()).removed.back());
}

TEST_F(DimSystemModelEvents, TracesNameTheSystemTheChildAndTheNotification) {
    KyrIAlias_var(system.get())->SetAlias("Sys.1");
    // The trace is switched on only around connecting, sending and disconnecting, and the session
    // output is cleared first, so the searches below see just these three steps.
    KyrTrace::SetActive("AnnModelEvents", 1);
    KyrTrace::ClearSessionOutput();
    events->ConnectTo(members[0].get());
    auto modify = KyrAdopt(new KyrModify(Member(0), 1));
    TestModelEvents::Send(Member(0), modify.get());
    events->DisconnectFrom(members[0].get());
    // The text is copied before the trace is switched off, then searched piece by piece. Each
    // expectation prints it in full when its piece is missing.
    const std::string output = KyrTrace::SessionOutput();
    KyrTrace::SetActive("AnnModelEvents", 0);
    const std::string sys = Hex(system->GetImpl()), dim = Hex(Member(0));
    EXPECT_NE(std::string::npos, output.find("KyrDrwDimSysModelEvents::ConnectTo")) << output;
    EXPECT_NE(std::string::npos,
              output.find("connecting name=Sys.1[@=" + sys + "] to name=" + AliasOf(Member(0)) + "[@=" + dim + "]\n"))
        << output;
    EXPECT_NE(std::string::npos, output.find("name=Sys.1 @=" + sys + "\n")) << output;
    EXPECT_NE(std::string::npos, output.find("Notification is a KyrModify\n")) << output;
    // The trace spells this method differently from the interface's DisconnectFrom. The search
    // follows the spelling of the output.
    EXPECT_NE(std::string::npos, output.find("KyrDrwDimSysModelEvents::DeconnectFrom")) << output;
    EXPECT_NE(std::string::npos, output.find("deconnecting name=Sys.1[@=" + sys + "] from name=")) << output;
    EXPECT_STREQ("AnnModelEvents", g_annModelEvents.GetName());
}
