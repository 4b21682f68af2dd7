// The host's conversion of fit tolerances (an ISO designation such as "H7  ") into deviations. The stand-in
// knows no tolerance tables: each session scripts the conversions and the valid designations it needs, and
// every conversion asked for is journalled.
#pragma once
#include <string>
#include <vector>

#include "KyrTypes.h"

struct KyrDrwToleranceConversion {
    std::string standardCode;
    std::string toleranceCode;
    double value = 0.0;
};

class KyrDrwToleranceServices {
public:
    // The upper and the lower deviation of the designation (four characters, blank-padded) for the value, under
    // the standard code (at most four characters). S_OK when scripted, E_FAIL otherwise (outputs untouched).
    static HRESULT ConvertTolerance(double value, const char* toleranceCode, const char* standardCode, double& upper,
                                    double& lower);
    // Whether the designation is a valid fit tolerance (scripted per standard code); 1 or 0.
    static int CheckAlphaTolerance(const char* toleranceCode, const char* standardCode);

    // Scripting, for the current session.
    static void ScriptConversion(const char* standardCode, const char* toleranceCode, double value, double upper,
                                 double lower);
    static void ScriptValid(const char* standardCode, const char* toleranceCode);
    static const std::vector<KyrDrwToleranceConversion>& Conversions();
};
