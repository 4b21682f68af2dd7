// A dimension system of three real dimensions taken in through the system object, and a recorder of what the
// system's model events send out.
#pragma once
#include <string>
#include <vector>

#include "DimSystemFixture.h"
#include "KyrEventSubscriber.h"
#include "KyrIModelEvents.h"
#include "KyrModifySystemChild.h"
#include "KyrNotificationDispatcher.h"

// What the system's dispatcher sent: the class of each notification and, for a system-child modification, the
// class and object of the member's notification it carries.
struct SentNotification {
    std::string kind;
    std::string childKind;
    KyrBaseUnknown* childObject = nullptr;
    KyrBaseUnknown* notification = nullptr;  // not held: valid during the dispatch only
    // For a system-child modification: its object and value, and the child notification's own address.
    KyrBaseUnknown* object = nullptr;
    int value = 0;
    const void* child = nullptr;
};

class DimSystemMembersFixture : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        system = NewSystem(0);
        for (int i = 0; i < 3; ++i) {
            KyrISpecObject_var member = NewDimension(0);
            ASSERT_EQ(S_OK, Take(system.get(), member.get()));
            members.push_back(member);
        }
    }
    void TearDown() override {
        members.clear();
        system = nullptr;
        DimSystemFixture::TearDown();
    }
    // Records every notification the system's model events send from now on.
    void RecordSent() {
        KyrIModelEvents_var events(system.get());
        ASSERT_TRUE(events);
        KyrNotificationDispatcher* dispatcher = events->GetDispatcher();
        ASSERT_NE(nullptr, dispatcher);
        AddCallback(
            &sent, dispatcher, dispatcher->GetConnexion(),
            [this](KyrCallbackEvent, void*, KyrNotification* n, KyrSubscriberData, KyrCallback) {
                SentNotification record;
                record.kind = n ? n->ClassName() : "";
                record.notification = n;
                if (auto* child = dynamic_cast<KyrModifySystemChild*>(n)) {
                    record.object = child->GetObject();
                    record.value = child->GetValue();
                    record.child = child->GetChildNotification();
                    if (KyrNotification* inner = child->GetChildNotification()) {
                        record.childKind = inner->ClassName();
                        if (auto* entity = dynamic_cast<KyrModelEntityNotification*>(inner))
                            record.childObject = entity->GetObject();
                    }
                }
                sent.push_back(record);
            },
            nullptr);
    }
    KyrBaseUnknown* Member(int i) const { return members[static_cast<size_t>(i)]->GetImpl(); }

    KyrISpecObject_var system;
    std::vector<KyrISpecObject_var> members;
    std::vector<SentNotification> sent;
};
