// The text builder reading arbitrary legacy texts: any font name, bytes (cut characters, symbol bytes, zeros),
// lengths that disagree with the bytes, any angles and contexts; asked for its primitives, boxes, blanking
// polygon and the replacement of a diameter sign.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "Kyr2DAnnotationGPBuilderElemText.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "KyrCheckJournal.h"
#include "KyrFont.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"

// Builds a drawing of at most four texts from the input, hands it to the shared draw state, and
// then constructs the text builder, which gets no drawing as argument and must still report the
// same number of texts. The first byte supplies the flags: three go to the constructor, the others
// switch on optional calls before and after the blanking polygon is requested. What the builder
// returns is released here, and the live primitive count must end where it began.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrCheckJournalClear();
    FuzzInput input(data, size);
    const uint8_t flags = input.Take<uint8_t>();
    const int texts = input.Take<uint8_t>() % 5;

    KyrLgcDrawing drawing;
    for (int i = 0; i < texts && !input.Empty(); ++i) {
        KyrLgcDrawnText& text = drawing.texts.emplace_back();
        text.font = input.Piece();
        text.length = input.Take<int16_t>();
        // About one input in four gets 300 copies of one byte, more than the 255 characters a
        // record is checked for below.
        const bool longText = input.Take<uint8_t>() % 4 == 0;
        text.bytes = longText ? std::string(300, static_cast<char>(input.Take<uint8_t>())) : input.Piece();
        text.position[0] = input.Take<int16_t>() / 8.0f;
        text.position[1] = input.Take<int16_t>() / 8.0f;
        // A signed byte over 4 gives -32 to 31.75, so zero and negative heights occur.
        text.height = input.Take<int8_t>() / 4.0f;
        text.angle = input.Take<int16_t>() / 4.0f;
        text.characterAngle = input.Take<int16_t>() / 4.0f;
    }
    KyrLgcDrawState::Get().Draw(drawing);

    const int before = KyrGraphicPrimitive::LiveCount();
    auto* builder = new Kyr2DAnnotationGPBuilderElemText(flags & 1, flags & 2, flags & 4);
    FUZZ_REQUIRE(builder->GetTextCount() == static_cast<int>(drawing.texts.size()));
    for (int i = 0; i < builder->GetTextCount(); ++i) {
        const Kyr2DRepText* record = builder->GetText(i);
        FUZZ_REQUIRE(record);
        // The scan stops at 256, so a record with no zero in its first 256 bytes fails the check.
        int length = 0;
        while (length < 256 && record->bytes[length]) ++length;
        FUZZ_REQUIRE(length <= 255);
    }
    if (flags & 8) builder->ReplaceDiameterSymbol(input.Piece(), KyrFont::sGetFont("SSS2.font"));
    if (flags & 16) {
        KyrRawCollPV extra;
        extra.Append(new Kyr2DRepPolyline(new float[8]{0, 0, 4, 0, 4, 2, 0, 2}, 4));
        builder->AddExtraPolygons(&extra);
    }
    KyrRawCollPV polygons;
    HRESULT hr = builder->GetBlankingPolygons(&polygons, input.Take<int8_t>() / 8.0f);
    FUZZ_REQUIRE(hr == S_OK);
    FUZZ_REQUIRE(polygons.Size() <= 1);
    for (void* p : polygons) {
        FUZZ_REQUIRE(static_cast<Kyr2DRepPolyline*>(p)->count == 4);
        delete static_cast<Kyr2DRepPolyline*>(p);
    }
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
    if (flags & 32) {
        FUZZ_REQUIRE(builder->CreateGPs(&primitives, &box) == S_OK);
        FUZZ_REQUIRE(primitives.Size() <= builder->GetTextCount());
    }
    // The builder goes first, so the primitives must stay valid without it until their own
    // release.
    delete builder;
    for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
    delete box;
    FUZZ_REQUIRE(KyrGraphicPrimitive::LiveCount() == before);
    return 0;
}
