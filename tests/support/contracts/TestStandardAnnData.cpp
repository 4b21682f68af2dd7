/*
 * Answers the annotation data of a standard from scripts held in the session state and keyed by
 * standard name. Each call that needs a script first asks the object it is attached to for its
 * name and then looks the script up, so no script is cached in the fake. Tests fill the scripts
 * through the same lookup the fake reads, and the standards answer them once Attach has run.
 */
#include "TestStandardAnnData.h"

#include <algorithm>
#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDrwStandard.h"

namespace {
struct ScriptState : KyrSessionState {
    std::map<std::string, TestStandardAnnDataScript> scripts;
};

class ScriptedAnnData : public KyrIDftAnnDataFromStd {
public:
    HRESULT GetAnnotationData(int, KyrUnicodeString&, KyrUnicodeString&) override { return 0x40201; }
    HRESULT GetAnnotationVersion(int& version) override {
        TestStandardAnnDataScript& script = Script();
        // On a failing status the caller's version keeps the value it had.
        if (SUCCEEDED(script.versionStatus)) version = script.version;
        return script.versionStatus;
    }
    HRESULT GetStandardName(KyrUnicodeString& name) override {
        TestStandardAnnDataScript& script = Script();
        // The scripted name changes only what is answered here; the script itself is still found
        // under the standard's own name.
        name = script.standardName.empty() ? OwnName() : script.standardName;
        return S_OK;
    }
    HRESULT PrepareAnnotationData() override {
        ++Script().preparations;
        return S_OK;
    }
    HRESULT GetFrameNames(KyrListValKyrUnicodeString& names) override {
        TestStandardAnnDataScript& script = Script();
        if (FAILED(script.frameListStatus)) return script.frameListStatus;
        // The names are appended, so what the caller's list already holds stays in front of them.
        for (const TestFrameScript& frame : script.frames) names.Append(frame.name.c_str());
        return S_OK;
    }
    // The first scripted frame of the type gives its name (empty when none), a frame's name its type (255 when
    // the standard has no frame of that name).
    HRESULT GetFrameNameFromType(int type, KyrUnicodeString& name) override {
        name = KyrUnicodeString();
        for (const TestFrameScript& frame : Script().frames)
            if (frame.type == type) {
                name = frame.name.c_str();
                break;
            }
        return S_OK;
    }
    HRESULT GetFrameTypeFromName(const KyrUnicodeString& name, int& type) override {
        type = 255;
        for (const TestFrameScript& frame : Script().frames)
            if (frame.name == name.ConvertToChar()) {
                type = frame.type;
                break;
            }
        return S_OK;
    }
    HRESULT GetFrameData(const KyrUnicodeString& name, int& type, int& second, double* d) override {
        const auto& frames = Script().frames;
        auto found = std::find_if(frames.begin(), frames.end(),
                                  [&](const TestFrameScript& f) { return f.name == name.ConvertToChar(); });
        // Unlike the two lookups above, an unknown name is a failure here. The outputs are written
        // only after both checks, and d must have room for six doubles.
        if (found == frames.end()) return E_FAIL;
        if (FAILED(found->status)) return found->status;
        type = found->type;
        second = found->second;
        std::copy(found->d, found->d + 6, d);
        return S_OK;
    }

private:
    std::string OwnName() {
        KyrIDrwStandard_var standard(GetImpl());
        KyrUnicodeString name;
        // An object that does not answer KyrIDrwStandard leaves the name empty, and the script
        // filed under the empty name is then used.
        if (standard) standard->GetName(name);
        return name.ConvertToChar();
    }
    TestStandardAnnDataScript& Script() { return TestStandardAnnData::Of(OwnName()); }
};
}  // namespace

namespace TestStandardAnnData {
void Attach() {
    KyrDictionary::AttachFake(
        "DrwStandard", IID_KyrIDftAnnDataFromStd, [] { return static_cast<KyrBaseUnknown*>(new ScriptedAnnData); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDftAnnDataFromStd*>(object); }, true);
}

TestStandardAnnDataScript& Of(const std::string& standardName) {
    // Indexing makes a default script for a new name. Map entries do not move, so a reference
    // handed out stays valid when scripts for other names are added.
    return KyrHostSession::State<ScriptState>().scripts[standardName];
}
}  // namespace TestStandardAnnData
