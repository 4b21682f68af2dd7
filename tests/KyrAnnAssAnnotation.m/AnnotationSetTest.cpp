// Annotation sets of 3D annotations inside a product's link object: their members, membership, removal (last
// first, members only) and their retrieval from the link object.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrIHvzExtend.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMStructure.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
// The source names that check reports carry. They are compared as whole strings, so they must
// match the reported text exactly, backslashes included.
const char* const kSetSource = "Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationSet";
const char* const kToolboxSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnHvzToolbox";

// Accepts every annotation and notes it in the order of the calls, so a test can compare the order
// in which the set visits its members. Implementation pointers are stored because pointers to
// different interfaces of one object need not be equal.
class Collecting : public KyrAnnAnnotationFilter {
public:
    std::vector<KyrBaseUnknown*> seen;

protected:
    bool Accepts(KyrBaseUnknown* annotation) override {
        seen.push_back(annotation->GetImpl());
        return true;
    }
};

class AnnotationSetScene : public VelmoraTest {
protected:
    // The order matters: the instances need the product and the part, the link object needs an
    // instance, and the set needs the link object. a2 is left free for a test that wants a second
    // link object. The status of creating the set is not looked at here.
    AnnotationSetScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
        linkObject = LinkObject(a1.get());
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
    }
    // Makes a link object in the product with a single target, the descriptor of a path that
    // consists of the given instance alone.
    KyrBaseUnknown_var LinkObject(KyrBaseUnknown* instance) {
        auto target = KyrPLMStructure::NewDescriptor({instance}, nullptr);
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(target.get());
        KyrBaseUnknown_var made;
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, made);
        return made;
    }
    // A new annotation of the type in the set's link object, aggregated in the set.
    KyrBaseUnknown_var Member(KyrIAnnAnnotationSet* into, KyrBaseUnknown* link, const char* type = "AnnAssArrow") {
        // The type selects a startup object in the catalogue, and the link object instantiates it.
        // Up to this point the annotation belongs to no set.
        KyrOsmSUHandler handler(type, "", "KyrAnnotationModeler.feat");
        KyrISpecObject_var startup, made;
        handler.RetrieveSU(startup);
        KyrIHvzExtend_var(link)->InstantiateStartup(startup.get(), made);
        KyrISpecAttrAccess_var access(into);
        KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(access.get());
        // Positions in the list start at 1, so size + 1 appends: the first member goes to 1, the
        // second to 2. This write makes the annotation a member, without going through the set's
        // own methods.
        access->SetSpecObject(key, made.get(), access->GetListSize(key) + 1);
        return KyrBaseUnknown_var(made.get());
    }
    // Reduces the listed handles to implementation pointers, so that they compare equal to those
    // taken from the members directly.
    static std::vector<KyrBaseUnknown*> Impls(const KyrListValKyrBaseUnknown_var& list) {
        std::vector<KyrBaseUnknown*> impls;
        for (const auto& item : list) impls.push_back(item->GetImpl());
        return impls;
    }

    KyrBaseUnknown_var product, part, a1, a2, linkObject;
    KyrIAnnAnnotationSet_var set;
};

TEST_F(AnnotationSetScene, TheLinkObjectHoldsTheSetItsMembersAreListedInOrder) {
    ASSERT_TRUE(set);
    KyrIAnnAnnotationSet_var found;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObject.get(), found));
    // Compares the identity of the objects and not the handles, since retrieval may give another
    // pointer to the same set.
    EXPECT_TRUE(KyrOmxAreCOMEqual(found, set));
    EXPECT_TRUE(set->IsEmpty());
    auto first = Member(set.get(), linkObject.get());
    auto second = Member(set.get(), linkObject.get(), "AnnAssDimension");
    EXPECT_EQ(2, set->GetAnnotationCount());
    EXPECT_FALSE(set->IsEmpty());
    KyrListValKyrBaseUnknown_var listed;
    ASSERT_EQ(S_OK, set->GetAnnotations(listed));
    // The order of creation. The list and the filter must both give it, while the vector is
    // checked for its size only.
    const std::vector<KyrBaseUnknown*> expected{first->GetImpl(), second->GetImpl()};
    EXPECT_EQ(expected, Impls(listed));
    KyrOmxBaseVector vector;
    ASSERT_EQ(S_OK, set->GetAnnotationVector(vector));
    EXPECT_EQ(2, vector.Size());
    Collecting filter;
    EXPECT_EQ(S_OK, set->FilterAnnotations(filter));
    EXPECT_EQ(expected, filter.seen);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationSetScene, ALinkObjectWithTwoSetsIsAnError) {
    KyrIAnnAnnotationSet_var second, found;
    // The fixture has already made one set, so this is the second. Creating it succeeds; the error
    // comes only on retrieval, which leaves found null instead of picking one of the two.
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), second));
    EXPECT_EQ(E_FAIL, KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObject.get(), found));
    EXPECT_FALSE(found);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"", "Failed. Several KyrIAnnAnnotationSet feature in the same Hvz ", kToolboxSource}),
              Checks()[0]);
}

TEST_F(AnnotationSetScene, MembershipIsTheFatherBeingTheSet) {
    auto otherLink = LinkObject(a2.get());
    KyrIAnnAnnotationSet_var other;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(otherLink.get(), other));
    auto mine = Member(set.get(), linkObject.get());
    auto foreign = Member(other.get(), otherLink.get());
    // Made directly, not through a link object or a set, so it has no father at all. The foreign
    // annotation differs in having one, only not this set.
    auto loose = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("AnnAssText", "T"))));
    EXPECT_EQ(S_OK, set->ContainsAnnotation(mine.get()));
    EXPECT_EQ(S_FALSE, set->ContainsAnnotation(foreign.get()));
    EXPECT_TRUE(Checks().empty());
    // A member of another set is an ordinary no, S_FALSE without a report. Null and an annotation
    // without a father are errors, and each leaves a report.
    EXPECT_EQ(E_UNEXPECTED, set->ContainsAnnotation(nullptr));
    EXPECT_EQ(E_UNEXPECTED, set->ContainsAnnotation(loose.get()));
    const std::vector<CheckReport> expected{{"ON POINTER ", "", kSetSource},
                                            {"ON POINTER ", "NULL handler", kSetSource}};
    EXPECT_EQ(expected, Checks());
    // Another set's member is not removed.
    ClearChecks();
    // Here a foreign member is an error, although asking about it above was not. The refusal must
    // have no effect: the other set keeps its member and no Delete is dispatched.
    EXPECT_EQ(E_UNEXPECTED, set->RemoveAnnotation(foreign.get()));
    EXPECT_EQ(1, other->GetAnnotationCount());
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("Delete").empty());
    EXPECT_EQ(std::vector<CheckReport>{(CheckReport{"BOOL IS FALSE", "", kSetSource})}, Checks());
}

TEST_F(AnnotationSetScene, AllMembersGoLastFirst) {
    std::vector<KyrBaseUnknown*> made;
    for (const char* type : {"AnnAssText", "AnnAssGDT", "AnnAssBalloon"})
        made.push_back(Member(set.get(), linkObject.get(), type)->GetImpl());
    EXPECT_EQ(S_OK, set->RemoveAllAnnotations());
    EXPECT_EQ(0, set->GetAnnotationCount());
    // For three members the order of deletion is third, second, first. The pointers in made hold
    // no reference, so after the removal they are compared as addresses and not dereferenced.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{made[2], made[1], made[0]}), KyrAnnModelToolbox::DispatchedFor("Delete"));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
