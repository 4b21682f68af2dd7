// A style "DimensionsSystem" of any texts and reals (infinities and NaN included) applied to a dimension system of
// any type. The stacked and cumulated settings are written through the system's model, as a stacked or cumulated
// system does. Whatever the style holds, the application succeeds, the system type is unchanged, the offset mode,
// value alignment and funnel flag stored are values their settings know, and no stored length is non-finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDftStyle.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwView.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwStackedDimSystem.h"
#include "contracts/TestDimSystem.h"

namespace {
// The value settings stacked and cumulated systems share, stored in the system's model.
template <class I>
class ModelValues : public I {
public:
    HRESULT SetValueAlignment(int alignment) override { return Pro()->SetValueAlignment(alignment); }
    HRESULT GetValueAlignment(int& alignment) override { return Pro()->GetValueAlignment(alignment); }
    HRESULT SetValueOffset(double offset) override { return Pro()->SetValueOffset(offset); }
    HRESULT GetValueOffset(double& offset) override { return Pro()->GetValueOffset(offset); }
    HRESULT SetFunnelMode(unsigned char flag) override { return Pro()->SetFunnelMode(flag); }
    HRESULT GetFunnelMode(unsigned char& flag) override { return Pro()->GetFunnelMode(flag); }

protected:
    KyrIDrwDimSystemPro_var Pro() { return KyrIDrwDimSystemPro_var(this->GetImpl()); }
};

// Stacked settings: the gap and offset mode besides, stored in the system's model.
class ModelStacked : public ModelValues<KyrIDrwStackedDimSystem> {
public:
    HRESULT SetGap(double gap) override { return Model()->SetPositioningGap(gap); }
    HRESULT GetGap(double& gap) override { return Model()->GetPositioningGap(gap); }
    HRESULT SetOffsetMode(int mode) override { return Model()->SetOffsetMode(static_cast<unsigned char>(mode)); }
    HRESULT GetOffsetMode(int& mode) override { return Model()->GetOffsetMode(mode); }

private:
    KyrIDrwDimSystemMdl_var Model() { return KyrIDrwDimSystemMdl_var(GetImpl()); }
};

class ModelCumulated : public ModelValues<KyrIDrwCumulatedDimSystem> {};

void Attach() {
    KyrDictionary::AttachFake(
        "DrwDimSystem", IID_KyrIDrwStackedDimSystem, [] { return static_cast<KyrBaseUnknown*>(new ModelStacked); },
        [](KyrBaseUnknown* object) -> void* {
            auto* typed = dynamic_cast<ModelStacked*>(object);
            return typed ? static_cast<KyrIDrwStackedDimSystem*>(typed) : nullptr;
        },
        true);
    KyrDictionary::AttachFake(
        "DrwDimSystem", IID_KyrIDrwCumulatedDimSystem, [] { return static_cast<KyrBaseUnknown*>(new ModelCumulated); },
        [](KyrBaseUnknown* object) -> void* {
            auto* typed = dynamic_cast<ModelCumulated*>(object);
            return typed ? static_cast<KyrIDrwCumulatedDimSystem*>(typed) : nullptr;
        },
        true);
}

const char* const kTexts[] = {"OffsetMode", "AlignStacked", "AlignCumulated", "AlignAddFunnel"};
const char* const kReals[] = {"OffsetLinear", "AlignStackedOffset", "AlignCumulatedOffset"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession session;
    FuzzInput input(data, size);
    auto* view = dynamic_cast<KyrDrwView*>(session.drawing.view->GetImpl());
    FUZZ_REQUIRE(view && view->CreateDressUp());
    TestDimSystem::AttachLineUp();
    Attach();

    const uint8_t type = input.Take<uint8_t>();
    const uint8_t present = input.Take<uint8_t>();
    KyrDftStyle* style = KyrDftStyleToolbox::GetStyle("DimensionsSystem");
    FUZZ_REQUIRE(style);
    style->Clear();
    for (int i = 0; i < 4; ++i) {
        const std::string text = input.Piece();
        if (present & (1 << i)) style->SetText(kTexts[i], text.c_str());
    }
    for (int i = 0; i < 3; ++i) {
        const double real = input.Take<double>();
        if (present & (1 << (4 + i))) style->SetReal(kReals[i], real);
    }

    KyrISpecObject_var system = session.drawing.Instanciate("DrwDimSystem");
    KyrIDrwDimSystemMdl_var model(system.get());
    FUZZ_REQUIRE(model);
    model->SetSystemType(type);
    const HRESULT applied = KyrDftStyleToolbox::ApplyStyle(system.get(), "DimensionsSystem", "",
                                                           DftStyleApplyMode(0), DftStyleApplyContext(0), "");
    FUZZ_REQUIRE(applied == S_OK);
    style->Clear();

    int storedType = -1;
    model->GetSystemType(storedType);
    FUZZ_REQUIRE(storedType == type);
    int mode = -1, alignment = -1;
    unsigned char funnel = 9;
    double gap = 0.0, offset = 0.0;
    if (SUCCEEDED(model->GetOffsetMode(mode))) FUZZ_REQUIRE(mode >= 0 && mode <= 2);
    if (SUCCEEDED(model->GetValueAlignment(alignment)))
        FUZZ_REQUIRE(alignment == 0 || alignment == 1 || alignment == 2 || alignment == 3 || alignment == 5);
    if (SUCCEEDED(model->GetFunnelMode(funnel))) FUZZ_REQUIRE(funnel <= 1);
    if (SUCCEEDED(model->GetPositioningGap(gap))) FUZZ_REQUIRE(std::isfinite(gap));
    if (SUCCEEDED(model->GetValueOffset(offset))) FUZZ_REQUIRE(std::isfinite(offset));
    system->remove();
    return 0;
}
