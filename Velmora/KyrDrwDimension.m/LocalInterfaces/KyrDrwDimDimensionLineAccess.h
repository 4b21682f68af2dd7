// How the dimension line reaches its data: the lines early object (the line itself), the dimension early object
// (its father) and the dimension (its grandfather).
#pragma once
#include "KyrDrwDimDimensionLine.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrIDrwDimSystem.h"

// What the modes of a dimension line looked up on the way (see KyrDrwDimDimensionLine::ModesKeepingLookups).
struct KyrDrwDimDimensionLine::ModeLookups {
    KyrIDrwDimDimension_var dimension;
    KyrIDrwDimSystem_var system;
    // The representation word "RepMode" as read, when it was (wordRead).
    bool wordRead = false;
    int word = 0;
};

// The 1-based position of the dimension among the members of the system, 0 when it is none of them. The
// system's first stored member answers at once (1), without listing the others; any other dimension is looked for
// in the system's listing, left in members when it is given.
int KyrDrwDimPositionInSystem(KyrIDrwDimSystem* system, KyrBaseUnknown* dimension,
                              KyrListValKyrBaseUnknown_var* members = nullptr);

// What a member of the older interfaces answers, as a number, when the interface it goes through is missing.
constexpr int kUnexpectedAsNumber = static_cast<int>(E_UNEXPECTED);

// The father of an object's spec object; null without a report when either is missing.
KyrISpecObject_var FatherOf(KyrBaseUnknown* object);
// The same for an object held as a spec object already (a father walked to): asked directly, not queried again.
KyrISpecObject_var FatherOf(KyrISpecObject* spec);

// The dimension of a dimension line, given any interface of the line or of its lines early object: the
// grandfather of its spec object, seen as a dimension. A null argument or a missing link fails an internal check
// and answers null.
KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line);
// The same, also handing out the grandfather as the spec object it was walked to (null when the dimension is).
KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line, KyrISpecObject_var& spec);

// The dimension early object of a dimension line (the father of its spec object); null without a report when a
// link is missing.
KyrIEarlySpec_var GetDimensionEarlyOfDimLine(KyrBaseUnknown* line);

// The line as a plain component, so that building a handle of one of its own interfaces asks the object it
// extends instead of converting the pointer.
inline KyrBaseUnknown* AsLineComponent(KyrDrwDimDimensionLine* line) {
    return static_cast<KyrIDrwDimDimensionLine*>(line);
}

// The lines early object of a dimension line (the line itself) with the named block selected, in the two forms
// the line's members ask for:
// - GetLinesBlockOfDimLine: every registered line extends one, so a line that does not answer it is a fatal
//   fault (fatalText names the failed condition); the selection is not checked.
// - CheckedLinesBlockOfDimLine: null after an internal check when the line is no early object or has no such
//   block (the foreshortened data, which a line has only once foreshortening was switched on).
KyrIEarlySpec_var GetLinesBlockOfDimLine(KyrBaseUnknown* line, const char* block,
                                         const char* fatalText = "NULL_var != early");
KyrIEarlySpec_var CheckedLinesBlockOfDimLine(KyrBaseUnknown* line, const char* block);
