// The keys of 3D annotations and annotation sets: resolved by the host once, kept afterwards, null while the host
// cannot resolve them. A program of its own, so that the keys start unresolved.
#include <gtest/gtest.h>

#include <string>

#include "KyrAnnHvzToolbox.h"
#include "KyrIAnnAssFactory.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrPLMStructure.h"
#include "KyrSpecAttrKeyServices.h"
#include "VelmoraTest.h"

namespace {
const char* const kCatalogue = "KyrAnnotationModeler";

int AskedForConnection() {
    return KyrSpecAttrKeyServices::CountResolutions(kCatalogue, "AnnAssAnnotation", "GeometryConnection");
}
int AskedForList() {
    return KyrSpecAttrKeyServices::CountResolutions(kCatalogue, "AnnAssAnnotationSet", "ListAnnotations");
}

// A product whose link object holds an annotation set.
class AnnotationModelerKeys : public VelmoraTest {
protected:
    AnnotationModelerKeys() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        auto target = KyrPLMStructure::NewDescriptor({instance.get()}, nullptr);
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(target.get());
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
    }

    KyrBaseUnknown_var product, part, instance, linkObject;
    KyrIAnnAnnotationSet_var set;
};

TEST_F(AnnotationModelerKeys, EachKeyIsNullWithoutAccessThenResolvedOnceAndKept) {
    // Nothing has resolved the keys yet: without an access the host cannot, and nothing is kept.
    ASSERT_EQ(0, AskedForConnection());
    EXPECT_EQ(nullptr, KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(nullptr));
    EXPECT_EQ(nullptr, KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(nullptr));
    EXPECT_EQ(2, AskedForConnection());

    // The set's factory aggregates a new annotation under the list key, resolved with the set's access.
    ASSERT_TRUE(set);
    KyrIAnnAssAnnotation_var annotation;
    ASSERT_EQ(S_OK, KyrIAnnAssFactory_var(set.get())->CreateArrow(annotation));
    const int listAsked = AskedForList();
    EXPECT_EQ(1, listAsked);
    KyrISpecAttrAccess_var setAccess(set.get());
    KyrISpecAttrKey* list = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(setAccess.get());
    ASSERT_NE(nullptr, list);
    EXPECT_STREQ("ListAnnotations", list->GetName());
    EXPECT_EQ(1, setAccess->GetListSize(list));
    EXPECT_EQ(1, set->GetAnnotationCount());
    // Kept: asked again, with an access or without, the same key comes back and the host is not asked.
    EXPECT_EQ(list, KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(nullptr));
    EXPECT_EQ(listAsked, AskedForList());

    // The annotation's key, resolved with its access: one more request, then none.
    KyrISpecAttrAccess_var access(annotation.get());
    ASSERT_TRUE(access);
    KyrISpecAttrKey* connection = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    ASSERT_NE(nullptr, connection);
    EXPECT_EQ(3, AskedForConnection());
    EXPECT_STREQ("GeometryConnection", connection->GetName());
    EXPECT_TRUE(access->IsDefined(connection));
    EXPECT_EQ(connection, KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get()));
    EXPECT_EQ(connection, KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(nullptr));
    EXPECT_EQ(3, AskedForConnection());
    // The two keys address two attributes.
    EXPECT_NE(list, connection);
    EXPECT_FALSE(setAccess->IsDefined(connection));
}

// The host's resolution of descriptors (words of their own, so the accessors' requests are not counted here).
struct Unresolvable {
    const char* catalogue;
    const char* featureType;
    const char* attribute;
    bool withAccess;
};

TEST_F(AnnotationModelerKeys, TheHostAnswersNullForWhatItCannotResolveAndKeepsNothing) {
    KyrISpecAttrAccess_var access(set.get());
    ASSERT_TRUE(access);
    const Unresolvable cases[] = {
        {kCatalogue, "AnnAssNoSuchAnnotation", "GeometryConnection", true},  // a type the catalogue lacks
        {kCatalogue, "AnnAssAnnotationSet", "GeometryConnection", true},     // an attribute the type lacks
        {"DraftCatalog", "AnnAssAnnotation", "GeometryConnection", true},    // another catalogue
        {"NoSuchCatalogue", "AnnAssAnnotationSet", "ListAnnotations", true},
        {"KyrAnnotationModeler.feat", "AnnAssArrow", "GeometryConnection", false},  // no access
        {nullptr, "AnnAssArrow", "GeometryConnection", true},
        {"KyrAnnotationModeler.feat", nullptr, "GeometryConnection", true},
        {"KyrAnnotationModeler.feat", "AnnAssArrow", nullptr, true},
    };
    for (const Unresolvable& entry : cases) {
        SCOPED_TRACE(std::string(entry.catalogue ? entry.catalogue : "(null)") + " " +
                     (entry.featureType ? entry.featureType : "(null)") + " " +
                     (entry.attribute ? entry.attribute : "(null)"));
        KyrSpecAttrKeyDescriptor descriptor = {entry.catalogue, entry.featureType, entry.attribute, nullptr};
        const int asked = KyrSpecAttrKeyServices::CountResolutions(entry.catalogue, entry.featureType, entry.attribute);
        EXPECT_EQ(nullptr, KyrSpecAttrKeyServices::GetKey(entry.withAccess ? access.get() : nullptr, descriptor));
        EXPECT_EQ(nullptr, descriptor.key.load());
        EXPECT_EQ(asked + 1,
                  KyrSpecAttrKeyServices::CountResolutions(entry.catalogue, entry.featureType, entry.attribute));
    }
}

TEST_F(AnnotationModelerKeys, TheHostResolvesATypeOfTheCatalogueByItsFullNameAndFillsTheDescriptor) {
    KyrIAnnAssAnnotation_var annotation;
    ASSERT_EQ(S_OK, KyrIAnnAssFactory_var(set.get())->CreateDimension(annotation));
    KyrISpecAttrAccess_var access(annotation.get());
    KyrSpecAttrKeyDescriptor descriptor = {"KyrAnnotationModeler.feat", "AnnAssDimension", "GeometryConnection",
                                           nullptr};
    KyrISpecAttrKey* key = KyrSpecAttrKeyServices::GetKey(access.get(), descriptor);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(key, descriptor.key.load());
    EXPECT_STREQ("GeometryConnection", key->GetName());
    EXPECT_TRUE(access->IsDefined(key));
}
}  // namespace
