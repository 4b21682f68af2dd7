// Descriptions created in the legacy model and loaded back by name.
#include <algorithm>

#include "KyrLgcStandardDescriptions.h"
#include "KyrvaModel.h"
#include "TestDescriptions.h"
#include "VelmoraTest.h"

class DescriptionModelRoundTrip : public VelmoraTest {
protected:
    // The legacy model the descriptions are created in (the first model made is current).
    void SetUp() override {
        VelmoraTest::SetUp();
        model = KyrvaModel::Create("Descriptions");
    }
    KyrvaModel* model = nullptr;
    static int Calls(const char* routine) {
        const auto& journal = KyrLgcStandardDescriptions::Journal();
        return static_cast<int>(std::count(journal.begin(), journal.end(), routine));
    }
    // Creates the description in the model, loads a new one of its name back and compares every field.
    template <class Description>
    static void ExpectLoadsBackEqual(Description& created, const char* name) {
        ASSERT_EQ(1, created.CreateDescriptionInModel());
        Description loaded;
        loaded.Valuate(loaded.GetFieldName(1), name);
        ASSERT_EQ(1, loaded.LoadDescriptionFromModel());
        for (int position = 1; position <= created.GetFieldCount(); ++position)
            EXPECT_EQ(FieldText(created, position), FieldText(loaded, position)) << created.GetFieldName(position);
    }
};

TEST_F(DescriptionModelRoundTrip, NumericalDisplayLoadsBackWithEqualFields) {
    KyrDrwNumDispDescr created;
    FillNumDisp(created, "NUM.ROUND", 3);
    created.Valuate("NDGlobFact", "25.4");
    created.Valuate("NDSepar_2", "mm");
    ExpectLoadsBackEqual(created, "NUM.ROUND");
}

TEST_F(DescriptionModelRoundTrip, NumericalDisplayRecordCarriesSeparatorLengthsAndFixedFlags) {
    KyrDrwNumDispDescr created;
    FillNumDisp(created, "NUM.LEN", 2);
    created.Valuate("NDSepar_2", "deg");
    ASSERT_EQ(1, created.CreateDescriptionInModel());
    auto records = KyrLgcStandardDescriptions::ListNumericalDisplays(model->GetMnum());
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(std::string("NUM.LEN         "), std::string(records[0].name, 16));
    EXPECT_EQ(1, records[0].separLengths[0]);
    EXPECT_EQ(3, records[0].separLengths[1]);
    EXPECT_EQ(0, records[0].separLengths[2]);
    EXPECT_EQ(std::string(",       deg             "), std::string(records[0].separ, 24));
    EXPECT_EQ(2, records[0].mode);
    for (int flag : records[0].separFlags) EXPECT_EQ(1, flag);
}

TEST_F(DescriptionModelRoundTrip, LoadedFactorsBeyondTheCountAreSetFromTheRecord) {
    KyrDrwNumDispDescr created;
    FillNumDisp(created, "NUM.ONE", 1);
    ASSERT_EQ(1, created.CreateDescriptionInModel());
    KyrDrwNumDispDescr loaded;
    loaded.Valuate("NDName", "NUM.ONE");
    ASSERT_EQ(1, loaded.LoadDescriptionFromModel());
    EXPECT_EQ("0", FieldText(loaded, KyrDrwNumDispDescr::NDNulFac_3));
    EXPECT_EQ("'        '", FieldText(loaded, KyrDrwNumDispDescr::NDSepar_3));
}

TEST_F(DescriptionModelRoundTrip, ToleranceLoadsBackWithEqualFields) {
    KyrDrwTolerDescr created;
    FillToler(created, "TOL.ROUND", 1);
    created.Valuate("TolDispFact", "1000");
    created.Valuate("TolFractLine", "2");
    ExpectLoadsBackEqual(created, "TOL.ROUND");
}

TEST_F(DescriptionModelRoundTrip, ToleranceWithoutDisplayFactorLoadsItAsOne) {
    KyrDrwTolerDescr created;
    FillToler(created, "TOL.NODISP", 8);
    ASSERT_EQ(1, created.CreateDescriptionInModel());
    KyrDrwTolerDescr loaded;
    loaded.Valuate("TolName", "TOL.NODISP");
    ASSERT_EQ(1, loaded.LoadDescriptionFromModel());
    EXPECT_EQ("1", FieldText(loaded, KyrDrwTolerDescr::TolDispFact));
}

TEST_F(DescriptionModelRoundTrip, InconsistentDescriptionsAreNotCreated) {
    KyrDrwNumDispDescr numDisp;
    KyrDrwTolerDescr toler;
    EXPECT_EQ(0, numDisp.CreateDescriptionInModel());
    EXPECT_EQ(0, toler.CreateDescriptionInModel());
    EXPECT_EQ(0, Calls("tcucsf"));
    EXPECT_EQ(0, Calls("tcucst"));
}

TEST_F(DescriptionModelRoundTrip, LoadingAnUnknownNameChangesNothing) {
    KyrDrwNumDispDescr numDisp;
    numDisp.Valuate("NDName", "NUM.NONE");
    numDisp.Valuate("NDType", "2");
    EXPECT_EQ(0, numDisp.LoadDescriptionFromModel());
    EXPECT_EQ("2", FieldText(numDisp, KyrDrwNumDispDescr::NDType));
    EXPECT_EQ("unset", FieldText(numDisp, KyrDrwNumDispDescr::NDUnit));

    KyrDrwTolerDescr toler;
    toler.Valuate("TolName", "TOL.NONE");
    EXPECT_EQ(0, toler.LoadDescriptionFromModel());
    EXPECT_EQ("unset", FieldText(toler, KyrDrwTolerDescr::TolDispFact));
}

TEST_F(DescriptionModelRoundTrip, LoadingWithoutNameDoesNotCallTheModel) {
    KyrDrwNumDispDescr numDisp;
    KyrDrwTolerDescr toler;
    EXPECT_EQ(0, numDisp.LoadDescriptionFromModel());
    EXPECT_EQ(0, toler.LoadDescriptionFromModel());
    EXPECT_EQ(0, Calls("tculsf"));
    EXPECT_EQ(0, Calls("tculst"));
}

TEST_F(DescriptionModelRoundTrip, ANameIsCreatedOncePerModel) {
    KyrDrwTolerDescr first;
    FillToler(first, "TOL.TWICE", 8);
    ASSERT_EQ(1, first.CreateDescriptionInModel());
    EXPECT_EQ(0, first.CreateDescriptionInModel());
    KyrvaModel::SetCurrent(KyrvaModel::Create("Other"));
    EXPECT_EQ(1, first.CreateDescriptionInModel());
}

class DescriptionWithoutModel : public VelmoraTest {};

TEST_F(DescriptionWithoutModel, NothingIsCreatedOrLoadedWhenNoLegacyModelIsCurrent) {
    KyrDrwTolerDescr created;
    FillToler(created, "TOL.NOMODEL", 8);
    EXPECT_EQ(0, created.CreateDescriptionInModel());
    KyrDrwTolerDescr loaded;
    loaded.Valuate("TolName", "TOL.NOMODEL");
    EXPECT_EQ(0, loaded.LoadDescriptionFromModel());
    // Once a model is current the same description goes in and comes back.
    KyrvaModel* model = KyrvaModel::Create("Later");
    EXPECT_EQ(1, created.CreateDescriptionInModel());
    EXPECT_EQ(1u, KyrLgcStandardDescriptions::ListTolerances(model->GetMnum()).size());
    EXPECT_EQ(1, loaded.LoadDescriptionFromModel());
}
