// The geometry connection feature ("AnnGeometryConnection"): its components counted, listed, tested and removed,
// its resolution through its proxy link, its removal, its break of external links and its navigation filter. Proxies
// are made by a 2D-layout view of 3D annotations of a product; other links through the host's link services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIBreakExternal.h"
#include "KyrINavigateFilter.h"
#include "KyrIOmbVirtualObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "PLMContextualLinkServices.h"
#include "PLMVirtualObjectDescriptor.h"
#include "ProxyScene.h"

namespace {
// These four strings are the third field of the expected CheckReport entries and tell which source
// raised a check. A table row that expects kServices followed by kBreak or kLifeCycle therefore
// describes one refused link removal reported twice, first by the services and then by the
// operation that called them. The order of the entries matters, because the report vectors are
// compared whole.
const char* const kConnection = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnection";
const char* const kLifeCycle = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionLifeCycleObject";
const char* const kBreak = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionBreakExternal";
const char* const kServices = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionServices";

// An object that stands in for another.
class VirtualObject : public KyrIOmbVirtualObject {
public:
    explicit VirtualObject(KyrBaseUnknown* real) : _real(real) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // One interface is answered here and the rest is left to the base class, so code that
        // wants the geometry connection behind this object has to ask GetRealObject for it.
        if (iid == IID_KyrIOmbVirtualObject) return static_cast<KyrIOmbVirtualObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetRealObject(const KyrIID& iid, void** object) override {
        *object = nullptr;
        if (!_real) return S_OK;
        return _real->QueryInterface(iid, object);
    }

private:
    KyrBaseUnknown_var _real;
};

// An object that is no feature.
class Plain : public KyrBaseUnknown {};

// Builds direct connections, connections linked by hand and proxies made by the view, and reads
// back what became of them. Objects are compared through GetImpl, because two interface pointers
// on one object need not be equal.
class GeometryConnectionFeature : public ProxyScene {
protected:
    // One annotation more keeps the set when a proxy's removal takes its annotation with it.
    GeometryConnectionFeature() : kept(Annotation(1)) {}

    KyrISpecObject_var Connection() { return drawing.Instanciate("AnnGeometryConnection", nullptr, false); }
    // A datum appended to the connection's components.
    KyrISpecObject_var AddComponent(const KyrISpecObject_var& connection) {
        // The datum starts without a father, exactly like the orphan used further down; storing it
        // in the component list is what attaches it to the connection. The final 0 of
        // SetSpecObject appends: three successive calls are later read back in the order in which
        // they were made.
        KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
        KyrISpecAttrAccess_var access(connection.get());
        EXPECT_EQ(S_OK, access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                              datum.get(), 0));
        return datum;
    }
    static std::vector<KyrBaseUnknown*> Impls(const KyrListValKyrBaseUnknown_var& list) {
        std::vector<KyrBaseUnknown*> impls;
        // The list counts from 1 to Size() inclusive, unlike KyrOmxBaseVector, which the tests
        // read from 0.
        for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
        return impls;
    }
    static bool Removed(const KyrISpecObject_var& feature) {
        // Both conditions are needed. A feature detached from its father can still sit in its
        // container, as the removal test arranges, so a missing father alone does not prove that
        // it was deleted. GetFather hands over a reference, which KyrAdopt takes so that it is
        // released on return.
        KyrSmartPtr<KyrISpecObject> father = KyrAdopt(feature->GetFather());
        return !InContainer(feature) && !father;
    }
    static bool InContainer(const KyrISpecObject_var& feature) {
        return KyrAdopt(feature->GetFeatContainer()) != nullptr;
    }
    // A descriptor designating the object (weakly), kept alive by the test.
    PLMIOmbVirtualObjectDescriptor* Designating(KyrBaseUnknown* object) {
        // The raw pointer returned stays valid while the vector grows, because growth moves the
        // smart pointers and not the descriptors they hold. A caller may therefore create two
        // descriptors inside one argument list, as Link does.
        descriptors.push_back(KyrAdopt(static_cast<PLMIOmbVirtualObjectDescriptor*>(
            new PLMVirtualObjectDescriptor(object))));
        return descriptors.back().get();
    }

    // Keeps in the connection's "IsAProxyOf" a link, made by the host's link services, to the object.
    void Link(const KyrISpecObject_var& connection, KyrBaseUnknown* pointed) {
        // A null object still produces a link, whose descriptor designates nothing. That differs
        // from a connection that was never linked: GetResolvedConnection answers S_FALSE for the
        // first and E_FAIL for the second.
        KyrBaseUnknown_var made = KyrAdopt(PLMContextualLinks::NewServices());
        PLMIContextualLinkServices_var services(made.get());
        PLMContextualLinkConsumer consumer(connection.get(), KyrString("IsAProxyOf"), 0);
        EXPECT_EQ(S_OK, services->CreateContextualLink(consumer, Designating(pointed), Designating(nullptr), 1,
                                                       nullptr, nullptr, nullptr));
    }
    // The link removals the host's link services were asked for, for the connection.
    static int LinkRemovals(const KyrISpecObject_var& connection) {
        // Requests are counted, not successes: a removal answered with E_FAIL is in the log too,
        // so the rows with a refused removal expect 1. Filtering on the consumer keeps out the
        // removals asked for other connections in the same test.
        int count = 0;
        for (const auto& call : PLMContextualLinks::Calls())
            count += call.operation == "RemoveContextualLink" && call.consumer.Raw() == connection->GetImpl();
        return count;
    }
    // A proxy of a new 3D annotation of two edges, made by the view.
    KyrISpecObject_var MadeProxy() {
        // The annotation is stored before its proxy is made, so annotations.back() is the one the
        // latest proxy stands for, and tests compare against it. Its two edges give the proxy two
        // components.
        annotations.push_back(Annotation(2));
        return KyrISpecObject_var(Proxy(annotations.back().get()).get());
    }

    KyrIAnnAssAnnotation_var kept;
    std::vector<KyrIAnnAssAnnotation_var> annotations;
};

TEST_F(GeometryConnectionFeature, CountsListsAndTestsItsComponentsInStoredOrder) {
    struct Case {
        int components;
    };
    // Zero components is a real case here: the count is 0, IsEmpty is true and both listing
    // methods still succeed with an empty result.
    for (Case c : {Case{0}, Case{1}, Case{3}}) {
        KyrISpecObject_var feature = Connection();
        std::vector<KyrBaseUnknown*> added;
        for (int i = 0; i < c.components; ++i) added.push_back(AddComponent(feature)->GetImpl());
        KyrIAnnGeometryConnection_var connection(feature.get());
        ASSERT_TRUE(connection);
        EXPECT_EQ(c.components, connection->GetComponentCount());
        EXPECT_EQ(c.components == 0, connection->IsEmpty());
        KyrListValKyrBaseUnknown_var list;
        // The list goes in already holding the connection itself. The exact comparison below then
        // shows that GetGeometries replaces the content: with three components the result has 3
        // entries, where appending would give 4. The vector is given the same treatment.
        list.Append(KyrBaseUnknown_var(feature.get()));
        EXPECT_EQ(S_OK, connection->GetGeometries(list));
        EXPECT_EQ(added, Impls(list));
        KyrOmxBaseVector vector;
        vector.Append(feature.get());
        EXPECT_EQ(S_OK, connection->GetComponentVector(vector));
        ASSERT_EQ(c.components, vector.Size());
        for (int i = 0; i < vector.Size(); ++i) EXPECT_EQ(added[static_cast<size_t>(i)], vector[i]->GetImpl());
        for (KyrBaseUnknown* component : added) EXPECT_EQ(S_OK, connection->IsComponent(component));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionFeature, RemovingAllComponentsDeletesThemFromTheLast) {
    KyrISpecObject_var feature = Connection();
    KyrIAnnGeometryConnection_var connection(feature.get());
    // Clearing an empty connection succeeds and dispatches no deletion. This is checked before any
    // component is added, while the log of dispatched commands still has no DeleteSpec entry.
    EXPECT_EQ(S_OK, connection->RemoveAllTargets());
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("DeleteSpec").empty());

    std::vector<KyrISpecObject_var> components = {AddComponent(feature), AddComponent(feature), AddComponent(feature)};
    EXPECT_EQ(S_OK, connection->RemoveAllTargets());
    // With components 0, 1 and 2 stored in that order, the deletions must be dispatched as 2, 1,
    // 0. Going from the end leaves the positions of the components still to be deleted unchanged,
    // whereas deleting from the front would shift them after every step.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{components[2]->GetImpl(), components[1]->GetImpl(),
                                            components[0]->GetImpl()}),
              KyrAnnModelToolbox::DispatchedFor("DeleteSpec"));
    EXPECT_EQ(0, connection->GetComponentCount());
    for (auto& component : components) EXPECT_TRUE(Removed(component));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionFeature, OnlyItsOwnComponentsAreComponentsAndRemovable) {
    KyrISpecObject_var feature = Connection();
    KyrISpecObject_var other = Connection();
    KyrISpecObject_var ours = AddComponent(feature);
    KyrISpecObject_var theirs = AddComponent(other);
    KyrISpecObject_var orphan = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
    KyrISpecObject_var dimension = drawing.Instanciate("DrwDimension");
    auto plain = KyrAdopt(new Plain);
    KyrIAnnGeometryConnection_var connection(feature.get());

    struct Case {
        const char* what;
        KyrBaseUnknown* object;
        HRESULT isComponent;
        std::vector<CheckReport> reports;
    };
    // S_FALSE is the plain answer no, given without a report when the object has a father other
    // than this connection. E_UNEXPECTED means that the question could not be settled, because the
    // object is null, is no feature or has no father, and it comes with one report. Callers must
    // not treat every status other than S_OK as the same answer.
    const std::vector<Case> cases = {
        {"another connection's", theirs.get(), S_FALSE, {}},
        {"a feature in the view", dimension.get(), S_FALSE, {}},
        {"a feature without father", orphan.get(), E_UNEXPECTED, {{"ON POINTER ", "NULL handler", kConnection}}},
        {"no feature", plain.get(), E_UNEXPECTED, {{"ON POINTER ", "NULL handler", kConnection}}},
        {"null", nullptr, E_UNEXPECTED, {{"BOOL IS FALSE", "", kConnection}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        EXPECT_EQ(c.isComponent, connection->IsComponent(c.object)) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
        // Refused, nothing deleted: a dimension stays a dimension.
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, connection->RemoveComponent(c.object)) << c.what;
        // RemoveComponent repeats the reports of the membership test and adds one for its own
        // refusal. Another connection's datum thus gives one report (0 + 1), and a null object
        // gives two (1 + 1). The status is E_INVALIDARG in every row, whatever IsComponent
        // answered.
        std::vector<CheckReport> refused = c.reports;
        refused.push_back({"BOOL IS FALSE", "", kConnection});
        EXPECT_EQ(refused, Checks()) << c.what;
    }
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("DeleteSpec").empty());
    EXPECT_FALSE(Removed(dimension));
    EXPECT_FALSE(Removed(theirs));
    EXPECT_EQ(1, KyrIAnnGeometryConnection_var(other.get())->GetComponentCount());

    ClearChecks();
    // The connection's own datum is removed last, after the five refusals, which shows that they
    // left the connection usable. The reports were cleared just before, so the final check
    // concerns this removal alone.
    EXPECT_EQ(S_OK, connection->RemoveComponent(ours.get()));
    EXPECT_TRUE(Removed(ours));
    EXPECT_EQ(0, connection->GetComponentCount());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionFeature, ResolvesThroughItsProxyLink) {
    KyrISpecObject_var source = Connection();
    KyrISpecObject_var standIn = Connection();
    auto virtualObject = KyrAdopt(static_cast<KyrBaseUnknown*>(new VirtualObject(source.get())));
    auto emptyVirtual = KyrAdopt(static_cast<KyrBaseUnknown*>(new VirtualObject(nullptr)));
    auto plain = KyrAdopt(new Plain);
    struct Case {
        const char* what;
        bool proxy;
        KyrBaseUnknown* pointed;
        HRESULT status;
        KyrBaseUnknown* resolved;
        std::vector<CheckReport> reports;
    };
    const std::vector<Case> cases = {
        {"a direct connection", false, nullptr, E_FAIL, nullptr, {}},
        {"a link to nothing", true, nullptr, S_FALSE, nullptr, {}},
        {"a link to a connection", true, source.get(), S_OK, source->GetImpl(), {}},
        {"a link to a stand-in of a connection", true, virtualObject.get(), S_OK, source->GetImpl(), {}},
        {"a link to a stand-in of nothing", true, emptyVirtual.get(), S_OK, nullptr, {}},
        {"a link to something else", true, plain.get(), E_UNEXPECTED, nullptr,
         {{"ON POINTER ", "NULL handler", kConnection}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        KyrISpecObject_var feature = Connection();
        if (c.proxy) Link(feature, c.pointed);
        KyrIAnnGeometryConnection_var connection(feature.get());
        // The output starts with an unrelated connection, so the rows that expect null show that
        // GetResolvedConnection clears it on failure instead of leaving the old value there.
        KyrBaseUnknown_var resolved(standIn.get());
        EXPECT_EQ(c.status, connection->GetResolvedConnection(resolved)) << c.what;
        EXPECT_EQ(c.resolved, resolved ? resolved->GetImpl() : nullptr) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
    }
    // A proxy the view made resolves to its 3D annotation.
    KyrISpecObject_var proxy = MadeProxy();
    ASSERT_TRUE(proxy);
    KyrBaseUnknown_var resolved(standIn.get());
    EXPECT_EQ(S_OK, KyrIAnnGeometryConnection_var(proxy.get())->GetResolvedConnection(resolved));
    EXPECT_EQ(annotations.back()->GetImpl(), resolved ? resolved->GetImpl() : nullptr);
}

// A connection whose late type answers no services: the session hides the library's for the test.
class GeometryConnectionWithoutServices : public VelmoraTest {
protected:
    GeometryConnectionWithoutServices() {
        // The fake is attached in the constructor, before the test body makes its connection. Its
        // functions return null, so a query for the services interface finds nothing.
        KyrDictionary::AttachFake(
            "AnnGeometryConnection", IID_KyrIAnnGeometryConnectionServices, [] { return nullptr; },
            [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    }
    TestDrawing drawing;
};

TEST_F(GeometryConnectionWithoutServices, ItsResolutionIsReportedNotRaised) {
    KyrISpecObject_var feature = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    KyrIAnnGeometryConnection_var connection(feature.get());
    // Starting from a filled variable makes the later EXPECT_FALSE meaningful: the output must be
    // emptied even when the services cannot be obtained.
    KyrBaseUnknown_var resolved(feature.get());
    EXPECT_EQ(E_UNEXPECTED, connection->GetResolvedConnection(resolved));
    EXPECT_FALSE(resolved);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kConnection}}), Checks());
}

// A 3D annotation, which is its own geometry connection: what a proxy's definition stands for.
class StandInAnnotation : public KyrIAnnAnnotation, public KyrIAnnGeometryConnection {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnAnnotation) return static_cast<KyrIAnnAnnotation*>(this);
        if (iid == IID_KyrIAnnGeometryConnection) return static_cast<KyrIAnnGeometryConnection*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries = KyrListValKyrBaseUnknown_var();
        return S_OK;
    }
    // This is the same answer as that of a direct connection: the output is cleared and the status
    // is E_FAIL. The search for a definition therefore ends at this annotation.
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        connection = nullptr;
        return E_FAIL;
    }
};

TEST_F(GeometryConnectionFeature, ItsDefinitionIsWhatItsResolvedConnectionStandsFor) {
    // The annotation is wrapped in a VirtualObject, so the proxy built below reaches it through a
    // link and then through GetRealObject. The expected definition is the annotation itself and
    // not its wrapper.
    auto annotation = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnAnnotation*>(new StandInAnnotation)));
    auto standingFor = KyrAdopt(static_cast<KyrBaseUnknown*>(new VirtualObject(annotation.get())));
    KyrISpecObject_var direct = Connection();
    KyrISpecObject_var toNothing = Connection();
    Link(toNothing, nullptr);
    KyrISpecObject_var proxy = Connection();
    Link(proxy, standingFor.get());
    KyrISpecObject_var made = MadeProxy();
    struct Case {
        const char* what;
        KyrISpecObject_var connection;
        KyrBaseUnknown* definition;
    };
    for (const Case& c : {Case{"direct", direct, nullptr}, Case{"a link to nothing", toNothing, nullptr},
                          Case{"a proxy", proxy, annotation.get()},
                          Case{"a proxy the view made", made, annotations.back()->GetImpl()}}) {
        KyrBaseUnknown_var definition(direct.get());
        // The status is S_OK in all four rows, although GetResolvedConnection answers E_FAIL for
        // the direct connection and S_FALSE for the link to nothing. A missing definition shows
        // only as a null output, which is why the variable starts filled.
        EXPECT_EQ(S_OK, KyrIAnnGeometryConnection_var(c.connection.get())->GetAnnotationDefinition(definition))
            << c.what;
        EXPECT_EQ(c.definition, definition ? definition->GetImpl() : nullptr) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeometryConnectionFeature, RemovalByFlagAndFather) {
    struct Case {
        const char* what;
        int forClose;
        bool inFather;
        HRESULT linkRemoval;
        bool removed;
        int linkRemovals;
        std::vector<CheckReport> reports;
    };
    // The flag is considered first: with 1, the feature goes without its link being touched,
    // attached or not. With 0, a feature still in its father is removed as well, but the wrong
    // sequence is reported and no link removal is requested. Detaching first and then removing
    // with 0 is the order that releases the link, and if that release is refused the feature stays
    // in its container.
    const std::vector<Case> cases = {
        {"closing", 1, true, S_OK, true, 0, {}},
        {"closing, detached", 1, false, S_OK, true, 0, {}},
        {"still in its father", 0, true, S_OK, true, 0, {{"", "Invalid Remove sequence", kLifeCycle}}},
        {"detached", 0, false, S_OK, true, 1, {}},
        {"detached, its link not removable", 0, false, E_FAIL, false, 1,
         {{"BOOL IS FALSE", "", kServices}, {"BOOL IS FALSE", "", kLifeCycle}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        // The answer is global to the link services and would otherwise carry over from an earlier
        // row, so it is set back before a new proxy is built.
        PLMContextualLinks::SetRemoveAnswer(S_OK);
        // A proxy the view made: a child of the root of its document's "KyrPrtCont" until it is detached.
        KyrISpecObject_var feature = MadeProxy();
        ASSERT_TRUE(feature) << c.what;
        if (!c.inFather) {
            KyrISpecAttrAccess_var root(Root().get());
            KyrISpecAttrKey_var children = KyrAdopt(root->GetAttrKey("_FtrList"));
            // Detaching unsets the last entry of the root's child list. This relies on the proxy
            // just made being the last child; the assertion on its father stops the test if that
            // no longer holds.
            ASSERT_EQ(S_OK, root->UnsetAttributeValue(children.get(), root->GetListSize(children.get())));
            ASSERT_FALSE(KyrAdopt(feature->GetFather())) << c.what;
        }
        PLMContextualLinks::SetRemoveAnswer(c.linkRemoval);
        feature->remove(c.forClose);
        // The container is what decides here, since the detached rows have no father before remove
        // is even called.
        EXPECT_EQ(c.removed, !InContainer(feature)) << c.what;
        EXPECT_EQ(c.linkRemovals, LinkRemovals(feature)) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
    }
}

TEST_F(GeometryConnectionFeature, BreakingADirectConnectionMarksItsComponentsAndKeepsThem) {
    struct Case {
        const char* what;
        bool proxy;
        HRESULT linkRemoval;
        HRESULT status;
        int linkRemovals;
        std::vector<CheckReport> reports;
    };
    // A direct connection has no link to remove, so it expects 0 requests. Both proxy rows expect
    // 1, and the refused one is reported by the services and then by the break operation, which
    // turns E_FAIL into E_UNEXPECTED.
    const std::vector<Case> cases = {
        {"a direct connection", false, S_OK, S_OK, 0, {}},
        {"a proxy", true, S_OK, S_OK, 1, {}},
        {"a proxy whose link is not removable", true, E_FAIL, E_UNEXPECTED, 1,
         {{"BOOL IS FALSE", "", kServices}, {"BOOL IS FALSE", "", kBreak}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        PLMContextualLinks::SetRemoveAnswer(S_OK);
        KyrISpecObject_var feature = c.proxy ? MadeProxy() : Connection();
        ASSERT_TRUE(feature) << c.what;
        std::vector<KyrISpecObject_var> components;
        if (c.proxy) {
            // A proxy's components are the datums that the view made for the two edges, while a
            // direct connection gets two by hand. Both branches end with two, so the checks below
            // hold for either kind.
            KyrListValKyrBaseUnknown_var datums;
            KyrIAnnGeometryConnection_var(feature.get())->GetGeometries(datums);
            for (int i = 1; i <= datums.Size(); ++i) components.emplace_back(datums[i].get());
        } else {
            components = {AddComponent(feature), AddComponent(feature)};
        }
        ASSERT_EQ(2u, components.size()) << c.what;
        // The components are first marked up to date; without this, the 0 read after the break
        // could simply be their initial state.
        for (auto& component : components) component->SetUpToDate(1);
        PLMContextualLinks::SetRemoveAnswer(c.linkRemoval);
        KyrIBreakExternal_var breaking(feature.get());
        ASSERT_TRUE(breaking);
        EXPECT_EQ(c.status, breaking->BreakExternal()) << c.what;
        // This holds for the refused row too: the components are marked out of date even though
        // BreakExternal fails. A failing status therefore does not mean that the connection was
        // left untouched.
        for (auto& component : components) EXPECT_EQ(0, component->IsUpToDate()) << c.what;
        EXPECT_EQ(2, KyrIAnnGeometryConnection_var(feature.get())->GetComponentCount()) << c.what;
        EXPECT_EQ(c.linkRemovals, LinkRemovals(feature)) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
    }
}

TEST_F(GeometryConnectionFeature, BreakingAProxyMakesItDirect) {
    KyrISpecObject_var feature = MadeProxy();
    ASSERT_TRUE(feature);
    KyrIAnnGeometryConnection_var connection(feature.get());
    KyrBaseUnknown_var resolved;
    // The first resolution proves that the link exists and leaves an object in the variable. After
    // the break, the same call has to answer as a direct connection does, with E_FAIL and the
    // variable emptied.
    ASSERT_EQ(S_OK, connection->GetResolvedConnection(resolved));
    EXPECT_EQ(S_OK, KyrIBreakExternal_var(feature.get())->BreakExternal());
    EXPECT_EQ(E_FAIL, connection->GetResolvedConnection(resolved));
    EXPECT_FALSE(resolved);
}

TEST_F(GeometryConnectionFeature, IsHiddenFromNavigation) {
    // The assertion on the filter comes before its use, because a connection that did not answer
    // the interface would leave the variable null.
    KyrINavigateFilter_var filter(Connection().get());
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->Evaluate());
}
}  // namespace
