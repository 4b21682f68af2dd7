/*
 * Finds the number of the line thickness nearest to a given width. Load first looks for a drafting
 * standard with a LineThickness parameter, which then answers the searches; without one it fills a
 * table from the display context or the global default. Numbers start at 1, and 0 means that no
 * thickness is near enough. The last table search is remembered until the next load.
 */
#include "KyrDrwLineThicknessTable.h"

#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrVizDisplayContext.h"

KyrDrwLineThicknessTable::KyrDrwLineThicknessTable(KyrBaseUnknown* element, KyrVizDisplayContext* context) {
    Load(element, context);
}

KyrDrwLineThicknessTable::~KyrDrwLineThicknessTable() = default;

void KyrDrwLineThicknessTable::Reset(KyrBaseUnknown* element, KyrVizDisplayContext* context) {
    Load(element, context);
}

void KyrDrwLineThicknessTable::Load(KyrBaseUnknown* element, KyrVizDisplayContext* context) {
    _standard = nullptr;
    // The remembered answer belongs to the old table and must not outlive it.
    _lastValid = false;
    if (KyrIDftElementWithStandard_var withStandard{element}) {
        KyrIDftStandard* standard = nullptr;
        if (SUCCEEDED(withStandard->GetStandard(&standard)) && standard) {
            KyrIDftStandard_var held = KyrAdopt(standard);
            KyrIDrwStandard_var drawing(held.get());
            int type = 0;
            if (drawing && SUCCEEDED(drawing->GetParameterType("LineThickness", &type))) _standard = drawing;
        }
    }
    // A kept standard answers the searches; the thicknesses stay those of the last load.
    if (_standard) return;
    for (int number = 1; number <= KyrThicknessCount; ++number)
        _thicknesses[number - 1] = context ? context->GetThicknessInMM(number) : KyrGetMMThickness(number, 1);
}

int KyrDrwLineThicknessTable::GetNearestIndex(float thickness) const {
    int best = 0;
    if (_standard && SUCCEEDED(_standard->NearestThicknessIndex(static_cast<double>(thickness), best))) return best;
    // The tolerance is the starting distance, so a width is accepted only if it lies strictly
    // closer than that.
    float distance = static_cast<float>(KyrDibTolerances::GetTolerance(0));
    // A representation asks the same few widths over and over: the last answer, for the same width and
    // tolerance, is given again until the list is loaded anew.
    if (_lastValid && _lastThickness == thickness && _lastTolerance == distance) return _lastIndex;
    _lastThickness = thickness;
    _lastTolerance = distance;
    for (int number = 1; number <= KyrThicknessCount; ++number) {
        const float difference = std::fabs(thickness - _thicknesses[number - 1]);
        // Being strict, the comparison lets the lower number win a tie. For 0.33 against 0.25 and
        // then 0.35, the differences 0.08 and 0.02 select the second, provided the tolerance
        // exceeds 0.02.
        if (difference < distance) {
            best = number;
            distance = difference;
        }
    }
    _lastIndex = best;
    _lastValid = true;
    return best;
}

float KyrDrwLineThicknessTable::GetThickness(int number) const {
    return number >= 1 && number <= KyrThicknessCount ? _thicknesses[number - 1] : 0.0f;
}
