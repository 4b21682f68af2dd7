// The base of the builder that turns one legacy annotation element into the graphic primitives of a 2D
// annotation representation. It holds what every pass needs (the annotation, the representation, a temporary
// geometric container with its support plane, the drafting standard, the blank-background settings and the
// sorted sub-elements) and supplies the passes, which the builder for legacy data runs in this order:
// _ReadBlankBackgroundSettings, _ExtractAllGeomElems, _CreateTextBuilder, _ApplyDimensionClipping, its general
// pass, _CreateBlankingPatches, _CreateTextGPs and its dimension-line pass. Every failure is a failed internal
// check after which the record or pass is skipped; the representation keeps what was added.
#pragma once
#include "Kyr2DAnnotationRep.h"
#include "KyrError.h"
#include "KyrIDrwStandard.h"
#include "KyrLists.h"
#include "KyrTypes.h"

class Kyr2DAnnotationGPBuilderElem;
class Kyr2DAnnotationGPBuilderElemText;
class Kyr2DAnnotationRep;
class Kyr2DBoundingBox;
class Kyr2DRepPolyline;
class KyrBaseUnknown;
class KyrGeoContainer;
class KyrGeoFactory;
class KyrPlane;

// One legacy sub-element with the element builder that makes its primitives (owned).
class Kyr2DAnnRepSubElem {
public:
    // The record of sub-element (element type, index) of the open legacy element with its builder: a curve
    // builder for a curve drawn clipped (curve flag 1), else a geometry builder; null when none could be made.
    static Kyr2DAnnRepSubElem* Create(int elementType, int elementIndex, KyrPlane* plane, KyrGeoFactory* factory,
                                      KyrRawCollPV* masks, int version);
    ~Kyr2DAnnRepSubElem() { ReleaseBuilder(); }
    Kyr2DAnnRepSubElem(const Kyr2DAnnRepSubElem&) = delete;
    Kyr2DAnnRepSubElem& operator=(const Kyr2DAnnRepSubElem&) = delete;

    void ReleaseBuilder();
    // The builder's frame test, E_FAIL without a builder.
    HRESULT IsFrameCandidate() const;

    int identifier = 0;
    int elementType = 0;
    int elementIndex = 0;
    // The selection code of the identifier: 1 value text; 2, 200, 202 dimension line; 31, 32 extension lines;
    // 41, 42, 43 symbols; otherwise the main code.
    int kind = 0;
    Kyr2DAnnotationGPBuilderElem* builder = nullptr;

private:
    Kyr2DAnnRepSubElem() = default;
};

class Kyr2DAnnotationGPBuilderAdapteur {
public:
    // The annotation gets a reference for the builder's life; the representation stays the caller's. scale is
    // the one the representation hands to its build.
    Kyr2DAnnotationGPBuilderAdapteur(KyrBaseUnknown*& annotation, Kyr2DAnnotationRep* representation, float scale);
    virtual ~Kyr2DAnnotationGPBuilderAdapteur();
    Kyr2DAnnotationGPBuilderAdapteur(const Kyr2DAnnotationGPBuilderAdapteur&) = delete;
    Kyr2DAnnotationGPBuilderAdapteur& operator=(const Kyr2DAnnotationGPBuilderAdapteur&) = delete;

    // The extraction pass: curves, filled areas and contours, in that order; texts and polygons are not.
    void _ExtractAllGeomElems();
    void _AttachSubElem(int elementType, int elementIndex);
    // The text-builder pass.
    void _CreateTextBuilder();
    // The clipping of the dimension line at the value.
    void _ApplyDimensionClipping();
    // The blank-background settings: the blanking mode and margins from the annotation and its standard.
    void _ReadBlankBackgroundSettings(float scale);
    // The blanking pass: the patches of the blanking mode.
    void _CreateBlankingPatches();
    void _BlankAroundElement(Kyr2DAnnRepSubElem* record);
    void _BlankAroundSymbol(Kyr2DAnnRepSubElem* record);
    void _BlankAroundValue();
    // Adds one patch over the polygon (which stays the caller's) at that visual type.
    void _AddBlankingPolygon(Kyr2DRepPolyline* polygon, int visualType, int identifier);
    // The text-primitive pass.
    void _CreateTextGPs();
    // Widens the representation's box by the box, then deletes it.
    void _UpdateBound(Kyr2DBoundingBox* box);
    // Hands the primitives a sub-element builder made to the representation, primitive k (from 1) with the
    // attribute set and identifier that give(k, set, identifier) fills, then widens the bound by the box. When a
    // host error interrupts, the primitives not handed over and the box are freed before the error goes on.
    template <class Give>
    void _AddPrimitives(KyrRawCollPV& primitives, Kyr2DBoundingBox* box, int elementType, Give&& give);
    static void _Discard(KyrRawCollPV& primitives, int from, Kyr2DBoundingBox* box);

    // What the passes leave, for the builder for legacy data.
    KyrBaseUnknown* GetAnnotation() const { return _annotation; }
    Kyr2DAnnotationRep* GetRepresentation() const { return _representation; }
    KyrGeoContainer* GetContainer() const { return _container; }
    KyrGeoFactory* GetFactory() const { return _factory; }
    KyrPlane* GetSupportPlane() const { return _plane; }
    Kyr2DAnnotationGPBuilderElemText* GetTextBuilder() const { return _textBuilder; }
    Kyr2DAnnRepSubElem* GetDimensionLine() const { return _dimensionLine; }
    int GetVersion() const { return _version; }
    double GetViewScale() const { return _viewScale; }
    const KyrIDrwStandard_var& GetStandard() const { return _standard; }
    float GetScaleFactor() const { return _scaleFactor; }
    int GetBlankingVisualType() const { return _blankingVisualType; }
    int GetBlankingMode() const { return _blankingMode; }
    double GetValueMargin() const { return _valueMargin; }
    double GetLeaderMargin() const { return _leaderMargin; }
    double GetMarginAroundReference() const { return _marginAroundReference; }
    // The masks of the element, filled by the builder for legacy data before the passes; owned.
    KyrRawCollPV& GetMasks() { return _masks; }
    const KyrRawCollPV& GetSubElements() const { return _subElements; }
    const KyrRawCollPV& GetExtensionLines() const { return _extensionLines; }
    const KyrRawCollPV& GetSymbols() const { return _symbols; }
    const KyrRawCollPV& GetFrames() const { return _frames; }
    const KyrRawCollPV& GetValueCurves() const { return _valueCurves; }
    int GetTextIdentifier() const { return _textIdentifier; }
    // Kinds whose sub-elements the general pass skips.
    const KyrRawCollint& GetLeftOutKinds() const { return _leftOutKinds; }

protected:
    KyrBaseUnknown* _annotation = nullptr;
    Kyr2DAnnotationRep* _representation = nullptr;
    KyrGeoContainer* _container = nullptr;
    KyrGeoFactory* _factory = nullptr;
    KyrPlane* _plane = nullptr;
    Kyr2DAnnotationGPBuilderElemText* _textBuilder = nullptr;
    Kyr2DAnnRepSubElem* _dimensionLine = nullptr;
    int _version = 0;
    double _viewScale = 1.0;
    KyrIDrwStandard_var _standard;
    float _scaleFactor = 1.0f;
    int _blankingVisualType = 27;
    int _blankingMode = 1;
    double _valueMargin = 0.0;
    double _leaderMargin = 0.0;
    double _marginAroundReference = 0.0;
    KyrRawCollPV _masks;
    KyrRawCollPV _subElements;
    KyrRawCollPV _extensionLines;
    KyrRawCollPV _symbols;
    KyrRawCollPV _frames;
    KyrRawCollPV _valueCurves;
    int _textIdentifier = 0;
    KyrRawCollint _leftOutKinds;
};

template <class Give>
void Kyr2DAnnotationGPBuilderAdapteur::_AddPrimitives(KyrRawCollPV& primitives, Kyr2DBoundingBox* box,
                                                       int elementType, Give&& give) {
    int k = 1;
    try {
        for (; k <= primitives.Size(); ++k) {
            KyrGraphicAttributeSet set;
            int identifier = 0;
            give(k, set, identifier);
            _representation->AddGP(elementType, static_cast<KyrGraphicPrimitive*>(primitives[k]), set, identifier);
        }
    } catch (KyrError*) {
        _Discard(primitives, k, box);
        throw;
    }
    _UpdateBound(box);
}
