// The unit and tolerance description tables of a standard, filled from the drawing's legacy annotation standard.
#include "KyrLgcStandardDescriptions.h"
#include "StandardFixture.h"
#include "contracts/TestAnnotationStandard.h"
#include "TestDescriptions.h"

class DescriptionTables : public StandardTest {
protected:
    KyrIDibStandardContent_var Content(bool withAnnotationStandard = true) {
        if (withAnnotationStandard) TestAnnotationStandard::Attach();
        Use(iso);
        return KyrIDibStandardContent_var(feature.get());
    }
    static void CreateToler(const char* name, const char* scale) {
        KyrDrwTolerDescr toler;
        FillToler(toler, name, 8);
        toler.Valuate("TolScale", scale);
        ASSERT_EQ(1, toler.CreateDescriptionInModel());
    }
    TestStandard iso{"ISO"};
};

TEST_F(DescriptionTables, UnitDescriptionsAreConvertedFromTheLegacyOnes) {
    KyrDrwNumDispDescr numDisp;
    FillNumDisp(numDisp, "NUM.DIMM", 2);
    numDisp.Valuate("NDSep1000", "2");
    numDisp.Valuate("NDSepar_2", "mm");
    ASSERT_EQ(1, numDisp.CreateDescriptionInModel());
    KyrIDibStandardContent_var content = Content();

    DibStdUnitDescriptionShared unit;
    EXPECT_EQ(S_OK, content->GetUnitDescription("NUM.DIMM   ", unit));
    ASSERT_TRUE(unit);
    EXPECT_EQ("NUM.DIMM", unit->name.str());
    EXPECT_EQ(1, unit->type);
    EXPECT_EQ(2, unit->nbFact);
    EXPECT_EQ(",", unit->sep1000.str());
    EXPECT_EQ(".", unit->sepNum.str());
    EXPECT_EQ(",", unit->separ[0].str());
    EXPECT_EQ("mm", unit->separ[1].str());
    EXPECT_DOUBLE_EQ(0.1, unit->fact[1]);

    DibStdUnitDescriptionShared missing;
    EXPECT_EQ(S_FALSE, content->GetUnitDescription("NUM.NONE", missing));
    EXPECT_FALSE(missing);
    DibStdUnitDescriptionSeq all;
    EXPECT_EQ(S_OK, content->ListUnitDescriptions(all));
    EXPECT_EQ(1u, all.size());
}

TEST_F(DescriptionTables, ABuiltInISOCOMBWinsOverALoadedOne) {
    CreateToler("ISOCOMB", "0.3");
    CreateToler("TOL_NUM2", "0.4");
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    EXPECT_EQ(S_OK, content->GetToleranceDescription("ISOCOMB", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_DOUBLE_EQ(1.0, tolerance->scale);
    EXPECT_EQ(8, tolerance->type);
    EXPECT_DOUBLE_EQ(0.6, tolerance->intY);
    EXPECT_DOUBLE_EQ(0.6, tolerance->extX);
    EXPECT_DOUBLE_EQ(0.0, tolerance->extY);
    EXPECT_EQ(S_OK, content->GetToleranceDescription("MTL_A1N2", tolerance));
    EXPECT_DOUBLE_EQ(0.7, tolerance->scale);
    DibStdToleranceDescriptionSeq all;
    content->ListToleranceDescriptions(all);
    EXPECT_EQ(3u, all.size());
}

TEST_F(DescriptionTables, LoadedToleranceFieldsKeepTheirOffsets) {
    KyrDrwTolerDescr toler;
    FillToler(toler, "TOL_0.1", 1);
    toler.Valuate("TolExtX", "0.9");
    toler.Valuate("TolExtY", "0.2");
    ASSERT_EQ(1, toler.CreateDescriptionInModel());
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    ASSERT_EQ(S_OK, content->GetToleranceDescription("TOL_0.1", tolerance));
    EXPECT_EQ("TOL_0.1", tolerance->name.str());
    EXPECT_DOUBLE_EQ(0.9, tolerance->extX);
    EXPECT_DOUBLE_EQ(0.2, tolerance->extY);
    EXPECT_DOUBLE_EQ(1.0, tolerance->dispFact);
    EXPECT_EQ(2, tolerance->sepTo[1]);
}

TEST_F(DescriptionTables, AnUnknownToleranceFallsBackToTOL_NUM2) {
    CreateToler("TOL_NUM2", "0.4");
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    EXPECT_EQ(S_OK, content->GetToleranceDescription("TOL_UNKNOWN", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_EQ("TOL_NUM2", tolerance->name.str());
    // The tolerance name is not stripped.
    EXPECT_EQ(S_OK, content->GetToleranceDescription("ISOCOMB ", tolerance));
    EXPECT_EQ("TOL_NUM2", tolerance->name.str());
    DibStdToleranceDescriptionSeq all;
    content->ListToleranceDescriptions(all);
    EXPECT_EQ(3u, all.size());
}

TEST_F(DescriptionTables, WithoutTOL_NUM2AnUnknownToleranceIsAnEmptyDescription) {
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    EXPECT_EQ(S_OK, content->GetToleranceDescription("TOL_UNKNOWN", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_TRUE(tolerance->name.IsEmpty());
}

TEST_F(DescriptionTables, WithoutAnnotationStandardTheTablesStayEmpty) {
    KyrIDibStandardContent_var content = Content(false);
    KyrIDrwStandard_var standard(feature.get());
    KyrIAnnotationStandard* annotation = nullptr;
    EXPECT_EQ(E_FAIL, standard->GetAnnotationStandard(&annotation));
    DibStdUnitDescriptionSeq units;
    DibStdToleranceDescriptionSeq tolerances;
    EXPECT_EQ(S_OK, content->ListUnitDescriptions(units));
    EXPECT_EQ(S_OK, content->ListToleranceDescriptions(tolerances));
    EXPECT_TRUE(units.empty());
    EXPECT_TRUE(tolerances.empty());
    DibStdToleranceDescriptionShared tolerance;
    EXPECT_EQ(S_OK, content->GetToleranceDescription("ISOCOMB", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_TRUE(tolerance->name.IsEmpty());
}

TEST_F(DescriptionTables, TheTablesAreBuiltOnce) {
    CreateToler("TOL_A", "0.4");
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionSeq first;
    content->ListToleranceDescriptions(first);
    CreateToler("TOL_B", "0.5");
    DibStdToleranceDescriptionSeq second;
    content->ListToleranceDescriptions(second);
    EXPECT_EQ(first.size(), second.size());
    DibStdToleranceDescriptionShared tolerance;
    content->GetToleranceDescription("TOL_B", tolerance);
    EXPECT_EQ("", tolerance->name.str());
}
