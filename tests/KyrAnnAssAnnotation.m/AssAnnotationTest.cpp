// 3D annotations made by their set's factory: their type words, their set, the geometry they are linked to in
// the set's link object, its removal and the annotations' own removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrPLMStructure.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
// Source names the code under test puts in its check reports; the tests compare them to tell which
// class reported.
const char* const kConnectionSource = "Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationGeometryConnection";
const char* const kAnnotationSource = "Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotation";
const char* const kToolboxSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnHvzToolbox";

class AssAnnotationScene : public VelmoraTest {
protected:
    // Builds one product with two instances of the same part, an edge for each instance, and from
    // both a link object that holds the annotation set. No result is checked here, since gtest's
    // ASSERT macros return and cannot be used in a constructor; the first test asserts the factory
    // instead.
    AssAnnotationScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        a2 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2");
        // The inner cast settles through which base the object is seen as a KyrBaseUnknown.
        for (const char* name : {"E1", "E2"})
            edges.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("Edge", name)))));
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Target(a1.get(), edges[0].get()).get());
        targets.Append(Target(a2.get(), edges[1].get()).get());
        // Order matters: the set is made inside the link object, and the factory is an interface
        // asked of the set.
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        factory = KyrIAnnAssFactory_var(set.get());
    }
    // Callers pass on the raw pointer of the returned temporary, whose handler ends with their
    // statement. The second handler in kept holds the descriptor alive for longer, as the
    // constructor needs between filling its target list and CreateHvz.
    PLMIOmbVirtualObjectDescriptor_var Target(KyrBaseUnknown* instance, KyrBaseUnknown* leaf) {
        auto made = KyrPLMStructure::NewDescriptor({instance}, leaf);
        kept.push_back(made);
        return made;
    }
    // Drops the creation's result and may return an empty handler; the first test is the one that
    // checks CreateDimension itself.
    KyrIAnnAssAnnotation_var Dimension() {
        KyrIAnnAssAnnotation_var made;
        factory->CreateDimension(made);
        return made;
    }

    // Members are destroyed in reverse order, so the factory and the set are released before the
    // link object they came from, and the product last.
    KyrBaseUnknown_var product, part, a1, a2, linkObject;
    std::vector<KyrBaseUnknown_var> edges;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> kept;
    KyrIAnnAnnotationSet_var set;
    KyrIAnnAssFactory_var factory;
};

// One factory method with the late type its annotation must have and the word GetType must answer.
// In the table the word is the late type without its "Ass": CreateText makes an AnnAssText that
// answers "AnnText".
struct CreationCase {
    HRESULT (KyrIAnnAssFactory::*create)(KyrIAnnAssAnnotation_var&);
    const char* lateType;
    const char* word;
};

// Runs the whole table against one set, so that later creations also meet a set that already has
// members.
TEST_F(AssAnnotationScene, EachCreationMakesItsTypeInTheSetAndAnswersItsWord) {
    const std::vector<CreationCase> cases = {
        {&KyrIAnnAssFactory::CreateDatumTarget, "AnnAssDatumTarget", "AnnDatumTarget"},
        {&KyrIAnnAssFactory::CreateDatumFeature, "AnnAssDatumFeature", "AnnDatumFeature"},
        {&KyrIAnnAssFactory::CreateRoughness, "AnnAssRoughness", "AnnRoughness"},
        {&KyrIAnnAssFactory::CreateGDT, "AnnAssGDT", "AnnGDT"},
        {&KyrIAnnAssFactory::CreateCoordDimension, "AnnAssCoordDimension", "AnnCoordDimension"},
        {&KyrIAnnAssFactory::CreateDimension, "AnnAssDimension", "AnnDimension"},
        {&KyrIAnnAssFactory::CreateBalloon, "AnnAssBalloon", "AnnBalloon"},
        {&KyrIAnnAssFactory::CreateText, "AnnAssText", "AnnText"},
        {&KyrIAnnAssFactory::CreateWelding, "AnnAssWelding", "AnnWelding"},
        {&KyrIAnnAssFactory::CreateTable, "AnnAssTable", "AnnTable"},
        {&KyrIAnnAssFactory::CreateArrow, "AnnAssArrow", "AnnArrow"},
        {&KyrIAnnAssFactory::Create2DSymbol, "AnnAss2DSymbol", "Ann2DSymbol"},
        {&KyrIAnnAssFactory::CreateIndicatorEdge, "AnnAssIndicatorEdge", "AnnIndicatorEdge"},
    };
    ASSERT_TRUE(factory);
    int made = 0;
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.lateType);
        KyrIAnnAssAnnotation_var annotation;
        // The outer parentheses are required, because the call binds tighter than the member
        // pointer operator. The handler is dereferenced first, as its arrow does not serve for
        // member pointers.
        ASSERT_EQ(S_OK, ((*factory).*c.create)(annotation));
        ASSERT_TRUE(annotation);
        EXPECT_STREQ(c.lateType, annotation->GetImpl()->GetLateType());
        EXPECT_EQ(std::string(c.word), std::string(annotation->GetType().CastToCharPtr()));
        KyrIAnnAnnotationSet_var its;
        EXPECT_EQ(S_OK, annotation->GetAnnotationSet(its));
        // Compares the identity of the objects, since two interface pointers to one object may
        // differ.
        EXPECT_TRUE(KyrOmxAreCOMEqual(its, set));
        EXPECT_EQ(S_OK, set->ContainsAnnotation(annotation.get()));
        // The count runs on from case to case, 1 after the first and 13 after the last, so a
        // creation that added no member or two would show at once.
        EXPECT_EQ(++made, set->GetAnnotationCount());
        // Any 3D annotation is one of the annotation modeler's.
        EXPECT_TRUE(KyrIAnnAnnotation_var(annotation.get()));
    }
    EXPECT_TRUE(Checks().empty());
}

// Links two edges under different instances to one dimension and reads them back through its
// connection, by count, by list and by vector.
TEST_F(AssAnnotationScene, TwoGeometriesShareOneAssemblySideElement) {
    auto dimension = Dimension();
    KyrIAnnGeometryConnection_var connection(dimension.get());
    ASSERT_TRUE(connection);
    // The connection can be asked for before any geometry is linked; it then exists but is empty.
    EXPECT_TRUE(connection->IsEmpty());
    EXPECT_EQ(S_OK, dimension->AddGeometry(Target(a1.get(), edges[0].get()).get()));
    EXPECT_EQ(S_OK, dimension->AddGeometry(Target(a2.get(), edges[1].get()).get()));
    EXPECT_EQ(2, connection->GetComponentCount());
    EXPECT_FALSE(connection->IsEmpty());
    KyrListValKyrBaseUnknown_var geometries;
    EXPECT_EQ(S_OK, connection->GetGeometries(geometries));
    EXPECT_EQ(2, geometries.Size());
    KyrOmxBaseVector vector;
    EXPECT_EQ(S_OK, connection->GetComponentVector(vector));
    EXPECT_EQ(2, vector.Size());
    // The element and the root it is a child of.
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveAssemblyElements());
    // Each geometry has its own shape element, while both hang on the one assembly element.
    // Separate assembly elements would give 3 live ones, as in the test with two annotations
    // below.
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveShapeElements());
    // Set to an edge beforehand, so that the empty handler afterwards proves the call cleared it.
    // S_FALSE is a success code, so SUCCEEDED alone would not notice that nothing was resolved.
    KyrBaseUnknown_var resolved = edges[0];
    EXPECT_EQ(S_FALSE, connection->GetResolvedConnection(resolved));
    EXPECT_FALSE(resolved);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AssAnnotationScene, RemovingTheGeometriesDeletesTheElement) {
    auto dimension = Dimension();
    KyrIAnnGeometryConnection_var connection(dimension.get());
    // Removing from an annotation that has nothing linked yet succeeds and reports nothing.
    EXPECT_EQ(S_OK, dimension->RemoveGeometries());
    dimension->AddGeometry(Target(a1.get(), edges[0].get()).get());
    dimension->AddGeometry(Target(a2.get(), edges[1].get()).get());
    // Goes through the connection this time, not through RemoveGeometries of the annotation.
    EXPECT_EQ(S_OK, connection->RemoveAllTargets());
    EXPECT_TRUE(connection->IsEmpty());
    KyrListValKyrBaseUnknown_var geometries;
    EXPECT_EQ(S_OK, connection->GetGeometries(geometries));
    EXPECT_EQ(0, geometries.Size());
    // Zero, not one: with its last child the root element goes too.
    EXPECT_EQ(0, KyrHvzLinkTechnology::LiveAssemblyElements());
    EXPECT_EQ(0, KyrHvzLinkTechnology::LiveShapeElements());
    EXPECT_TRUE(Checks().empty());
}

// A deletion that fails leaves the element in place: the annotation keeps it (with what the deletion had not
// taken yet) instead of losing the way to it.
TEST_F(AssAnnotationScene, AFailedDeletionKeepsTheElementWithTheAnnotation) {
    auto dimension = Dimension();
    KyrIAnnGeometryConnection_var connection(dimension.get());
    dimension->AddGeometry(Target(a1.get(), edges[0].get()).get());
    dimension->AddGeometry(Target(a2.get(), edges[1].get()).get());
    // Set only after both geometries are linked, so that just the removal meets the failure.
    KyrHvzLinkTechnology::SetFailing("DeleteShapeElement");
    EXPECT_EQ(E_UNEXPECTED, dimension->RemoveGeometries());
    // The comparison covers number and order: the toolbox reports first, then the annotation that
    // called it, and no third report may follow.
    const std::vector<CheckReport> expected{{"BOOL IS FALSE", "", kToolboxSource},
                                            {"BOOL IS FALSE", "", kAnnotationSource}};
    EXPECT_EQ(expected, Checks());
    // The last geometry was taken out before its deletion failed; the first is still linked.
    EXPECT_EQ(1, connection->GetComponentCount());
    // The root and the annotation's element, the same two as before the attempt.
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveAssemblyElements());
}

TEST_F(AssAnnotationScene, ARemovalUnlinksTheGeometryUnlessTheDocumentCloses) {
    auto removed = Dimension();
    auto closed = Dimension();
    removed->AddGeometry(Target(a1.get(), edges[0].get()).get());
    closed->AddGeometry(Target(a2.get(), edges[1].get()).get());
    // One root shared by both annotations plus an element for each: 1 + 2 = 3.
    EXPECT_EQ(3, KyrHvzLinkTechnology::LiveAssemblyElements());
    // With argument 0 the annotation's element is deleted and the count falls from 3 to 2; the
    // root stays for the other annotation.
    KyrISpecObject_var(removed.get())->remove(0);
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveAssemblyElements());
    // With argument 1 the geometry is left alone, so the count stays at 2.
    KyrISpecObject_var(closed.get())->remove(1);
    EXPECT_EQ(2, KyrHvzLinkTechnology::LiveAssemblyElements());
}

// Removal through the set also unlinks the geometry. This was the only element, so the root goes
// as well and none is left.
TEST_F(AssAnnotationScene, TheSetRemovesAMemberWithItsGeometry) {
    auto dimension = Dimension();
    dimension->AddGeometry(Target(a1.get(), edges[0].get()).get());
    EXPECT_EQ(S_OK, set->RemoveAnnotation(dimension.get()));
    EXPECT_EQ(0, set->GetAnnotationCount());
    EXPECT_EQ(0, KyrHvzLinkTechnology::LiveAssemblyElements());
}

TEST_F(AssAnnotationScene, SingleComponentsAreNotSupported) {
    // The annotation's handler is a temporary, so from here on the test reaches the dimension
    // through the connection alone.
    KyrIAnnGeometryConnection_var connection(Dimension().get());
    EXPECT_EQ(E_NOTIMPL, connection->RemoveComponent(edges[0].get()));
    EXPECT_EQ(E_NOTIMPL, connection->IsComponent(edges[0].get()));
    const CheckReport report{"", "Not yet implemented", kConnectionSource};
    // Each of the two calls leaves one report. The extra parentheses keep the macro from splitting
    // its arguments at the comma inside the braces.
    EXPECT_EQ((std::vector<CheckReport>{report, report}), Checks());
}

// A set that cannot aggregate: the feature made for it does not stay in the link object.
TEST_F(AssAnnotationScene, AFailedAggregationLeavesNoFeatureBehind) {
    // The cast to the concrete class gives access to the container, where the features can be
    // counted.
    auto* link = dynamic_cast<KyrHvzLinkObject*>(linkObject->GetImpl());
    ASSERT_NE(nullptr, link);
    // A feature with the set's type name, made directly and not by
    // CreateAnnAssAnnotationSetFeature. It still offers the factory interface, but creation
    // through it fails.
    auto bare = KyrAdopt(new KyrSpecObject("AnnAssAnnotationSet", "Bare"));
    link->Container()->AddFeature(bare.get());
    // Counted after the bare set was added, so only a feature left over from CreateText could
    // change the number.
    const int features = link->Container()->FeatureCount();
    KyrIAnnAssFactory_var bareFactory(static_cast<KyrISpecObject*>(bare.get()));
    ASSERT_TRUE(bareFactory);
    KyrIAnnAssAnnotation_var annotation;
    EXPECT_EQ(E_UNEXPECTED, bareFactory->CreateText(annotation));
    EXPECT_FALSE(annotation);
    EXPECT_EQ(features, link->Container()->FeatureCount());
}
}  // namespace

namespace {
// The name is the property "Alias"; without one the host's default name (the feature's) is answered.
TEST_F(AssAnnotationScene, TheNameIsTheAliasPropertyElseTheDefault) {
    auto dimension = Dimension();
    // Read from the feature before any alias is set, to have the expected default whatever the
    // container named it.
    const std::string defaultName = KyrISpecObject_var(dimension.get())->GetName().ConvertToChar();
    EXPECT_EQ(defaultName, std::string(dimension->GetName().ConvertToChar()));
    EXPECT_EQ(S_OK, dimension->SetName(KyrUnicodeString("Distance 12")));
    EXPECT_EQ(std::string("Distance 12"), std::string(dimension->GetName().ConvertToChar()));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
