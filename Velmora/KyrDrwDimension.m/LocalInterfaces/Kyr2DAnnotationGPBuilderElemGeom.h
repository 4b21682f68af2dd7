// The element builder of one legacy geometry sub-element that is not drawn as a clipped curve: a curve whose
// curve flag is not 1, a filled area or a contour. It keeps each component of the sub-element (polylines,
// circular arcs, curves discretised into polylines) as a geometric item and answers the element-builder
// operations from them.
#pragma once
#include "Kyr2DAnnotationGPBuilderElem.h"
#include "KyrLists.h"
#include "KyrTypes.h"

class Kyr2DBoundingBox;
class KyrGraphicPrimitive;
class KyrMathDirection2Df;
class KyrMathPoint2Df;

// One component in view coordinates: kind 1 polyline (x, y of each point, count the number of points), kind 2
// circular arc (centre x, centre y, radius, start and end angle, count 5).
class Kyr2DRepGeomItem {
public:
    // Takes the kind and count; the legacy values are converted into float data in view coordinates (the
    // count then becomes the number of points of a polyline or of a discretised curve).
    Kyr2DRepGeomItem(int kind, const double* values, int count);
    Kyr2DRepGeomItem(const Kyr2DRepGeomItem&) = delete;
    Kyr2DRepGeomItem& operator=(const Kyr2DRepGeomItem&) = delete;
    virtual ~Kyr2DRepGeomItem();

    // A new primitive for a sub-element of that element type, or null.
    virtual KyrGraphicPrimitive* CreateGP(int elementType) = 0;
    // A new box, or null.
    virtual Kyr2DBoundingBox* GetBoundingBox() = 0;
    // A new array of float pairs (owned by the caller) around the item grown by the margin, with its number of
    // points; null and 0 when there is none.
    virtual void GetBlankingPolygon(float** points, int* count, float margin) = 0;
    // The start (side 0) or end (side 1) of the item and its direction there.
    virtual void GetEnd(int side, KyrMathPoint2Df& point, KyrMathDirection2Df& direction) = 0;

    int kind;
    int count;
    float* data = nullptr;
};

class Kyr2DRepGeomItemArc : public Kyr2DRepGeomItem {
public:
    Kyr2DRepGeomItemArc(const double* values, int count) : Kyr2DRepGeomItem(2, values, count) {}
    KyrGraphicPrimitive* CreateGP(int elementType) override;
    Kyr2DBoundingBox* GetBoundingBox() override;
    void GetBlankingPolygon(float** points, int* count, float margin) override;
    void GetEnd(int side, KyrMathPoint2Df& point, KyrMathDirection2Df& direction) override;

private:
    bool IsValid() const;
};

class Kyr2DRepGeomItemPolyline : public Kyr2DRepGeomItem {
public:
    Kyr2DRepGeomItemPolyline(int kind, const double* values, int count) : Kyr2DRepGeomItem(kind, values, count) {}
    KyrGraphicPrimitive* CreateGP(int elementType) override;
    Kyr2DBoundingBox* GetBoundingBox() override;
    void GetBlankingPolygon(float** points, int* count, float margin) override;
    void GetEnd(int side, KyrMathPoint2Df& point, KyrMathDirection2Df& direction) override;
};

class Kyr2DAnnotationGPBuilderElemGeom : public Kyr2DAnnotationGPBuilderElem {
public:
    // The builder of sub-element (element type, index) of the open legacy element, or null when it has
    // nothing to draw or no component could be read.
    static Kyr2DAnnotationGPBuilderElemGeom* createKyr2DAnnotationGPBuilderElemGeom(int elementType, int elementIndex);
    ~Kyr2DAnnotationGPBuilderElemGeom() override;

    HRESULT CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) override;
    HRESULT GetBlankingPolygons(KyrRawCollPV* polygons, float margin) override;
    int GetEndLines(KyrMathPoint2Df** points, KyrMathDirection2Df** directions) override;
    HRESULT IsFrameCandidate() override;

    int GetElementType() const { return _elementType; }
    // The items in component order, from 1; an entry is null for a component of an invalid kind.
    const KyrRawCollPV& GetItems() const { return _items; }

private:
    explicit Kyr2DAnnotationGPBuilderElemGeom(int elementType) : _elementType(elementType) {}
    Kyr2DRepGeomItem* Item(int position) const { return static_cast<Kyr2DRepGeomItem*>(_items[position]); }

    int _elementType;
    KyrRawCollPV _items;
};
