// The unit and tolerance description tables of a standard, filled from the drawing's legacy annotation standard.
#include "KyrLgcStandardDescriptions.h"
#include "StandardFixture.h"
#include "KyrDictionary.h"
#include "KyrIAnnotationStandard.h"
#include "TestDescriptions.h"

// The tests create legacy descriptions in the model, then call Content() and read the converted
// tables through KyrIDibStandardContent. The order matters, because a table that has been filled
// does not pick up descriptions created later.
class DescriptionTables : public StandardTest {
protected:
    // The fake that answers no annotation standard is attached before Use(iso), so it is already
    // in place when the tables are first asked for. The result is another interface on the
    // fixture's feature, the same object that KyrIDrwStandard is queried from.
    KyrIDibStandardContent_var Content(bool withAnnotationStandard = true) {
        // A legacy annotation container that does not answer its standard.
        if (!withAnnotationStandard)
            KyrDictionary::AttachFake(
                "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
        Use(iso);
        return KyrIDibStandardContent_var(feature.get());
    }
    // Loaded tolerances made here differ from each other in name and scale alone, so the scale
    // tells a test which description it was given.
    static void CreateToler(const char* name, const char* scale) {
        KyrDrwTolerDescr toler;
        FillToler(toler, name, 8);
        toler.Valuate("TolScale", scale);
        // A fatal assertion returns from the enclosing function, which must therefore return void.
        // It ends this helper, not the test that called it.
        ASSERT_EQ(1, toler.CreateDescriptionInModel());
    }
    // Valuates the fields, then creates the description in the legacy model.
    template <class Description, size_t N>
    static void CreateWith(Description& description, const char* const (&values)[N][2]) {
        for (const auto& value : values) ASSERT_EQ(1, description.Valuate(value[0], value[1])) << value[0];
        ASSERT_EQ(1, description.CreateDescriptionInModel());
    }
    // The standard is a member so that it is still alive in the test body after Content() has
    // returned.
    TestStandard iso{"ISO"};
};

TEST_F(DescriptionTables, UnitDescriptionsAreConvertedFromTheLegacyOnes) {
    KyrDrwNumDispDescr numDisp;
    FillNumDisp(numDisp, "NUM.DIMM", 2);
    // The thousands separator is given as a code and converted to text: 2 becomes a comma.
    // NDSepar_2 is already text and is handed on as it is.
    numDisp.Valuate("NDSep1000", "2");
    numDisp.Valuate("NDSepar_2", "mm");
    ASSERT_EQ(1, numDisp.CreateDescriptionInModel());
    KyrIDibStandardContent_var content = Content();

    DibStdUnitDescriptionShared unit;
    // The three trailing blanks are ignored in a unit lookup, so this finds NUM.DIMM. Tolerance
    // lookups compare the name with its blanks.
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
    // An unknown unit is answered with S_FALSE and an empty handle. S_FALSE passes SUCCEEDED, so a
    // caller has to test the handle or compare the status with S_OK.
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
    // The loaded ISOCOMB had scale 0.3, so 1.0 can only come from the built-in one.
    EXPECT_DOUBLE_EQ(1.0, tolerance->scale);
    EXPECT_EQ(8, tolerance->type);
    EXPECT_DOUBLE_EQ(0.6, tolerance->intY);
    EXPECT_DOUBLE_EQ(0.6, tolerance->extX);
    EXPECT_DOUBLE_EQ(0.0, tolerance->extY);
    // MTL_A1N2 was never created in the model, so it is found because it is built in. The handle
    // still holds ISOCOMB and is replaced by this call.
    EXPECT_EQ(S_OK, content->GetToleranceDescription("MTL_A1N2", tolerance));
    EXPECT_DOUBLE_EQ(0.7, tolerance->scale);
    DibStdToleranceDescriptionSeq all;
    content->ListToleranceDescriptions(all);
    // The three entries are the built-in MTL_A1N2 and ISOCOMB plus the loaded TOL_NUM2. The loaded
    // ISOCOMB does not appear as a second entry.
    EXPECT_EQ(3u, all.size());
}

TEST_F(DescriptionTables, LoadedToleranceFieldsKeepTheirOffsets) {
    KyrDrwTolerDescr toler;
    FillToler(toler, "TOL_0.1", 1);
    // The two extents get different values, so an exchange of extX and extY would fail below.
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
    // TOL_NUM2 is the fallback and has to be loaded from the model, since it is not one of the
    // built-in tolerances.
    CreateToler("TOL_NUM2", "0.4");
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    // The status is S_OK although the name is unknown. A caller can notice the substitution only
    // by comparing the returned name with the one it asked for.
    EXPECT_EQ(S_OK, content->GetToleranceDescription("TOL_UNKNOWN", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_EQ("TOL_NUM2", tolerance->name.str());
    // The tolerance name is not stripped.
    EXPECT_EQ(S_OK, content->GetToleranceDescription("ISOCOMB ", tolerance));
    EXPECT_EQ("TOL_NUM2", tolerance->name.str());
    DibStdToleranceDescriptionSeq all;
    content->ListToleranceDescriptions(all);
    // Two built-in tolerances and TOL_NUM2 make three, so the two failed lookups above added
    // nothing to the table.
    EXPECT_EQ(3u, all.size());
}

TEST_F(DescriptionTables, WithoutTOL_NUM2AnUnknownToleranceIsAnEmptyDescription) {
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionShared tolerance;
    EXPECT_EQ(S_OK, content->GetToleranceDescription("TOL_UNKNOWN", tolerance));
    // The handle is set even when there is no fallback to give. The empty name is what marks the
    // description as not found, where a unit lookup would leave the handle empty.
    ASSERT_TRUE(tolerance);
    EXPECT_TRUE(tolerance->name.IsEmpty());
}

TEST_F(DescriptionTables, WithoutAnnotationStandardTheTablesStayEmpty) {
    KyrIDibStandardContent_var content = Content(false);
    KyrIDrwStandard_var standard(feature.get());
    KyrIAnnotationStandard* annotation = nullptr;
    // This confirms that the fake works, so the empty tables below are due to the absent
    // annotation standard.
    EXPECT_EQ(E_FAIL, standard->GetAnnotationStandard(&annotation));
    DibStdUnitDescriptionSeq units;
    DibStdToleranceDescriptionSeq tolerances;
    EXPECT_EQ(S_OK, content->ListUnitDescriptions(units));
    EXPECT_EQ(S_OK, content->ListToleranceDescriptions(tolerances));
    EXPECT_TRUE(units.empty());
    EXPECT_TRUE(tolerances.empty());
    DibStdToleranceDescriptionShared tolerance;
    // Even the built-in ISOCOMB is not found here. The built-in tolerances enter the table only
    // when there is an annotation standard to fill it from, and the lookup then ends in an empty
    // description.
    EXPECT_EQ(S_OK, content->GetToleranceDescription("ISOCOMB", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_TRUE(tolerance->name.IsEmpty());
}

TEST_F(DescriptionTables, TheTablesAreBuiltOnce) {
    CreateToler("TOL_A", "0.4");
    KyrIDibStandardContent_var content = Content();
    DibStdToleranceDescriptionSeq first;
    // This first listing fills the table with the two built-in tolerances and TOL_A. TOL_B is
    // created afterwards and must stay unseen.
    content->ListToleranceDescriptions(first);
    CreateToler("TOL_B", "0.5");
    DibStdToleranceDescriptionSeq second;
    content->ListToleranceDescriptions(second);
    EXPECT_EQ(first.size(), second.size());
    DibStdToleranceDescriptionShared tolerance;
    content->GetToleranceDescription("TOL_B", tolerance);
    // TOL_B is unknown to the filled table and no TOL_NUM2 was loaded, so the lookup gives the
    // empty description.
    EXPECT_EQ("", tolerance->name.str());
}

TEST_F(DescriptionTables, EveryValueOfAUnitDescriptionKeepsItsPlace) {
    // Distinct values everywhere, so that no two values can change places unnoticed.
    KyrDrwNumDispDescr numDisp;
    FillNumDisp(numDisp, "NUM.ALL", 3);
    // Keyword suffixes count from 1 and the arrays of the converted description from 0, so
    // NDFact_1 is expected in fact[0] and NDSepar_3 in separ[2].
    const char* const values[][2] = {
        {"NDType", "2"},        {"NDUnit", "4"},        {"NDGlobFact", "25.4"}, {"NDExise", "7"},
        {"NDSep1000", "5"},     {"NDFact_1", "1.5"},    {"NDFact_2", "2.5"},    {"NDFact_3", "3.5"},
        {"NDSepar_1", "a"},     {"NDSepar_2", "bb"},    {"NDSepar_3", "ccc"},   {"NDValPos_1", "0.11"},
        {"NDValPos_2", "0.12"}, {"NDValPos_3", "0.13"}, {"NDNulFac_1", "21"},   {"NDNulFac_2", "22"},
        {"NDNulFac_3", "23"},   {"NDSepPos_1", "0.31"}, {"NDSepPos_2", "0.32"}, {"NDSepPos_3", "0.33"},
        {"NDSepScl_1", "0.41"}, {"NDSepScl_2", "0.42"}, {"NDSepScl_3", "0.43"}, {"NDNulOther", "8"},
        {"NDResScl", "0.9"},    {"NDFinZer", "6"},      {"NDSepNum", "7"},      {"NDTypFrac", "3"},
        {"NDSepDen", "2"},      {"NDOperY", "0.71"},    {"NDRestY", "0.72"},    {"NDRestX", "0.73"},
    };
    CreateWith(numDisp, values);
    KyrIDibStandardContent_var content = Content();

    DibStdUnitDescriptionShared unit;
    ASSERT_EQ(S_OK, content->GetUnitDescription("NUM.ALL", unit));
    ASSERT_TRUE(unit);
    EXPECT_EQ("NUM.ALL", unit->name.str());
    EXPECT_EQ(2, unit->type);
    EXPECT_EQ(4, unit->unit);
    EXPECT_DOUBLE_EQ(25.4, unit->globFact);
    EXPECT_EQ(21, unit->nulFac[0]);
    EXPECT_EQ(22, unit->nulFac[1]);
    EXPECT_EQ(7, unit->exise);
    // Separator codes are turned into characters: 5 gives a slash here, and the 7 of NDSepNum
    // gives a colon further down.
    EXPECT_EQ("/", unit->sep1000.str());
    const double fact[] = {1.5, 2.5, 3.5}, valPos[] = {0.11, 0.12, 0.13};
    const double sepPos[] = {0.31, 0.32, 0.33}, sepScl[] = {0.41, 0.42, 0.43};
    const char* const separ[] = {"a", "bb", "ccc"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(fact[i], unit->fact[i]) << i;
        EXPECT_DOUBLE_EQ(valPos[i], unit->valPos[i]) << i;
        EXPECT_DOUBLE_EQ(sepPos[i], unit->sepPos[i]) << i;
        EXPECT_DOUBLE_EQ(sepScl[i], unit->sepScl[i]) << i;
        EXPECT_EQ(separ[i], unit->separ[i].str()) << i;
    }
    // The table above names NDRestY before NDRestX. The value 0.73 belongs to restX and 0.72 to
    // restY, so a conversion that mixed up the axes would be caught.
    EXPECT_DOUBLE_EQ(0.73, unit->restX);
    EXPECT_DOUBLE_EQ(0.72, unit->restY);
    EXPECT_EQ(6, unit->finZer);
    EXPECT_EQ(":", unit->sepNum.str());
    EXPECT_EQ(3, unit->typFrac);
    EXPECT_EQ(2, unit->sepDen);
    EXPECT_DOUBLE_EQ(0.71, unit->operY);
    EXPECT_EQ(8, unit->nulOther);
    EXPECT_DOUBLE_EQ(0.9, unit->resScl);
    // The number of factors is the 3 handed to FillNumDisp, as no row of the table sets it.
    EXPECT_EQ(3, unit->nbFact);
}

TEST_F(DescriptionTables, EveryValueOfALoadedToleranceKeepsItsPlace) {
    KyrDrwTolerDescr toler;
    FillToler(toler, "TOL.ALL", 1);
    // TolExtY stands before TolExtX here, so 0.23 must arrive in extY and 0.24 in extX. The type
    // has no row and comes from the 1 given to FillToler.
    const char* const values[][2] = {
        {"TolSepar_1", "11"},   {"TolSepar_2", "12"},    {"TolSymbolH", "1.3"},  {"TolSepTo_1", "14"},
        {"TolSepTo_2", "15"},   {"TolSepTo_3", "16"},    {"TolTrailing", "17"},  {"TolFractLine", "18"},
        {"TolPtOnValue", "19"}, {"TolAnchorPt", "20"},   {"TolIntX", "0.21"},    {"TolIntY", "0.22"},
        {"TolExtY", "0.23"},    {"TolExtX", "0.24"},     {"TolMergeSame", "25"}, {"TolShowNull", "26"},
        {"TolScale", "0.27"},   {"TolDispFact", "0.28"},
    };
    CreateWith(toler, values);
    KyrIDibStandardContent_var content = Content();

    DibStdToleranceDescriptionShared tolerance;
    ASSERT_EQ(S_OK, content->GetToleranceDescription("TOL.ALL", tolerance));
    ASSERT_TRUE(tolerance);
    EXPECT_EQ("TOL.ALL", tolerance->name.str());
    EXPECT_EQ(1, tolerance->type);
    EXPECT_EQ(11, tolerance->separ[0]);
    EXPECT_EQ(12, tolerance->separ[1]);
    EXPECT_DOUBLE_EQ(1.3, tolerance->symbolH);
    EXPECT_EQ(14, tolerance->sepTo[0]);
    EXPECT_EQ(15, tolerance->sepTo[1]);
    EXPECT_EQ(16, tolerance->sepTo[2]);
    EXPECT_EQ(17, tolerance->trailing);
    EXPECT_EQ(18, tolerance->fractLine);
    EXPECT_EQ(19, tolerance->ptOnValue);
    EXPECT_EQ(20, tolerance->anchorPt);
    EXPECT_DOUBLE_EQ(0.21, tolerance->intX);
    EXPECT_DOUBLE_EQ(0.22, tolerance->intY);
    EXPECT_DOUBLE_EQ(0.24, tolerance->extX);
    EXPECT_DOUBLE_EQ(0.23, tolerance->extY);
    EXPECT_EQ(25, tolerance->mergeSame);
    EXPECT_EQ(26, tolerance->showNull);
    EXPECT_DOUBLE_EQ(0.27, tolerance->scale);
    EXPECT_DOUBLE_EQ(0.28, tolerance->dispFact);
}

TEST_F(DescriptionTables, TheTwoBuiltInTolerancesInFull) {
    // Nothing is created in the model beforehand, so both descriptions exist on the strength of
    // the annotation standard alone.
    KyrIDibStandardContent_var content = Content();
    struct Case {
        const char* name;
        double scale;
    };
    // The two built-in tolerances share every value but the name and the scale, so one set of
    // expectations serves both. Each message carries the name to tell which of them failed.
    for (const Case& c : {Case{"MTL_A1N2", 0.7}, Case{"ISOCOMB", 1.0}}) {
        DibStdToleranceDescriptionShared t;
        ASSERT_EQ(S_OK, content->GetToleranceDescription(c.name, t));
        ASSERT_TRUE(t);
        EXPECT_EQ(c.name, t->name.str());
        EXPECT_EQ(8, t->type) << c.name;
        EXPECT_EQ(3, t->separ[0]) << c.name;
        EXPECT_EQ(4, t->separ[1]) << c.name;
        EXPECT_DOUBLE_EQ(1.0, t->symbolH) << c.name;
        // All the sepTo entries are zero for the built-in ones, whereas a loaded tolerance brings
        // its own.
        for (int sepTo : t->sepTo) EXPECT_EQ(0, sepTo) << c.name;
        EXPECT_EQ(2, t->trailing) << c.name;
        EXPECT_EQ(1, t->fractLine) << c.name;
        EXPECT_EQ(9, t->ptOnValue) << c.name;
        EXPECT_EQ(3, t->anchorPt) << c.name;
        EXPECT_DOUBLE_EQ(0.0, t->intX) << c.name;
        EXPECT_DOUBLE_EQ(0.6, t->intY) << c.name;
        EXPECT_DOUBLE_EQ(0.6, t->extX) << c.name;
        EXPECT_DOUBLE_EQ(0.0, t->extY) << c.name;
        EXPECT_EQ(1, t->mergeSame) << c.name;
        EXPECT_EQ(2, t->showNull) << c.name;
        EXPECT_DOUBLE_EQ(c.scale, t->scale) << c.name;
        EXPECT_DOUBLE_EQ(1.0, t->dispFact) << c.name;
    }
}

TEST_F(DescriptionTables, AnEmptyUnitTableIsFilledAtALaterUse) {
    KyrIDibStandardContent_var content = Content();
    DibStdUnitDescriptionSeq none;
    // This listing finds no units and leaves the table empty. An empty table does not count as
    // built, so the next use reads the legacy model again, while a table with entries is kept.
    EXPECT_EQ(S_OK, content->ListUnitDescriptions(none));
    EXPECT_TRUE(none.empty());
    KyrDrwNumDispDescr numDisp;
    FillNumDisp(numDisp, "NUM.LATE");
    ASSERT_EQ(1, numDisp.CreateDescriptionInModel());
    DibStdUnitDescriptionShared unit;
    // The unit created after the first listing is found, with no ResetCache in between.
    EXPECT_EQ(S_OK, content->GetUnitDescription("NUM.LATE", unit));
    ASSERT_TRUE(unit);
    EXPECT_EQ("NUM.LATE", unit->name.str());
}
