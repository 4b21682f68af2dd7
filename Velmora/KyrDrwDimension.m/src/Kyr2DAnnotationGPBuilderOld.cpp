/*
 * Builds the whole display of an annotation during construction. Settings, sub-elements and the
 * text builder are prepared first, then clipping is applied, and after that primitives are added:
 * general elements, blanking patches, texts and finally the dimension line. Both passes go through
 * AddPrimitivesOf, which asks a sub-element's builder for primitives and the representation for
 * their attributes.
 */
#include "Kyr2DAnnotationGPBuilderOld.h"

#include <string>

#include "Kyr2DAnnotationGPBuilderElem.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepGomette.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrGraphicPrimitive.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrTrace.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderOld");

// The display name of the annotation in traces: its feature's name, else empty.
std::string DisplayName(KyrBaseUnknown* annotation) {
    KyrISpecObject_var feature(annotation);
    return feature ? feature->GetName().ConvertToUTF8() : std::string();
}
}  // namespace

Kyr2DAnnotationGPBuilderOld::Kyr2DAnnotationGPBuilderOld(KyrBaseUnknown*& annotation,
                                                         Kyr2DAnnotationRep* representation, float scale)
    : Kyr2DAnnotationGPBuilderAdapteur(annotation, representation, scale) {
    if (!KyrCheckPointer(_representation, "")) return;
    // One check for three pointers: the plane is passed on only if the container and the factory
    // are there too.
    if (!KyrCheckPointer(_container && _factory && _plane ? _plane : nullptr, "")) return;
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationGPBuilderOld::Kyr2DAnnotationGPBuilderOld");
    trace.TraPrint("Feature=%s, Algo version=%d\n", DisplayName(_annotation).c_str(), _version);

    // The masks are made once per build, before the passes that clip against them.
    _masks = Kyr2DRepGomette::CreateGometteList(KyrBaseUnknown_var(_annotation), _plane, _factory, _version,
                                                 _viewScale);
    _ReadBlankBackgroundSettings(_scaleFactor);
    _ExtractAllGeomElems();
    _CreateTextBuilder();
    _ApplyDimensionClipping();
    GeneralPass();
    _CreateBlankingPatches();
    _CreateTextGPs();
    if (_dimensionLine) DimensionLinePass();
}

// Null records and left-out kinds are skipped silently. A record without a builder is reported by
// the check, and the pass goes on with the next one.
void Kyr2DAnnotationGPBuilderOld::GeneralPass() {
    for (void* entry : _subElements) {
        auto* record = static_cast<Kyr2DAnnRepSubElem*>(entry);
        if (!record || _leftOutKinds.Locate(record->kind)) continue;
        if (!KyrCheckPointer(_representation, "")) continue;
        if (!KyrCheckPointer(record->builder, "")) continue;
        AddPrimitivesOf(*record);
    }
}

void Kyr2DAnnotationGPBuilderOld::DimensionLinePass() {
    if (!KyrCheckPointer(_representation, "") || !KyrCheckPointer(_dimensionLine, "") ||
        !KyrCheckPointer(_dimensionLine->builder, ""))
        return;
    AddPrimitivesOf(*_dimensionLine);
}

void Kyr2DAnnotationGPBuilderOld::AddPrimitivesOf(const Kyr2DAnnRepSubElem& record) {
    KyrRawCollPV primitives;
    // Starts null because a builder such as the text one creates the box only then and would
    // otherwise widen what it is given.
    Kyr2DBoundingBox* box = nullptr;
    record.builder->CreateGPs(&primitives, &box);
    // The callback ignores the primitive's index, so all primitives of one record share the same
    // attributes and identifier.
    _AddPrimitives(primitives, box, record.elementType, [&](int, KyrGraphicAttributeSet& set, int& identifier) {
        set = _representation->GetGraphicAttributes(record.elementType, record.elementIndex, record.kind);
        identifier = record.identifier;
    });
}
