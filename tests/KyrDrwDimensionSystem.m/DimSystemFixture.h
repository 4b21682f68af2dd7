// A drawing whose view holds its annotations in a dress-up, dimensions made through the catalogue in it, and
// dimension systems on the library's own system object and model; their line-up is the recording double.
#pragma once
#include <memory>
#include <string>

#include "DimensionBuilder.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwView.h"
#include "KyrError.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"

class DimSystemFixture : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        view = dynamic_cast<KyrDrwView*>(drawing->view->GetImpl());
        ASSERT_NE(nullptr, view);
        dressUp = view->CreateDressUp();
        ASSERT_NE(nullptr, dressUp);
        TestDimSystem::AttachLineUp();
    }
    void TearDown() override {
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

    // The key of the session's last error; empty without one.
    static std::string LastErrorKey() {
        KyrError* last = KyrError::GetLastError();
        if (!last) return "";
        std::string key = last->GetKey();
        last->Release();
        return key;
    }

    std::unique_ptr<TestDrawing> drawing;
    KyrDrwView* view = nullptr;
    KyrSpecObject* dressUp = nullptr;
};
