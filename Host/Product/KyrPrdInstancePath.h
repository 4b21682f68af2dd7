// The path of product instances a 3D element is reached through, from the root down: the objects on it, in
// order, and the component the path stands for as a whole.
#pragma once
#include <vector>

#include "KyrIPLMComponent.h"
#include "KyrIPrdObject.h"
#include "KyrMetaClass.h"

class KyrPrdInstancePath : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // Appends an object (null adds nothing).
    void Append(KyrBaseUnknown* object) {
        if (object) _objects.emplace_back(object);
    }
    int GetSize() const { return static_cast<int>(_objects.size()); }
    // The object at a position 1 to GetSize(), null outside; no reference added.
    KyrBaseUnknown* GetObject(int position) const {
        return position >= 1 && position <= GetSize() ? _objects[static_cast<size_t>(position - 1)].get() : nullptr;
    }
    // The path's own component (null until set).
    KyrBaseUnknown_var GetComponent() const { return _component; }
    void SetComponent(KyrBaseUnknown* component) { _component = component; }

private:
    std::vector<KyrBaseUnknown_var> _objects;
    KyrBaseUnknown_var _component;
};
typedef KyrSmartPtr<KyrPrdInstancePath> KyrPrdInstancePath_var;
