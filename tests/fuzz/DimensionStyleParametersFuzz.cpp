// The parameters of a drafting style applied to a new dimension: any of the value and chamfer parameters present
// or not, as any text (a known one or arbitrary bytes), real or integer, on a dressed dimension of any type,
// cumulated or not, with either flag. Both apply operations answer S_OK, report nothing, and leave the value's
// reference, dual display and fake mode, and a chamfer's value format and representation, within their sets.
#include <string>
#include <vector>

#include "DimFactorySteps.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDftStyle.h"
#include "KyrEDrwDimElementWithStyle.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimValue.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// These 23 texts are not tied to parameters: a present text parameter may get any of them, so
// "Below" can arrive as a driving flag or as a format name.
const char* const kTexts[] = {"View",
                              "Dimension line",
                              "Screen",
                              "Inside",
                              "Outside",
                              "Auto",
                              "Yes",
                              "No",
                              "Below",
                              "Fractional",
                              "Side-by-side",
                              "No dual value",
                              "Decimal",
                              "None",
                              "Numerical",
                              "Alphanumerical",
                              "Length",
                              "Length * Length",
                              "Length * Angle",
                              "Angle * Length",
                              "1 extension line",
                              "2 extension lines",
                              ""};
// The position in this list is the bit tested in textsPresent, and the 16 entries fill its 16
// bits. A seventeenth would be shifted past the mask and never be set, and an entry inserted in
// the middle would change what a saved input means.
const char* const kTextParameters[] = {"Value.OrientationReference",
                                       "Value.Position",
                                       "Value.BrokenDistance",
                                       "DualValueDisplay",
                                       "ValueDisplayFormat.MainValue.Name",
                                       "ValueDisplayFormat.DualValue.Name",
                                       "ValueDisplayFormat.MainValue.PrecisionMode",
                                       "ValueDisplayFormat.DualValue.PrecisionMode",
                                       "Driving",
                                       "Fake.Mode",
                                       "Fake.MainValue",
                                       "Fake.DualValue",
                                       "Chamfer.ValueFormat",
                                       "Chamfer.DisplayType",
                                       "Chamfer.SecondaryValueDisplayFormat.MainValue.Name",
                                       "Chamfer.SecondaryValueDisplayFormat.DualValue.Name"};
const char* const kRealParameters[] = {"Value.Angle", "Value.OffsetX", "Value.OffsetY",
                                       "ValueDisplayFormat.MainValue.Precision",
                                       "ValueDisplayFormat.DualValue.Precision"};
const char* const kIntegerParameters[] = {"ValueDisplayFormat.MainValue.DisplayedFactorNumber",
                                          "ValueDisplayFormat.DualValue.DisplayedFactorNumber",
                                          "Chamfer.SecondaryValueDisplayFormat.MainValue.DisplayedFactorNumber",
                                          "Chamfer.SecondaryValueDisplayFormat.DualValue.DisplayedFactorNumber"};
// Reached by choice modulo the 19 entries: 13 and 32 both give index 13, type 14, the one type
// whose chamfer data is read back at the end.
const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 22, 23, 24, 25, 26};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    // Attached once: every attachment changes the session's tables and drops the interface lookups made so far.
    static const bool attached = (AttachDimensionContracts(), true);
    (void)attached;
    {
        FuzzInput input(data, size);
        // The order of these reads is the layout of an input; swapping two of them gives saved
        // inputs another meaning.
        const uint8_t choice = input.Take<uint8_t>();
        const uint8_t flags = input.Take<uint8_t>();
        const uint16_t textsPresent = input.Take<uint16_t>();
        const uint8_t othersPresent = input.Take<uint8_t>();
        const int type = kTypes[choice % (sizeof(kTypes) / sizeof(kTypes[0]))];

        TestDimension dimension = DimensionBuilder::NewDressedDimension(drawing, type);
        // Declared after the dimension, so it is destroyed before it, while the feature is still
        // held.
        const FuzzRemovedAfter removed(dimension.feature.get());
        // Bit 0 of the flags. The block has to exist before the style is applied for the cumulated
        // case to be exercised.
        if (flags & 1) DimFactorySteps::CreateCumulateBlock(dimension.feature.get());
        auto style = KyrAdopt(new KyrDftStyle("Fuzz"));
        int bit = 0;
        for (const char* name : kTextParameters) {
            // The shift binds tighter than the mask, and the bit advances for an absent parameter
            // too, so names and bits stay in step. An absent parameter takes no further input.
            if (!(textsPresent >> bit++ & 1)) continue;
            const uint8_t pick = input.Take<uint8_t>();
            const size_t known = sizeof(kTexts) / sizeof(kTexts[0]);
            // A pick of 0 to 22 is an index into the known texts; 23 to 255 takes a piece of the
            // input instead. The piece is passed as a C string, so it ends at its first zero byte,
            // and its pointer is used only within this call.
            style->SetText(name, pick < known ? kTexts[pick] : input.Piece().c_str());
        }
        bit = 0;
        // Bits 0 to 4 choose the reals: 0x09 gives Value.Angle and the main value's precision,
        // each taking its double from the input only when present.
        for (const char* name : kRealParameters)
            if (othersPresent >> bit++ & 1) style->SetReal(name, input.Take<double>());
        for (const char* name : kIntegerParameters)
            if (othersPresent >> bit++ & 1) style->SetInteger(name, input.Take<int32_t>());

        KyrIDftElementWithStyle_var styled(dimension.feature.get());
        auto* extension = dynamic_cast<KyrEDrwDimElementWithStyle*>(styled.get());
        FUZZ_REQUIRE(extension);
        // Cleared after the dimension and the style are set up and just before the two calls, so
        // the check for an empty journal judges these calls and not the preparation.
        KyrCheckJournalClear();
        // Bit 1 of the flags is the second argument, apart from bit 0, which made the cumulate
        // block.
        FUZZ_REQUIRE(extension->ApplyValueStyle(style.get(), flags >> 1 & 1) == S_OK);
        // Called for every type, not only 14: a dimension that is no chamfer has to answer S_OK as
        // well.
        FUZZ_REQUIRE(extension->ApplyChamferStyle(style.get()) == S_OK);
        FUZZ_REQUIRE(KyrCheckJournal().empty());

        KyrIDrwDimValue_var value = KyrIDrwDimDimension_var(dimension.feature.get())->GetValue();
        FUZZ_REQUIRE(value);
        FUZZ_REQUIRE(value->GetReference() >= 0 && value->GetReference() <= 2);
        FUZZ_REQUIRE(value->GetDualValueDisplay() >= 0 && value->GetDualValueDisplay() <= 3);
        const int fake = value->GetFakeComponent()->GetFakeMode();
        FUZZ_REQUIRE(fake >= 0 && fake <= 2);
        if (type == 14) {
            KyrIDftDimChamfer_var chamfer(dimension.feature.get());
            // Both start at zero, outside the accepted sets (1 to 4, and 2 or 3), so a getter that
            // reports success without writing its result fails the checks.
            KyrDrwDimChfValFormat format{};
            int representation = 0;
            FUZZ_REQUIRE(SUCCEEDED(chamfer->GetValueFormat(&format)) && int(format) >= 1 && int(format) <= 4);
            FUZZ_REQUIRE(SUCCEEDED(chamfer->GetRepresentationType(&representation)));
            FUZZ_REQUIRE(representation == 2 || representation == 3);
        }
    }
    return 0;
}
