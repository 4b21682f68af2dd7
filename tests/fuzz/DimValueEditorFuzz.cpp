// The value editor of a dimension on arbitrary sequences of operations: modes (stored ones too) of any value,
// fake texts of any bytes and fake numbers of any double (NaN and infinities included). Every answer is one the
// editor gives, a refusal writes nothing, a number read is finite, and every operation but the mode's reading
// (and the refusals that skip it) asks for one reduced rebuild.
#include <cmath>
#include <string>

#include "BuildRecordingFixture.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDictionary.h"
#include "KyrIAnnDimensionValueEditor.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimFakeComponent.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// As an HRESULT this has the severity bit clear, so SUCCEEDED would accept it; the check below
// therefore compares with the exact value.
constexpr HRESULT kEmptyText = 0x40202;

// A snapshot of what the fake component holds, taken before a step and again after it; comparing
// the two member by member shows whether the step wrote anything.
struct Stored {
    int mode;
    std::string main, dual;
    bool operator==(const Stored&) const = default;
};
Stored Read(KyrIDrwDimFakeComponent* fake) {
    return {fake->GetFakeMode(), fake->GetFakeMainValue().ConvertToChar(), fake->GetFakeDualValue().ConvertToChar()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        AttachDimensionContracts();
        // Attached before the dimension is made: the model fetched below must be a
        // BuildRecordingModel, whose builds list is what the rebuild checks count.
        BuildRecordingModel::Attach();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIAnnDimensionValueEditor_var editor(dimension.feature.get());
        KyrIDrwDimFakeComponent_var fake =
            KyrIDrwDimDimension_var(dimension.feature.get())->GetValue()->GetFakeComponent();
        auto* model = dynamic_cast<BuildRecordingModel*>(KyrIDrwDimDimensionMdl_var(dimension.feature.get()).get());
        FUZZ_REQUIRE(editor && fake && model);
        for (int step = 0; step < 32 && !input.Empty(); ++step) {
            const uint8_t op = input.Take<uint8_t>() % 12;
            const Stored before = Read(fake.get());
            const size_t builds = model->builds.size();
            HRESULT answer = S_OK;
            // What the step is expected to do, not what it did. It stays true for a refused text
            // or number access too: SetFakeMainText in mode 0 answers E_FAIL and still asks for a
            // rebuild.
            bool rebuilt = true;
            switch (op) {
                case 0: {
                    int mode = -7;
                    answer = editor->GetFakeMode(mode);
                    rebuilt = false;
                    FUZZ_REQUIRE(answer == S_OK || answer == E_FAIL);
                    FUZZ_REQUIRE(answer == S_OK ? mode == before.mode : mode == -7);
                    break;
                }
                case 1: {
                    // The remainder keeps the sign of the dividend, so mode runs from -3 to 3: -5
                    // gives -1, which is refused, and 6 gives 2, which is accepted.
                    const int mode = input.Take<int8_t>() % 4;
                    answer = editor->SetFakeMode(mode);
                    rebuilt = answer == S_OK;
                    FUZZ_REQUIRE(answer == ((mode >= 0 && mode <= 2) ? S_OK : E_INVALIDARG));
                    // An accepted mode empties both texts, even when it equals the stored one. The
                    // extra parentheses keep the commas in the braces from splitting the macro's
                    // arguments.
                    if (answer == S_OK) FUZZ_REQUIRE((Read(fake.get()) == Stored{mode, "", ""}));
                    break;
                }
                case 2:
                case 3: {
                    const std::string text = input.Piece();
                    answer = op == 2 ? editor->SetFakeMainText(text.c_str()) : editor->SetFakeDualText(text.c_str());
                    FUZZ_REQUIRE(answer == S_OK || answer == E_FAIL);
                    FUZZ_REQUIRE((answer == S_OK) == (before.mode == 2));
                    break;
                }
                case 4:
                case 5: {
                    const double value = input.Take<double>();
                    answer = op == 4 ? editor->SetFakeMainValue(value) : editor->SetFakeDualValue(value);
                    const bool inRange = std::isfinite(value) && value >= 1e-05 && value <= 1e7;
                    // The mode is judged before the number: NaN gives E_INVALIDARG in mode 1 but
                    // E_FAIL in mode 2. Both limits are accepted, and 0.0 lies below the lower
                    // one.
                    FUZZ_REQUIRE(answer == (before.mode != 1 ? E_FAIL : inRange ? S_OK : E_INVALIDARG));
                    break;
                }
                case 6:
                case 7: {
                    KyrUnicodeString text("kept");
                    answer = op == 6 ? editor->GetFakeMainText(text) : editor->GetFakeDualText(text);
                    FUZZ_REQUIRE(answer == (before.mode == 2 ? S_OK : E_FAIL));
                    FUZZ_REQUIRE(std::string(text.ConvertToChar()) ==
                                 (answer == S_OK ? (op == 6 ? before.main : before.dual) : std::string("kept")));
                    break;
                }
                case 8:
                case 9: {
                    double value = 3.5;
                    answer = op == 8 ? editor->GetFakeMainValue(value) : editor->GetFakeDualValue(value);
                    const std::string& text = op == 8 ? before.main : before.dual;
                    if (before.mode != 1) {
                        // Unlike the text getters, a refused number getter does write its
                        // argument: the 3.5 must have become 0.0.
                        FUZZ_REQUIRE(answer == E_FAIL && value == 0.0);
                    } else if (text.empty()) {
                        FUZZ_REQUIRE(answer == kEmptyText && value == 0.0);
                        rebuilt = false;
                    } else {
                        // The default case may have stored any bytes as the text, so it need not
                        // read as a number: -1 is accepted as well, and the value is examined for
                        // S_OK only.
                        FUZZ_REQUIRE(answer == S_OK || answer == -1);
                        if (answer == S_OK) FUZZ_REQUIRE(std::isfinite(value));
                    }
                    break;
                }
                case 10: {
                    // A stored mode of any octet, as a document may hold.
                    fake->SetFakeMode(input.Take<uint8_t>());
                    // Skips the checks after the switch, which are meant for editor calls: this
                    // write goes straight to the fake component, and the next step takes a new
                    // snapshot.
                    continue;
                }
                default: {
                    // The texts go in under any mode, so later steps meet combinations the
                    // editor's own setters refuse to make, such as a text in mode 0.
                    fake->SetFakeMainValue(input.Piece().c_str());
                    fake->SetFakeDualValue(input.Piece().c_str());
                    continue;
                }
            }
            // Only an allowed setter writes; a refused or failed operation leaves the stored data as it was.
            const bool wrote = answer == S_OK && op >= 1 && op <= 5;
            if (!wrote) FUZZ_REQUIRE(Read(fake.get()) == before);
            // One entry more or none, compared exactly, so a second rebuild within the same step
            // fails just as a missing one does.
            FUZZ_REQUIRE(model->builds.size() == builds + (rebuilt ? 1 : 0));
            if (rebuilt) FUZZ_REQUIRE(model->builds.back() == 22);
        }
    }
    return 0;
}
