// The abstract base of the element builders: one builder turns one legacy sub-element (a curve, a filled area,
// a contour, the texts) into graphic primitives of a 2D annotation representation. The base answers the
// neutral value of every operation but CreateGPs.
#pragma once
#include "KyrLists.h"
#include "KyrTypes.h"

class Kyr2DBoundingBox;
class KyrMathPoint2Df;
class KyrMathDirection2Df;

class Kyr2DAnnotationGPBuilderElem {
public:
    Kyr2DAnnotationGPBuilderElem() = default;
    Kyr2DAnnotationGPBuilderElem(const Kyr2DAnnotationGPBuilderElem&) = delete;
    Kyr2DAnnotationGPBuilderElem& operator=(const Kyr2DAnnotationGPBuilderElem&) = delete;
    virtual ~Kyr2DAnnotationGPBuilderElem() = default;

    // Appends the element's primitives to the list and widens the box (made when null).
    virtual HRESULT CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) = 0;
    // Appends new Kyr2DRepPolyline records, owned by the caller, around the element grown by the margin.
    // The base appends nothing and answers S_OK.
    virtual HRESULT GetBlankingPolygons(KyrRawCollPV* polygons, float margin);
    // The ends of the element with their directions, in two arrays the callee allocates (new[]) and the caller
    // frees (delete[]); answers the count. The base allocates nothing and answers 0.
    virtual int GetEndLines(KyrMathPoint2Df** points, KyrMathDirection2Df** directions);
    // S_OK when the element may outline a frame; the base answers E_FAIL.
    virtual HRESULT IsFrameCandidate();
};
