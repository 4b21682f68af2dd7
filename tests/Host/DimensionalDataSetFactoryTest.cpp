// Dimensional data sets made over a view, and the settings adapter's colours.
#include "AnnDimensionalDataSetFactory.h"
#include "KyrAnnSettingsProviderAdapter.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class DimensionalDataSetFactoryTest : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(DimensionalDataSetFactoryTest, ASetIsAFeatureOfTheViewsContainerThatListsItsItemsInOrder) {
    const int before = KyrSpecContainer::FromComponent(drawing.container)->FeatureCount();
    KyrBaseUnknown_var made;
    AnnDimensionalDataSetFactory factory(drawing.view.get());
    ASSERT_EQ(S_OK, factory.CreateDimensionalDataSet(made));
    ASSERT_TRUE(made);
    EXPECT_STREQ("AnnDimensionalDataSet", made->GetImpl()->GetLateType());
    EXPECT_EQ(before + 1, KyrSpecContainer::FromComponent(drawing.container)->FeatureCount());
    KyrISpecObject_var feature(made.get());
    EXPECT_EQ(nullptr, KyrAdopt(feature->GetFather()).get());

    KyrIAnnDimensionalDataSet_var dataSet(made.get());
    ASSERT_TRUE(dataSet);
    auto second = KyrAdopt(new KyrSpecObject("Item", "Second"));
    auto first = KyrAdopt(new KyrSpecObject("Item", "First"));
    EXPECT_EQ(S_OK, dataSet->AddComponent(static_cast<KyrISpecObject*>(second.get())));
    EXPECT_EQ(E_INVALIDARG, dataSet->AddComponent(nullptr));
    EXPECT_EQ(S_OK, dataSet->AddComponent(static_cast<KyrISpecObject*>(first.get())));
    KyrListValKyrBaseUnknown_var items;
    ASSERT_EQ(S_OK, dataSet->ListComponents(items));
    ASSERT_EQ(2, items.Size());
    EXPECT_EQ(static_cast<KyrISpecObject*>(second.get())->GetImpl(), items[1]->GetImpl());
    EXPECT_EQ(static_cast<KyrISpecObject*>(first.get())->GetImpl(), items[2]->GetImpl());
    // The items keep their father.
    EXPECT_EQ(nullptr, KyrAdopt(static_cast<KyrISpecObject*>(first.get())->GetFather()).get());
}

TEST_F(DimensionalDataSetFactoryTest, AViewOutsideAnyContainerGetsNoSet) {
    auto loose = KyrAdopt(new KyrSpecObject("View", "Loose"));
    for (KyrBaseUnknown* view : {static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(loose.get())),
                                 static_cast<KyrBaseUnknown*>(nullptr)}) {
        KyrBaseUnknown_var made(drawing.view.get());
        AnnDimensionalDataSetFactory factory(view);
        EXPECT_EQ(E_FAIL, factory.CreateDimensionalDataSet(made));
        EXPECT_FALSE(made);
    }
}

class Provider : public KyrAnnSettingsProviderAdapter {
public:
    Provider() {
        _analysisMode = 2;
        for (int i = 0; i < 5; ++i) _colors[i][0] = 10 * (i + 1);
    }
    void RefreshSettings() override {}
};

TEST_F(DimensionalDataSetFactoryTest, TheSettingsAdapterAnswersItsColoursInItsOrder) {
    auto provider = KyrAdopt(new Provider);
    int red = 0, green = 0, blue = 0;
    provider->GetColorDanglingAnnotation(red, green, blue);
    EXPECT_EQ(10, red);
    provider->GetColorIsolatedDimension(red, green, blue);
    EXPECT_EQ(20, red);
    provider->GetColorDrivingDimension(red, green, blue);
    EXPECT_EQ(30, red);
    provider->GetColorFakeDimension(red, green, blue);
    EXPECT_EQ(40, red);
    EXPECT_EQ(S_OK, provider->GetColor(4, red, green, blue));
    EXPECT_EQ(50, red);
    red = -1;
    EXPECT_EQ(E_INVALIDARG, provider->GetColor(5, red, green, blue));
    EXPECT_EQ(E_INVALIDARG, provider->GetColor(-1, red, green, blue));
    EXPECT_EQ(-1, red);
}
}  // namespace
