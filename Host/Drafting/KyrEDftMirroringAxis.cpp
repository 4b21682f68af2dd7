/*
 * Answers an element's mirroring axis from a session-wide table of scripted answers, or else
 * computes it from the annotation's position. Script and GetMirroringAxis both key the table by
 * the GetImpl pointer, so they meet on the same element whichever interface was passed in.
 */
#include "KyrEDftMirroringAxis.h"

#include <map>

#include "KyrHostSession.h"
#include "KyrIDrwAnnotation.h"

KyrImplementClass(KyrEDftMirroringAxis, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct MirroringAxisScripts : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrMirroringAxisScript> scripts;
};

void Put(double* out, const double* value) {
    if (!out) return;
    out[0] = value[0];
    out[1] = value[1];
}
}  // namespace

HRESULT KyrEDftMirroringAxis::GetMirroringAxis(double* first, double* second, double* point) {
    KyrBaseUnknown* feature = GetImpl();
    const auto& scripts = KyrHostSession::State<MirroringAxisScripts>().scripts;
    KyrMirroringAxisScript answer;
    if (auto scripted = scripts.find(feature); scripted != scripts.end()) {
        answer = scripted->second;
        // A scripted failure returns before any output is written; other statuses, S_FALSE
        // included, fill the outputs and are returned at the end.
        if (FAILED(answer.status)) return answer.status;
    } else {
        KyrIDrwAnnotation_var annotation(feature);
        if (!annotation) return E_FAIL;
        annotation->GetPosition(answer.point[0], answer.point[1]);
        // The second pair keeps its default (0, 1), so a position of (5, 7) gives first (5, 7),
        // second (0, 1) and point (5, 7).
        Put(answer.first, answer.point);
    }
    Put(first, answer.first);
    Put(second, answer.second);
    Put(point, answer.point);
    return answer.status;
}

void KyrEDftMirroringAxis::Script(KyrBaseUnknown* feature, const KyrMirroringAxisScript& answer) {
    if (feature) KyrHostSession::State<MirroringAxisScripts>().scripts[feature->GetImpl()] = answer;
}
