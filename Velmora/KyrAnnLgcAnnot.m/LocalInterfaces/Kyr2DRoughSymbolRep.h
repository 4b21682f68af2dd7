// The 2D representation of a legacy roughness symbol: the legacy element's own drawing (texts, sub-elements),
// then the strokes of the symbol itself (its two legs, the bar, the circle and the contact-area marks), drawn
// once at creation from the position, size and angle the legacy library reports for the element.
#pragma once
#include "Kyr2DAnnotationRep.h"

class Kyr3x3Matrix;
class Kyr4x4Matrix;

class Kyr2DRoughSymbolRep : public Kyr2DAnnotationRep {
    KyrDeclareClass;

  public:
    // A new representation of the element, drawn; null when it cannot be allocated. The caller has the legacy
    // procedural session open around the creation.
    static Kyr2DRoughSymbolRep* CreateRep(const KyrModelIdentificator& identificator, int element, int roughType,
                                          int contactArea, VisuContext context, Kyr4x4Matrix* matrix);
    ~Kyr2DRoughSymbolRep() override;

    const char* IsA() const override;
    int GetRoughType() const { return _roughType; }
    int GetContactArea() const { return _contactArea; }
    int GetLgcElement() const { return _element; }

  private:
    Kyr2DRoughSymbolRep(const KyrModelIdentificator& identificator, int element, int roughType, int contactArea,
                        VisuContext context, Kyr4x4Matrix* matrix);
    // Adds the symbol's strokes after the legacy element's primitives and closes the drawn element.
    void DrawRoughSymbol();
    // Adds one stroke at index 2 with identifier 0, in the element's attribute set at thickness 1.
    void AddStroke(KyrGraphicPrimitive* primitive);

    int _roughType;
    int _contactArea;
    int _element;
};
