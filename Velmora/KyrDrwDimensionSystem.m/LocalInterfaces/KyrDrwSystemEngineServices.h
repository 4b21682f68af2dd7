// What the layout engines and the system object share besides the engine: the checkers of new members, the key
// sort of the member list and the move of a member's value to a point.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"

class KyrDrwDimSystemChecker;

class KyrDrwSystemEngineServices {
public:
    // A new checker of the element picked at the point for the system's type, or null (null arguments, an
    // unreadable type, a type without checker). The caller runs Check once and deletes it.
    static KyrDrwDimSystemChecker* CreateElementChecker(const KyrIDrwDimSystem_var& system, KyrBaseUnknown* element,
                                                        const KyrMathPoint2D* point);
    static KyrDrwDimSystemChecker* CreateDimensionChecker(const KyrIDrwDimSystem_var& system,
                                                          const KyrIDrwDimDimension_var& dimension);
    // Reorders both lists together by increasing key; equal keys keep their order, keys that are not numbers go
    // last (in their order). Lists of different lengths are left alone.
    static void SortByKey(KyrListValKyrBaseUnknown_var& list, std::vector<double>& keys);
    // Moves the member's value to the point by its position point; E_FAIL for a null member.
    static HRESULT PlaceValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& point);
    // Moves the member's value so that the centre of its text box lands on the point: S_OK; E_INVALIDARG for a
    // null member or a point that is not finite.
    static HRESULT PlaceValueCentred(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& point);
};

// A copy of a drafting connector for another annotation, placed in the view when one is given (a 2D presentation
// context): S_OK with the copy; S_FALSE with null when the element is no drafting connector; E_FAIL with null when
// it cannot be copied.
HRESULT KyrDrwCopyConnector(KyrBaseUnknown* element, KyrBaseUnknown* view, KyrBaseUnknown_var& copy);
