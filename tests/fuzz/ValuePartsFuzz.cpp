// The value parts of a dimension read from stored data the library did not write: the drafting standard's name
// and multiple-tolerance switch, the dimension's type, value and symmetry, the tolerance blocks (description
// positions, kinds, fit texts), the font name and style flags and the PS texts. Every read answers within its
// range and the multiple-tolerance update records a valid state.
#include <cmath>
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwToleranceServices.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// Stored data of one value part.
struct StoredPart {
    unsigned char noDescr, toleranceType;
    // Not written by Store: for the dual part it decides whether the fit text is handed to
    // ScriptValid.
    bool valid;
    std::string fit, font, ps1, ps2;
};

// The order of the reads is the input layout: three single bytes, then four pieces. Changing it
// gives saved inputs another meaning.
StoredPart TakePart(FuzzInput& input) {
    StoredPart part;
    part.noDescr = input.Take<uint8_t>();
    part.toleranceType = input.Take<uint8_t>();
    part.valid = input.Take<uint8_t>() & 1;
    part.fit = input.Piece();
    part.font = input.Piece();
    part.ps1 = input.Piece();
    part.ps2 = input.Piece();
    return part;
}

// Each SelectBlock must come before the writes that follow it, as the slots belong to the selected
// block. With main false the dual blocks must already exist, so the caller runs CreateAllBlocks
// first.
void Store(KyrIEarlySpec* early, const StoredPart& part, bool main) {
    early->SelectBlock(main ? "DimTolMain" : "DimTolDual");
    early->SetOctet(part.noDescr, DimToleranceBlock.NoDescr().SlotIndex);
    // The octet is stored unreduced, 0 to 255, while ReadPart accepts only 0, 1, 2 and 4 as the
    // kind read back.
    early->SetOctet(part.toleranceType, DimToleranceBlock.ToleranceType().SlotIndex);
    early->SetString(KyrUnicodeString(part.fit), DimToleranceBlock.FirstAlphaTol().SlotIndex);
    early->SelectBlock(main ? "DimValCompMain" : "DimValCompDual");
    early->SetString(KyrUnicodeString(part.font), DimValueComponentBlock.PoliceName().SlotIndex);
    // Texts gives the index of its first slot, so + 4 and + 5 address the fifth and sixth texts
    // counted from there.
    early->SetString(KyrUnicodeString(part.ps1), DimValueComponentBlock.Texts().SlotIndex + 4);
    early->SetString(KyrUnicodeString(part.ps2), DimValueComponentBlock.Texts().SlotIndex + 5);
}

void ReadPart(const KyrIDrwDimValueComponent_var& component) {
    FUZZ_REQUIRE(component);
    KyrIDrwDimTolerance_var tolerance = component->GetTolerance();
    FUZZ_REQUIRE(tolerance);
    const int kind = tolerance->GetToleranceType();
    FUZZ_REQUIRE(kind == 0 || kind == 1 || kind == 2 || kind == 4);
    const int mode = tolerance->GetDisplayMode();
    FUZZ_REQUIRE(mode == 0 || mode == 1);
    KyrUnicodeString name;
    // The stored description position may be any octet, yet a name must be found and be 16 bytes
    // long.
    FUZZ_REQUIRE(tolerance->GetToleranceName(name) == 1);
    FUZZ_REQUIRE(name.GetLengthInByte() == 16);

    KyrIDrwDimDressUp_var dressUp = component->GetDressUp();
    FUZZ_REQUIRE(dressUp);
    const int bold = dressUp->IsBold(), italic = dressUp->IsItalic();
    FUZZ_REQUIRE((bold == 0 || bold == 1) && (italic == 0 || italic == 1));
    // The name has no rule to check, as any stored text is possible; the call only has to return.
    KyrUnicodeString font = dressUp->GetFontName();
    (void)font;

    KyrIDrwDimText_var text = component->GetText();
    FUZZ_REQUIRE(text);
    KyrUnicodeString first, second;
    const HRESULT firstStatus = text->GetPSText(first, 1);
    // 0x00040201 has its top bit clear, so it is a success code that SUCCEEDED would not tell from
    // S_OK; the exact comparison matters for the last check.
    FUZZ_REQUIRE(firstStatus == S_OK || firstStatus == 0x00040201);
    FUZZ_REQUIRE(text->GetPSText(second, 2) == S_OK);
    // At most one PS text reads as set.
    FUZZ_REQUIRE(first.GetLengthInChar() == 0 || second.GetLengthInChar() == 0 || firstStatus != S_OK);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const std::string standardName = input.Piece();
        const int multiAuto = input.Take<uint8_t>();
        // The remainder keeps the type within 0 to 26, while the symmetry below takes any octet.
        const int type = input.Take<uint8_t>() % 27;
        const unsigned char symmetry = input.Take<uint8_t>();
        const bool dual = input.Take<uint8_t>() & 1;
        // The raw bits of the input, so NaN and infinities reach both the stored value and the fit
        // conversion.
        double number = input.Take<double>();
        const StoredPart mainPart = TakePart(input);
        const StoredPart dualPart = TakePart(input);
        const std::string stringValue = input.Piece();

        TestDrawing drawing("Fuzz");
        TestStandard standard(standardName.c_str());
        standard.Integers("Dimension.DIMTolMultiAuto", {multiAuto});
        standard.ApplyTo(drawing);
        AttachDimensionContracts();
        KyrDrwTolerDescr toler;
        FillToler(toler, "TOL_ALPHA", 5);
        // The description is created in the model before any tolerance is read, so that the lookup
        // of a name has one to find.
        toler.CreateDescriptionInModel();

        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetOctet(symmetry, DimensionStyleBlock.SymmetryMode().SlotIndex);
        dimension.linesEarly->SelectBlock("DimMath");
        dimension.linesEarly->SetDouble(number, DimMathBlock.DecimalValue().SlotIndex);
        // Must run before the dual part is stored, because Store selects the dual blocks by name.
        if (dual) DimensionBuilder::CreateAllBlocks(dimension);
        Store(dimension.valueEarly, mainPart, true);
        if (dual) Store(dimension.valueEarly, dualPart, false);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        model->SetStringValue(KyrUnicodeString(stringValue));

        // Fit designations the conversion knows: the main one converts, the dual one is valid when asked.
        std::string code = mainPart.fit;
        if (code.size() <= 4) {
            // Short fits are padded with blanks to four characters, so "H7" becomes "H7" and two
            // blanks; longer ones skip the conversion.
            code.resize(4, ' ');
            KyrDrwToleranceServices::ScriptConversion("ISO", code.c_str(), number, 0.01, -0.01);
        }
        std::string dualCode = dualPart.fit;
        // Padded in the same way, but a longer text keeps its full length: six characters stay
        // six. The answer of ScriptValid is not checked, only that it returns.
        dualCode.resize(dualCode.size() < 4 ? 4 : dualCode.size(), ' ');
        if (dualPart.valid) KyrDrwToleranceServices::ScriptValid("ISO", dualCode.c_str());

        KyrIDrwDimDimension_var dimensionObject(dimension.feature.get());
        FUZZ_REQUIRE(KyrDrwDimServices::UpdateMultiTol(dimensionObject, 1) == S_OK);
        const int state = model->GetMultiTolStatus();
        FUZZ_REQUIRE(state >= 0 && state <= 3);

        KyrIDrwDimValue_var value(dimension.valueEarly.get());
        const double read = value->GetValue();
        // NaN is unequal even to itself, so a stored NaN is checked with isnan and every other
        // number, infinities included, by equality.
        FUZZ_REQUIRE(std::isnan(number) ? std::isnan(read) : read == number);
        ReadPart(value->GetMainComponent());
        // Read only when the input asked for a dual part, since its blocks were created and filled
        // under the same flag.
        if (dual) ReadPart(value->GetDualComponent());
        FUZZ_REQUIRE(dimensionObject->HasTolerances() == 1);
    }
    return 0;
}
