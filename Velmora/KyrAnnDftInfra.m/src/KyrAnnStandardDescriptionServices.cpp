/*
 * Decides whether a tolerance has a display factor of its own, from the fields of a numerical and
 * a tolerance description. The fields are tested one after another, and the first that rules the
 * factor out ends the search with S_FALSE. A field that is missing or of the wrong kind is
 * reported and gives E_UNEXPECTED. S_OK comes with a factor that differs from 1.
 */
#include "KyrAnnStandardDescriptionServices.h"

#include <cmath>
#include <cstring>

#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnStandardDescriptionServices");

bool ReadInteger(KyrDrwStdDescription& description, const char* name, int& value) {
    const KyrDrwSTDValue* field = description.GetField(name);
    return KyrCheckBool(field && SUCCEEDED(field->AsInteger(value)), "");
}
}  // namespace

HRESULT KyrAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(KyrDrwNumDispDescr& numerical,
                                                                          KyrDrwTolerDescr& tolerance,
                                                                          double& factor) {
    // Set before any test, so the caller has a neutral factor on every return but S_OK.
    factor = 1.0;
    int value = 0;
    if (!ReadInteger(tolerance, "TolType", value)) return E_UNEXPECTED;
    if (value != 1 && value != 2) return S_FALSE;
    if (!ReadInteger(numerical, "NDType", value)) return E_UNEXPECTED;
    if (value != 1) return S_FALSE;
    if (!ReadInteger(numerical, "NDFact", value)) return E_UNEXPECTED;
    if (value != 1) return S_FALSE;
    char separator[9] = {};
    const KyrDrwSTDValue* field = numerical.GetField("NDSepar_1");
    if (!KyrCheckBool(field && SUCCEEDED(field->AsCharX8(separator)), "")) return E_UNEXPECTED;
    // The field is exactly eight characters wide, the ninth of the buffer being the terminator. An
    // unset separator is therefore eight blanks, not an empty string.
    if (std::strcmp(separator, "        ") != 0) return S_FALSE;
    double displayFactor = 1.0;
    field = tolerance.GetField("TolDispFact");
    if (!KyrCheckBool(field && SUCCEEDED(field->AsDouble(displayFactor)), "")) return E_UNEXPECTED;
    // A factor of 1.0000005 counts as 1 and gives S_FALSE, while 25.4 is returned. The negated
    // comparison also sends a NaN to S_FALSE.
    if (!(std::fabs(displayFactor - 1.0) > 0.000001)) return S_FALSE;
    factor = displayFactor;
    return S_OK;
}
