// How the legacy stand-in finds what a routine names: attributes by name (names sharing their first or last
// letters, of every length), description names blank padded to 16, the values kept per line, and the entity
// behind a component.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CurrentLegacyModelTest.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

class LegacyLookupPathsTest : public CurrentLegacyModelTest {};

TEST_F(LegacyLookupPathsTest, AttributesAreReadByTheirWholeNameWhateverItsLength) {
    KyrLgcElement& element = model->CreateElement(KyrLgcDimensionType);
    // Names that differ in their first, middle or last letter only, and names of other lengths sharing a start.
    const std::vector<std::pair<std::string, int>> held = {
        {"AB", 1},         {"ABC", 2},        {"ABCD", 3},        {"ABCE", 4},      {"XBCD", 5},
        {"ABCDE", 6},      {"ABCDF", 7},      {"LNBLAT", 8},      {"LNBLAU", 9},    {"MNBLAT", 10},
        {"LNXLAT", 11},    {"ABCDEFG", 12},   {"ABCDEFGH", 13},   {"ABCDEFGX", 14}, {"ABCDEFGHIJ", 15},
        {"ABCDEFGHIK", 16},
    };
    for (const auto& [name, value] : held) element.ints[name] = {value, -value};
    int number = element.number;
    for (const auto& [name, value] : held) {
        int type = 4, count = 2, one = 1, err = -1, length = static_cast<int>(name.size()), size = 4;
        int32_t values[2] = {0, 0};
        tcbrte(&number, name.c_str(), &type, &count, values, &one, &err, &length, &size);
        EXPECT_EQ(0, err) << name;
        EXPECT_EQ(value, values[0]) << name;
        EXPECT_EQ(-value, values[1]) << name;
    }
    // Names held by none, though close to some: the read fails and leaves the values alone.
    for (const std::string absent : {"A", "ABCF", "ABCDG", "LNBLAV", "ABCDEFH", "ABCDEFGY", "ABCDEFGHIL"}) {
        int type = 4, count = 1, one = 1, err = 0, length = static_cast<int>(absent.size()), size = 4;
        int32_t value = 77;
        tcbrte(&number, absent.c_str(), &type, &count, &value, &one, &err, &length, &size);
        EXPECT_EQ(1, err) << absent;
        EXPECT_EQ(77, value) << absent;
    }
}

TEST_F(LegacyLookupPathsTest, DescriptionNamesAreFoundBlankPaddedToSixteen) {
    const char* const names[] = {"NUM.DIMM", "NUM.DIMMX", "ABCDEFGHIJKLMNOP"};
    for (const char* name : names) {
        KyrLgcNumDispRecord record;
        std::memset(record.name, ' ', sizeof record.name);
        std::memcpy(record.name, name, std::strlen(name));
        model->Standard().numDisplays.push_back(record);
    }
    struct Case {
        const char* asked;
        int position;  // 1-based among the numerical displays, 0 when none
        int status;
    } cases[] = {
        {"NUM.DIMM", 1, 0},         {"NUM.DIMM        ", 1, 0},        {"NUM.DIMMX", 2, 0},
        {"ABCDEFGHIJKLMNOP", 3, 0}, {"ABCDEFGHIJKLMNOPQ", 3, 0},       {"NUM.DIM", 0, 1},
        {"", 0, 1},                 {nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        int code = 2, zero = 0, flag = -1, status = -1;
        tcbxfd(c.asked, &code, &zero, &flag, &status);
        EXPECT_EQ(c.position, flag) << (c.asked ? c.asked : "(null)");
        EXPECT_EQ(c.status, status) << (c.asked ? c.asked : "(null)");
    }
    // The journal keeps the name as it was looked for.
    const char* asked = "NUM.DIMM";
    int code = 2, zero = 0, flag = 0, status = 0;
    tcbxfd(asked, &code, &zero, &flag, &status);
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcbxfd");
    ASSERT_NE(nullptr, call);
    ASSERT_EQ(1u, call->texts.size());
    EXPECT_EQ("NUM.DIMM        ", call->texts[0]);
}

TEST_F(LegacyLookupPathsTest, LineValuesKeepOneValuePerLineInLineOrder) {
    KyrLgcLineValues values;
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.end(), values.find(3));
    const int writes[][2] = {{5, 50}, {2, 20}, {9, 90}, {2, 21}, {7, 70}, {1, 10}, {9, 91}};
    for (const auto& write : writes) values[write[0]] = write[1];
    const std::vector<std::pair<int, int>> expected = {{1, 10}, {2, 21}, {5, 50}, {7, 70}, {9, 91}};
    const std::vector<std::pair<int, int>> held(values.begin(), values.end());
    EXPECT_EQ(expected, held);
    ASSERT_NE(values.end(), values.find(7));
    EXPECT_EQ(70, values.find(7)->second);
    EXPECT_EQ(0u, values.count(3));
    // A line read through the index operator before any write answers 0 and is held from then on.
    EXPECT_EQ(0, values[3]);
    EXPECT_EQ(1u, values.count(3));
    EXPECT_EQ(6u, values.size());
    EXPECT_EQ(1u, values.erase(5));
    EXPECT_EQ(0u, values.erase(5));
    EXPECT_EQ(values.end(), values.find(5));
    EXPECT_EQ(5u, values.size());
    values.clear();
    EXPECT_TRUE(values.empty());
    values[4] = 40;
    EXPECT_EQ(40, values.find(4)->second);
}

TEST_F(LegacyLookupPathsTest, TheEntityOfAModelsContainerIsItsRootWhileTheContainerLives) {
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrLgcElement& element = model->CreateElement(KyrLgcDimensionType);
    KyrvaEntity* dimension = model->GetEntity(element.number);
    ASSERT_NE(nullptr, dimension);
    // A plug answers its own entity; element 1's plug the root of its model.
    EXPECT_EQ(dimension, GetKyrvaEntity(dimension->GetPlug()));
    EXPECT_EQ(model->GetEntity(1), GetKyrvaEntity(model->GetEntity(1)->GetPlug()));
    EXPECT_EQ(other->GetEntity(1), GetKyrvaEntity(other->GetContainer()));
    EXPECT_EQ(1, GetKyrvaEntity(other->GetContainer())->GetJele());
    EXPECT_EQ(other, GetKyrvaModel(other->GetContainer()));
    EXPECT_EQ(nullptr, GetKyrvaEntity(nullptr));
}
