// The selection-set facade on selections of one view: the set it makes and the dimension connection it asks
// the view for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwView.h"
#include "KyrICst.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrTrace.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The facade's check reports carry this source string, and the expected reports below are compared
// with it in full, so it must match exactly.
const char* const kSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade";

// Fixture whose tests fill a selection list and build facades from it. Member order matters
// because destruction runs in reverse: the list of raw pointers goes first, then the selections it
// points to, then the lines, and the drawing last.
class SelectionSetFacade : public VelmoraTest {
protected:
    // The views are their own presentation context, and their connections of distances are the dimensional
    // constraints their own legacy services make among the view's features.
    std::vector<KyrBaseUnknown*> ViewFeatures() const {
        std::vector<KyrBaseUnknown*> listed;
        KyrISpecAttrAccess_var access(drawing.view.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("_FtrList"));
        // The list counts from 1. A feature that cannot be fetched is kept as null, so the size of
        // the result still equals the list size. The pointers are for identity comparison only.
        for (int i = 1; i <= access->GetListSize(key.get()); ++i) {
            KyrISpecObject_var feature = KyrAdopt(access->GetSpecObject(key.get(), i));
            listed.push_back(feature ? feature->GetImpl() : nullptr);
        }
        return listed;
    }
    // Adds a horizontal line from (0, y) to (10, y), picked at its midpoint (5, y). The fixture
    // keeps ownership of the selection returned.
    KyrAnnSelection* Select(const TestDrawing& in, double y) {
        auto line = KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0.0, y}, {10.0, y}))));
        elements.push_back(line);
        const KyrMathPoint2D pick(5.0, y);
        owned.push_back(std::make_unique<KyrAnnSelection>(
            KyrIAnn2DPresentationContext_var(in.view.get()).get(), line.get(), &pick, 0));
        // Taken as 3D elements, whose connector result is 1.
        owned.back()->SetType(1);
        // The list takes a plain pointer. Growing the vector moves only the unique_ptrs, not the
        // selections, so addresses already in the list stay valid.
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // The facade's connection of a distance dimension with no connectors given.
    static HRESULT CreateForDistance(const KyrIAnnSelectionSetFacade_var& facade, int& flag,
                                     KyrIAnnGeometryConnection_var& connection) {
        const KyrAnnDescription description(0);
        const KyrIDrwConnector_var connectors[3];
        return facade->CreateGeometryConnection(KyrDrwDimType(0), connectors, description, flag, connection);
    }
    // Builds a new facade from the list as it stands at the call, so selections must be added
    // first. The result is empty when the list is refused.
    KyrIAnnSelectionSetFacade_var Facade() const {
        return KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    }

    TestDrawing drawing;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};

TEST_F(SelectionSetFacade, AnEmptyListIsRefusedBeforeAnyTraceScope) {
    KyrTrace::SetActive("Ann_Expert", 1);
    EXPECT_FALSE(Facade());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // The trace is switched on, yet the creating method leaves no entry: the check on the empty
    // list fails before its scope opens.
    EXPECT_EQ(std::string::npos, KyrTrace::SessionOutput().find("s_CreateInstance"));
}

TEST_F(SelectionSetFacade, SelectionsOfOneViewMakeALocalSetWhoseViewMakesTheConnection) {
    // Nothing is cleared between passes, so selections and constraints both accumulate: pass 2
    // works on two selections and finds two features, the second made in that pass.
    for (int count = 1; count <= 3; ++count) {
        Select(drawing, count * 2.0);
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade) << count;
        EXPECT_EQ(SelectionSetLocal, facade->GetSelectionSetType());
        int flag = 0;
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection));
        // The flag starts at 0, so the 1 was written during the call; it is the connector result
        // of the type set in Select.
        EXPECT_EQ(1, flag);
        ASSERT_TRUE(connection);
        // One constraint more among the view's features, made by the view's factory under it: the connection,
        // a distance on one element per selection.
        const std::vector<KyrBaseUnknown*> features = ViewFeatures();
        ASSERT_EQ(static_cast<size_t>(count), features.size());
        // The newest constraint is last in the list. Implementations are compared because
        // interface pointers to one object may differ.
        EXPECT_EQ(features.back(), connection->GetImpl());
        KyrICst_var made(connection.get());
        ASSERT_TRUE(made);
        EXPECT_EQ(2, made->GetCstType());
        for (int i = 1; i <= 3; ++i) {
            KyrBaseUnknown_var element = made->GetCstElement(i);
            // With two selections, elements 1 and 2 are present and element 3 is null.
            EXPECT_EQ(i <= count, element != nullptr) << count << " " << i;
        }
        KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(connection.get())->GetFather());
        ASSERT_TRUE(father);
        EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SelectionSetFacade, ASecondSelectionInAnotherViewIsRefused) {
    TestDrawing other("Drawing2");
    // This refusal shows only in the trace and makes no check report, so tracing has to be on
    // before the facade is asked for.
    KyrTrace::SetActive("Ann_Expert", 1);
    Select(drawing, 0.0);
    Select(other, 4.0);
    EXPECT_FALSE(Facade());
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("ERROR : Selections must have the same View"));
    EXPECT_TRUE(Checks().empty());
}

// Three refusals that differ in what they report: a null first selection fails a pointer check, a
// null after a valid selection is refused silently, and a selection without context gives two
// reports.
TEST_F(SelectionSetFacade, NullSelectionsAndSelectionsWithoutViewAreRefused) {
    selections.Append(nullptr);
    EXPECT_FALSE(Facade());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    ClearChecks();

    // Starts from a fresh list; otherwise the null from the case above would still come first and
    // hide the one under test.
    selections = KyrListPtrKyrAnnSelection();
    Select(drawing, 0.0);
    selections.Append(nullptr);
    EXPECT_FALSE(Facade());
    EXPECT_TRUE(Checks().empty());

    KyrAnnSelection withoutView(nullptr, elements[0].get(), nullptr, 0);
    selections = KyrListPtrKyrAnnSelection();
    selections.Append(&withoutView);
    EXPECT_FALSE(Facade());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource},
                                        {"BOOL IS FALSE", "", kSource}}),
              Checks());
}

TEST_F(SelectionSetFacade, AProviderThatFailsOrAViewThatProvidesNothing) {
    Select(drawing, 0.0);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    // Set after the facade exists: the view is asked only when a connection is requested, so its
    // failure reaches the caller as E_FAIL and not as a refused set.
    dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())->SetRefusingConstraints(true);
    EXPECT_EQ(E_FAIL, CreateForDistance(facade, flag, connection));
    // The connector result the view wrote stays.
    EXPECT_EQ(1, flag);
    EXPECT_FALSE(connection);
    // Connections by annotation type name are not made by views.
    EXPECT_EQ(E_NOTIMPL, facade->CreateGeometryConnection("Text", connection));
    EXPECT_EQ(E_NOTIMPL, facade->ModifyGeometryConnection("Text", nullptr));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SelectionSetFacade, FourSelectionsMakeASetButNoDimensionConnection) {
    for (int i = 0; i < 4; ++i) Select(drawing, i * 2.0);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_UNEXPECTED,
              CreateForDistance(facade, flag, connection));
    // Unlike a failure inside the view, which leaves 1, this refusal leaves -1. The empty feature
    // list below shows that no constraint was made.
    EXPECT_EQ(-1, flag);
    EXPECT_TRUE(ViewFeatures().empty());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}
}  // namespace

namespace {
// A presentation context that is no view: it answers nothing but its kind and, when given one, its document.
class BareContext : public KyrIAnn2DPresentationContext, public KyrILinkableObject {
public:
    explicit BareContext(KyrBaseUnknown* document = nullptr, bool linkable = true)
        : _document(document), _linkable(linkable) {}
    // Each interface is returned through its own cast, since the two bases lie at different
    // addresses and a void pointer cannot be adjusted later. With _linkable false the linkable
    // interface is withheld, although the class still derives from it.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrILinkableObject && _linkable) return static_cast<KyrILinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    KyrBaseUnknown* GetDocument() override {
        // The caller adopts the returned pointer, so it needs a reference of its own. Without a
        // document the result is null and nothing is counted.
        if (_document) _document->AddRef();
        return _document.get();
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }

private:
    KyrBaseUnknown_var _document;
    bool _linkable;
};

TEST_F(SelectionSetFacade, AViewThatProvidesNoConnectionIsUnexpected) {
    // The selections' context provides no connection.
    KyrILinkableObject_var linkable(drawing.view.get());
    // A real document gives the bare context a root, so the set is made and the failure comes only
    // when the connection is requested.
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    KyrIAnn2DPresentationContext_var bare =
        KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new BareContext(document.get())));
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    KyrAnnSelection selection(bare.get(), line.get(), nullptr, 0);
    selections.Append(&selection);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    EXPECT_EQ(E_UNEXPECTED,
              CreateForDistance(facade, flag, connection));
    EXPECT_EQ(-1, flag);
    EXPECT_FALSE(connection);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(SelectionSetFacade, AViewWithoutRootIsRefused) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    struct Case {
        const char* what;
        bool linkable;
    };
    // Both cases end without a root, one through a null document and the other through a missing
    // interface, and must give the same two reports.
    for (Case c : {Case{"a view in no document", true}, Case{"a view that is no linkable object", false}}) {
        ClearChecks();
        KyrIAnn2DPresentationContext_var bare =
            KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new BareContext(nullptr, c.linkable)));
        KyrAnnSelection selection(bare.get(), line.get(), nullptr, 0);
        selections = KyrListPtrKyrAnnSelection();
        selections.Append(&selection);
        EXPECT_FALSE(Facade()) << c.what;
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"BOOL IS FALSE", "", kSource}}),
                  Checks())
            << c.what;
    }
}
}  // namespace
