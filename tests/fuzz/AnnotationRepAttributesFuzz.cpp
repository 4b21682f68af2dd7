// The 2D annotation representation on arbitrary legacy data: the graphic attributes of sub-elements drawn with
// any width, line type, marks and colour number, in either visualisation context, with or without a colour table;
// then the display filter on arbitrary identifiers.
#include <cmath>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrDrwColorTableStandIn.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcRoutines.h"
#include "TestDrawing.h"

namespace {
// Whether the filter keeps a primitive of that identifier in that mode.
bool Kept(int mode, int identifier) {
    if (mode == 100) return true;
    int one = 1, main = 0, sub = 0, nucot = 0, numer = 0, error = 0;
    tcvakg(&one, &one, &identifier, &main, &sub, &nucot, &numer, &error);
    switch (mode) {
        case 200: return main == 1 && sub <= 20;
        case 300: return main == 1;
        case 400: return main != 1;
        default: return false;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrCheckJournalClear();
    FuzzInput input(data, size);
    const int live = KyrGraphicPrimitive::LiveCount();

    const uint8_t context = input.Take<uint8_t>();
    const bool legacy = context & 1;
    Kyr2DAnnotationRep rep(KyrModelIdentificator(), 3,
                           legacy ? Kyr2DAnnotationRep::LegacyElement : Kyr2DAnnotationRep::Drawing);
    // Bit 1: a colour table holding a colour for the even numbers of 2..127 only (grey of the number's level).
    // The table is a feature of the session's one drawing, made on the first input that asks for it.
    static TestDrawing* drawing = nullptr;
    static KyrISpecObject_var made;
    KyrBaseUnknown* table = nullptr;
    if (context & 2) {
        if (!drawing) {
            drawing = new TestDrawing;
            FUZZ_REQUIRE(SUCCEEDED(KyrDrwColorTableStandIn::Attach()));
            made = drawing->MakeFeature("DrwColorTable", nullptr, false);
            FUZZ_REQUIRE(made);
            KyrDrwColorTableContents& contents = KyrDrwColorTableStandIn::Of(made.get());
            for (int number = 2; number <= 127; number += 2) contents.colors[number] = {number, number, number};
        }
        table = made.get();
        rep.SetColorTable(table);
    }
    const int records = input.Take<uint8_t>() % 8;
    for (int r = 0; r < records; ++r) {
        KyrLgcDrawing drawing;
        const int type = 2 + input.Take<uint8_t>() % 4;
        KyrLgcDrawnSub& sub = drawing.Add(type);
        sub.width = input.Take<float>();
        sub.lineType = input.Take<int32_t>();
        const uint8_t flags = input.Take<uint8_t>();
        sub.flag1 = flags & 1;
        sub.flag2 = (flags >> 1) & 1;
        sub.colour = input.Take<int32_t>();
        const int kind = input.Take<int16_t>();
        KyrLgcDrawState::Get().Draw(drawing, 3);
        const KyrGraphicAttributeSet set = rep.GetGraphicAttributes(type, 1, kind);
        FUZZ_REQUIRE(set.GetThickness() <= 55);
        FUZZ_REQUIRE(set.GetLineType() <= 63);
        FUZZ_REQUIRE(set.GetFirstMark() == (sub.flag1 != 0));
        FUZZ_REQUIRE(set.IsDoNotDraw() == (sub.flag2 != 0));
        FUZZ_REQUIRE((set.GetFlags() & 1u) == 0);
        FUZZ_REQUIRE(set.GetColorMode() == (legacy ? 0xFFu : 0xF5u));
        if (legacy) FUZZ_REQUIRE((set.GetColor() & 0xFFu) == 0xFFu);
        if (legacy && table) {
            const int number = sub.colour;
            const bool held = number >= 2 && number <= 127 && number % 2 == 0;
            const uint32_t level = held ? static_cast<uint32_t>(number) : 0u;
            FUZZ_REQUIRE(set.GetColor() == ((level << 24) | (level << 16) | (level << 8) | 0xFFu));
        }
    }

    // The filter: one line per identifier, then a mode.
    std::vector<int> identifiers;
    const int count = input.Take<uint8_t>() % 16;
    for (int i = 0; i < count; ++i) {
        identifiers.push_back(input.Take<int32_t>());
        const float points[4] = {0, 0, 1, 1};
        rep.AddGP(0, new Kyr2DLineGP(points, 2, 1, 0), KyrGraphicAttributeSet(), identifiers.back());
    }
    static const int modes[] = {100, 200, 300, 400, 500};
    const int mode = modes[input.Take<uint8_t>() % 5];
    rep.FilterDisplay(mode);
    std::vector<int> expected;
    for (int identifier : identifiers)
        if (Kept(mode, identifier)) expected.push_back(identifier);
    FUZZ_REQUIRE(rep.GetGPCount() == rep.GetIdentifiers().Size());
    FUZZ_REQUIRE(std::vector<int>(rep.GetIdentifiers().begin(), rep.GetIdentifiers().end()) == expected);
    FUZZ_REQUIRE(KyrGraphicPrimitive::LiveCount() == live + static_cast<int>(expected.size()));
    return 0;
}
