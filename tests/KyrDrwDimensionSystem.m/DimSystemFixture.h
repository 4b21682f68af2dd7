// A drawing whose view holds its annotations in a dress-up, dimensions made through the catalogue in it, distances
// on the view's own distance constraints, and dimension systems on the library's own system object, model and
// line-up; a fixture that shows what the system object asks of its line-up attaches the recording double instead
// (lineUpDouble).
#pragma once
#include "KyrDMGeometry2D.h"
#include <memory>
#include <string>

#include "DimensionBuilder.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwView.h"
#include "KyrCstModes.h"
#include "KyrError.h"
#include "KyrICst.h"
#include "KyrICstFactory.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"
#include "contracts/TestDimensionFixture.h"

class DimSystemFixture : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        view = dynamic_cast<KyrDrwView*>(drawing->view->GetImpl());
        ASSERT_NE(nullptr, view);
        dressUp = view->CreateDressUp();
        ASSERT_NE(nullptr, dressUp);
        if (lineUpDouble) TestDimSystem::AttachLineUp();
    }
    void TearDown() override {
        constraints.clear();
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // A system of the type, in the view's dress-up.
    KyrISpecObject_var NewSystem(int type) {
        KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem");
        KyrIDrwDimSystemMdl_var model(system.get());
        if (model) model->SetSystemType(static_cast<unsigned char>(type));
        return system;
    }
    // A dimension of the type measuring the true value in the view, in the view's dress-up (or in no view).
    KyrISpecObject_var NewDimension(int type, bool inView = true) {
        KyrISpecObject_var feature = DimensionBuilder::NewDressedDimension(*drawing, type, inView).feature;
        KyrIDrwDimDimensionMdl_var model(feature.get());
        if (model) model->SetMeasuringRepresentationModes(3, 3);
        return feature;
    }
    // A distance (type 0, or 1 for an offset distance) in the view's dress-up, anchored at (x0, y) and (x1, y), its
    // line at lineY, on a distance constraint the view's factory makes between two points of the view there (kept
    // in constraints).
    KyrISpecObject_var Distance(double x0, double x1, double y, double lineY, int type = 0) {
        KyrBaseUnknown_var first, second;
        view->CreatePoint(KyrMathPoint2D(x0, y), first);
        view->CreatePoint(KyrMathPoint2D(x1, y), second);
        KyrBaseUnknown_var made = KyrICstFactory_var(view->GetImpl())
                                      ->CreateConstraint(2, first.get(), second.get(), nullptr,
                                                         KyrCstVal_Mode_Measured, 0.0);
        return DistanceOn(KyrISpecObject_var(made.get()), x0, x1, y, lineY, type);
    }
    // The distance on the holder, kept in constraints.
    KyrISpecObject_var DistanceOn(const KyrISpecObject_var& constraint, double x0, double x1, double y, double lineY,
                                  int type) {
        EXPECT_TRUE(constraint);
        TestDimension dimension = DimensionBuilder::NewDressedDimension(*drawing, type, true);
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIDrwDimDimensionMdl_var(dimension.feature.get())->SetMeasuringRepresentationModes(3, 3);
        KyrIDrwDimDimension_var object(dimension.feature.get());
        double d1[2] = {x0, lineY}, d2[2] = {x1, lineY}, d3[2] = {(x0 + x1) / 2, lineY};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {x0, y}, e2[2] = {x1, y}, ec[2] = {(x0 + x1) / 2, y};
        object->GetExtensionLine()->SetPoints(e1, e2, ec);
        constraints.push_back(constraint);
        return dimension.feature;
    }
    // The element of the constraint (1 to 3); null when there is none.
    static KyrBaseUnknown* ElementOf(KyrBaseUnknown* constraint, int element) {
        KyrICst_var cst(constraint);
        KyrBaseUnknown_var held = cst ? cst->GetCstElement(element) : nullptr;
        return held ? held->GetImpl() : nullptr;
    }
    // The features of the view's feature list: its constraints among them.
    std::vector<KyrBaseUnknown*> ViewFeatures() const {
        std::vector<KyrBaseUnknown*> listed;
        KyrISpecAttrAccess_var access(drawing->view.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("_FtrList"));
        for (int i = 1; i <= access->GetListSize(key.get()); ++i) {
            KyrISpecObject_var feature = KyrAdopt(access->GetSpecObject(key.get(), i));
            listed.push_back(feature ? feature->GetImpl() : nullptr);
        }
        return listed;
    }
    static KyrBaseUnknown* FatherOf(KyrISpecObject* feature) {
        KyrISpecObject_var father = KyrAdopt(feature->GetFather());
        return father ? father->GetImpl() : nullptr;
    }
    static std::vector<KyrBaseUnknown*> Members(KyrBaseUnknown* system) {
        std::vector<KyrBaseUnknown*> members;
        KyrISpecAttrAccess_var access(system);
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        for (int i = 1, n = access->GetListSize(list); i <= n; ++i) {
            KyrISpecObject_var member = KyrAdopt(access->GetSpecObject(list, i));
            members.push_back(member ? member->GetImpl() : nullptr);
        }
        return members;
    }
    // Takes the element into the system; the member created is released.
    HRESULT Take(KyrBaseUnknown* system, KyrBaseUnknown* element, const KyrMathPoint2D* position = nullptr) {
        KyrIDrwDimSystem_var object(system);
        KyrBaseUnknown* created = nullptr;
        const HRESULT status = object->CreateSystemDimensions(element, &created, position, false, 1);
        if (created) created->Release();
        return status;
    }

    // Expects one member made on the two elements: one feature more in the view than the count given, the
    // dimensional constraint its own legacy services made, which holds the member on them in that order (any first
    // one when onFirst is null); the member answered (its reference taken over), of type 0, after the first in the
    // system and handed to the line-up. Null when it was not made.
    KyrIDrwDimDimension_var ExpectMemberMadeOn(KyrBaseUnknown* made, size_t features, KyrBaseUnknown* onFirst,
                                               KyrBaseUnknown* onSecond, KyrISpecObject* system,
                                               KyrISpecObject* first) {
        EXPECT_NE(nullptr, made);
        if (!made) return nullptr;
        KyrIDrwDimDimension_var created(made);
        made->Release();
        EXPECT_TRUE(created);
        if (!created) return nullptr;
        EXPECT_EQ(0, created->GetDimType());
        const std::vector<KyrBaseUnknown*> listed = ViewFeatures();
        EXPECT_EQ(features + 1, listed.size());
        KyrBaseUnknown* holder = nullptr;
        created->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        EXPECT_TRUE(held);
        if (held && listed.size() == features + 1) {
            EXPECT_EQ(listed.back(), held->GetImpl());
            EXPECT_EQ(2, KyrICst_var(held.get())->GetCstType());
            if (onFirst) {
                EXPECT_EQ(onFirst->GetImpl(), ElementOf(held.get(), 1));
            }
            EXPECT_EQ(onSecond->GetImpl(), ElementOf(held.get(), 2));
        }
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), created->GetImpl()}), Members(system));
        EXPECT_EQ(created->GetImpl(), TestDimSystem::Of(system).added.back());
        return created;
    }
    // Expects nothing made: no member answered, no feature more in the view than the count given, the first
    // member alone in the system.
    void ExpectNothingMade(KyrBaseUnknown* made, size_t features, KyrISpecObject* system, KyrISpecObject* first) {
        EXPECT_EQ(nullptr, made);
        EXPECT_EQ(features, ViewFeatures().size());
        EXPECT_EQ(std::vector<KyrBaseUnknown*>{first->GetImpl()}, Members(system));
    }

    // The key of the session's last error; empty without one.
    static std::string LastErrorKey() {
        KyrError* last = KyrError::GetLastError();
        if (!last) return "";
        std::string key = last->GetKey();
        last->Release();
        return key;
    }

    bool lineUpDouble = false;
    std::unique_ptr<TestDrawing> drawing;
    std::vector<KyrISpecObject_var> constraints;
    KyrDrwView* view = nullptr;
    KyrSpecObject* dressUp = nullptr;
};
