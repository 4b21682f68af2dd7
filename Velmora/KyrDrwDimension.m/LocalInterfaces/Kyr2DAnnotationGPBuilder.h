// The entry of the graphic-primitive build of a 2D annotation representation: made on the stack with the
// annotation, the representation and the scale, it runs the builder for legacy data and keeps nothing.
#pragma once

class Kyr2DAnnotationRep;
class KyrBaseUnknown;

class Kyr2DAnnotationGPBuilder {
  public:
    Kyr2DAnnotationGPBuilder(KyrBaseUnknown* annotation, Kyr2DAnnotationRep* representation, float scale);
    Kyr2DAnnotationGPBuilder(const Kyr2DAnnotationGPBuilder&) = delete;
    Kyr2DAnnotationGPBuilder& operator=(const Kyr2DAnnotationGPBuilder&) = delete;
};
