// The text properties of a legacy annotation of any kind over whatever a drawing of the legacy generation stores:
// anchors, colour word, scoring, justification, blanking flags, scale mode and suffix, each present or not. The
// anchor point is answered only within 1 to 9 (the output untouched otherwise), colours are bytes that make up
// the word, at most one decoration is set, and the modes are what the stored values give.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "KyrHostSession.h"
#include "KyrIDrwTextProperties.h"
#include "KyrSpecKinds.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kLateTypes[] = {"DrwSimpleText", "DrwBalloon", "DrwCoordDimension", "DrwDatumFeature",
                                  "DrwDatumTarget", "DrwRough", "DrwGDT"};

// Stores an octet attribute and answers what the annotation holds as that octet.
int StoreOctet(LgcAnnotationBuilder& annotation, const char* name, int value) {
    KyrISpecAttrKey_var key = LgcAnnotationBuilder::Define(annotation.feature, name, KyrSpecKindOctet);
    annotation.access->SetOctet(key, value);
    return annotation.access->GetOctet(key);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    VelmoraEnsureRegistered();
    KyrHostSession session;
    TestDrawing drawing;
    const int kind = input.Take<uint8_t>() % 7;
    const std::string lateType = kLateTypes[kind];
    const bool gdt = lateType == "DrwGDT";
    const bool scored = kind <= 2;  // datums and roughness symbols are never scored; a frame has no scoring
    LgcAnnotationBuilder annotation(drawing, lateType.c_str(), "Annotation");
    KyrIDrwTextProperties_var properties(annotation.feature.get());
    FUZZ_REQUIRE(properties);

    const uint16_t present = input.Take<uint16_t>();
    const int32_t horizontal = input.Take<int32_t>(), vertical = input.Take<int32_t>();
    const uint32_t color = input.Take<uint32_t>();
    const int32_t scoring = input.Take<int32_t>(), justification = input.Take<int32_t>();
    const int32_t blanking = input.Take<int32_t>(), blanking2 = input.Take<int32_t>();
    const int32_t scale = input.Take<int32_t>(), suffix = input.Take<int32_t>();
    if (present & 1) annotation.Integer("DrwAnnotationComponentHorzAnchor", horizontal);
    if (present & 2) annotation.Integer("DrwAnnotationComponentVertAnchor", vertical);
    if (present & 4) {
        KyrISpecObject_var style = annotation.SetStyle();
        LgcAnnotationBuilder::Integer(style, "DrwTextStyleColor", static_cast<int>(color));
    }
    if (present & 8) annotation.Integer("DrwSimpleTextGlobalTextScoring", scoring);
    if (present & 16) annotation.Integer("DrwSimpleTextJustification", justification);
    int storedBlanking = 0, storedBlanking2 = 0, storedScale = 0, storedSuffix = 0;
    if (present & 32) storedBlanking = StoreOctet(annotation, "BlankingMode", blanking);
    if (present & 64) storedBlanking2 = StoreOctet(annotation, "BlankingMode2", blanking2);
    if (present & 128) storedScale = StoreOctet(annotation, "ScaleMode", scale);
    if (present & 256) storedSuffix = StoreOctet(annotation, "Suffix", suffix);

    // Anchor point: unvalued anchors read 0, or 0 and 2 for a tolerance frame.
    int64_t h = (present & 1) ? horizontal : 0;
    int64_t v = (present & 2) ? vertical : (gdt ? 2 : 0);
    int64_t expected = (h + 1) * 3 - v;
    int anchor = -77;
    HRESULT status = properties->GetAnchorPoint(anchor);
    if (expected >= 1 && expected <= 9) {
        FUZZ_REQUIRE(status == S_OK && anchor == expected);
    } else {
        FUZZ_REQUIRE(status == E_FAIL && anchor == -77);
    }

    unsigned red = 300, green = 300, blue = 300, alpha = 300;
    status = properties->GetColor(red, green, blue, alpha);
    if (present & 4) {
        FUZZ_REQUIRE(status == S_OK && red < 256 && green < 256 && blue < 256 && alpha < 256);
        FUZZ_REQUIRE(((red << 24) | (green << 16) | (blue << 8) | alpha) == color);
    } else {
        FUZZ_REQUIRE(status == E_FAIL && red == 300 && alpha == 300);
    }

    KyrBoolean underline = 7, strike = 7, overline = 7;
    properties->GetUnderline(underline);
    properties->GetStrikeThru(strike);
    properties->GetOverline(overline);
    const int stored = scored && (present & 8) ? scoring : 0;
    FUZZ_REQUIRE(underline == (stored == 1 ? 1 : 0));
    FUZZ_REQUIRE(strike == (stored == 2 ? 1 : 0));
    FUZZ_REQUIRE(overline == (stored == 3 ? 1 : 0));
    int justified = -77;
    FUZZ_REQUIRE(SUCCEEDED(properties->GetJustification(justified)));
    FUZZ_REQUIRE(justified == (!gdt && (present & 16) ? justification : 0));

    if (!gdt) {
        int mode = -77;
        FUZZ_REQUIRE(properties->GetBlankingMode(mode) == S_OK);
        const bool off = (present & 32) && storedBlanking == 0, on = (present & 32) && storedBlanking != 0;
        const bool second = (present & 64) && storedBlanking2 != 0;
        FUZZ_REQUIRE(mode == (off ? 0 : (on && second ? 2 : 1)));
    }
    if (lateType == "DrwCoordDimension" || lateType == "DrwDatumFeature" || lateType == "DrwDatumTarget") {
        int mode = -77;
        status = properties->GetScaleMode(mode);
        FUZZ_REQUIRE(status == ((present & 128) ? S_OK : S_FALSE));
        FUZZ_REQUIRE(mode == ((present & 128) ? (storedScale & 0xFF) : 0));
    }
    if (lateType == "DrwCoordDimension") {
        int mode = -77;
        FUZZ_REQUIRE(properties->GetUnitDisplayMode(mode) == S_OK);
        FUZZ_REQUIRE(mode == ((present & 256) ? (storedSuffix & 0xFF) : 1));
    }
    int count = -1;
    int* types = nullptr;
    FUZZ_REQUIRE(properties->GetSupportedFrameTypes(count, &types) == 0x00040201);
    FUZZ_REQUIRE(count >= 0 && count <= 9 && (count == 0) == (types == nullptr));
    delete[] types;
    return 0;
}
