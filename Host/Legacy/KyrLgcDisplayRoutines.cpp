/*
 * Answers display calls by journalling their inputs first, then reading or changing state kept
 * elsewhere. The host session holds the mirroring and the scale, the current model holds the
 * elements, and the drawing state receives a sub-element that is opened. tcvcor3 and tcvstc stop
 * at the journal and change nothing more. Output pointers may be null, in which case that output
 * is skipped.
 */
#include "KyrLgcDisplayRoutines.h"

#include <array>
#include <string>
#include <vector>

#include "KyrLgcDrawing.h"
#include "KyrLgcRoutineSupport.h"
#include "KyrLgcState.h"

namespace {
using KyrLgcRoutine::Journal;
using KyrLgcRoutine::LiveElement;
using KyrLgcRoutine::Num;

// Reached by its type through KyrHostSession::State, so tcvsmr and KyrLgcCurrentMirroring meet in
// the same object.
struct MirroringState : KyrSessionState {
    KyrLgcMirroring mirroring;
};
struct DrawingScaleState : KyrSessionState {
    float scale = 1.0f;
};
}  // namespace

void tcvcoy(float* scale) {
    Journal("tcvcoy", {}, {scale ? *scale : 0.0});
    // A null scale is journalled as 0 but leaves the stored scale as it was.
    if (scale) KyrHostSession::State<DrawingScaleState>().scale = *scale;
}

float KyrLgcCurrentDrawingScale() {
    return KyrHostSession::State<DrawingScaleState>().scale;
}

const KyrLgcMirroring& KyrLgcCurrentMirroring() {
    return KyrHostSession::State<MirroringState>().mirroring;
}

void tcvsmr(int* on, double first[4], double second[4], double third[2]) {
    // One flat list serves both the journal and the state: places 0 to 3 are first, 4 to 7 second,
    // 8 and 9 third. A null array fills its places with zeros, so the later copies need no null
    // checks.
    std::vector<double> reals;
    for (const double* values : {first, second}) {
        for (int i = 0; i < 4; ++i) reals.push_back(values ? values[i] : 0.0);
    }
    for (int i = 0; i < 2; ++i) reals.push_back(third ? third[i] : 0.0);
    Journal("tcvsmr", {Num(on)}, reals);
    KyrLgcMirroring& mirroring = KyrHostSession::State<MirroringState>().mirroring;
    mirroring.on = Num(on);
    for (int i = 0; i < 4; ++i) mirroring.first[i] = reals[i];
    for (int i = 0; i < 4; ++i) mirroring.second[i] = reals[4 + i];
    for (int i = 0; i < 2; ++i) mirroring.third[i] = reals[8 + i];
}

void v2sco2(int* element, int* count, int* words) {
    Journal("v2sco2", {Num(element), Num(count)});
    if (!words) return;
    KyrvaModel* model = KyrLgcState::Get().current;
    KyrLgcElement* found = model && Num(element) > 0 ? model->GetElement(Num(element)) : nullptr;
    if (found && found->alive && found->IsDimSystem()) {
        // A dimension system's sub-element numbers; 0 past the ones it stores.
        const std::vector<int>& members = found->systemMembers;
        // With members 12 and 15 and a count of 3, the words become 12, 15, 0. The caller's array
        // must have room for count words.
        for (int i = 0; i < Num(count); ++i) words[i] = i < static_cast<int>(members.size()) ? members[i] : 0;
        return;
    }
    for (int i = 0; i < Num(count); ++i) words[i] = Num(element);
}

void v2sco3(int* a, int* b, int* c, int* d, CodeVisu* codeVisu) {
    Journal("v2sco3", {Num(a), Num(b), Num(c), Num(d), codeVisu ? codeVisu->code : 0});
    int member = Num(d);
    KyrvaModel* model = KyrLgcState::Get().current;
    KyrLgcElement* found = model && member > 0 ? model->GetElement(member) : nullptr;
    // The live test comes before the script lookup, so a script for a dead element is not drawn
    // here, whereas v2sco1 takes a script without that test. Returning here leaves the drawing
    // state untouched.
    if (!found || !found->alive) return;
    KyrLgcDrawState& state = KyrLgcDrawState::Get();
    auto scripted = state.scripted.find({model->GetMnum(), member});
    if (scripted != state.scripted.end())
        state.Draw(scripted->second, member);
    else if (found->IsDimension())
        state.Draw(KyrLgcDrawing::OfDimension(*found), member);
    else if (found->IsText())
        state.Draw(KyrLgcDrawing::OfText(*found), member);
    else
        state.Draw(KyrLgcDrawing(), member);
}

void tcvcor3(int* mode, int* code) {
    Journal("tcvcor3", {Num(mode), Num(code)});
}

void tcvstc(int* element, long long* identifiers, int* parameter, int* flag) {
    Journal("tcvstc", {Num(element), identifiers ? *identifiers : 0, Num(parameter), Num(flag)});
}

void tcgmrf(int* a, int* b, int* c, int* d, int* e, int* f, int* g, double* value, int* err) {
    Journal("tcgmrf", {Num(a), Num(b), Num(c), Num(d), Num(e), Num(f), Num(g)}, {value ? *value : 0.0});
    KyrLgcElement* element = LiveElement(Num(a));
    const int field = Num(g);
    // Tested before the group is looked up, because the lookup below creates a missing group.
    if (!element || field < 1 || field > 6) {
        if (err) *err = 1;
        return;
    }
    std::array<double, 6>& group = element->textGroups[Num(c)];
    // With code 7, field 2 and value 2.5, the second value becomes 2.5 and the fourth 7; with
    // field 4 the 7 is overwritten by 2.5.
    group[3] = Num(f);
    group[field - 1] = value ? *value : 0.0;
    if (err) *err = KyrLgcState::Get().ErrorOf("tcgmrf");
}

void tcgltx(int* element, int* b, int* mode, int* d, int* e, double values[6], int* err) {
    Journal("tcgltx", {Num(element), Num(b), Num(mode), Num(d), Num(e)});
    KyrLgcElement* found = LiveElement(Num(element));
    if (!found) {
        if (err) *err = 1;
        return;
    }
    // Uses find rather than the index operator, so reading a mode never written adds no group to
    // the element.
    auto group = found->textGroups.find(Num(mode));
    if (values) {
        for (int i = 0; i < 6; ++i) values[i] = group != found->textGroups.end() ? group->second[i] : 0.0;
    }
    if (err) *err = KyrLgcState::Get().ErrorOf("tcgltx");
}

void tcvaxg(double* value, int* err, int* first, int* second) {
    Journal("tcvaxg", {Num(first), Num(second)});
    KyrLgcElement* visualised = LiveElement(KyrLgcState::Get().visualised);
    if (!visualised) {
        if (err) *err = 1;
        return;
    }
    if (value) *value = visualised->textAxis;
    if (err) *err = KyrLgcState::Get().ErrorOf("tcvaxg");
}
