/*
 * Keeps two per-session sets of container addresses, one for copies and one for light copies,
 * which the setter fills and the two queries look up by pointer.
 */
#include "KyrSpecClipSource.h"

#include <set>

#include "KyrHostSession.h"

namespace {
struct ClipSources : KyrSessionState {
    std::set<const void*> sources;
    std::set<const void*> lightSources;
};

void Mark(std::set<const void*>& set, const void* container, bool on) {
    if (on)
        set.insert(container);
    else
        set.erase(container);
}
}  // namespace

int KyrSpecIsClipSource(KyrBaseUnknown* container) {
    return container && KyrHostSession::State<ClipSources>().sources.count(container) ? 1 : 0;
}

int KyrSpecIsLightClipSource(KyrBaseUnknown* container) {
    return container && KyrHostSession::State<ClipSources>().lightSources.count(container) ? 1 : 0;
}

// Sets both marks at once: passing true and false adds the container to the first set and erases
// it from the second, whatever they held before.
void KyrSpecSetClipSource(KyrBaseUnknown* container, bool source, bool lightSource) {
    if (!container) return;
    ClipSources& state = KyrHostSession::State<ClipSources>();
    Mark(state.sources, container, source);
    Mark(state.lightSources, container, lightSource);
}
