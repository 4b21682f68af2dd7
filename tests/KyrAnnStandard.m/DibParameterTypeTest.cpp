// The display modeler's form of the type query answers the type and size the drafting form gives.
#include "StandardFixture.h"

class DibParameterType : public StandardTest {};

TEST_F(DibParameterType, AnswersTheTypeCodeAndSize) {
    TestStandard iso("ISO");
    iso.Version(1).Reals("Dimension.Gaps", {1.0, 2.0, 3.0});
    Use(iso);
    KyrIDibStandard_var standard(feature.get());
    int type = -1, size = -1;
    EXPECT_EQ(S_OK, standard->GetDibParameterType("Dimension.Gaps", type, &size));
    EXPECT_EQ(KyrDftStdReal, type);
    EXPECT_EQ(3, size);
    EXPECT_EQ(S_OK, standard->GetDibParameterType("Dimension.Gaps", type));
    EXPECT_EQ(E_FAIL, standard->GetDibParameterType("Dimension.None", type, &size));
    EXPECT_EQ(0, type);
    EXPECT_EQ(0, size);
}
