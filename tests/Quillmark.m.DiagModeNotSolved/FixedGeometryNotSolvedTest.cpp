// Which elements count as fixed with "DYS_DIAG_MODE_NOT_SOLVED" defined for the whole process.
#include <cstdlib>

#include "../Quillmark.m/FixedGeometryCases.h"

TEST(FixedGeometryNotSolved, ASolvedButUnconstrainedElementIsFreeWithTheSwitchOn) {
    VelmoraEnsureRegistered();
    ASSERT_NE(nullptr, std::getenv("DYS_DIAG_MODE_NOT_SOLVED")) << "this program runs with the switch defined";
    KyrHostSession session;
    fixed::ExpectTheRules(true);
}
