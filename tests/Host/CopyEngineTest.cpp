// The stand-in's copy and paste of features: the containers' extraction boundary and paste (a real copy of
// features, their components, attributes, properties and early blocks), the descendants of a feature, the creation
// of components by class name and the contextual link services.
#include <memory>
#include <string>
#include <vector>

#include "KyrFormat.h"
#include "KyrICutAndPastable.h"
#include "KyrIDescendants.h"
#include "KyrIEarlySpec.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrInstantiateComponent.h"
#include "KyrSpecContainer.h"
#include "KyrSpecContainerCCP.h"
#include "KyrSpecCopyEngine.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "PLMContextualLinkServices.h"
#include "PLMVirtualObjectDescriptor.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
KyrISpecAttrKey* Key(const char* name) {
    return KyrSpecInternKey(name);
}

class CopyEngineTest : public VelmoraTest {
protected:
    void SetUp() override {
        document = KyrSpecDocument::New("CopyDocument");
        source = document->CreateContainer("KyrTestCont", "Source");
        target = document->CreateContainer("KyrTestCont", "Target");
    }
    // A feature of the container with the attributes a test gives it.
    KyrISpecObject_var Make(KyrSpecContainer* container, const char* type, const char* name) {
        auto made = KyrAdopt(new KyrSpecObject(type, name));
        container->AddFeature(made.get());
        KyrSpecObject* feature = made.get();
        feature->DefineAttribute("Count", KyrSpecKindInteger);
        feature->DefineAttribute("Length", KyrSpecKindDouble);
        feature->DefineAttribute("Label", KyrSpecKindString);
        feature->DefineAttribute("Flags", KyrSpecKindOctet);
        feature->DefineAttribute("Other", KyrSpecKindLink);
        feature->DefineAttribute("Part", KyrSpecKindComponent);
        feature->DefineAttribute("Parts", KyrSpecKindList, KyrSpecKindComponent);
        feature->DefineAttribute("Links", KyrSpecKindList, KyrSpecKindLink);
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(feature));
    }
    static KyrISpecAttrAccess_var Access(KyrBaseUnknown* feature) { return KyrISpecAttrAccess_var(feature); }
    static KyrBaseUnknown_var LinkOf(KyrBaseUnknown* feature, const char* name, int index = 0) {
        return KyrAdopt(Access(feature)->GetLink(Key(name), index));
    }
    static KyrBaseUnknown_var ComponentOf(KyrBaseUnknown* feature, const char* name, int index = 0) {
        return KyrBaseUnknown_var(KyrAdopt(Access(feature)->GetSpecObject(Key(name), index)).get());
    }
    // Pastes the objects with the container's copy and paste; the list of what was pasted (empty when nothing).
    KyrListValKyrBaseUnknown_var PasteInto(KyrSpecContainer* from, const KyrListValKyrBaseUnknown_var& objects,
                                           KyrListValKyrBaseUnknown_var* into) {
        KyrICutAndPastable_var pastable(static_cast<KyrIContainer*>(from));
        EXPECT_TRUE(pastable != nullptr);
        KyrListValKyrBaseUnknown_var boundary;
        pastable->BoundaryExtract(boundary, &objects, Prt());
        std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted(pastable->Paste(boundary, into, Prt()));
        return pasted ? *pasted : KyrListValKyrBaseUnknown_var();
    }
    static const KyrFormat* Prt() { return KyrFormat::Get("KyrPrtCont"); }

    KyrSmartPtr<KyrSpecDocument> document;
    KyrSpecContainer* source = nullptr;
    KyrSpecContainer* target = nullptr;
};
}  // namespace

TEST_F(CopyEngineTest, AFeatureIsCopiedWholeWithItsComponentsIntoTheTarget) {
    KyrISpecObject_var holder = Make(source, "Holder", "H");
    KyrISpecObject_var part = Make(source, "Part", "P");
    KyrISpecObject_var first = Make(source, "Part", "P1");
    KyrISpecObject_var second = Make(source, "Part", "P2");
    KyrISpecObject_var outside = Make(source, "Outside", "O");
    KyrISpecAttrAccess_var access = Access(holder);
    ASSERT_EQ(S_OK, access->SetInteger(Key("Count"), 7));
    ASSERT_EQ(S_OK, access->SetDouble(Key("Length"), 12.5));
    ASSERT_EQ(S_OK, access->SetString(Key("Label"), KyrUnicodeString("holder")));
    ASSERT_EQ(S_OK, access->SetOctet(Key("Flags"), 0x1A5));
    ASSERT_EQ(S_OK, access->SetLink(Key("Other"), outside));
    ASSERT_EQ(S_OK, access->SetSpecObject(Key("Part"), part));
    ASSERT_EQ(S_OK, access->SetSpecObject(Key("Parts"), first));
    ASSERT_EQ(S_OK, access->SetSpecObject(Key("Parts"), second));
    ASSERT_EQ(S_OK, Access(second)->SetInteger(Key("Count"), 2));
    KyrIProperty_var properties(holder.get());
    ASSERT_EQ(S_OK, properties->SetShortProperty("Context", 3));
    KyrSpecObject::FromComponent(holder)->AddAttribute("Added", KyrSpecKindInteger)->Release();
    ASSERT_EQ(S_OK, access->SetInteger(Key("Added"), 9));

    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(holder.get())};
    KyrListValKyrBaseUnknown_var targetList = {KyrBaseUnknown_var(static_cast<KyrIContainer*>(target))};
    KyrListValKyrBaseUnknown_var pasted = PasteInto(source, objects, &targetList);
    // The holder and its three components, holder first.
    ASSERT_EQ(4, pasted.Size());
    KyrBaseUnknown* copy = pasted[1].get();
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, holder));
    KyrSpecObject* copied = KyrSpecObject::FromComponent(copy);
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(target, copied->Container());
    EXPECT_EQ("Holder", copied->Type());
    EXPECT_EQ("H", copied->Name());
    KyrISpecAttrAccess_var copyAccess = Access(copy);
    EXPECT_EQ(7, copyAccess->GetInteger(Key("Count")));
    EXPECT_EQ(12.5, copyAccess->GetDouble(Key("Length")));
    EXPECT_EQ(KyrUnicodeString("holder"), copyAccess->GetString(Key("Label")));
    EXPECT_EQ(0xA5, copyAccess->GetOctet(Key("Flags")));
    EXPECT_EQ(9, copyAccess->GetInteger(Key("Added")));
    EXPECT_TRUE(copied->IsLocalAttribute("Added"));
    unsigned short context = 0;
    EXPECT_EQ(S_OK, KyrIProperty_var(copy)->GetShortProperty("Context", context));
    EXPECT_EQ(3, context);
    // The link to an object left behind stays.
    EXPECT_TRUE(KyrOmxAreCOMEqual(LinkOf(copy, "Other"), outside));
    // Components are copies, held by the copy, in their order.
    KyrBaseUnknown_var partCopy = ComponentOf(copy, "Part");
    ASSERT_TRUE(partCopy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(partCopy, part));
    EXPECT_EQ(copied, KyrSpecObject::FromComponent(partCopy)->Father());
    ASSERT_EQ(2, copyAccess->GetListSize(Key("Parts")));
    KyrBaseUnknown_var secondCopy = ComponentOf(copy, "Parts", 2);
    EXPECT_EQ("P2", KyrSpecObject::FromComponent(secondCopy)->Name());
    EXPECT_EQ(2, Access(secondCopy)->GetInteger(Key("Count")));
    EXPECT_FALSE(KyrOmxAreCOMEqual(secondCopy, second));
    // The source is as it was.
    EXPECT_EQ(KyrSpecObject::FromComponent(holder), KyrSpecObject::FromComponent(part)->Father());
    EXPECT_TRUE(KyrOmxAreCOMEqual(ComponentOf(holder, "Part"), part));
}

TEST_F(CopyEngineTest, LinksToObjectsCopiedAlongPointToTheCopies) {
    KyrISpecObject_var a = Make(source, "Item", "A");
    KyrISpecObject_var b = Make(source, "Item", "B");
    KyrISpecObject_var inner = Make(source, "Item", "Inner");
    KyrISpecObject_var stays = Make(source, "Item", "Stays");
    ASSERT_EQ(S_OK, Access(a)->SetLink(Key("Other"), b));
    ASSERT_EQ(S_OK, Access(a)->SetSpecObject(Key("Part"), inner));
    ASSERT_EQ(S_OK, Access(a)->SetLink(Key("Links"), inner));
    ASSERT_EQ(S_OK, Access(a)->SetLink(Key("Links"), stays));
    ASSERT_EQ(S_OK, Access(inner)->SetLink(Key("Other"), a));

    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(a.get()), KyrBaseUnknown_var(b.get())};
    KyrListValKyrBaseUnknown_var pasted = PasteInto(source, objects, nullptr);
    ASSERT_EQ(3, pasted.Size());  // a, its component, b
    KyrBaseUnknown* aCopy = pasted[1].get();
    KyrBaseUnknown* bCopy = pasted[3].get();
    EXPECT_EQ("B", KyrSpecObject::FromComponent(bCopy)->Name());
    EXPECT_TRUE(KyrOmxAreCOMEqual(LinkOf(aCopy, "Other"), bCopy));
    KyrBaseUnknown_var innerCopy = ComponentOf(aCopy, "Part");
    EXPECT_TRUE(KyrOmxAreCOMEqual(LinkOf(aCopy, "Links", 1), innerCopy));
    EXPECT_TRUE(KyrOmxAreCOMEqual(LinkOf(aCopy, "Links", 2), stays));
    EXPECT_TRUE(KyrOmxAreCOMEqual(LinkOf(innerCopy, "Other"), aCopy));
    // Without a target the copies stay in the container that pastes.
    EXPECT_EQ(source, KyrSpecObject::FromComponent(aCopy)->Container());
    // The sources are recorded, and fill a paste table.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrSpecCopyEngine::SourceOf(aCopy), a));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrSpecCopyEngine::SourceOf(innerCopy), inner));
    EXPECT_EQ(nullptr, KyrSpecCopyEngine::SourceOf(a).get());
    KyrBaseUnknown_Associations table;
    KyrSpecCopyEngine::Associate(pasted, table);
    EXPECT_EQ(3, table.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(table.WasAssociatedTo(bCopy), b));
}

TEST_F(CopyEngineTest, AnEarlyObjectKeepsEveryBlockAndSlotAndItsComponentsAreCopied) {
    KyrIEarlySpec_var early = KyrCreateEarlySpec("TestCopyEarly", "Early", static_cast<KyrIContainer*>(source));
    KyrIEarlySpec_var below = KyrCreateEarlySpec("TestCopyEarly", "Below", static_cast<KyrIContainer*>(source));
    KyrISpecObject_var elsewhere = Make(source, "Item", "Elsewhere");
    ASSERT_TRUE(early && below);
    ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0));
    ASSERT_EQ(S_OK, early->SetInt(41, 3));
    ASSERT_EQ(S_OK, early->SetDouble(-2.25, 40));
    ASSERT_EQ(S_OK, early->SetString(KyrUnicodeString("inst"), 2));
    ASSERT_EQ(S_OK, early->SetOctet(0x7F, 5));
    ASSERT_EQ(S_OK, early->SetComponent(KyrBaseUnknown_var(below.get()), 1, 0, 0));
    ASSERT_EQ(S_OK, early->SetLink(elsewhere, 4, 0, 0));
    ASSERT_EQ(S_OK, early->CreateBlock("BasicEasy", "DimMath", 1024, 2, 0));
    ASSERT_EQ(S_OK, early->SetInt(0, 1));  // a zero is a value too
    ASSERT_EQ(S_OK, below->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0));
    ASSERT_EQ(S_OK, below->SetInt(11, 7));

    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(early.get())};
    KyrListValKyrBaseUnknown_var pasted = PasteInto(source, objects, nullptr);
    ASSERT_EQ(2, pasted.Size());
    KyrIEarlySpec_var copy(pasted[1].get());
    ASSERT_TRUE(copy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(copy, early));
    EXPECT_EQ(2, copy->GetBlockCount("DimMath"));
    ASSERT_EQ(S_OK, copy->SelectBlock("DimInst"));
    EXPECT_EQ(41, copy->GetInt(3));
    EXPECT_EQ(-2.25, copy->GetDouble(40));
    EXPECT_EQ(KyrUnicodeString("inst"), copy->GetString(2));
    EXPECT_EQ(0x7F, copy->GetOctet(5));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(copy->GetLink(4)), elsewhere));
    KyrIEarlySpec_var belowCopy(KyrAdopt(copy->GetComponent(1)).get());
    ASSERT_TRUE(belowCopy != nullptr);
    EXPECT_FALSE(KyrOmxAreCOMEqual(belowCopy, below));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(belowCopy->GetOwner()), copy));
    ASSERT_EQ(S_OK, belowCopy->SelectBlock("DimLine"));
    EXPECT_EQ(11, belowCopy->GetInt(7));
    ASSERT_EQ(S_OK, copy->SelectBlock("DimMath"));
    EXPECT_EQ(1, copy->IsValuated(KyrSpecKindInteger, 1));
    EXPECT_EQ(0, copy->IsValuated(KyrSpecKindInteger, 2));
    // The source keeps its component.
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(early->GetComponent(1)), below));
}

TEST_F(CopyEngineTest, TheBoundaryHoldsEachObjectOnceWithItsComponentsAfterIt) {
    KyrISpecObject_var a = Make(source, "Item", "A");
    KyrISpecObject_var inner = Make(source, "Item", "Inner");
    KyrISpecObject_var deeper = Make(source, "Item", "Deeper");
    KyrISpecObject_var b = Make(source, "Item", "B");
    ASSERT_EQ(S_OK, Access(a)->SetSpecObject(Key("Part"), inner));
    ASSERT_EQ(S_OK, Access(inner)->SetSpecObject(Key("Parts"), deeper));
    KyrICutAndPastable_var pastable(static_cast<KyrIContainer*>(source));
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(a.get()), KyrBaseUnknown_var(b.get()),
                                            KyrBaseUnknown_var(inner.get())};
    KyrListValKyrBaseUnknown_var boundary = {KyrBaseUnknown_var(b.get())};
    EXPECT_EQ(3, pastable->BoundaryExtract(boundary, &objects, Prt()));
    ASSERT_EQ(4, boundary.Size());
    const char* expected[] = {"B", "A", "Inner", "Deeper"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], KyrSpecObject::FromComponent(boundary[i + 1])->Name());
    EXPECT_EQ(0, pastable->BoundaryExtract(boundary, nullptr, Prt()));
    // Pasting a component listed with its holder copies it once, with the holder.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted(pastable->Paste(boundary, nullptr, Prt()));
    ASSERT_TRUE(pasted != nullptr);
    EXPECT_EQ(4, pasted->Size());
    EXPECT_EQ(8, source->FeatureCount());
}

TEST_F(CopyEngineTest, AContainerPastesOnlyInTheFormatsItLists) {
    KyrISpecObject_var a = Make(source, "Item", "A");
    KyrICutAndPastable_var pastable(static_cast<KyrIContainer*>(source));
    ASSERT_TRUE(pastable != nullptr);
    KyrListValKyrFormat formats;
    EXPECT_EQ(4, pastable->ListPasteFormats(formats));
    ASSERT_EQ(4, formats.Size());
    EXPECT_STREQ("KyrPrtCont", formats[1]->Name());

    KyrSpecSetPasteFormats(static_cast<KyrIContainer*>(source), {"KyrTlvDrwCont"});
    KyrListValKyrFormat only;
    EXPECT_EQ(1, pastable->ListPasteFormats(only));
    EXPECT_STREQ("KyrTlvDrwCont", only[1]->Name());
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(a.get())};
    KyrListValKyrBaseUnknown_var boundary;
    EXPECT_EQ(0, pastable->BoundaryExtract(boundary, &objects, Prt()));
    EXPECT_EQ(nullptr, pastable->Paste(objects, nullptr, Prt()));
    EXPECT_EQ(nullptr, pastable->Paste(objects, nullptr, nullptr));
    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted(
        pastable->Paste(objects, nullptr, KyrFormat::Get("KyrTlvDrwCont")));
    ASSERT_TRUE(pasted != nullptr);
    EXPECT_EQ(1, pasted->Size());

    // A container a test made refuse answers no copy and paste.
    KyrSpecSetPastable(static_cast<KyrIContainer*>(target), false);
    EXPECT_TRUE(KyrICutAndPastable_var(static_cast<KyrIContainer*>(target)) == nullptr);
}

TEST_F(CopyEngineTest, ObjectsThatAreNoPlainFeaturesAreNotCopied) {
    TestDrawing drawing;
    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown);
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(drawing.view.get()), plain};
    EXPECT_EQ(nullptr, KyrSpecCopyEngine::Paste(objects, source));
    KyrISpecObject_var a = Make(source, "Item", "A");
    EXPECT_EQ(nullptr, KyrSpecCopyEngine::Paste({KyrBaseUnknown_var(a.get())}, nullptr));
}

TEST_F(CopyEngineTest, AViewAppendsDescendantsAndAPlainFeatureHasNone) {
    TestDrawing drawing;
    KyrISpecObject_var child = drawing.MakeFeature("Item", "Child", false);
    KyrIDescendants_var descendants(drawing.view.get());
    ASSERT_TRUE(descendants != nullptr);
    EXPECT_EQ(S_OK, descendants->Append(child));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(child->GetFather()), drawing.view));
    KyrListValKyrBaseUnknown_var children;
    EXPECT_EQ(1, descendants->GetDirectChildren(children));
    EXPECT_TRUE(KyrOmxAreCOMEqual(children[1], child));
    EXPECT_EQ(E_INVALIDARG, descendants->Append(nullptr));
    // A feature with another father is refused.
    KyrISpecObject_var held = drawing.MakeFeature("Item", "Held", true);
    EXPECT_EQ(E_FAIL, descendants->Append(held));
    EXPECT_TRUE(KyrIDescendants_var(child.get()) == nullptr);
}

TEST_F(CopyEngineTest, ComponentsAreMadeByClassNameWhileTheirFactoryLasts) {
    void* made = nullptr;
    EXPECT_EQ(S_OK, KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made));
    PLMIContextualLinkServices_var services = KyrAdopt(static_cast<PLMIContextualLinkServices*>(made));
    EXPECT_TRUE(services != nullptr);
    EXPECT_EQ(E_FAIL, KyrInstantiateComponent("PLMContextualLinkServices", IID_KyrIDescendants, &made));
    EXPECT_EQ(nullptr, made);
    EXPECT_EQ(E_FAIL, KyrInstantiateComponent("NoSuchClass", IID_KyrBaseUnknown, &made));
    EXPECT_EQ(E_FAIL, KyrInstantiateComponent(nullptr, IID_KyrBaseUnknown, &made));
    KyrSetComponentFactory("PLMContextualLinkServices", {});
    EXPECT_EQ(E_FAIL, KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made));
    EXPECT_EQ(nullptr, made);
}

TEST_F(CopyEngineTest, ContextualLinksAreKeptInTheConsumersRoleAndRecorded) {
    KyrISpecObject_var consumer = Make(source, "Item", "Consumer");
    KyrSpecObject::FromComponent(consumer)->DefineAttribute("IsAProxyOf", KyrSpecKindLink);
    KyrISpecObject_var pointedObject = Make(source, "Item", "Pointed");
    auto pointed = KyrAdopt(new PLMVirtualObjectDescriptor(pointedObject));
    auto context = KyrAdopt(new PLMVirtualObjectDescriptor);
    KyrBaseUnknown_var made = KyrAdopt(PLMContextualLinks::NewServices());
    PLMIContextualLinkServices_var services(made.get());
    ASSERT_TRUE(services != nullptr);
    PLMContextualLinkConsumer links(consumer, "IsAProxyOf", 0);
    EXPECT_EQ(S_OK, services->CreateContextualLink(links, pointed, context, 1, nullptr, nullptr, nullptr));
    PLMIContextualLink_var link(LinkOf(consumer, "IsAProxyOf").get());
    ASSERT_TRUE(link != nullptr);
    PLMIOmbVirtualObjectDescriptor_var descriptor;
    link->GetPointedDescriptor(descriptor);
    EXPECT_TRUE(KyrOmxAreCOMEqual(descriptor, pointed.get()));
    link->GetContextDescriptor(descriptor);
    EXPECT_TRUE(KyrOmxAreCOMEqual(descriptor, context.get()));
    void* object = nullptr;
    EXPECT_EQ(S_OK, link->GetPointedObject(IID_KyrISpecObject, &object));
    KyrISpecObject_var answered = KyrAdopt(static_cast<KyrISpecObject*>(object));
    EXPECT_TRUE(KyrOmxAreCOMEqual(answered, pointedObject));
    // A role the consumer does not have keeps nothing.
    PLMContextualLinkConsumer elsewhere(consumer, "NoSuchRole", 0);
    EXPECT_EQ(E_FAIL, services->CreateContextualLink(elsewhere, pointed, context, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(S_OK, services->RemoveContextualLink(links, 1));
    EXPECT_EQ(nullptr, LinkOf(consumer, "IsAProxyOf").get());

    const auto& calls = PLMContextualLinks::Calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ("CreateContextualLink", calls[0].operation);
    EXPECT_TRUE(KyrOmxAreCOMEqual(calls[0].consumer.Raw(), consumer));
    EXPECT_EQ("IsAProxyOf", calls[0].role);
    EXPECT_EQ(1, calls[0].value);
    EXPECT_TRUE(calls[0].nullOptions);
    EXPECT_TRUE(KyrOmxAreCOMEqual(calls[0].link.Raw(), link));
    EXPECT_EQ(E_FAIL, calls[1].answer);
    EXPECT_EQ("RemoveContextualLink", calls[2].operation);
    EXPECT_EQ(1, calls[2].value);
}
