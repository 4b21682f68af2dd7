// The relimitation of a dimension's extension lines on the drawn 2D items of its view: the limit point of each
// extension line moves onto the item nearest its origin along the line (straight kinds) or along the measured
// circle (radius, fillet-radius and diameter kinds), and a line lying on drawn geometry is made invisible.
#pragma once
#include "KyrIDrawItem.h"
#include "KyrSmartPtr.h"

class KyrAnnDescription;

// Relimits the description in place with the draw items of each extension line (line 1 first; an entry may be
// null or empty, both may be the same list); the container is the view feature's, whose drawing gives the
// geometry factory of the temporary lines.
void RelimitDescriptionExtLines(KyrBaseUnknown_var container, KyrAnnDescription& description,
                                const KyrListValKyrIDrawItem_var* lists[2]);
