// The drafting form of an annotation direction: it adds the element a dimension constraint or connector is
// built on to measure along the direction.
#pragma once
#include "KyrAnnDirection.h"
#include "KyrAnnSelection.h"
#include "KyrAnnVersionServices.h"
#include "KyrSmartPtr.h"

class KyrDrwDimDirection : public KyrAnnDirection {
public:
    KyrDrwDimDirection(double angle, unsigned char associative, const KyrAnnConfiguration& configuration);
    KyrDrwDimDirection(KyrAnnSelection* selection, double angle, unsigned char associative);
    KyrDrwDimDirection(KyrBaseUnknown* element, double angle, unsigned char associative,
                       const KyrAnnConfiguration& configuration);
    ~KyrDrwDimDirection() override;

    // The element that constrains the direction: the stored constraint element, the selected 2D line itself,
    // a new connector on a path object, or the connector made from the selection for the context's object.
    // S_OK (a direction from an angle alone answers a null element), E_FAIL when the direction is not
    // associative, E_UNEXPECTED (reported) when no direction can be computed, a 2D wireframe selection is no
    // 2D line or no connector is made. The element is null on every failure.
    virtual HRESULT GetConstraintElt(const KyrBaseUnknown_var& context, KyrBaseUnknown_var& element);
};
