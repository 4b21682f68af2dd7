// The 2D graphic primitives of the scene graph: reference counted (made with one reference, destroyed by the
// last Release), with a meta class each, so that IsA and IsAKindOf answer by class name. Every primitive copies
// the arrays it is given and keeps its further arguments as given.
#pragma once
#include <vector>

#include "KyrMathPoint2Df.h"
#include "KyrMetaClass.h"
#include "KyrUnicodeString.h"

class KyrFont;

class KyrGraphicPrimitive {
  public:
    static KyrMetaClass* MetaObject();
    virtual KyrMetaClass* GetMetaObject() const;
    // The class name of the primitive, and whether its class is that one or derives from it.
    const char* IsA() const { return GetMetaObject()->GetClassName(); }
    bool IsAKindOf(const char* className) const { return className && GetMetaObject()->IsAKindOf(className); }

    void AddRef() { ++_references; }
    // Drops one reference; the last one destroys the primitive.
    void Release();
    // The same as Release: the owner is done with the primitive.
    void Destroy() { Release(); }
    int GetReferenceCount() const { return _references; }

    // Primitives alive in the process, for tests of ownership.
    static int LiveCount();

    KyrGraphicPrimitive(const KyrGraphicPrimitive&) = delete;
    KyrGraphicPrimitive& operator=(const KyrGraphicPrimitive&) = delete;

  protected:
    KyrGraphicPrimitive();
    virtual ~KyrGraphicPrimitive();

  private:
    int _references = 1;
};

// A polyline over count points given as x, y pairs.
class Kyr2DLineGP : public KyrGraphicPrimitive {
    KyrDeclareClass;

  public:
    Kyr2DLineGP(const float* points, int count, int first = 1, int second = 0);
    int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
    // The copied x, y pairs (null when there are none).
    const float* GetPoints() const { return _points.empty() ? nullptr : _points.data(); }
    int GetFirstArgument() const { return _first; }
    int GetSecondArgument() const { return _second; }

  private:
    std::vector<float> _points;
    int _first, _second;
};

// A polygon over count points given as x, y pairs, with the host's polygon mode.
class Kyr2DPolygonGP : public KyrGraphicPrimitive {
    KyrDeclareClass;

  public:
    Kyr2DPolygonGP(const float* points, int count, int mode);
    int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
    const float* GetPoints() const { return _points.empty() ? nullptr : _points.data(); }
    int GetMode() const { return _mode; }

  private:
    std::vector<float> _points;
    int _mode;
};

// An arc of an ellipse with axes along x and y: centre, the two radii, start and end angles in radians, the
// filled flag and one further argument.
class Kyr2DArcEllipseGP : public KyrGraphicPrimitive {
    KyrDeclareClass;

  public:
    Kyr2DArcEllipseGP(const KyrMathPoint2Df& center, float xRadius, float yRadius, float start, float end,
                      int filled = 0, int second = 0);
    const KyrMathPoint2Df& GetCenter() const { return _center; }
    float GetXRadius() const { return _xRadius; }
    float GetYRadius() const { return _yRadius; }
    float GetStartAngle() const { return _start; }
    float GetEndAngle() const { return _end; }
    int GetFilled() const { return _filled; }
    int GetSecondArgument() const { return _second; }

  private:
    KyrMathPoint2Df _center;
    float _xRadius, _yRadius, _start, _end;
    int _filled, _second;
};

// An arc of a circle: an elliptic arc of equal radii.
class Kyr2DArcCircleGP : public Kyr2DArcEllipseGP {
    KyrDeclareClass;

  public:
    Kyr2DArcCircleGP(const KyrMathPoint2Df& center, float radius, float start, float end, int filled = 0,
                     int second = 0);
    float GetRadius() const { return GetXRadius(); }
};

// A text drawn with a font at an anchor: the text, its height, three integer attributes, the font (not owned),
// a fourth integer attribute, the text angle in degrees, two real attributes, the character angle in degrees, a
// further integer and the legacy text-group version it was made for.
class Kyr2DGeometricTextGP : public KyrGraphicPrimitive {
    KyrDeclareClass;

  public:
    Kyr2DGeometricTextGP(const KyrMathPoint2Df& anchor, const KyrUnicodeString& text, float height, int attribute1,
                         int attribute2, int attribute3, KyrFont* font, int attribute4, float angle, float real1,
                         float real2, float characterAngle, int further = 0, int textVersion = 0);
    const KyrMathPoint2Df& GetAnchor() const { return _anchor; }
    const KyrUnicodeString& GetText() const { return _text; }
    float GetHeight() const { return _height; }
    int GetAttribute(int which) const { return which >= 1 && which <= 4 ? _attributes[which - 1] : 0; }
    KyrFont* GetFont() const { return _font; }
    float GetAngle() const { return _angle; }
    float GetReal(int which) const { return which == 1 ? _reals[0] : which == 2 ? _reals[1] : 0.0f; }
    float GetCharacterAngle() const { return _characterAngle; }
    int GetFurtherArgument() const { return _further; }
    int GetTextVersion() const { return _textVersion; }

    // The four corners (x, y) of the text's box by the fixed text metric: lower left (the anchor), lower right,
    // upper right, upper left. Each character advances 0.6 x height, "\n" starts a new line, a line is one
    // height; the box turns with the text angle about the anchor.
    void GetBoundingBox(float corners[8]) const;

  private:
    KyrMathPoint2Df _anchor;
    KyrUnicodeString _text;
    float _height;
    int _attributes[4];
    KyrFont* _font;
    float _angle, _reals[2], _characterAngle;
    int _further, _textVersion;
};
