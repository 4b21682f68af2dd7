// A constraint feature's value parameters: the value parameter (1) and, for a chamfer, up to three more, listed
// in order from the first to the last held.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ConstraintDRW.h"
#include "KyrPnxParm.h"
#include "VelmoraTest.h"

namespace {
class ConstraintValueParametersTest : public VelmoraTest {
protected:
    static KyrIPnxParm_var Parameter(double value) {
        return KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Value", value)).get());
    }
    // The listed parameters' values, NaN for a null entry; empty when no array is answered.
    std::vector<double> Listed() {
        int count = -1;
        KyrBaseUnknown_var* listed = static_cast<KyrIDimCst*>(constraint.get())->ListValueParameters(count);
        std::vector<double> values;
        if (!listed) return values;
        for (int i = 0; i < count; ++i) {
            KyrIPnxParm_var parameter(listed[i].get());
            values.push_back(parameter ? parameter->GetValue() : std::nan(""));
        }
        delete[] listed;
        return values;
    }

    KyrSmartPtr<ConstraintDRW> constraint = KyrAdopt(new ConstraintDRW("Chamfer.1", 16));
};

TEST_F(ConstraintValueParametersTest, AChamfersFourParametersAreListedInOrder) {
    const double values[] = {0.002, 0.25, 0.004, 1.0};
    for (int index = 1; index <= 4; ++index) constraint->SetCstValueParameter(index, Parameter(values[index - 1]));
    EXPECT_EQ((std::vector<double>{0.002, 0.25, 0.004, 1.0}), Listed());
    for (int index = 1; index <= 4; ++index) {
        KyrIPnxParm_var parameter = constraint->GetValue(index);
        ASSERT_TRUE(parameter) << index;
        EXPECT_EQ(values[index - 1], parameter->GetValue()) << index;
    }
    EXPECT_EQ(4, constraint->GetValues().Size());
    // The value parameter is still the first: the constraint's value in millimetres.
    EXPECT_DOUBLE_EQ(2.0, constraint->StoredValueInUnits());
}

TEST_F(ConstraintValueParametersTest, OutsideOneToFourNothingIsKept) {
    constraint->SetCstValueParameter(1, Parameter(0.002));
    constraint->SetCstValueParameter(0, Parameter(0.5));
    constraint->SetCstValueParameter(5, Parameter(0.5));
    EXPECT_EQ((std::vector<double>{0.002}), Listed());
    EXPECT_FALSE(constraint->GetValue(0));
    EXPECT_FALSE(constraint->GetValue(5));
}

// A gap answers a null entry; without the first parameter nothing is listed; a parameter set to null is removed.
TEST_F(ConstraintValueParametersTest, GapsAndRemovals) {
    constraint->SetCstValueParameter(3, Parameter(0.004));
    EXPECT_TRUE(Listed().empty());
    constraint->SetCstValueParameter(1, Parameter(0.002));
    const std::vector<double> listed = Listed();
    ASSERT_EQ(3u, listed.size());
    EXPECT_EQ(0.002, listed[0]);
    EXPECT_TRUE(std::isnan(listed[1]));
    EXPECT_EQ(0.004, listed[2]);
    constraint->SetCstValueParameter(3, KyrIPnxParm_var());
    EXPECT_EQ((std::vector<double>{0.002}), Listed());
    EXPECT_FALSE(constraint->GetValue(3));
}
}  // namespace
