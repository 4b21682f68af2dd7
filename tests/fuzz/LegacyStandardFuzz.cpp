// The legacy standard of a drawing read from project-element blocks the library did not write: the blocks are
// copied into a drawing's legacy container and loaded, then the standard's name, parameters, descriptions and
// project element are read through the library's legacy annotation standard.
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "KyrDrwStdDescription.h"
#include "KyrHostSession.h"
#include "KyrIAnnotationStandard.h"
#include "KyrLgcStdParameter.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Keeps whole doubles only: 20 bytes give two values and the last four bytes are dropped. The copy
// avoids reading doubles from bytes that may not be aligned for them, and the test keeps memcpy
// away from an empty vector's pointer.
std::vector<double> Reals(const uint8_t* data, size_t size) {
    std::vector<double> reals(size / sizeof(double));
    if (!reals.empty()) std::memcpy(reals.data(), data, reals.size() * sizeof(double));
    return reals;
}

void ReadEverything(KyrIAnnotationStandard* standard, KyrvaModel* model) {
    KyrUnicodeString name = standard->GetStandardName();
    (void)name;
    for (const KyrLgcStdParameter* record : {&LgcStd_SJUSTE, &LgcStd_SPROLO_3, &LgcStd_SCHOE2, &LgcStd_SLIPRF,
                                             &LgcStd_ULIBEL, &LgcStd_UGEHAU}) {
        // Eight guard bytes of 0xA5 follow the parameter's size. For a size of 4, bytes 4 to 11
        // must be unchanged after all three modes, which shows that no mode wrote past the size.
        std::vector<unsigned char> value(static_cast<size_t>(record->totalSize) + 8, 0xA5);
        int origin = 0;
        for (int mode = 0; mode < 3; ++mode) standard->GetParameter(record, value.data(), &origin, mode);
        for (size_t i = static_cast<size_t>(record->totalSize); i < value.size(); ++i) FUZZ_REQUIRE(value[i] == 0xA5);
    }
    for (const char* type : {"NUMERICAL_DISPLAY", "TOLERANCE", "CHARACTER_GRAPHISM"}) {
        int count = standard->GetDescriptionCount(type);
        FUZZ_REQUIRE(count >= 0);
        // Goes on to count + 1, so indices outside the list are asked for too: a count of 3 tries
        // 0 to 4. The limit of 64 keeps a huge count from stalling the run.
        for (int i = 0; i <= count + 1 && i < 64; ++i) {
            KyrUnicodeString at;
            FUZZ_REQUIRE(standard->GetDescriptionName(type, i, at) == 1);
            // The name has 16 bytes whatever the index, even where there is no description.
            FUZZ_REQUIRE(at.GetLengthInByte() == 16);
            // Starts at -1, outside the accepted range, so the check fails unless HasDescription
            // writes an answer.
            int found = -1;
            standard->HasDescription(type, at, found);
            FUZZ_REQUIRE(found >= 0 && found <= count);
            if (KyrDrwStdDescription* description = standard->GetDescriptionAt(type, i)) description->Release();
        }
    }
    double* first = nullptr;
    double* second = nullptr;
    int firstCount = 0, secondCount = 0;
    // Data read back from the model must compare as the same project element. Both arrays belong
    // to the caller.
    if (standard->GetProjectElementData(model->GetEntity(1), &first, &firstCount, &second, &secondCount) == S_OK)
        FUZZ_REQUIRE(standard->IsSameProjectElement(first, firstCount, second, secondCount));
    delete[] first;
    delete[] second;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    size_t firstBytes = static_cast<size_t>(input.Take<uint16_t>()) * sizeof(double);
    std::string rest = input.Rest();
    // The length counts doubles and is cut to the bytes present. With 40 bytes, a length of 3
    // gives blocks of three and two values; a length of 10 gives five and none.
    if (firstBytes > rest.size()) firstBytes = rest.size();
    const auto* bytes = reinterpret_cast<const uint8_t*>(rest.data());
    std::vector<double> block281 = Reals(bytes, firstBytes);
    std::vector<double> block282 = Reals(bytes + firstBytes, rest.size() - firstBytes);

    VelmoraEnsureRegistered();
    KyrHostSession session;
    TestDrawing drawing;
    KyrvaModel* model = drawing.LegacyModel();
    KyrIAnnotationStandard_var standard(drawing.LegacyContainer().get());
    FUZZ_REQUIRE(model && standard);
    // The copy must succeed for any sizes and values, including two empty blocks.
    FUZZ_REQUIRE(standard->CopyProjectElement(block281.data(), static_cast<int>(block281.size()), block282.data(),
                                              static_cast<int>(block282.size())) == S_OK);
    standard->ReloadStandard();
    ReadEverything(standard, model);
    return 0;
}
