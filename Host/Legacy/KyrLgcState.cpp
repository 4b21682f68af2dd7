#include "KyrLgcState.h"

#include <cstdio>
#include <string_view>

namespace {
int g_lastUnbalanced = 0;
}

KyrLgcState::~KyrLgcState() {
    if (prjDepth != 0) {
        g_lastUnbalanced = prjDepth;
        std::fprintf(stderr, "legacy model: procedural session left open (depth %d) at session end\n", prjDepth);
    }
    // Models release their plugs; extensions on them go with them.
    current = nullptr;
    models.clear();
}

void KyrLgcState::Reset() {
    journal.clear();
    errors.clear();
    selectionIds.clear();
    creationContext = 0;
    prjDepth = 0;
    prjOpened = 0;
    displayContext = 0;
    mappingTable = nullptr;
    textGroupVersion = 0;
    mirror = KyrLgcMirrorContext();
    visu = KyrLgcVisu();
    visualised = 0;
}

int KyrLgcState::CountCalls(const std::string& name) const {
    int count = 0;
    for (const KyrLgcCall& call : journal)
        if (call.name == name) ++count;
    return count;
}

const KyrLgcCall* KyrLgcState::LastCall(const std::string& name) const {
    for (auto call = journal.rbegin(); call != journal.rend(); ++call)
        if (call->name == name) return &*call;
    return nullptr;
}

std::vector<std::string> KyrLgcState::CallNames() const {
    std::vector<std::string> names;
    for (const KyrLgcCall& call : journal) names.push_back(call.name);
    return names;
}

int KyrLgcState::ErrorOf(const std::string& name) const {
    auto found = errors.find(name);
    return found == errors.end() ? 0 : found->second;
}

int KyrLgcState::ErrorOf(const char* name) const {
    if (errors.empty() || !name) return 0;
    auto found = errors.find(std::string_view(name));
    return found == errors.end() ? 0 : found->second;
}

int KyrLgcLastUnbalancedDepth() {
    return g_lastUnbalanced;
}

void BeginPRJSession(KyrvaEntity* entity) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling) state.journal.push_back({"BeginPRJSession", {entity ? entity->GetJele() : 0}, {}, {}});
    ++state.prjDepth;
    ++state.prjOpened;
}

void EndPRJSession(KyrvaEntity* entity) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling) state.journal.push_back({"EndPRJSession", {entity ? entity->GetJele() : 0}, {}, {}});
    --state.prjDepth;
}

namespace {
// A journalled context set whole, out of the way of the call that runs with the journal off (which then saves
// no registers).
[[gnu::noinline]] void SetContextJournalled(KyrLgcState& state, int context) {
    state.journal.push_back({"SetCurrentAnndVisuContext", {context}, {}, {}});
    state.displayContext = context;
}
}  // namespace

void SetCurrentAnndVisuContext(int context) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling) [[unlikely]]
        return SetContextJournalled(state, context);
    state.displayContext = context;
}

int GetCurrentAnndVisuContext() {
    return KyrLgcState::Get().displayContext;
}

void SetCurrentMappingTable(void* table) {
    KyrLgcState::Get().mappingTable = table;
}

void* GetCurrentMappingTable() {
    return KyrLgcState::Get().mappingTable;
}
