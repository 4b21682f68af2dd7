// The assembly update's actors of 3D annotations: the set depends on its annotations, an annotation on its link
// object's root element and stays pending until its element's actor is settled; the relation actor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrDictionary.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAssemblyUpdateActor.h"
#include "KyrIBuild.h"
#include "KyrIHvzBase.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrMsgCatalog.h"
#include "KyrPLMStructure.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
// Source name expected in the actor's check reports.
const char* const kSource = "Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationUpdateActor";

// Reads the iterator until Next fails and collects the implementation objects, which can be
// compared by address whatever interface was handed out. The raw pointers own nothing, so the
// caller must hold the objects.
std::vector<KyrBaseUnknown*> Walk(KyrEPLMUpdDepIterListCBU* iterator) {
    std::vector<KyrBaseUnknown*> seen;
    KyrBaseUnknown_var next;
    while (SUCCEEDED(iterator->Next(next))) seen.push_back(next->GetImpl());
    return seen;
}

// A build that fails, to see whether the actor passes the result on.
class FailingBuild : public KyrIBuild {
public:
    HRESULT Build() override { return E_FAIL; }
};

class UpdateActorScene : public VelmoraTest {
protected:
    // One product, one instance and one dimension in the set. No geometry is linked yet; a test
    // that needs it adds target itself.
    UpdateActorScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        edge = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("Edge", "E"))));
        target = KyrPLMStructure::NewDescriptor({a1.get()}, edge.get());
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(target.get());
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        KyrIAnnAssFactory_var(set.get())->CreateDimension(dimension);
    }
    KyrBaseUnknown_var product, part, a1, edge, linkObject;
    PLMIOmbVirtualObjectDescriptor_var target;
    KyrIAnnAnnotationSet_var set;
    KyrIAnnAssAnnotation_var dimension;
};

// The set lists its annotations as in-dependencies and has no out-dependencies. Its status and
// visibility are fixed answers here, and it has no update of its own.
TEST_F(UpdateActorScene, TheSetDependsOnItsAnnotations) {
    KyrIAssemblyUpdateActor_var actor(set.get());
    ASSERT_TRUE(actor);
    KyrEPLMUpdDepIterListCBU_var in, out;
    ASSERT_EQ(S_OK, actor->GetInDependencies(in));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension->GetImpl()}, Walk(in.get()));
    EXPECT_EQ(3, in->Mode());
    ASSERT_EQ(S_OK, actor->GetOutDependencies(out));
    EXPECT_EQ(0, out->Count());
    // Starts at -1 so that the 0 below must have been written by the call.
    int status = -1;
    unsigned int visibility = 0;
    EXPECT_EQ(S_OK, actor->GetUnitStatus(status));
    EXPECT_EQ(0, status);
    EXPECT_EQ(S_OK, actor->GetVisibility(visibility));
    EXPECT_EQ(0x40000000u, visibility);
    KyrEPLMUpdDepIterListCBU_var errors;
    EXPECT_EQ(E_NOTIMPL, actor->UnitPLMUpdate(errors));
}

// The actor exists without a linked geometry, but both questions fail with one report each. The
// status is still written: it starts at 0 and comes back as -3.
TEST_F(UpdateActorScene, AnAnnotationWithoutGeometryHasNoDependencyNorStatus) {
    KyrIAssemblyUpdateActor_var actor(dimension.get());
    ASSERT_TRUE(actor);
    KyrEPLMUpdDepIterListCBU_var in;
    EXPECT_EQ(E_UNEXPECTED, actor->GetInDependencies(in));
    int status = 0;
    EXPECT_EQ(E_UNEXPECTED, actor->GetUnitStatus(status));
    EXPECT_EQ(-3, status);
    const CheckReport report{"ON POINTER ", "NULL handler", kSource};
    EXPECT_EQ((std::vector<CheckReport>{report, report}), Checks());
}

// Pending at creation and after an update; settled once the element's actor answered 3, from then on without
// asking it.
TEST_F(UpdateActorScene, TheAnnotationIsPendingUntilItsElementIsSettled) {
    dimension->AddGeometry(target.get());
    KyrIAssemblyUpdateActor_var actor(dimension.get());
    KyrEPLMUpdDepIterListCBU_var in;
    ASSERT_EQ(S_OK, actor->GetInDependencies(in));
    KyrBaseUnknown_var root;
    // The root is asked of the link object itself, independently of the actor, to compare with the
    // one dependency the actor lists.
    KyrIHvzBase_var(linkObject.get())->GetRootElement(root);
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{root->GetImpl()}, Walk(in.get()));

    // The element the annotation keeps.
    KyrISpecAttrAccess_var access(dimension.get());
    KyrBaseUnknown_var stored = KyrAdopt(
        access->GetLink(KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get())));
    // The concrete class is needed to set the status the element's actor answers and to count how
    // often it is asked.
    auto* kept = dynamic_cast<KyrHvqElement*>(stored->GetImpl());
    ASSERT_NE(nullptr, kept);

    // One question to the annotation's actor: the status the element would answer, whether an
    // update runs first, the status expected and the total number of queries so far.
    struct Step {
        int elementStatus;
        bool update;
        int expected;
        int queries;
    };
    // The steps build on each other and cannot be reordered. The first two ask the element and get
    // 0, then 3. The third answers the remembered 3 though the element says 0, and the count stays
    // at 2. The update in the fourth forgets it, so the element is asked again: 0 with 3 queries,
    // then 3 with 4.
    const std::vector<Step> steps = {{0, false, 0, 1}, {3, false, 3, 2}, {0, false, 3, 2}, {0, true, 0, 3},
                                     {3, false, 3, 4}};
    for (const Step& step : steps) {
        kept->unitStatus = step.elementStatus;
        if (step.update) {
            KyrEPLMUpdDepIterListCBU_var errors;
            EXPECT_EQ(S_OK, actor->UnitPLMUpdate(errors));
        }
        int status = -1;
        EXPECT_EQ(S_OK, actor->GetUnitStatus(status));
        EXPECT_EQ(step.expected, status);
        // The counter is never reset, so this shows both a missing and a superfluous question to
        // the element.
        EXPECT_EQ(step.queries, kept->unitStatusQueries);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(UpdateActorScene, AFailedUpdateIsAnswered) {
    // Gives dimensions a failing KyrIBuild: the first function makes the extension, the second
    // turns it into the interface asked for. The cast to KyrIBuild has to come before the
    // conversion to void*, which loses the type and with it any pointer adjustment.
    KyrDictionary::AttachFake(
        "AnnAssDimension", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new FailingBuild); },
        [](KyrBaseUnknown* object) -> void* {
            auto* typed = dynamic_cast<FailingBuild*>(object);
            return typed ? static_cast<KyrIBuild*>(typed) : nullptr;
        });
    KyrIAssemblyUpdateActor_var actor(dimension.get());
    KyrEPLMUpdDepIterListCBU_var errors;
    // The failure code of Build comes back unchanged and no error list is made.
    EXPECT_EQ(E_FAIL, actor->UnitPLMUpdate(errors));
    EXPECT_FALSE(errors);
}

TEST_F(UpdateActorScene, TheRelationActorIsMadeByNameOnlyAndNamedByItsMessage) {
    // Made by class name, since the dictionary entry checked at the end offers no creation
    // function.
    KyrBaseUnknown_var made = KyrAdopt(KyrDictionary::CreateInstance("KyrAssUpdActorRelationReference33DPRIMARY_PRESENT"));
    ASSERT_TRUE(made);
    KyrIAssemblyUpdateActor_var actor(made.get());
    ASSERT_TRUE(actor);
    auto* relation = dynamic_cast<KyrAssUpdActorRelationReference3*>(actor.get());
    ASSERT_NE(nullptr, relation);
    KyrUnicodeString name;
    // With no message in the catalog a built-in name is answered, and the call still returns 0.
    EXPECT_EQ(0, relation->GetRelationDisplayName(name));
    EXPECT_EQ(std::string("AnnDefinitionProxy"), std::string(name.ConvertToChar()));
    KyrMsgCatalog::SetMessage("KyrAnnAttrLinkPLMUpdateActor", "KyrAssUpdActorRelationReference33DPRIMARY_PRESENT.Alias",
                              "Annotation definition");
    // The same object answers the new text, so the name is looked up at each call and not kept
    // from the first.
    relation->GetRelationDisplayName(name);
    EXPECT_EQ(std::string("Annotation definition"), std::string(name.ConvertToChar()));
    // Its dictionary entry creates nothing.
    const KyrDictionaryEntry* entry =
        KyrDictionary::Find("KyrAssUpdActorRelationReference33DPRIMARY_PRESENT", IID_KyrIAssemblyUpdateActor);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(nullptr, entry->create);
}
}  // namespace
