// Knowledge writes of any name and value to a drafting dimension: a name of its table or any text, a value of any
// kind (boolean, integer, real with non-finite ones, text, enumeration) or none. Only the statuses its writes give
// come back, a refused write changes nothing the dimension shows, and a name outside the table is never read.
#include <cmath>
#include <cstring>
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDimKnowledgeNames.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIInstanceAttributes.h"
#include "KyrPnxParm.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// Drives knowledge writes against one dimension that is built once and shared by all the inputs of
// the process. Each run takes a name and a value from the bytes, reads what the dimension shows,
// writes through the instance attributes, then reads again. Accepted writes stay on the shared
// dimension for later inputs, so a refused write is judged against the reading taken just before
// it, not against fixed defaults.
struct Scene {
    Scene() {
        AttachDimensionContracts();
        dimension = DimensionBuilder::NewDimension(drawing);
    }
    TestDrawing drawing;
    TestDimension dimension;
};

// Built on the first call, after the entry point has run FuzzSession, and never deleted, so no
// destructor of the drawing or dimension runs at process exit.
Scene& TheScene() {
    static Scene* scene = new Scene;
    return *scene;
}

// What the writes can change, read back.
struct Shown {
    // Read ignores the getters' statuses, so a getter that writes nothing leaves these starting
    // values in both readings and they compare equal.
    int fake = 0;
    double precision = 0.0;
    int type = 0;
    KyrBoolean underline = 0, overline = 0, strike = 0;
    double ratio = 0.0, spacing = 0.0;
    bool operator==(const Shown& other) const {
        // Compares bits, not numbers: an unchanged NaN equals itself, while a change from 0.0 to
        // -0.0 counts as a difference.
        auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return fake == other.fake && same(precision, other.precision) && type == other.type &&
               underline == other.underline && overline == other.overline && strike == other.strike &&
               same(ratio, other.ratio) && same(spacing, other.spacing);
    }
};

Shown Read(KyrBaseUnknown* feature) {
    Shown shown;
    KyrIDrwDimValue_var value = KyrIDrwDimDimension_var(feature)->GetValue();
    shown.fake = value->GetFakeComponent()->GetFakeMode();
    KyrIDrwDimFormat_var format = value->GetMainComponent()->GetFormat(1);
    format->GetFormatPrecision(shown.precision);
    format->GetFormatType(shown.type);
    KyrIDrwTextProperties_var properties(feature);
    properties->GetUnderline(shown.underline);
    properties->GetOverline(shown.overline);
    properties->GetStrikeThru(shown.strike);
    properties->GetFontRatio(shown.ratio);
    properties->GetCharacterSpacing(shown.spacing);
    return shown;
}

// The first byte picks the kind and the chosen case takes its own payload, so kinds use up
// different amounts of input. A byte of 9 gives 9 % 7 = 2, an integer from -128 to 127; a
// remainder of 6 falls to the length in the default case.
KyrBaseUnknown_var Value(FuzzInput& input) {
    KyrSmartPtr<KyrPnxParm> made;
    switch (input.Take<uint8_t>() % 7) {
        case 0:
            return nullptr;
        case 1:
            made = KyrAdopt(new KyrPnxParm("BooleanParameter", "v", input.Take<uint8_t>() % 2));
            break;
        case 2:
            made = KyrAdopt(new KyrPnxParm("IntegerParameter", "v", double(input.Take<int8_t>())));
            break;
        case 3:
            made = KyrAdopt(new KyrPnxParm("RealParameter", "v", input.Take<double>()));
            break;
        case 4:
            made = KyrPnxParm::MakeText("v", KyrUnicodeString(input.Piece().c_str()));
            break;
        case 5: {
            KyrListValKyrUnicodeString values;
            for (const char* text : {"DftShowValue", "DftShowGlobalBox", "DftNoshowValue"})
                values.Append(KyrUnicodeString(text));
            // The index runs from -128 to 127 over three texts, so indexes outside the list are
            // tried too.
            made = KyrPnxParm::MakeEnum("v", values, input.Take<int8_t>());
            break;
        }
        default:
            made = KyrAdopt(new KyrPnxParm("LengthParameter", "v", input.Take<double>()));
            break;
    }
    return KyrBaseUnknown_var(static_cast<KyrIValue*>(made.get()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    Scene& scene = TheScene();
    FuzzInput input(data, size);
    KyrBaseUnknown* feature = scene.dimension.feature.get();
    KyrIInstanceAttributes_var attributes(feature);
    FUZZ_REQUIRE(attributes);
    const size_t count = sizeof KyrDrwDimKnowledgeTable / sizeof KyrDrwDimKnowledgeTable[0];
    const uint8_t pick = input.Take<uint8_t>();
    // With a table of 10 names, picks 0 to 39 take a table name (23 gives entry 3) and 40 to 255
    // take free text from the input.
    const bool inTable = pick < 4 * count;
    // The name goes in as a C string: bytes after an embedded NUL are not part of it.
    const std::string name = (inTable ? std::string(KyrDrwDimKnowledgeTable[pick % count].name) : input.Piece()).c_str();
    KyrBaseUnknown_var value = Value(input);

    const Shown before = Read(feature);
    const HRESULT status = attributes->SetValue(name.c_str(), value);
    FUZZ_REQUIRE(status == S_OK || status == E_FAIL || status == E_UNEXPECTED || status == E_INVALIDARG ||
                 status == E_NOTIMPL);
    if (FAILED(status)) FUZZ_REQUIRE(Read(feature) == before);

    KyrBaseUnknown_var read;
    // The read succeeds even for an unknown name; only the empty result tells that nothing was
    // found.
    FUZZ_REQUIRE(attributes->GetValue(name.c_str(), read) == S_OK);
    bool known = false;
    // Looked up by content instead of reusing inTable, since free text may happen to spell a table
    // name.
    for (const KyrDrwDimKnowledgeEntry& entry : KyrDrwDimKnowledgeTable) known = known || name == entry.name;
    if (!known) FUZZ_REQUIRE(!read);
    return 0;
}
