#include "KyrOmbSessionRecorder.h"

#include <mutex>
#include <vector>

#include "KyrHostSession.h"
#include "KyrIDrwUndoRedo.h"

namespace {
struct KyrOmbRecorderState : KyrSessionState {
    std::vector<std::unique_ptr<KyrOmbMemento>> done, undone;
};
KyrOmbRecorderState& State() {
    return KyrHostSession::State<KyrOmbRecorderState>();
}

std::mutex g_saversLock;
std::vector<KyrOmbContentSaver>& Savers() {
    static auto* savers = new std::vector<KyrOmbContentSaver>;  // lives to process end
    return *savers;
}

std::vector<std::unique_ptr<KyrOmbSavedContent>> SaveAll() {
    std::vector<KyrOmbContentSaver> savers;
    {
        std::lock_guard<std::mutex> guard(g_saversLock);
        savers = Savers();
    }
    std::vector<std::unique_ptr<KyrOmbSavedContent>> saved;
    for (KyrOmbContentSaver saver : savers)
        if (std::unique_ptr<KyrOmbSavedContent> content = saver()) saved.push_back(std::move(content));
    return saved;
}

// The change a mark records: it holds the stored data to put back next, and swaps them with those in place.
class KyrOmbMarkedChange : public KyrOmbMemento {
public:
    explicit KyrOmbMarkedChange(std::vector<std::unique_ptr<KyrOmbSavedContent>> saved) : _saved(std::move(saved)) {}
    HRESULT Undo() override { return Swap(); }
    HRESULT Redo() override { return Swap(); }

private:
    HRESULT Swap() {
        std::vector<std::unique_ptr<KyrOmbSavedContent>> now = SaveAll();
        std::vector<KyrBaseUnknown_var> restored;
        for (auto& content : _saved) content->Restore(restored);
        _saved = std::move(now);
        // Every object is restored before any of them hears of it.
        for (KyrBaseUnknown_var& object : restored)
            if (KyrIDrwUndoRedo_var hook{object.get()}) hook->UndoRedo();
        return S_OK;
    }
    std::vector<std::unique_ptr<KyrOmbSavedContent>> _saved;
};
}  // namespace

HRESULT KyrOmbSessionRecorder::Mark() {
    State().done.push_back(std::make_unique<KyrOmbMarkedChange>(SaveAll()));
    State().undone.clear();
    return S_OK;
}

void KyrOmbSessionRecorder::AddRecordedContent(KyrOmbContentSaver saver) {
    if (!saver) return;
    std::lock_guard<std::mutex> guard(g_saversLock);
    Savers().push_back(saver);
}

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
