// The consistency rules of the numerical-display description, one case per rule of its table.
#include <string>
#include <vector>

#include "TestDescriptions.h"
#include "VelmoraTest.h"

namespace {
// Runs the consistency check of a numerical-display description against a table, each row being a
// small change to a filled description. A row fills the description for its number of factors,
// overwrites some fields, empties others and compares the result of CheckConsistency, 1 for
// consistent and 0 for not. A last test checks that a description nobody has filled is
// inconsistent and has no field set.
struct Case {
    const char* label;
    int factors;
    std::vector<std::pair<const char*, const char*>> set;  // valuated after filling
    std::vector<const char*> unset;                        // fields left without value
    int expected;
};

// Ranges are tested at their edges: NDType 3 passes while 0 and 4 fail, NDUnit 5 passes while 0
// and 6 fail, NDSepDen 2 passes while 0 and 3 fail. Fields numbered 2 or 3 are needed just when
// the factor count reaches that number.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"complete, one factor", 1, {}, {}, 1},
        {"one factor needs no field of factors 2 and 3", 1, {}, {"NDFact_2", "NDSepar_2", "NDNulFac_3"}, 1},
        {"two factors need NDFact_2", 2, {}, {"NDFact_2"}, 0},
        {"two factors need NDSepar_2", 2, {}, {"NDSepar_2"}, 0},
        {"two factors need NDValPos_2", 2, {}, {"NDValPos_2"}, 0},
        {"two factors need NDNulFac_2", 2, {}, {"NDNulFac_2"}, 0},
        {"two factors need NDSepPos_2", 2, {}, {"NDSepPos_2"}, 0},
        {"two factors need NDSepScl_2", 2, {}, {"NDSepScl_2"}, 0},
        {"two factors need nothing of factor 3", 2, {}, {"NDFact_3", "NDSepScl_3"}, 1},
        {"three factors need NDSepScl_3", 3, {}, {"NDSepScl_3"}, 0},
        {"three factors complete", 3, {}, {}, 1},
        {"name required", 1, {}, {"NDName"}, 0},
        {"NDType 0", 1, {{"NDType", "0"}}, {}, 0},
        {"NDType 3", 1, {{"NDType", "3"}}, {}, 1},
        {"NDType 4", 1, {{"NDType", "4"}}, {}, 0},
        {"NDUnit 0", 1, {{"NDUnit", "0"}}, {}, 0},
        {"NDUnit 5", 1, {{"NDUnit", "5"}}, {}, 1},
        {"NDUnit 6", 1, {{"NDUnit", "6"}}, {}, 0},
        {"NDFact 0", 1, {{"NDFact", "0"}}, {}, 0},
        {"NDFact 4", 3, {{"NDFact", "4"}}, {}, 0},
        {"NDSepDen 2", 1, {{"NDSepDen", "2"}}, {}, 1},
        {"NDSepDen 3", 1, {{"NDSepDen", "3"}}, {}, 0},
        {"NDSepDen 0", 1, {{"NDSepDen", "0"}}, {}, 0},
        {"NDGlobFact required", 1, {}, {"NDGlobFact"}, 0},
        {"NDExise required", 1, {}, {"NDExise"}, 0},
        {"NDSep1000 required", 1, {}, {"NDSep1000"}, 0},
        {"NDRestY required", 1, {}, {"NDRestY"}, 0},
        {"NDFinZer required", 1, {}, {"NDFinZer"}, 0},
        {"NDSepNum required", 1, {}, {"NDSepNum"}, 0},
        {"NDTypFrac required", 1, {}, {"NDTypFrac"}, 0},
        {"NDOperY required", 1, {}, {"NDOperY"}, 0},
        {"NDNulOther required", 1, {}, {"NDNulOther"}, 0},
        {"NDResScl required", 1, {}, {"NDResScl"}, 0},
        {"NDRestX required", 1, {}, {"NDRestX"}, 0},
    };
    return cases;
}
}  // namespace

class NumDispDescrConsistency : public VelmoraTest {};

TEST_F(NumDispDescrConsistency, FollowsTheRulesOfEachField) {
    for (const Case& c : Cases()) {
        KyrDrwNumDispDescr description;
        FillNumDisp(description, "NUM.TEST", c.factors);
        // Valuate has to accept even values outside the range, such as 4 for NDType; the range is
        // judged by CheckConsistency. The assertion keeps a value that was not stored from passing
        // as a rule that works.
        for (auto& [field, value] : c.set) ASSERT_EQ(1, description.Valuate(field, value)) << c.label;
        // Emptying comes after filling, so the field named in the row is the one thing missing.
        for (const char* field : c.unset) description.GetField(field)->Unset();
        EXPECT_EQ(c.expected, description.CheckConsistency()) << c.label;
    }
}

TEST_F(NumDispDescrConsistency, AFreshDescriptionIsInconsistent) {
    KyrDrwNumDispDescr description;
    EXPECT_EQ(0, description.CheckConsistency());
    // Positions start at 1 and include the count itself.
    for (int position = 1; position <= description.GetFieldCount(); ++position)
        EXPECT_FALSE(description.GetField(position)->IsSet()) << description.GetFieldName(position);
}
