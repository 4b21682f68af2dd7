/*
 * Decides whether a view may hold a callout by looking its type up in a session list of refused
 * types; the list starts empty, so a type is accepted until RefuseViewType adds it.
 */
#include "KyrAnnCalloutBuildToolbox.h"

#include <algorithm>
#include <vector>

#include "KyrHostSession.h"
#include "KyrIView.h"

namespace {
struct KyrCalloutViewTypes : KyrSessionState {
    std::vector<int> refused;
};
}  // namespace

bool KyrAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(KyrBaseUnknown* view) {
    KyrIView_var asView(view);
    if (!asView) return false;
    const std::vector<int>& refused = KyrHostSession::State<KyrCalloutViewTypes>().refused;
    return std::find(refused.begin(), refused.end(), asView->GetViewType()) == refused.end();
}

void KyrAnnCalloutBuildToolbox::RefuseViewType(int viewType) {
    KyrHostSession::State<KyrCalloutViewTypes>().refused.push_back(viewType);
}
