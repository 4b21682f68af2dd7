// The behaviours a dimension system passes on: local references of a copy member by member, undo and redo
// resetting the line-up's engine, colour substitution on every member that answers it, the alias kept as the
// property "PersistentName", and the knowledge parameter "SystemType".
#include <set>

#include "CCPTestDoubles.h"
#include "DimSystemMembersFixture.h"
#include "KyrAnnSubstituteColorAdapter.h"
#include "KyrDictionary.h"
#include "KyrIAlias.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrIDrwUndoRedo.h"
#include "KyrIInstanceAttributes.h"
#include "KyrIInstance.h"
#include "KyrIPnxParm.h"
#include "KyrIProperty.h"
#include "KyrParmDictionary.h"

namespace {
// Members' local references: what each was asked, failing for the members marked.
struct LocalRefRecord {
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> calls;  // (member, source member)
    // Members whose CompleteLocalCopy answers E_FAIL, keyed by the implementation object
    // (GetImpl), so that the set matches whichever interface the call came through.
    std::set<KyrBaseUnknown*> failing;
};
// Held by the host session instead of a static, so the record belongs to the session the test runs
// in.
struct LocalRefState : KyrSessionState {
    LocalRefRecord record;
};
LocalRefRecord& LocalRefs() {
    return KyrHostSession::State<LocalRefState>().record;
}
class MemberLocalRef : public KyrIDrwForLocalRef {
public:
    HRESULT AdjustForLocalRef() override { return S_OK; }
    HRESULT CompleteLocalCopy(KyrBaseUnknown*, KyrBaseUnknown* source) override {
        // Recorded before the outcome is decided, so a member marked as failing still leaves its
        // call in the list. A null source is kept as a null second entry.
        LocalRefs().calls.push_back({GetImpl(), source ? source->GetImpl() : nullptr});
        return LocalRefs().failing.count(GetImpl()) ? E_FAIL : S_OK;
    }
};

// Members' substitute colours: the values each received; the members marked do not answer the interface.
struct ColourState : KyrSessionState {
    std::set<KyrBaseUnknown*> lacking;
};
// Holds implementation objects. A member put here stops answering KyrI2DSubstituteColor, and
// answers again once it is taken out.
std::set<KyrBaseUnknown*>& Lacking() {
    return KyrHostSession::State<ColourState>().lacking;
}
class MemberColour : public KyrAnnSubstituteColorAdapter {};
// The cast function reads Lacking() each time it runs, not when it is attached, so a test can
// change which members answer after this call.
void AttachMemberColour() {
    KyrDictionary::AttachFake(
        "DrwDimension", KyrI2DSubstituteColor::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrI2DSubstituteColor*>(new MemberColour)); },
        [](KyrBaseUnknown* object) -> void* {
            // The result leaves as void*, which carries no type, so it has to be converted to the
            // interface pointer first. Returning the MemberColour pointer itself could give the
            // wrong address.
            auto* typed = dynamic_cast<MemberColour*>(object);
            if (!typed || Lacking().count(typed->GetImpl())) return nullptr;
            return static_cast<KyrI2DSubstituteColor*>(typed);
        });
}
std::array<unsigned int, 8> ColourOf(KyrBaseUnknown* member) {
    KyrI2DSubstituteColor_var colour(member);
    auto* adapter = dynamic_cast<KyrAnnSubstituteColorAdapter*>(colour.get());
    // Eight zeros stand for a member without the adapter, so that result alone does not tell a
    // member that refuses the interface from one that was never coloured.
    return adapter ? adapter->GetSubstituteColor() : std::array<unsigned int, 8>{};
}

// The flag is set in the constructor because googletest runs SetUp after it, so the choice is
// already made when the fixture sets itself up.
class DimSystemBehaviours : public DimSystemMembersFixture {
protected:
    // What the system asks of its line-up is read from the recording one.
    DimSystemBehaviours() { lineUpDouble = true; }
};
}  // namespace

TEST_F(DimSystemBehaviours, LocalReferencesGoMemberByMemberAndStopAtTheFirstFailure) {
    ccp::Attach<KyrIDrwForLocalRef, MemberLocalRef>("DrwDimension", true);
    // Given three members to match the fixture's system: the copy pairs members by position and
    // needs equal counts.
    KyrISpecObject_var source = NewSystem(0);
    std::vector<KyrISpecObject_var> sourceMembers;
    for (int i = 0; i < 3; ++i) {
        sourceMembers.push_back(NewDimension(0));
        ASSERT_EQ(S_OK, Take(source.get(), sourceMembers.back().get()));
    }
    KyrIDrwForLocalRef_var localRef(system.get());
    ASSERT_TRUE(localRef);

    // The first argument can be null here because the members' double ignores it.
    EXPECT_EQ(S_OK, localRef->CompleteLocalCopy(nullptr, source.get()));
    ASSERT_EQ(3u, LocalRefs().calls.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Member(i), LocalRefs().calls[static_cast<size_t>(i)].first);
        EXPECT_EQ(sourceMembers[static_cast<size_t>(i)]->GetImpl(), LocalRefs().calls[static_cast<size_t>(i)].second);
    }

    // The second member fails: the third is not asked.
    LocalRefs().calls.clear();
    // The middle member is marked, so stopping early can be told from going through all three.
    LocalRefs().failing.insert(Member(1));
    EXPECT_EQ(E_FAIL, localRef->CompleteLocalCopy(nullptr, source.get()));
    // Members 0 and 1 were asked, the failing one included; a third call would mean the loop went
    // on after E_FAIL.
    EXPECT_EQ(2u, LocalRefs().calls.size());

    // Different member counts: no member is asked.
    LocalRefs().calls.clear();
    KyrISpecObject_var shorter = NewSystem(0);
    KyrISpecObject_var only = NewDimension(0);
    ASSERT_EQ(S_OK, Take(shorter.get(), only.get()));
    // Three members against one: the counts are compared before the first call, so even the pair
    // that exists is not asked.
    EXPECT_EQ(E_FAIL, localRef->CompleteLocalCopy(nullptr, shorter.get()));
    EXPECT_TRUE(LocalRefs().calls.empty());

    // Two empty systems.
    KyrISpecObject_var empty = NewSystem(0), otherEmpty = NewSystem(0);
    // Zero against zero counts as a match, and with no member to ask the answer is success.
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(empty.get())->CompleteLocalCopy(nullptr, otherEmpty.get()));
}

TEST_F(DimSystemBehaviours, UndoAndRedoResetTheLineUpsEngine) {
    KyrIDrwUndoRedo_var undo(system.get());
    ASSERT_TRUE(undo);
    // Drops what building the system recorded, so that the comparison below sees only what
    // UndoRedo asks.
    TestDimSystem::Of(system.get()).calls.clear();
    undo->UndoRedo();
    // The whole list is compared: the engine is reset once and no line-up is asked for after it.
    EXPECT_EQ((std::vector<std::string>{"ResetEngine"}), TestDimSystem::Of(system.get()).calls);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemBehaviours, ColourSubstitutionReachesEveryMemberThatAnswers) {
    AttachMemberColour();
    // The member in the middle is the one lacking, so the colour on Member(2) proves that the loop
    // goes past it.
    Lacking().insert(Member(1));
    KyrI2DSubstituteColor_var colour(system.get());
    ASSERT_TRUE(colour);
    EXPECT_EQ(S_OK, colour->SetSubstituteColor(1, 2, 3, 4, 5, 6, 7, 8));
    const std::array<unsigned int, 8> given{1, 2, 3, 4, 5, 6, 7, 8}, none{};
    EXPECT_EQ(given, ColourOf(Member(0)));
    EXPECT_EQ(given, ColourOf(Member(2)));
    // Member(1) must answer again before it is read. Otherwise ColourOf would give zeros just
    // because the cast refuses, and the check would prove nothing.
    Lacking().clear();
    EXPECT_EQ(none, ColourOf(Member(1)));
    // One report for the one lacking member, although the call itself answered S_OK.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "It doesn't implement KyrI2DSubstituteColor interface?",
                           "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrEDimSystem2DSubstituteColor"}),
              Checks()[0]);
}

TEST_F(DimSystemBehaviours, TheAliasIsThePersistentNameElseTheDefaultName) {
    KyrIAlias_var alias(system.get());
    ASSERT_TRUE(alias);
    // The host's default name of a feature: its name.
    EXPECT_EQ(system->GetName(), alias->GetAlias());
    alias->SetAlias("Stack of holes");
    EXPECT_EQ(KyrUnicodeString("Stack of holes"), alias->GetAlias());
    CORBAAny stored;
    // Read back through the property interface, which shows where the alias is stored and not just
    // that GetAlias repeats it.
    ASSERT_EQ(S_OK, KyrIProperty_var(system.get())->GetProperty("PersistentName", stored));
    KyrUnicodeString text;
    ASSERT_TRUE(stored >>= text);
    EXPECT_EQ(KyrUnicodeString("Stack of holes"), text);
}

TEST_F(DimSystemBehaviours, SystemTypeIsPublishedAsTextForTheFiveTypesOnly) {
    struct Row {
        int type;
        const char* text;  // null: no value
    };
    const Row rows[] = {{0, "BasicDimSystem"},     {1, "ChainedDimSystem"},   {2, "StackedDimSystem"},
                        {3, "CumulatedDimSystem"}, {4, "SymmetricDimSystem"}, {7, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        KyrISpecObject_var typed = NewSystem(row.type);
        KyrIInstanceAttributes_var attributes(typed.get());
        ASSERT_TRUE(attributes);
        KyrBaseUnknown_var value;
        // The status is not looked at: whether a value came back is what tells a known type from
        // an unknown one.
        attributes->GetValue("SystemType", value);
        KyrIPnxParm_var parameter(value.get());
        // Type 7 lies outside 0 to 4 and must leave the value null, so the checks on the parameter
        // are skipped for it.
        if (!row.text) {
            EXPECT_FALSE(value);
            continue;
        }
        ASSERT_TRUE(parameter);
        KyrUnicodeString text;
        ASSERT_TRUE(parameter->GetTextValue(text));
        EXPECT_EQ(KyrUnicodeString(row.text), text);
        // The value is also a feature, named after the attribute it was asked for.
        EXPECT_EQ(KyrUnicodeString("SystemType"), KyrISpecObject_var(value.get())->GetName());
        KyrBaseUnknown_var other;
        attributes->GetValue("Offset", other);
        EXPECT_FALSE(other);
    }
    KyrString typeName;
    KyrIInstance_var(system.get())->GetType(typeName);
    EXPECT_EQ(KyrString("DrwDimSystem"), typeName);

    // With the factory unavailable no parameter can be made, so even a system of a valid type
    // gives no value, and a check is reported.
    KyrParmDictionary::SetVolatileFactoryAvailable(false);
    KyrBaseUnknown_var none;
    KyrIInstanceAttributes_var(system.get())->GetValue("SystemType", none);
    EXPECT_FALSE(none);
    // Restored before the ASSERT below, which leaves the test when it fails and would otherwise
    // keep the factory switched off.
    KyrParmDictionary::SetVolatileFactoryAvailable(true);
    // A single report in the whole test: neither the unknown type 7 nor the unknown attribute
    // "Offset" adds one.
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrEDrwDimSystemInstance", Checks()[0].source);
}
