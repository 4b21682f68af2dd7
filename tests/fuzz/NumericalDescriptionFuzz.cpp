// Number formatting of arbitrary values after arbitrary stored descriptions: any double as value and precision
// (NaN, infinities, huge and tiny values), any display factor, and any stored global factor, sub-unit factors,
// unit, type, options and separators. The text is bounded, and empty whenever the display factor is outside the
// description's factors or the value is not finite.
#include <cmath>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnNumericalDescription.h"
#include "KyrDrwNumDispDescr.h"

namespace {
void SetInteger(KyrDrwNumDispDescr& description, const char* field, int value) {
    description.GetField(field)->SetInteger(value);
}
void SetReal(KyrDrwNumDispDescr& description, const char* field, double value) {
    description.GetField(field)->SetDouble(value);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    KyrDrwNumDispDescr description;
    const int factors = input.Take<uint8_t>() % 5;
    SetInteger(description, "NDFact", factors);
    SetInteger(description, "NDType", input.Take<uint8_t>() % 4);
    SetInteger(description, "NDUnit", input.Take<uint8_t>() % 7);
    SetReal(description, "NDGlobFact", input.Take<double>());
    SetReal(description, "NDFact_1", input.Take<double>());
    SetReal(description, "NDFact_2", input.Take<double>());
    SetReal(description, "NDFact_3", input.Take<double>());
    const uint8_t options = input.Take<uint8_t>();
    SetInteger(description, "NDNulFac_1", options & 1 ? 2 : 1);
    SetInteger(description, "NDNulFac_2", options & 2 ? 2 : 1);
    SetInteger(description, "NDNulOther", options & 4 ? 2 : 0);
    SetInteger(description, "NDFinZer", options & 8 ? 2 : 1);
    SetInteger(description, "NDExise", options & 16 ? 2 : 0);
    SetInteger(description, "NDSepNum", input.Take<int8_t>());
    SetInteger(description, "NDSep1000", input.Take<int8_t>());
    description.GetField("NDName")->SetChars(options & 32 ? "NUM.ADMS" : input.Piece().c_str());
    description.GetField("NDSepar_1")->SetChars(input.Piece().c_str());
    description.GetField("NDSepar_2")->SetChars(input.Piece().c_str());
    description.GetField("NDSepar_3")->SetChars(input.Piece().c_str());
    const int displayFactor = input.Take<int8_t>();
    KyrAnnConfiguration configuration(options & 64 ? 70000 : 0, 0, 1.0, 0);
    KyrDrwAnnNumericalDescription numerical(&description, configuration);
    while (input.Remaining() >= 2 * sizeof(double)) {
        const double value = input.Take<double>();
        const double precision = input.Take<double>();
        KyrCheckJournalClear();
        const std::string text = numerical.FormatValue(value, precision, displayFactor).str();
        // At most three sub-units of eleven digits and their separators, and a fraction of six digits.
        FUZZ_REQUIRE(text.size() < 128);
        if (displayFactor < 1 || displayFactor > factors || !std::isfinite(value)) FUZZ_REQUIRE(text.empty());
    }
    return 0;
}
