/*
 * Turns the legacy element behind one annotation into graphic primitives of a 2D representation.
 * The constructor gathers version, standard, view scale and a private geometry container;
 * extraction then wraps each legacy sub-element in a record and sorts it by kind into the
 * dimension line, extension lines, symbols, frames and value curves. Clipping and blanking work
 * from these lists, so they need extraction first, and the text builder must be made before the
 * text primitives. The record list owns the records, while the sorted lists only borrow them.
 */
#include "Kyr2DAnnotationGPBuilderAdapteur.h"

#include <new>

#include "DecodeAnndSelection.h"
#include "Kyr2DAnnotationGPBuilderElemCurve.h"
#include "Kyr2DAnnotationGPBuilderElemGeom.h"
#include "Kyr2DAnnotationGPBuilderElemText.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepGomette.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrFont.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrIDrwDimClipping.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrPlane.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderAdapteur");

// ---- one sub-element ----------------------------------------------------------------------------------------

Kyr2DAnnRepSubElem* Kyr2DAnnRepSubElem::Create(int elementType, int elementIndex, KyrPlane* plane,
                                               KyrGeoFactory* factory, KyrRawCollPV* masks, int version) {
    Kyr2DAnnRepSubElem* record = new (std::nothrow) Kyr2DAnnRepSubElem;
    if (!KyrCheckPointer(record, "")) return nullptr;
    record->elementType = elementType;
    record->elementIndex = elementIndex;
    // The kind is decoded from the identifier, so the identifier has to be filled first.
    tcvcoj(&elementType, &elementIndex, &record->identifier);
    record->kind = DecodeAnndSelection(record->identifier);
    int curveFlag = 0;
    tcvcoe(&elementType, &elementIndex, &curveFlag);
    // Only an element of type 2 that the legacy routine flags as a curve gets the curve builder,
    // which needs the plane, factory and masks; everything else takes the general geometry
    // builder.
    if (curveFlag == 1 && elementType == 2)
        record->builder = Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve(
            elementIndex, plane, factory, masks, version);
    else
        record->builder =
            Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(elementType, elementIndex);
    // A record is handed out only with a builder, so a caller has a single null test to make.
    if (!record->builder) {
        delete record;
        return nullptr;
    }
    return record;
}

// Clearing the pointer makes a second call harmless and lets IsFrameCandidate answer E_FAIL
// afterwards instead of calling a deleted builder.
void Kyr2DAnnRepSubElem::ReleaseBuilder() {
    delete builder;
    builder = nullptr;
}

HRESULT Kyr2DAnnRepSubElem::IsFrameCandidate() const {
    return builder ? builder->IsFrameCandidate() : E_FAIL;
}

// ---- construction -------------------------------------------------------------------------------------------

Kyr2DAnnotationGPBuilderAdapteur::Kyr2DAnnotationGPBuilderAdapteur(KyrBaseUnknown*& annotation,
                                                                   Kyr2DAnnotationRep* representation, float scale)
    : _annotation(annotation), _representation(representation), _scaleFactor(scale) {
    // A null annotation is accepted and skips this whole block. The reference taken here is given
    // back in the destructor; the representation is only borrowed.
    if (_annotation) {
        _annotation->AddRef();
        KyrDrwAnnComponentServices::GetVersionNumber(_annotation, _version);
        KyrAnnModelToolbox::GetStandard(_annotation, _standard);
        KyrIDrwAnnotationComponent_var component(_annotation);
        // Without an annotation component the view scale becomes 0. With one, the scale is
        // replaced only if every step to the presentation context succeeds, else the member is
        // left as it was.
        if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) {
            _viewScale = 0.0;
        } else {
            KyrIAnnEltInContext_var inContext(_annotation);
            KyrIAnn2DPresentationContext_var context;
            double scaleInContext = 1.0, second = 1.0;
            if (inContext && SUCCEEDED(inContext->GetPresentationContext(context)) && context &&
                SUCCEEDED(context->GetScale(scaleInContext, second)))
                _viewScale = scaleInContext;
        }
    }
    _container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
    if (!KyrCheckPointer(_container, "")) return;
    _factory = _container->GetProtectedFactory();
    if (!KyrCheckPointer(_factory, "")) return;
    // The plane z = 0 with the usual x and y axes, on which the curve builders lay the flat legacy
    // geometry.
    _plane = _factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    KyrCheckPointer(_plane, "");
}

// Records go before the container closes, because their curve builders were made with its plane
// and factory and with the mask list. Deleting through the record list alone frees each record
// once, since the sorted lists hold the same pointers.
Kyr2DAnnotationGPBuilderAdapteur::~Kyr2DAnnotationGPBuilderAdapteur() {
    for (void* record : _subElements) delete static_cast<Kyr2DAnnRepSubElem*>(record);
    for (void* mask : _masks) delete static_cast<Kyr2DRepGomette*>(mask);
    if (_container) _container->Close();
    delete _textBuilder;
    _standard = nullptr;
    if (_annotation) _annotation->Release();
}

// ---- extraction ---------------------------------------------------------------------------------------------

void Kyr2DAnnotationGPBuilderAdapteur::_ExtractAllGeomElems() {
    KyrDibTraAutoInOutAndIndent scope(KyrDrwAnnDimRepTrace(), "Kyr2DAnnotationGPBuilderAdapteur::_ExtractAllGeomElems");
    // Type 1, the texts, is left out on purpose: the text builder handles them and _AttachSubElem
    // refuses them.
    for (int type : {2, 4, 5}) {
        int count = 0;
        tcvcod(&type, &count);
        if (KyrDrwAnnDimRepTrace().IsActive())
            KyrDrwAnnDimRepTrace().TraPrint("%sOn a trouvé %d element de type %s:\n", scope.Indentation(), count,
                                            Kyr2DAnnotationRepToolkit::GetElementTypeName(type));
        for (int index = 1; index <= count; ++index) _AttachSubElem(type, index);
    }
    KyrIDrwDimDimensionMdl_var model(_annotation);
    // An annotation that has no dimension model and yielded no dimension line gets its first
    // extension line in that role. With three extension lines, the first becomes the dimension
    // line and two remain. A true dimension without a line stays without one.
    if (_dimensionLine || model || _extensionLines.Size() == 0) return;
    Kyr2DAnnRepSubElem* first = static_cast<Kyr2DAnnRepSubElem*>(_extensionLines[1]);
    if (!KyrCheckPointer(first, "")) return;
    first->kind = 2;
    // The same entry _AttachSubElem makes for a dimension line, so both ways of finding one leave
    // the same state.
    _leftOutKinds.Append(2);
    _extensionLines.RemovePosition(1);
    _dimensionLine = first;
}

void Kyr2DAnnotationGPBuilderAdapteur::_AttachSubElem(int elementType, int elementIndex) {
    if (!KyrCheckBool(elementType != 1, "")) return;
    KyrDibTraAutoInOutAndIndent scope(KyrDrwAnnDimRepTrace(), "Kyr2DAnnotationGPBuilderAdapteur::_AttachSubElem");
    KyrDrwAnnDimRepTrace().TraPrint("GeomType=%s, elemIndex=%d\n",
                                    Kyr2DAnnotationRepToolkit::GetElementTypeName(elementType), elementIndex);
    Kyr2DAnnRepSubElem* record =
        Kyr2DAnnRepSubElem::Create(elementType, elementIndex, _plane, _factory, &_masks, _version);
    if (!record) return;
    // Owned from here on, before any sorting, so that a record which fits none of the lists is
    // still freed by the destructor.
    _subElements.Append(record);
    switch (record->kind) {
        case 2:
            // The first dimension line wins; a second one fails the check and stays in the owning
            // list only.
            if (!KyrCheckBool(_dimensionLine == nullptr, "")) return;
            _leftOutKinds.Append(2);
            _dimensionLine = record;
            return;
        case 3:
        case 31:
        case 32:
            _extensionLines.Append(record);
            return;
        case 4:
        case 41:
        case 42:
        case 43:
            // Symbols of element type 4 are not listed, so the blanking pass puts no patch around
            // them.
            if (elementType != 4) _symbols.Append(record);
            return;
        default:
            break;
    }
    KyrIDrwDimDimension_var dimension(_annotation);
    // Type 5 elements may be frames of any annotation, other types only when the annotation is no
    // dimension. Curves of a dimension that reach this point belong to its value instead.
    if ((elementType == 5 || !dimension) && record->IsFrameCandidate() == S_OK) {
        // Modes 6 and 7 keep every frame candidate, the others just the first: of three
        // candidates, mode 3 keeps one and mode 6 all three. The blanking settings must therefore
        // be read before extraction.
        if (_blankingMode == 6 || _blankingMode == 7 || _frames.Size() == 0) _frames.Append(record);
    } else if (elementType == 2 && dimension) {
        _valueCurves.Append(record);
    }
}

// ---- texts --------------------------------------------------------------------------------------------------

void Kyr2DAnnotationGPBuilderAdapteur::_CreateTextBuilder() {
    if (!KyrCheckPointer(_representation, "")) return;
    _textBuilder = new (std::nothrow) Kyr2DAnnotationGPBuilderElemText(
        _representation->GetVisuContext() == Kyr2DAnnotationRep::LegacyElement, _annotation != nullptr,
        static_cast<unsigned char>(_representation->GetMirroredFlag()));
    if (!KyrCheckPointer(_textBuilder, "")) return;
    int count = _textBuilder->GetTextCount();
    if (count < 1) return;
    int type = 1;
    // Starts the text identifier at the last text, for instance type 1 and index 3 for three
    // texts. Without texts it is left untouched.
    tcvcoj(&type, &count, &_textIdentifier);
}

void Kyr2DAnnotationGPBuilderAdapteur::_CreateTextGPs() {
    if (!KyrCheckPointer(_representation, "") || !KyrCheckPointer(_textBuilder, "")) return;
    KyrIDftAnnDataFromStd_var data;
    if (_standard) {
        data = _standard.get();
        if (!KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER)) return;
    }
    KyrIDrwDatumTarget_var target(_annotation);
    if (_representation->GetVisuContext() != Kyr2DAnnotationRep::LegacyElement && target && target->GetDiameter()) {
        // The standard is the preferred source of the diameter symbol; the presentation context is
        // asked only when the annotation has no standard. If neither gives the data, the failed
        // check ends the method before a text is drawn.
        if (!data) {
            KyrIAnnPresentation_var presentation(_annotation);
            if (!KyrCheckPointer(presentation.get(), KYR_CHECK_NULL_HANDLER)) return;
            KyrIAnn2DPresentationContext_var context;
            presentation->Get2DPresentationContext(context);
            data = context.get();
        }
        if (!KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER)) return;
        KyrUnicodeString fontName, text;
        HRESULT hr = data->GetAnnotationData(DiameterSymbolStruct, fontName, text);
        // S_FALSE also counts as an answer. Any other result merely leaves the symbol unreplaced,
        // and the texts are still made.
        if (hr == S_OK || hr == S_FALSE)
            _textBuilder->ReplaceDiameterSymbol(text, KyrFont::sGetFont(fontName, 0xFFFFFFFF, true));
    }
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
    _textBuilder->CreateGPs(&primitives, &box);
    // Primitive k takes the attributes and identifier of text k. The identifier goes through the
    // member, so patches made afterwards around the value carry the one written last here.
    _AddPrimitives(primitives, box, 1, [&](int k, KyrGraphicAttributeSet& set, int& identifier) {
        int type = 1, index = k;
        tcvcoj(&type, &index, &_textIdentifier);
        set = _representation->GetGraphicAttributes(1, k, 1);
        identifier = _textIdentifier;
    });
}

// ---- the dimension line -------------------------------------------------------------------------------------

void Kyr2DAnnotationGPBuilderAdapteur::_ApplyDimensionClipping() {
    // Needs the extracted dimension line, and quietly does nothing when there is none or the
    // annotation is no clippable dimension.
    if (!KyrCheckPointer(_representation, "")) return;
    KyrIDrwDimDimension_var dimension(_annotation);
    KyrIDrwDimClipping_var clipping(_annotation);
    if (!_dimensionLine || !dimension || !clipping) return;
    // The stored mode: 1 and 2 clip on that side, 3 and 4 on side 1 and 2 as well.
    const int mode = clipping->GetStoredClippingMode();
    if (mode == 0) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;
    auto* curve = dynamic_cast<Kyr2DAnnotationGPBuilderElemCurve*>(_dimensionLine->builder);
    if (!KyrCheckPointer(curve, "")) return;

    // Folds modes 3 and 4 onto sides 1 and 2.
    const int side = mode > 2 ? mode - 2 : mode;
    // Sides are counted along the dimension line, but the legacy curve may run the other way; then
    // 3 - side swaps 1 and 2. Mode 4 gives side 2: a curve of the same direction is clipped on
    // side 2, an opposite one on side 1.
    const int flag = curve->IsOrientedLikeDimLine(line, extension) ? 1 : 0;
    int clipSide = flag ? side : 3 - side;
    // For symmetric dimensions of versions below 62160, modes 3 and 4 take the side from the
    // curve's direction alone (2 when it matches, 1 when not) and drop no extension line.
    // Otherwise the extension line on the clipped side is left out: kind 31 for side 2, 32 for
    // side 1.
    if (mode > 2 && dimension->GetSymmetryMode() != 0 && _version < 62160)
        clipSide = 1 + flag;
    else
        _leftOutKinds.Append(clipSide == 2 ? 31 : 32);

    float frame[8];
    const KyrMathPoint2Df* corners = _representation->GetTextBlockFrame();
    // Flattens the corners to x, y pairs: corner 2 lands in frame[4] and frame[5]. The
    // representation must already hold its text block frame.
    for (int i = 0; i < 4; ++i) {
        frame[2 * i] = corners[i].GetX();
        frame[2 * i + 1] = corners[i].GetY();
    }
    curve->ApplyDimClip(dimension, clipSide, frame);

    KyrIDftDimCumulate_var cumulate(_annotation);
    // Uses the side of the stored mode, not the one corrected for the curve's direction.
    if (cumulate && SUCCEEDED(cumulate->IsCumulated())) _leftOutKinds.Append(side == 2 ? 41 : 42);
}

// Destroys the primitives from the 1-based position to the end, so from = 3 in a list of five
// spares the first two. Null entries are skipped, the list keeps its size, and the box is freed
// too.
void Kyr2DAnnotationGPBuilderAdapteur::_Discard(KyrRawCollPV& primitives, int from, Kyr2DBoundingBox* box) {
    for (int k = from; k <= primitives.Size(); ++k)
        if (auto* primitive = static_cast<KyrGraphicPrimitive*>(primitives[k])) primitive->Destroy();
    delete box;
}

// Takes over the box and deletes it on every way out, so the caller must not use it again. A null
// box leaves the bounds as they are.
void Kyr2DAnnotationGPBuilderAdapteur::_UpdateBound(Kyr2DBoundingBox* box) {
    if (!KyrCheckPointer(_representation, "")) {
        delete box;
        return;
    }
    if (!box) return;
    _representation->UpdateBound(*box);
    delete box;
}
