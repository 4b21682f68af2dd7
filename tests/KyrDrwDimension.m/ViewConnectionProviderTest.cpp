// The geometry connections views make for new dimensions: the legacy road with its connection kinds, the data-set
// road, and what views refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnn3DElement.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwView.h"
#include "KyrI2DWFGeometry.h"
#include "KyrCstAttributes.h"
#include "KyrICst.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrISpecAttrAccess.h"
#include "KyrNewDimActivation.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestDimensionalDataSet.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEViewAnnGeometryConnectionProvider";

class ViewConnectionProvider : public VelmoraTest {
protected:
    ViewConnectionProvider() {
        TestDimensionalDataSet::Attach();
    }

    // A selection of a segment of the view taken as of the annotable type: a 3D element (1) comes with a connector
    // on the segment given for its position, a 2D element (0) is linked through the segment itself, its own draw
    // item. What the connection is expected on for the position is kept (Expected).
    KyrAnnSelection* Selection(int type, double y = 0.0) {
        KyrAnnSelection* selection = Bare(type);
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0.0, y), KyrMathPoint2D(10.0, y)))));
        elements.push_back(line);
        selection->SetGeometry(line.get());
        const int position = selections.Size() - 1;
        if (type == 1) {
            KyrIDrwConnector_var connector;
            EXPECT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry_var(line.get()).get(),
                                                                        drawing.view.get(), connector));
            given[position] = connector;
            expected[position] = connector->GetImpl();
        } else {
            expected[position] = line->GetImpl();
        }
        return selection;
    }
    // A selection of the annotable type on nothing, without a connector.
    KyrAnnSelection* Bare(int type) {
        owned.push_back(std::make_unique<KyrAnnSelection>());
        owned.back()->SetType(type);
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // Gives the element of the selection the 3D data of a face of the surface type (3 a cone, 2 a cylinder).
    void Surface(KyrAnnSelection* selection, int surface) {
        KyrAnn3DElement face = surface == 3
                                   ? KyrAnn3DElement::ConeFace({0, 0, 0}, {0, 0, 1}, 10.0, 4.0, 2.0)
                                   : KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, 0, 1}, 10.0, 4.0);
        KyrAnn3DElement::Script(selection->GetElement(), face);
    }

    HRESULT Create(int type, KyrBaseUnknown* on = nullptr) {
        KyrIAnnGeometryConnectionProvider_var provider(on ? on : static_cast<KyrBaseUnknown*>(drawing.view.get()));
        EXPECT_TRUE(provider);
        if (!provider) return E_NOINTERFACE;
        flag = 99;
        return provider->CreateDimensionConnection(KyrDrwDimType(type), selections, given,
                                                   KyrAnnDescription(type, KyrAnnConfiguration::Default), flag,
                                                   connection);
    }
    void Reset() {
        owned.clear();
        elements.clear();
        selections = KyrListPtrKyrAnnSelection();
        for (auto& connector : given) connector = nullptr;
        for (auto& element : expected) element = nullptr;
        connection = nullptr;
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }
    // The features listed in the view's "_FtrList".
    std::vector<KyrBaseUnknown*> ViewList() {
        std::vector<KyrBaseUnknown*> listed;
        KyrISpecAttrAccess_var access(drawing.view.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("_FtrList"));
        for (int i = 1; i <= access->GetListSize(key.get()); ++i) {
            KyrISpecObject_var feature = KyrAdopt(access->GetSpecObject(key.get(), i));
            listed.push_back(feature ? feature->GetImpl() : nullptr);
        }
        return listed;
    }
    // The constraints the view's legacy services made, listed in the view in the order made.
    std::vector<KyrBaseUnknown*> Constraints() {
        std::vector<KyrBaseUnknown*> made;
        for (KyrBaseUnknown* feature : ViewList())
            if (feature && KyrICst_var(feature)) made.push_back(feature);
        return made;
    }
    std::vector<KyrBaseUnknown*> Members(KyrBaseUnknown* dataSet) {
        std::vector<KyrBaseUnknown*> members;
        KyrListValKyrBaseUnknown_var list;
        KyrIAnnDimensionalDataSet_var(dataSet)->ListComponents(list);
        for (int i = 1; i <= list.Size(); ++i) members.push_back(list[i] ? list[i]->GetImpl() : nullptr);
        return members;
    }
    // The reports of the provider itself (the connector services report the stand-in's connectors, which are
    // no features).
    std::vector<CheckReport> ProviderChecks() const {
        std::vector<CheckReport> own;
        for (const CheckReport& report : Checks())
            if (report.source == kSource) own.push_back(report);
        return own;
    }
    KyrBaseUnknown* Given(int i) const { return given[i] ? given[i]->GetImpl() : nullptr; }

    TestDrawing drawing;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    std::vector<KyrBaseUnknown_var> elements;
    KyrListPtrKyrAnnSelection selections;
    KyrIDrwConnector_var given[3];
    KyrBaseUnknown* expected[3] = {nullptr, nullptr, nullptr};
    int flag = 99;
    KyrIAnnGeometryConnection_var connection;
};

// Selections of the annotable type 1 (3D elements) with their connectors give the connector result 1, 2D
// elements linked through their draw items the result 3.
TEST_F(ViewConnectionProvider, TheLegacyRoadAsksTheViewsServicesForTheKindOfTheDimensionType) {
    struct Case {
        int type, count, result, surface, kind;
    };
    const Case cases[] = {
        {0, 2, 3, 0, 2},   {0, 2, 1, 0, 2},   {1, 2, 3, 0, 2},  {26, 2, 1, 0, 2},  {7, 2, 1, 0, 2},
        {7, 1, 1, 0, 13},  {11, 3, 1, 0, 13}, {7, 1, 3, 0, 2},  {2, 1, 3, 0, 6},   {22, 1, 1, 0, 6},
        {3, 2, 1, 0, 6},   {8, 1, 3, 0, 6},   {12, 1, 1, 0, 13}, {24, 1, 3, 0, 6}, {25, 1, 1, 0, 13},
        {4, 1, 1, 3, 19},  {4, 1, 3, 3, 7},   {4, 2, 1, 3, 7},  {4, 2, 3, 0, 7},   {5, 1, 3, 0, 13},
        {6, 1, 1, 0, 13},  {9, 2, 3, 0, 13},  {10, 1, 1, 0, 13}, {23, 1, 3, 0, 0}, {23, 1, 1, 0, 13},
        {14, 2, 3, 0, 17}, {14, 2, 1, 0, 17}, {14, 3, 3, 0, 16}, {14, 3, 1, 0, 16}, {15, 1, 3, 0, 0},
        {20, 2, 1, 0, 0},
    };
    std::vector<KyrBaseUnknown*> connections;
    for (const Case& c : cases) {
        Reset();
        for (int i = 0; i < c.count; ++i) Selection(c.result == 1 ? 1 : 0, 4.0 * i);
        if (c.surface) Surface(owned.front().get(), c.surface);
        const size_t before = Constraints().size();
        ASSERT_EQ(S_OK, Create(c.type)) << c.type << " on " << c.count;
        EXPECT_EQ(c.result, flag);
        // One constraint made by the view, of the kind of the type, under the view, on what the connection is
        // expected on by position.
        ASSERT_EQ(before + 1, Constraints().size());
        KyrICst_var made(Constraints().back());
        ASSERT_TRUE(made);
        EXPECT_EQ(c.kind, made->GetCstType()) << c.type << " on " << c.count << ", result " << c.result;
        KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(made.get())->GetFather());
        ASSERT_TRUE(father);
        EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
        std::vector<KyrBaseUnknown*> on;
        for (int i = 1; i <= 3; ++i) {
            KyrBaseUnknown_var element = made->GetCstElement(i);
            on.push_back(element ? element->GetImpl() : nullptr);
        }
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{expected[0], expected[1], expected[2]}), on);
        // The dimension type reaches the services: a type 1 on two selections orients its constraint alike.
        if (c.type == 1 && c.count == 2) {
            EXPECT_EQ(std::string(KyrCstVal_Orient_Same),
                      made->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation)).ConvertToChar());
        }
        ASSERT_TRUE(connection);
        EXPECT_EQ(made->GetImpl(), connection->GetImpl());
        connections.push_back(connection->GetImpl());
    }
    // The view lists the constraints its services made, and nothing the provider would have put there itself.
    EXPECT_EQ(connections, ViewList());
    EXPECT_TRUE(ProviderChecks().empty());
}

TEST_F(ViewConnectionProvider, AnAngleOnOneSelectionOfAnotherSurfaceTypeIsADataSet) {
    // A cylinder face, and an element without 3D data whose surface type cannot be read.
    for (int surface : {2, 0}) {
        Reset();
        KyrAnnSelection* selection = Selection(1);
        if (surface) Surface(selection, surface);
        const int before = Features();
        ASSERT_EQ(S_OK, Create(4)) << surface;
        EXPECT_EQ(1, flag);
        ASSERT_TRUE(connection);
        EXPECT_TRUE(KyrIAnnDimensionalDataSet_var(connection.get()));
        EXPECT_EQ(before + 1, Features());
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{Given(0)}), Members(connection.get()));
    }
    EXPECT_TRUE(Constraints().empty());
    EXPECT_EQ(2u, ViewList().size());
}

TEST_F(ViewConnectionProvider, ADataSetHoldsTheConnectorsInSelectionOrderWithoutTheNullOnes) {
    KyrNewDimActivation::SetNewDimActivated(true);
    Selection(1, 0.0);
    // No connector given for the second selection.
    Bare(1);
    Selection(1, 8.0);
    ASSERT_EQ(S_OK, Create(0));
    EXPECT_EQ(1, flag);
    ASSERT_TRUE(connection);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{Given(0), Given(2)}), Members(connection.get()));
    // Listed in the view, which became its father.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{connection->GetImpl()}), ViewList());
    KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(connection.get())->GetFather());
    ASSERT_TRUE(father);
    EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
    // The connection's geometries are the same members.
    KyrListValKyrBaseUnknown_var geometries;
    ASSERT_EQ(S_OK, connection->GetGeometries(geometries));
    ASSERT_EQ(2, geometries.Size());
    EXPECT_EQ(Given(2), geometries[2]->GetImpl());
    EXPECT_TRUE(Constraints().empty());
    EXPECT_TRUE(ProviderChecks().empty());
}

TEST_F(ViewConnectionProvider, OneSelectionAskingForIsEnoughForTheDataSetRoad) {
    auto connector = TestBuildDoubles::NewConnector();
    for (int asking : {0, 1}) {
        Reset();
        Selection(0, 0.0);
        KyrAnnSelection* second = Selection(0, 4.0);
        if (asking == 0) {
            auto link = KyrAdopt(new KyrSpecObject("Shape", "Shape.1"));
            second->SetLinkTo3D(static_cast<KyrISpecObject*>(link.get()));
        } else {
            second->SetGeometry(static_cast<KyrBaseUnknown*>(connector.get()));
        }
        ASSERT_EQ(S_OK, Create(0)) << asking;
        ASSERT_TRUE(connection);
        EXPECT_TRUE(KyrIAnnDimensionalDataSet_var(connection.get())) << asking;
    }
    EXPECT_TRUE(Constraints().empty());
}

TEST_F(ViewConnectionProvider, AWrongNumberOfSelectionsIsUnexpectedBeforeAnythingIsMade) {
    for (int count : {0, 4}) {
        Reset();
        for (int i = 0; i < count; ++i) Bare(0);
        const int before = Features();
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, Create(0)) << count;
        EXPECT_EQ(-1, flag);
        EXPECT_FALSE(connection);
        EXPECT_EQ(before, Features());
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    }
    EXPECT_TRUE(Constraints().empty());
}

TEST_F(ViewConnectionProvider, ANullSelectionIsUnexpected) {
    Selection(0);
    selections.Append(nullptr);
    const int before = Features();
    EXPECT_EQ(E_UNEXPECTED, Create(0));
    EXPECT_EQ(-1, flag);
    EXPECT_FALSE(connection);
    EXPECT_EQ(before, Features());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(ViewConnectionProvider, SelectionsAViewOutsideAnyContainerRefusesMakeNothing) {
    auto loose = KyrAdopt(new KyrSpecObject("View", "Loose"));
    Selection(0);
    EXPECT_EQ(E_UNEXPECTED, Create(0, static_cast<KyrISpecObject*>(loose.get())));
    EXPECT_EQ(-1, flag);
    EXPECT_FALSE(connection);
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks().back());
    EXPECT_TRUE(Constraints().empty());
}

TEST_F(ViewConnectionProvider, AViewWithoutLegacyServicesIsUnexpectedOnTheLegacyRoad) {
    KyrISpecObject_var root = drawing.MakeFeature("DifViewRoot", "Root", false);
    Selection(0);
    Selection(0, 4.0);
    EXPECT_EQ(E_UNEXPECTED, Create(0, root.get()));
    // The connectors were made: the result stays.
    EXPECT_EQ(3, flag);
    EXPECT_FALSE(connection);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    EXPECT_TRUE(Constraints().empty());
}

TEST_F(ViewConnectionProvider, LegacyServicesThatMakeNoConnectionFailTheCreation) {
    dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()))->SetRefusingConstraints(true);
    Selection(1);
    Selection(1, 4.0);
    EXPECT_EQ(E_FAIL, Create(0));
    EXPECT_EQ(1, flag);
    EXPECT_FALSE(connection);
    EXPECT_TRUE(Constraints().empty());
}

TEST_F(ViewConnectionProvider, ConnectionsByAnnotationTypeAreNotMadeByViews) {
    Selection(0);
    KyrIAnnGeometryConnectionProvider_var provider(drawing.view.get());
    ASSERT_TRUE(provider);
    KyrIAnnGeometryConnection_var made;
    EXPECT_EQ(E_NOTIMPL, provider->CreateConnection("AnnText", selections, nullptr, nullptr, nullptr, made));
    EXPECT_FALSE(made);
    EXPECT_EQ(E_NOTIMPL, provider->ModifyConnection("AnnText", selections, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
