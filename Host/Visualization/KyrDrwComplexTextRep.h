// The complex-text representation: a text made of groups of graphic primitives, each group with its own
// optional 2D placement. The primitives lie in one flat list, those of group 1 first, then those of group 2,
// and so on; each group tells how many of them it holds (16-bit counts, which the list need not match). The
// representation owns its primitives (one reference each). Its attribute set and those of its primitives are
// optional: reading one that was never set leaves the caller's set as it was.
#pragma once
#include <memory>
#include <vector>

#include "Kyr2DRep.h"
#include "Kyr3x3Matrix.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrGraphicPrimitive.h"

class KyrDrwComplexTextRep : public Kyr2DRep {
    KyrDeclareClass;

public:
    KyrDrwComplexTextRep() = default;
    ~KyrDrwComplexTextRep() override;
    KyrDrwComplexTextRep(const KyrDrwComplexTextRep&) = delete;
    KyrDrwComplexTextRep& operator=(const KyrDrwComplexTextRep&) = delete;

    // The representation's own attribute set.
    void SetGraphicAttributeSet(const KyrGraphicAttributeSet& set);
    void GetGraphicAttributeSet(KyrGraphicAttributeSet& set) const;

    // Appends a group of count primitives, placed by the matrix when one is given (copied).
    void AddGroup(unsigned short count, const Kyr3x3Matrix* matrix = nullptr);
    unsigned short GetNumberOfGroups() const { return static_cast<unsigned short>(_groups.size()); }
    // The count of group i (0 to GetNumberOfGroups() - 1); 0 outside.
    unsigned short GetGroupPrimitiveCount(int group) const;
    // The placement of group i; null when it has none, or outside.
    const Kyr3x3Matrix* GetGroupMatrix(int group) const;

    // Appends a primitive to the flat list; the representation takes over the caller's reference. A null
    // primitive adds nothing. The second form gives it an attribute set too.
    void AddPrimitive(KyrGraphicPrimitive* primitive);
    void AddPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set);
    // The number of primitives of the flat list.
    int GetNumberOfPrimitives() const { return static_cast<int>(_primitives.size()); }
    // Primitive k (counted from 0); null outside the list.
    KyrGraphicPrimitive* GetPrimitive(int k) const;
    // The attribute set of primitive k into set; nothing is written when it has none or is outside.
    void GetPrimitiveAttributeSet(int k, KyrGraphicAttributeSet& set) const;

    // Primitives the representation was asked for past the end of its list, for tests of bounds.
    int GetReadsPastEnd() const { return _readsPastEnd; }

private:
    struct Group {
        unsigned short count;
        std::unique_ptr<Kyr3x3Matrix> matrix;
    };
    struct Primitive {
        KyrGraphicPrimitive* primitive;
        bool hasSet;
        KyrGraphicAttributeSet set;
    };
    bool _hasSet = false;
    KyrGraphicAttributeSet _set;
    std::vector<Group> _groups;
    std::vector<Primitive> _primitives;
    mutable int _readsPastEnd = 0;
};
