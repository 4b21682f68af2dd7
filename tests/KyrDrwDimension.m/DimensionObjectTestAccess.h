// Reaches the private operations of the dimension object from the tests.
#pragma once
#include "KyrDrwDimDimension.h"

// Static forwarders that let tests call operations they could not reach themselves.
struct KyrDrwDimDimensionTestAccess {
    static KyrIAnnotationStandard_var GetAnnotationStandard(KyrBaseUnknown* object) {
        return KyrDrwDimDimension::GetAnnotationStandard(object);
    }
    static HRESULT CheckForeshortenedValueMove(KyrBaseUnknown* object, const KyrMathVector2D& move1,
                                               const KyrMathVector2D& move2) {
        // An object of another class casts to null and gives E_NOINTERFACE. The caller keeps the
        // object alive during the call.
        auto* dimension = dynamic_cast<KyrDrwDimDimension*>(KyrIDrwDimDimension_var(object).get());
        return dimension ? dimension->CheckForeshortenedValueMove(move1, move2) : E_NOINTERFACE;
    }
};
