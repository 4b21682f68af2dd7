// The 2D representations of the scene graph.
// - Kyr2DRep: an empty 2D representation with its own attribute set, inheritance mode (0 unless set: the
//   primitives' own sets show) and bounding element (empty until set).
// - Kyr2DBagRep: a representation holding child representations (a reference each), with an optional 2D
//   placement matrix.
// - Kyr2DFinalBagRep: a bag identified with the model object it draws.
// - Kyr2DLineRep: one segment between two points.
// - Kyr2DCustomRep: graphic primitives in order, each with its own attribute set; it owns them (one reference
//   each) and releases them when destroyed.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "Kyr2DBoundingBox.h"
#include "Kyr3x3Matrix.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrGraphicPrimitive.h"
#include "KyrMetaClass.h"
#include "KyrModelIdentificator.h"
#include "KyrRep.h"

class KyrRender;

class Kyr2DRep : public KyrRep {
    KyrDeclareClass;

public:
    // A new empty representation with one reference.
    static Kyr2DRep* CreateRep();
    Kyr2DRep() = default;

    const KyrGraphicAttributeSet& GetAttributeSet() const { return _set; }
    void SetAttributeSet(const KyrGraphicAttributeSet& set) { _set = set; }
    int GetInheritanceMode() const { return _inheritance; }
    void SetInheritanceMode(int mode) { _inheritance = mode; }
    const Kyr2DBoundingBox& GetBoundingElement() const { return _bound; }
    void SetBoundingElement(const Kyr2DBoundingBox& box) { _bound = box; }

    // Whether the representation may be drawn: 1 unless hidden.
    virtual int OkToDraw(KyrRender& render) const;
    void SetHidden(bool hidden) { _hidden = hidden; }
    // Draws the representation on the render; an empty one draws nothing.
    virtual void DrawShading(KyrRender& render, int mode);

private:
    KyrGraphicAttributeSet _set;
    int _inheritance = 0;
    Kyr2DBoundingBox _bound;
    bool _hidden = false;
};

class Kyr2DBagRep : public Kyr2DRep {
    KyrDeclareClass;

public:
    static Kyr2DBagRep* CreateRep();
    Kyr2DBagRep() = default;
    ~Kyr2DBagRep() override;

    // Adds a child, taking a reference on it; a null child adds nothing.
    void AddChild(KyrRep* child);
    // Removes a child and drops the bag's reference; a child the bag does not hold changes nothing. The others are
    // not walked: the last child takes the removed one's place.
    void RemoveChild(KyrRep* child);
    const std::vector<KyrRep*>& GetChildren() const { return _children; }
    // Recomputes the bag's bounding element: mode 1 widens it by the child added last, any other mode makes it the
    // union of the children's (2D children only).
    void ComputeBoundingElement(int mode);

    // The placement of the children; null when none was set.
    const Kyr3x3Matrix* GetMatrix() const { return _matrix.get(); }
    void SetMatrix(const Kyr3x3Matrix& matrix) { _matrix = std::make_unique<Kyr3x3Matrix>(matrix); }

    // Draws each child that is a 2D representation.
    void DrawShading(KyrRender& render, int mode) override;

private:
    std::vector<KyrRep*> _children;
    std::unordered_map<const KyrRep*, size_t> _positions;
    std::unique_ptr<Kyr3x3Matrix> _matrix;
};

// A bag that ends a branch of the scene graph for picking, identified with the model object it draws.
class Kyr2DFinalBagRep : public Kyr2DBagRep {
    KyrDeclareClass;

public:
    Kyr2DFinalBagRep() = default;
    // Names the model object the bag draws.
    void SetNewId(const KyrModelIdentificator& identificator) { _identificator = identificator; }
    const KyrModelIdentificator& GetId() const { return _identificator; }

private:
    KyrModelIdentificator _identificator;
};

class Kyr2DLineRep : public Kyr2DRep {
    KyrDeclareClass;

public:
    Kyr2DLineRep(const KyrMathPoint2Df& start, const KyrMathPoint2Df& end) : _start(start), _end(end) {}
    const KyrMathPoint2Df& GetStart() const { return _start; }
    const KyrMathPoint2Df& GetEnd() const { return _end; }

private:
    KyrMathPoint2Df _start, _end;
};

class Kyr2DCustomRep : public Kyr2DRep {
    KyrDeclareClass;

public:
    Kyr2DCustomRep() = default;
    ~Kyr2DCustomRep() override;
    Kyr2DCustomRep(const Kyr2DCustomRep&) = delete;
    Kyr2DCustomRep& operator=(const Kyr2DCustomRep&) = delete;

    // Appends the primitive with its set; the representation takes over the caller's reference. A null
    // primitive adds nothing.
    virtual void AddGP(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set);
    // Takes the primitive and its set out of the representation; its reference goes back to the caller. A
    // primitive the representation does not hold changes nothing.
    virtual void RemoveGP(KyrGraphicPrimitive* primitive);

    int GetGPCount() const { return static_cast<int>(_primitives.size()); }
    // The primitive at a position 1 to GetGPCount(); null outside.
    KyrGraphicPrimitive* GetGP(int position) const;
    // The position of a primitive, 0 when the representation does not hold it.
    int LocateGP(const KyrGraphicPrimitive* primitive) const;
    // The attribute set at a position: 1, or 0 (set untouched) outside.
    int GetAttribut(int position, KyrGraphicAttributeSet& set) const;
    int SetAttribut(int position, const KyrGraphicAttributeSet& set);

    // The host's own drawing: when OkToDraw agrees, every primitive in order with its set, no identifier.
    void DrawShading(KyrRender& render, int mode) override;

private:
    struct Entry {
        KyrGraphicPrimitive* primitive;
        KyrGraphicAttributeSet set;
    };
    std::vector<Entry> _primitives;
};
