// The multi-document link toolbox on a product: link objects found or made for the components of targets,
// assembly-side elements under a root made on first need, shape-side elements that keep their re-rooted target,
// and their deletion last first.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrPLMEditabilityServices.h"
#include "KyrPLMStructure.h"
#include "KyrSpecObject.h"
#include "PLMVirtualObjectDescriptor.h"
#include "VelmoraTest.h"

namespace {
// Expected source of a check report. The re-root test compares whole reports, so this has to equal
// the reported source exactly, escaped backslashes included.
const char* const kSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnHvzToolbox";

// A product P placing a part A twice (A.1, A.2) and a sub-assembly S once (S.1) that places A (A.3); two edges
// of the part.
class HvzScene : public VelmoraTest {
protected:
    // References are made before the instances that place them. A.1, A.2 and S.1 sit directly
    // under P, while A.3 sits under S, so A.3 is reached from P only by the path S.1, A.3.
    HvzScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        sub = KyrPLMStructure::NewReference("S");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
        s1 = KyrPLMStructure::NewInstance(product.get(), sub.get(), "S.1");
        a3 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.3");
        // The conversion goes through KyrISpecObject, which fixes the base path by which the
        // KyrBaseUnknown pointer is reached; edge2 is made the same way.
        edge1 = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("Edge", "E1"))));
        edge2 = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("Edge", "E2"))));
    }
    // Takes the path from the product down to the component, then the leaf. The descriptor is also
    // stored in kept, because List passes on raw pointers and a target written inline in a call
    // has no other lasting owner.
    PLMIOmbVirtualObjectDescriptor_var Target(std::vector<KyrBaseUnknown*> path, KyrBaseUnknown* leaf) {
        auto made = KyrPLMStructure::NewDescriptor(path, leaf);
        kept.push_back(made);
        return made;
    }
    // The pointer outlives the temporary handle it is read from, so it relies on product holding
    // the reference for the fixture's lifetime.
    KyrIPLMNavReference* Reference() { return KyrIPLMNavReference_var(product.get()).get(); }
    // Keeps the order of the targets but takes no handle on them: the vector is gone once the call
    // is over, and the raw pointers then depend on kept.
    KyrListPtrPLMIOmbVirtualObjectDescriptor List(std::vector<PLMIOmbVirtualObjectDescriptor_var> targets) {
        KyrListPtrPLMIOmbVirtualObjectDescriptor list;
        for (auto& target : targets) list.Append(target.get());
        return list;
    }
    // The instances each linked product of a link object stands for (its first path element).
    std::vector<KyrBaseUnknown*> LinkedComponents(KyrBaseUnknown* linkObject) {
        std::vector<KyrBaseUnknown*> found;
        KyrIHvzAssemblyBase_var assembly(linkObject);
        int count = 0;
        assembly->GetLinkedProductCount(count);
        // Linked products are numbered from 1 to count inclusive, as are the elements of the path
        // read below.
        for (int j = 1; j <= count; ++j) {
            KyrIPrdLinkableObjectMediator_var mediator;
            assembly->GetLinkedProduct(j, mediator);
            PLMIOmbVirtualObjectDescriptor_var descriptor;
            mediator->GetDescriptor(descriptor);
            KyrListValKyrBaseUnknown_var path;
            descriptor->GetPath(path);
            // A path of any length but one gives a null entry, so a linked product stored with its
            // full path, such as S.1, A.3, fails the comparison instead of passing on its first
            // element.
            found.push_back(path.Size() == 1 ? path[1]->GetImpl() : nullptr);
        }
        return found;
    }

    KyrBaseUnknown_var product, part, sub, a1, a2, s1, a3, edge1, edge2;
    // Owns the descriptors made by Target until the test ends.
    std::vector<PLMIOmbVirtualObjectDescriptor_var> kept;
};

TEST_F(HvzScene, TargetsUnderOneComponentShareOneLinkedProductAndFindTheirLinkObject) {
    auto t1 = Target({a1.get()}, edge1.get());
    auto t2 = Target({a1.get()}, edge2.get());
    KyrBaseUnknown_var linkObject, found;
    // Asked before anything is created: no match is S_FALSE, not a failure, and the retrieval does
    // not make a link object itself.
    EXPECT_EQ(S_FALSE, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({t1, t2}), found));
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvz(Reference(), List({t1, t2}), linkObject));
    ASSERT_TRUE(linkObject);
    // Two targets, one component: the paths of t1 and t2 both start with A.1, so a single linked
    // product is expected rather than one per target.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a1->GetImpl()}, LinkedComponents(linkObject.get()));
    // One target under the same component finds it; a target under another component does not.
    EXPECT_EQ(S_OK, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({t2}), found));
    EXPECT_TRUE(KyrOmxAreCOMEqual(found, linkObject));
    // The components asked for are A.1 and A.2 but the link object has A.1 alone, so a partial
    // match is not enough. found still holds the earlier result here, which makes the next check
    // prove that a miss clears it.
    EXPECT_EQ(S_FALSE, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({t1, Target({a2.get()}, edge1.get())}), found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(HvzScene, ANestedTargetIsLinkedByTheComponentDirectlyUnderTheReference) {
    // Under P this target is reached through S.1, so S.1 is the component expected in the link
    // object, not A.3, which is the instance nearest the edge.
    auto nested = Target({s1.get(), a3.get()}, edge1.get());
    auto other = Target({a2.get()}, edge2.get());
    KyrBaseUnknown_var linkObject, found;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvz(Reference(), List({nested, other}), linkObject));
    // Linked products are expected in the order of the targets given to the creation: S.1 from
    // nested, then A.2 from other.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{s1->GetImpl(), a2->GetImpl()}), LinkedComponents(linkObject.get()));
    // The order of the targets does not matter for a match.
    EXPECT_EQ(S_OK, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({other, nested}), found));
    EXPECT_TRUE(KyrOmxAreCOMEqual(found, linkObject));
}

// A link object is passed over when its editability cannot be asked, or when one of the two further comparisons
// refuses a linked product; the editability's value itself is not examined.
struct PassOverCase {
    const char* name;
    // Result of the editability query itself, as distinct from the value it yields: a failure here
    // makes the retrieval pass the link object over.
    HRESULT editabilityAnswer;
    // Value the query yields; both 0 and 1 appear with S_OK and expect the link object to be
    // found.
    int editability;
    int refusedComparison;  // 0: none
    HRESULT expected;
};

class HvzPassOver : public HvzScene, public ::testing::WithParamInterface<PassOverCase> {};

TEST_P(HvzPassOver, RetrievalFollowsEditabilityAndBothComparisons) {
    const PassOverCase& c = GetParam();
    auto target = Target({a1.get()}, edge1.get());
    KyrBaseUnknown_var linkObject, found;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvz(Reference(), List({target}), linkObject));
    // Set only after the creation, so that the altered answers bear on the retrieval alone.
    KyrPLMEditabilityServices::SetEditabilityAnswer(linkObject->GetImpl(), c.editabilityAnswer, c.editability);
    // The refusal is tied to A.1, the component linked for the target, and not to the target's
    // edge. With 0 neither comparison is touched.
    if (c.refusedComparison) PLMVirtualObjectDescriptor::RefuseComparison(c.refusedComparison, a1.get());
    EXPECT_EQ(c.expected, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({target}), found));
    // Checks both directions: a hit must return the very link object created, and a miss must not
    // hand it out under S_FALSE.
    EXPECT_EQ(c.expected == S_OK, KyrOmxAreCOMEqual(found, linkObject) != 0);
    // Passing over is silent, even when the editability query answers E_FAIL.
    EXPECT_TRUE(Checks().empty());
}

// The generator turns each case's name into part of the test name, so names must be unique and use
// only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, HvzPassOver,
                         ::testing::Values(PassOverCase{"Editable", S_OK, 1, 0, S_OK},
                                           PassOverCase{"NotEditableStillFound", S_OK, 0, 0, S_OK},
                                           PassOverCase{"EditabilityQueryFails", E_FAIL, 1, 0, S_FALSE},
                                           PassOverCase{"FirstComparisonRefuses", S_OK, 1, 1, S_FALSE},
                                           PassOverCase{"SecondComparisonRefuses", S_OK, 1, 2, S_FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HvzScene, ANullTargetIsSkippedByTheCreationButFailsTheRetrieval) {
    auto target = Target({a1.get()}, edge1.get());
    KyrListPtrPLMIOmbVirtualObjectDescriptor targets = List({target});
    // The null comes after a good target, so the creation still has A.1 to link while the
    // retrieval fails despite a target that would match.
    targets.Append(nullptr);
    KyrBaseUnknown_var linkObject, found;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvz(Reference(), targets, linkObject));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a1->GetImpl()}, LinkedComponents(linkObject.get()));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::RetrieveHvz(Reference(), targets, found));
    EXPECT_FALSE(found);
    // Reports add up over the test: one from the creation and one more from the retrieval.
    EXPECT_EQ(2u, Checks().size());
}

// A path whose first element is no instance cannot be re-rooted: reported once, and the walk ends. The creation
// skips that target (its component is none, reported); the retrieval fails on it.
TEST_F(HvzScene, APathStartingWithNoInstanceIsReportedAndEndsTheReroot) {
    // A.1 in second place does not rescue this path, since the edge in first place already ends
    // the walk.
    auto foreign = Target({edge2.get(), a1.get()}, edge1.get());
    auto other = Target({a2.get()}, edge2.get());
    KyrBaseUnknown_var linkObject;
    EXPECT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvz(Reference(), List({foreign, other}), linkObject));
    ASSERT_TRUE(linkObject);
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a2->GetImpl()}, LinkedComponents(linkObject.get()));
    const CheckReport report{"ON POINTER ", "NULL handler", kSource};
    // Both reports come from the creation, one for the re-root and one for the missing component.
    // They are compared before the retrieval runs, as that may add its own.
    EXPECT_EQ((std::vector<CheckReport>{report, report}), Checks());
    KyrBaseUnknown_var found;
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::RetrieveHvz(Reference(), List({foreign, other}), found));
    EXPECT_FALSE(found);
}

TEST_F(HvzScene, BadArgumentsAreReported) {
    KyrBaseUnknown_var linkObject;
    KyrListPtrPLMIOmbVirtualObjectDescriptor none;
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::CreateHvz(nullptr, none, linkObject));
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::RetrieveHvz(nullptr, none, linkObject));
    KyrIHvqBase_var element;
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::CreateHvq(nullptr, element));
    // The list is empty too, yet the null element is what counts: with a valid element an empty
    // list is accepted with S_OK.
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::AppendLinkedElements(nullptr, none));
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::DeleteHvq(nullptr, nullptr));
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox().RemoveElement(nullptr, nullptr));
    KyrIAnnAnnotationSet_var set;
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(nullptr, set));
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(nullptr, set));
    // One report for each of the eight calls above, so no bad argument is reported twice or passed
    // in silence.
    EXPECT_EQ(8u, Checks().size());
}

class HvzElements : public HvzScene {
protected:
    // Links A.1 only. The creation has to come first, because assembly and base are interfaces
    // asked of the link object it fills in.
    HvzElements() {
        KyrAnnHvzToolbox::CreateHvz(Reference(), List({Target({a1.get()}, edge1.get())}), linkObject);
        assembly = KyrIHvzAssemblyBase_var(linkObject.get());
        base = KyrIHvzBase_var(linkObject.get());
    }
    // Gives -1 when there is no root, which keeps that state apart from a root with 0 children.
    int Children() {
        KyrBaseUnknown_var root;
        base->GetRootElement(root);
        int count = -1;
        if (root) KyrIHvqBase_var(root.get())->GetChildCount(count);
        return count;
    }
    KyrBaseUnknown_var linkObject;
    KyrIHvzAssemblyBase_var assembly;
    KyrIHvzBase_var base;
};

TEST_F(HvzElements, TheRootComesWithTheFirstElementAndGoesWithTheLast) {
    KyrIHvqBase_var first, second;
    EXPECT_EQ(-1, Children());
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvq(assembly.get(), first));
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvq(assembly.get(), second));
    EXPECT_EQ(2, Children());
    // The two elements plus the root they hang under: the first creation made both a root and a
    // child, the second only a child.
    EXPECT_EQ(3, KyrHvzLinkTechnology::LiveAssemblyElements());
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::DeleteHvq(assembly.get(), first.get()));
    EXPECT_EQ(1, Children());
    // The handle is still held, but the element behind it now answers that it is null; the second
    // deletion of such an element is refused on that state.
    EXPECT_TRUE(first->IsNull());
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::DeleteHvq(assembly.get(), second.get()));
    EXPECT_EQ(-1, Children());
    // Deleting the last child removed the root as well, so the count drops from 2 to 0 in one
    // call.
    EXPECT_EQ(0, KyrHvzLinkTechnology::LiveAssemblyElements());
    // A deleted element is refused.
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::DeleteHvq(assembly.get(), second.get()));
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(HvzElements, ShapeElementsKeepTheirTargetReRootedWithItsFullPath) {
    KyrIHvqBase_var element;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvq(assembly.get(), element));
    EXPECT_EQ(S_OK, KyrAnnHvzToolbox::AppendLinkedElements(element.get(), List({})));
    int count = -1;
    element->GetElementCount(count);
    EXPECT_EQ(0, count);
    // Appended first, so it is element 1 below. Its two-step path is what shows whether A.3
    // survives the re-rooting.
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::AppendLinkedElement(element.get(), Target({s1.get(), a3.get()}, edge2.get())));
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::AppendLinkedElement(element.get(), Target({a1.get()}, edge1.get())));
    element->GetElementCount(count);
    ASSERT_EQ(2, count);
    KyrBaseUnknown_var shape;
    element->GetElement(1, shape);
    KyrIHvrAssemblyBase_var linkables(shape.get());
    int linkableCount = 0;
    linkables->GetLinkableObjectCount(linkableCount);
    ASSERT_EQ(1, linkableCount);
    KyrIPrdLinkableObjectMediator_var mediator;
    linkables->GetLinkableObject(1, mediator);
    PLMIOmbVirtualObjectDescriptor_var linked;
    ASSERT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(
                        mediator.get(), linked));
    // A result of 0 means equal. The whole path S.1, A.3 and the edge must match, unlike the link
    // object's products, which keep only the first component.
    EXPECT_EQ(0, linked->Compare(Target({s1.get(), a3.get()}, edge2.get()).get()));
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveShapeElements());
    // The deletion takes the shape-side elements with it.
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::DeleteHvq(assembly.get(), element.get()));
    EXPECT_EQ(0, KyrHvzLinkTechnology::LiveShapeElements());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(HvzElements, AFailedDeletionOfAShapeElementStopsWithTheStepsDoneKept) {
    KyrIHvqBase_var element;
    ASSERT_EQ(S_OK, KyrAnnHvzToolbox::CreateHvq(assembly.get(), element));
    KyrAnnHvzToolbox::AppendLinkedElement(element.get(), Target({a1.get()}, edge1.get()));
    KyrAnnHvzToolbox::AppendLinkedElement(element.get(), Target({a1.get()}, edge2.get()));
    // Switched on after both appends, so only the deletion meets it. The walk starts at the end:
    // the edge2 element is taken out, its deletion fails, and the edge1 element is never reached.
    KyrHvzLinkTechnology::SetFailing("DeleteShapeElement");
    EXPECT_EQ(E_UNEXPECTED, KyrAnnHvzToolbox::DeleteHvq(assembly.get(), element.get()));
    // The last element was taken out before its deletion failed; the first stays, and so does the element.
    int count = -1;
    element->GetElementCount(count);
    EXPECT_EQ(1, count);
    EXPECT_FALSE(element->IsNull());
    // The assembly-side element is still under the root, so the root has not been removed either.
    EXPECT_EQ(1, Children());
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(HvzElements, ALinkObjectWithoutSetAnswersNone) {
    KyrIAnnAnnotationSet_var set;
    // Having no set is an ordinary answer, S_FALSE with an empty result, whereas a null link
    // object gives E_UNEXPECTED.
    EXPECT_EQ(S_FALSE, KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObject.get(), set));
    EXPECT_FALSE(set);
}
}  // namespace
