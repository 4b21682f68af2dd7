/*
 * Takes startups from a catalogue, instantiates them as features in a container and reads and
 * writes the features through attribute keys. KyrOsmSUHandler finds the startup and makes the
 * instance, KyrISpecAttrAccess works on values by interned key, and KyrISpecObject carries name,
 * father, update state and removal. The tests go from creation through single values, lists, links
 * and components to events, builds and the end of a session. A component gets its holder as father
 * and is removed with it, while a link does neither.
 */
#include <string>
#include <vector>

#include "KyrIBuild.h"
#include "KyrEventSubscriber.h"
#include "KyrIContainer.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecEvents.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLibraryLoader.h"
#include "KyrOsmSUHandler.h"
#include "KyrRegistration.h"
#include "KyrSpecCatalog.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "KyrSpecRefusedWrites.h"
#include "VelmoraTest.h"

namespace {
const char* const kDraft = "DraftCatalog.feat";

class FeatureModelerTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        document = KyrSpecDocument::New("FeatureDocument");
        container = static_cast<KyrIContainer*>(document->CreateContainer("KyrTestCont", "Features"));
    }
    // A failure is recorded with the startup's name but does not stop the test. Without a name the
    // feature takes the one of its startup.
    KyrISpecObject_var Make(const char* startup, const char* name = nullptr, const char* catalogue = kDraft) {
        KyrOsmSUHandler handler(startup, "FeatureModelerTest", catalogue);
        KyrISpecObject_var made;
        EXPECT_EQ(S_OK, handler.Instanciate(made, container, name)) << startup;
        return made;
    }
    KyrSmartPtr<KyrSpecDocument> document;
    // Borrowed from document and used as the target of every instantiation, so the document has to
    // outlive it.
    KyrBaseUnknown* container = nullptr;
};

// One key object serves a name for the whole process. Callers pass and compare the raw pointer and
// do not release it.
KyrISpecAttrKey* Key(const char* name) {
    return KyrSpecInternKey(name);
}
}  // namespace

TEST_F(FeatureModelerTest, EveryStartupOfTheDraftingCatalogueInstantiatesItsLateType) {
    struct Row {
        const char* startup;
        bool annotation;  // has the legacy-element link
    };
    const Row rows[] = {{"DrwDimension", true},
                        {"DrwDimSystem", true},
                        {"DfDrwText", true},
                        {"DrwLeader", true},
                        {"DrwAnnBroken", true},
                        {"AnnGeometryConnection", false},
                        {"AnnReferencedGeometryDatum", false},
                        {"DrwMappingTable", false},
                        {"DrwStandard", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.startup);
        KyrOsmSUHandler handler(row.startup, "FeatureModelerTest", kDraft);
        ASSERT_TRUE(handler.IsValid());
        KyrISpecObject_var feature;
        ASSERT_EQ(S_OK, handler.Instanciate(feature, container, "Made"));
        EXPECT_STREQ(row.startup, feature->GetType().ConvertToChar());
        EXPECT_STREQ(row.startup, feature->GetImpl()->GetLateType());
        EXPECT_STREQ("Made", feature->GetName().ConvertToChar());
        EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(feature->GetFeatContainer()), container));
        EXPECT_EQ(nullptr, KyrAdopt(feature->GetFather()).get());
        // No build has run for a new instance, so it starts out of date.
        EXPECT_FALSE(feature->IsUpToDate());
        // The reference is the session's startup object, the same for every instance.
        KyrISpecObject_var startup;
        ASSERT_EQ(S_OK, handler.RetrieveSU(startup));
        EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(feature->GetReference()), startup));
        // The startup is a feature with the same interface as its instances, so KyrSpecIsAStartUp
        // is needed to tell them apart.
        EXPECT_TRUE(KyrSpecIsAStartUp(startup));
        EXPECT_FALSE(KyrSpecIsAStartUp(feature));
        KyrISpecAttrAccess_var access(feature.get());
        ASSERT_TRUE(access != nullptr);
        KyrISpecAttrKey* jele = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt();
        // GetType answers 0 for a key the feature does not define, which is what the rows marked
        // false expect.
        EXPECT_EQ(row.annotation ? KyrSpecKindLink : 0, access->GetType(jele));
    }
    KyrListValKyrBaseUnknown_var members;
    // One member for each of the nine rows. The feature variables ended with their rounds, so the
    // container keeps its members itself, and the startups retrieved along the way are not among
    // them.
    EXPECT_EQ(9, KyrIContainer_var(container)->ListMembersHere(IID_KyrISpecObject, members));
}

TEST_F(FeatureModelerTest, ADimensionHasItsAttributeKeys) {
    KyrISpecAttrAccess_var dimension(Make("DrwDimension").get());
    struct Row {
        KyrISpecAttrKey* key;
        int kind;
        // 0 for an attribute that is not a list, which is also what GetListType answers for it.
        int elementKind;
    };
    const Row rows[] = {
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), KyrSpecKindComponent, 0},
        {Key("StringValue"), KyrSpecKindString, 0},
        {Key("DimensionList"), KyrSpecKindList, KyrSpecKindLink},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts(), KyrSpecKindList, KyrSpecKindLink},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(), KyrSpecKindInteger, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode(), KyrSpecKindInteger, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX(), KyrSpecKindDouble, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY(), KyrSpecKindDouble, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionFSBeginingPointRef(), KyrSpecKindLink, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle(), KyrSpecKindParameter, 0},
        {KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength(), KyrSpecKindParameter, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key->GetName());
        EXPECT_TRUE(dimension->IsDefined(row.key));
        // Defined and valuated are separate states: the startup gives the instance the attribute,
        // but no value has been written yet.
        EXPECT_FALSE(dimension->IsValuated(row.key));
        EXPECT_EQ(row.kind, dimension->GetType(row.key));
        EXPECT_EQ(row.elementKind, dimension->GetListType(row.key));
    }
}

TEST_F(FeatureModelerTest, CatalogueKeysAreInternedNames) {
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
    EXPECT_STREQ("DrwDimensionDimensionEarly", key->GetName());
    // A second call gives the same address and not just the same text, so keys can be compared as
    // pointers.
    EXPECT_EQ(key, KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly());
    EXPECT_STREQ("DrwTextRTFString", KyrKeySetDraftCatalog::GetKeyDrwTextRTFString()->GetName());
    KyrISpecAttrAccess_var dimension(Make("DrwDimension").get());
    // The feature answers the same key for the name.
    KyrISpecAttrKey_var byName = KyrAdopt(dimension->GetAttrKey("DrwDimensionDimensionEarly"));
    EXPECT_EQ(key, byName.get());
    // The key handed out carries the caller's reference; giving it back leaves the process's key alive.
    ULONG held = key->GetRefCount();
    byName = nullptr;
    EXPECT_EQ(held - 1, key->GetRefCount());
    EXPECT_STREQ("DrwDimensionDimensionEarly", key->GetName());
    // A failed lookup gives null, so there is no reference to adopt.
    EXPECT_EQ(nullptr, dimension->GetAttrKey("NoSuchAttribute"));
    EXPECT_EQ(nullptr, dimension->GetAttrKey(nullptr));
}

TEST_F(FeatureModelerTest, InvalidStartupsAnswerNegativeStatuses) {
    struct Row {
        const char* startup;
        const char* catalogue;
    };
    const Row rows[] = {{"NoSuchStartup", kDraft},
                        {"DrwDimension", "NoSuchCatalog.feat"},
                        {nullptr, kDraft},
                        {"DrwDimension", nullptr}};
    for (const Row& row : rows) {
        KyrOsmSUHandler handler(row.startup, "FeatureModelerTest", row.catalogue);
        EXPECT_FALSE(handler.IsValid());
        // made starts out holding a valid feature. The null checked below therefore shows that a
        // failed Instanciate clears its output instead of leaving the old object in it.
        KyrISpecObject_var made = Make("DrwStandard");
        EXPECT_TRUE(FAILED(handler.Instanciate(made, container, "Made")));
        EXPECT_TRUE(made == nullptr);
    }
    // This handler is valid, so the two E_INVALIDARG answers below come from the container
    // argument alone.
    KyrOsmSUHandler handler("DrwDimension", "FeatureModelerTest", kDraft);
    KyrISpecObject_var made;
    EXPECT_EQ(E_INVALIDARG, handler.Instanciate(made, nullptr, "Made"));
    KyrBaseUnknown_var notAContainer = KyrAdopt(new KyrBaseUnknown());
    EXPECT_EQ(E_INVALIDARG, handler.Instanciate(made, notAContainer, "Made"));
    // Without a name the feature takes the startup's.
    ASSERT_EQ(S_OK, handler.Instanciate(made, container, nullptr));
    EXPECT_STREQ("DrwDimension", made->GetName().ConvertToChar());
}

TEST_F(FeatureModelerTest, ADimensionsLaterAttributesAreAddedByTheirWriters) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    KyrISpecAttrAccess_var access(dimension.get());
    // These attributes are not in the startup. A writer has to call AddAttribute first, because
    // writing through a key the feature does not define fails with E_FAIL.
    for (const char* name : {"NbLimitingElt", "AddBreakGap", "GenDimInfo"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(access->IsDefined(Key(name)));
    }
    // This startup lacks StringValue but has other dimension attributes, so a reader cannot take
    // StringValue for granted on a dimension.
    KyrISpecAttrAccess_var older(Make("DrwDimensionWithoutStringValue").get());
    EXPECT_FALSE(older->IsDefined(Key("StringValue")));
    EXPECT_TRUE(older->IsDefined(KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector()));
}

TEST_F(FeatureModelerTest, SingleValuesReadBackByKind) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    // AddAttribute hands back a counted attribute object. The KyrAdopt temporary gives that
    // reference back at once, and the attribute stays on the feature.
    KyrAdopt(dimension->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
    KyrAdopt(dimension->AddAttribute("AddBreakGap", KyrSpecKindDouble));
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* count = Key("NbLimitingElt");
    KyrISpecAttrKey* gap = Key("AddBreakGap");
    KyrISpecAttrKey* text = Key("StringValue");
    // The unwritten integer reads 0, just like the zero written next, so only IsValuated shows the
    // difference.
    EXPECT_EQ(0, access->GetInteger(count));
    EXPECT_EQ(S_OK, access->SetInteger(count, 0));
    EXPECT_TRUE(access->IsValuated(count));  // a zero is a value
    EXPECT_EQ(S_OK, access->SetInteger(count, 3));
    EXPECT_EQ(S_OK, access->SetDouble(gap, 1.25));
    EXPECT_EQ(S_OK, access->SetString(text, "12.5"));
    EXPECT_EQ(3, access->GetInteger(count));
    EXPECT_DOUBLE_EQ(1.25, access->GetDouble(gap));
    EXPECT_STREQ("12.5", access->GetString(text).ConvertToChar());
    // A single attribute with a value counts as a list of one entry; without a value the size is
    // 0.
    EXPECT_EQ(1, access->GetListSize(count));
    // Another kind, another index or an unknown key is refused, and nothing is written.
    EXPECT_EQ(E_FAIL, access->SetDouble(count, 2.0));
    EXPECT_EQ(E_FAIL, access->SetString(gap, "x"));
    EXPECT_EQ(E_INVALIDARG, access->SetInteger(count, 9, 2));
    EXPECT_EQ(E_FAIL, access->SetInteger(Key("NoSuchAttribute"), 1));
    EXPECT_EQ(E_FAIL, access->SetInteger(nullptr, 1));
    // The last accepted write was 3, so neither 2.0 nor 9 was stored.
    EXPECT_EQ(3, access->GetInteger(count));
    // Reading through the wrong kind gives the empty value of the kind asked for, 0.0 and not 3.0.
    EXPECT_DOUBLE_EQ(0.0, access->GetDouble(count));
    // Unset clears one attribute.
    EXPECT_EQ(S_OK, access->UnsetAttributeValue(count));
    EXPECT_FALSE(access->IsValuated(count));
    EXPECT_EQ(0, access->GetInteger(count));
    EXPECT_DOUBLE_EQ(1.25, access->GetDouble(gap));
    // Writes leave the up-to-date flag alone.
    dimension->SetUpToDate(1);
    access->SetInteger(count, 4);
    EXPECT_TRUE(dimension->IsUpToDate());
}

TEST_F(FeatureModelerTest, ADimensionSystemHoldsItsMembersAsComponentsAndItsCodesAsOctets) {
    KyrISpecObject_var system = Make("DrwDimSystem");
    KyrISpecAttrAccess_var access(system.get());
    ASSERT_TRUE(access);
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    EXPECT_EQ(KyrSpecKindList, access->GetType(list));
    EXPECT_EQ(KyrSpecKindComponent, access->GetListType(list));
    // These codes are octets, so just the low eight bits of a written value are kept, as the next
    // test shows with 300.
    for (KyrISpecAttrKey* octet : {KyrKeySetDraftCatalog::GetKeyDrwDimSystemSystemType(),
                                   KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode(),
                                   KyrKeySetDraftCatalog::GetKeyDrwDimSystemDisplayMode(),
                                   KyrKeySetDraftCatalog::GetKeyDrwDimSystemInnerSymbol(),
                                   KyrKeySetDraftCatalog::GetKeyDrwDimSystemOuterSymbol()})
        EXPECT_EQ(KyrSpecKindOctet, access->GetType(octet)) << octet->GetName();
    EXPECT_EQ(KyrSpecKindDouble, access->GetType(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap()));
    EXPECT_EQ(KyrSpecKindDouble, access->GetType(KyrKeySetDraftCatalog::GetKeyDrwDimSystemValueOffset()));
    // A member gets the system as its father.
    KyrISpecObject_var member = Make("DrwDimension");
    // Index 0 appends to the list. A write into a list of components sets the father just as a
    // write to a single component attribute does.
    ASSERT_EQ(S_OK, access->SetSpecObject(list, member.get(), 0));
    KyrISpecObject_var father = KyrAdopt(member->GetFather());
    EXPECT_TRUE(KyrOmxAreCOMEqual(father, system));
}

TEST_F(FeatureModelerTest, OctetsAndAddedAttributes) {
    KyrISpecObject_var feature = Make("DrwStandard");
    KyrISpecAttribute_var octet = KyrAdopt(feature->AddAttribute("Flags", KyrSpecKindOctet));
    ASSERT_TRUE(octet != nullptr);
    KyrISpecAttrAccess_var access(feature.get());
    // 300 is 256 + 44, and the octet keeps the 44. The status is S_OK although the value was cut.
    EXPECT_EQ(S_OK, access->SetOctet(Key("Flags"), 300));
    EXPECT_EQ(44, access->GetOctet(Key("Flags")));
    // Adding it again answers the existing attribute with its value.
    KyrISpecAttribute_var again = KyrAdopt(feature->AddAttribute("Flags", KyrSpecKindInteger));
    ASSERT_TRUE(again != nullptr);
    EXPECT_EQ(KyrSpecKindOctet, again->GetType());
    EXPECT_EQ(44, access->GetOctet(Key("Flags")));
    // Kind 3 is not an attribute kind, and a list cannot hold lists. Both are refused with null,
    // as is a null name.
    EXPECT_EQ(nullptr, feature->AddAttribute("Bad", 3));
    EXPECT_EQ(nullptr, feature->AddAttribute("BadList", KyrSpecKindList, 0, KyrSpecKindList));
    EXPECT_EQ(nullptr, feature->AddAttribute(nullptr, KyrSpecKindInteger));
    EXPECT_EQ(nullptr, feature->GetAttribute("NoSuchAttribute"));
}

TEST_F(FeatureModelerTest, ListsGrowAtTheirEndAndShrinkOnUnset) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    EXPECT_EQ(nullptr, dimension->GetAttribute("StatusAttr"));  // the startup holds no status list
    // The 2 does not give the list a starting size: after three appends below the size is 3.
    KyrAdopt(dimension->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* status = Key("StatusAttr");
    EXPECT_EQ(KyrSpecKindInteger, access->GetListType(status));
    EXPECT_EQ(S_OK, access->SetInteger(status, 10));     // index 0 appends
    EXPECT_EQ(S_OK, access->SetInteger(status, 20, 2));  // size + 1 appends
    // The list grows from [10] to [10, 20] to [10, 20, 30], and the next write at index 1 makes it
    // [11, 20, 30].
    EXPECT_EQ(S_OK, access->SetInteger(status, 30));
    EXPECT_EQ(S_OK, access->SetInteger(status, 11, 1));  // replaces
    // With three entries, 0 and 4 append and 1 to 3 replace. Index 5 would leave a gap at 4 and is
    // refused.
    EXPECT_EQ(E_INVALIDARG, access->SetInteger(status, 99, 5));
    EXPECT_EQ(E_INVALIDARG, access->SetInteger(status, 99, -1));
    ASSERT_EQ(3, access->GetListSize(status));
    EXPECT_EQ(11, access->GetInteger(status, 1));
    EXPECT_EQ(20, access->GetInteger(status, 2));
    // Reading past the end gives 0 and no error, so a caller has to look at GetListSize or
    // IsValuated to know that the entry is missing.
    EXPECT_EQ(0, access->GetInteger(status, 4));
    EXPECT_TRUE(access->IsValuated(status, 3));
    EXPECT_FALSE(access->IsValuated(status, 4));
    // The attribute object reads the same list by position.
    KyrISpecAttribute_var attribute = KyrAdopt(dimension->GetAttribute("StatusAttr"));
    ASSERT_TRUE(attribute != nullptr);
    EXPECT_EQ(KyrSpecKindList, attribute->GetType());
    EXPECT_EQ(3, attribute->GetListSize());
    EXPECT_EQ(30, attribute->GetInteger(3));
    // Unsetting entry 2 of [11, 20, 30] leaves [11, 30]: the 30 moves from index 3 to 2. Code that
    // unsets several entries by index has to work from the end backwards.
    EXPECT_EQ(S_OK, access->UnsetAttributeValue(status, 2));
    ASSERT_EQ(2, access->GetListSize(status));
    EXPECT_EQ(30, access->GetInteger(status, 2));
    // Index 3 held a value before the list shrank; now it lies past the end.
    EXPECT_EQ(E_INVALIDARG, access->UnsetAttributeValue(status, 3));
    // Without an index the call empties the whole list.
    EXPECT_EQ(S_OK, access->UnsetAttributeValue(status));
    EXPECT_EQ(0, access->GetListSize(status));
}

// A refused attribute keeps its values through writes, unsets and resets; the others and reads are unaffected.
TEST_F(FeatureModelerTest, ARefusedAttributeIsNeitherWrittenNorUnsetNorReset) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    KyrAdopt(dimension->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    KyrAdopt(dimension->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* status = Key("StatusAttr");
    KyrISpecAttrKey* count = Key("NbLimitingElt");
    ASSERT_EQ(S_OK, access->SetInteger(status, 10));
    ASSERT_EQ(S_OK, access->SetInteger(status, 20));
    ASSERT_EQ(S_OK, access->SetInteger(count, 3));
    // The refusal covers one attribute of one feature. The last argument defaults to refusing, and
    // passing false further down lifts it again.
    ASSERT_TRUE(KyrSpecRefuseWrites(dimension.get(), status));
    EXPECT_EQ(E_FAIL, access->SetInteger(status, 30));
    EXPECT_EQ(E_FAIL, access->UnsetAttributeValue(status, 1));
    EXPECT_EQ(E_FAIL, access->UnsetAttributeValue(status));
    EXPECT_EQ(E_FAIL, access->Reset(status));
    // The list is read entry by entry, since a partly done unset could keep the size of one entry
    // and lose the other.
    ASSERT_EQ(2, access->GetListSize(status));
    EXPECT_EQ(10, access->GetInteger(status, 1));
    EXPECT_EQ(20, access->GetInteger(status, 2));
    EXPECT_EQ(S_OK, access->UnsetAttributeValue(count));
    // Accepted again, it is reset.
    ASSERT_TRUE(KyrSpecRefuseWrites(dimension.get(), status, false));
    EXPECT_EQ(S_OK, access->Reset(status));
    // The startup has no StatusAttr, so Reset finds no value to take back and leaves the list
    // empty.
    EXPECT_EQ(0, access->GetListSize(status));
}

TEST_F(FeatureModelerTest, ListingKeysByKind) {
    KyrISpecAttrAccess_var text(Make("DfDrwText").get());
    KyrListValKyrISpecAttrKey_var all, lists;
    int count = text->ListAttrKeys(all);
    EXPECT_EQ(all.Size(), count);
    EXPECT_EQ(6, count);
    // With a kind given, just the attributes of that kind are listed. The key list counts from 1,
    // so the single answer is at 1.
    ASSERT_EQ(1, text->ListAttrKeys(lists, KyrSpecKindList));
    EXPECT_STREQ("DrwAnnotationComponentValueList", lists[1]->GetName());
}

TEST_F(FeatureModelerTest, AComponentAttributeMakesTheHolderItsFather) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    KyrISpecObject_var part = Make("DrwDimension", "Part");
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* early = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
    ASSERT_EQ(S_OK, access->SetSpecObject(early, part));
    EXPECT_TRUE(access->IsValuated(early));
    KyrISpecObject_var father = KyrAdopt(part->GetFather());
    EXPECT_TRUE(KyrOmxAreCOMEqual(father, dimension));
    KyrISpecObject_var read = KyrAdopt(access->GetSpecObject(early, 0));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, part));
    // A component with a father elsewhere, or the holder itself, is refused.
    KyrISpecObject_var other = Make("DrwDimension", "Other");
    KyrISpecAttrAccess_var otherAccess(other.get());
    // part already has dimension as its father. The refused write leaves the attribute unvaluated,
    // so no half-made tie remains.
    EXPECT_EQ(E_FAIL, otherAccess->SetSpecObject(early, part));
    EXPECT_FALSE(otherAccess->IsValuated(early));
    EXPECT_EQ(E_INVALIDARG, otherAccess->SetSpecObject(early, other));
    // dimension is the father of part, so making it a component of part would close a loop between
    // the two.
    EXPECT_EQ(E_INVALIDARG, KyrISpecAttrAccess_var(part.get())->SetSpecObject(early, dimension));
    // Overwriting lets the old component go.
    KyrISpecObject_var second = Make("DrwStandard", "Second");
    // The old component has to lose its father here, or part would go on naming a holder that no
    // longer holds it.
    ASSERT_EQ(S_OK, access->SetSpecObject(early, second));
    EXPECT_EQ(nullptr, KyrAdopt(part->GetFather()).get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(second->GetFather()), dimension));
}

TEST_F(FeatureModelerTest, LinksAreWeakAndComponentsGoWithTheirHolder) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    KyrISpecObject_var target = Make("DrwStandard", "Target");
    KyrISpecObject_var part = Make("DrwStandard", "Part");
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* limits = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    KyrISpecAttrKey* early = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
    ASSERT_EQ(S_OK, access->SetSpecObject(limits, target));
    ASSERT_EQ(S_OK, access->SetSpecObject(early, part));
    // Both writes use SetSpecObject; the kind of the attribute decides the outcome. limits is a
    // list of links, so its target stays without a father, while part gets one through the
    // component attribute.
    EXPECT_EQ(nullptr, KyrAdopt(target->GetFather()).get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(access->GetSpecObject(limits, 1)), target));
    target->remove();
    EXPECT_EQ(nullptr, access->GetSpecObject(limits, 1));
    KyrListValKyrBaseUnknown_var members;
    // Removing target takes it out of the container. dimension and part are the two members left.
    EXPECT_EQ(2, KyrIContainer_var(container)->ListMembersHere(IID_KyrISpecObject, members));
    // Removing the holder removes its components.
    dimension->remove();
    members.RemoveAll();
    EXPECT_EQ(0, KyrIContainer_var(container)->ListMembersHere(IID_KyrISpecObject, members));
    // The part variable keeps the object alive after its removal, so it can still be asked and
    // answers with neither container nor father.
    EXPECT_EQ(nullptr, KyrAdopt(part->GetFeatContainer()).get());
    EXPECT_EQ(nullptr, KyrAdopt(part->GetFather()).get());
}

TEST_F(FeatureModelerTest, RemovingAComponentClearsItsHoldersSlot) {
    KyrISpecObject_var dimension = Make("DrwDimension");
    KyrISpecObject_var info = Make("DrwStandard", "Info");
    KyrAdopt(dimension->AddAttribute("GenDimInfo", KyrSpecKindList, 0, KyrSpecKindComponent));
    KyrISpecAttrAccess_var access(dimension.get());
    ASSERT_EQ(S_OK, access->SetSpecObject(Key("GenDimInfo"), info));
    // Remove expects a component of the feature, so the feature itself and null are bad arguments.
    // The lower-case remove() is the call that removes the feature it is made on.
    EXPECT_EQ(E_INVALIDARG, dimension->Remove(dimension));
    EXPECT_EQ(E_INVALIDARG, dimension->Remove(nullptr));
    EXPECT_EQ(S_OK, dimension->Remove(info));
    // The list goes to size 0 instead of keeping an entry that reads null.
    EXPECT_EQ(0, access->GetListSize(Key("GenDimInfo")));
    EXPECT_EQ(nullptr, KyrAdopt(info->GetFather()).get());
}

TEST_F(FeatureModelerTest, ResetTakesBackTheStartupsValue) {
    KyrOsmSUHandler handler("DrwStandard", "FeatureModelerTest", kDraft);
    KyrISpecObject_var startup;
    ASSERT_EQ(S_OK, handler.RetrieveSU(startup));
    // RetrieveSU gives the startup shared by all instances in the session, so this write sets the
    // value that Reset takes back below.
    KyrISpecAttrAccess_var(startup.get())->SetString(Key("StandardName"), "ISO");
    KyrISpecAttrAccess_var standard(Make("DrwStandard").get());
    standard->SetString(Key("StandardName"), "ANSI");
    standard->SetInteger(Key("Version"), 4);
    // The startup holds "ISO", so Reset puts it in place of "ANSI". It holds no Version, so the
    // Reset of that attribute clears the 4 and leaves it unvaluated instead of writing a zero.
    EXPECT_EQ(S_OK, standard->Reset(Key("StandardName")));
    EXPECT_STREQ("ISO", standard->GetString(Key("StandardName")).ConvertToChar());
    EXPECT_EQ(S_OK, standard->Reset(Key("Version")));
    EXPECT_FALSE(standard->IsValuated(Key("Version")));
    EXPECT_EQ(E_FAIL, standard->Reset(Key("NoSuchAttribute")));
}

TEST_F(FeatureModelerTest, AnInstanceStartsWithItsStartupsPlainValuesAndLinks) {
    KyrOsmSUHandler handler("DrwDimension", "FeatureModelerTest", kDraft);
    KyrISpecObject_var startup;
    ASSERT_EQ(S_OK, handler.RetrieveSU(startup));
    KyrISpecAttrAccess_var defaults(startup.get());
    KyrISpecObject_var linked = Make("DrwStandard", "Linked");
    KyrISpecObject_var info = Make("DrwStandard", "Info");
    defaults->SetInteger(Key("DrwDimensionClippingMode"), 3);
    defaults->SetDouble(Key("DrwDimensionClippingLengthOrPtX"), 1.5);
    defaults->SetString(Key("StringValue"), "12.5");
    defaults->SetLink(Key("DimensionList"), linked, 0);
    ASSERT_EQ(S_OK, defaults->SetSpecObject(Key("DrwDimensionDimensionEarly"), info, 0));

    // Instantiated after the startup has been filled, because an instance takes over the values at
    // its creation.
    KyrISpecAttrAccess_var made(Make("DrwDimension").get());
    EXPECT_EQ(3, made->GetInteger(Key("DrwDimensionClippingMode")));
    EXPECT_EQ(1.5, made->GetDouble(Key("DrwDimensionClippingLengthOrPtX")));
    EXPECT_STREQ("12.5", made->GetString(Key("StringValue")).ConvertToChar());
    ASSERT_EQ(1, made->GetListSize(Key("DimensionList")));
    // The copied link leads to the same feature; the target itself is not copied.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(made->GetLink(Key("DimensionList"), 1)), linked));
    // The startup keeps its component; an unvalued attribute stays unvalued.
    EXPECT_EQ(0, made->GetListSize(Key("DrwDimensionDimensionEarly")));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(info->GetFather()), startup));
    EXPECT_FALSE(made->IsValuated(Key("DrwDimensionAngleSector")));
    // The instance's values are its own.
    made->SetInteger(Key("DrwDimensionClippingMode"), 5);
    EXPECT_EQ(3, defaults->GetInteger(Key("DrwDimensionClippingMode")));
}

TEST_F(FeatureModelerTest, AFeatureRecordsTheEventsItFollows) {
    KyrISpecObject_var leader = Make("DrwLeader"), first = Make("DrwStandard"), second = Make("DrwStandard");
    KyrISpecEvents_var events(leader.get());
    ASSERT_TRUE(events != nullptr);
    // The object the call is made on is the follower and the argument is followed: leader records
    // first and then second, in that order.
    EXPECT_EQ(S_OK, events->ConnectEvents(KyrISpecEvents_var(first.get())));
    EXPECT_EQ(S_OK, events->ConnectEvents(KyrISpecEvents_var(second.get())));
    EXPECT_EQ(E_INVALIDARG, events->ConnectEvents(nullptr));
    EXPECT_EQ(E_INVALIDARG, events->ConnectEvents(events));
    // FromComponent reaches the implementation behind the interface. There is one such object for
    // a feature, so the expected list can be compared by pointer.
    KyrSpecObject* follower = KyrSpecObject::FromComponent(leader);
    EXPECT_EQ((std::vector<KyrSpecObject*>{KyrSpecObject::FromComponent(first), KyrSpecObject::FromComponent(second)}),
              follower->FollowedEvents());
    // The record goes one way: a followed feature does not list its follower.
    EXPECT_TRUE(KyrSpecObject::FromComponent(first)->FollowedEvents().empty());
    // FollowedEvents gives raw pointers, so a removed feature has to drop out of it.
    first->remove();
    EXPECT_EQ(std::vector<KyrSpecObject*>{KyrSpecObject::FromComponent(second)}, follower->FollowedEvents());
}

// A build extension of a startup a test adds to its own catalogue.
namespace {
const KyrIID IID_FmTestCounter = {0x3c4d5e6f, 0x0003, 0x0001, {1, 2, 3, 4, 5, 6, 7, 8}};
// The test does not get hold of the extension object, so it counts builds and chooses the status
// through these globals. They outlive a single test and have to be set before use.
int g_builds = 0;
HRESULT g_buildStatus = S_OK;
}  // namespace

class FmETestBuild : public KyrIBuild {
    KyrDeclareClass;

public:
    HRESULT Build() override {
        ++g_builds;
        return g_buildStatus;
    }
};
KyrImplementClass(FmETestBuild, CodeExtension, KyrBaseUnknown, FmTestBuilt);

namespace {
// The arrays are static because the loader gets their address, and both counts have to match the
// array sizes.
const KyrRegModule* FmTestModules(size_t* count) {
    static const KyrRegEntry entries[] = {KyrBOAEntry(KyrIBuild, FmETestBuild, "FmTestBuilt")};
    static const KyrRegModule modules[] = {{"FmTestModule", entries, 1}};
    *count = 1;
    return modules;
}
}  // namespace

TEST_F(FeatureModelerTest, UpdateBuildsOnceUntilTheFeatureIsMarkedAgain) {
    (void)IID_FmTestCounter;
    KyrLibraryLoader::LoadLinked("FmTestLibrary", &FmTestModules);
    // FmTestBuilt is also the type name in the KyrBOAEntry row. The two have to agree for Update
    // to reach FmETestBuild.
    ASSERT_TRUE(KyrSpecCatalog::AddStartup({"FmTest.feat", "FmTestBuilt", "FmTestBuilt", {{"Value", 28, 0}}}));
    KyrISpecObject_var feature = Make("FmTestBuilt", "Built", "FmTest.feat");
    ASSERT_TRUE(feature != nullptr);
    g_builds = 0;
    g_buildStatus = S_OK;
    EXPECT_FALSE(feature->IsUpToDate());
    feature->Update();
    // The first Update built the feature and set its flag, so this one finds it up to date and
    // does not build: the count stays at 1.
    feature->Update();
    EXPECT_EQ(1, g_builds);
    EXPECT_TRUE(feature->IsUpToDate());
    feature->MarkForRebuild();
    feature->Update();
    EXPECT_EQ(2, g_builds);
    // The feature was up to date after the second build. Clearing the flag by hand makes the next
    // Update build again, as MarkForRebuild did.
    feature->SetUpToDate(0);
    // A failed build leaves the feature to be built again.
    g_buildStatus = E_FAIL;
    feature->Update();
    EXPECT_FALSE(feature->IsUpToDate());
    // This is the fourth build: one from the first two updates, one after the mark, one failed
    // update and this direct call. Build hands the extension's status back to the caller.
    EXPECT_EQ(E_FAIL, feature->Build());
    EXPECT_EQ(4, g_builds);
    // A feature without a build extension builds as a success.
    EXPECT_EQ(S_OK, Make("DrwStandard")->Build());
}

TEST_F(FeatureModelerTest, SessionEndReleasesEveryFeature) {
    // Keys are process-wide: make them before counting.
    KyrISpecAttrKey* early = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
    KyrISpecAttrKey* limits = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    // LiveCount counts objects of the whole process, so whatever outlives the inner session has to
    // exist before this line.
    long before = KyrBaseUnknown::LiveCount();
    {
        // Declared first and so destroyed last: the feature variables, the handler and the
        // document are gone before the session ends.
        KyrHostSession inner;
        auto innerDocument = KyrSpecDocument::New("Inner");
        KyrBaseUnknown* innerContainer =
            static_cast<KyrIContainer*>(innerDocument->CreateContainer("KyrTestCont", "Features"));
        KyrOsmSUHandler handler("DrwDimension", "FeatureModelerTest", kDraft);
        KyrISpecObject_var a, b, c;
        handler.Instanciate(a, innerContainer, "A");
        handler.Instanciate(b, innerContainer, "B");
        handler.Instanciate(c, innerContainer, "C");
        // a holds b as a component while b and c link back to a. If a link held a reference, a and
        // b would keep each other alive and the count would not come back down.
        KyrISpecAttrAccess_var(a.get())->SetSpecObject(early, b);
        KyrISpecAttrAccess_var(b.get())->SetSpecObject(limits, a);
        KyrISpecAttrAccess_var(c.get())->SetSpecObject(limits, a);
        // Shows that objects really were added, without which the equal counts at the end would
        // prove nothing.
        EXPECT_GT(KyrBaseUnknown::LiveCount(), before);
    }
    EXPECT_EQ(before, KyrBaseUnknown::LiveCount());
}

// A link left set on a feature that was removed reads as none, and as not valuated.
TEST_F(FeatureModelerTest, ALinkToARemovedFeatureReadsAsNone) {
    KyrISpecObject_var holder = Make("DrwDimension", "Holder");
    KyrISpecObject_var target = Make("DrwStandard", "Target");
    // The returned attribute object is not needed, so its reference is given back directly; the
    // attribute stays on holder.
    if (KyrISpecAttribute* added = holder->AddAttribute("Linked", KyrSpecKindLink)) added->Release();
    KyrISpecAttrAccess_var access(holder.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("Linked"));
    ASSERT_TRUE(key);
    ASSERT_EQ(S_OK, access->SetLink(key.get(), target.get()));
    KyrBaseUnknown_var before = KyrAdopt(access->GetLink(key.get()));
    // The implementations are compared, because the link is read as a base pointer and target is a
    // KyrISpecObject.
    EXPECT_EQ(target->GetImpl(), before ? before->GetImpl() : nullptr);
    EXPECT_TRUE(access->IsValuated(key.get()));
    // Nothing is written to the link after this, so both changed answers below come from the
    // removal of the target.
    target->remove();
    EXPECT_EQ(nullptr, KyrAdopt(access->GetLink(key.get())).get());
    EXPECT_FALSE(access->IsValuated(key.get()));
}

// A feature's deletion event is sent once, when its removal is done: it has left its father and reads removed.
TEST_F(FeatureModelerTest, ARemovedFeatureSendsItsDeletionEventOnceItIsGone) {
    KyrISpecObject_var holder = Make("DrwDimension", "Holder");
    KyrISpecObject_var part = Make("DrwStandard", "Part");
    ASSERT_EQ(S_OK, KyrISpecAttrAccess_var(holder.get())
                        ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), part));
    KyrISpecEvents_var events(part.get());
    ASSERT_TRUE(events);
    // Filled inside the callback, so the two flags show the state at the moment the event is sent
    // and not after remove() has returned.
    struct Heard {
        std::string notification;
        bool removed;
        bool fatherless;
    };
    std::vector<Heard> heard;
    auto listener = KyrAdopt(new KyrBaseUnknown);
    // This raw pointer stays usable inside the callback because part holds the feature beyond its
    // removal.
    KyrSpecObject* feature = KyrSpecObject::FromComponent(part.get());
    ASSERT_NE(0, AddCallback(
                     listener.get(), events.get(), events->GetDeletionEventName(),
                     [&](KyrCallbackEvent, void*, KyrNotification* notification, KyrSubscriberData, KyrCallback) {
                         heard.push_back({notification ? notification->GetMetaObject()->GetClassName() : "",
                                          feature->IsRemoved(), KyrAdopt(part->GetFather()).get() == nullptr});
                     },
                     nullptr));
    // Its events of another name hear nothing of it.
    int other = 0;
    // Registered under the general event name of the same feature. Its counter has to stay 0, so
    // the deletion event is heard under its own name alone.
    AddCallback(
        listener.get(), events.get(), events->GetEventName(),
        [&](KyrCallbackEvent, void*, KyrNotification*, KyrSubscriberData, KyrCallback) { ++other; }, nullptr);

    part->remove();
    // Removing a feature that is already removed sends nothing, so heard still has one entry.
    part->remove();
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ("KyrDelete", heard[0].notification);
    EXPECT_TRUE(heard[0].removed);
    EXPECT_TRUE(heard[0].fatherless);
    EXPECT_EQ(0, other);
    // The callbacks capture locals of this test by reference, so they are taken off before those
    // locals go.
    KyrSysRemoveAllRemainingCallbacks(listener.get());
}
