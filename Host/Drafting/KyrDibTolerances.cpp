#include "KyrDibTolerances.h"

#include <map>

#include "KyrHostSession.h"

namespace {
struct ScaleState : KyrSessionState {
    std::map<KyrBaseUnknown*, double> scales;
};
}  // namespace

double KyrDibTolerances::GetScaleFromObject(KyrBaseUnknown* object) {
    if (!object) return 1.0;
    auto& scales = KyrHostSession::State<ScaleState>().scales;
    auto found = scales.find(object->GetImpl());
    return found == scales.end() ? 1.0 : found->second;
}

double KyrDibTolerances::GetTolerance(int kind) {
    static const double table[] = {1.0e6, 1.0e-3, 1.0e-4, 1.0e-6, 1.0e-2, 0.0, 1.0e-3, 1.0e2};
    return kind >= 0 && kind < 8 ? table[kind] : 0.0;
}

void KyrDibTolerances::SetScaleOf(KyrBaseUnknown* object, double scale) {
    if (object) KyrHostSession::State<ScaleState>().scales[object->GetImpl()] = scale;
}

double GetDibTolerance(int type) {
    static const double table[] = {1.0e6, 1.0e-3, 1.0e-4, 1.0e-6, 1.0e-6};
    return type >= 0 && type < 5 ? table[type] : 0.0;
}
