// The export data of the drafting objects other than dimensions, for a drawing's 2D-layout export: annotations
// and leaders, texts, associative orientations and positions, dimension early objects and parameter links.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwParmIntLinkStandIn.h"
#include "KyrDrwParmLinksStandIn.h"
#include "KyrISpecAttrAccess.h"
#include "KyrITlvPDFExportData.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrTrace.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionFixture.h"
#include "ProductProxies.h"

namespace {
// The third field of a CheckReport: the source that raised it. The cases below compare whole
// reports, so an error raised by another adapter would not match.
const char* const kOrientation = "Velmora\\Quillmark.m\\src\\KyrEDrwAssocOriPDFExportData";
const char* const kPosition = "Velmora\\Quillmark.m\\src\\KyrEDrwAssocPosTlvPDFExportData";
const char* const kText = "Velmora\\Quillmark.m\\src\\KyrEDrwTextTlvPDFExportData";
const char* const kLink = "Velmora\\Quillmark.m\\src\\KyrEDrwParmIntLinkTlvPDFExportData";

// An address as the traces print it: its low 32 bits in upper-case hexadecimal.
std::string Hex(const void* object) {
    char text[16];
    // No leading zeros are printed: a low half of 0x00A1B2C3 gives "A1B2C3". Eight digits and the
    // terminator are the longest result, well within the buffer.
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(object)));
    return text;
}
}  // namespace

// Exports one object through its KyrITlvPDFExportData interface, with an association table and an
// export context that belong to the fixture. Tests that run a table of cases replace both for each
// case, because statuses, associations and call counts would otherwise carry over.
class OtherExportData : public VelmoraTest {
protected:
    // Without a context the adapter still gets the association table, but an empty context handle.
    HRESULT Export(KyrBaseUnknown* copy, bool withContext = true) {
        KyrITlvPDFExportData_var data(copy);
        EXPECT_TRUE(data);
        // EXPECT_TRUE records the failure and goes on, and the fatal ASSERT macros need a void
        // function, so this return keeps a missing adapter from being dereferenced.
        if (!data) return E_NOINTERFACE;
        KyrITlvExportContext_var handle;
        if (withContext) handle = KyrITlvExportContext_var(static_cast<KyrITlvExportContext*>(context.get()));
        return data->ExportData(&associations, handle);
    }
    static bool HasConnection(KyrBaseUnknown* object) {
        KyrBaseUnknown_var connection;
        // The query's own result is dropped: only the handle decides, and it starts out null.
        KyrAnnModelToolbox::GetGeometryConnection(object, connection);
        return connection != nullptr;
    }
    // The caller gets a handle by value; in calls such as NewConnection().get() that temporary
    // lives until the whole statement ends, long enough for the toolbox call to use the pointer.
    KyrBaseUnknown_var NewConnection() { return KyrBaseUnknown_var(drawing.MakeFeature("TestElement", nullptr, false).get()); }

    // Declared first, so destroyed last: the context and the associations let go of what they hold
    // before the drawing goes.
    TestDrawing drawing;
    KyrBaseUnknown_Associations associations;
    KyrSmartPtr<KyrTlvExportContext> context = KyrAdopt(new KyrTlvExportContext);
};

TEST_F(OtherExportData, AnnotationsAndLeadersDropTheirGeometryConnection) {
    for (const char* type : {"DrwAnnotation", "DrwLeader"}) {
        SCOPED_TRACE(type);
        KyrISpecObject_var copy = drawing.MakeFeature(type);
        ASSERT_TRUE(copy);
        EXPECT_EQ(S_OK, Export(copy.get(), false));  // no connection: nothing to do, the arguments unused
        // A new connection is set before each export that should find one, since the export before
        // it left the copy without.
        ASSERT_EQ(S_OK, KyrAnnModelToolbox::SetGeometryConnection(copy.get(), NewConnection().get()));
        EXPECT_EQ(S_OK, Export(copy.get(), false));
        EXPECT_FALSE(HasConnection(copy.get()));
        // The removal's own answer is the call's.
        ASSERT_EQ(S_OK, KyrAnnModelToolbox::SetGeometryConnection(copy.get(), NewConnection().get()));
        // The failure is chosen by function name and would hit the test's own setup too, so it is
        // switched on only after the connection is set and switched off before the next type's
        // turn.
        KyrAnnModelToolbox::SetFailing("SetGeometryConnection");
        EXPECT_EQ(E_FAIL, Export(copy.get()));
        // A refused removal leaves the connection in place, and its E_FAIL comes back unchanged.
        EXPECT_TRUE(HasConnection(copy.get()));
        KyrAnnModelToolbox::SetFailing(nullptr);
        // The failing export did receive the context, so zero calls shows that these objects ask
        // for no status. The count covers both types, as the context is not replaced here.
        EXPECT_EQ(0, context->Calls());
    }
    // The E_FAIL above is passed on silently: no check report goes with it.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(OtherExportData, TextsRunTheirMediatorFirst) {
    // The mediator is attached to the type, not to one object, so the text without a mediator has
    // to be exported before Attach.
    KyrISpecObject_var plain = drawing.MakeFeature("DrwText", "plain");
    ASSERT_EQ(S_OK, KyrAnnModelToolbox::SetGeometryConnection(plain.get(), NewConnection().get()));
    EXPECT_EQ(S_OK, Export(plain.get()));
    EXPECT_TRUE(HasConnection(plain.get()));  // no mediator: the connection stays

    ASSERT_EQ(S_OK, KyrDrwParmLinksStandIn::Attach("DrwText"));
    // "update" is what the mediator answers, "answer" what the export returns. They differ on
    // failure: the mediator's E_FAIL becomes E_UNEXPECTED with one report, and the connection is
    // still there, which shows that the mediator runs before the removal.
    struct Case {
        const char* name;
        HRESULT update;
        HRESULT answer;
        bool keeps;
        std::vector<CheckReport> reports;
    } cases[] = {
        {"the mediator succeeds: the connection goes", S_OK, S_OK, false, {}},
        {"the mediator fails: the connection stays", E_FAIL, E_UNEXPECTED, true, {{"BOOL IS FALSE", "", kText}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes its own text, so neither the connection nor the mediator's status is
        // left over from the case before.
        KyrISpecObject_var text = drawing.MakeFeature("DrwText", "text");
        ASSERT_EQ(S_OK, KyrAnnModelToolbox::SetGeometryConnection(text.get(), NewConnection().get()));
        KyrDrwParmLinksOf(text.get()).updateStatus = c.update;
        EXPECT_EQ(c.answer, Export(text.get()));
        EXPECT_EQ(c.keeps, HasConnection(text.get()));
        EXPECT_EQ(c.reports, Checks());
        // Reports pile up until cleared; without this a case would be compared with its
        // predecessor's reports as well.
        ClearChecks();
    }
}

// The orientation of the copy, of its source, and the reference it follows.
class OrientationExport : public OtherExportData {
protected:
    // "elsewhere" is what the copy follows, and the object whose export status counts. "reference"
    // belongs to the source orientation only and is given no status.
    void SetUp() override {
        OtherExportData::SetUp();
        reference = KyrBaseUnknown_var(drawing.MakeFeature("TestElement", "reference", false).get());
        elsewhere = KyrBaseUnknown_var(drawing.MakeFeature("TestElement", "elsewhere", false).get());
    }
    void TearDown() override {
        // The handles are released before the base class tears down, so they keep no feature alive
        // through it.
        reference = elsewhere = nullptr;
        OtherExportData::TearDown();
    }
    KyrBaseUnknown_var reference, elsewhere;
};

TEST_F(OrientationExport, WaitsForItsReferenceThenRefreshesOnIt) {
    struct Case {
        const char* name;
        bool hasReference, withContext, withSource;
        int status;  // of the reference; -1: not set (the preset 1 stays)
        bool callFails, refreshFails;
        HRESULT answer;
        // The arguments recorded by the copy, one entry per call: {1} is a single refresh with
        // flag 1, {0} a single destruction with argument 0, {} no call at all.
        std::vector<int> refreshes, destructions;
        std::vector<CheckReport> reports;
    } cases[] = {
        {"no context", true, false, true, 0, false, false, E_FAIL, {}, {}, {{"ON POINTER ", "NULL handler", kOrientation}}},
        {"no reference: destroyed without asking", false, true, true, 0, false, false, S_OK, {}, {0}, {}},
        {"the reference undecided: wait", true, true, true, 2, false, false, S_FALSE, {}, {}, {}},
        {"the reference failed", true, true, true, 1, false, false, E_FAIL, {}, {}, {}},
        {"the reference unanswered: its preset 1", true, true, true, -1, false, false, E_FAIL, {}, {}, {}},
        {"the status call fails", true, true, true, 0, true, false, E_FAIL, {}, {}, {{"BOOL IS FALSE", "", kOrientation}}},
        {"no source", true, true, false, 0, false, false, E_FAIL, {}, {}, {{"ON POINTER ", "NULL handler", kOrientation}}},
        {"exported: refreshed on it", true, true, true, 0, false, false, S_OK, {1}, {}, {}},
        {"a failed refresh destroys it", true, true, true, 0, false, true, S_OK, {1}, {0},
         {{"", "Impossible to refresh the Associative orientation -> It will be destroyed", kOrientation}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A context remembers statuses, failures and its call count, so the case with status -1
        // would find an earlier case's value in a shared one.
        context = KyrAdopt(new KyrTlvExportContext);
        associations = KyrBaseUnknown_Associations();
        auto copy = KyrAdopt(new KyrDrwAssociativeOrientation(c.hasReference ? elsewhere.get() : nullptr, 0));
        auto source = KyrAdopt(new KyrDrwAssociativeOrientation(reference.get(), 0));
        // The source goes first and its copy second. Without this pair the export can't get from
        // the copy back to its source, which is the "no source" case.
        if (c.withSource) associations.Associate(static_cast<KyrISpecObject*>(source.get()), static_cast<KyrISpecObject*>(copy.get()));
        // With -1 nothing is set, and the context leaves its caller's preset of 1 standing, which
        // reads as a failed reference.
        if (c.status >= 0) context->SetStatus(elsewhere.get(), c.status);
        if (c.callFails) context->FailFor(elsewhere.get());
        copy->refreshFails = c.refreshFails;
        EXPECT_EQ(c.answer, Export(static_cast<KyrISpecObject*>(copy.get()), c.withContext));
        // A refresh that fails is recorded too: the last case expects refreshes {1} and then
        // destructions {0}, and the export still answers S_OK.
        EXPECT_EQ(c.refreshes, copy->refreshFlags);
        EXPECT_EQ(c.destructions, copy->destructions);
        // One status call whenever there is both a reference and a context. The "no source" case
        // also counts one, so the status is asked before the source is looked up.
        EXPECT_EQ(c.hasReference && c.withContext ? 1 : 0, context->Calls());
        EXPECT_EQ(c.reports, Checks());
        ClearChecks();
    }
}

TEST_F(OrientationExport, TracesNameTheCopyAndItsReferenceByAddress) {
    // The trace is on for as long as this object lives, here to the end of the test.
    ScopedTrace on("DRW_AnnAssocDatumTool");
    KyrTrace::ClearSessionOutput();
    auto copy = KyrAdopt(new KyrDrwAssociativeOrientation(elsewhere.get(), 0));
    // Status 2 leads to the branch that prints the "Wait and see" line expected last.
    context->SetStatus(elsewhere.get(), 2);
    EXPECT_EQ(S_FALSE, Export(static_cast<KyrISpecObject*>(copy.get())));
    const std::string& out = KyrTrace::SessionOutput();
    // GetImpl is used because the trace prints the implementation's address, which can differ from
    // that of an interface pointer. The newline closes the number, so a longer address that starts
    // with the same digits does not match.
    EXPECT_NE(std::string::npos, out.find("@=" + Hex(static_cast<KyrISpecObject*>(copy.get())->GetImpl()) + "\n"))
        << out;
    EXPECT_NE(std::string::npos, out.find("The AssocOrient reference is : name="));
    EXPECT_NE(std::string::npos, out.find("@=" + Hex(elsewhere->GetImpl()) + "\n")) << out;
    EXPECT_NE(std::string::npos, out.find("The AssocOrient reference export status is still undefined. Wait and see...\n"));
}

// Positions share this fixture for its two references: the copy stands on "elsewhere", its source
// on "reference".
TEST_F(OrientationExport, PositionsWaitForBothReferencesThenRebind) {
    KyrBaseUnknown_var second(drawing.MakeFeature("TestElement", "second", false).get());
    struct Case {
        const char* name;
        bool hasFirst, hasSecond, withContext, withSource;
        int first, secondStatus;  // -1: not set (the preset 1 stays)
        bool firstFails, secondFails, rebindFails;
        HRESULT answer;
        bool rebound;
        int destructions;
        // A failing status call on the first reference leaves a report; the same failure on the
        // secondary one gives E_FAIL with no report.
        std::vector<CheckReport> reports;
    } cases[] = {
        {"no context", true, true, false, true, 0, 0, false, false, false, E_FAIL, false, 0,
         {{"ON POINTER ", "NULL handler", kPosition}}},
        {"no first reference: destroyed without asking", false, true, true, true, 0, 0, false, false, false, S_OK,
         false, 1, {}},
        {"the first undecided: wait", true, true, true, true, 2, 0, false, false, false, S_FALSE, false, 0, {}},
        {"the first failed", true, true, true, true, 1, 0, false, false, false, E_FAIL, false, 0, {}},
        {"the first's status call fails", true, true, true, true, 0, 0, true, false, false, E_FAIL, false, 0,
         {{"BOOL IS FALSE", "", kPosition}}},
        {"the secondary undecided: wait, nothing changed", true, true, true, true, 0, 2, false, false, false, S_FALSE,
         false, 0, {}},
        {"the secondary failed", true, true, true, true, 0, 1, false, false, false, E_FAIL, false, 0, {}},
        {"the secondary unanswered: its preset 1, not the first's 0", true, true, true, true, 0, -1, false, false,
         false, E_FAIL, false, 0, {}},
        {"the secondary's status call fails", true, true, true, true, 0, 0, false, true, false, E_FAIL, false, 0, {}},
        {"both exported: re-bound", true, true, true, true, 0, 0, false, false, false, S_OK, true, 0, {}},
        {"no secondary: re-bound on the first alone", true, false, true, true, 0, 0, false, false, false, S_OK, true,
         0, {}},
        {"no source", true, false, true, false, 0, 0, false, false, false, E_FAIL, false, 0,
         {{"ON POINTER ", "NULL handler", kPosition}}},
        {"a failed re-binding destroys it", true, false, true, true, 0, 0, false, false, true, S_OK, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context = KyrAdopt(new KyrTlvExportContext);
        associations = KyrBaseUnknown_Associations();
        auto copy = KyrAdopt(new KyrDrwAssociativePosition(c.hasFirst ? elsewhere.get() : nullptr,
                                                           KyrAssPositioningFollow, KyrAssProjectingLocal));
        if (c.hasSecond) copy->SetSecond(second.get());
        // The copy and its source start on different points, (1, 2) and (30, -4), so the point
        // read back afterwards tells whether the source's was taken over.
        copy->SetPoint(1.0, 2.0);
        auto source = KyrAdopt(new KyrDrwAssociativePosition(reference.get(), KyrAssPositioningFollow,
                                                             KyrAssProjectingLocal));
        source->SetPoint(30.0, -4.0);
        if (c.withSource) associations.Associate(static_cast<KyrISpecObject*>(source.get()), static_cast<KyrISpecObject*>(copy.get()));
        if (c.first >= 0) context->SetStatus(elsewhere.get(), c.first);
        // Each reference has its own status. With the first at 0 and the secondary at -1 the
        // answer is E_FAIL, so the secondary's status starts again from 1 rather than from the
        // first's 0.
        if (c.secondStatus >= 0) context->SetStatus(second.get(), c.secondStatus);
        if (c.firstFails) context->FailFor(elsewhere.get());
        if (c.secondFails) context->FailFor(second.get());
        // Set on the copy, not on its source: it is the copy's references that are set again.
        copy->referencesFail = c.rebindFails;
        EXPECT_EQ(c.answer, Export(static_cast<KyrISpecObject*>(copy.get()), c.withContext));
        KyrBaseUnknown_var first, secondary;
        copy->GetReferences(first, secondary);
        KyrMathPoint2D point;
        copy->GetPoint(point);
        // A re-binding that fails has still been tried, so it records its mode 0 like a successful
        // one; cases that stop earlier record none.
        EXPECT_EQ(c.rebound || c.rebindFails ? std::vector<int>{0} : std::vector<int>{}, copy->referenceModes);
        // Re-bound copies must have the source's point, and waiting or failed ones their old
        // point. The two cases that end in destruction with S_OK match neither branch, so their
        // point is left unchecked.
        if (c.rebound) {
            // The copy stays on its own reference: only the point comes from the source, not the
            // element the source is placed on.
            EXPECT_EQ(elsewhere->GetImpl(), first->GetImpl());
            EXPECT_EQ(c.hasSecond, secondary != nullptr);
            // The point is set exactly once, with flag 1.
            EXPECT_EQ(std::vector<int>{1}, copy->pointFlags);
            EXPECT_DOUBLE_EQ(30.0, point.GetX());
            EXPECT_DOUBLE_EQ(-4.0, point.GetY());
        } else if (c.answer != S_OK || c.destructions == 0) {
            EXPECT_DOUBLE_EQ(1.0, point.GetX());  // the point unchanged
            EXPECT_TRUE(copy->pointFlags.empty());
        }
        EXPECT_EQ(static_cast<size_t>(c.destructions), copy->destructions.size());
        // Each destruction recorded must have both arguments 0; the size check above makes sure
        // that a missing one is noticed.
        for (const auto& destruction : copy->destructions) EXPECT_EQ(std::make_pair(0, 0), destruction);
        EXPECT_EQ(c.reports, Checks());
        ClearChecks();
    }
}

// The early object of a dimension waits for the components of the geometry connection "DimInst" links.
class EarlyExport : public TestDimensionFixture {
protected:
    HRESULT Export() {
        // The export is asked of the dimension's early object, not of the dimension feature
        // itself.
        KyrITlvPDFExportData_var data(dimension.dimensionEarly.get());
        EXPECT_TRUE(data);
        return data ? data->ExportData(&associations, KyrITlvExportContext_var(context.get())) : E_NOINTERFACE;
    }
    void Link(KyrISpecObject* linked) {
        // Every call writes the same slot, the constraint slot of the "DimInst" block, so the
        // direct connection and then the proxy take the place of what was linked before. A failed
        // ASSERT here leaves only this helper, not the test that called it.
        KyrIEarlySpec* early = Dimension("DimInst");
        ASSERT_EQ(S_OK, early->SetLink(KyrISpecObject_var(linked), DimensionInstanceBlock.Constraint().SlotIndex, 0, 0));
    }
    KyrBaseUnknown_Associations associations;
    KyrSmartPtr<KyrTlvExportContext> context = KyrAdopt(new KyrTlvExportContext);
};

TEST_F(EarlyExport, WaitsForTheConnectionsComponents) {
    // No geometry connection linked: done at once.
    EXPECT_EQ(S_OK, Export());
    // A linked object that is no geometry connection counts like no link at all: S_OK, and no
    // status is asked.
    KyrISpecObject_var other = drawing.MakeFeature("TestElement", "not a connection", false);
    Link(other.get());
    EXPECT_EQ(S_OK, Export());
    // Covers both exports above, which share this context.
    EXPECT_EQ(0, context->Calls());

    // A direct connection of three datums, and a proxy of a product's 3D annotation of three edges, made by a
    // 2D-layout view of the drawing (its three datums computed from the edges).
    KyrISpecObject_var direct = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    for (int i = 0; i < 3; ++i) {
        KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
        ASSERT_EQ(S_OK, KyrISpecAttrAccess_var(direct.get())
                            ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                            datum.get(), 0));
    }
    ProductProxies product(drawing, 3);
    KyrIAnnAssAnnotation_var annotation = product.Annotation(3);
    KyrIAnnGeometryConnection_var proxy = product.Proxy(annotation.get());
    ASSERT_TRUE(proxy);
    // Drops whatever the setup reported, so the check at the end of the test speaks for the
    // exports below only.
    ClearChecks();
    struct Case {
        const char* name;
        // One status per component, in list order. With {0, 2, 2} the first component answers 0,
        // the second answers 2 and ends the walk with S_FALSE after two calls; the third is not
        // asked. A status of 1 does not stop it, unlike for orientations and positions.
        std::vector<int> statuses;
        HRESULT answer;
        int calls;
    } cases[] = {
        {"all exported", {0, 0, 0}, S_OK, 3},
        {"failed ones are no error", {1, 0, 1}, S_OK, 3},
        {"the first undecided stops the call", {0, 2, 2}, S_FALSE, 2},
    };
    // Both kinds of connection must behave alike; GetImpl brings the proxy to the same pointer
    // type as the direct one.
    for (KyrBaseUnknown* connection : {static_cast<KyrBaseUnknown*>(direct.get()), proxy->GetImpl()}) {
        SCOPED_TRACE(connection == proxy->GetImpl() ? "a proxy" : "a direct connection");
        Link(KyrISpecObject_var(connection).get());
        KyrListValKyrBaseUnknown_var components;
        KyrIAnnGeometryConnection_var(connection)->GetGeometries(components);
        // The case tables hold three statuses, so another size would make the indexing below run
        // past them or miss some.
        ASSERT_EQ(3, components.Size());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            context = KyrAdopt(new KyrTlvExportContext);
            // The component list counts from 1 and the vector from 0: component 1 takes
            // statuses[0].
            for (int i = 1; i <= components.Size(); ++i)
                context->SetStatus(components[i].get(), c.statuses[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(c.answer, Export());
            EXPECT_EQ(c.calls, context->Calls());
            // Together with the total above, this shows that the components asked are the first
            // ones in list order, each of them once.
            for (int i = 1; i <= c.calls; ++i) EXPECT_EQ(1, context->CallsFor(components[i].get()));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(OtherExportData, ParameterLinksForgetAParameterThatIsGone) {
    KyrISpecObject_var orphan = drawing.Instanciate("DrwParmIntLink", nullptr, false);
    EXPECT_EQ(E_UNEXPECTED, Export(orphan.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kLink}}), Checks());
    ClearChecks();

    ASSERT_EQ(S_OK, KyrDrwParmIntLinkStandIn::Attach());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmIntLinkLinkToParm();
    for (bool resolves : {true, false}) {
        SCOPED_TRACE(resolves ? "the parameter resolves" : "the parameter is gone");
        KyrISpecObject_var link = drawing.Instanciate("DrwParmIntLink", nullptr, false);
        KyrISpecAttrAccess_var access(link.get());
        KyrISpecObject_var parameter = drawing.MakeFeature("KnowledgeParameter", "parameter", false);
        ASSERT_EQ(S_OK, access->SetLink(key, parameter.get()));
        if (!resolves) {
            // The parameter is deleted after it was linked, so the link still carries a value that
            // leads nowhere when the export starts.
            ASSERT_EQ(S_OK, KyrAnnModelToolbox::DeleteSpec(parameter.get()));
        }
        // Both rounds answer S_OK: a parameter that is gone is cleaned up, not treated as an
        // error.
        EXPECT_EQ(S_OK, Export(link.get()));
        KyrBaseUnknown_var kept = KyrAdopt(access->GetLink(key));
        EXPECT_EQ(resolves, kept != nullptr);
        // A null link alone could just mean that its target was deleted. That the attribute no
        // longer has a value shows that the export cleared it.
        EXPECT_EQ(resolves, access->IsValuated(key));
        EXPECT_TRUE(Checks().empty());
    }
}
