// The drafting stand-in's owners of annotations (a view's dress-up, a detail sheet), its drafting error, the
// connector duplication and removal, and the deletion dispatch.
#include "KyrAnnModelToolbox.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrDrwConnectorFactory.h"
#include "KyrDrwDetail.h"
#include "KyrDrwDressUp.h"
#include "KyrDrwError.h"
#include "KyrDrwSheet.h"
#include "KyrDrwView.h"
#include "KyrMsgCatalog.h"
#include "KyrOmxBaseVector.h"
#include "KyrSpecContainer.h"
#include "LifeCycleObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class DrwOwnersAndErrors : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(DrwOwnersAndErrors, AViewGivenADressUpAggregatesItsAnnotationsThere) {
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    KyrSpecObject* dressUp = view->CreateDressUp();
    ASSERT_NE(nullptr, dressUp);
    EXPECT_EQ(dressUp, view->CreateDressUp());  // one dress-up per view
    EXPECT_EQ(KyrMetaClass::Find("DrwDressUp"), dressUp->GetMetaObject());
    EXPECT_STREQ("DrwDressUp", dressUp->GetLateType());
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText");
    ASSERT_TRUE(text);
    KyrISpecObject_var father = KyrAdopt(text->GetFather());
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(dressUp)->GetImpl(), father->GetImpl());
    EXPECT_EQ(1, dressUp->GetListSize(KyrSpecInternKey("DimensionList")));
    EXPECT_EQ(1, drawing.view->IsComponent(text.get()));
    KyrListValKyrBaseUnknown_var listed;
    EXPECT_EQ(1, drawing.view->ListComponents(nullptr, listed));
    EXPECT_EQ(S_OK, drawing.view->RemoveComponent(text.get()));
    EXPECT_EQ(0, dressUp->GetListSize(KyrSpecInternKey("DimensionList")));
}

TEST_F(DrwOwnersAndErrors, ADerivedDressUpAndADetailSheetAreFoundByName) {
    auto* other = dynamic_cast<KyrDrwView*>(KyrAdopt(drawing.sheet->CreateView("Other"))->GetImpl());
    KyrSpecObject* derived = other->CreateDressUp("DrwDressUpDerived");
    ASSERT_NE(nullptr, derived);
    KyrMetaClass* meta = derived->GetMetaObject();
    EXPECT_STREQ("DrwDressUpDerived", meta->GetClassName());
    EXPECT_TRUE(meta->IsAKindOf(KyrMetaClass::Find("DrwDressUp")));
    EXPECT_NE(KyrMetaClass::Find("DrwDressUp"), meta);

    auto* sheet = dynamic_cast<KyrDrwSheet*>(drawing.sheet->GetImpl());
    KyrIView_var detail = KyrAdopt(sheet->CreateDetail("Detail"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(KyrMetaClass::Find("DrwDetail"), detail->GetImpl()->GetMetaObject());
    EXPECT_STREQ("DrwDetail", detail->GetImpl()->GetLateType());
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", nullptr, false);
    ASSERT_EQ(S_OK, detail->AddComponent(text.get()));
    KyrISpecAttrAccess_var access(detail.get());
    EXPECT_EQ(1, access->GetListSize(KyrSpecInternKey("_FtrList")));
}

TEST_F(DrwOwnersAndErrors, ADrwErrorTakesItsTextFromTheCatalogueAndBecomesTheLastError) {
    for (const char* key : {"Error_DimSysType", "Error_DimSysInternal", "Error_DimSysAngle"})
        EXPECT_TRUE(KyrMsgCatalog::HasMessage("KyrAnnDimensionError", key)) << key;
    auto* error = new KyrDrwError("Error_DimSysAngle", "KyrAnnDimensionError", DrwErrorReport);
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnDimensionError", "Error_DimSysAngle").str(), error->GetMessage());
    EXPECT_FALSE(error->GetMessage().empty());
    error->KyrSetLastError(nullptr);
    error->Release();
    KyrError* last = KyrError::GetLastError();
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("Error_DimSysAngle", last->GetKey());
    last->Release();
    // A key no catalogue has: the key stands for the text.
    auto* unknown = new KyrDrwError("NoSuchKey", "NoCatalogue", DrwErrorSilent);
    EXPECT_EQ("NoSuchKey", unknown->GetMessage());
    unknown->Release();
}

TEST_F(DrwOwnersAndErrors, DuplicateDrwConnectorCopiesTheElements) {
    auto source = KyrAdopt(new KyrDrwConnector(3));
    auto a = KyrAdopt(new KyrBaseUnknown), b = KyrAdopt(new KyrBaseUnknown);
    source->AppendElement(a.get());
    source->AppendElement(b.get());
    KyrBaseUnknown_var duplicate;
    ASSERT_EQ(S_OK, KyrDrwConnectorFactory::DuplicateDrwConnector(source.get(), duplicate, drawing.view.get()));
    KyrIDrwConnector_var copy(duplicate.get());
    ASSERT_TRUE(copy);
    EXPECT_NE(static_cast<KyrBaseUnknown*>(source.get())->GetImpl(), copy->GetImpl());
    int type = 0;
    copy->GetType(type);
    EXPECT_EQ(3, type);
    KyrOmxBaseVector elements;
    ASSERT_EQ(S_OK, copy->GetElements(elements));
    ASSERT_EQ(2, elements.Size());
    EXPECT_EQ(a.get(), elements[0]);
    EXPECT_EQ(b.get(), elements[1]);
    KyrDrwConnectorFactory::SetRefuses(true);
    EXPECT_EQ(E_FAIL, KyrDrwConnectorFactory::DuplicateDrwConnector(source.get(), duplicate, nullptr));
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(E_INVALIDARG, KyrDrwConnectorFactory::DuplicateDrwConnector(nullptr, duplicate, nullptr));
}

TEST_F(DrwOwnersAndErrors, DispatchDeleteIsRecorded) {
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText");
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::DispatchDelete(text.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{text->GetImpl()}, KyrAnnModelToolbox::DispatchedFor("Delete"));
    EXPECT_EQ(E_INVALIDARG, KyrAnnModelToolbox::DispatchDelete(nullptr));
}

// A connector feature living in a view answers its own life cycle: removed through it or deleted as a feature, it
// goes once, as a feature, and leaves its view.
TEST_F(DrwOwnersAndErrors, AConnectorFeatureInAViewIsRemovedOnceAndLeavesTheView) {
    for (bool throughLifeCycle : {true, false}) {
        SCOPED_TRACE(throughLifeCycle);
        auto connector = KyrAdopt(new KyrDrwConnectorFeature(0, "Connector"));
        KyrSpecContainer::FromComponent(drawing.container.get())
            ->AddFeature(static_cast<KyrSpecObject*>(connector.get()));
        connector->SetHolderView(drawing.view.get());
        KyrDbiDrwConnectorFact::PutInView(drawing.view.get(), static_cast<KyrIDrwConnector*>(connector.get()));
        ASSERT_EQ(1u, KyrDbiDrwConnectorFact::InView(drawing.view.get()).size());
        if (throughLifeCycle) {
            LifeCycleObject_var life(static_cast<KyrIDrwConnector*>(connector.get()));
            ASSERT_TRUE(life);
            life->remove(0);
        } else {
            KyrISpecObject_var feature(static_cast<KyrSpecObject*>(connector.get()));
            EXPECT_EQ(S_OK, KyrAnnModelToolbox::DeleteSpec(feature.get()));
        }
        EXPECT_TRUE(connector->KyrSpecObject::IsRemoved());
        EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());
    }
}
