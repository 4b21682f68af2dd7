// A dimension whose model records the break mode and break gap it is given: both store nothing, so the record
// is the only trace of the calls the break-gap switch makes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDictionary.h"

class BreakRecordingModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT SetBreakMode(int mode) override {
        calls.emplace_back("SetBreakMode", mode);
        return KyrDrwDimDimensionMdl::SetBreakMode(mode);
    }
    HRESULT SetBreakGap(double gap) override {
        calls.emplace_back("SetBreakGap", gap);
        return KyrDrwDimDimensionMdl::SetBreakGap(gap);
    }
    std::vector<std::pair<std::string, double>> calls;
};

class BreakGapFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new BreakRecordingModel); },
            [](KyrBaseUnknown* object) -> void* {
                auto* model = dynamic_cast<BreakRecordingModel*>(object);
                return model ? static_cast<KyrIDrwDimDimensionMdl*>(model) : nullptr;
            },
            true);
        DimensionObjectFixture::SetUp();
        ASSERT_TRUE(dynamic_cast<BreakRecordingModel*>(model.get()) != nullptr);
        ClearChecks();
    }

    std::vector<std::pair<std::string, double>>& BreakCalls() {
        return dynamic_cast<BreakRecordingModel*>(model.get())->calls;
    }
    KyrISpecAttrKey_var GapKey() { return KyrAdopt(access->GetAttrKey("AddBreakGap")); }
    // A distance, driving or not.
    void MakeDistance(bool driving) {
        SetDimType(0);
        TestDrivingDimension::Drive(dimension.feature.get(), driving ? 2 : 1);
    }
};
