// The 2D representation of a dimension system stored in the legacy model: a final bag with one 2D annotation
// representation per sub-element of the legacy system element, identified with the system's model object.
#pragma once
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRep.h"
#include "KyrModelIdentificator.h"

class Kyr2DDimensionsSystemRep : public Kyr2DFinalBagRep {
    KyrDeclareClass;

public:
    // The drawing of legacy system element number element for the identificator's object: null when the
    // representation cannot be allocated; an empty bag for an element without sub-elements, or whose declared
    // count is negative or above MaxSubElements (an internal check).
    static Kyr2DDimensionsSystemRep* CreateRep(KyrModelIdentificator& identificator, int element,
                                               Kyr2DAnnotationRep::VisuContext context, char character);
    ~Kyr2DDimensionsSystemRep() override;

    // The largest sub-element count a legacy system element is believed.
    static constexpr int MaxSubElements = 10000;

private:
    Kyr2DDimensionsSystemRep() = default;
    void Construct(const KyrModelIdentificator& identificator, int element, Kyr2DAnnotationRep::VisuContext context,
                   char character);
};
