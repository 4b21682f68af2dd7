/*
 * Describes one graphism as a fixed set of typed fields and fills them from the legacy library.
 * The name field is the key: LoadDescriptionFromModel reads it, calls tculsg and spreads the
 * results over the other fields, then lets CheckConsistency decide the answer.
 */
#include "KyrDrwGraphDescr.h"

#include "KyrInternalCheck.h"
#include "KyrLgcStandardRoutines.h"

KyrCheckSource("KyrAnnLgcContainer.m/src/KyrDrwGraphDescr.cpp");

namespace {
// Initialisers may be fewer than FieldCount without a compile error, so a new field needs its
// entry added here by hand.
const KyrDrwStdDescription::FieldSpec kFields[KyrDrwGraphDescr::FieldCount] = {
    {"GNMGRC", KyrDrwSTDValue::CharX16}, {"GPOLCA", KyrDrwSTDValue::CharX8}, {"GCHASS", KyrDrwSTDValue::Integer},
    {"GHAUCA", KyrDrwSTDValue::Real},    {"GHTFLA", KyrDrwSTDValue::Integer}, {"GVALRA", KyrDrwSTDValue::Real},
    {"GLARCA", KyrDrwSTDValue::Real},    {"GHAUTE", KyrDrwSTDValue::Real},    {"GTAUHO", KyrDrwSTDValue::Real},
    {"GANGIN", KyrDrwSTDValue::Real},    {"GSPICA", KyrDrwSTDValue::Real}};

void NotProvided(int line) {
    KyrReportInternalCheck("", "Not yet implemented !!", kyrCheckSource, line);
}
}  // namespace

KyrDrwGraphDescr::KyrDrwGraphDescr() : KyrDrwStdDescription(kFields, FieldCount) {}

// Returns 1 when each field converts to its expected type. The converted values are dropped,
// except GCHASS, which must also be 1 or 2.
int KyrDrwGraphDescr::CheckConsistency() {
    char text[17];
    if (FAILED(F(GNMGRC).AsCharX16(text)) || FAILED(F(GPOLCA).AsCharX8(text))) return 0;
    int chass = 0;
    if (FAILED(F(GCHASS).AsInteger(chass)) || (chass != 1 && chass != 2)) return 0;
    double real = 0.0;
    int integer = 0;
    if (FAILED(F(GHAUCA).AsDouble(real)) || FAILED(F(GHTFLA).AsInteger(integer))) return 0;
    for (int field : {GVALRA, GLARCA, GHAUTE, GTAUHO, GANGIN, GSPICA})
        if (FAILED(F(field).AsDouble(real))) return 0;
    return 1;
}

int KyrDrwGraphDescr::CreateDescriptionInModel() {
    NotProvided(__LINE__);
    return 0;
}

// GNMGRC must be set before the call; without a readable name the method returns 0 and leaves the
// other fields untouched.
int KyrDrwGraphDescr::LoadDescriptionFromModel() {
    char name[17];
    if (FAILED(F(GNMGRC).AsCharX16(name))) return 0;
    char font[9] = {0};
    double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0, r5 = 0.0, r6 = 0.0;
    int kind = 0, c = 0, status = 0;
    char mark1 = 0, mark2 = 0;
    tculsg(name, font, &r1, &r2, &r3, &r4, &kind, &r5, &r6, &c, &mark1, &mark2, &status);
    F(GPOLCA).SetChars(font, 8);
    F(GCHASS).SetInteger(c);
    F(GHAUCA).SetDouble(r1);
    F(GHTFLA).SetInteger(kind);
    F(GVALRA).SetDouble(r5);
    F(GLARCA).SetDouble(r2);
    // The same library value r1 fills both GHAUCA and GHAUTE.
    F(GHAUTE).SetDouble(r1);
    F(GTAUHO).SetDouble(r6);
    F(GANGIN).SetDouble(r3);
    F(GSPICA).SetDouble(r4);
    return CheckConsistency() ? 1 : 0;
}

KyrUnicodeString KyrDrwGraphDescr::Name() {
    NotProvided(__LINE__);
    return KyrUnicodeString();
}

int KyrDrwGraphDescr::GetFieldStrings(const char*, KyrUnicodeString&, KyrUnicodeString&) {
    NotProvided(__LINE__);
    return 0;
}
