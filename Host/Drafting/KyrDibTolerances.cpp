#include "KyrDibTolerances.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct ScaleState : KyrSessionState {
    std::map<KyrBaseUnknown*, double> scales;
};

// The tolerances a session set, by kind.
struct ToleranceState : KyrSessionState {
    std::map<int, double> set;
};

// The tolerance of a kind as the session set it; false when it set none.
bool SessionValue(int kind, double& value) {
    const auto& set = KyrHostSession::State<ToleranceState>().set;
    auto found = set.find(kind);
    if (found == set.end()) return false;
    value = found->second;
    return true;
}
}  // namespace

double KyrDibTolerances::GetScaleFromObject(KyrBaseUnknown* object) {
    if (!object) return 1.0;
    auto& scales = KyrHostSession::State<ScaleState>().scales;
    auto found = scales.find(object->GetImpl());
    return found == scales.end() ? 1.0 : found->second;
}

double KyrDibTolerances::GetTolerance(int kind) {
    static const double table[] = {1.0e6, 1.0e-3, 1.0e-4, 1.0e-6, 1.0e-2, 0.0, 1.0e-3, 1.0e2};
    if (kind < 0 || kind >= 8) return 0.0;
    double value = 0.0;
    return SessionValue(kind, value) ? value : table[kind];
}

void KyrDibTolerances::SetTolerance(int kind, double value) {
    if (kind >= 0 && kind < 8) KyrHostSession::State<ToleranceState>().set[kind] = value;
}

void KyrDibTolerances::SetScaleOf(KyrBaseUnknown* object, double scale) {
    if (object) KyrHostSession::State<ScaleState>().scales[object->GetImpl()] = scale;
}

double GetDibTolerance(int type) {
    if (type >= 0 && type < 4) return KyrDibTolerances::GetTolerance(type);
    return type == 4 ? 1.0e-6 : 0.0;
}
