// A build keeps the dimension's type, creation type and style version once read: a write of any of them, through
// whichever path, is seen by the next read of the same build, and a write between two builds by the next build.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "DimensionModelFixture.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimServices.h"
#include "KyrIActivateInternal.h"
#include "KyrIAnnDimensionModel.h"

namespace {
// The activity of a dimension, asked first thing in a build: it runs the test's probe and lets the build go on.
class ProbingActivity : public KyrIActivateInternal {
public:
    int IsDeactivated() override {
        if (probe) probe();
        return 0;
    }
    std::function<void()> probe;
};

class BuildKeptReads : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrwDimensionModelTest::SetUp());
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIActivateInternal, ProbingActivity>("DrwDimension")));
        activity = ccp::Double<KyrIActivateInternal, ProbingActivity>(dimension.feature.get());
        ASSERT_TRUE(activity);
        attributes = KyrIAnnDimensionModel_var(dimension.feature.get());
        ASSERT_TRUE(attributes);
    }
    void TearDown() override {
        attributes = nullptr;
        DrwDimensionModelTest::TearDown();
    }
    // Runs a build whose probe reads, writes, then reads again; the two reads.
    std::vector<int> ReadWriteRead(const std::function<int()>& read, const std::function<void()>& write) {
        std::vector<int> reads;
        activity->probe = [&] {
            reads.push_back(read());
            write();
            reads.push_back(read());
        };
        model->Build(10);
        activity->probe = nullptr;
        return reads;
    }

    ProbingActivity* activity = nullptr;
    KyrIAnnDimensionModel_var attributes;
};

TEST_F(BuildKeptReads, ATypeWrittenWithinABuildIsReadBackByEveryWritingPath) {
    struct Case {
        const char* path;
        std::function<void(int)> write;
    };
    const Case cases[] = {
        {"attribute model", [this](int type) { ASSERT_EQ(S_OK, attributes->SetDimType(type)); }},
        {"type adjustment",
         [this](int type) {
             KyrIEarlySpec* lines = dimension.linesEarly.get();
             ASSERT_EQ(S_OK, KyrDrwDimServices::AdjustDimType(dimension.feature.get(), static_cast<KyrDrwDimType>(type),
                                                              lines));
         }},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(SetDimType(0));
        const std::vector<int> reads = ReadWriteRead([&] { return object->GetDimType(); }, [&] { c.write(1); });
        EXPECT_EQ((std::vector<int>{0, 1}), reads) << c.path;
    }
}

TEST_F(BuildKeptReads, ACreationTypeAndAStyleVersionWrittenWithinABuildAreReadBack) {
    ASSERT_EQ(S_OK, attributes->SetCreationType(1));
    EXPECT_EQ((std::vector<int>{1, 3}),
              ReadWriteRead([&] { return model->GetCreationType(); }, [&] { model->SetCreationType(3); }));
    EXPECT_EQ((std::vector<int>{3, 2}),
              ReadWriteRead([&] { return model->GetCreationType(); }, [&] { attributes->SetCreationType(2); }));

    ASSERT_EQ(S_OK, attributes->SetVersion(51304));
    const int current = KyrAnnConfiguration::GetCurrentAnnVersion();
    ASSERT_NE(51304, current);
    EXPECT_EQ((std::vector<int>{51304, current}),
              ReadWriteRead([&] { return model->GetDimStyleVersion(); },
                            [&] { KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature.get(), current); }));
    EXPECT_EQ((std::vector<int>{current, 51500}),
              ReadWriteRead([&] { return model->GetDimStyleVersion(); }, [&] { attributes->SetVersion(51500); }));
}

// The early object written straight, as the host does when it restores or copies blocks: outside a build nothing
// is kept, so the next build reads the new values.
TEST_F(BuildKeptReads, ValuesWrittenStraightIntoTheEarlyObjectBetweenBuildsAreReadByTheNextBuild) {
    std::vector<std::vector<int>> seen;
    activity->probe = [&] {
        seen.push_back({object->GetDimType(), model->GetCreationType(), model->GetDimStyleVersion()});
    };
    ASSERT_NO_FATAL_FAILURE(SetDimType(0));
    ASSERT_EQ(S_OK, attributes->SetCreationType(1));
    ASSERT_EQ(S_OK, attributes->SetVersion(51304));
    model->Build(10);
    ASSERT_NO_FATAL_FAILURE(SetDimType(5));
    Dimension("DimInst")->SetInt(2, DimensionInstanceBlock.CreationType().SlotIndex);
    Dimension("DimStyle")->SetInt(51500, DimensionStyleBlock.Version().SlotIndex);
    model->Build(10);
    activity->probe = nullptr;
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 1, 51304}, {5, 2, 51500}}), seen);
}
}  // namespace
