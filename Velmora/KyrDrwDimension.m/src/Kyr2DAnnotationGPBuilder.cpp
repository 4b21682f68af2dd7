/*
 * The constructor does all the work through a builder that lives only inside it; with a null
 * representation it fails a check and draws nothing.
 */
#include "Kyr2DAnnotationGPBuilder.h"

#include "Kyr2DAnnotationGPBuilderOld.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilder");
}  // namespace

Kyr2DAnnotationGPBuilder::Kyr2DAnnotationGPBuilder(KyrBaseUnknown* annotation, Kyr2DAnnotationRep* representation,
                                                   float scale) {
    if (!KyrCheckPointer(representation, "")) return;
    Kyr2DAnnotationGPBuilderOld builder(annotation, representation, scale);
}
