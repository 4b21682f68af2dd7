// A selection path: the objects a pick goes through, from the outermost to the picked one, each added with a
// mode. The path holds a reference on each object, and keeps the path elements nested in it.
#pragma once
#include <vector>

#include "KyrMetaClass.h"
#include "KyrSmartPtr.h"

class KyrPathElement : public virtual KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrPathElement() = default;
    // Appends an object (null adds nothing); answers the new size.
    int AddChildElement(KyrBaseUnknown* object, int mode = 0);
    int GetSize() const { return static_cast<int>(_objects.size()); }
    // The object at a position 1 to GetSize(), null outside; no reference added.
    KyrBaseUnknown* GetElement(int position) const;
    // The mode the object at a position was added with, 0 outside.
    int GetMode(int position) const;
    // The last object added, null when empty.
    KyrBaseUnknown* GetLeaf() const { return _objects.empty() ? nullptr : _objects.back().get(); }

    // A new path element nested in this one, for a selection inside the selected object: the element keeps it
    // (no reference for the caller); null when the element refuses nesting.
    KyrPathElement* CreateNestedElement();
    // The nested elements made, in order.
    int GetNestedCount() const { return static_cast<int>(_nested.size()); }
    KyrPathElement* GetNested(int position) const;
    // Whether the element gives nested elements (it does unless set).
    void SetNesting(bool on) { _nesting = on; }

private:
    std::vector<KyrSmartPtr<KyrPathElement>> _nested;
    bool _nesting = true;
    std::vector<KyrBaseUnknown_var> _objects;
    std::vector<int> _modes;
};
