#include "KyrOmbSessionRecorder.h"

#include <vector>

#include "KyrHostSession.h"

namespace {
struct KyrOmbRecorderState : KyrSessionState {
    std::vector<std::unique_ptr<KyrOmbMemento>> done, undone;
};
KyrOmbRecorderState& State() {
    return KyrHostSession::State<KyrOmbRecorderState>();
}
}  // namespace

HRESULT KyrOmbSessionRecorder::Record(KyrOmbMementoFactory* factory, int, int) {
    std::unique_ptr<KyrOmbMementoFactory> owned(factory);
    if (!_container || !owned) return E_INVALIDARG;
    std::unique_ptr<KyrOmbMemento> memento(owned->CreateMemento());
    if (!memento) return E_FAIL;
    State().done.push_back(std::move(memento));
    State().undone.clear();
    return S_OK;
}

HRESULT KyrOmbSessionRecorder::Undo() {
    auto& state = State();
    if (state.done.empty()) return S_FALSE;
    std::unique_ptr<KyrOmbMemento> memento = std::move(state.done.back());
    state.done.pop_back();
    HRESULT answer = memento->Undo();
    state.undone.push_back(std::move(memento));
    return answer;
}

HRESULT KyrOmbSessionRecorder::Redo() {
    auto& state = State();
    if (state.undone.empty()) return S_FALSE;
    std::unique_ptr<KyrOmbMemento> memento = std::move(state.undone.back());
    state.undone.pop_back();
    HRESULT answer = memento->Redo();
    state.done.push_back(std::move(memento));
    return answer;
}

int KyrOmbSessionRecorder::RecordedCount() {
    return static_cast<int>(State().done.size());
}
