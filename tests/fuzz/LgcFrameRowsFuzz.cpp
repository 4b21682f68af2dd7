// The rows of a legacy tolerance frame as a drawing of the legacy generation may hold them (any number of rows and
// references, optional tolerance values, datums present or not), read at arbitrary row and reference numbers: a
// number outside the lists reads nothing and answers the presets; one inside answers what is stored (a datum as
// its sub-text shows it, each drafting symbol name as its character).
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "KyrDrwSubText.h"
#include "KyrHostSession.h"
#include "KyrIDrwGDT.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Keeps a plain copy of the frame beside the real one: each Row and its Reference entries record
// what reading should answer, filled in while the same data goes to the annotation builder. The
// frame is then read back through its KyrIDrwGDT interface and compared with the copy. The zero
// and empty defaults double as the expected answers for whatever was not stored, so a field may be
// changed only where the matching value is also given to the frame.
struct Reference {
    std::optional<std::string> datum;
    int modifier = 0;
};
struct Row {
    int type = 0;
    bool tolerance = false;
    int valueType = 0, modifier = 0;
    std::string value;
    std::vector<Reference> references;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    VelmoraEnsureRegistered();
    KyrHostSession session;
    TestDrawing drawing;
    LgcAnnotationBuilder frame(drawing, "DrwGDT", "Frame");
    KyrIDrwGDT_var gdt(frame.feature.get());
    FUZZ_REQUIRE(gdt);

    std::vector<Row> rows(input.Take<uint8_t>() % 6);
    for (Row& row : rows) {
        row.type = input.Take<int32_t>();
        KyrISpecObject_var made = frame.AddRow(row.type);
        uint8_t flags = input.Take<uint8_t>();
        if (flags & 1) {
            row.tolerance = true;
            std::optional<int> valueType, modifier;
            std::optional<KyrUnicodeString> value;
            // The chained assignment sets the optional and the copy together; without the flag the
            // optional stays empty and the copy keeps 0.
            if (flags & 2) valueType = row.valueType = input.Take<int32_t>();
            if (flags & 4) {
                row.value = input.Piece();
                value = KyrUnicodeString(row.value.c_str());
                // The copy takes the text back from the string object, because c_str() ends at the
                // first zero byte: the bytes A, 0, B are stored as "A".
                row.value = value->str();
            }
            if (flags & 8) modifier = row.modifier = input.Take<int32_t>();
            frame.SetTolerance(made, valueType, value, modifier);
        }
        row.references.resize(input.Take<uint8_t>() % 5);
        for (Reference& reference : row.references) {
            uint8_t kept = input.Take<uint8_t>();
            std::optional<KyrUnicodeString> datum;
            std::optional<int> modifier;
            if (kept & 1) datum = KyrUnicodeString(input.Piece().c_str());
            if (kept & 2) modifier = input.Take<int32_t>();
            frame.AddReference(made, datum, modifier);
            // A modifier counts only together with a datum. With kept equal to 2 and a modifier of
            // 5, the frame is given the 5 but the read must answer 0.
            if (datum) {
                reference.datum = KyrDrwSubText::WithSymbols(*datum).str();
                if (modifier) reference.modifier = *modifier;
            }
        }
    }

    FUZZ_REQUIRE(gdt->GetNbGDTRow() == static_cast<int>(rows.size()));
    while (!input.Empty()) {
        int r = input.Take<int8_t>(), k = input.Take<int8_t>();
        // Row numbers start at 1: with two rows, 2 reads rows[1], while 0, 3 and negatives leave
        // the pointer null.
        const bool inRow = r >= 1 && r <= static_cast<int>(rows.size());
        const Row* row = inRow ? &rows[r - 1] : nullptr;
        FUZZ_REQUIRE(gdt->GetNbGDTReference(r) == (row ? static_cast<int>(row->references.size()) : 0));
        FUZZ_REQUIRE(gdt->GetGDTToleranceType(r) == (row ? row->type : 0));
        // The outputs start at values other than 0 and empty, so a read that leaves them untouched
        // fails wherever the presets are expected.
        int valueType = -7, modifier = -7;
        KyrUnicodeString value("x");
        gdt->GetGDTTolerance(r, valueType, value, modifier);
        const bool tolerance = row && row->tolerance;
        FUZZ_REQUIRE(valueType == (tolerance ? row->valueType : 0));
        FUZZ_REQUIRE(modifier == (tolerance ? row->modifier : 0));
        FUZZ_REQUIRE(std::string(value.str()) == (tolerance ? row->value : std::string()));
        KyrUnicodeString datum("x");
        // Set again because the tolerance read has already written to it.
        modifier = -7;
        gdt->GetGDTReference(r, k, datum, modifier);
        const bool inReference = row && k >= 1 && k <= static_cast<int>(row->references.size());
        const Reference* reference = inReference ? &row->references[k - 1] : nullptr;
        FUZZ_REQUIRE(std::string(datum.str()) == (reference && reference->datum ? *reference->datum : std::string()));
        FUZZ_REQUIRE(modifier == (reference ? reference->modifier : 0));
    }
    return 0;
}
