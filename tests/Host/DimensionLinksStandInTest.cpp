// The stand-in pieces a dimension's links rest on: moving a feature between fathers, the drafting observable,
// container comparison and the model identificator.
#include "KyrDbiObservable.h"
#include "KyrDibDocumentServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrModelIdentificator.h"
#include "KyrSpecFeatureMove.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class DimensionLinksStandInTest : public VelmoraTest {
protected:
    KyrISpecObject_var Father(const KyrISpecObject_var& feature) { return KyrAdopt(feature->GetFather()); }
    TestDrawing drawing;
};

TEST_F(DimensionLinksStandInTest, AFeatureMovesFromAViewsComponentsIntoAnotherViewsDimensionList) {
    KyrISpecObject_var feature = drawing.MakeFeature("TestFeature");
    KyrIView_var target = KyrAdopt(drawing.sheet->CreateView("Target"));
    KyrBaseUnknown_var holderObject = KyrAdopt(target->GetDimensionHolder());
    KyrISpecObject_var holder(holderObject.get());
    ASSERT_TRUE(holder);
    ASSERT_EQ(S_OK, KyrSpecFeatureMove::MoveToFather(feature.get(), holder.get(), "DimensionList"));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Father(feature).get(), target.get()));
    EXPECT_FALSE(drawing.view->IsComponent(feature.get()));
    KyrISpecAttrAccess_var access(holder.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("DimensionList"));
    ASSERT_EQ(1, access->GetListSize(key.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(access->GetSpecObject(key.get(), 1)).get(), feature.get()));
}

TEST_F(DimensionLinksStandInTest, AFatherWithoutTheListIsRefusedAndTheFeatureStays) {
    KyrISpecObject_var feature = drawing.MakeFeature("TestFeature");
    KyrISpecObject_var bare = drawing.MakeFeature("TestFeature", nullptr, false);
    EXPECT_EQ(E_INVALIDARG, KyrSpecFeatureMove::MoveToFather(feature.get(), bare.get(), "DimensionList"));
    EXPECT_EQ(E_INVALIDARG, KyrSpecFeatureMove::MoveToFather(bare.get(), KyrISpecObject_var(drawing.view.get()).get(),
                                                             "DimensionList"));
    EXPECT_EQ(E_INVALIDARG,
              KyrSpecFeatureMove::MoveToFather(nullptr, KyrISpecObject_var(drawing.view.get()).get(), "DimensionList"));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Father(feature).get(), drawing.view.get()));
    EXPECT_TRUE(drawing.view->IsComponent(feature.get()));
}

TEST_F(DimensionLinksStandInTest, AnObservableHoldsEachObserverOnce) {
    KyrISpecObject_var observer = drawing.MakeFeature("TestFeature", nullptr, false);
    KyrDbiObservable observable;
    EXPECT_EQ(S_OK, observable.AddObserver(observer.get()));
    EXPECT_EQ(S_FALSE, observable.AddObserver(observer.get()));
    EXPECT_EQ(E_INVALIDARG, observable.AddObserver(nullptr));
    EXPECT_EQ(1, observable.GetObserverCount());
    EXPECT_EQ(S_OK, observable.RemoveObserver(observer.get()));
    EXPECT_EQ(S_FALSE, observable.RemoveObserver(observer.get()));
    EXPECT_EQ(0, observable.HasObservers());
}

TEST_F(DimensionLinksStandInTest, FeaturesAreInOneContainerOnlyWithinOneDrawing) {
    TestDrawing other("Drawing2");
    KyrISpecObject_var first = drawing.MakeFeature("TestFeature"), second = drawing.MakeFeature("TestFeature");
    KyrISpecObject_var foreign = other.MakeFeature("TestFeature");
    EXPECT_TRUE(KyrDibDocumentServices::AreInSameContainer(first.get(), second.get()));
    EXPECT_FALSE(KyrDibDocumentServices::AreInSameContainer(first.get(), foreign.get()));
    EXPECT_FALSE(KyrDibDocumentServices::AreInSameContainer(first.get(), nullptr));
}

TEST_F(DimensionLinksStandInTest, AnIdentificatorNamesItsObjectWhileItLives) {
    KyrISpecObject_var feature = drawing.MakeFeature("TestFeature");
    KyrModelIdentificator identificator(feature.get());
    EXPECT_EQ(feature->GetImpl(), identificator.GetObject());
    EXPECT_TRUE(identificator == KyrModelIdentificator(feature.get()));
    EXPECT_FALSE(identificator == KyrModelIdentificator());
}
}  // namespace
