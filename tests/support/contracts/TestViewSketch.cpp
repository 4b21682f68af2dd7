/*
 * Answers as the sketch editor of a view by passing edition calls to the view's own KyrISketch and
 * recording what was asked. The extension objects hold no data of their own: they share the record
 * in the session state that Data() returns. Attach registers the extension, and the record's
 * sketch flag then decides at each cast whether the editor is answered.
 */
#include "TestViewSketch.h"

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrISketch.h"
#include "KyrISketchEditor.h"
#include "KyrRegistration.h"
#include "KyrSketchSolver.h"

namespace {
struct SketchState : KyrSessionState {
    TestViewSketchData data;
};

class ViewSketch : public KyrISketchEditor {
public:
    int GetEditionState() override {
        KyrISketch_var sketch(GetImpl(0));
        return sketch ? sketch->IsInEditMode() : 0;
    }
    HRESULT BeginEdition() override {
        // Recorded before the sketch is looked up, so a view without one still leaves the entry
        // and gets S_OK.
        TestViewSketch::Data().calls.push_back("BeginEdition");
        if (KyrISketch_var sketch{GetImpl(0)}) sketch->OpenEdition(0);
        return S_OK;
    }
    HRESULT EndEdition(int) override {
        TestViewSketch::Data().calls.push_back("EndEdition");
        if (KyrISketch_var sketch{GetImpl(0)}) sketch->CloseEdition(0, 0);
        return S_OK;
    }
    HRESULT RefreshEditor() override {
        TestViewSketch::Data().calls.push_back("RefreshEditor");
        return S_OK;
    }
    HRESULT Solve() override {
        // Counted before solving, so evaluations that fail count too.
        ++TestViewSketch::Data().solves;
        return KyrSketchSolver::SolveChanged() ? S_OK : E_FAIL;
    }
    HRESULT GetAxisElements(KyrBaseUnknown_var& horizontal, KyrBaseUnknown_var& vertical) override {
        horizontal = TestViewSketch::Data().horizontal;
        vertical = TestViewSketch::Data().vertical;
        // One axis element is enough for S_OK; the other may be null.
        return horizontal || vertical ? S_OK : E_NOTIMPL;
    }
};

void* CastSketch(KyrBaseUnknown* object) {
    if (!TestViewSketch::Data().sketch) return nullptr;
    return KyrCastTo<KyrISketchEditor, ViewSketch>(object);
}
}  // namespace

namespace TestViewSketch {
void Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrISketchEditor, [] { return static_cast<KyrBaseUnknown*>(new ViewSketch); }, &CastSketch);
}

TestViewSketchData& Data() {
    return KyrHostSession::State<SketchState>().data;
}
}  // namespace TestViewSketch
