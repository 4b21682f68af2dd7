// Annotation sets and 3D annotations as stored: a product's link objects holding sets, annotations of any of the
// thirteen types aggregated in them, each with no geometry, up to three geometries (targets under instances of
// the product, under a path that starts with no instance, or null), an element of another link object, or an
// object that is no assembly-side element in its "GeometryConnection"; one operation of the link technology may
// fail. Through the reads, the update actors, the geometry removals, member removals and the sets' removal of all: every call ends
// with a status of the operation's own, counts read are the lists' sizes, and when nothing was made to fail every
// element made is deleted once the sets are emptied.
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAssemblyUpdateActor.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrPLMStructure.h"
#include "KyrSpecObject.h"

namespace {
using Create = HRESULT (KyrIAnnAssFactory::*)(KyrIAnnAssAnnotation_var&);
// The position of an entry is what an input byte selects, through a literal 13 at the place of
// use, so adding or dropping an entry means changing that number too. Reordering makes stored
// inputs build other annotation types.
const Create kCreations[] = {
    &KyrIAnnAssFactory::CreateDatumTarget,   &KyrIAnnAssFactory::CreateDatumFeature, &KyrIAnnAssFactory::CreateRoughness,
    &KyrIAnnAssFactory::CreateGDT,           &KyrIAnnAssFactory::CreateCoordDimension,
    &KyrIAnnAssFactory::CreateDimension,     &KyrIAnnAssFactory::CreateBalloon,      &KyrIAnnAssFactory::CreateText,
    &KyrIAnnAssFactory::CreateWelding,       &KyrIAnnAssFactory::CreateTable,        &KyrIAnnAssFactory::CreateArrow,
    &KyrIAnnAssFactory::Create2DSymbol,      &KyrIAnnAssFactory::CreateIndicatorEdge};
// Picked by the setup byte's bits above the lowest, modulo a literal 7 that has to follow the
// length of this table. A setup of 5 has its low bit set and 5 >> 1 = 2, which arms
// "CreateAssemblyElement".
const char* const kFailing[] = {"CreateShapeElement", "DeleteShapeElement", "CreateAssemblyElement",
                                "DeleteAssemblyElement", "RemoveElement", "SetLinkableObject", "ListFeatures"};

// Compares exact codes instead of testing for success, so S_FALSE does not pass where S_OK is
// expected.
bool OneOf(HRESULT hr, std::initializer_list<HRESULT> allowed) {
    for (HRESULT a : allowed)
        if (hr == a) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared first so that it is destroyed last, after all the smart pointers below have
    // released what they hold.
    FuzzInputSession input_session;
    FuzzInput input(data, size);
    auto product = KyrPLMStructure::NewReference("P");
    auto part = KyrPLMStructure::NewReference("A");
    std::vector<KyrBaseUnknown_var> instances{KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1"),
                                              KyrPLMStructure::NewInstance(product.get(), part.get(), "A.2")};
    auto edge = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(new KyrSpecObject("Edge", "E"))));
    // Holds a reference to each descriptor until the input ends, since the target lists and
    // AddGeometry are handed raw pointers. It is declared ahead of the links, sets and annotations
    // and so outlives them.
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
    KyrIPLMNavReference_var reference(product.get());

    // Two link objects, each with a set.
    std::vector<KyrBaseUnknown_var> links;
    // Kept in step with the links: sets[k] was made on links[k], and the foreign-element case
    // below relies on the shared index.
    std::vector<KyrIAnnAnnotationSet_var> sets;
    for (int k = 0; k < 2; ++k) {
        descriptors.push_back(KyrPLMStructure::NewDescriptor({instances[k].get()}, edge.get()));
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(descriptors.back().get());
        KyrBaseUnknown_var link;
        FUZZ_REQUIRE(KyrAnnHvzToolbox::CreateHvz(reference.get(), targets, link) == S_OK);
        KyrIAnnAnnotationSet_var set;
        FUZZ_REQUIRE(KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(link.get(), set) == S_OK);
        links.push_back(link);
        sets.push_back(set);
    }
    const uint8_t setup = input.Take<uint8_t>();
    const bool failing = (setup & 1) != 0;
    const int count = input.Take<uint8_t>() % 8;
    std::vector<KyrIAnnAssAnnotation_var> annotations;
    for (int a = 0; a < count; ++a) {
        // Bit 0 chooses the set and the bits above it the creation method. A kind of 9 goes to
        // sets[1] with 9 >> 1 = 4, CreateCoordDimension; 27 gives 13 % 13 = 0 and wraps round to
        // CreateDatumTarget.
        const uint8_t kind = input.Take<uint8_t>();
        KyrIAnnAssFactory_var factory(sets[kind & 1].get());
        KyrIAnnAssAnnotation_var annotation;
        FUZZ_REQUIRE(((*factory).*kCreations[(kind >> 1) % 13])(annotation) == S_OK && annotation);
        annotations.push_back(annotation);
        const uint8_t geometry = input.Take<uint8_t>();
        KyrISpecAttrAccess_var access(annotation.get());
        KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
        // The low two bits choose the case and, for case 1, the next two the number of geometries.
        // A value of 13 adds three (13 >> 2 = 3), while 1 adds none and ends up like case 0.
        switch (geometry & 3) {
            case 0:
                break;
            case 1:
                for (int g = 0; g < ((geometry >> 2) & 3); ++g) {
                    // Low bits of 3 match no branch below and leave the target null, which is
                    // passed to AddGeometry like the others. For 0, bit 2 picks the instance, so 4
                    // targets the edge under A.2.
                    const uint8_t which = input.Take<uint8_t>();
                    PLMIOmbVirtualObjectDescriptor_var target;
                    if ((which & 3) == 0)
                        target = KyrPLMStructure::NewDescriptor({instances[(which >> 2) & 1].get()}, edge.get());
                    else if ((which & 3) == 1)
                        target = KyrPLMStructure::NewDescriptor({edge.get(), instances[0].get()}, edge.get());
                    else if ((which & 3) == 2)
                        target = KyrPLMStructure::NewDescriptor({}, edge.get(), product.get());
                    descriptors.push_back(target);
                    FUZZ_REQUIRE(OneOf(annotation->AddGeometry(target.get()), {S_OK, E_UNEXPECTED}));
                }
                break;
            case 2: {
                // An element of the other link object.
                KyrIHvqBase_var element;
                // The exclusive or turns the annotation's own link index into the other one. The
                // element is then written straight into the attribute, so AddGeometry gets no
                // chance to refuse it.
                FUZZ_REQUIRE(KyrAnnHvzToolbox::CreateHvq(KyrIHvzAssemblyBase_var(links[(kind & 1) ^ 1].get()).get(),
                                                         element) == S_OK);
                access->SetLink(key, element.get());
                break;
            }
            default:
                access->SetLink(key, edge.get());
                break;
        }
    }
    // Armed after the building is done, because the creations above must answer S_OK; arming
    // earlier would make those requirements fail.
    if (failing) KyrHvzLinkTechnology::SetFailing(kFailing[(setup >> 1) % 7]);

    // Reading a set has to succeed even while an operation is armed to fail, unlike the geometry
    // reads that follow.
    for (const KyrIAnnAnnotationSet_var& set : sets) {
        KyrListValKyrBaseUnknown_var listed;
        FUZZ_REQUIRE(set->GetAnnotations(listed) == S_OK);
        FUZZ_REQUIRE(listed.Size() == set->GetAnnotationCount());
        for (const auto& member : listed) FUZZ_REQUIRE(set->ContainsAnnotation(member.get()) == S_OK);
    }
    for (const KyrIAnnAssAnnotation_var& annotation : annotations) {
        KyrIAnnGeometryConnection_var connection(annotation.get());
        KyrListValKyrBaseUnknown_var geometries;
        const HRESULT listed = connection->GetGeometries(geometries);
        // Which geometry case an annotation got is not recorded, so either status is accepted for
        // each of them and the count is compared on success alone.
        FUZZ_REQUIRE(OneOf(listed, {S_OK, E_UNEXPECTED}));
        if (listed == S_OK) FUZZ_REQUIRE(geometries.Size() == connection->GetComponentCount());
        KyrOmxBaseVector vector;
        FUZZ_REQUIRE(OneOf(connection->GetComponentVector(vector), {S_OK, E_UNEXPECTED}));
        KyrBaseUnknown_var resolved;
        FUZZ_REQUIRE(connection->GetResolvedConnection(resolved) == S_FALSE && !resolved);
        // Its update actor: one in-dependency or none, a status of the three.
        KyrIAssemblyUpdateActor_var actor(annotation.get());
        KyrEPLMUpdDepIterListCBU_var in;
        const HRESULT depends = actor->GetInDependencies(in);
        FUZZ_REQUIRE(OneOf(depends, {S_OK, E_UNEXPECTED}));
        // On failure the list must be left null, not empty or half filled.
        FUZZ_REQUIRE(depends == S_OK ? in && in->Count() == 1 : !in);
        // Starts at 7, which is none of the accepted outputs 0, 3 and -3, so a call that leaves
        // the status unwritten is caught.
        int status = 7;
        const HRESULT unit = actor->GetUnitStatus(status);
        FUZZ_REQUIRE(unit == S_OK ? (status == 0 || status == 3) : (unit == E_UNEXPECTED && status == -3));
    }
    for (const KyrIAnnAnnotationSet_var& set : sets) {
        KyrEPLMUpdDepIterListCBU_var in;
        FUZZ_REQUIRE(KyrIAssemblyUpdateActor_var(set.get())->GetInDependencies(in) == S_OK);
        FUZZ_REQUIRE(in->Count() == set->GetAnnotationCount());
    }
    const int removals = input.Take<uint8_t>() % 8;
    for (int r = 0; r < removals && !annotations.empty(); ++r) {
        const uint8_t which = input.Take<uint8_t>();
        // Removed annotations stay in this vector, so the same one can be drawn again and removed
        // twice or asked to drop its geometries after leaving its set.
        KyrIAnnAssAnnotation_var annotation = annotations[which % annotations.size()];
        if (which & 0x80) {
            FUZZ_REQUIRE(OneOf(annotation->RemoveGeometries(), {S_OK, E_UNEXPECTED}));
        } else {
            // The set comes from bit 4 and need not be the one holding the annotation. Counting
            // both sets together shows that a refusal removed nothing from either. With four
            // annotations, 0x13 is 19: annotation 19 % 4 = 3, asked of sets[1].
            const int before = sets[0]->GetAnnotationCount() + sets[1]->GetAnnotationCount();
            const HRESULT removed = sets[(which >> 4) & 1]->RemoveAnnotation(annotation.get());
            FUZZ_REQUIRE(OneOf(removed, {S_OK, E_UNEXPECTED}));
            const int after = sets[0]->GetAnnotationCount() + sets[1]->GetAnnotationCount();
            FUZZ_REQUIRE(after == before - (removed == S_OK ? 1 : 0));
        }
    }
    // Disarmed before the final emptying, which must answer S_OK, and so that the failure does not
    // carry over into the next input.
    KyrHvzLinkTechnology::SetFailing(nullptr);
    for (const KyrIAnnAnnotationSet_var& set : sets) FUZZ_REQUIRE(set->RemoveAllAnnotations() == S_OK);
    // Skipped when an operation was armed, since a deletion that failed on the way may have left
    // elements behind.
    if (!failing) {
        // An annotation whose geometry is no element stays; every element made is deleted.
        for (const KyrIAnnAnnotationSet_var& set : sets) {
            KyrListValKyrBaseUnknown_var left;
            set->GetAnnotations(left);
            for (const auto& member : left) {
                KyrISpecAttrAccess_var access(member.get());
                KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(
                    KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get())));
                // Anything still listed must have a link, and to something other than an element.
                // This admits the annotations linked straight to the edge; one with no geometry,
                // or with another link object's element, must be gone.
                FUZZ_REQUIRE(stored && !KyrIHvqBase_var(stored.get()));
            }
        }
        // The annotations allowed to stay hold no element, so they do not keep these counts above
        // zero.
        FUZZ_REQUIRE(KyrHvzLinkTechnology::LiveAssemblyElements() == 0);
        FUZZ_REQUIRE(KyrHvzLinkTechnology::LiveShapeElements() == 0);
    }
    return 0;
}
