// The dimension model's Gets and Sets with arbitrary element indexes, flags and values, on a dimension whose
// early objects lack some of their blocks (or that has none). Every Set either writes its own slot or nothing,
// every Get answers what was last written or what was there, a refused call writes nothing and leaves its output
// alone, and the references the model hands out are given back.
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "../KyrDimEarly.m/DimensionModelFixture.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"

namespace {
bool IsElementRow(const ExpectedAttribute& row) {
    return row.count > 1;
}

bool SameValue(const ModelValue& a, const ModelValue& b) {
    if (a.index() != b.index()) return false;
    if (const double* x = std::get_if<double>(&a)) {
        double y = std::get<double>(b);
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

ModelValue ValueFrom(ValueKind kind, FuzzInput& input) {
    switch (kind) {
        case kInt:
            return input.Take<int32_t>();
        case kDouble:
            return input.Take<double>();
        case kOctet:
            return input.Take<uint8_t>();
        default:
            return KyrUnicodeString(input.Piece());
    }
}

using Key = std::tuple<size_t, bool, int>;  // row, main (left) block, element index

struct Read {
    HRESULT status;
    ModelValue value;
};

// A Get of one slot; a handed-out component is given back at once, and stands as null.
Read Get(KyrIAnnDimensionModel* model, const ExpectedAttribute& row, unsigned char flag, int index) {
    ModelValue value = Sentinel(row.kind);
    HRESULT status = row.access.call(model, true, value, flag, index);
    KyrBaseUnknown** object = std::get_if<KyrBaseUnknown*>(&value);
    if (object && status == S_OK) {
        if (*object) (*object)->Release();
        *object = nullptr;
    }
    return {status, value};
}

// A read answers what was last written to its slot, or what the slot held before.
void ExpectLastWritten(const std::map<Key, ModelValue>& written, const std::map<Key, Read>& initial, const Key& key,
                       const Read& got) {
    auto w = written.find(key);
    if (w != written.end()) {
        FUZZ_REQUIRE(got.status == S_OK && SameValue(got.value, w->second));
    } else {
        const Read& was = initial.at(key);
        FUZZ_REQUIRE(got.status == was.status && SameValue(got.value, was.value));
    }
}

// Every readable slot of every value attribute, as the model answers it.
std::map<Key, Read> Snapshot(KyrIAnnDimensionModel* model) {
    std::map<Key, Read> reads;
    const std::vector<ExpectedAttribute>& rows = ExpectedAttributes();
    for (size_t r = 0; r < rows.size(); ++r) {
        const ExpectedAttribute& row = rows[r];
        for (bool main : {true, false}) {
            if (!main && !row.otherBlock) continue;
            for (int index = 0; index < (IsElementRow(row) ? row.count : 1); ++index)
                reads[{r, main, index}] = Get(model, row, main ? 1 : 0, index);
        }
    }
    return reads;
}

std::vector<ULONG> RefCounts(const TestDimension& dimension) {
    std::vector<ULONG> counts;
    for (KyrBaseUnknown* object :
         std::initializer_list<KyrBaseUnknown*>{dimension.feature.get(), dimension.dimensionEarly.get(),
                                                dimension.linesEarly.get(), dimension.valueEarly.get()})
        counts.push_back(object ? object->GetRefCount() : 0);
    return counts;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    FuzzInput input(data, size);
    uint8_t setup = input.Take<uint8_t>();
    TestDimension dimension;
    if (setup % 16 == 0) {
        dimension.feature = drawing.Instanciate("DrwDimension");
    } else {
        dimension = DimensionBuilder::NewDimension(drawing);
        // Some of the blocks the emulators do not give, chosen by the input.
        uint32_t chosen = input.Take<uint32_t>();
        int bit = 0;
        auto create = [&](KyrIEarlySpec* early, const std::vector<const char*>& blocks) {
            for (const char* block : blocks)
                if ((chosen >> (bit++ % 32)) & 1 && !early->HasBlock(block))
                    early->CreateBlock("BasicEasy", block, 1024, std::string(block) == "DimMath" ? 2 : 1, 0);
        };
        create(dimension.dimensionEarly, DimensionBuilder::DimensionBlocks());
        create(dimension.linesEarly, DimensionBuilder::LinesBlocks());
        create(dimension.valueEarly, DimensionBuilder::ValueBlocks());
    }
    const FuzzRemovedAfter removed(dimension.feature.get());
    KyrIAnnDimensionModel_var model(dimension.feature.get());
    FUZZ_REQUIRE(model != nullptr);
    const std::vector<ULONG> refsBefore = RefCounts(dimension);
    const std::map<Key, Read> initial = Snapshot(model);
    std::map<Key, ModelValue> written;
    const std::vector<ExpectedAttribute>& rows = ExpectedAttributes();
    KyrCheckJournalClear();

    for (int calls = 0; calls < 32 && !input.Empty(); ++calls) {
        size_t r = input.Take<uint8_t>() % rows.size();
        const ExpectedAttribute& row = rows[r];
        uint8_t mode = input.Take<uint8_t>();
        unsigned char flag = input.Take<uint8_t>();
        int index = input.Take<int8_t>();
        bool read = mode & 1;
        bool inRange = !IsElementRow(row) || (index >= 0 && index < row.count);
        Key key{r, !row.otherBlock || flag != 0, IsElementRow(row) ? index : 0};
        size_t reports = KyrCheckJournal().size();
        if (read) {
            Read got = Get(model, row, flag, index);
            if (!inRange) {
                FUZZ_REQUIRE(got.status == E_INVALIDARG && KyrCheckJournal().size() == reports + 1);
                FUZZ_REQUIRE(SameValue(got.value, Sentinel(row.kind)));
                continue;
            }
            ExpectLastWritten(written, initial, key, got);
            // A refused read leaves its output alone (the constraint's output is written, null, on every path).
            if (got.status != S_OK && got.status != 0x00040202)
                FUZZ_REQUIRE(SameValue(got.value, row.kind == kLink ? ModelValue(static_cast<KyrBaseUnknown*>(nullptr))
                                                                    : Sentinel(row.kind)));
            continue;
        }
        if (row.kind == kLink || row.kind == kComponent) continue;
        ModelValue value = ValueFrom(row.kind, input);
        HRESULT status = row.access.call(model, false, value, flag, index);
        if (!inRange) {
            FUZZ_REQUIRE(status == E_INVALIDARG && KyrCheckJournal().size() == reports + 1);
            continue;
        }
        FUZZ_REQUIRE(status == S_OK || status == E_UNEXPECTED);
        if (status == S_OK) written[key] = value;
    }

    // Every slot holds what was last written to it, or what it held; nothing else changed.
    std::map<Key, Read> after = Snapshot(model);
    for (const auto& [key, got] : after) ExpectLastWritten(written, initial, key, got);
    FUZZ_REQUIRE(RefCounts(dimension) == refsBefore);
    return 0;
}
