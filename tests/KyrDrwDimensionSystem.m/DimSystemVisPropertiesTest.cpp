// The graphic properties of a dimension system are its members': a read answers the first member's values, reset
// and marked 0x40202 when another differs; a write reaches only the members that differ. Show belongs to the
// system itself for members of an older style version; pick is read from the members, never written to them.
#include <set>
#include <string>
#include <vector>

#include "DimSystemMembersFixture.h"
#include "KyrDictionary.h"
#include "KyrExtIVisProperties.h"
#include "KyrHostSession.h"
#include "KyrIVisProperties.h"
#include "KyrPathElement.h"

namespace {
// Its top bit is clear, so as an HRESULT it counts as success: a caller testing with SUCCEEDED
// takes a mixed read for a plain one. The tests therefore compare the status exactly.
const HRESULT kMixed = 0x40202;
const int kColour = 0, kLineType = 3, kWidth = 4, kLayer = 6, kShow = 7, kPick = 8;
// Colours are read and written on the dimensions' geometry (type 3); layer, show and pick on the element (0).
const int kGeometry = 3, kElement = 0;

struct Rgb {
    unsigned r, g, b;
};
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

// The last argument is the opacity, left at 0 here. The colour write test passes 255 instead, to
// show that opacity plays no part in the comparison.
KyrVisPropertiesValues Colour(const Rgb& c) {
    KyrVisPropertiesValues values;
    values.SetColor(c.r, c.g, c.b, 0);
    return values;
}

// Fills the one value that belongs to the type. For a type other than layer, show or pick the
// result stays as constructed, with nothing set.
KyrVisPropertiesValues Of(int type, int value) {
    KyrVisPropertiesValues values;
    if (type == kLayer) values.SetLayer(value);
    if (type == kShow) values.SetShowAttr(value);
    if (type == kPick) values.SetPickAttr(value);
    return values;
}

// Counterpart of Of. For a type it does not handle, set is not assigned, so callers initialise it
// to false first. The value starts at 0, which is what the rows with an unset layer or pick expect
// to read.
int ValueOf(int type, const KyrVisPropertiesValues& values, bool& set) {
    int value = 0;
    if (type == kLayer) set = values.GetLayer(value);
    if (type == kShow) set = values.GetShowAttr(value);
    if (type == kPick) set = values.GetPickAttr(value);
    return value;
}
}  // namespace

class DimSystemVisProperties : public DimSystemMembersFixture {
protected:
    void SetUp() override {
        DimSystemMembersFixture::SetUp();
        properties = KyrIVisProperties_var(system.get());
        ASSERT_TRUE(properties);
        // 51500 is the lowest style version at which show is taken from the members. The tests of
        // show through the members rely on it; ShowOfOlderMembersIsTheSystemsOwn overrides it row
        // by row.
        for (int i = 0; i < 3; ++i) SetStyleVersion(i, 51500);
    }
    void TearDown() override {
        // The handle on the system is let go before the base fixture takes down what it was
        // obtained from.
        properties = nullptr;
        DimSystemMembersFixture::TearDown();
    }
    // Goes straight to the member, past the system, so the tests can prepare and inspect members
    // independently of the code they exercise.
    KyrIVisProperties_var MemberProperties(int i) const { return KyrIVisProperties_var(Member(i)); }
    void SetStyleVersion(int i, int version) const {
        TestDimension dimension = DimensionBuilder::DimensionOf(members[static_cast<size_t>(i)]);
        ASSERT_TRUE(dimension.dimensionEarly);
        // The block is selected first because the slot index passed to SetInt next is that of a
        // field in the style block.
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(version, DimensionStyleBlock.Version().SlotIndex);
    }
    // The member's colour, written with a layer marking who wrote it last.
    void SetMemberColour(int i, const Rgb& c, int marker = 1) const {
        KyrVisPropertiesValues values = Colour(c);
        // The layer travels in the same values object as the colour and is kept with the member's
        // colour entry, not as its layer property. That lets WrittenBySystem find out later whose
        // write came last.
        values.SetLayer(marker);
        ASSERT_EQ(S_OK, MemberProperties(i)->SetPropertiesAtt(values, kColour, kGeometry, 0, 0));
    }
    Rgb MemberColour(int i) const {
        KyrVisPropertiesValues values;
        MemberProperties(i)->GetPropertiesAtt(values, kColour, kGeometry, 0, 0);
        // A colour that could not be read comes out as black, which matches neither kRed nor
        // kBlue, so a failed read shows up as a failed expectation.
        unsigned r = 0, g = 0, b = 0, a = 0;
        values.GetColor(r, g, b, a);
        return {r, g, b};
    }
    // Whether the last write of the property type the member received came through the system (marker 2).
    bool WrittenBySystem(int i, int type) const {
        KyrVisPropertiesValues values;
        int marker = 0;
        // A member the system skipped still holds marker 1 from SetMemberColour and gives false;
        // one it wrote holds marker 2. An entry without a layer also gives false.
        return MemberProperties(i)->GetPropertiesAtt(values, type) == S_OK && values.GetLayer(marker) && marker == 2;
    }
    void SetMember(int i, int type, int value) const {
        KyrVisPropertiesValues values = Of(type, value);
        ASSERT_EQ(S_OK, MemberProperties(i)->SetPropertiesAtt(values, type, kElement, 0, 0));
    }
    int MemberValue(int i, int type) const {
        KyrVisPropertiesValues values;
        MemberProperties(i)->GetPropertiesAtt(values, type, kElement, 0, 0);
        bool set = false;
        // Whether the value was set is dropped here: an unset property reads as 0, the same as a
        // property set to 0.
        return ValueOf(type, values, set);
    }

    KyrIVisProperties_var properties;
};

TEST_F(DimSystemVisProperties, ColourReadIsTheMembersWithMixedValuesResetAndMarked) {
    struct Row {
        const char* name;
        Rgb colours[3];
        HRESULT status;
        bool colourSet;
    };
    const Row rows[] = {
        {"red, red, red", {kRed, kRed, kRed}, S_OK, true},
        {"red, red, blue", {kRed, kRed, kBlue}, kMixed, false},
        {"red, blue, red: the third compared with the reset values", {kRed, kBlue, kRed}, kMixed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 3; ++i) SetMemberColour(i, row.colours[i]);
        KyrVisPropertiesValues values;
        // Layer 9 and pick 1 are put in beforehand so that their fate can be seen. After a mixed
        // read both are gone, which shows that the whole object is reset and not just the colour;
        // after an agreed read the layer is 1, no longer 9.
        values.SetLayer(9);
        values.SetPickAttr(1);
        EXPECT_EQ(row.status, properties->GetPropertiesAtt(values, kColour, kGeometry, 0, 0));
        // Starting from 7 shows that GetColor writes its arguments even when it answers false: in
        // the mixed rows r becomes 0 instead of staying 7.
        unsigned r = 7, g = 7, b = 7, a = 7;
        EXPECT_EQ(row.colourSet, values.GetColor(r, g, b, a));
        int layer = -1, show = -1, pick = -1;
        if (row.colourSet) {
            EXPECT_EQ(255u, r);
            EXPECT_EQ(0u, g);
            EXPECT_EQ(0u, b);
            // Nothing reset: the layer is what member 1's read gave (the marker of its last colour write).
            EXPECT_TRUE(values.GetLayer(layer));
            EXPECT_EQ(1, layer);
        } else {
            EXPECT_EQ(0u, r);
            EXPECT_FALSE(values.GetLayer(layer));
            EXPECT_FALSE(values.GetPickAttr(pick));
            // Reset values differ by property: show counts as set, with value 0, while colour,
            // layer and pick count as not set. A caller that looks at show alone sees "hidden" and
            // needs the status to tell that the members disagree.
            EXPECT_TRUE(values.GetShowAttr(show));
            EXPECT_EQ(0, show);
        }
    }
}

TEST_F(DimSystemVisProperties, ColourWriteReachesOnlyTheMembersThatDiffer) {
    struct Row {
        const char* name;
        Rgb colours[3];
        bool written[3];
    };
    const Row rows[] = {
        {"red, blue, red", {kRed, kBlue, kRed}, {false, true, false}},
        {"blue, blue, blue", {kBlue, kBlue, kBlue}, {true, true, true}},
        {"all red already", {kRed, kRed, kRed}, {false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Marker 1 on the three members gives a known start for each row, so a 2 left by the row
        // before cannot pass for a new write.
        for (int i = 0; i < 3; ++i) SetMemberColour(i, row.colours[i], 1);
        // Opaque red: the members read their colours without opacity, and only red, green and blue compare.
        KyrVisPropertiesValues red;
        red.SetColor(kRed.r, kRed.g, kRed.b, 255);
        red.SetLayer(2);
        EXPECT_EQ(S_OK, properties->SetPropertiesAtt(red, kColour, kGeometry, 0, 0));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(255u, MemberColour(i).r);
            EXPECT_EQ(0u, MemberColour(i).b);
            // The colours alone would not tell a skipped member from a rewritten one, since both
            // end up red. For red, blue, red the markers end as 1, 2, 1.
            EXPECT_EQ(row.written[i], WrittenBySystem(i, kColour));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemVisProperties, ElementPropertiesReadAndWrittenPerType) {
    struct Row {
        const char* name;
        int type;
        int values[3];
        HRESULT readStatus;
        bool readSet;
        int read;
        HRESULT writeStatus;
        bool membersWritten;
    };
    // A mixed read gives back the reset values, so read is 0 in each mixed row. For show 1, 0, 1
    // readSet is nevertheless true, because a reset show counts as set; for layer 4, 5, 4 it is
    // false.
    const Row rows[] = {
        {"layer agreed", kLayer, {4, 4, 4}, S_OK, true, 4, S_OK, true},
        {"layer mixed", kLayer, {4, 5, 4}, kMixed, false, 0, S_OK, true},
        {"show agreed", kShow, {1, 1, 1}, S_OK, true, 1, S_OK, true},
        {"show mixed: show 0", kShow, {1, 0, 1}, kMixed, true, 0, S_OK, true},
        // Pick is read from the members; its write goes to the system, which has no pick.
        {"pick agreed", kPick, {1, 1, 1}, S_OK, true, 1, E_FAIL, false},
        {"pick mixed", kPick, {1, 1, 0}, kMixed, false, 0, E_FAIL, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 3; ++i) SetMember(i, row.type, row.values[i]);
        KyrVisPropertiesValues values;
        EXPECT_EQ(row.readStatus, properties->GetPropertiesAtt(values, row.type, kElement, 0, 0));
        bool set = false;
        const int read = ValueOf(row.type, values, set);
        EXPECT_EQ(row.readSet, set);
        EXPECT_EQ(row.read, read);

        // 7 occurs in none of the rows' starting values, so each member differs from it and an
        // accepted write must reach all three. After a refused write the members must still hold
        // the row's own values.
        KyrVisPropertiesValues seven = Of(row.type, 7);
        EXPECT_EQ(row.writeStatus, properties->SetPropertiesAtt(seven, row.type, kElement, 0, 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row.membersWritten ? 7 : row.values[i], MemberValue(i, row.type));
    }
}

TEST_F(DimSystemVisProperties, ShowOfOlderMembersIsTheSystemsOwn) {
    struct Row {
        const char* name;
        int version;
        bool members;
    };
    const Row rows[] = {{"one below the threshold", 51499, false}, {"at the threshold", 51500, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 3; ++i) {
            SetStyleVersion(i, row.version);
            SetMember(i, kShow, 1);
        }
        KyrVisPropertiesValues hidden = Of(kShow, 0);
        EXPECT_EQ(S_OK, properties->SetPropertiesAtt(hidden, kShow, kElement, 0, 0));
        // Below the threshold the write succeeds without touching the members, which keep show 1;
        // at 51500 they go to 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row.members ? 0 : 1, MemberValue(i, kShow));
        // The read answers what was written, from the members or from the system itself.
        for (int i = 0; i < 3; ++i) SetMember(i, kShow, row.members ? 0 : 1);
        // The older members hold 1 at this point, so the 0 expected below can only be the system's
        // own value, stored by the write above.
        KyrVisPropertiesValues values;
        EXPECT_EQ(S_OK, properties->GetPropertiesAtt(values, kShow, kElement, 0, 0));
        int show = -1;
        EXPECT_TRUE(values.GetShowAttr(show));
        EXPECT_EQ(0, show);
    }
}

TEST_F(DimSystemVisProperties, TypesAndGeometryTypes) {
    struct Row {
        int type;
        HRESULT status;
        int geomType;
    };
    const Row rows[] = {{kColour, S_OK, 3}, {kWidth, S_OK, 3}, {kLayer, S_OK, 0}, {kShow, S_OK, 0},
                        {kPick, S_OK, 0},   {kLineType, E_FAIL, -1}, {12, E_FAIL, -1}};
    // The path is left empty: the answers expected below depend on the property type alone.
    KyrPathElement path;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        int geomType = -1;
        // 9 is a value the call does not produce here: an accepted type overwrites it with 0, a
        // refused one leaves it standing.
        unsigned subType = 9;
        EXPECT_EQ(row.status, properties->GetSubTypeFromPath(path, row.type, geomType, subType));
        EXPECT_EQ(row.geomType, geomType);
        EXPECT_EQ(row.status == S_OK ? 0u : 9u, subType);
    }
    for (int geomType : {0, 3}) EXPECT_EQ(S_OK, properties->IsGeomTypeDefined(geomType));
    for (int geomType : {1, 2, 4}) {
        SCOPED_TRACE(geomType);
        EXPECT_EQ(E_FAIL, properties->IsGeomTypeDefined(geomType));
        // Colour is a property the system does support, so the two refusals below come from the
        // geometry type and not from the property.
        KyrVisPropertiesValues values = Colour(kBlue);
        EXPECT_EQ(E_FAIL, properties->GetPropertiesAtt(values, kColour, geomType, 0, 0));
        EXPECT_EQ(E_FAIL, properties->SetPropertiesAtt(values, kColour, geomType, 0, 0));
    }
    // Line type is no property of a system: the base refuses it both ways.
    KyrVisPropertiesValues values;
    EXPECT_EQ(E_FAIL, properties->SetPropertiesAtt(values, kLineType, kElement, 0, 0));
    EXPECT_EQ(E_FAIL, properties->GetPropertiesAtt(values, kLineType, kElement, 0, 0));
}

class DimSystemVisPropertiesAlone : public DimSystemFixture {};

TEST_F(DimSystemVisPropertiesAlone, WithoutMembersReadsUntouchedAndRefusesWrites) {
    KyrISpecObject_var system = NewSystem(0);
    KyrIVisProperties_var properties(system.get());
    ASSERT_TRUE(properties);
    // Type 12 is refused by GetSubTypeFromPath, yet its read succeeds here like the others: with
    // no member to ask, the type makes no difference to the read.
    for (int type : {kColour, kWidth, kLayer, kShow, kPick, 12}) {
        SCOPED_TRACE(type);
        KyrVisPropertiesValues values = Colour(kBlue);
        // Blue and layer 3 must come back unchanged. The read reports S_OK although it supplied
        // nothing, so the status does not tell a caller that the system is empty.
        values.SetLayer(3);
        EXPECT_EQ(S_OK, properties->GetPropertiesAtt(values, type, kElement, 0, 0));
        unsigned r = 0, g = 0, b = 0, a = 0;
        int layer = 0;
        EXPECT_TRUE(values.GetColor(r, g, b, a));
        EXPECT_EQ(255u, b);
        EXPECT_TRUE(values.GetLayer(layer));
        EXPECT_EQ(3, layer);
        // Pick is written by the system's own base, which has no pick: refused too.
        EXPECT_EQ(E_FAIL, properties->SetPropertiesAtt(values, type, kElement, 0, 0));
    }
    // Having no members is an ordinary state: the writes are refused through their status, without
    // a check being reported.
    EXPECT_TRUE(Checks().empty());
}

namespace {
const char* const kSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDimSysExtIVisProperties";

// Members' graphic properties as the host's base keeps them, withheld for the members a test names.
struct Withheld : KyrSessionState {
    // Plain pointers used for comparison only; nothing is owned or dereferenced through them.
    std::set<KyrBaseUnknown*> members;
};
// The query function attached in SetUp and the test body share this one set, so a change made by
// the test affects the next query on a member.
Withheld& WithheldMembers() {
    return KyrHostSession::State<Withheld>();
}
// Adds nothing to its base; being a type of its own, it can be recognised by the dynamic_cast in
// the query function.
class MemberVisProperties : public KyrExtIVisProperties {};
}  // namespace

class DimSystemVisPropertiesWithheld : public DimSystemMembersFixture {
protected:
    void SetUp() override {
        // Attached before the base SetUp runs, so the replacement is already in place when the
        // fixture prepares its members and when their properties are first asked for.
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimension", IID_KyrIVisProperties,
                            [] { return static_cast<KyrBaseUnknown*>(new MemberVisProperties); },
                            [](KyrBaseUnknown* object) -> void* {
                                auto* typed = dynamic_cast<MemberVisProperties*>(object);
                                // GetImpl gives the member being extended, which is looked up in
                                // the set. A null answer makes the member look as if it did not
                                // support the interface at all, which is the situation under test.
                                if (!typed || WithheldMembers().members.count(typed->GetImpl())) return nullptr;
                                return static_cast<KyrIVisProperties*>(typed);
                            },
                            true));
        DimSystemMembersFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            KyrVisPropertiesValues layer = Of(kLayer, 4);
            ASSERT_EQ(S_OK, KyrIVisProperties_var(Member(i))->SetPropertiesAtt(layer, kLayer, kElement, 0, 0));
        }
        properties = KyrIVisProperties_var(system.get());
        ASSERT_TRUE(properties);
    }
    void TearDown() override {
        properties = nullptr;
        DimSystemMembersFixture::TearDown();
    }
    // The handle is used without a test for null, so the member must not be withheld when this is
    // called.
    int Layer(int i) const {
        KyrVisPropertiesValues values;
        KyrIVisProperties_var(Member(i))->GetPropertiesAtt(values, kLayer);
        int layer = -1;
        values.GetLayer(layer);
        return layer;
    }
    KyrIVisProperties_var properties;
};

TEST_F(DimSystemVisPropertiesWithheld, AMemberWithoutGraphicPropertiesEndsTheWalkWithACheck) {
    struct Row {
        const char* name;
        int withheld;
        int layers[3];  // after the write of 7
    };
    // The walk goes in member order and stops at the first one without the interface. With the
    // second withheld, the write of 7 has already reached the first, is not undone, and never gets
    // to the third: 7, 4, 4.
    const Row rows[] = {
        {"the first member", 0, {4, 4, 4}},
        {"the second member: the first keeps what it got", 1, {7, 4, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WithheldMembers().members = {Member(row.withheld)};
        // Emptied for each row so that the two reports counted below are those of this row's read
        // and write, one each.
        ClearChecks();
        KyrVisPropertiesValues values;
        EXPECT_EQ(E_UNEXPECTED, properties->GetPropertiesAtt(values, kLayer, kElement, 0, 0));
        KyrVisPropertiesValues seven = Of(kLayer, 7);
        EXPECT_EQ(E_UNEXPECTED, properties->SetPropertiesAtt(seven, kLayer, kElement, 0, 0));
        // Lifted before the layers are looked at, because Layer goes through the very interface
        // being withheld.
        WithheldMembers().members.clear();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row.layers[i], Layer(i)) << i;
        ASSERT_EQ(2u, Checks().size());
        for (const CheckReport& check : Checks())
            EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), check);
        // Puts the layers back to 4 for the next row; a write that got part of the way leaves 7 on
        // the members it reached.
        for (int i = 0; i < 3; ++i) {
            KyrVisPropertiesValues four = Of(kLayer, 4);
            KyrIVisProperties_var(Member(i))->SetPropertiesAtt(four, kLayer, kElement, 0, 0);
        }
    }
}
