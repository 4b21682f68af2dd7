/*
 * Fills numerical display and tolerance descriptions with fixed sample values, given as text by
 * field name, and reads a field back as text by its position. The tolerance type decides which
 * optional fields are set; the others stay untouched.
 */
#include "TestDescriptions.h"

#include <cstdio>

namespace {
void Set(KyrDrwStdDescription& description, const char* field, const char* value) {
    description.Valuate(field, value);
}

// A text between single quotes, appended piece by piece (a concatenation of temporaries trips a false overlap
// warning of the optimiser).
std::string Quoted(const char* text) {
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}
}  // namespace

void FillNumDisp(KyrDrwNumDispDescr& d, const char* name, int factors) {
    Set(d, "NDName", name);
    Set(d, "NDType", "1");
    Set(d, "NDFact", std::to_string(factors).c_str());
    Set(d, "NDUnit", "1");
    Set(d, "NDGlobFact", "1.0");
    Set(d, "NDExise", "0");
    Set(d, "NDSep1000", "1");
    // NDFact above announces as many factors as this loop fills. With two, the first gets 1.0 and
    // a comma, the second 0.1 and an apostrophe.
    for (int i = 1; i <= factors; ++i) {
        std::string n = std::to_string(i);
        Set(d, ("NDFact_" + n).c_str(), i == 1 ? "1.0" : "0.1");
        Set(d, ("NDSepar_" + n).c_str(), i == 1 ? "," : "'");
        Set(d, ("NDValPos_" + n).c_str(), "0.5");
        Set(d, ("NDNulFac_" + n).c_str(), "1");
        Set(d, ("NDSepPos_" + n).c_str(), "0.25");
        Set(d, ("NDSepScl_" + n).c_str(), "1.0");
    }
    Set(d, "NDNulOther", "0");
    Set(d, "NDResScl", "1.0");
    Set(d, "NDFinZer", "2");
    Set(d, "NDSepNum", "3");
    Set(d, "NDTypFrac", "1");
    Set(d, "NDSepDen", "1");
    Set(d, "NDOperY", "0.0");
    Set(d, "NDRestY", "0.0");
    Set(d, "NDRestX", "0.0");
}

void FillToler(KyrDrwTolerDescr& d, const char* name, int type) {
    Set(d, "TolName", name);
    Set(d, "TolType", std::to_string(type).c_str());
    Set(d, "TolSepar_1", "3");
    Set(d, "TolSepar_2", "4");
    Set(d, "TolSymbolH", "1.0");
    // The three groups overlap: type 3 gets the TolSepTo and trailing fields, type 2 the trailing
    // fields and the fraction line, type 7 the fraction line alone.
    if (type == 1 || type == 3 || type == 5 || type == 6) {
        Set(d, "TolSepTo_1", "1");
        Set(d, "TolSepTo_2", "2");
        Set(d, "TolSepTo_3", "3");
    }
    if (type >= 1 && type <= 4) {
        Set(d, "TolTrailing", "2");
        Set(d, "TolMergeSame", "1");
        Set(d, "TolShowNull", "2");
    }
    if (type == 2 || type == 4 || type == 7) Set(d, "TolFractLine", "1");
    Set(d, "TolPtOnValue", "9");
    Set(d, "TolAnchorPt", "3");
    Set(d, "TolIntX", "0.0");
    Set(d, "TolIntY", "0.6");
    Set(d, "TolExtY", "0.0");
    Set(d, "TolExtX", "0.6");
    Set(d, "TolScale", "0.7");
}

std::string FieldText(KyrDrwStdDescription& description, int position) {
    KyrDrwSTDValue* field = description.GetField(position);
    // A position without a field and a field without a value both read "unset", with no quotes, so
    // neither can be mistaken for a stored text.
    if (!field || !field->IsSet()) return "unset";
    char text[32];
    int i = 0;
    double r = 0.0;
    switch (field->GetKind()) {
        case KyrDrwSTDValue::Integer:
            field->AsInteger(i);
            return std::to_string(i);
        case KyrDrwSTDValue::Real:
            field->AsDouble(r);
            // Seventeen significant digits tell any two doubles apart, so 0.1 reads
            // 0.10000000000000001 while 1.0 reads 1. The longest such text takes 24 characters and
            // fits the buffer.
            std::snprintf(text, sizeof text, "%.17g", r);
            return text;
        case KyrDrwSTDValue::CharX8:
            field->AsCharX8(text);
            return Quoted(text);
        // Any kind other than the three above is read as the longer text.
        default:
            field->AsCharX16(text);
            return Quoted(text);
    }
}
