// A host vector of components, counted from 0 (unlike the host's lists). Holds one reference on each element.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"
#include "KyrSysLog.h"

class KyrOmxBaseVector {
public:
    int Size() const { return static_cast<int>(_items.size()); }
    // Element i of 0..Size() - 1; no reference added. Outside the range is a fatal check.
    KyrBaseUnknown* operator[](int i) const {
        if (i < 0 || i >= Size()) KyrFatalError("index in 0..Size()-1", __FILE__, __LINE__);
        return _items[static_cast<size_t>(i)].get();
    }
    void Append(KyrBaseUnknown* element) { _items.emplace_back(element); }
    void RemoveAll() { _items.clear(); }

private:
    std::vector<KyrBaseUnknown_var> _items;
};
