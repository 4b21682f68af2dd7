// The numerical-display and tolerance descriptions valuated by field name with arbitrary names and values, and
// their consistency checks: only an exact field name changes a field, and only that one; fixed-length texts
// stay within their length; the check changes nothing; a consistent description goes into the legacy model and
// comes back consistent.
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"
#include "KyrvaModel.h"

namespace {
// What a field holds, as every read gives it.
struct FieldState {
    bool set;
    HRESULT integerRead, realRead, charsRead;
    int integer;
    double real;
    std::string chars;
    bool operator==(const FieldState& other) const {
        bool sameReal = realRead == other.realRead &&
                        (FAILED(realRead) || real == other.real || (real != real && other.real != other.real));
        return set == other.set && integerRead == other.integerRead && integer == other.integer && sameReal &&
               charsRead == other.charsRead && chars == other.chars;
    }
};

FieldState StateOf(const KyrDrwSTDValue& field) {
    FieldState state{};
    state.set = field.IsSet();
    state.integerRead = field.AsInteger(state.integer);
    state.realRead = field.AsDouble(state.real);
    // The text reads write their length and a terminator, nothing past it.
    char text[32];
    std::memset(text, 0x5A, sizeof text);
    bool sixteen = field.GetKind() == KyrDrwSTDValue::CharX16;
    state.charsRead = sixteen ? field.AsCharX16(text) : field.AsCharX8(text);
    size_t length = sixteen ? 16 : 8;
    if (SUCCEEDED(state.charsRead)) {
        FUZZ_REQUIRE(text[length] == '\0');
        state.chars.assign(text, length);
    }
    for (size_t i = SUCCEEDED(state.charsRead) ? length + 1 : 0; i < sizeof text; ++i) FUZZ_REQUIRE(text[i] == 0x5A);
    return state;
}

std::vector<FieldState> StatesOf(KyrDrwStdDescription& description) {
    std::vector<FieldState> states;
    for (int position = 1; position <= description.GetFieldCount(); ++position)
        states.push_back(StateOf(*description.GetField(position)));
    return states;
}

std::unique_ptr<KyrDrwStdDescription> Make(bool tolerance) {
    if (tolerance) return std::make_unique<KyrDrwTolerDescr>();
    return std::make_unique<KyrDrwNumDispDescr>();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    bool tolerance = input.Take<uint8_t>() & 1;
    std::unique_ptr<KyrDrwStdDescription> description = Make(tolerance);
    while (!input.Empty()) {
        std::string field = input.Piece().c_str(), value = input.Piece().c_str();
        std::vector<FieldState> before = StatesOf(*description);
        int position = 0;
        for (int p = 1; p <= description->GetFieldCount(); ++p)
            if (field == description->GetFieldName(p)) position = p;
        FUZZ_REQUIRE(description->Valuate(field.c_str(), value.c_str()) == (position ? 1 : 0));
        std::vector<FieldState> after = StatesOf(*description);
        for (size_t i = 0; i < before.size(); ++i)
            if (static_cast<int>(i) + 1 != position) FUZZ_REQUIRE(before[i] == after[i]);
        KyrUnicodeString displayName("untouched"), comment("untouched");
        FUZZ_REQUIRE(description->GetFieldStrings(field.c_str(), displayName, comment) == 1);
    }
    std::vector<FieldState> before = StatesOf(*description);
    int consistent = description->CheckConsistency();
    FUZZ_REQUIRE(consistent == 0 || consistent == 1);
    FUZZ_REQUIRE(StatesOf(*description) == before);
    FUZZ_REQUIRE(description->CheckConsistency() == consistent);
    description->Name();
    if (consistent) {
        // Without its name no description is consistent.
        std::unique_ptr<KyrDrwStdDescription> unnamed = Make(tolerance);
        for (int p = 2; p <= description->GetFieldCount(); ++p) *unnamed->GetField(p) = *description->GetField(p);
        FUZZ_REQUIRE(unnamed->CheckConsistency() == 0);
        // Into a legacy model of its own, and back.
        KyrHostSession session;
        KyrvaModel::SetCurrent(KyrvaModel::Create("Drawing"));
        FUZZ_REQUIRE(description->CreateDescriptionInModel() == 1);
        std::unique_ptr<KyrDrwStdDescription> loaded = Make(tolerance);
        *loaded->GetField(1) = *description->GetField(1);
        FUZZ_REQUIRE(loaded->LoadDescriptionFromModel() == 1);
        FUZZ_REQUIRE(loaded->CheckConsistency() == 1);
        FUZZ_REQUIRE(StateOf(*loaded->GetField(1)) == StateOf(*description->GetField(1)));
    }
    KyrCheckJournalClear();
    return 0;
}
