// Partial (limited) dimensions: a length, curvilinear length or arc length whose ends are given by one or two
// limiting elements instead of the element's own ends.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnPartialDimManager {
public:
    virtual ~KyrAnnPartialDimManager() = default;

    // S_OK when the limiting points lie on the measured element in 3D: limit 1's 3D geometry is a point within
    // the drafting resolution of the element's 3D geometry, and so is limit 2's when it is given and a point.
    // S_FALSE otherwise; E_UNEXPECTED (reported) for a null element or limit 1.
    static HRESULT CheckPartialPointsForTrueDim(const KyrBaseUnknown_var& element, const KyrBaseUnknown_var& limit1,
                                                const KyrBaseUnknown_var& limit2);
};
