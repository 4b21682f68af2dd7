/*
 * Holds a numerical display description as a table of typed fields and exchanges it with the
 * legacy model. The fields are filled from a unit description or by LoadDescriptionFromModel,
 * which looks the description up by its name field. CheckConsistency is the gate in both
 * directions: nothing is written to the model unless it passes, and a load answers its result. Up
 * to three factors are described, each by the same six fields.
 */
#include "KyrDrwNumDispDescr.h"

#include <cstring>
#include <string>

#include "DibStandardServices.h"
#include "KyrLgcStandardDescriptions.h"

namespace {
// The order matters: fields are reached by position, starting at 1, so NDName is 1 and NDFact_1 is
// 8. The six fields of a factor must stay together and in the same order for all three factors,
// because OfFactor computes positions from that layout.
const KyrDrwStdDescription::FieldSpec kFields[KyrDrwNumDispDescr::FieldCount] = {
    {"NDName", KyrDrwSTDValue::CharX16},     {"NDType", KyrDrwSTDValue::Integer},
    {"NDFact", KyrDrwSTDValue::Integer},     {"NDUnit", KyrDrwSTDValue::Integer},
    {"NDGlobFact", KyrDrwSTDValue::Real},    {"NDExise", KyrDrwSTDValue::Integer},
    {"NDSep1000", KyrDrwSTDValue::Integer},  {"NDFact_1", KyrDrwSTDValue::Real},
    {"NDSepar_1", KyrDrwSTDValue::CharX8},   {"NDValPos_1", KyrDrwSTDValue::Real},
    {"NDNulFac_1", KyrDrwSTDValue::Integer}, {"NDSepPos_1", KyrDrwSTDValue::Real},
    {"NDSepScl_1", KyrDrwSTDValue::Real},    {"NDFact_2", KyrDrwSTDValue::Real},
    {"NDSepar_2", KyrDrwSTDValue::CharX8},   {"NDValPos_2", KyrDrwSTDValue::Real},
    {"NDNulFac_2", KyrDrwSTDValue::Integer}, {"NDSepPos_2", KyrDrwSTDValue::Real},
    {"NDSepScl_2", KyrDrwSTDValue::Real},    {"NDFact_3", KyrDrwSTDValue::Real},
    {"NDSepar_3", KyrDrwSTDValue::CharX8},   {"NDValPos_3", KyrDrwSTDValue::Real},
    {"NDNulFac_3", KyrDrwSTDValue::Integer}, {"NDSepPos_3", KyrDrwSTDValue::Real},
    {"NDSepScl_3", KyrDrwSTDValue::Real},    {"NDNulOther", KyrDrwSTDValue::Integer},
    {"NDResScl", KyrDrwSTDValue::Real},      {"NDFinZer", KyrDrwSTDValue::Integer},
    {"NDSepNum", KyrDrwSTDValue::Integer},   {"NDTypFrac", KyrDrwSTDValue::Integer},
    {"NDSepDen", KyrDrwSTDValue::Integer},   {"NDOperY", KyrDrwSTDValue::Real},
    {"NDRestY", KyrDrwSTDValue::Real},       {"NDRestX", KyrDrwSTDValue::Real}};

// The position of the field of factor i (1 to 3) of the first factor's field.
int OfFactor(int firstFactorField, int factor) {
    // For NDSepar_1, at position 9, factor 3 gives 9 + 6 * 2 = 21, which is NDSepar_3.
    return firstFactorField + 6 * (factor - 1);
}

bool IsSet(const KyrDrwSTDValue& value) {
    return value.IsSet();
}
bool InRange(const KyrDrwSTDValue& value, int low, int high) {
    int v = 0;
    // A value that cannot be read as an integer is out of range, so callers need no separate test
    // for it.
    return SUCCEEDED(value.AsInteger(v)) && v >= low && v <= high;
}

// Exactly length characters, blank padded or cut.
std::string Fitted(const KyrUnicodeString& text, size_t length) {
    std::string fitted = text.str().substr(0, length);
    // A two-character name fitted to 16 gets 14 blanks; a name of 20 characters has already lost
    // its last 4 to substr.
    fitted.resize(length, ' ');
    return fitted;
}
}  // namespace

KyrDrwNumDispDescr::KyrDrwNumDispDescr() : KyrDrwStdDescription(kFields, FieldCount) {}

KyrDrwNumDispDescr::KyrDrwNumDispDescr(const DibStdUnitDescription* unit) : KyrDrwNumDispDescr() {
    // Without a unit the fields stay as the delegated constructor built them.
    if (!unit) return;
    F(NDName).SetChars(Fitted(unit->name, 16).c_str(), 16);
    F(NDType).SetInteger(unit->type);
    F(NDUnit).SetInteger(unit->unit);
    F(NDGlobFact).SetDouble(unit->globFact);
    F(NDNulFac_1).SetInteger(unit->nulFac[0]);
    F(NDNulFac_2).SetInteger(unit->nulFac[1]);
    F(NDExise).SetInteger(unit->exise);
    // The separator is kept as a code, not as the symbol. The code starts at 0, which is what gets
    // stored if the lookup leaves it alone.
    int code = 0;
    DibStandardServices::GetSymbolFromTable(unit->sep1000, code);
    F(NDSep1000).SetInteger(code);
    // Factors count from 1 in the field positions and from 0 in the unit's arrays, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        F(OfFactor(NDFact_1, i)).SetDouble(unit->fact[i - 1]);
        F(OfFactor(NDValPos_1, i)).SetDouble(unit->valPos[i - 1]);
        F(OfFactor(NDSepar_1, i)).SetChars(Fitted(unit->separ[i - 1], 8).c_str(), 8);
        F(OfFactor(NDSepScl_1, i)).SetDouble(unit->sepScl[i - 1]);
        F(OfFactor(NDSepPos_1, i)).SetDouble(unit->sepPos[i - 1]);
    }
    F(NDRestY).SetDouble(unit->restY);
    F(NDRestX).SetDouble(unit->restX);
    F(NDFinZer).SetInteger(unit->finZer);
    // Reset so that a lookup that leaves the code alone cannot store the thousands separator's
    // code here.
    code = 0;
    DibStandardServices::GetSymbolFromTable(unit->sepNum, code);
    F(NDSepNum).SetInteger(code);
    F(NDTypFrac).SetInteger(unit->typFrac);
    F(NDSepDen).SetInteger(unit->sepDen);
    F(NDOperY).SetDouble(unit->operY);
    F(NDNulOther).SetInteger(unit->nulOther);
    F(NDResScl).SetDouble(unit->resScl);
    F(NDFact).SetInteger(unit->nbFact);
    // The unit description does not carry the third factor's null flag.
    F(NDNulFac_3).SetInteger(1);
}

int KyrDrwNumDispDescr::CheckConsistency() {
    if (!IsSet(F(NDName))) return 0;
    if (!InRange(F(NDType), 1, 3)) return 0;
    if (!InRange(F(NDUnit), 1, 5)) return 0;
    if (!InRange(F(NDFact), 1, 3)) return 0;
    // The range test above has passed, so this is 1, 2 or 3 and the loops below stay within the
    // fields of the three factors.
    int factors = F(NDFact).IntegerOrZero();
    if (!IsSet(F(NDGlobFact))) return 0;
    // The fields of the factors beyond the number of factors are not required.
    for (int i = 1; i <= factors; ++i)
        if (!IsSet(F(OfFactor(NDNulFac_1, i)))) return 0;
    if (!IsSet(F(NDExise))) return 0;
    if (!IsSet(F(NDSep1000))) return 0;
    // With NDFact at 2, the _1 and _2 fields of this list must be set while the _3 fields may be
    // missing.
    const int perFactor[] = {NDFact_1, NDValPos_1, NDSepar_1, NDSepScl_1, NDSepPos_1};
    for (int field : perFactor)
        for (int i = 1; i <= factors; ++i)
            if (!IsSet(F(OfFactor(field, i)))) return 0;
    const int rest[] = {NDRestY, NDFinZer, NDSepNum, NDTypFrac};
    for (int field : rest)
        if (!IsSet(F(field))) return 0;
    if (!InRange(F(NDSepDen), 1, 2)) return 0;
    const int last[] = {NDOperY, NDNulOther, NDResScl, NDRestX};
    for (int field : last)
        if (!IsSet(F(field))) return 0;
    return 1;
}

int KyrDrwNumDispDescr::CreateDescriptionInModel() {
    // Past this point the required fields are known to be set. The zero fallbacks below therefore
    // matter only for factors beyond the number in use.
    if (!CheckConsistency()) return 0;
    char name[17];
    F(NDName).AsCharX16(name);
    int type = F(NDType).IntegerOrZero(), unit = F(NDUnit).IntegerOrZero(), exise = F(NDExise).IntegerOrZero();
    int sep1000 = F(NDSep1000).IntegerOrZero(), finZer = F(NDFinZer).IntegerOrZero(),
        sepNum = F(NDSepNum).IntegerOrZero();
    int typFrac = F(NDTypFrac).IntegerOrZero(), sepDen = F(NDSepDen).IntegerOrZero(),
        nulOther = F(NDNulOther).IntegerOrZero();
    int nbFact = F(NDFact).IntegerOrZero();
    double globFact = F(NDGlobFact).RealOrZero(), restY = F(NDRestY).RealOrZero(), operY = F(NDOperY).RealOrZero();
    double resScl = F(NDResScl).RealOrZero(), restX = F(NDRestX).RealOrZero();
    int nulFac[3], flags[3] = {1, 1, 1}, lengths[3];
    double fact[3], valPos[3], sepScl[3], sepPos[3];
    // Three separators of 8 characters lie side by side with no terminators: factor 1 at offset 0,
    // factor 2 at 8, factor 3 at 16.
    char separ[24];
    for (int i = 1; i <= 3; ++i) {
        nulFac[i - 1] = F(OfFactor(NDNulFac_1, i)).IntegerOrZero();
        fact[i - 1] = F(OfFactor(NDFact_1, i)).RealOrZero();
        valPos[i - 1] = F(OfFactor(NDValPos_1, i)).RealOrZero();
        sepScl[i - 1] = F(OfFactor(NDSepScl_1, i)).RealOrZero();
        sepPos[i - 1] = F(OfFactor(NDSepPos_1, i)).RealOrZero();
        char text[9];
        // An unreadable separator, as an unused factor may have, goes out as 8 blanks. Nine bytes
        // are copied so that the terminator comes along.
        if (FAILED(F(OfFactor(NDSepar_1, i)).AsCharX8(text))) std::memcpy(text, "        ", 9);
        std::memcpy(separ + 8 * (i - 1), text, 8);
        // The length reported is that of the text after CleanString, while the 8 characters in
        // separ go out as they were read.
        std::string cleaned(text, 8);
        KyrDrwSTDValue::CleanString(cleaned);
        lengths[i - 1] = static_cast<int>(cleaned.size());
    }
    int mode = 2, err = 0;
    // Everything is passed by address, and the closing 16 and 8 are the widths of the name and of
    // one separator. The arguments must keep the order used in LoadDescriptionFromModel.
    tcucsf(name, &type, &unit, &globFact, nulFac, &exise, &sep1000, fact, valPos, separ, flags, sepScl, sepPos, &restY,
           &finZer, &sepNum, &typFrac, &sepDen, &operY, &nulOther, &mode, &resScl, &nbFact, lengths, &restX, &err, 16,
           8);
    // The legacy call reports through err, where 0 is success; the method turns that into 1 for
    // success and 0 for failure.
    return err == 0 ? 1 : 0;
}

int KyrDrwNumDispDescr::LoadDescriptionFromModel() {
    char name[17];
    // The name is the key of the lookup, so it must be set before loading. It is not written back
    // afterwards.
    if (FAILED(F(NDName).AsCharX16(name))) return 0;
    int type = 0, unit = 0, exise = 0, sep1000 = 0, finZer = 0, sepNum = 0, typFrac = 0, sepDen = 0;
    int nulOther = 0, mode = 0, nbFact = 0, err = 0;
    int nulFac[3] = {0, 0, 0}, flags[3] = {0, 0, 0}, lengths[3] = {0, 0, 0};
    double globFact = 0.0, restY = 0.0, operY = 0.0, resScl = 0.0, restX = 0.0;
    double fact[3] = {0.0, 0.0, 0.0}, valPos[3] = {0.0, 0.0, 0.0}, sepScl[3] = {0.0, 0.0, 0.0};
    double sepPos[3] = {0.0, 0.0, 0.0};
    char separ[24];
    // Blanks rather than zeros, so that a separator the call leaves alone reads as empty padded
    // text.
    std::memset(separ, ' ', sizeof separ);
    tculsf(name, &type, &unit, &globFact, nulFac, &exise, &sep1000, fact, valPos, separ, flags, sepScl, sepPos, &restY,
           &finZer, &sepNum, &typFrac, &sepDen, &operY, &nulOther, &mode, &resScl, &nbFact, lengths, &restX, &err, 16,
           8);
    // The fields are written only after this test, so a failed lookup leaves the description as it
    // was.
    if (err != 0) return 0;
    F(NDType).SetInteger(type);
    F(NDUnit).SetInteger(unit);
    F(NDGlobFact).SetDouble(globFact);
    F(NDExise).SetInteger(exise);
    F(NDSep1000).SetInteger(sep1000);
    // All three factors are stored, whatever nbFact says. The flags, the mode and the lengths that
    // were read have no field and are dropped.
    for (int i = 1; i <= 3; ++i) {
        F(OfFactor(NDNulFac_1, i)).SetInteger(nulFac[i - 1]);
        F(OfFactor(NDFact_1, i)).SetDouble(fact[i - 1]);
        F(OfFactor(NDValPos_1, i)).SetDouble(valPos[i - 1]);
        F(OfFactor(NDSepar_1, i)).SetChars(separ + 8 * (i - 1), 8);
        F(OfFactor(NDSepScl_1, i)).SetDouble(sepScl[i - 1]);
        F(OfFactor(NDSepPos_1, i)).SetDouble(sepPos[i - 1]);
    }
    F(NDRestY).SetDouble(restY);
    F(NDFinZer).SetInteger(finZer);
    F(NDSepNum).SetInteger(sepNum);
    F(NDTypFrac).SetInteger(typFrac);
    F(NDSepDen).SetInteger(sepDen);
    F(NDOperY).SetDouble(operY);
    F(NDNulOther).SetInteger(nulOther);
    F(NDResScl).SetDouble(resScl);
    F(NDFact).SetInteger(nbFact);
    F(NDRestX).SetDouble(restX);
    // A loaded description can still be refused, for instance with a type outside 1 to 3. The
    // answer is then 0, but the fields already hold the loaded values.
    return CheckConsistency();
}

KyrUnicodeString KyrDrwNumDispDescr::Name() {
    return NameFromField(F(NDName));
}

int KyrDrwNumDispDescr::GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) {
    // The answer is 1 even when the catalogues hold no text for the field.
    FieldStrings("KyrDrwNumDispDescr", "KyrDrwNumDispDescrComment", field, displayName, comment);
    return 1;
}
