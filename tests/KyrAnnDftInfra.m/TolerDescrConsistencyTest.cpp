// The consistency rules of the tolerance description: which fields each tolerance type needs.
#include <string>
#include <vector>

#include "TestDescriptions.h"
#include "VelmoraTest.h"

namespace {
// One row of the table: a description is filled for the type, the fields in unset are cleared
// again, and expected is the answer of CheckConsistency, 1 when consistent and 0 when not.
struct Case {
    const char* label;
    int type;
    std::vector<const char*> unset;
    int expected;
};

// The "required" rows use type 8 because the row before them stays at 1 with all seven type-bound
// fields unset. A 0 in those rows can therefore come only from the one field they clear.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"type 1 complete", 1, {}, 1},
        {"type 1 needs TolSepTo_3", 1, {"TolSepTo_3"}, 0},
        {"type 1 needs TolTrailing", 1, {"TolTrailing"}, 0},
        {"type 1 needs no TolFractLine", 1, {"TolFractLine"}, 1},
        {"type 2 needs TolFractLine", 2, {"TolFractLine"}, 0},
        {"type 2 needs no TolSepTo", 2, {"TolSepTo_1", "TolSepTo_2", "TolSepTo_3"}, 1},
        {"type 4 needs TolShowNull", 4, {"TolShowNull"}, 0},
        {"type 4 needs TolMergeSame", 4, {"TolMergeSame"}, 0},
        {"type 5 needs TolSepTo_1", 5, {"TolSepTo_1"}, 0},
        {"type 5 needs no TolTrailing", 5, {"TolTrailing", "TolMergeSame", "TolShowNull"}, 1},
        {"type 7 needs TolFractLine", 7, {"TolFractLine"}, 0},
        {"type 8 needs none of the type-bound fields",
         8,
         {"TolSepTo_1", "TolSepTo_2", "TolSepTo_3", "TolFractLine", "TolTrailing", "TolMergeSame", "TolShowNull"},
         1},
        {"name required", 8, {"TolName"}, 0},
        {"type required", 8, {"TolType"}, 0},
        {"TolSepar_2 required", 8, {"TolSepar_2"}, 0},
        {"TolSymbolH required", 8, {"TolSymbolH"}, 0},
        {"TolPtOnValue required", 8, {"TolPtOnValue"}, 0},
        {"TolAnchorPt required", 8, {"TolAnchorPt"}, 0},
        {"TolIntX required", 8, {"TolIntX"}, 0},
        {"TolIntY required", 8, {"TolIntY"}, 0},
        {"TolExtY required", 8, {"TolExtY"}, 0},
        {"TolExtX required", 8, {"TolExtX"}, 0},
        {"TolScale required", 8, {"TolScale"}, 0},
    };
    return cases;
}
}  // namespace

class TolerDescrConsistency : public VelmoraTest {};

TEST_F(TolerDescrConsistency, FollowsTheRulesOfEachType) {
    for (const Case& c : Cases()) {
        // Each row gets a new description, so a field unset for one row is not missing in the
        // next.
        KyrDrwTolerDescr description;
        FillToler(description, "TOL.TEST", c.type);
        // Clearing has to follow the fill, so that the check meets the gap.
        for (const char* field : c.unset) description.GetField(field)->Unset();
        EXPECT_EQ(c.expected, description.CheckConsistency()) << c.label;
    }
}

TEST_F(TolerDescrConsistency, DisplayFactorIsOptionalAndValuatesAsAReal) {
    KyrDrwTolerDescr description;
    FillToler(description, "TOL.TEST", 1);
    // The fill leaves this field unset, so the first check covers its absence and the last one its
    // presence; both must answer 1.
    EXPECT_FALSE(description.GetField("TolDispFact")->IsSet());
    EXPECT_EQ(1, description.CheckConsistency());
    EXPECT_EQ(1, description.Valuate("TolDispFact", "0.5"));
    // Starts away from 0.5, so a read that leaves it untouched fails the comparison.
    double factor = 0.0;
    EXPECT_EQ(S_OK, description.GetField("TolDispFact")->AsDouble(factor));
    EXPECT_DOUBLE_EQ(0.5, factor);
    EXPECT_EQ(1, description.CheckConsistency());
}
