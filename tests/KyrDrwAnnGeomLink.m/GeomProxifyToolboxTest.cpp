// Proxies of 3D annotations made by a 2D-layout view: one datum per usable linked element, the link to the
// annotation, its synchronisation, the dependencies of the connection on its datums, and what a refused creation
// leaves (nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrOsmExternalServices.h"
#include "PLMContextualLinkServices.h"
#include "ProxyScene.h"

namespace {
const char* const kToolbox = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnGeomProxifyToolbox";
const CheckReport kNull{"ON POINTER ", "NULL handler", kToolbox};
const CheckReport kFalse{"BOOL IS FALSE", "", kToolbox};
const char* const kSynchronize = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchronizeExternal";

class GeomProxifyToolbox : public ProxyScene {
protected:
    // The features of the drawing's "KyrPrtCont", and how many.
    int PartFeatures() { return PartContainer()->FeatureCount(); }
    std::vector<KyrBaseUnknown*> Components(const KyrIAnnGeometryConnection_var& connection) {
        std::vector<KyrBaseUnknown*> impls;
        KyrListValKyrBaseUnknown_var list;
        connection->GetGeometries(list);
        for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
        return impls;
    }
    int LinkCreations() {
        int count = 0;
        for (const auto& call : PLMContextualLinks::Calls()) count += call.operation == "CreateContextualLink";
        return count;
    }
    // The linked element of the annotation at the position (from 1).
    KyrIHvrAssemblyBase_var Element(const KyrIAnnAssAnnotation_var& annotation, int position) {
        KyrListValKyrBaseUnknown_var elements;
        KyrIAnnGeometryConnection_var(annotation.get())->GetGeometries(elements);
        return KyrIHvrAssemblyBase_var(elements[position].get());
    }
};

TEST_F(GeomProxifyToolbox, MakesOneDatumPerLinkedElementLinkedToTheAnnotation) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        ClearChecks();
        auto annotation = Annotation(n);
        const size_t dependenciesBefore = KyrDrwUpdateToolbox::Dependencies().size();
        const size_t callsBefore = PLMContextualLinks::Calls().size();
        const size_t synchronizedBefore = KyrOsmExternalServices::SynchronizedKeys().size();
        HRESULT status = E_FAIL;
        KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
        ASSERT_EQ(S_OK, status);
        ASSERT_TRUE(proxy);
        EXPECT_STREQ("AnnGeometryConnection", proxy->GetImpl()->GetLateType());

        // Made in the drawing's "KyrPrtCont", appended to its root, updated.
        KyrISpecObject_var feature(proxy.get());
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(static_cast<KyrIContainer*>(PartContainer())),
                  KyrAdopt(feature->GetFeatContainer()).get());
        EXPECT_EQ(proxy->GetImpl(), RootChildren().back());
        EXPECT_EQ(1, feature->IsUpToDate());

        // One datum per element, in the same container, each listened to by the connection.
        const std::vector<KyrBaseUnknown*> datums = Components(proxy);
        ASSERT_EQ(static_cast<size_t>(n), datums.size());
        const auto& dependencies = KyrDrwUpdateToolbox::Dependencies();
        ASSERT_EQ(dependenciesBefore + static_cast<size_t>(n), dependencies.size());
        for (size_t k = 0; k < datums.size(); ++k) {
            EXPECT_STREQ("AnnReferencedGeometryDatum", datums[k]->GetLateType());
            KyrISpecObject_var datum(datums[k]);
            EXPECT_EQ(KyrAdopt(feature->GetFeatContainer()).get(), KyrAdopt(datum->GetFeatContainer()).get());
            EXPECT_EQ(proxy->GetImpl(), dependencies[dependenciesBefore + k].first);
            EXPECT_EQ(datums[k], dependencies[dependenciesBefore + k].second);
        }

        // The link: to the annotation as given, seen from a copy of the context that designates nothing.
        ASSERT_EQ(callsBefore + 1, PLMContextualLinks::Calls().size());
        const PLMContextualLinkCall& call = PLMContextualLinks::Calls().back();
        EXPECT_EQ("CreateContextualLink", call.operation);
        EXPECT_EQ("IsAProxyOf", call.role);
        EXPECT_EQ(0, call.consumerFlag);
        EXPECT_EQ(1, call.value);
        EXPECT_TRUE(call.nullOptions);
        EXPECT_EQ(proxy->GetImpl(), call.consumer.Raw());
        EXPECT_EQ(descriptors[descriptors.size() - 2]->GetImpl(), call.pointed.Raw());
        PLMIContextualLink_var link;
        ASSERT_EQ(S_OK, KyrIAnnGeometryConnectionServices_var(proxy.get())->GetProxyLink(link));
        PLMIOmbVirtualObjectDescriptor_var seenFrom;
        link->GetContextDescriptor(seenFrom);
        ASSERT_TRUE(seenFrom);
        EXPECT_NE(descriptors.back().get(), seenFrom.get());
        void* leaf = &status;
        seenFrom->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        EXPECT_EQ(nullptr, leaf);
        KyrBaseUnknown_var root;
        seenFrom->GetRootObject(root);
        EXPECT_EQ(product->GetImpl(), root ? root->GetImpl() : nullptr);
        KyrBaseUnknown_var resolved;
        EXPECT_EQ(S_OK, proxy->GetResolvedConnection(resolved));
        EXPECT_EQ(annotation->GetImpl(), resolved ? resolved->GetImpl() : nullptr);

        // Synchronised as it was made, before its first build: each datum holds its edge (the k-th at x = 10 k).
        for (size_t k = 0; k < datums.size(); ++k) EXPECT_DOUBLE_EQ(10.0 * static_cast<double>(k), EdgeX(datums[k]));
        // Asked for its status (0 here: to be synchronised), then synchronised.
        EXPECT_EQ("IsAProxyOf", KyrOsmExternalServices::SynchronizeCalls().back());
        EXPECT_EQ(synchronizedBefore + 1, KyrOsmExternalServices::SynchronizedKeys().size());
        EXPECT_EQ("IsAProxyOf", KyrOsmExternalServices::SynchronizedKeys().back());
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(GeomProxifyToolbox, ASynchronisedStatusIsNotSynchronisedAgainAndAFailedQueryFails) {
    auto annotation = Annotation(2);
    KyrOsmExternalServices::SetSynchronizeStatus(0, 1);
    HRESULT status = E_FAIL;
    EXPECT_TRUE(Proxy(annotation.get(), &status));
    EXPECT_EQ(S_OK, status);
    EXPECT_TRUE(KyrOsmExternalServices::SynchronizedKeys().empty());

    KyrOsmExternalServices::SetSynchronizeStatus(1, 0);
    const int before = PartFeatures();
    EXPECT_FALSE(Proxy(annotation.get(), &status));
    EXPECT_EQ(E_UNEXPECTED, status);
    EXPECT_EQ(before, PartFeatures());
    EXPECT_TRUE(KyrOsmExternalServices::SynchronizedKeys().empty());
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}

// Every refusal before anything is made: nothing is instantiated, no link asked for.
TEST_F(GeomProxifyToolbox, ARefusedCreationMakesNothing) {
    auto none = Annotation(0);
    auto four = Annotation(4);
    auto two = Annotation(2);
    auto otherProduct = KyrPLMStructure::NewReference("Q");
    auto bare = KyrAdopt(new KyrSpecObject("ViewTlv", "In no document"));
    KyrSpecContainer* partContainer = partDocument->FindContainer("KyrPrtCont");
    auto inPart = KyrAdopt(new KyrSpecObject("ViewTlv", "In a part"));
    partContainer->AddFeature(inPart.get());
    auto otherDocument = KyrSpecDocument::New("Other", "KyrPart");
    auto inOther = KyrAdopt(new KyrSpecObject("ViewTlv", "In another document"));
    otherDocument->CreateContainer("KyrSpecCont", "Other")->AddFeature(inOther.get());
    struct Case {
        const char* what;
        PLMIOmbVirtualObjectDescriptor* target;
        PLMIOmbVirtualObjectDescriptor* context;
        KyrBaseUnknown* owner;
        std::vector<CheckReport> reports;
    };
    const std::vector<Case> cases = {
        {"no context", InProduct(two.get()), nullptr, view.get(), {kNull}},
        {"no annotation descriptor", nullptr, Context(), view.get(), {kNull}},
        {"no owner", InProduct(two.get()), Context(), nullptr, {kNull}},
        {"no linked element", InProduct(none.get()), Context(), view.get(), {kFalse}},
        {"four linked elements", InProduct(four.get()), Context(), view.get(), {kFalse}},
        {"another structure", InProduct(two.get(), otherProduct.get()), Context(), view.get(), {kFalse}},
        {"an annotation descriptor of no annotation", InProduct(edges[0].get()), Context(), view.get(), {kNull}},
        {"an owner in no document", InProduct(two.get()), Context(), bare.get(), {kNull}},
        {"an owner in a document without \"KyrPrtCont\"", InProduct(two.get()), Context(), inOther.get(), {kFalse}},
        {"an owner whose \"KyrPrtCont\" keeps no root", InProduct(two.get()), Context(), inPart.get(), {kNull}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        const int features = PartFeatures();
        const size_t calls = PLMContextualLinks::Calls().size();
        KyrISpecObject_var held = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        KyrIAnnGeometryConnection_var out(held.get());
        EXPECT_EQ(E_UNEXPECTED, KyrAnnGeomProxifyToolbox::CreateProxy(c.target, c.context, c.owner, out));
        EXPECT_FALSE(out);
        EXPECT_EQ(features, PartFeatures());
        EXPECT_EQ(calls, PLMContextualLinks::Calls().size());
        EXPECT_EQ(c.reports, Checks());
    }
    EXPECT_TRUE(RootChildren().empty());
}

TEST_F(GeomProxifyToolbox, AContainerWithoutRootMakesNothing) {
    KyrPrtContainer::SetMakeWithoutRoot(true);
    auto annotation = Annotation(2);
    HRESULT status = S_OK;
    EXPECT_FALSE(Proxy(annotation.get(), &status));
    EXPECT_EQ(E_UNEXPECTED, status);
    EXPECT_EQ(0, PartFeatures());
    EXPECT_EQ((std::vector<CheckReport>{kNull}), Checks());
}

// An element with two linkable objects stands for nothing one datum could copy: the proxy holds datums for the
// others, in their order. (The host tells the link in step, so no synchronisation reconciles the datums after.)
TEST_F(GeomProxifyToolbox, AnElementWithoutExactlyOneLinkableObjectIsSkipped) {
    KyrOsmExternalServices::SetSynchronizeStatus(0, 1);
    auto annotation = Annotation(3);
    KyrIHvrAssemblyBase_var second = Element(annotation, 2);
    KyrIPrdLinkableObjectMediator_var first;
    ASSERT_EQ(S_OK, Element(annotation, 1)->GetLinkableObject(1, first));
    ASSERT_EQ(S_OK, second->SetLinkableObject(2, first.get()));
    HRESULT status = E_FAIL;
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
    ASSERT_EQ(S_OK, status);
    EXPECT_EQ(2u, Components(proxy).size());
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}

// A linked element that is a shape-side element of another kind (no assembly-side base) gets no datum; the proxy is
// made with the datums of the others, in their order, even when none is left. Its synchronisation at creation then
// reconciles fewer datums than elements and fails, which the creation does not wait on: the datums stay uncomputed.
TEST_F(GeomProxifyToolbox, AnElementOfNoAssemblySideIsSkipped) {
    const CheckReport syncNull{"ON POINTER ", "NULL handler", kSynchronize};
    const CheckReport syncFalse{"BOOL IS FALSE", "", kSynchronize};
    struct Case {
        const char* what;
        std::vector<bool> otherKind;  // per linked element
    };
    const std::vector<Case> cases = {
        {"the second of two", {false, true}},
        {"both of two", {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.otherKind.size());
        auto annotation = Annotation(n);
        KyrListValKyrBaseUnknown_var elements;
        ASSERT_EQ(S_OK, KyrIAnnGeometryConnection_var(annotation.get())->GetGeometries(elements));
        ASSERT_EQ(n, elements.Size());
        int skipped = 0;
        for (int i = 0; i < n; ++i)
            if (c.otherKind[static_cast<size_t>(i)]) {
                dynamic_cast<KyrHvrElement*>(elements[i + 1]->GetImpl())->MakeOfAnotherKind();
                ASSERT_FALSE(KyrIHvrAssemblyBase_var(elements[i + 1].get()));
                ++skipped;
            }
        ClearChecks();
        const int features = PartFeatures();
        const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
        HRESULT status = E_FAIL;
        KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
        ASSERT_EQ(S_OK, status);
        ASSERT_TRUE(proxy);

        // One datum per assembly-side element, each listened to; nothing made for the skipped ones.
        const std::vector<KyrBaseUnknown*> datums = Components(proxy);
        const size_t kept = static_cast<size_t>(n - skipped);
        ASSERT_EQ(kept, datums.size());
        EXPECT_EQ(features + 1 + static_cast<int>(kept), PartFeatures());
        ASSERT_EQ(dependencies + kept, KyrDrwUpdateToolbox::Dependencies().size());
        for (size_t k = 0; k < kept; ++k) {
            EXPECT_EQ(datums[k], KyrDrwUpdateToolbox::Dependencies()[dependencies + k].second);
            EXPECT_TRUE(std::isnan(EdgeX(datums[k])));
        }

        // Linked to the annotation and aggregated all the same.
        KyrBaseUnknown_var resolved;
        EXPECT_EQ(S_OK, proxy->GetResolvedConnection(resolved));
        EXPECT_EQ(annotation->GetImpl(), resolved ? resolved->GetImpl() : nullptr);
        EXPECT_EQ(proxy->GetImpl(), RootChildren().back());

        // A report per skipped element from the creation, then from its synchronisation one per element it could
        // not pair and the failed comparison of the counts.
        std::vector<CheckReport> expected(static_cast<size_t>(skipped), kNull);
        expected.insert(expected.end(), static_cast<size_t>(skipped), syncNull);
        expected.push_back(syncFalse);
        EXPECT_EQ(expected, Checks());
    }
}

// A link the services do not make (S_FALSE is no link either) fails the creation, and what it had instantiated
// goes again: the connection and its datums.
TEST_F(GeomProxifyToolbox, ALinkNotMadeFailsAndRemovesWhatWasInstantiated) {
    auto annotation = Annotation(2);
    for (HRESULT answer : {S_FALSE, E_FAIL}) {
        SCOPED_TRACE(answer);
        ClearChecks();
        PLMContextualLinks::SetCreateAnswer(answer);
        const int features = PartFeatures();
        const size_t deletions = KyrAnnModelToolbox::DispatchedFor("DeleteSpec").size();
        const int creations = LinkCreations();
        HRESULT status = S_OK;
        EXPECT_FALSE(Proxy(annotation.get(), &status));
        EXPECT_EQ(E_UNEXPECTED, status);
        EXPECT_EQ(creations + 1, LinkCreations());
        EXPECT_EQ(features, PartFeatures());
        EXPECT_EQ(deletions + 1, KyrAnnModelToolbox::DispatchedFor("DeleteSpec").size());
        EXPECT_TRUE(RootChildren().empty());
        EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
    }
}

// A datum that is no update observable (the session hides the library's) stays in the proxy, without dependency.
TEST_F(GeomProxifyToolbox, ADatumThatIsNoObservableStaysWithoutDependency) {
    KyrDictionary::AttachFake(
        "AnnReferencedGeometryDatum", IID_KyrIDrwUpdateObservable, [] { return nullptr; },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    auto annotation = Annotation(2);
    const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
    HRESULT status = E_FAIL;
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get(), &status);
    ASSERT_EQ(S_OK, status);
    EXPECT_EQ(2u, Components(proxy).size());
    EXPECT_EQ(dependencies, KyrDrwUpdateToolbox::Dependencies().size());
    EXPECT_EQ((std::vector<CheckReport>{kNull, kNull}), Checks());
}

TEST_F(GeomProxifyToolbox, AFailedDependencyEndsBeforeAnyLink) {
    auto annotation = Annotation(3);
    KyrDrwUpdateToolbox::RefuseFrom(static_cast<int>(KyrDrwUpdateToolbox::Dependencies().size()) + 1);
    const int features = PartFeatures();
    HRESULT status = S_OK;
    EXPECT_FALSE(Proxy(annotation.get(), &status));
    EXPECT_EQ(E_UNEXPECTED, status);
    EXPECT_EQ(0, LinkCreations());
    EXPECT_TRUE(KyrOsmExternalServices::SynchronizeCalls().empty());
    EXPECT_EQ(features, PartFeatures());
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}

class ModifyProxy : public GeomProxifyToolbox {
protected:
    // A distance of two edges in a set of its own, in a link object of its own.
    KyrIAnnAssAnnotation_var AloneInItsSet() {
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Edge(2));
        targets.Append(Edge(3));
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, otherLinkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(otherLinkObject.get(), otherSet);
        KyrIAnnAssAnnotation_var made;
        KyrIAnnAssFactory_var(otherSet.get())->CreateDimension(made);
        made->AddGeometry(Edge(2));
        made->AddGeometry(Edge(3));
        return made;
    }
    static bool Deleted(KyrBaseUnknown* feature) {
        return !KyrAdopt(KyrISpecObject_var(feature)->GetFeatContainer());
    }
    static KyrBaseUnknown* Pointed(const KyrIAnnGeometryConnection_var& proxy) {
        KyrBaseUnknown_var resolved;
        proxy->GetResolvedConnection(resolved);
        return resolved ? resolved->GetImpl() : nullptr;
    }
    KyrBaseUnknown_var otherLinkObject;
    KyrIAnnAnnotationSet_var otherSet;
};

// The proxy keeps its feature, datums and dependencies; it points at the new annotation, seen from a copy of the
// context without leaf; the old annotation goes, and its set with it once empty; the link object stays.
TEST_F(ModifyProxy, PointsTheProxyAtTheNewAnnotationAndDeletesTheOldOne) {
    struct Case {
        const char* what;
        bool oldAloneInItsSet;
    };
    for (const Case& c : {Case{"the old annotation shares its set", false}, Case{"it is alone in its set", true}}) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        auto old = c.oldAloneInItsSet ? AloneInItsSet() : Annotation(2);
        auto next = Annotation(2);
        KyrIAnnAnnotationSet_var oldSet = c.oldAloneInItsSet ? otherSet : set;
        KyrIAnnGeometryConnection_var proxy = Proxy(old.get());
        ASSERT_TRUE(proxy);
        const std::vector<KyrBaseUnknown*> datums = Components(proxy);
        const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
        const size_t synchronized = KyrOsmExternalServices::SynchronizeCalls().size();
        KyrISpecObject_var(proxy.get())->SetUpToDate(0);

        PLMIOmbVirtualObjectDescriptor* target = InProduct(next.get());
        ASSERT_EQ(S_OK, KyrAnnGeomProxifyToolbox::ModifyProxy(target, Context(), view.get(), proxy.get()));
        EXPECT_EQ(next->GetImpl(), Pointed(proxy));
        EXPECT_EQ(datums, Components(proxy));
        EXPECT_EQ(dependencies, KyrDrwUpdateToolbox::Dependencies().size());
        EXPECT_EQ(synchronized + 1, KyrOsmExternalServices::SynchronizeCalls().size());
        EXPECT_EQ(1, KyrISpecObject_var(proxy.get())->IsUpToDate());
        const PLMContextualLinkCall& made = PLMContextualLinks::Calls().back();
        EXPECT_EQ("CreateContextualLink", made.operation);
        EXPECT_EQ(target->GetImpl(), made.pointed.Raw());
        PLMIContextualLink_var link;
        ASSERT_EQ(S_OK, KyrIAnnGeometryConnectionServices_var(proxy.get())->GetProxyLink(link));
        PLMIOmbVirtualObjectDescriptor_var seenFrom;
        link->GetContextDescriptor(seenFrom);
        void* leaf = &link;
        seenFrom->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        EXPECT_EQ(nullptr, leaf);

        EXPECT_TRUE(Deleted(old.get()));
        EXPECT_FALSE(Deleted(next.get()));
        EXPECT_EQ(c.oldAloneInItsSet, Deleted(oldSet.get()));
        EXPECT_FALSE(Deleted(set.get()));
        EXPECT_TRUE(Checks().empty());
    }
}

TEST_F(ModifyProxy, PointingAtTheSameAnnotationAgainKeepsIt) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    ASSERT_EQ(S_OK, KyrAnnGeomProxifyToolbox::ModifyProxy(InProduct(annotation.get()), Context(), view.get(),
                                                          proxy.get()));
    EXPECT_EQ(annotation->GetImpl(), Pointed(proxy));
    EXPECT_FALSE(Deleted(annotation.get()));
    EXPECT_TRUE(Checks().empty());
}

// Refused before anything changes: the nulls in their order, another structure, a connection that stands for no
// 3D annotation.
TEST_F(ModifyProxy, ARefusalChangesNothing) {
    auto old = Annotation(2);
    auto next = Annotation(2);
    auto otherProduct = KyrPLMStructure::NewReference("Q");
    KyrIAnnGeometryConnection_var proxy = Proxy(old.get());
    KyrISpecObject_var directFeature = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrIAnnGeometryConnection_var direct(directFeature.get());
    struct Case {
        const char* what;
        PLMIOmbVirtualObjectDescriptor* target;
        PLMIOmbVirtualObjectDescriptor* context;
        KyrBaseUnknown* owner;
        KyrIAnnGeometryConnection* connection;
        std::vector<CheckReport> reports;
    };
    const std::vector<Case> cases = {
        {"no context", InProduct(next.get()), nullptr, nullptr, nullptr, {kNull}},
        {"no annotation descriptor", nullptr, Context(), nullptr, nullptr, {kNull}},
        {"no owner", InProduct(next.get()), Context(), nullptr, proxy.get(), {kNull}},
        {"no connection", InProduct(next.get()), Context(), view.get(), nullptr, {kNull}},
        {"another structure", InProduct(next.get(), otherProduct.get()), Context(), view.get(), proxy.get(),
         {kFalse}},
        {"a connection that is no proxy", InProduct(next.get()), Context(), view.get(), direct.get(), {kFalse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        const size_t calls = PLMContextualLinks::Calls().size();
        EXPECT_EQ(E_UNEXPECTED, KyrAnnGeomProxifyToolbox::ModifyProxy(c.target, c.context, c.owner, c.connection));
        EXPECT_EQ(calls, PLMContextualLinks::Calls().size());
        EXPECT_EQ(c.reports, Checks());
        EXPECT_EQ(old->GetImpl(), Pointed(proxy));
        EXPECT_FALSE(Deleted(old.get()));
        EXPECT_FALSE(Deleted(next.get()));
    }
}

// A new link that cannot be made leaves the proxy as it was: the old link made again, the old annotation kept.
TEST_F(ModifyProxy, ANewLinkNotMadePutsTheOldOneBack) {
    auto old = Annotation(2);
    auto next = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(old.get());
    PLMContextualLinks::SetCreateAnswer(E_FAIL, 1);
    EXPECT_EQ(E_UNEXPECTED,
              KyrAnnGeomProxifyToolbox::ModifyProxy(InProduct(next.get()), Context(), view.get(), proxy.get()));
    EXPECT_EQ(old->GetImpl(), Pointed(proxy));
    EXPECT_FALSE(Deleted(old.get()));
    EXPECT_EQ(S_OK, set->ContainsAnnotation(old.get()));
    EXPECT_EQ(2u, Components(proxy).size());
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}
}  // namespace
