// Views of a test drawing made generated ones: generation data (with its definitions) and the break definition
// of a broken view, given to the host's view as the host would hold them.
#pragma once
#include "KyrDrwBreakViewStandIn.h"
#include "KyrDrwGenerationDataStandIn.h"
#include "KyrDrwView.h"

namespace GeneratedViews {
KyrDrwView* ViewOf(KyrBaseUnknown* view);
// The view's generation data, given to it on first use.
KyrDrwGenerationDataStandIn& Generate(KyrBaseUnknown* view);
// A new break definition of the view's generation (no breaks yet); with section or detail set, the generation
// also gets a section or a detail definition (a broken section or detail view).
KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, bool section = false, bool detail = false);
// Makes the view's generation one of that kind afresh: 5, 20 and 21 broken (plain, section, detail), 7 a section,
// 9 a detail, any other none of the definitions. The break definition answered is the generation's for the broken
// kinds, else one kept aside for the session (its breaks then touch no view).
KyrDrwBreakViewStandIn& BreakOfKind(KyrBaseUnknown* view, int kind);
// Makes the view's generation one that shows approximated geometry (mode 2, sub-mode 0) or exact geometry.
void ShowApproximatedGeometry(KyrBaseUnknown* view, bool approximated);
// Makes a view outside any sheet answer the presentation-context kind 2 (a view of type code 14 does) or 3 (a
// plain view does).
void MakeFreeViewOfKind(KyrBaseUnknown* view, int kind);
// Gives the view's result a hidden-line-removal view of its own, or takes it away (the result stays).
void SetHiddenLineView(KyrBaseUnknown* view, bool present);
}  // namespace GeneratedViews
