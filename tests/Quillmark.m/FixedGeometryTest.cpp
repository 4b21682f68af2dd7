// Which elements count as fixed with the switch "DYS_DIAG_MODE_NOT_SOLVED" off (the process does not define it).
#include <cstdlib>

#include "FixedGeometryCases.h"

TEST(FixedGeometry, ASolvedButUnconstrainedElementIsFixedWithTheSwitchOff) {
    VelmoraEnsureRegistered();
    ASSERT_EQ(nullptr, std::getenv("DYS_DIAG_MODE_NOT_SOLVED")) << "this program runs without the switch";
    KyrHostSession session;
    fixed::ExpectTheRules(false);
}
