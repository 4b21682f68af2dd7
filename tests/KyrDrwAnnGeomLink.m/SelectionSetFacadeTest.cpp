// The selection-set facade on selections of one view: the set it makes and the dimension connection it asks
// the view for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrDMGeometry2D.h"
#include "KyrTrace.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "TestDrawing.h"
#include "contracts/TestViewLegacyServices.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade";

class Descriptor : public PLMIOmbVirtualObjectDescriptor {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_PLMIOmbVirtualObjectDescriptor) return static_cast<PLMIOmbVirtualObjectDescriptor*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT Bind(KyrBaseUnknown_var& component) override {
        component = nullptr;
        return E_FAIL;
    }
};

class SelectionSetFacade : public VelmoraTest {
protected:
    // The views are their own presentation context, and their connections of distances are made by their legacy
    // services.
    SelectionSetFacade() {
        TestViewLegacyServices::Attach();
    }
    KyrAnnSelection* Select(const TestDrawing& in, double y) {
        auto line = KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0.0, y}, {10.0, y}))));
        elements.push_back(line);
        const KyrMathPoint2D pick(5.0, y);
        owned.push_back(std::make_unique<KyrAnnSelection>(
            KyrIAnn2DPresentationContext_var(in.view.get()).get(), line.get(), &pick, 0));
        // Taken as 3D elements, whose connector result is 1.
        owned.back()->SetType(1);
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
    EXPECT_EQ(std::string::npos, KyrTrace::SessionOutput().find("s_CreateInstance"));
}

TEST_F(SelectionSetFacade, SelectionsOfOneViewMakeALocalSetWhoseViewMakesTheConnection) {
    for (int count = 1; count <= 3; ++count) {
        Select(drawing, count * 2.0);
        KyrIAnnSelectionSetFacade_var facade = Facade();
        ASSERT_TRUE(facade) << count;
        EXPECT_EQ(SelectionSetLocal, facade->GetSelectionSetType());
        int flag = 0;
        KyrIAnnGeometryConnection_var connection;
        ASSERT_EQ(S_OK, CreateForDistance(facade, flag, connection));
        EXPECT_EQ(1, flag);
        ASSERT_TRUE(connection);
        ASSERT_EQ(static_cast<size_t>(count), TestViewLegacyServices::ConstraintRequests().size());
        const TestConstraintRequest& request = TestViewLegacyServices::ConstraintRequests().back();
        EXPECT_EQ(count, request.selections);
        EXPECT_EQ(2, request.kind);
        EXPECT_EQ(drawing.view->GetImpl(), request.view);
        EXPECT_EQ(request.made, connection->GetImpl());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SelectionSetFacade, ASecondSelectionInAnotherViewIsRefused) {
    TestDrawing other("Drawing2");
    KyrTrace::SetActive("Ann_Expert", 1);
    Select(drawing, 0.0);
    Select(other, 4.0);
    EXPECT_FALSE(Facade());
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("ERROR : Selections must have the same View"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SelectionSetFacade, NullSelectionsAndSelectionsWithoutViewAreRefused) {
    selections.Append(nullptr);
    EXPECT_FALSE(Facade());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    ClearChecks();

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

TEST_F(SelectionSetFacade, ASelectionThatDesignatesAnObjectOfAProductMakesNoLocalSet) {
    Select(drawing, 0.0);
    Select(drawing, 4.0)->SetTarget(KyrAdopt(new Descriptor).get());
    EXPECT_FALSE(Facade());
}

TEST_F(SelectionSetFacade, AProviderThatFailsOrAViewThatProvidesNothing) {
    Select(drawing, 0.0);
    KyrIAnnSelectionSetFacade_var facade = Facade();
    ASSERT_TRUE(facade);
    int flag = 0;
    KyrIAnnGeometryConnection_var connection;
    TestViewLegacyServices::Refuse(true);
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
    EXPECT_EQ(-1, flag);
    EXPECT_TRUE(TestViewLegacyServices::ConstraintRequests().empty());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}
}  // namespace

namespace {
// A presentation context that is no view: it answers nothing but its kind.
class BareContext : public KyrIAnn2DPresentationContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }
};

TEST_F(SelectionSetFacade, AViewThatProvidesNoConnectionIsUnexpected) {
    // The selections' context provides no connection.
    KyrIAnn2DPresentationContext_var bare = KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new BareContext));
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
}  // namespace
