// The numerical properties of a dimension system are its members': a getter reads them while each answers exactly
// S_OK and gives the mixed value with 0x40202 when they disagree; a setter writes them in order until one fails;
// the value kind reaches every member unchanged.
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "DimSystemMembersFixture.h"
#include "KyrDictionary.h"
#include "KyrIDrwNumericalProperties.h"

namespace {
// The severity bit is not set, so SUCCEEDED holds for this status. A caller has to compare with it
// explicitly to notice that the members disagree.
const HRESULT kMixed = 0x40202;
const char* const kSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemNumProperties";
const char* const kDetail = "This element doesn't adhere to KyrIDrwNumericalProperties";

// A member's numerical properties: values per kind, the operations asked (with the kind) and the statuses set.
struct NumValues {
    // Keyed by the value kind's number. A kind that was never written reads as a default value, 0
    // for the numbers, and gets an entry at that moment.
    std::map<int, KyrUnicodeString> description;
    std::map<int, double> precision;
    std::map<int, int> factors, rest;
    std::map<std::string, HRESULT> statuses;
    std::vector<std::pair<std::string, int>> calls;
};
// Held by the host session, keyed by each member's GetImpl(), so that the test and the numerical
// properties attached to a member reach the same values. A member listed in withheld is treated as
// having no numerical properties.
struct NumState : KyrSessionState {
    std::map<KyrBaseUnknown*, NumValues> values;
    std::set<KyrBaseUnknown*> withheld;
};
NumState& State() {
    return KyrHostSession::State<NumState>();
}

// Stands in for the numerical properties of a real dimension. Apart from the list of descriptions,
// every method goes through Get or Set, which log the call, look up the status set for it and then
// move the value.
class MemberNumbers : public KyrIDrwNumericalProperties {
public:
    HRESULT SetNumericalDescription(NumPropType k, const KyrUnicodeString& v) override {
        return Set("Set", k, V().description[k], v);
    }
    HRESULT GetNumericalDescription(NumPropType k, KyrUnicodeString& v) override {
        return Get("Get", k, v, V().description[k]);
    }
    // Succeeds on purpose: the E_NOTIMPL expected from the system can then not have come from a
    // member.
    HRESULT GetListOfAvailableDescriptions(NumPropType, KyrListValKyrUnicodeString&) override { return S_OK; }
    HRESULT SetPrecision(NumPropType k, double v) override { return Set("Set", k, V().precision[k], v); }
    HRESULT GetPrecision(NumPropType k, double& v) override { return Get("Get", k, v, V().precision[k]); }
    HRESULT SetNbFactor(NumPropType k, int v) override { return Set("Set", k, V().factors[k], v); }
    HRESULT GetNbFactor(NumPropType k, int& v) override { return Get("Get", k, v, V().factors[k]); }
    HRESULT SetRestDisplayType(NumPropType k, int v) override { return Set("Set", k, V().rest[k], v); }
    HRESULT GetRestDisplayType(NumPropType k, int& v) override { return Get("Get", k, v, V().rest[k]); }

private:
    NumValues& V() { return State().values[GetImpl()]; }
    // Logs before looking up the status, so a call that is told to fail still counts as asked. An
    // operation without a status set answers S_OK.
    HRESULT Record(const std::string& name, int kind) {
        V().calls.push_back({name, kind});
        auto found = V().statuses.find(name);
        return found == V().statuses.end() ? S_OK : found->second;
    }
    // Hands out the stored value even with a failing status. The row where the second member fails
    // relies on this: its 0.1 is written to the system's variable but must not reach the caller,
    // who sees the first member's 0.5.
    template <class T>
    HRESULT Get(const char* name, int kind, T& out, const T& stored) {
        const HRESULT status = Record(name, kind);
        out = stored;
        return status;
    }
    // Stores only when the status is a success, S_FALSE included, so a member told to fail keeps
    // its old value.
    template <class T>
    HRESULT Set(const char* name, int kind, T& stored, const T& value) {
        const HRESULT status = Record(name, kind);
        if (SUCCEEDED(status)) stored = value;
        return status;
    }
};

class DimSystemNumProperties : public DimSystemMembersFixture {
protected:
    void SetUp() override {
        // Attached before the base SetUp creates the dimensions.
        KyrDictionary::AttachFake(
            "DrwDimension", KyrIDrwNumericalProperties::ClassId(),
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwNumericalProperties*>(new MemberNumbers)); },
            [](KyrBaseUnknown* object) -> void* {
                auto* typed = dynamic_cast<MemberNumbers*>(object);
                // Withholding is decided at each query, so a test can take the interface away from
                // a member that already exists and give it back later. A null result makes the
                // member look as if it did not have the interface.
                if (!typed || State().withheld.count(typed->GetImpl())) return nullptr;
                return static_cast<KyrIDrwNumericalProperties*>(typed);
            },
            true);
        DimSystemMembersFixture::SetUp();
        numbers = KyrIDrwNumericalProperties_var(system.get());
        ASSERT_TRUE(numbers);
    }
    void TearDown() override {
        numbers = nullptr;
        DimSystemMembersFixture::TearDown();
    }
    NumValues& Values(int i) { return State().values[Member(i)]; }
    size_t Asked(int i) { return Values(i).calls.size(); }
    KyrIDrwNumericalProperties_var numbers;
};
}  // namespace

// The walk ends at the first member that differs or does not answer exactly S_OK. A difference
// gives the mixed status and 0.0; another status is returned as it is, with the first member's
// value.
TEST_F(DimSystemNumProperties, GettersReadWhileEachMemberAnswersOkAndMarkMixedValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const NumPropType kind = NumPropDualValue;
    struct Row {
        const char* name;
        double precisions[3];
        HRESULT secondStatus;
        HRESULT status;
        double value;
        // Tells whether the walk got as far as the third member: 0.01, 0.01, 0.1 needs it to find
        // the difference, while 0.01, 0.1 is settled at the second.
        size_t thirdAsked;
    };
    const Row rows[] = {
        {"0.01, 0.01, 0.1", {0.01, 0.01, 0.1}, S_OK, kMixed, 0.0, 1},
        {"0.01, 0.1: stops at the difference", {0.01, 0.1, 0.01}, S_OK, kMixed, 0.0, 0},
        {"all equal", {0.5, 0.5, 0.5}, S_OK, S_OK, 0.5, 1},
        {"member 2 answers S_FALSE with the same value", {0.5, 0.5, 0.1}, S_FALSE, S_FALSE, 0.5, 0},
        {"member 2 fails", {0.5, 0.1, 0.1}, E_FAIL, E_FAIL, 0.5, 0},
        {"a NaN differs", {nan, nan, nan}, S_OK, kMixed, 0.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 3; ++i) {
            // A fresh record also clears the calls and statuses of the previous row, without which
            // the counts below would add up from row to row.
            Values(i) = NumValues();
            Values(i).precision[kind] = row.precisions[i];
        }
        Values(1).statuses["Get"] = row.secondStatus;
        // Starts at a value that no row expects, so an output that was not written is noticed.
        double precision = -1.0;
        EXPECT_EQ(row.status, numbers->GetPrecision(kind, precision));
        if (std::isnan(row.value)) {
            EXPECT_TRUE(std::isnan(precision));
        } else {
            EXPECT_EQ(row.value, precision);
        }
        EXPECT_EQ(1u, Asked(0));
        EXPECT_EQ(1u, Asked(1));
        EXPECT_EQ(row.thirdAsked, Asked(2));
        // The kind reaches the members unchanged.
        EXPECT_EQ(int(kind), Values(0).calls[0].second);
    }
}

// The difference sits in a different place each time: the third member for the description, the
// first for the rest display type, nowhere for the factors.
TEST_F(DimSystemNumProperties, EachGetterGivesItsOwnMixedValue) {
    for (int i = 0; i < 3; ++i) {
        Values(i).description[1] = i == 2 ? "NUM.DIMM" : "NUM.INCH";
        Values(i).factors[1] = 2;
        Values(i).rest[1] = i == 0 ? 2 : 3;
    }
    KyrUnicodeString description("kept");
    EXPECT_EQ(kMixed, numbers->GetNumericalDescription(NumPropMainValue, description));
    EXPECT_EQ(KyrUnicodeString(""), description);
    int factors = -1, rest = -1;
    EXPECT_EQ(S_OK, numbers->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(2, factors);
    EXPECT_EQ(kMixed, numbers->GetRestDisplayType(NumPropMainValue, rest));
    // The mixed value is 1, which none of the members holds: they have 2, 3 and 3. It cannot have
    // been copied from one of them.
    EXPECT_EQ(1, rest);
    KyrListValKyrUnicodeString names;
    for (NumPropType kind : {NumPropMainValue, NumPropDualValue, NumPropMainSecondValue, NumPropDualSecondValue})
        EXPECT_EQ(E_NOTIMPL, numbers->GetListOfAvailableDescriptions(kind, names));
}

TEST_F(DimSystemNumProperties, ASetterStopsAtTheFirstFailingMember) {
    Values(1).statuses["Set"] = E_FAIL;
    EXPECT_EQ(E_FAIL, numbers->SetPrecision(NumPropMainValue, 0.001));
    // The first member keeps the new precision although the call failed. A setter does not undo
    // what it wrote before the failure, so the members may disagree afterwards.
    EXPECT_EQ(0.001, Values(0).precision[1]);
    EXPECT_NE(0.001, Values(1).precision[1]);
    EXPECT_EQ(0u, Asked(2));
    Values(1).statuses.clear();
    Values(2).statuses["Set"] = S_FALSE;
    // S_FALSE is no failure: every member is written, the last status answered.
    EXPECT_EQ(S_FALSE, numbers->SetNbFactor(NumPropDualValue, 3));
    // All three members are read under key 2, the number of the dual value, so the kind was passed
    // on unchanged.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(3, Values(i).factors[2]);
    Values(2).statuses.clear();
    EXPECT_EQ(S_OK, numbers->SetRestDisplayType(NumPropMainValue, 2));
    EXPECT_EQ(S_OK, numbers->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(KyrUnicodeString("NUM.DIMM"), Values(i).description[1]);
}

// With no member to read, a getter reports mixed but leaves the output alone, unlike members that
// disagree, where the output is replaced by the mixed value. A setter has nothing to write and
// answers S_OK.
TEST_F(DimSystemNumProperties, ASystemWithoutMembersReadsMixedAndWritesNothing) {
    KyrISpecObject_var empty = NewSystem(0);
    KyrIDrwNumericalProperties_var none(empty.get());
    int factors = 7;
    EXPECT_EQ(kMixed, none->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(7, factors);
    double precision = 0.5;
    EXPECT_EQ(kMixed, none->GetPrecision(NumPropMainValue, precision));
    EXPECT_EQ(0.5, precision);
    EXPECT_EQ(S_OK, none->SetNbFactor(NumPropMainValue, 1));
    EXPECT_TRUE(Checks().empty());
}

// Withholds the interface first from the first member and then from the second, because a getter
// handles its first member before it compares the others. Both times the call fails with E_FAIL
// and the members behind are not reached.
TEST_F(DimSystemNumProperties, AMemberWithoutNumericalPropertiesIsACheckAndAFailure) {
    // Member 1 of a getter: its own check and E_FAIL, the output unchanged.
    State().withheld.insert(Member(0));
    int factors = 4;
    EXPECT_EQ(E_FAIL, numbers->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(4, factors);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"", kDetail, kSource}), Checks()[0]);
    EXPECT_EQ(0u, Asked(1));
    // A setter: the same check, no member after it written.
    ClearChecks();
    EXPECT_EQ(E_FAIL, numbers->SetNbFactor(NumPropMainValue, 5));
    EXPECT_EQ(0u, Asked(1));
    EXPECT_EQ((std::vector<CheckReport>{{"", kDetail, kSource}}), Checks());

    // A later member: the walk stops there with the check.
    State().withheld.clear();
    State().withheld.insert(Member(1));
    ClearChecks();
    EXPECT_EQ(E_FAIL, numbers->GetNbFactor(NumPropMainValue, factors));
    EXPECT_EQ(0u, Asked(2));
    EXPECT_EQ(E_FAIL, numbers->SetNbFactor(NumPropMainValue, 5));
    // The first member was written before the walk met the one without the interface, and it keeps
    // the 5. The third still reads as the default 0.
    EXPECT_EQ(5, Values(0).factors[1]);
    EXPECT_EQ(0, Values(2).factors[1]);
    // One check for the getter and one for the setter.
    EXPECT_EQ(2u, Checks().size());
}
