// KyrDrwEarlyServices::GetDimensionEarly: the dimension early object of a feature, or null with a report.
#include "DimensionBuilder.h"
#include "KyrDrwEarlyServices.h"
#include "KyrInternalCheck.h"
#include "VelmoraTest.h"

namespace {
const char* const kServicesSource = "Velmora\\KyrDimEarly.m\\src\\KyrDrwEarlyServices";
}

class EarlyServicesTest : public VelmoraTest {};

TEST_F(EarlyServicesTest, AnswersTheDimensionEarlyObjectOfADimension) {
    TestDimension dimension = DimensionBuilder::NewDimension();
    KyrIEarlySpec_var early = KyrDrwEarlyServices::GetDimensionEarly(dimension.feature.get());
    // Compares object identity, since the service may answer another interface pointer to the same
    // early object.
    EXPECT_TRUE(KyrOmxAreCOMEqual(early.get(), dimension.dimensionEarly.get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyServicesTest, AnswersNullWithOneReportOtherwise) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    KyrIEarlySpec_var lines = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown);
    struct Case {
        const char* name;
        KyrBaseUnknown* argument;
        const char* detail;
    };
    // A null argument is reported with an empty detail, while an object that yields no dimension
    // early object carries the null handler detail. The table borrows raw pointers, so bare, lines
    // and plain must outlive it.
    const Case cases[] = {
        {"null", nullptr, ""},
        {"no dimension early object", bare.get(), KYR_CHECK_NULL_HANDLER},
        {"feature of another type", lines.get(), KYR_CHECK_NULL_HANDLER},
        {"no attribute access", plain.get(), KYR_CHECK_NULL_HANDLER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing on each pass ties the single expected report to the current case, without those
        // left by building the objects or by the previous case.
        ClearChecks();
        EXPECT_TRUE(KyrDrwEarlyServices::GetDimensionEarly(c.argument) == nullptr);
        const std::vector<CheckReport> checks = Checks();
        ASSERT_EQ(1u, checks.size());
        // The whole report is compared, so the kind, the detail and the source must all match.
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, c.detail, kServicesSource}), checks[0]);
    }
}
