// The builder for legacy data: its constructor makes the masks of the open legacy element, then runs the passes in
// their fixed order, each reading what the earlier ones left: blank-background settings, extraction of the
// sub-elements, text builder, clipping of the dimension line, general pass, blanking patches, text primitives and,
// when the element has one, the dimension line last.
#pragma once
#include "Kyr2DAnnotationGPBuilderAdapteur.h"

class Kyr2DAnnotationGPBuilderOld : public Kyr2DAnnotationGPBuilderAdapteur {
  public:
    Kyr2DAnnotationGPBuilderOld(KyrBaseUnknown*& annotation, Kyr2DAnnotationRep* representation, float scale);
    ~Kyr2DAnnotationGPBuilderOld() override = default;

  private:
    // The primitives of every sub-element but those of the kinds left out.
    void GeneralPass();
    // The primitives of the dimension line.
    void DimensionLinePass();
    // Adds the primitives of one record's builder to the representation with its attribute sets and identifier.
    void AddPrimitivesOf(const Kyr2DAnnRepSubElem& record);
};
