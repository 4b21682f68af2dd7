// The isolation of drafting annotations, leaders and dimension systems (KyrIIsolate): annotations and leaders hand
// it to their own annotation isolation with mode 1, a system isolates each member in order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnIsolate.h"
#include "KyrIIsolate.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
// What each element's isolation answers and the calls, in order, as "<name> <mode>".
struct IsolationScript : KyrSessionState {
    // The key is the pointer GetImpl returns, the same one Make stores under. An object that was
    // not scripted would get an empty name and a result of 0 (S_OK) from the map.
    std::map<KyrBaseUnknown*, std::pair<std::string, HRESULT>> answers;
    std::vector<std::string> calls;
};
IsolationScript& Script() {
    return KyrHostSession::State<IsolationScript>();
}

template <class I>
class RecordedIsolation : public I {
public:
    HRESULT Isolate(int mode) override {
        // Bound by reference into the map, so nothing is copied. The this-> is required because
        // GetImpl comes from a base that depends on the template parameter.
        auto& [name, answer] = Script().answers[this->GetImpl()];
        // Logged before the answer is returned, so a failing isolation shows up in the calls as
        // well.
        Script().calls.push_back(name + " " + std::to_string(mode));
        return answer;
    }
};

// Registers a recorded isolation for one late type. The first lambda creates the object, the
// second turns it back into the requested interface.
template <class I>
void AttachIsolation(const char* lateType, const KyrIID& iid) {
    KyrDictionary::AttachFake(
        lateType, iid, [] { return static_cast<KyrBaseUnknown*>(static_cast<I*>(new RecordedIsolation<I>)); },
        [](KyrBaseUnknown* object) -> void* {
            auto* typed = dynamic_cast<RecordedIsolation<I>*>(object);
            return typed ? static_cast<void*>(static_cast<I*>(typed)) : nullptr;
        },
        true);
}

const char* const kAnnotationSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwAnnotationIsolate";
const char* const kSystemSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimSystemIsolate";

class AnnotationIsolation : public VelmoraTest {
protected:
    void SetUp() override {
        AttachIsolation<KyrIAnnIsolate>("DrwAnnotation", IID_KyrIAnnIsolate);
        AttachIsolation<KyrIAnnIsolate>("DrwLeader", IID_KyrIAnnIsolate);
        AttachIsolation<KyrIIsolate>("TestIsolatedMember", IID_KyrIIsolate);
    }
    // The answer is scripted after the feature exists because its GetImpl pointer is the key. A
    // later feature at the same address simply overwrites the old entry.
    KyrISpecObject_var Make(const char* lateType, const std::string& name, HRESULT answer) {
        KyrISpecObject_var made = drawing.MakeFeature(lateType, name.c_str(), false);
        Script().answers[made->GetImpl()] = {name, answer};
        return made;
    }
    HRESULT Isolate(KyrBaseUnknown* element) {
        // Mode 7 appears in no expected call. The recorded 1 of annotations and 0 of system
        // members therefore cannot be the caller's mode passed through.
        KyrIIsolate_var isolate(element);
        EXPECT_TRUE(isolate != nullptr);
        return isolate ? isolate->Isolate(7) : E_NOINTERFACE;
    }
    // A system of the library listing the members given (none: no member list at all).
    KyrISpecObject_var System(const std::vector<KyrISpecObject_var>& members) {
        KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem", nullptr, false);
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        if (members.empty()) access->UnsetAttributeValue(list);
        // The expected order d1, d2, d3 relies on position 0 adding each member behind the
        // previous one.
        for (const KyrISpecObject_var& member : members) EXPECT_EQ(S_OK, access->SetSpecObject(list, member.get(), 0));
        return system;
    }
    TestDrawing drawing;
};

TEST_F(AnnotationIsolation, AnAnnotationAndALeaderUseTheirOwnIsolationWithModeOne) {
    KyrISpecObject_var text = Make("DrwAnnotation", "text", S_OK);
    KyrISpecObject_var leader = Make("DrwLeader", "leader", E_FAIL);
    EXPECT_EQ(S_OK, Isolate(text.get()));
    EXPECT_EQ(E_FAIL, Isolate(leader.get()));
    EXPECT_EQ((std::vector<std::string>{"text 1", "leader 1"}), Script().calls);
    // The leader's E_FAIL is handed back to the caller without a check being reported.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationIsolation, AnAnnotationWithoutIsolationIsUnexpected) {
    // Takes the place of the fake attached in SetUp. Its conversion answers null, so the extension
    // exists but the interface cannot be obtained from it.
    KyrDictionary::AttachFake(
        "DrwAnnotation", IID_KyrIAnnIsolate,
        [] {
            return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnIsolate*>(new RecordedIsolation<KyrIAnnIsolate>));
        },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    KyrISpecObject_var text = Make("DrwAnnotation", "text", S_OK);
    EXPECT_EQ(E_UNEXPECTED, Isolate(text.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kAnnotationSource}}), Checks());
    EXPECT_TRUE(Script().calls.empty());
}

TEST_F(AnnotationIsolation, SystemMembersAreAllIsolatedInOrder) {
    struct Case {
        const char* name;
        std::vector<HRESULT> answers;  // S_FALSE + 1 marks a member without isolation
        // S_OK is 0, so or-ing S_OK, E_FAIL and S_OK gives E_FAIL: a later success does not hide
        // the failure, and the failure does not end the loop.
        HRESULT result;
        std::vector<std::string> calls;
        size_t checks;
    } cases[] = {
        {"all succeed", {S_OK, S_OK, S_OK}, S_OK, {"d1 0", "d2 0", "d3 0"}, 0},
        {"the second fails: all tried, negative", {S_OK, E_FAIL, S_OK}, E_FAIL, {"d1 0", "d2 0", "d3 0"}, 0},
        {"statuses are or-ed",
         {S_FALSE, S_OK, E_FAIL},
         static_cast<HRESULT>(0x80004005u | 1u),
         {"d1 0", "d2 0", "d3 0"},
         0},
        {"a member without isolation is reported and skipped", {S_OK, S_FALSE + 1, S_OK}, S_OK, {"d1 0", "d3 0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The calls and checks outlive one round of the loop, so both are emptied before the next
        // case is counted.
        Script().calls.clear();
        ClearChecks();
        std::vector<KyrISpecObject_var> members;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const std::string name = "d" + std::to_string(i + 1);
            // A plain member has no isolation attached, so the answer Make stores for it is not
            // read; it only adds one check and leaves a gap in the calls.
            const bool isolates = c.answers[i] != S_FALSE + 1;
            members.push_back(Make(isolates ? "TestIsolatedMember" : "TestPlainMember", name, c.answers[i]));
        }
        KyrISpecObject_var system = System(members);
        EXPECT_EQ(c.result, Isolate(system.get()));
        EXPECT_EQ(c.calls, Script().calls);
        EXPECT_EQ(c.checks, Checks().size());
    }
}

TEST_F(AnnotationIsolation, AnEmptyOrUnlistedSystemIsUnexpected) {
    // Here the list attribute is left as the new system has it, while System({}) below unsets it.
    // Both must end in the same check and the same result.
    KyrISpecObject_var empty = drawing.Instanciate("DrwDimSystem", nullptr, false);
    EXPECT_EQ(E_UNEXPECTED, Isolate(empty.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSystemSource}}), Checks());
    ClearChecks();
    // No member list at all.
    KyrISpecObject_var unlisted = System({});
    EXPECT_EQ(E_UNEXPECTED, Isolate(unlisted.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSystemSource}}), Checks());
    ClearChecks();
    EXPECT_TRUE(Script().calls.empty());
}
}  // namespace
