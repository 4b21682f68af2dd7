// The dimension model with its builds recorded: the modes asked, answering a status the test sets. A test
// attaches it in place of the library's model on "DrwDimension" (AttachRecordedBuildModel).
#pragma once
#include <vector>

#include "KyrDictionary.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrRegistration.h"

class RecordedBuildModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT Build(int mode) override {
        Modes().push_back(mode);
        return Answer();
    }
    static std::vector<int>& Modes() {
        static std::vector<int> modes;
        return modes;
    }
    static HRESULT& Answer() {
        static HRESULT answer = S_OK;
        return answer;
    }
};

// A recorded model whose builds end in the impossible-update state.
class ImpossibleBuildModel : public RecordedBuildModel {
public:
    HRESULT Build(int mode) override {
        const HRESULT hr = RecordedBuildModel::Build(mode);
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(GetImpl(0), 0, 1);
        return hr;
    }
};

// Empties the record, sets the answer and attaches the model for the session.
inline HRESULT AttachRecordedBuildModel(HRESULT answer = S_OK) {
    RecordedBuildModel::Modes().clear();
    RecordedBuildModel::Answer() = answer;
    return KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdl, [] { return static_cast<KyrBaseUnknown*>(new RecordedBuildModel); },
        &KyrCastTo<KyrIDrwDimDimensionMdl, RecordedBuildModel>, true);
}
