// The element builder of all the texts of one legacy annotation element: each legacy text is read (characters,
// legacy font, attributes), brought into view coordinates and made a geometric text primitive. It answers the
// primitives with their boxes, one blanking polygon around all the texts (and the polygons handed to it), and
// replaces the legacy diameter sign of a datum target by the one the drafting standard prescribes.
#pragma once
#include "Kyr2DAnnotationGPBuilderElem.h"
#include "KyrLists.h"
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class Kyr2DBoundingBox;
class Kyr2DGeometricTextGP;
class KyrFont;

// One legacy text, in view coordinates once read.
class Kyr2DRepText {
public:
    Kyr2DRepText();
    // Reads legacy text k (from 1) of the open legacy element. legacyContext: the representation draws in the
    // legacy-element context; annotation: there is an annotation object; mirrored: the representation's flag.
    Kyr2DRepText(int k, bool legacyContext, bool annotation, unsigned char mirrored);
    Kyr2DRepText(const Kyr2DRepText&) = default;
    Kyr2DRepText& operator=(const Kyr2DRepText&) = default;
    virtual ~Kyr2DRepText() = default;

    // Whether the legacy bytes are exactly the one byte given.
    bool IsSingleByte(unsigned char byte) const { return bytes[0] == byte && bytes[1] == 0; }

    KyrUnicodeString text;
    KyrFont* font = nullptr;
    float position[2] = {0.0f, 0.0f};
    float height = 0.0f;
    int attributes[3] = {0, 0, 0};
    int attribute4 = 0;
    float angle = 0.0f;  // degrees
    float reals[2] = {0.0f, 0.0f};
    float characterAngle = 0.0f;  // degrees
    unsigned char bytes[256] = {};
};

class Kyr2DAnnotationGPBuilderElemText : public Kyr2DAnnotationGPBuilderElem {
public:
    Kyr2DAnnotationGPBuilderElemText(bool legacyContext, bool annotation, unsigned char mirrored);
    ~Kyr2DAnnotationGPBuilderElemText() override;

    // A new primitive of the record, or null.
    static Kyr2DGeometricTextGP* CreateGP(const Kyr2DRepText& record);
    // Appends the primitives made (handing them to the caller) and widens the box (made when null).
    HRESULT CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) override;
    // One rectangle aligned with the first text around every text and, unless one of them already holds it,
    // around the extra polygons too.
    HRESULT GetBlankingPolygons(KyrRawCollPV* polygons, float margin) override;
    // Takes over the Kyr2DRepPolyline records of the list (the list itself stays the caller's).
    void AddExtraPolygons(KyrRawCollPV* polygons);
    // Gives the datum target's diameter sign the text and font of the standard, keeping its place.
    void ReplaceDiameterSymbol(const KyrUnicodeString& text, KyrFont* font);

    int GetTextCount() const { return _count; }
    const Kyr2DRepText* GetText(int index) const { return index >= 0 && index < _count ? &_texts[index] : nullptr; }
    Kyr2DGeometricTextGP* GetPrimitive(int index) const {
        return index >= 0 && index < _count ? _primitives[index] : nullptr;
    }
    const float* GetBox(int index) const { return index >= 0 && index < _count ? _boxes[index] : nullptr; }
    const KyrRawCollPV& GetExtraPolygons() const { return _extra; }

private:
    // Frees the records, the primitives not handed over, the boxes and the extra polygons.
    void FreeAll();
    // Makes the primitive of text index again (the old one destroyed) and refreshes its box.
    void Remake(int index);

    int _count = 0;
    Kyr2DRepText* _texts = nullptr;
    Kyr2DGeometricTextGP** _primitives = nullptr;
    float** _boxes = nullptr;
    KyrRawCollPV _extra;
    // Whether CreateGPs handed the primitives over; those never handed over are destroyed with the builder.
    bool _handed = false;
};
