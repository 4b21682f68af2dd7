// The product structure stand-in as the annotation modeler's descriptor services read it: components of objects,
// representations, first mutual fathers, unfolded publications, copies and composed placements.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrMathPoint.h"
#include "KyrPLMComponentInterfacesServices.h"
#include "KyrPLMStructure.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
// Builds the structure the tests share. Root P holds S.1, an instance of S moved 10 along x, and
// A.3, an instance of A; S holds A.1, turned a quarter about z, and A.2, both instances of A. The
// one reference A is thus reached by three paths, (S.1, A.1), (S.1, A.2) and (A.3), which lets the
// tests tell a path of instances from the reference it ends in.
class ProductStructure : public VelmoraTest {
protected:
    ProductStructure() {
        product = KyrPLMStructure::NewReference("P");
        sub = KyrPLMStructure::NewReference("S");
        part = KyrPLMStructure::NewReference("A");
        // The father comes first, then the reference that the instance places; swapping them would
        // turn the tree round.
        s1 = KyrPLMStructure::NewInstance(product.get(), sub.get(), "S.1",
                                          KyrMathTransformation::Translation(KyrMathVector(10, 0, 0)));
        // acos(-1) is pi, so the angle is a quarter turn in radians.
        a1 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.1",
                                          KyrMathTransformation::Rotation(KyrMathPoint(0, 0, 0),
                                                                          KyrMathVector(0, 0, 1), std::acos(-1.0) / 2));
        a2 = KyrPLMStructure::NewInstance(sub.get(), part.get(), "A.2");
        a3 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.3");
        document = KyrSpecDocument::New("A", "KyrPart");
        edge = KyrAdopt(new KyrSpecObject("Edge", "E"));
        // The edge must sit in a container of the document, and the document must represent A, or
        // there is no way back from the edge to A.
        document->CreateContainer("KyrPrtCont", "Part")->AddFeature(edge.get());
        KyrPLMStructure::AddRepresentation(part.get(), document.get());
    }
    // Lends the pointer without adding a reference; the member edge keeps the object alive as long
    // as the fixture.
    KyrBaseUnknown* Edge() { return static_cast<KyrISpecObject*>(edge.get()); }
    KyrBaseUnknown_var product, sub, part, s1, a1, a2, a3;
    KyrSmartPtr<KyrSpecDocument> document;
    KyrSmartPtr<KyrSpecObject> edge;
};

TEST_F(ProductStructure, AnObjectsComponentIsTheReferenceItsDocumentRepresents) {
    KyrIPLMComponent_var component;
    EXPECT_EQ(S_OK, KyrPLMComponentInterfacesServices::GetPLMComponentOf(Edge(), component));
    EXPECT_TRUE(KyrOmxAreCOMEqual(component, part));
    KyrSmartPtr<KyrSpecDocument> loose = KyrSpecDocument::New("Loose", "KyrPart");
    // A document added to no reference gives E_FAIL, and component, which still held A, is emptied
    // rather than left with the old answer.
    EXPECT_EQ(E_FAIL, KyrPLMComponentInterfacesServices::GetPLMComponentOf(loose.get(), component));
    EXPECT_FALSE(component);
    KyrBaseUnknown_var representation;
    // Leaf and last instance agree here: the edge's document represents A, and A.1 places A.
    PLMIOmbVirtualObjectDescriptor_var described = KyrPLMStructure::NewDescriptor({s1.get(), a1.get()}, Edge());
    EXPECT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::RetrieveRepRefFromVOD(described.get(), representation));
    EXPECT_TRUE(KyrOmxAreCOMEqual(representation, part));
    // Without leaf: the reference its last instance places.
    described = KyrPLMStructure::NewDescriptor({s1.get()}, nullptr);
    EXPECT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::RetrieveRepRefFromVOD(described.get(), representation));
    EXPECT_TRUE(KyrOmxAreCOMEqual(representation, sub));
}

// Paths are compared by their instances, not by the reference they end in. (S.1, A.1) and (S.1,
// A.2) both end in A, yet their father is S, because S.1 is all they share. (S.1, A.1) and (A.3)
// have no instance in common, so the father is the root P. A single path answers with its own last
// reference, A.
TEST_F(ProductStructure, TheFirstMutualFatherIsTheDeepestSharedReference) {
    struct Case {
        const char* what;
        std::vector<std::vector<KyrBaseUnknown*>> paths;
        KyrBaseUnknown* father;
    };
    const std::vector<Case> cases = {
        {"one path", {{s1.get(), a1.get()}}, part.get()},
        {"two instances in the sub-assembly", {{s1.get(), a1.get()}, {s1.get(), a2.get()}}, sub.get()},
        {"across the root", {{s1.get(), a1.get()}, {a3.get()}}, product.get()},
        {"the root itself", {{s1.get(), a1.get()}, {}}, product.get()},
    };
    for (const Case& c : cases) {
        KyrListValKyrBaseUnknown_var descriptors;
        // An empty path has no instance to lead to its root, so P is handed over as the third
        // argument in that case only.
        for (const auto& path : c.paths)
            descriptors.Append(KyrBaseUnknown_var(
                KyrPLMStructure::NewDescriptor(path, Edge(), path.empty() ? product.get() : nullptr).get()));
        KyrBaseUnknown_var father;
        EXPECT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::GetFirstMutualFather(descriptors, father)) << c.what;
        EXPECT_TRUE(KyrOmxAreCOMEqual(father, c.father)) << c.what;
    }
    // Descriptors under two roots share no father.
    KyrBaseUnknown_var other = KyrPLMStructure::NewReference("Q");
    // Q places the same A, and both descriptors below have the same edge as leaf, so just the
    // roots differ; a comparison by reference would wrongly find A.
    KyrBaseUnknown_var q1 = KyrPLMStructure::NewInstance(other.get(), part.get(), "A.9");
    KyrListValKyrBaseUnknown_var apart;
    apart.Append(KyrBaseUnknown_var(KyrPLMStructure::NewDescriptor({a3.get()}, Edge()).get()));
    apart.Append(KyrBaseUnknown_var(KyrPLMStructure::NewDescriptor({q1.get()}, Edge()).get()));
    KyrBaseUnknown_var father;
    EXPECT_EQ(E_FAIL, KyrAnnObjectDescriptorToolbox::GetFirstMutualFather(apart, father));
    // An empty list gives no path to start from and fails in the same way.
    EXPECT_EQ(E_FAIL, KyrAnnObjectDescriptorToolbox::GetFirstMutualFather(KyrListValKyrBaseUnknown_var(), father));
}

TEST_F(ProductStructure, PublicationsUnfoldAndCopiesDesignateTheSame) {
    KyrBaseUnknown_var published = KyrPLMStructure::NewPublication("Face", Edge());
    KyrBaseUnknown_var empty = KyrPLMStructure::NewPublication("None", nullptr);
    PLMIOmbVirtualObjectDescriptor_var described = KyrPLMStructure::NewDescriptor({a3.get()}, published.get());
    EXPECT_TRUE(KyrAnnObjectDescriptorToolbox::IsPublication(described.get()));
    PLMIOmbVirtualObjectDescriptor_var unfolded;
    ASSERT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(described.get(), unfolded));
    // Compare answers 0 for descriptors that designate the same thing, though they are separate
    // objects: the unfolded one equals a descriptor built directly on the edge.
    EXPECT_EQ(0, unfolded->Compare(KyrPLMStructure::NewDescriptor({a3.get()}, Edge()).get()));
    EXPECT_NE(0, unfolded->Compare(described.get()));
    // A publication of nothing cannot be unfolded; the output still holds the earlier result at
    // this point, so the check after it shows that a failure empties it.
    EXPECT_EQ(E_FAIL, KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(
                          KyrPLMStructure::NewDescriptor({a3.get()}, empty.get()).get(), unfolded));
    EXPECT_FALSE(unfolded);
    EXPECT_FALSE(KyrAnnObjectDescriptorToolbox::IsPublication(KyrPLMStructure::NewDescriptor({}, Edge()).get()));
    PLMIOmbVirtualObjectDescriptor_var copy;
    ASSERT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(described.get(), copy));
    // The copy is a new object, yet it still points at the publication and not at the published
    // edge, as its comparison with the original shows.
    EXPECT_NE(copy.get(), described.get());
    EXPECT_EQ(0, copy->Compare(described.get()));
}

TEST_F(ProductStructure, ATransformationComposesThePlacementsFromTheRoot) {
    PLMIOmbVirtualObjectDescriptor_var described = KyrPLMStructure::NewDescriptor({s1.get(), a1.get()}, Edge());
    KyrMathTransformation transformation;
    // The order of composition matters: the innermost placement acts first. (1, 0, 0) becomes (0,
    // 1, 0) through A.1 and (10, 1, 0) through S.1; the other way round it would end at (0, 11,
    // 0).
    ASSERT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::GetTransformation(described.get(), transformation));
    // The part's point (1, 0, 0) turns a quarter about z in the sub-assembly, then moves 10 along x.
    const KyrMathPoint placed = transformation * KyrMathPoint(1, 0, 0);
    // The cosine of the computed quarter turn is not exactly zero, hence the tolerance.
    EXPECT_NEAR(10.0, placed.GetX(), 1e-12);
    EXPECT_NEAR(1.0, placed.GetY(), 1e-12);
    EXPECT_NEAR(0.0, placed.GetZ(), 1e-12);
    // A path without instances succeeds with the identity. The variable still holds the composed
    // placement, so the result must overwrite it and not build on it.
    EXPECT_EQ(S_OK, KyrAnnObjectDescriptorToolbox::GetTransformation(KyrPLMStructure::NewDescriptor({}, Edge()).get(),
                                                                     transformation));
    const KyrMathPoint same = transformation * KyrMathPoint(1, 2, 3);
    EXPECT_EQ(1.0, same.GetX());
    // A is a reference, not an instance, so it has no placement to compose and the path is
    // refused.
    EXPECT_EQ(E_FAIL, KyrAnnObjectDescriptorToolbox::GetTransformation(
                          KyrPLMStructure::NewDescriptor({part.get()}, Edge()).get(), transformation));
    EXPECT_EQ(E_INVALIDARG, KyrAnnObjectDescriptorToolbox::GetTransformation(nullptr, transformation));
}
}  // namespace
