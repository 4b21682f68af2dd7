#include <cmath>
#include <limits>

#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIContainer.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class DraftingTest : public VelmoraTest {};

TEST_F(DraftingTest, TheFixtureIsADrawingWithOneSheetAndOneView) {
    TestDrawing test;
    ASSERT_TRUE(test.drawing != nullptr && test.sheet != nullptr && test.view != nullptr);
    EXPECT_EQ(1, test.drawing->GetSheetCount());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(test.drawing->GetSheet(1)), test.sheet));
    EXPECT_EQ(nullptr, test.drawing->GetSheet(2));
    EXPECT_EQ(nullptr, test.drawing->GetSheet(0));
    EXPECT_EQ(1, test.sheet->GetViewCount());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(test.sheet->GetView(1)), test.view));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(test.view->GetSheet()), test.sheet));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(test.sheet->GetDrawing()), test.drawing));
    EXPECT_STREQ("View", test.view->GetImpl()->GetLateType());
    EXPECT_STREQ("Front view", test.view->GetViewName().ConvertToChar());
    EXPECT_STREQ("Sheet.1", test.sheet->GetSheetName().ConvertToChar());
    KyrIContainer_var container(test.container.get());
    ASSERT_TRUE(container != nullptr);
    EXPECT_STREQ("KyrDrwCont", container->GetContainerType());
    EXPECT_STREQ("KyrDrwCont", container->GetImpl()->GetLateType());
}

TEST_F(DraftingTest, TheDrawingHoldsItsStandardFromTheCatalogue) {
    TestDrawing test;
    KyrISpecObject_var standard = KyrAdopt(test.drawing->GetStandard());
    ASSERT_TRUE(standard != nullptr);
    EXPECT_STREQ("DrwStandard", standard->GetImpl()->GetLateType());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(standard->GetFather()), test.drawing));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(standard->GetFeatContainer()), test.container));
    KyrISpecAttrAccess_var access(standard.get());
    EXPECT_TRUE(access->IsDefined(KyrSpecInternKey("StandardName")));
    EXPECT_TRUE(access->IsDefined(KyrSpecInternKey("ParentName")));
    EXPECT_TRUE(access->IsDefined(KyrSpecInternKey("Version")));
}

TEST_F(DraftingTest, TheDrawingContainerAnswersItsDrawingsStandard) {
    TestDrawing test;
    KyrIDftElementWithStandard_var element(test.container.get());
    ASSERT_TRUE(element != nullptr);
    KyrIDftStandard* standard = nullptr;
    ASSERT_EQ(S_OK, element->GetStandard(&standard));
    ASSERT_NE(nullptr, standard);
    KyrIDftStandard_var held = KyrAdopt(standard);
    KyrISpecObject_var feature = KyrAdopt(test.drawing->GetStandard());
    EXPECT_TRUE(KyrOmxAreCOMEqual(held, feature));
    EXPECT_EQ(E_INVALIDARG, element->GetStandard(nullptr));
}

TEST_F(DraftingTest, ViewScaleAndAxisReadBack) {
    TestDrawing test;
    EXPECT_DOUBLE_EQ(1.0, test.view->GetScale());
    EXPECT_EQ(S_OK, test.view->SetScale(0.5));
    const double refused[] = {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double scale : refused) EXPECT_EQ(E_INVALIDARG, test.view->SetScale(scale)) << scale;
    EXPECT_DOUBLE_EQ(0.5, test.view->GetScale());
    double x = 1, y = 1, angle = 1;
    test.view->GetAxis(x, y, angle);
    EXPECT_DOUBLE_EQ(0.0, x);
    EXPECT_DOUBLE_EQ(0.0, y);
    EXPECT_DOUBLE_EQ(0.0, angle);
    EXPECT_EQ(S_OK, test.view->SetAxis(100.0, 50.0, M_PI / 2));
    EXPECT_EQ(E_INVALIDARG, test.view->SetAxis(std::nan(""), 0.0, 0.0));
    test.view->GetAxis(x, y, angle);
    EXPECT_DOUBLE_EQ(100.0, x);
    EXPECT_DOUBLE_EQ(50.0, y);
    EXPECT_DOUBLE_EQ(M_PI / 2, angle);
}

TEST_F(DraftingTest, AFeaturePutInAViewIsFoundBack) {
    TestDrawing test;
    KyrISpecObject_var dimension = test.Instanciate("DrwDimension", "Dimension.1");
    ASSERT_TRUE(dimension != nullptr);
    EXPECT_TRUE(test.view->IsComponent(dimension));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrDrwGetViewOf(dimension), test.view));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(dimension->GetFather()), test.view));
    KyrListValKyrBaseUnknown_var all, specs, sheets;
    EXPECT_EQ(1, test.view->ListComponents(nullptr, all));
    EXPECT_EQ(1, test.view->ListComponents(&IID_KyrISpecObject, specs));
    EXPECT_EQ(0, test.view->ListComponents(&IID_KyrISheet, sheets));
    EXPECT_TRUE(KyrOmxAreCOMEqual(all[1], dimension));
    // A component of the dimension is in the view through it.
    KyrISpecObject_var part = test.Instanciate("DrwStandard", "Part", false);
    ASSERT_EQ(S_OK, KyrISpecAttrAccess_var(dimension.get())
                        ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), part));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrDrwGetViewOf(part), test.view));
    EXPECT_FALSE(test.view->IsComponent(part));
    // One father only; bad input gets a status.
    KyrIView_var second = KyrAdopt(test.sheet->CreateView("Second view"));
    EXPECT_EQ(E_FAIL, second->AddComponent(dimension));
    EXPECT_EQ(E_INVALIDARG, second->AddComponent(nullptr));
    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown());
    EXPECT_EQ(E_INVALIDARG, second->AddComponent(plain));
    EXPECT_EQ(E_INVALIDARG, second->RemoveComponent(dimension));
    EXPECT_TRUE(KyrDrwGetViewOf(nullptr) == nullptr);
    // Taking it out of the view removes it.
    EXPECT_EQ(S_OK, test.view->RemoveComponent(dimension));
    EXPECT_TRUE(KyrDrwGetViewOf(dimension) == nullptr);
    all.RemoveAll();
    EXPECT_EQ(0, test.view->ListComponents(nullptr, all));
}

TEST_F(DraftingTest, AFeatureReachesItsDrawingThroughItsContainer) {
    TestDrawing test;
    KyrISpecObject_var text = test.Instanciate("DfDrwText");
    KyrSpecObject* feature = KyrSpecObject::FromComponent(text);
    ASSERT_NE(nullptr, feature);
    KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(text.get())->GetDocument());
    ASSERT_TRUE(document != nullptr);
    EXPECT_EQ(document.get(), static_cast<KyrBaseUnknown*>(feature->Document()));
    // The drawing and its views are of the same document.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(KyrILinkableObject_var(test.view.get())->GetDocument()), document));
    KyrBaseUnknown_var container = KyrAdopt(text->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    ASSERT_TRUE(access != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(access->GetDrawing()), test.drawing));
    void* out = nullptr;
    ASSERT_EQ(S_OK, access->GetDrawingContainer(IID_KyrIContainer, &out));
    KyrIContainer_var drawingContainer = KyrAdopt(static_cast<KyrIContainer*>(out));
    EXPECT_TRUE(KyrOmxAreCOMEqual(drawingContainer, test.container));
    ASSERT_EQ(S_OK, access->GetAnnContainer(IID_KyrIContainer, &out));
    KyrIContainer_var annotations = KyrAdopt(static_cast<KyrIContainer*>(out));
    EXPECT_TRUE(KyrOmxAreCOMEqual(annotations, test.container));
    ASSERT_EQ(S_OK, access->GetLgcContainer(IID_KyrIContainer, &out));
    KyrIContainer_var legacy = KyrAdopt(static_cast<KyrIContainer*>(out));
    EXPECT_STREQ("LgcAnndCont", legacy->GetContainerType());
    EXPECT_EQ(E_NOINTERFACE, access->GetDrawingContainer(IID_KyrIView, &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(E_INVALIDARG, access->GetDrawingContainer(IID_KyrIContainer, nullptr));
    // The container lists the drawing's features by interface.
    KyrListValKyrBaseUnknown_var views;
    EXPECT_EQ(1, drawingContainer->ListMembersHere(IID_KyrIView, views));
    KyrListValKyrBaseUnknown_var texts;
    EXPECT_EQ(1, drawingContainer->ListMembersOfType("DfDrwText", texts));
}

TEST_F(DraftingTest, SessionEndReleasesTheDrawing) {
    KyrSpecInternKey("Sheets");
    KyrSpecInternKey("Views");
    KyrSpecInternKey("Components");
    KyrSpecInternKey("Standard");
    KyrSpecInternKey("_FtrList");
    long before = KyrBaseUnknown::LiveCount();
    {
        KyrHostSession inner;
        TestDrawing test;
        test.Instanciate("DrwDimension");
        test.Instanciate("DfDrwText");
        EXPECT_GT(KyrBaseUnknown::LiveCount(), before);
    }
    EXPECT_EQ(before, KyrBaseUnknown::LiveCount());
}
