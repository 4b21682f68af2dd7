/*
 * Looks up fit deviations in tables the session fills beforehand. Conversions and valid
 * designations are separate: scripting a conversion also makes its designation valid, but a
 * designation that is only valid still fails to convert.
 */
#include "KyrDrwToleranceServices.h"

#include <map>
#include <set>
#include <tuple>

#include "KyrHostSession.h"

namespace {
struct ToleranceState : KyrSessionState {
    // Keyed by standard, designation and value, in that order. The match is exact: "H7" does not
    // find "H7  ", and a value that differs in its last digit is not found either.
    std::map<std::tuple<std::string, std::string, double>, std::pair<double, double>> conversions;
    std::set<std::pair<std::string, std::string>> valid;
    std::vector<KyrDrwToleranceConversion> journal;
};
ToleranceState& State() {
    return KyrHostSession::State<ToleranceState>();
}
std::string Text(const char* text) {
    // Null becomes an empty text, since a std::string must not be built from a null pointer.
    return text ? text : "";
}
}  // namespace

HRESULT KyrDrwToleranceServices::ConvertTolerance(double value, const char* toleranceCode, const char* standardCode,
                                                  double& upper, double& lower) {
    ToleranceState& state = State();
    // Journalled before the lookup, so conversions that fail are listed too.
    state.journal.push_back({Text(standardCode), Text(toleranceCode), value});
    auto found = state.conversions.find({Text(standardCode), Text(toleranceCode), value});
    if (found == state.conversions.end()) return E_FAIL;
    upper = found->second.first;
    lower = found->second.second;
    return S_OK;
}

int KyrDrwToleranceServices::CheckAlphaTolerance(const char* toleranceCode, const char* standardCode) {
    return State().valid.count({Text(standardCode), Text(toleranceCode)}) ? 1 : 0;
}

void KyrDrwToleranceServices::ScriptConversion(const char* standardCode, const char* toleranceCode, double value,
                                               double upper, double lower) {
    // Scripting the same three keys again replaces the deviations.
    State().conversions[{Text(standardCode), Text(toleranceCode), value}] = {upper, lower};
    ScriptValid(standardCode, toleranceCode);
}

void KyrDrwToleranceServices::ScriptValid(const char* standardCode, const char* toleranceCode) {
    State().valid.insert({Text(standardCode), Text(toleranceCode)});
}

const std::vector<KyrDrwToleranceConversion>& KyrDrwToleranceServices::Conversions() {
    return State().journal;
}
