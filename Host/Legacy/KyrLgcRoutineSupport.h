// What the legacy routine files of the stand-in share, for their own use only: an argument's value, the current
// model's number, the live elements, the journal and the raise switch of the drawing and graphic routines.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "KyrError.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"

namespace KyrLgcRoutine {
// The value an argument points to, 0 for none.
inline int Num(const int* value) {
    return value ? *value : 0;
}

// The number of the current legacy model, 0 when there is none.
inline int CurrentMnum() {
    KyrvaModel* model = KyrLgcState::Get().current;
    return model ? model->GetMnum() : 0;
}

// A live element of the current model, null for any other number.
inline KyrLgcElement* LiveElement(int number) {
    KyrvaModel* model = KyrLgcState::Get().current;
    KyrLgcElement* element = model && number > 0 ? model->GetElement(number) : nullptr;
    return element && element->alive ? element : nullptr;
}

// Journals a call while the state journals.
inline void Journal(const char* name, std::vector<long long> ints, std::vector<double> reals = {}) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling) state.journal.push_back({name, std::move(ints), std::move(reals), {}});
}

// Journals a drawing or graphic routine's call, then lets the raise switch of the drawing state act on it.
inline void JournalRaising(const char* name, std::vector<long long> ints, std::vector<double> reals = {}) {
    Journal(name, std::move(ints), std::move(reals));
    KyrLgcDrawState& draw = KyrLgcDrawState::Get();
    if (draw.raiseAt <= 0 || draw.raiseIn != name || --draw.raiseAt > 0) return;
    draw.raiseIn.clear();
    KyrError::ThrowSmartPtr(new KyrError("legacy drawing routine failed", "LgcDrawRaise", "KyrLegacy"));
}
}  // namespace KyrLgcRoutine
