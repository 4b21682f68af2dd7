// A list handed out by the multi-document link technology: a count and a walk. The caller owns it.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"

class KyrHvzIterator : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrHvzIterator(std::vector<KyrBaseUnknown_var> items) : _items(std::move(items)) {}
    int Count() const { return static_cast<int>(_items.size()); }
    // The next item: S_OK; E_FAIL, null, at the end.
    HRESULT Next(KyrBaseUnknown_var& item);

private:
    std::vector<KyrBaseUnknown_var> _items;
    std::size_t _next = 0;
};
typedef KyrSmartPtr<KyrHvzIterator> KyrHvzIterator_var;
