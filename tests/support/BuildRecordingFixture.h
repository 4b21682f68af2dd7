// A dimension whose model records the build modes it is asked for and builds nothing (and the multiple-tolerance
// statuses it is given), so that an editing
// extension's rebuild is seen without the build's own work.
#pragma once
#include <vector>

#include "contracts/TestDimensionFixture.h"
#include "KyrDictionary.h"

class BuildRecordingModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT Build(int mode) override {
        builds.push_back(mode);
        return S_OK;
    }
    // The multiple-tolerance statuses written, kept as the model keeps them.
    void SetMultiTolStatus(int status) override {
        multiTolStatuses.push_back(status);
        KyrDrwDimDimensionMdl::SetMultiTolStatus(status);
    }
    std::vector<int> multiTolStatuses;
    // Makes the session's dimensions answer it as their model, in place of the library's.
    static void Attach() {
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new BuildRecordingModel); },
            [](KyrBaseUnknown* object) -> void* {
                auto* model = dynamic_cast<BuildRecordingModel*>(object);
                return model ? static_cast<KyrIDrwDimDimensionMdl*>(model) : nullptr;
            },
            true);
    }
    std::vector<int> builds;
};

class BuildRecordingFixture : public TestDimensionFixture {
protected:
    void SetUp() override {
        BuildRecordingModel::Attach();
        TestDimensionFixture::SetUp();
        ASSERT_TRUE(dynamic_cast<BuildRecordingModel*>(model.get()) != nullptr);
        ClearChecks();
    }
    // The build modes asked since the last call.
    std::vector<int> TakeBuilds() {
        auto* recording = dynamic_cast<BuildRecordingModel*>(model.get());
        std::vector<int> taken;
        taken.swap(recording->builds);
        return taken;
    }
};
