// The impossible-update state of a dimension: the local integer "UpdateKO" of its feature, and the analysis
// codes that follow it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DimensionBuilder.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// The source name the toolbox gives in its check reports, compared in the last test.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildToolbox";

class ImpossibleUpdateState : public VelmoraTest {
protected:
    void SetUp() override {
        AttachDimensionContracts();
        dimension = DimensionBuilder::NewDimension(drawing);
        object = dimension.feature.get();
    }
    // The feature is released before the base TearDown runs and while the drawing, a member
    // destroyed later, still exists.
    void TearDown() override {
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }
    // Reads the analysis codes from "StatusAttr", whose indices start at 1. A missing attribute
    // gives an empty list, which differs from the {0} of a dimension without trouble.
    std::vector<int> StoredCodes() const {
        std::vector<int> list;
        KyrISpecAttribute_var status = KyrAdopt(dimension.feature->GetAttribute("StatusAttr"));
        if (status)
            for (int i = 1; i <= status->GetListSize(); ++i) list.push_back(status->GetInteger(i));
        return list;
    }
    // A running total of the "Modify" dispatches, so a step that dispatches nothing shows as an
    // unchanged count.
    size_t Modifications() const { return KyrAnnModelToolbox::DispatchedFor("Modify").size(); }

    TestDrawing drawing;
    TestDimension dimension;
    // A plain pointer into dimension.feature that holds no reference: it must not be used once
    // TearDown has emptied the dimension.
    KyrBaseUnknown* object = nullptr;
};

TEST_F(ImpossibleUpdateState, TheLastValueSetIsTheStateAndUnsettingRemovesIt) {
    // Starting from -1 shows that the value is written, as 0, even when the answer is false.
    int value = -1;
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, &value));
    EXPECT_EQ(0, value);
    // The second argument asks for the dispatch and the third is the value stored. Two calls give
    // two dispatches, and the later value, 2, replaces 1. The codes are {1, 1} and do not repeat
    // the value.
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(object, 1, 1);
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(object, 1, 2);
    EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, &value));
    EXPECT_EQ(2, value);
    EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, nullptr));
    EXPECT_EQ((std::vector<int>{1, 1}), StoredCodes());
    EXPECT_EQ(2u, Modifications());

    // Unsetting removes the attribute itself instead of storing 0, sets the codes back to {0} and
    // dispatches nothing, so the count stays at 2.
    KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(object);
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, &value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(nullptr, KyrAdopt(dimension.feature->GetAttribute("UpdateKO")));
    EXPECT_EQ(std::vector<int>{0}, StoredCodes());
    EXPECT_EQ(2u, Modifications());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ImpossibleUpdateState, AStoredValueNotAboveZeroIsNoState) {
    // The attribute is written directly, past the setter, to show that its presence is not enough:
    // the value has to be above 0. The answer is false for 0 and -3, yet the stored value is still
    // handed out.
    KyrAdopt(dimension.feature->AddAttribute("UpdateKO", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.feature.get());
    for (int stored : {0, -3}) {
        access->SetInteger(access->GetAttrKey("UpdateKO"), stored);
        int value = 7;
        EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, &value));
        EXPECT_EQ(stored, value);
    }
}

TEST_F(ImpossibleUpdateState, WithoutDispatchTheCodesAreRefreshedAndNothingIsDispatched) {
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(object, 0, 1);
    EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, nullptr));
    EXPECT_EQ((std::vector<int>{1, 1}), StoredCodes());
    EXPECT_EQ(0u, Modifications());
}

TEST_F(ImpossibleUpdateState, UnsettingADimensionWithoutStateOnlyRefreshesTheCodes) {
    KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(object);
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, nullptr));
    EXPECT_EQ(std::vector<int>{0}, StoredCodes());
    EXPECT_EQ(0u, Modifications());
}

TEST_F(ImpossibleUpdateState, TheDiagnosticSwitchesReportAndTheStateIsSetAllTheSame) {
    struct Case {
        bool qts, fuchsia;
        size_t reports;
    };
    // A report needs both variables set; either one alone gives none. The state becomes 3 in all
    // three rows.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const Case& c : cases) {
        ClearChecks();
        // A variable that should be absent is hidden explicitly, so one set on the machine running
        // the tests cannot change the result. The pointers keep both settings in force until the
        // end of the pass.
        auto qts = c.qts ? std::make_unique<ScopedEnv>("ZRT_QTS_IN")
                         : std::make_unique<ScopedEnv>("ZRT_QTS_IN", ScopedEnv::Hide);
        auto fuchsia = c.fuchsia ? std::make_unique<ScopedEnv>("NO_FUCHSIA_DIM")
                                 : std::make_unique<ScopedEnv>("NO_FUCHSIA_DIM", ScopedEnv::Hide);
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(object, 0, 3);
        int value = 0;
        EXPECT_TRUE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(object, &value));
        EXPECT_EQ(3, value);
        // Fatal, because the comparison below reads the first report.
        ASSERT_EQ(c.reports, Checks().size());
        if (c.reports) {
            EXPECT_EQ((CheckReport{KYR_CHECK_BOOL_IS_FALSE, "AssertionFailed:0", kSource}), Checks()[0]);
        }
    }
}
}  // namespace
