// A drawing's standard answers its annotation data itself: none until its name's script gives some, the script of
// the name it carries at each call, and no answer at all once a test says so.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwStandardAnnData.h"
#include "KyrIDftAnnDataFromStd.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

class StandardAnnData : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        TestStandard("ISO").ApplyTo(drawing);
        standard = KyrAdopt(static_cast<KyrBaseUnknown*>(drawing.drawing->GetStandard()));
        ASSERT_TRUE(standard);
    }
    KyrIDftAnnDataFromStd_var Data() const { return KyrIDftAnnDataFromStd_var(standard.get()); }

    TestDrawing drawing;
    KyrBaseUnknown_var standard;
};

TEST_F(StandardAnnData, WithoutAScriptTheStandardGivesNoData) {
    KyrIDftAnnDataFromStd_var data = Data();
    ASSERT_TRUE(data);
    KyrUnicodeString text = "t", characters = "c";
    EXPECT_EQ(0x40201, data->GetAnnotationData(DiameterSymbolStruct, text, characters));
    EXPECT_EQ("t", text.str());
    EXPECT_EQ("c", characters.str());
    EXPECT_EQ(E_FAIL, data->GetPrefixData("<DIAMETER>", text, characters));
    EXPECT_EQ(E_FAIL, data->GetFontData("SSS1", text));
    EXPECT_EQ("t", text.str());
    KyrUnicodeString name = "stale";
    EXPECT_EQ(S_OK, data->GetFrameNameFromType(52, name));
    EXPECT_TRUE(name.IsEmpty());
    int type = 0;
    EXPECT_EQ(S_OK, data->GetFrameTypeFromName("Box", type));
    EXPECT_EQ(255, type);
    KyrListValKyrUnicodeString names;
    EXPECT_EQ(S_OK, data->GetSymbolNames(names));
    EXPECT_EQ(S_OK, data->GetFrameNames(names));
    EXPECT_EQ(0, names.Size());
    EXPECT_EQ(S_OK, data->GetStandardName(name));
    EXPECT_EQ("ISO", name.str());
    int second = 0;
    double d[6] = {};
    EXPECT_EQ(E_FAIL, data->GetFrameData("Box", type, second, d));
}

TEST_F(StandardAnnData, TheScriptOfTheNameTheStandardCarriesAnswers) {
    KyrDrwStandardAnnDataScript& iso = KyrDrwStandardAnnData::Script("ISO");
    iso.data[7] = {"font", "sign", S_FALSE};
    iso.data[8] = {"font", "sign", E_UNEXPECTED};
    iso.prefixes["<DIAMETER>"] = {"", "D", 0x00040201};
    iso.fonts["Known"] = {"Mapped", "", S_OK};
    iso.symbols = {"Diameter", "Square"};
    iso.frames = {{"Box", 52, 3, {1, 2, 3, 4, 5, 6}}, {"Lost", 53, 0, {}, E_FAIL}};
    iso.version = 12;
    iso.standardName = "ISO data";
    KyrIDftAnnDataFromStd_var data = Data();
    ASSERT_TRUE(data);

    KyrUnicodeString text, characters;
    EXPECT_EQ(S_FALSE, data->GetAnnotationData(7, text, characters));
    EXPECT_EQ("font", text.str());
    EXPECT_EQ("sign", characters.str());
    text = "kept";
    EXPECT_EQ(E_UNEXPECTED, data->GetAnnotationData(8, text, characters));
    EXPECT_EQ("kept", text.str());
    EXPECT_EQ((std::vector<int>{7, 8}), iso.asked);
    EXPECT_EQ(0x00040201, data->GetPrefixData("<DIAMETER>", text, characters));
    EXPECT_EQ("D", characters.str());
    EXPECT_EQ(S_OK, data->GetFontData("Known", text));
    EXPECT_EQ("Mapped", text.str());

    KyrUnicodeString name;
    EXPECT_EQ(S_OK, data->GetFrameNameFromType(52, name));
    EXPECT_EQ("Box", name.str());
    int type = 0, second = 0;
    EXPECT_EQ(S_OK, data->GetFrameTypeFromName("Lost", type));
    EXPECT_EQ(53, type);
    double d[6] = {};
    EXPECT_EQ(S_OK, data->GetFrameData("Box", type, second, d));
    EXPECT_EQ(52, type);
    EXPECT_EQ(3, second);
    EXPECT_EQ(6.0, d[5]);
    EXPECT_EQ(E_FAIL, data->GetFrameData("Lost", type, second, d));
    EXPECT_EQ(52, type);
    KyrListValKyrUnicodeString names;
    EXPECT_EQ(S_OK, data->GetSymbolNames(names));
    EXPECT_EQ(2, names.Size());
    int version = 0;
    EXPECT_EQ(S_OK, data->GetAnnotationVersion(version));
    EXPECT_EQ(12, version);
    EXPECT_EQ(S_OK, data->GetStandardName(name));
    EXPECT_EQ("ISO data", name.str());
    EXPECT_EQ(S_OK, data->PrepareAnnotationData());
    EXPECT_EQ(1, iso.preparations);

    // Failing reads as scripted, outputs left.
    iso.versionStatus = E_FAIL;
    iso.frameListStatus = E_UNEXPECTED;
    EXPECT_EQ(E_FAIL, data->GetAnnotationVersion(version));
    EXPECT_EQ(12, version);
    names.RemoveAll();
    EXPECT_EQ(E_UNEXPECTED, data->GetFrameNames(names));
    EXPECT_EQ(0, names.Size());

    // Renamed, the standard answers the new name's script.
    TestStandard("ANSI").ApplyTo(drawing);
    EXPECT_EQ(S_OK, data->GetFrameNameFromType(52, name));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(S_OK, data->GetStandardName(name));
    EXPECT_EQ("ANSI", name.str());
}

TEST_F(StandardAnnData, AStandardMadeToAnswerNoMoreGivesNoInterface) {
    ASSERT_TRUE(Data());
    KyrDrwStandardAnnData::SetAnswered(standard.get(), false);
    EXPECT_FALSE(Data());
    KyrDrwStandardAnnData::SetAnswered(standard.get(), true);
    EXPECT_TRUE(Data());
    // Other features answer no annotation data.
    EXPECT_FALSE(KyrIDftAnnDataFromStd_var(drawing.view.get()));
}
