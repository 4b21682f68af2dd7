// Per-session state of the legacy model and its drafting library: the models, the current model and creation
// context, the procedural session depth, the annotation display context, the current visualisation, the
// journal of routine calls and the error outputs a test scripts. Tests read and reset it through
// KyrLgcState::Get().
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KyrHostSession.h"
#include "KyrLgcSession.h"
#include "KyrvaModel.h"

// One journalled routine call: its name, its integer and real inputs and its text inputs, in order.
struct KyrLgcCall {
    std::string name;
    std::vector<long long> ints;
    std::vector<double> reals;
    std::vector<std::string> texts;
};

// The visualisation set by tcvcor and read by tcvcol and angfen.
struct KyrLgcVisu {
    float scale = 1.0f;
    float factor = 1.0f;
    float matrix[15] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double pair[2] = {0.0, 0.0};
    int window[6] = {0, 0, 0, 0, 0, 0};
    unsigned char flag1 = 0;
    unsigned char flag2 = 0;
};

// What a Part may restore or leave set in the legacy library, compared whole.
// The mirror context of the legacy visualisation: the model number tcvco4 gave, and the flag and twelve values
// tcvco3 gave (a 3x3 matrix row by row, then three more).
struct KyrLgcMirrorContext {
    int model = 0;
    int flag = 0;
    std::array<double, 12> matrix{};
    bool operator==(const KyrLgcMirrorContext& other) const = default;
};

struct KyrLgcSnapshot {
    KyrvaModel* current = nullptr;
    int creationContext = 0;
    int prjDepth = 0;
    int displayContext = 0;
    void* mappingTable = nullptr;
    int textGroupVersion = 0;
    float scale = 1.0f;
    KyrLgcMirrorContext mirror;
    bool operator==(const KyrLgcSnapshot& other) const {
        return current == other.current && creationContext == other.creationContext && prjDepth == other.prjDepth &&
               displayContext == other.displayContext && mappingTable == other.mappingTable &&
               textGroupVersion == other.textGroupVersion && scale == other.scale && mirror == other.mirror;
    }
};

struct KyrLgcState : KyrSessionState {
    ~KyrLgcState() override;
    static KyrLgcState& Get() { return KyrHostSession::State<KyrLgcState>(); }

    // Models of the session, in creation order; the current one; the creation context element (tcbcx01).
    std::vector<std::unique_ptr<KyrvaModel>> models;
    KyrvaModel* current = nullptr;
    int creationContext = 0;
    int nextMnum = 1;

    int prjDepth = 0;
    int prjOpened = 0;
    int displayContext = 0;
    void* mappingTable = nullptr;
    int textGroupVersion = 0;
    KyrLgcMirrorContext mirror;

    KyrLgcVisu visu;
    int visualised = 0;  // element between tcvisu and tcvend, 0 when none

    // Error outputs scripted per routine (answered by every call of it until cleared).
    std::map<std::string, int, std::less<>> errors;
    // Selection ids scripted per (type, index) for tcvcoj.
    std::map<std::pair<int, int>, int> selectionIds;

    std::vector<KyrLgcCall> journal;
    // Whether routine calls are journalled: on unless a harness that reads no journal (a benchmark) turns it off.
    // Reset leaves it as it is.
    bool journalling = true;

    // Elements mbueff fails to delete (status 1), beside a scripted error that fails every deletion.
    std::vector<int> undeletable;
    // The standard crestd gives a new project element (its parameters then have origin 2).
    KyrLgcStandard defaultStandard;
    // The current legacy project and its two data blocks; a test may take it away.
    bool hasProject = true;
    std::vector<unsigned char> projectBlocks[2];

    // Journal queries.
    int CountCalls(const std::string& name) const;
    const KyrLgcCall* LastCall(const std::string& name) const;
    std::vector<std::string> CallNames() const;
    void ClearJournal() { journal.clear(); }
    // Back to a fresh library over the same models: no journal, scripts, session, context or visualisation.
    void Reset();

    KyrLgcSnapshot Snapshot() const {
        return {current, creationContext, prjDepth, displayContext, mappingTable, textGroupVersion, visu.scale, mirror};
    }

    // The error output of a routine: the scripted one, else 0.
    int ErrorOf(const std::string& name) const;
    int ErrorOf(const char* name) const;
};
