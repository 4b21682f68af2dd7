// The preconditions of dimensional data sets as constraints: a data set whose grandparent is a constrained
// annotation dimension passes both, an unconstrained one only the second, one aggregated elsewhere neither.
#include "KyrAnnDimFactory.h"
#include "KyrIAnnDimension.h"
#include "KyrPreCondForDataSetCst.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class DataSetPrecondition : public VelmoraTest {
protected:
    KyrBaseUnknown_var NewDimension() {
        KyrAnnDimFactory factory(drawing.view.get());
        return factory.CreateAnnDimension(0, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0);
    }
    // A data set under a holder under the owner given.
    KyrSmartPtr<KyrSpecObject> DataSetUnder(KyrBaseUnknown* owner) {
        auto dataSet = KyrAdopt(new KyrSpecObject("AnnDimensionalDataSet", "DataSet"));
        holder = KyrAdopt(new KyrSpecObject("AnnDataSetHolder", "Holder"));
        EXPECT_EQ(S_OK, holder->AdoptComponent(static_cast<KyrISpecObject*>(dataSet.get())));
        if (owner) {
            KyrSpecObject* father = KyrSpecObject::FromComponent(owner);
            EXPECT_EQ(S_OK, father->AdoptComponent(static_cast<KyrISpecObject*>(holder.get())));
        }
        return dataSet;
    }

    TestDrawing drawing;
    KyrSmartPtr<KyrSpecObject> holder;
};

TEST_F(DataSetPrecondition, TheGrandparentDecides) {
    KyrBaseUnknown_var dimension = NewDimension();
    ASSERT_TRUE(dimension);
    auto dataSet = DataSetUnder(dimension.get());
    KyrBaseUnknown* asUnknown = static_cast<KyrISpecObject*>(dataSet.get());
    EXPECT_EQ(0, KyrPreCondForDataSetCst(asUnknown));
    EXPECT_EQ(1, KyrPreCondForDataSetCst2(asUnknown));
    KyrIAnnDimension_var(dimension.get())->SetConstrained(true);
    EXPECT_EQ(1, KyrPreCondForDataSetCst(asUnknown));
    EXPECT_EQ(1, KyrPreCondForDataSetCst2(asUnknown));
    // The dimension itself is no data set of a dimension.
    EXPECT_EQ(0, KyrPreCondForDataSetCst(dimension.get()));
    EXPECT_EQ(0, KyrPreCondForDataSetCst2(dimension.get()));
}

TEST_F(DataSetPrecondition, ADataSetAggregatedElsewherePassesNeither) {
    auto other = KyrAdopt(new KyrSpecObject("Part", "Part1"));
    auto under = DataSetUnder(static_cast<KyrISpecObject*>(other.get()));
    auto orphan = DataSetUnder(nullptr);
    auto alone = KyrAdopt(new KyrSpecObject("AnnDimensionalDataSet", "Alone"));
    for (KyrSpecObject* each : {under.get(), orphan.get(), alone.get()}) {
        EXPECT_EQ(0, KyrPreCondForDataSetCst(static_cast<KyrISpecObject*>(each)));
        EXPECT_EQ(0, KyrPreCondForDataSetCst2(static_cast<KyrISpecObject*>(each)));
    }
    EXPECT_EQ(0, KyrPreCondForDataSetCst(nullptr));
    EXPECT_EQ(0, KyrPreCondForDataSetCst2(nullptr));
}
}  // namespace
