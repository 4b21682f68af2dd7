// The services of proxy connections made by a 2D-layout view: the link read, the targets resolved in a view, a
// target added or removed, the 3D annotation deleted, the link removed; and what a connection that is no proxy
// answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrOsmExternalServices.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"
#include "PLMContextualLinkServices.h"
#include "ProxyScene.h"
#include "RecordingReferenceProvider.h"

namespace {
// Source path that a failed check in the services under test carries. It is part of both expected
// reports below, so a report raised from another source file does not match them.
const char* const kServices = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionServices";
// Expected where a pointer turns out null: a link attribute that is absent or holds something
// other than a link, or a null datum or view passed to RemoveTarget.
const CheckReport kNull{"ON POINTER ", "NULL handler", kServices};
// Expected where a condition fails rather than a pointer: an element with two linkable objects, a
// failed rebuild, or a link removal that is refused.
const CheckReport kFalse{"BOOL IS FALSE", "", kServices};

// Adds to the scene a recording provider, ownership of selections, and helpers that read results
// back. A test makes a 3D annotation with Annotation(n), has the view make its connection with
// Proxy, calls one service, then compares the datums, the logged link and provider calls, and the
// check reports. Those logs grow during a test, so a test that needs the effect of a single step
// takes a count first or calls ClearChecks.
class GeometryConnectionServices : public ProxyScene {
protected:
    // Attached before the test body runs, because AddTarget and RemoveTarget hand a rebuild to the
    // provider and the tests read what it recorded.
    GeometryConnectionServices() { RecordingReferenceProvider::Attach(); }
    // Frees the selections made by Pick and those the tests took over from ResolveTargets. A
    // selection must be put in the list once, since a second entry would delete it twice.
    ~GeometryConnectionServices() override {
        for (KyrAnnSelection* selection : owned) delete selection;
    }
    // Asks the connection for the services interface. Callers use the result without testing it,
    // so the argument must be an object that answers this interface.
    static KyrIAnnGeometryConnectionServices_var Services(KyrBaseUnknown* connection) {
        return KyrIAnnGeometryConnectionServices_var(connection);
    }
    KyrIAnn2DPresentationContext_var Presentation() { return KyrIAnn2DPresentationContext_var(view.get()); }
    // The datums of the proxy, in order.
    static std::vector<KyrBaseUnknown_var> Datums(const KyrIAnnGeometryConnection_var& proxy) {
        KyrListValKyrBaseUnknown_var list;
        proxy->GetGeometries(list);
        std::vector<KyrBaseUnknown_var> datums;
        // The list counts from 1 and the vector from 0, so list[1] becomes datums[0] and
        // Datums(proxy)[1] is the second datum.
        for (int i = 1; i <= list.Size(); ++i) datums.push_back(list[i]);
        return datums;
    }
    // Gives the linked element at the position (from 1) a second linkable object.
    static void SecondLinkable(const KyrIAnnAssAnnotation_var& annotation, int position) {
        // Puts the element's first linkable object into slot 2 as well. The two entries are the
        // same object, so what the services react to is the number of entries, not a difference
        // between them. The closing ASSERT leaves this helper but not the calling test.
        KyrListValKyrBaseUnknown_var elements;
        KyrIAnnGeometryConnection_var(annotation.get())->GetGeometries(elements);
        KyrIHvrAssemblyBase_var element(elements[position].get());
        KyrIPrdLinkableObjectMediator_var first;
        element->GetLinkableObject(1, first);
        ASSERT_EQ(S_OK, element->SetLinkableObject(2, first.get()));
    }
    // A pick in the layout view of the edge (from 0) through the instance (from 0).
    KyrAnnSelection* Pick(int edge, int instance) {
        // Edge and instance are chosen separately, which lets a test decide whether the path is
        // one the proxy already reaches: with two linked elements, Pick(2, 0) takes the third edge
        // through a reached instance, Pick(2, 2) through a new one.
        auto* made = new KyrAnnSelection(Presentation().get(), nullptr, nullptr, 0);
        made->SetTarget(Keep(KyrPLMStructure::NewDescriptor({instances[static_cast<size_t>(instance)].get()},
                                                            edges[static_cast<size_t>(edge)].get())));
        made->SetContextVOD(Context());
        // Registered before it is handed out, so the selection is freed even when the test stops
        // at a failed assertion.
        owned.push_back(made);
        return made;
    }
    // Answers the implementation pointer of the target's leaf, or null without a target or leaf.
    // The reference obtained is released on return, so the result serves for comparing identity
    // and does not keep the object alive.
    static KyrBaseUnknown* LeafOf(KyrAnnSelection* selection) {
        PLMIOmbVirtualObjectDescriptor_var target;
        selection->GetTarget(target);
        void* leaf = nullptr;
        if (target) target->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        return held ? held->GetImpl() : nullptr;
    }
    // A feature counts as deleted once it has no container. The test's smart pointer still holds
    // the object, so it can be asked after the deletion.
    static bool Deleted(KyrBaseUnknown* feature) {
        return !KyrAdopt(KyrISpecObject_var(feature)->GetFeatContainer());
    }
    // Counts over the whole log of the link services, including calls made while the scene was set
    // up; each comparison that is true adds 1.
    int LinkCalls(const char* operation) {
        int count = 0;
        for (const auto& call : PLMContextualLinks::Calls()) count += call.operation == operation;
        return count;
    }
    // Keeps the order given, and the vectors are compared element by element, so Edges({0, 2})
    // also states the order in which the provider must receive the targets.
    std::vector<KyrBaseUnknown*> Edges(std::initializer_list<int> which) {
        std::vector<KyrBaseUnknown*> impls;
        for (int k : which) impls.push_back(edges[static_cast<size_t>(k)]->GetImpl());
        return impls;
    }

    std::vector<KyrAnnSelection*> owned;
};

TEST_F(GeometryConnectionServices, TheLinkOfAProxyIsItsContextualLinkAndADirectConnectionHasNone) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    ASSERT_TRUE(proxy);
    PLMIContextualLink_var link;
    ASSERT_EQ(S_OK, Services(proxy.get())->GetProxyLink(link));
    ASSERT_TRUE(link);
    // The last logged call is taken to be the one that made this proxy's link, so no other linking
    // step may come between Proxy and this line.
    EXPECT_EQ(PLMContextualLinks::Calls().back().link.Raw(), link->GetImpl());
    void* pointed = nullptr;
    link->GetPointedObject(IID_KyrBaseUnknown, &pointed);
    // The object came back through a void pointer with a reference of its own, which the adoption
    // takes over and releases. GetImpl is compared because two interface pointers to one object
    // may differ.
    KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(pointed));
    EXPECT_EQ(annotation->GetImpl(), held ? held->GetImpl() : nullptr);

    // A direct connection: S_FALSE, the output as it was.
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    // Starts as the first proxy's link rather than empty; with an empty start, a service that
    // clears its output on S_FALSE would go unnoticed.
    PLMIContextualLink_var kept = link;
    EXPECT_EQ(S_FALSE, Services(direct.get())->GetProxyLink(kept));
    EXPECT_EQ(link.get(), kept.get());
    EXPECT_TRUE(Checks().empty());
}

// The link is read as stored (read mode 2): a proxy whose 3D annotation is gone still holds its link, which the
// host's bound read answers as none. It stays a proxy of nothing, and removing its link removes it.
TEST_F(GeometryConnectionServices, AProxyWhoseAnnotationIsGoneKeepsItsLinkUntilRemoved) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    ASSERT_TRUE(proxy);
    // Remembers the link's identity while the annotation still exists, to show later that the
    // stored link is the same one and not a new one.
    KyrBaseUnknown* made = PLMContextualLinks::Calls().back().link.Raw();
    ASSERT_TRUE(made);
    ASSERT_EQ(S_OK, set->RemoveAnnotation(annotation.get()));
    // Gives up the test's own reference, so this variable no longer holds the removed annotation.
    annotation = nullptr;
    // Drops what the removal itself may have reported; the check at the end then speaks for the
    // services called below.
    ClearChecks();

    KyrISpecAttrAccess_var access(proxy.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
    EXPECT_FALSE(KyrAdopt(access->GetLink(key.get())));
    KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(key.get(), 0, 2));
    ASSERT_TRUE(stored);
    EXPECT_EQ(made, stored->GetImpl());

    PLMIContextualLink_var link;
    ASSERT_EQ(S_OK, Services(proxy.get())->GetProxyLink(link));
    EXPECT_EQ(made, link ? link->GetImpl() : nullptr);
    // Starts at a non-null address, so the null expected afterwards proves that GetPointedObject
    // wrote its output.
    void* pointed = &link;
    link->GetPointedObject(IID_KyrBaseUnknown, &pointed);
    EXPECT_EQ(nullptr, pointed);
    KyrBaseUnknown_var resolved;
    EXPECT_EQ(S_FALSE, proxy->GetResolvedConnection(resolved));
    EXPECT_FALSE(resolved);
    // With no annotation left there is nothing to delete, which is S_FALSE and not an error. The
    // link must survive this call, because the next step removes it.
    EXPECT_EQ(S_FALSE, Services(proxy.get())->RemoveGeometryConnectionDefinition());

    const int removals = LinkCalls("RemoveContextualLink");
    EXPECT_EQ(S_OK, Services(proxy.get())->RemoveProxyLink());
    EXPECT_EQ(removals + 1, LinkCalls("RemoveContextualLink"));
    // Read in mode 2 again: the default read answered none even before the removal, so it could
    // not show that the link has gone.
    EXPECT_FALSE(KyrAdopt(access->GetLink(key.get(), 0, 2)));
    EXPECT_EQ(S_FALSE, Services(proxy.get())->GetProxyLink(link));
    // Removing the link leaves the datums in place; the connection loses what it stands for but
    // not its components.
    EXPECT_EQ(2u, Datums(proxy).size());
    EXPECT_TRUE(Checks().empty());
}

// Differs from a direct connection, whose attribute exists but is empty and which answers S_FALSE.
// Here the attribute is missing or holds an edge, which is an error with one report.
TEST_F(GeometryConnectionServices, ALinkThatCannotBeReadIsUnexpected) {
    // A connection without the attribute, and one whose attribute holds a feature instead of a link.
    KyrISpecObject_var bare = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
    KyrISpecObject_var foreign = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrISpecAttrAccess_var access(foreign.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("IsAProxyOf"));
    ASSERT_EQ(S_OK, access->SetLink(key.get(), edges[0].get()));
    for (const KyrISpecObject_var& connection : {bare, foreign}) {
        // Each round expects exactly one report, so the report of the first round has to go before
        // the second.
        ClearChecks();
        PLMIContextualLink_var link;
        EXPECT_EQ(E_UNEXPECTED, Services(connection.get())->GetProxyLink(link));
        EXPECT_FALSE(link);
        EXPECT_EQ((std::vector<CheckReport>{kNull}), Checks());
    }
}

// Each target as a selection of the view: the path the link points through followed by the element's, the view as
// the context's leaf, no point, information 2; appended to what the list held.
TEST_F(GeometryConnectionServices, ResolvesTheTargetsAsSelectionsOfTheView) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    ASSERT_TRUE(proxy);
    KyrListPtrKyrAnnSelection selections;
    // A null entry stands in the list beforehand. If the service cleared the list, the size would
    // be 2 instead of 3; the resolved selections take positions 2 and 3, hence the index k + 2
    // below.
    selections.Append(nullptr);
    ASSERT_EQ(S_OK, Services(proxy.get())->ResolveTargets(Presentation(), selections));
    ASSERT_EQ(3, selections.Size());
    EXPECT_EQ(nullptr, selections[1]);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        KyrAnnSelection* selection = selections[k + 2];
        // ResolveTargets leaves the selections it makes to its caller, so the fixture deletes them
        // at the end.
        owned.push_back(selection);
        EXPECT_EQ(edges[static_cast<size_t>(k)]->GetImpl(), LeafOf(selection));
        PLMIOmbVirtualObjectDescriptor_var target, context;
        selection->GetTarget(target);
        KyrListValKyrBaseUnknown_var path;
        target->GetPath(path);
        // The single instance is the element's own, the k-th one; the path of the link adds
        // nothing here because the annotation belongs directly to the product.
        ASSERT_EQ(1, path.Size());
        EXPECT_EQ(instances[static_cast<size_t>(k)]->GetImpl(), path[1]->GetImpl());
        selection->GetContextVOD(context);
        void* leaf = nullptr;
        context->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        EXPECT_EQ(view->GetImpl(), held ? held->GetImpl() : nullptr);
        EXPECT_EQ(Presentation().get(), selection->GetView());
        KyrMathPoint2D point;
        EXPECT_EQ(E_FAIL, selection->GetPoint(point));
        KyrAnnInfo info;
        selection->GetInfo(info);
        EXPECT_EQ(2, static_cast<int>(info));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionServices, AConnectionThatIsNoProxyAnswersSFalse) {
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    auto services = Services(direct.get());
    KyrListPtrKyrAnnSelection selections;
    EXPECT_EQ(S_FALSE, services->ResolveTargets(Presentation(), selections));
    EXPECT_EQ(0, selections.Size());
    PLMIContextualLink_var link;
    EXPECT_EQ(S_FALSE, services->GetProxyLink(link));
    EXPECT_EQ(S_FALSE, services->RemoveProxyLink());
    EXPECT_EQ(S_FALSE, services->RemoveGeometryConnectionDefinition());
    // Both logs are expected to be empty outright, not unchanged, so this test must not make a
    // proxy first. Together they show that S_FALSE is answered before a link is touched or a
    // deletion dispatched.
    EXPECT_TRUE(PLMContextualLinks::Calls().empty());
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("DeleteSpec").empty());
    EXPECT_TRUE(Checks().empty());
}

// One unusable element does not fail the whole resolution: of three, the first and third are
// resolved, the answer stays S_OK, and a single report tells of the one left out. The caller
// therefore cannot take the number of selections for the number of datums.
TEST_F(GeometryConnectionServices, AnElementWithTwoLinkableObjectsIsLeftOutOfTheResolution) {
    auto annotation = Annotation(3);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    SecondLinkable(annotation, 2);
    KyrListPtrKyrAnnSelection selections;
    ASSERT_EQ(S_OK, Services(proxy.get())->ResolveTargets(Presentation(), selections));
    // Taken over before the size is asserted, so a wrong count does not leak the selections.
    for (int i = 1; i <= selections.Size(); ++i) owned.push_back(selections[i]);
    ASSERT_EQ(2, selections.Size());
    EXPECT_EQ(edges[0]->GetImpl(), LeafOf(selections[1]));
    EXPECT_EQ(edges[2]->GetImpl(), LeafOf(selections[2]));
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}

// A target under an instance the proxy reaches goes into the 3D annotation, and the proxy is synchronised; the
// component answered is the proxy's last, the new datum.
TEST_F(GeometryConnectionServices, ATargetUnderAReachedPathJoinsTheAnnotation) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    // Making the proxy may have synchronised keys already, so the test counts from here and
    // expects exactly one more.
    const size_t synchronized = KyrOsmExternalServices::SynchronizedKeys().size();
    KyrBaseUnknown_var component;
    ASSERT_EQ(S_OK, Services(proxy.get())->AddTarget(Pick(2, 0), "AnnDimension", component));
    EXPECT_EQ(3, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    EXPECT_EQ(synchronized + 1, KyrOsmExternalServices::SynchronizedKeys().size());
    const auto datums = Datums(proxy);
    ASSERT_EQ(3u, datums.size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(component, datums[2]));
    // No call to the provider: a reached path is served by extending the annotation, and the proxy
    // is not rebuilt.
    EXPECT_TRUE(ReferenceProvider().calls.empty());
    EXPECT_TRUE(Checks().empty());
}

// A target under another path: the connection is made again, through the product's provider, of all its targets.
TEST_F(GeometryConnectionServices, ATargetUnderAnotherPathRebuildsTheConnection) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    const size_t synchronized = KyrOsmExternalServices::SynchronizedKeys().size();
    KyrBaseUnknown_var component;
    // The third instance is one that neither linked element goes through, which is what turns the
    // addition into a rebuild.
    ASSERT_EQ(S_OK, Services(proxy.get())->AddTarget(Pick(2, 2), "AnnDimension", component));
    ASSERT_EQ(1u, ReferenceProvider().calls.size());
    const ReferenceProviderCall& call = ReferenceProvider().calls[0];
    EXPECT_EQ("Modify", call.operation);
    EXPECT_EQ("AnnDimension", call.typeName);
    // The targets already linked come first, in their order, and the new one last.
    EXPECT_EQ(Edges({0, 1, 2}), call.targets);
    EXPECT_EQ(proxy->GetImpl(), call.connection);
    EXPECT_TRUE(KyrOmxAreCOMEqual(component, Datums(proxy).back()));
    // On this way the existing annotation is not extended and keeps its two elements, and no key
    // is synchronised; the provider alone is asked to do the work.
    EXPECT_EQ(2, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    EXPECT_EQ(synchronized, KyrOsmExternalServices::SynchronizedKeys().size());
    EXPECT_TRUE(Checks().empty());
}

// A rebuild that fails is the answer of the addition or removal of a target, not a success.
TEST_F(GeometryConnectionServices, AFailedRebuildIsAnswered) {
    auto annotation = Annotation(3);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    // Applies to both calls below. Pick(3, 3) uses a fourth instance, and the removal leaves two
    // other targets, so both of them reach the provider's Modify and get its failure back, with
    // one report each.
    ReferenceProvider().modifyAnswer = E_FAIL;
    KyrBaseUnknown_var component;
    EXPECT_EQ(E_FAIL, Services(proxy.get())->AddTarget(Pick(3, 3), "AnnDimension", component));
    EXPECT_FALSE(component);
    EXPECT_EQ(E_FAIL, Services(proxy.get())->RemoveTarget(Datums(proxy)[1].get(), KyrBaseUnknown_var(view.get()),
                                                          "AnnDimension"));
    EXPECT_EQ(2u, ReferenceProvider().calls.size());
    // The failure leaves the proxy as it was, with all three datums.
    EXPECT_EQ(3u, Datums(proxy).size());
    EXPECT_EQ((std::vector<CheckReport>{kFalse, kFalse}), Checks());
}

TEST_F(GeometryConnectionServices, RemovingATargetRebuildsTheConnectionWithTheOthers) {
    auto annotation = Annotation(3);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    // Index 1 is the second of three datums, so the rebuild must get the edges 0 and 2. The datum
    // is matched to its target by position.
    ASSERT_EQ(S_OK, Services(proxy.get())->RemoveTarget(Datums(proxy)[1].get(), KyrBaseUnknown_var(view.get()),
                                                        "AnnDimension"));
    ASSERT_EQ(1u, ReferenceProvider().calls.size());
    EXPECT_EQ("Modify", ReferenceProvider().calls[0].operation);
    EXPECT_EQ(Edges({0, 2}), ReferenceProvider().calls[0].targets);
    EXPECT_TRUE(Checks().empty());
}

// When the resolution left an element out, the k-th selection is no longer the k-th datum's: nothing is removed.
TEST_F(GeometryConnectionServices, RemovingATargetWhenAnElementIsLeftOutChangesNothing) {
    auto annotation = Annotation(3);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    SecondLinkable(annotation, 2);
    EXPECT_EQ(E_UNEXPECTED, Services(proxy.get())->RemoveTarget(Datums(proxy)[1].get(),
                                                                KyrBaseUnknown_var(view.get()), "AnnDimension"));
    EXPECT_TRUE(ReferenceProvider().calls.empty());
    EXPECT_EQ(3u, Datums(proxy).size());
    EXPECT_EQ(3, KyrIAnnGeometryConnection_var(annotation.get())->GetComponentCount());
    // Resolving alone gives one such report for the element left out; the other comes from the
    // removal, which finds two selections for three datums and stops before it calls the provider.
    EXPECT_EQ((std::vector<CheckReport>{kFalse, kFalse}), Checks());
}

TEST_F(GeometryConnectionServices, RemovingWhatIsNoneOfItsDatumsIsRefused) {
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
    // A proxy of a second annotation, so that its datum is a real one of the right kind that
    // merely belongs to another connection.
    KyrIAnnGeometryConnection_var other = Proxy(Annotation(2).get());
    auto services = Services(proxy.get());
    const KyrBaseUnknown_var viewed(view.get());
    EXPECT_EQ(E_FAIL, services->RemoveTarget(Datums(other)[0].get(), viewed, "AnnDimension"));
    // Checked before the null arguments are tried, since reports accumulate: a foreign datum is a
    // plain E_FAIL without a report, whereas a null datum or view is E_UNEXPECTED with one.
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, services->RemoveTarget(nullptr, viewed, "AnnDimension"));
    EXPECT_EQ(E_UNEXPECTED, services->RemoveTarget(Datums(proxy)[0].get(), nullptr, "AnnDimension"));
    EXPECT_EQ((std::vector<CheckReport>{kNull, kNull}), Checks());
    EXPECT_TRUE(ReferenceProvider().calls.empty());
    EXPECT_EQ(2u, Datums(proxy).size());
    EXPECT_FALSE(Deleted(annotation.get()));
}

// The only target: its 3D annotation goes, with its set when that was its last annotation; the link and the
// connection stay.
TEST_F(GeometryConnectionServices, RemovingTheOnlyTargetDeletesTheAnnotationAndKeepsTheLink) {
    // A second annotation in the scene's set. It keeps the set from becoming empty in the first
    // round and must itself survive both rounds.
    auto keeper = Annotation(1);
    for (bool last : {false, true}) {
        SCOPED_TRACE(last);
        KyrIAnnAnnotationSet_var itsSet = set;
        // First round: the annotation shares the set with the keeper, so the set stays. Second
        // round: it is alone in a new set, which must go with it. This is why Deleted(itsSet) is
        // compared with last.
        auto annotation = last ? AnnotationInNewSet(1, itsSet) : Annotation(1);
        KyrIAnnGeometryConnection_var proxy = Proxy(annotation.get());
        ASSERT_TRUE(proxy);
        ASSERT_EQ(S_OK, Services(proxy.get())->RemoveTarget(Datums(proxy)[0].get(), KyrBaseUnknown_var(view.get()),
                                                            "AnnDimension"));
        EXPECT_TRUE(Deleted(annotation.get()));
        EXPECT_EQ(last, Deleted(itsSet.get()));
        PLMIContextualLink_var link;
        // The link is still answered although its annotation is gone, because it is read as
        // stored.
        EXPECT_EQ(S_OK, Services(proxy.get())->GetProxyLink(link));
        EXPECT_FALSE(Deleted(proxy.get()));
        EXPECT_TRUE(KyrIHvzBase_var(linkObject.get()));
        EXPECT_TRUE(Checks().empty());
    }
    EXPECT_FALSE(Deleted(keeper.get()));
}

// The link goes; the 3D annotation with it unless another loaded object still points at it.
TEST_F(GeometryConnectionServices, RemovingTheLinkKeepsAnAnnotationPointedAtElsewhere) {
    // Its presence in the set means that deleting the other annotation does not take the set
    // along, and the last part of the test needs it for a proxy of its own.
    auto keeper = Annotation(1);
    auto annotation = Annotation(2);
    KyrIAnnGeometryConnection_var first = Proxy(annotation.get());
    KyrIAnnGeometryConnection_var second = Proxy(annotation.get());
    ASSERT_EQ(S_OK, Services(first.get())->RemoveProxyLink());
    PLMIContextualLink_var link;
    EXPECT_EQ(S_FALSE, Services(first.get())->GetProxyLink(link));
    // The second proxy still points at the annotation. Once that link goes too, no pointing object
    // is left and the annotation is deleted with it.
    EXPECT_FALSE(Deleted(annotation.get()));
    ASSERT_EQ(S_OK, Services(second.get())->RemoveProxyLink());
    EXPECT_EQ(S_FALSE, Services(second.get())->GetProxyLink(link));
    EXPECT_TRUE(Deleted(annotation.get()));
    EXPECT_FALSE(Deleted(keeper.get()));
    EXPECT_EQ(2, LinkCalls("RemoveContextualLink"));
    EXPECT_EQ(2u, Datums(first).size());
    EXPECT_TRUE(Checks().empty());

    // A removal the link services refuse fails.
    KyrIAnnGeometryConnection_var third = Proxy(keeper.get());
    // Set after the successful removals, which it would otherwise turn into failures. The E_FAIL
    // of the link services is not passed on as it is: the caller gets E_UNEXPECTED and a report.
    PLMContextualLinks::SetRemoveAnswer(E_FAIL);
    EXPECT_EQ(E_UNEXPECTED, Services(third.get())->RemoveProxyLink());
    EXPECT_EQ((std::vector<CheckReport>{kFalse}), Checks());
}
}  // namespace
