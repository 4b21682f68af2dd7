// The fixed records of legacy standard parameters, checked against the published list of keywords, element
// types and counts, kinds and codes, and element records.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "KyrLgcStdParameter.h"

namespace {
// The published groups, as written: element type, then the keywords with their element count and, where
// given, their kind and code.
const std::vector<std::pair<int, std::string>> kGroups = {
    {4,
     "SJUSTE, STYPDF, SNMSC2 (kind 2, code 256), SPTACT, UFDUAL, SPRLDU, SDUFRA, UTNFOR, UTNFAC (kind 2, code 82), "
     "UTNTYP, STYLIB (kind 2, code 151), SCHSYM (kind 2, code 136), SMODO6, SRFDI6, SCHOE2 (kind 2, code 204), "
     "SAPPLI, USYPOS, UMOBAS, UPARTI, ULIPOS, UMOLEA, SRFDI4, SMODO4, SRFDI2, SMODO2, UMOFOR, SECRPC, STRPAR, "
     "SCHOC2, UFTASS, UFTOLE, UFSOCO, USOULI, URATUR, USURLI, UNMGEC, UGEFON (kind 2, code 192), UFRACO, UNMEN1, "
     "SENCAD, SDUCAD, SCUSIG, SVAORC, UGRPRG (kind 2, code 193), USCWHO, UNBWHO, UVUTLF (kind 2, code 376), "
     "SRFLBE, SMECHA, SCHENC, SECRIT, SRFDUA, SDUALI, SCHOD2, SLRORC, SREFDI (kind 2, code 26), SRFPOC (kind 2, "
     "code 34), SMODCU, SPRLDE (kind 2, code 36), SPRLDR, SRFLRI, SPRLDC, UVISUA, SVIARC, STLARC"},
    {4,
     "UKRAIN 2 (kind 2, code 346), UMODTO2 2, UNMDTE2 2, SCORED 2, SFAVNU 2 (kind 2, code 374), SPGRAN 2, SOULIB 2, "
     "SEXILI 2, SPRODM 2, SYMBAV 2 (kind 2, code 139), SREFLC1 2, SRFLIC 2, UNMENC2 3, UNMFAF 4, SPROLO 4, "
     "SJUSTI1 4, SRDCAS 5, UNUFAC 6 (kind 2, code 52), UPRCFA 6, SCHOA2 8, SMESRE 8, UTEXTE 12, UCLIBE 12, "
     "UGRAPH 12, SPROSU 22, SPGPRF 22"},
    {8,
     "SENCEP, SSOUEP, SLDAEP, STEXEP, IEPSYM, UTNPRE, SVALO6, SLDACA (kind 2, code 58), SVALO3, SLPPLD, SVALO4, "
     "SVALO2, SANTBR, SRAPLN, SECHE3, SDEPLR, SPELRB, SANBRI (kind 2, code 149), SDECBR (kind 2, code 150), "
     "SLBRIS (kind 2, code 148), UGEHAU, IFCHAU, IAFHAU, UPACLN, IAFLAR (kind 2, code 377), UVUWVP (kind 2, code "
     "382), SPLCLB, SDEPSO, SDPCEN, SDIMIN, SDAVST, SDARST, ISTDIS, ICHAUT, SDPASY, SVAPRD, SLAVPS, SLAPPS, SPLCLI, "
     "SINLCN, SESPFC, SDEPFC, IFKHAU (kind 2, code 140), IDUHAU, SESDUA, SDIDUA, SECHE4, SORLIB, SLONGU, SDEPCU, "
     "SDILRI, SHTARC, SESARC, SLNARC, SLNNRC, SLNXRC"},
    {8,
     "UVALTY 2 (kind 2, code 344), UVOLTY 2 (kind 2, code 345), SLONLC2 2, SINNEN 2, SDEPAS 2, SVALPR 2, SLNCUM 2, "
     "UTOLNU 4, SPOREL1 4, SDECRX 5, SDECRY 5, UVAPRE 6, SLONLC1 9 (kind 2, code 38), IASHAU 12, SSYLO1 13, "
     "SSYAN1 13"},
    {18, "ULIBTY 2 (kind 2, code 343), UTOLAL 4, SLIPRF 22"},
    {26, "ULIBEL 12"},
};
// Records of single elements: keyword, first and last element.
const std::vector<std::tuple<std::string, int, int>> kElements = {
    {"SOULIB", 1, 1},  {"SEXILI", 1, 2},  {"SPROLO", 1, 4},  {"SLONLC2", 1, 1}, {"SINNEN", 1, 2},  {"SDEPAS", 1, 2},
    {"SVALPR", 1, 2},  {"SSYLO1", 1, 13}, {"SSYAN1", 1, 4},  {"SCHOA2", 1, 1},  {"SMESRE", 1, 4},  {"SPRODM", 1, 2},
    {"SRDCAS", 1, 5},  {"SDECRX", 1, 5},  {"SDECRY", 1, 5},  {"SYMBAV", 1, 2},  {"SLONLC1", 9, 9}, {"SPOREL1", 1, 1},
    {"SPOREL1", 4, 4}, {"SREFLC1", 1, 1}, {"SJUSTI1", 1, 2}, {"SLNCUM", 1, 1},  {"SRFLIC", 1, 1},
};
// Keywords with a record for the whole value as well as element records.
const std::set<std::string> kAlsoWhole = {"SPROLO", "SCHOA2", "SRDCAS"};

// One record as a value: padded keyword, element type, element count, total size, kind, element
// index and code, in that order. Both sides of the comparison are sets of these, so the order of
// the record list plays no part and equal records collapse into one.
typedef std::tuple<std::string, int, int, int, int, int, int> Contents;

// Records hold their keyword blank-filled to eight characters, so SOULIB gets two blanks and
// SPOREL1 one. A keyword longer than eight would make the unsigned subtraction wrap and ask for an
// enormous string.
std::string Padded(const std::string& keyword) {
    return keyword + std::string(8 - keyword.size(), ' ');
}

// Bytes taken by one element of a type. Types 8 and 18 share the fallback of 8, so a type added to
// the groups with another width needs its own case here.
int Width(int type) {
    return type == 4 ? 4 : type == 26 ? 16 : 8;
}

// Builds the expected set in two passes: the groups are parsed into keywords, then each keyword
// gives a whole-value record, element records, or both. A whole-value record has index -1, apart
// from SDPCEN, which has 0.
std::set<Contents> Expected() {
    struct Keyword {
        int type, count, kind, code;
    };
    std::map<std::string, Keyword> keywords;
    std::vector<std::string> order;
    // The count and the kind with its code are optional parts of the same match. They have to be
    // consumed with the keyword, because digits are allowed in a keyword and a leftover 256 would
    // be read as one.
    std::regex item(R"(([A-Z0-9]+)(?: (\d+))?(?: \(kind 2, code (\d+)\))?)");
    for (const auto& group : kGroups) {
        std::string list = group.second;
        for (std::sregex_iterator it(list.begin(), list.end(), item), end; it != end; ++it) {
            const std::smatch& m = *it;
            // Missing parts take defaults: one element, kind 1 and code -1. "UNUFAC 6 (kind 2,
            // code 52)" in the first group gives type 4, count 6, kind 2, code 52, while a bare
            // "SJUSTE" gives 4, 1, 1, -1.
            Keyword k{group.first, m[2].matched ? std::stoi(m[2]) : 1, m[3].matched ? 2 : 1,
                      m[3].matched ? std::stoi(m[3]) : -1};
            keywords[m[1]] = k;
            order.push_back(m[1]);
        }
    }
    // Keywords that appear only through their elements. They are skipped in the whole-value pass,
    // so SEXILI gives records for elements 1 and 2 and none with index -1, while SPROLO gives
    // five: the whole and elements 1 to 4.
    std::set<std::string> elementOnly;
    for (const auto& e : kElements)
        if (!kAlsoWhole.count(std::get<0>(e))) elementOnly.insert(std::get<0>(e));
    std::set<Contents> expected;
    for (const std::string& name : order) {
        if (elementOnly.count(name)) continue;
        const Keyword& k = keywords[name];
        int index = name == "SDPCEN" ? 0 : -1;
        expected.insert({Padded(name), k.type, k.count, k.count * Width(k.type), k.kind, index, k.code});
        // The other SDECBR records are addressed by keyword.
        if (name == "SDECBR") expected.insert({Padded(name), k.type, k.count, k.count * Width(k.type), 1, -1, -1});
        // SLNXRC, addressed by keyword, holds the cumulation code 3 a cumulated description takes.
        if (name == "SLNXRC") {
            // The default record was inserted just above with code -1. It has to go before the one
            // with code 3 is added, or the set would hold both.
            expected.erase({Padded(name), k.type, k.count, k.count * Width(k.type), k.kind, index, k.code});
            expected.insert({Padded(name), k.type, k.count, k.count * Width(k.type), 1, -1, 3});
        }
    }
    for (const auto& e : kElements) {
        // The lookup would silently create a keyword of zeros for an unknown name, so each keyword
        // of the element table must also stand in a group.
        const Keyword& k = keywords[std::get<0>(e)];
        // Both bounds are included: SLONLC1 with 9 and 9 gives the single record of element 9. The
        // size stays that of the whole value, whichever element is addressed.
        for (int i = std::get<1>(e); i <= std::get<2>(e); ++i)
            expected.insert({Padded(std::get<0>(e)), k.type, k.count, k.count * Width(k.type), k.kind, i, k.code});
    }
    return expected;
}
}  // namespace

TEST(LgcStdParameterTest, TheRecordsAreThePublishedOnes) {
    size_t count = 0;
    const KyrLgcStdParameter* const* records = KyrLgcStdParameterList(count);
    std::set<Contents> actual;
    for (size_t i = 0; i < count; ++i) {
        const KyrLgcStdParameter& r = *records[i];
        // The keyword is turned into a string on the next line, which reads up to the terminator,
        // so the terminator is checked first.
        ASSERT_EQ('\0', r.keyword[8]);
        actual.insert({r.keyword, r.elementType, r.elementCount, r.totalSize, r.kind, r.elementIndex, r.code});
    }
    // 223 records, eleven of which repeat the contents of another.
    EXPECT_EQ(223u - 11u, actual.size());
    // The list handed out is free of repeats: as many entries as distinct contents.
    EXPECT_EQ(count, actual.size());
    EXPECT_EQ(Expected(), actual);
}

TEST(LgcStdParameterTest, RecordsSizeTheirBuffersAndAddressTheirElements) {
    EXPECT_EQ(16, LgcStd_SPROLO_3.totalSize);
    // Byte offset of an element within the whole value: indexes start at 1, so element 3 of four
    // 4-byte elements starts at (3 - 1) * (16 / 4) = 8.
    EXPECT_EQ(8, (LgcStd_SPROLO_3.elementIndex - 1) * (LgcStd_SPROLO_3.totalSize / LgcStd_SPROLO_3.elementCount));
    EXPECT_EQ(2, LgcStd_SLONLC1_9.kind);
    EXPECT_EQ(38, LgcStd_SLONLC1_9.code);
    EXPECT_EQ(9, LgcStd_SLONLC1_9.elementIndex);
    EXPECT_EQ(0, LgcStd_SDPCEN.elementIndex);
    EXPECT_EQ(1, LgcStd_SEXILI_1.elementIndex);
    EXPECT_EQ(2, LgcStd_SEXILI_2.elementIndex);
    // SDECBR has two records under one keyword, told apart by kind and code: this one carries code
    // 150, the plain one has kind 1.
    EXPECT_EQ(150, LgcStd_SDECBR_ByCode.code);
    EXPECT_EQ(1, LgcStd_SDECBR.kind);
    // 22 elements of type 18 at 8 bytes each; ULIBEL below has 12 of type 26 at 16 bytes, which
    // makes 192.
    EXPECT_EQ(176, LgcStd_SLIPRF.totalSize);
    EXPECT_EQ(192, LgcStd_ULIBEL.totalSize);
    EXPECT_STREQ("SCHSYM  ", LgcStd_SCHSYM.keyword);
    EXPECT_EQ(136, LgcStd_SCHSYM.code);
}
