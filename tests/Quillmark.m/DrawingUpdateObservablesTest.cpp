// Connectors, datums, parameter links, geometry connections and drafting constraints as the drawing update sees
// them: their status, their protocol-driven checks and caching, their dependencies and their traces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "ConstraintDRW.h"
#include "KyrCompDrwUpdateAdapter.h"
#include "KyrCompLeafDrwUpdateAdapter.h"
#include "KyrDrwParmLinkDrwUpdateAdapater.h"
#include "KyrDrwUpdateDependenciesServices.h"
#include "KyrDrwUpdateLeaves.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrEAnnGeometryConnectionDrwUpdate.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwParmLink.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmExternalServices.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecObject.h"
#include "KyrTrace.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Check reports name their source by this path, with no file extension. The tests compare whole
// reports, so the text has to match to the character: Source("KyrEDrwParmLinkDrwUpdate") must give
// exactly "Velmora\Quillmark.m\src\KyrEDrwParmLinkDrwUpdate".
const char* const kSourceRoot = "Velmora\\Quillmark.m\\src\\";
std::string Source(const char* name) {
    return std::string(kSourceRoot) + name;
}

// How the test's parameter link answers for its parameter.
struct LinkBehaviour {
    bool found = false;  // it reaches its parameter (the mode stays non-zero)
    bool fails = false;  // the request fails
    int asked = 0;       // the mode it was asked with
};
// ParmLink is attached by type name and no test holds an instance of it, so its answers and the
// mode it was asked with pass through this one global. It outlives a test; the fixture's
// constructor resets it.
LinkBehaviour gLink;

class ParmLink : public KyrIDrwParmLink {
public:
    HRESULT GetLinkedObject(KyrBaseUnknown_var& object) override {
        object = nullptr;
        return E_FAIL;
    }
    HRESULT Check(int& status) override {
        status = 0;
        return S_OK;
    }
    // The mode goes both ways: it comes in as the request and goes out as the answer, so it is
    // recorded before it can be overwritten. Asked with 6, a link that finds its parameter leaves
    // 6, one that does not sets 0 and still returns S_OK, and a failing one returns before
    // touching it. The parameter is null in all three cases, so a caller can tell "found" by the
    // mode alone.
    HRESULT GetLinkedParameter(KyrBaseUnknown_var& parameter, int& mode) override {
        gLink.asked = mode;
        parameter = nullptr;
        if (gLink.fails) return E_FAIL;
        if (!gLink.found) mode = 0;
        return S_OK;
    }
};

// A parameter-link leaf that records each status its hook sees, and may fail it.
std::vector<int> gHookStatuses;
// Set by a test to make the hook below return E_FAIL. Like the list of statuses it is global, as
// the recording leaf is created through its attachment to a type and not by the test.
bool gHookFails = false;
class RecordingParmLinkUpdate : public KyrDrwParmLinkDrwUpdateAdapater {
public:
    // The status is recorded before the result is chosen, so a failing call is still counted in
    // gHookStatuses. The unsigned char is widened to int there, which lets the tests compare with
    // plain lists such as {1, 0}.
    HRESULT _OnStatusRequest(unsigned char status) override {
        gHookStatuses.push_back(status);
        return gHookFails ? E_FAIL : S_OK;
    }
};

KyrIDrwUpdateObservable_var Observable(KyrBaseUnknown* object) {
    return KyrIDrwUpdateObservable_var(object);
}
// Forgets what the observable cached.
void Init(KyrBaseUnknown* object) {
    // Leaves and composites have separate adapter classes, so both casts are tried and the one
    // that fits clears its cache. An object with no observable gives null to both casts and
    // nothing happens. Just this object's cache goes: what a composite's dependencies have cached
    // stays as it was.
    KyrIDrwUpdateObservable_var observable(object);
    if (auto* leaf = dynamic_cast<KyrCompLeafDrwUpdateAdapter*>(observable.get())) leaf->InitDrwUpdateObservable();
    if (auto* composite = dynamic_cast<KyrCompDrwUpdateAdapter*>(observable.get()))
        composite->InitDrwUpdateObservable();
}
// The status as the extension computes it, past any cache.
int Status(KyrBaseUnknown* object) {
    KyrIDrwUpdateObservable_var observable(object);
    // With no observable the answer is -1, which no expected status equals, so a missing extension
    // shows up as a failed comparison and not as "not up to date".
    if (!observable) return -1;
    // The cache is dropped before the question, so calling Status also changes the object:
    // afterwards it holds a newly computed status. Tests about caching must call IsDrwUpToDate
    // themselves instead.
    Init(object);
    return observable->IsDrwUpToDate();
}
std::string Hex(const void* address) {
    char buffer[32];
    // The address is narrowed to unsigned before it is printed, as the expected trace shows it in
    // that form. With a 32-bit unsigned, 0x7f0012345678 becomes "0x12345678"; printing the full
    // pointer here would no longer match the trace on a 64-bit platform.
    std::snprintf(buffer, sizeof buffer, "%#x", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(address)));
    return buffer;
}
}  // namespace

class DrawingUpdateObservables : public VelmoraTest {
protected:
    // The three globals live as long as the process, while a new fixture is built for each test.
    // Resetting them here keeps one test's link answers, recorded statuses or failing hook from
    // reaching the next.
    DrawingUpdateObservables() {
        gLink = LinkBehaviour();
        gHookStatuses.clear();
        gHookFails = false;
    }
    KyrISpecObject_var Datum(const char* name) {
        return drawing.Instanciate("AnnReferencedGeometryDatum", name, false);
    }
    KyrISpecObject_var Connection(const std::vector<KyrISpecObject_var>& components) {
        // An empty list gives a connection without components, which the tests use as a case of
        // its own. The components are set one after the other with the same last argument 0, and
        // the dependency tests expect them back in the order given, so the order of the vector
        // matters.
        KyrISpecObject_var connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        KyrISpecAttrAccess_var access(connection.get());
        // The check in this loop has to be an EXPECT: the ASSERT macros leave by a plain return,
        // which does not compile in a function that returns a value.
        for (const KyrISpecObject_var& component : components)
            EXPECT_EQ(S_OK, access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                                  component.get(), 0));
        return connection;
    }
    static std::vector<KyrBaseUnknown*> Impls(const KyrListValKyrISpecObject_var& list) {
        std::vector<KyrBaseUnknown*> impls;
        // The list counts from 1, unlike the vector it fills. Implementation pointers are taken
        // because two interface pointers to one object may differ, and the tests compare these
        // vectors by address.
        for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
        return impls;
    }
    template <class C>
    static C* Extension(KyrBaseUnknown* feature) {
        // The result carries no reference of its own, since the local smart pointer lets go on
        // return: use it only while the feature is alive. It is null when the feature has no
        // observable or one of another class, hence the ASSERT_NE after the calls.
        KyrIDrwUpdateObservable_var observable(feature);
        return dynamic_cast<C*>(observable.get());
    }

    TestDrawing drawing;
};

TEST_F(DrawingUpdateObservables, EachLateTypeAnswersItsClassLeavesAsObservablesCompositesAsListenersToo) {
    KyrSmartPtr<KyrSpecObject> connector = KyrAdopt(new KyrSpecObject("AnnApplicativeConnector", "Connector.1"));
    KyrSmartPtr<KyrSpecObject> plainLink = KyrAdopt(new KyrSpecObject("DrwParmLink", "Link.1"));
    KyrSmartPtr<ConstraintDRW> constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
    // The rows keep raw pointers. The features made with new live through the smart pointers
    // above. Those made by the drawing lose their temporary smart pointer at the end of this
    // declaration, so the rows count on the drawing to hold them.
    const struct {
        const char* name;
        KyrBaseUnknown* feature;
        const char* className;
        bool listener;
    } cases[] = {
        {"applicative connector", static_cast<KyrSpecObject*>(connector.get()), "KyrEAnnAppConnectorDrwUpdate", false},
        {"datum", Datum("Datum.1").get(), "KyrEAnnReferencedGeometryDatumDrwUpdate", false},
        {"plain parameter link", static_cast<KyrSpecObject*>(plainLink.get()), "KyrEDrwParmLinkDrwUpdate", false},
        {"external parameter link", drawing.Instanciate("DrwParmExtLink", nullptr, false).get(),
         "KyrEDrwParmExtLinkDrwUpdate", false},
        {"self parameter link", drawing.Instanciate("DrwParmSelfLink", nullptr, false).get(),
         "KyrEDrwParmSelfLinkDrwUpdate", false},
        {"geometry connection", Connection({}).get(), "KyrEAnnGeometryConnectionDrwUpdate", true},
        {"drafting constraint", static_cast<KyrSpecObject*>(constraint.get()), "KyrEDrwConstraintDrwUpdate", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KyrIDrwUpdateObservable_var observable(c.feature);
        ASSERT_TRUE(observable);
        EXPECT_STREQ(c.className, observable->ClassName());
        KyrIDrwUpdateListener_var listener(c.feature);
        EXPECT_EQ(c.listener, static_cast<bool>(listener));
        // The listener is the class itself: what it records is the observable's.
        if (listener) {
            // Both pointers are brought to the common base before they are compared, as the
            // observable and listener interfaces of one object need not have the same address.
            EXPECT_EQ(dynamic_cast<KyrBaseUnknown*>(observable.get()), dynamic_cast<KyrBaseUnknown*>(listener.get()));
        }
    }
}

// The leaves of connectors, datums and plain links answer their feature's state; the connector and the datum
// trace it. A leaf that reaches no feature answers 1, reported.
TEST_F(DrawingUpdateObservables, LeavesAnswerTheirFeaturesStateAndTraceIt) {
    KyrSmartPtr<KyrSpecObject> connector = KyrAdopt(new KyrSpecObject("AnnApplicativeConnector", "Connector.1"));
    KyrSmartPtr<KyrSpecObject> plainLink = KyrAdopt(new KyrSpecObject("DrwParmLink", "Link.1"));
    KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.1", false);
    const struct {
        const char* name;
        KyrISpecObject* feature;
        const char* function;
        bool traced;
    } cases[] = {
        {"applicative connector", connector.get(), "KyrEAnnAppConnectorDrwUpdate::GetDrwUpdateStatus", true},
        {"datum", datum.get(), "KyrEAnnReferencedGeometryDatumDrwUpdate::GetDrwUpdateStatus", true},
        {"plain parameter link", plainLink.get(), "KyrEDrwParmLinkDrwUpdate::GetDrwUpdateStatus", false},
    };
    KyrTrace::SetActive("DRWUPDATE", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The up to date round runs first, then the other one on the same feature. Status drops
        // the cache in between, so the 0 of the second round cannot be hidden by a remembered 1.
        // The output is cleared in each round, which ties the traces found to that round's
        // question.
        for (int upToDate : {1, 0}) {
            c.feature->SetUpToDate(upToDate);
            KyrTrace::ClearSessionOutput();
            EXPECT_EQ(upToDate, Status(c.feature));
            const std::string out = KyrTrace::SessionOutput();
            EXPECT_NE(std::string::npos, out.find(c.function)) << out;
            const std::string entry = std::string(c.feature->GetName().ConvertToChar()) + " (" +
                                      Hex(c.feature->GetImpl()) + ")\n";
            EXPECT_NE(std::string::npos, out.find(entry)) << out;
            const std::string line =
                std::string("DrwConnector update status : ") + (upToDate ? "UP-TO-DATE" : "NOT UP-TO-DATE") + "\n";
            // Comparing two truth values checks both directions: the connector and the datum must
            // print the line, and the plain link must not, although its function name and its
            // entry are expected in the trace like theirs.
            EXPECT_EQ(c.traced, out.find(line) != std::string::npos) << out;
        }
    }
    EXPECT_TRUE(Checks().empty());

    // Without the channel nothing is printed.
    KyrTrace::SetActive("DRWUPDATE", 0);
    KyrTrace::ClearSessionOutput();
    Status(datum.get());
    EXPECT_EQ("", KyrTrace::SessionOutput());

    // Extensions that reach no feature.
    const struct {
        const char* name;
        KyrCompLeafDrwUpdateAdapter* leaf;
        const char* source;
    } bare[] = {
        {"connector", new KyrEAnnAppConnectorDrwUpdate, "KyrEAnnAppConnectorDrwUpdate"},
        {"datum", new KyrEAnnReferencedGeometryDatumDrwUpdate, "KyrEAnnReferencedGeometryDatumDrwUpdate"},
        {"plain link", new KyrEDrwParmLinkDrwUpdate, "KyrEDrwParmLinkDrwUpdate"},
    };
    for (const auto& b : bare) {
        SCOPED_TRACE(b.name);
        ClearChecks();
        // The leaf is asked directly, as there is no feature to get an observable from. The failed
        // check does not turn into "not up to date": the answer is 1 and the report alone tells of
        // it.
        EXPECT_EQ(1, b.leaf->GetDrwUpdateStatus());
        const std::vector<CheckReport> expected = {{"ON POINTER ", "NULL handler", Source(b.source)}};
        EXPECT_EQ(expected, Checks());
        // Made with new and held by no smart pointer, the leaf still has the reference it was
        // created with, and this gives it up.
        b.leaf->Release();
    }
}

// The external and self links by protocol: the checks made, the status, the hook and the caching.
TEST_F(DrawingUpdateObservables, ParameterLinksAnswerByProtocol) {
    // The inner parentheses are needed: without them the preprocessor would take the comma between
    // the template arguments for a separator of the macro's own arguments.
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwParmLink, ParmLink>("DrwParmExtLink")));
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwParmLink, ParmLink>("DrwParmSelfLink")));
    const std::string source = Source("KyrEDrwParmExtLinkDrwUpdate");
    const std::string unexpectedProtocol =
        "KyrDrwUpdateDependenciesServices::GetDrwProtocol has returned an unexpected value";
    enum { Fails = -1 };
    const struct {
        const char* name;
        int protocol;  // Fails: the protocol cannot be read
        bool found, linkFails;
        bool synchronize;
        // The first is what the synchronisation call returns, the second the status it hands out.
        // With 0 returned, a result of 0 or 1 is the link's status whatever the feature says; 0
        // with 7 is reported and answers 1. With 1 returned the result is ignored and the
        // feature's own state decides, so the two such rows answer 0 and 1.
        int returned, result;
        int upToDate;
        int status;
        int synchronizations;
        // Expected from IsCachePossible: 0 in each row of protocol 1, where the answer depends on
        // the parameter behind the link, and 1 in the others, including the unexpected and the
        // unreadable protocol.
        int cache;
        std::vector<CheckReport> checks;
    } cases[] = {
        {"1: the parameter found answers 1 without the feature's state", 1, true, false, false, 0, 0, 0, 1, 0, 0, {}},
        {"1: synchronised to 0", 1, false, false, true, 0, 0, 1, 0, 1, 0, {}},
        {"1: synchronised to 1, not looking at the feature", 1, false, false, true, 0, 1, 0, 1, 1, 0, {}},
        {"1: a failed synchronisation leaves it to the feature (not up to date)", 1, false, false, true, 1, 0, 0, 0,
         1, 0, {}},
        {"1: a failed synchronisation leaves it to the feature (up to date)", 1, false, false, true, 1, 0, 1, 1, 1, 0,
         {}},
        {"1: an unexpected synchronisation result", 1, false, false, true, 0, 7, 0, 1, 1, 0,
         {{"", "KyrOsmExternalServices::SynchronizeStatus() returned an unexpected value!", source}}},
        {"1: the link cannot be asked", 1, false, true, false, 0, 0, 0, 1, 0, 0, {}},
        {"2: the feature's state", 2, false, false, false, 0, 0, 0, 0, 0, 1, {}},
        {"2: up to date", 2, true, false, false, 0, 0, 1, 1, 0, 1, {}},
        {"4: no check", 4, false, false, false, 0, 0, 0, 1, 0, 1, {}},
        {"an unexpected protocol", 3, false, false, false, 0, 0, 0, 1, 0, 1,
         {{"", unexpectedProtocol, source}, {"", unexpectedProtocol, source}}},
        {"an unreadable protocol", Fails, false, false, false, 0, 0, 0, 1, 0, 1, {}},
    };
    for (const char* type : {"DrwParmExtLink", "DrwParmSelfLink"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            KyrISpecObject_var link = drawing.Instanciate(type, nullptr, false);
            if (c.protocol == Fails)
                KyrDrwUpdateDependenciesServices::SetDrwProtocolFailure(link.get(), true);
            else
                KyrDrwUpdateDependenciesServices::SetDrwProtocol(link.get(), c.protocol);
            gLink.found = c.found;
            gLink.fails = c.linkFails;
            // Cleared for each row, so that a 0 after the questions means the link was not asked
            // at all. Only protocol 1 reaches it, and then with mode 6.
            gLink.asked = 0;
            if (c.synchronize)
                KyrOsmExternalServices::SetSynchronizeStatus(c.returned, c.result);
            else
                KyrOsmExternalServices::ResetSynchronizeStatus();
            // The list of calls keeps growing over rows and types, so the number made by this row
            // is the difference from here. A row that expects none must also not look at the last
            // call, which would be an earlier row's.
            const size_t synchronizedBefore = KyrOsmExternalServices::SynchronizeCalls().size();
            link->SetUpToDate(c.upToDate);
            ClearChecks();
            auto* leaf = Extension<KyrDrwParmLinkDrwUpdateAdapater>(link.get());
            ASSERT_NE(nullptr, leaf);
            EXPECT_EQ(c.status, leaf->GetDrwUpdateStatus());
            EXPECT_EQ(c.cache, leaf->IsCachePossible());
            // Compared after both questions, so reports raised by GetDrwUpdateStatus and by
            // IsCachePossible arrive in one list, in that order.
            EXPECT_EQ(c.checks, Checks());
            EXPECT_EQ(static_cast<size_t>(c.synchronizations),
                      KyrOsmExternalServices::SynchronizeCalls().size() - synchronizedBefore);
            if (c.synchronizations) {
                EXPECT_EQ("LinkToParm", KyrOsmExternalServices::SynchronizeCalls().back());
            }
            EXPECT_EQ(c.protocol == 1 ? 6 : 0, gLink.asked);
        }
    }
}

TEST_F(DrawingUpdateObservables, AnExternalLinkWithoutLinkIsAFailedCheckAndUpToDate) {
    KyrISpecObject_var link = drawing.Instanciate("DrwParmExtLink", nullptr, false);
    link->SetUpToDate(0);
    auto* leaf = Extension<KyrDrwParmLinkDrwUpdateAdapater>(link.get());
    ASSERT_NE(nullptr, leaf);
    // A value that is neither status, to show that the failing check leaves its output alone. No
    // link is attached in this test, so the direct call and the status request below add one
    // null-handler report each, and the status still ends as 1 although the feature is not up to
    // date.
    unsigned char status = 7;
    EXPECT_EQ(E_UNEXPECTED, leaf->CheckExternalLinkStatus(status));
    EXPECT_EQ(7, status);
    EXPECT_EQ(1, leaf->GetDrwUpdateStatus());
    const CheckReport nullHandler{"ON POINTER ", "NULL handler", Source("KyrEDrwParmExtLinkDrwUpdate")};
    EXPECT_EQ(std::vector<CheckReport>({nullHandler, nullHandler}), Checks());
}

// The hook sees every status answered, 1 under protocol 4 too; it is skipped after a failed check, and its own
// failure is reported.
TEST_F(DrawingUpdateObservables, TheStatusHookIsCalledUnlessTheCheckFailed) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwParmLink, ParmLink>("DrwParmExtLink")));
    // The recording leaf has to take the place of the type's usual extension, or the hook calls
    // would go unseen. The cast below confirms it before anything is counted.
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwUpdateObservable, RecordingParmLinkUpdate>("DrwParmExtLink", true)));
    KyrISpecObject_var link = drawing.Instanciate("DrwParmExtLink", nullptr, false);
    auto* leaf = Extension<RecordingParmLinkUpdate>(link.get());
    ASSERT_NE(nullptr, leaf);
    link->SetUpToDate(0);

    KyrDrwUpdateDependenciesServices::SetDrwProtocol(link.get(), 4);
    // GetDrwUpdateStatus computes at each call, so one leaf can be asked again under another
    // protocol without initialising it. The feature is not up to date: the 1 here comes from
    // protocol 4 alone, and the 0 under protocol 2 is the feature's own.
    EXPECT_EQ(1, leaf->GetDrwUpdateStatus());
    KyrDrwUpdateDependenciesServices::SetDrwProtocol(link.get(), 2);
    EXPECT_EQ(0, leaf->GetDrwUpdateStatus());
    EXPECT_EQ(std::vector<int>({1, 0}), gHookStatuses);

    KyrDrwUpdateDependenciesServices::SetDrwProtocol(link.get(), 1);
    gLink.fails = true;
    EXPECT_EQ(1, leaf->GetDrwUpdateStatus());
    // The answer was 1, yet the list has not grown: a status that comes from a failed link request
    // does not pass through the hook.
    EXPECT_EQ(2u, gHookStatuses.size());

    gLink.fails = false;
    gHookFails = true;
    ClearChecks();
    KyrOsmExternalServices::SetSynchronizeStatus(0, 0);
    // A failing hook does not change the answer. The synchronisation gives 0, the hook records it
    // and fails, and 0 is still returned along with one report.
    EXPECT_EQ(0, leaf->GetDrwUpdateStatus());
    EXPECT_EQ(std::vector<int>({1, 0, 0}), gHookStatuses);
    const std::vector<CheckReport> expected = {
        {"BOOL IS FALSE", "Error in virtual method _OnStatusRequest!", Source("KyrEDrwParmExtLinkDrwUpdate")}};
    EXPECT_EQ(expected, Checks());
}

// Through the drawing update's own question: under protocol 1 nothing is cached, under 2 the status is kept until
// the observable is initialised again.
TEST_F(DrawingUpdateObservables, ParameterLinkStatusesAreCachedByProtocol) {
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwParmLink, ParmLink>("DrwParmExtLink")));
    const struct {
        int protocol;
        int afterChange;
    } cases[] = {{1, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        KyrISpecObject_var link = drawing.Instanciate("DrwParmExtLink", nullptr, false);
        KyrDrwUpdateDependenciesServices::SetDrwProtocol(link.get(), c.protocol);
        KyrOsmExternalServices::SetSynchronizeStatus(1, 0);  // undecided: the feature's state decides
        // One observable is kept for the whole row and asked directly, since Status would drop the
        // very cache under test. Under protocol 2 it answers 1, still 1 after the feature changed,
        // and 0 once initialised; under protocol 1 the change shows at once.
        KyrIDrwUpdateObservable_var observable(link.get());
        link->SetUpToDate(1);
        EXPECT_EQ(1, observable->IsDrwUpToDate());
        link->SetUpToDate(0);
        EXPECT_EQ(c.afterChange, observable->IsDrwUpToDate());
        Init(link.get());
        EXPECT_EQ(0, observable->IsDrwUpToDate());
    }
}

// A connection depends on its connected datums in order; a count outside 1 to 3 or an element that is no
// observable is a failed check.
TEST_F(DrawingUpdateObservables, AConnectionDependsOnItsConnectedObservables) {
    const std::string source = Source("KyrEAnnGeometryConnectionDrwUpdate");
    // Components by kind ('d' a datum, 't' a text), and the positions (from 0) of those expected as dependencies.
    const struct {
        const char* name;
        std::string components;
        std::vector<size_t> dependencies;
        // A count out of range gives one report and no dependency at all, even when the elements
        // are usable: four datums yield an empty list. An unusable element costs only itself:
        // "tdt" gives two reports, one for each text, and keeps the datum.
        std::vector<CheckReport> checks;
    } cases[] = {
        {"one datum", "d", {0}, {}},
        {"three datums", "ddd", {0, 1, 2}, {}},
        {"four datums", "dddd", {}, {{"BOOL IS FALSE", "", source}}},
        {"no component", "", {}, {{"BOOL IS FALSE", "", source}}},
        {"an element that is no observable", "tdt",
         {1},
         {{"ON POINTER ", "NULL handler", source}, {"ON POINTER ", "NULL handler", source}}},
    };
    KyrTrace::SetActive("DRWUPDATE", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<KyrISpecObject_var> components;
        for (size_t i = 0; i < c.components.size(); ++i) {
            const std::string name = "Element." + std::to_string(i + 1);
            components.push_back(drawing.Instanciate(
                c.components[i] == 'd' ? "AnnReferencedGeometryDatum" : "DfDrwText", name.c_str(), false));
        }
        KyrISpecObject_var connection = Connection(components);
        auto* composite = Extension<KyrEAnnGeometryConnectionDrwUpdate>(connection.get());
        ASSERT_NE(nullptr, composite);
        ClearChecks();
        KyrTrace::ClearSessionOutput();
        std::vector<KyrBaseUnknown*> expected;
        for (size_t position : c.dependencies) expected.push_back(components[position]->GetImpl());
        EXPECT_EQ(expected, Impls(composite->GetListDependencies()));
        EXPECT_EQ(c.checks, Checks());
        const std::string out = KyrTrace::SessionOutput();
        for (size_t i = 0; i < c.dependencies.size(); ++i) {
            // Dependencies are numbered by their place in the result, not among the components.
            // For "tdt" the datum is the second component but the first dependency, so the line is
            // "dependency 1 : Element.2".
            const std::string line = "dependency " + std::to_string(i + 1) + " : Element." +
                                     std::to_string(c.dependencies[i] + 1) + "\n";
            EXPECT_NE(std::string::npos, out.find(line)) << out;
        }
        KyrListValKyrBaseUnknown_var list;
        // The connection itself serves as list entry; the filter is expected to return S_OK and
        // leave the list as it is, whatever became of the dependencies above.
        list.Append(KyrBaseUnknown_var(connection.get()));
        EXPECT_EQ(S_OK, composite->FilterDependencies(list));
        EXPECT_EQ(1, list.Size());
    }
    // Without connection: a failed check and no dependency.
    auto* bare = new KyrEAnnGeometryConnectionDrwUpdate;
    ClearChecks();
    EXPECT_EQ(0, bare->GetListDependencies().Size());
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "NULL handler", source}}), Checks());
    bare->Release();
}

// A constraint depends on its elements 3, 2 and 1 that are observables; under protocol 1 on none of them.
TEST_F(DrawingUpdateObservables, AConstraintDependsOnItsConstrainedObservablesByProtocol) {
    const std::string source = Source("KyrEDrwConstraintDrwUpdate");
    KyrISpecObject_var first = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.1", false);
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", "Text.1", false);
    KyrISpecObject_var third = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.3", false);
    KyrSmartPtr<ConstraintDRW> constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
    constraint->SetCstElement(1, first.get());
    constraint->SetCstElement(2, text.get());
    constraint->SetCstElement(3, third.get());
    KyrBaseUnknown* feature = static_cast<KyrSpecObject*>(constraint.get());
    auto* composite = Extension<KyrEDrwConstraintDrwUpdate>(feature);
    ASSERT_NE(nullptr, composite);
    ClearChecks();
    // The elements are taken from 3 down to 1, so the third comes first. The text at 2 is left out
    // without a report, unlike in a connection, where such an element is a failed check.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>({third->GetImpl(), first->GetImpl()}),
              Impls(composite->GetListDependencies()));
    EXPECT_TRUE(Checks().empty());

    first->SetUpToDate(0);
    // Called for its effect and not its answer: the datum's cache now holds the 0 just set, which
    // the constraint meets under protocol 2.
    Status(first.get());
    const struct {
        const char* name;
        int protocol;  // 0: unreadable
        HRESULT filter;
        // What remains in the list. A failing filter leaves both entries in place, yet the status
        // then counts none of them: the last two rows keep 2 and still answer 1, although the
        // first datum is not up to date.
        int kept;
        int status;
        std::vector<CheckReport> checks;
    } cases[] = {
        {"protocol 1 depends on nothing", 1, S_OK, 0, 1, {}},
        {"protocol 2 keeps its dependencies", 2, S_OK, 2, 0, {}},
        {"an unexpected protocol", 4, E_UNEXPECTED, 2, 1,
         {{"", "KyrAnnDrwUpdateAdapter::_GetProtocol returns an unexpected value!", source}}},
        {"an unreadable protocol", 0, E_UNEXPECTED, 2, 1, {{"BOOL IS FALSE", "", source}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each row, also to false, so a failure cannot carry over from the row before.
        KyrDrwUpdateDependenciesServices::SetDrwProtocolFailure(feature, c.protocol == 0);
        KyrDrwUpdateDependenciesServices::SetDrwProtocol(feature, c.protocol);
        KyrListValKyrBaseUnknown_var list;
        list.Append(KyrBaseUnknown_var(third.get()));
        list.Append(KyrBaseUnknown_var(first.get()));
        ClearChecks();
        EXPECT_EQ(c.filter, composite->FilterDependencies(list));
        EXPECT_EQ(c.kept, list.Size());
        // Compared before Status is called, as that runs the filter again and could add its
        // reports.
        EXPECT_EQ(c.checks, Checks());
        // The drawing update's status over what the filter leaves (nothing after a failure).
        EXPECT_EQ(c.status, Status(feature));
    }
}

// A proxy's connection listens to its datums: it records its dependency on each, each datum's update impacts it,
// and its status follows theirs, the referenced datum not being up to date after a computation until updated.
TEST_F(DrawingUpdateObservables, AProxysConnectionListensToItsDatums) {
    KyrISpecObject_var d1 = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.1", false);
    KyrISpecObject_var d2 = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.2", false);
    KyrISpecObject_var connection = Connection({d1, d2});
    KyrIDrwUpdateListener_var listener(connection.get());
    KyrIDrwUpdateObservable_var observable(connection.get());
    ASSERT_TRUE(listener);
    ASSERT_TRUE(observable);

    // The recorded dependencies are not cleared by this test, so the new ones are found from this
    // position on. Each is a pair of the listener and what it listens to.
    const size_t before = KyrDrwUpdateToolbox::Dependencies().size();
    EXPECT_EQ(S_OK, listener->AddUpdateDependencies());
    const auto& recorded = KyrDrwUpdateToolbox::Dependencies();
    ASSERT_EQ(before + 2, recorded.size());
    EXPECT_EQ(connection->GetImpl(), recorded[before].first);
    EXPECT_EQ(d1->GetImpl(), recorded[before].second);
    EXPECT_EQ(d2->GetImpl(), recorded[before + 1].second);

    for (const KyrISpecObject_var& datum : {d1, d2})
        EXPECT_EQ(S_OK, Observable(datum.get())->AddUpdateImpact(listener.get()));
    // Adding the same listener twice returns S_FALSE and stores nothing new, as the single entry
    // checked below shows. Removing follows the same pattern further down: S_OK once, then
    // S_FALSE.
    EXPECT_EQ(S_FALSE, Observable(d1.get())->AddUpdateImpact(listener.get()));
    auto* leaf = Extension<KyrCompLeafDrwUpdateAdapter>(d1.get());
    ASSERT_NE(nullptr, leaf);
    EXPECT_EQ(std::vector<KyrBaseUnknown*>({connection->GetImpl()}), leaf->GetUpdateImpacts());

    d1->SetUpToDate(1);
    d2->SetUpToDate(1);
    EXPECT_EQ(1, observable->IsDrwUpToDate());
    // The second datum is computed again: it is not up to date until updated, and the connection hears it.
    d2->SetUpToDate(0);
    // This clears the datum's cache and not the connection's, which is why the connection still
    // answers 1. It recomputes only after it is told, by OnUpdateStatusChanged or by
    // OnCacheInvalid; both take the observable that changed, and the null one below is refused.
    Init(d2.get());
    EXPECT_EQ(1, observable->IsDrwUpToDate());  // cached until told
    EXPECT_EQ(S_OK, listener->OnUpdateStatusChanged(Observable(d2.get()).get()));
    EXPECT_EQ(0, observable->IsDrwUpToDate());
    d2->SetUpToDate(1);
    Init(d2.get());
    EXPECT_EQ(S_OK, listener->OnCacheInvalid(Observable(d2.get()).get()));
    EXPECT_EQ(1, observable->IsDrwUpToDate());

    EXPECT_EQ(S_OK, Observable(d1.get())->RemoveUpdateImpact(listener.get()));
    EXPECT_EQ(S_FALSE, Observable(d1.get())->RemoveUpdateImpact(listener.get()));
    EXPECT_EQ(E_INVALIDARG, listener->OnUpdateStatusChanged(nullptr));
}

// The datum as the drawing update sees it after a computation of its geometry: not up to date, and so the
// connection that depends on it, until the datum is updated.
TEST_F(DrawingUpdateObservables, AComputedDatumIsNotUpToDateUntilUpdated) {
    KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
    // The geometry to compute is a single cell at (1, 2, 3), reached through a part placed in the
    // product with a shift of 10 along the third axis.
    access->AppendCell(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(1, 2, 3))).get());
    KyrBaseUnknown_var product = KyrPLMStructure::NewReference("Product");
    KyrBaseUnknown_var part = KyrPLMStructure::NewReference("Part");
    KyrBaseUnknown_var instance = KyrPLMStructure::NewInstance(
        product.get(), part.get(), "Part.1", KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
    PLMIOmbVirtualObjectDescriptor_var context = KyrPLMStructure::NewDescriptor({}, nullptr, product.get());
    PLMIOmbVirtualObjectDescriptor_var target = KyrPLMStructure::NewDescriptor({instance.get()}, access.get());
    KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", "Datum.1", false);
    KyrISpecObject_var connection = Connection({datum});
    datum->SetUpToDate(1);
    ASSERT_EQ(1, Status(datum.get()));
    ASSERT_EQ(1, Status(connection.get()));

    ASSERT_EQ(S_OK, KyrIAnnReferencedGeometryDatum_var(datum.get())->ComputeReferencedGeometry(context.get(),
                                                                                                target.get()));
    // The datum is asked first in each pair: Status renews its cached answer, so the connection,
    // whose own cache is dropped next, reads the present state. No notification is sent in this
    // test.
    EXPECT_EQ(0, Status(datum.get()));
    EXPECT_EQ(0, Status(connection.get()));
    datum->Update();
    EXPECT_EQ(1, Status(datum.get()));
    EXPECT_EQ(1, Status(connection.get()));
}
