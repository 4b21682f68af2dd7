// The status colours of a drawing container read from arbitrary settings, and the modified-key lists of
// arbitrary setting notifications: colours stay within 0..255, a colour is answered only in design mode, and a
// notification never breaks the repositories.
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "KyrHostSession.h"
#include "KyrIAnnStatusColorRepositories.h"
#include "KyrSysSettingRepository.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Each name serves twice: as a setting key of its own and, with "Color" appended, as the key of
// its colour, so "DimFake" also gives "DimFakeColor".
const char* const kStatuses[] = {"DimNotUpToDate",         "DimFake",   "DimDriving",
                                 "DrwWeldNotUpToDate",     "DimBroken", "IsolatedCallout",
                                 "CalloutLastUpdateFailed"};

typedef HRESULT (KyrIAnnStatusColorRepositories::*Getter)(KyrIAnnStatusColorRepository_var&);
const Getter kGetters[] = {
    &KyrIAnnStatusColorRepositories::GetDimensionStatusColors, &KyrIAnnStatusColorRepositories::GetWeldStatusColors,
    &KyrIAnnStatusColorRepositories::GetBrokenStatusColors, &KyrIAnnStatusColorRepositories::GetCalloutStatusColors};

void CheckColours(KyrIAnnStatusColorRepositories* repositories, bool designMode) {
    KyrListValKyrString names;
    for (const char* status : kStatuses) names.Append(status);
    for (Getter get : kGetters) {
        // A fresh handle for each getter, so the null check cannot be met by the repository of the
        // getter before.
        KyrIAnnStatusColorRepository_var repository;
        (repositories->*get)(repository);
        FUZZ_REQUIRE(repository != nullptr);
        // 7 passes the range check but is not 0, so an S_FALSE answer that leaves the outputs
        // untouched is caught.
        unsigned r = 7, g = 7, b = 7;
        HRESULT hr = repository->GetColor(names, r, g, b);
        FUZZ_REQUIRE(hr == S_OK || hr == S_FALSE);
        FUZZ_REQUIRE(r < 256 && g < 256 && b < 256);
        if (hr == S_FALSE) FUZZ_REQUIRE(r == 0 && g == 0 && b == 0);
        // The rule runs one way: in design mode S_FALSE is accepted too, since the input may store
        // no colour for any status.
        if (!designMode) FUZZ_REQUIRE(hr == S_FALSE);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    FuzzInput input(data, size);
    KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions");
    // The value runs from -128 to 127 and only 0 counts as outside design mode, so -1 is design
    // mode.
    int mode = input.Take<int8_t>();
    options->WriteSetting("DimDesignMode", mode);
    for (const char* status : kStatuses) {
        options->WriteSetting(status, static_cast<int>(input.Take<int8_t>()));
        // 0 to 4 values, so lists too short or too long for r, g and b occur, with components such
        // as -1 or 300.
        int count = input.Take<uint8_t>() % 5;
        std::vector<int> rgb;
        for (int i = 0; i < count; ++i) rgb.push_back(input.Take<int16_t>());
        std::string colorKey = std::string(status) + "Color";
        if (count)
            options->WriteSetting(colorKey.c_str(), rgb.data(), count);
        else
            options->RemoveSetting(colorKey.c_str());
    }
    std::string keys = input.Rest();
    {
        TestDrawing drawing("Fuzz");
        KyrIAnnStatusColorRepositories_var repositories(drawing.container);
        FUZZ_REQUIRE(repositories != nullptr);
        CheckColours(repositories, mode != 0);
        auto notification = KyrAdopt(new KyrSettingNotif("DraftingOptions", keys.c_str()));
        KyrDispatchCallbacks(options, KyrSettingRepository::Repository_Modified(), notification.get());
        // The settings have not changed since the first check, so the same rules must hold
        // whatever keys the notification named.
        CheckColours(repositories, mode != 0);
    }
    return 0;
}
