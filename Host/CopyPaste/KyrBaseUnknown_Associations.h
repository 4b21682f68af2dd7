// A table of object pairs: in a paste, each pasted object with the source object it was copied from; in a
// synchronisation, each component of a source with the component standing for it (or with nothing).
#pragma once
#include <utility>
#include <vector>

#include "KyrSmartPtr.h"

class KyrBaseUnknown_Associations {
public:
    // Records that copy was pasted from source (both held by the table).
    void Associate(KyrBaseUnknown* source, KyrBaseUnknown* copy);
    // The source the pasted object was copied from; null when it was not pasted here.
    KyrBaseUnknown_var WasAssociatedTo(KyrBaseUnknown* copy) const;
    // The copy of a source object in this paste; null when the source was not pasted.
    KyrBaseUnknown_var IsAssociatedTo(KyrBaseUnknown* source) const;
    // Records the source with no partner: it is in the table, associated with nothing.
    void AssociateWithNothing(KyrBaseUnknown* source);
    int Size() const { return static_cast<int>(_pairs.size()); }

private:
    std::vector<std::pair<KyrBaseUnknown_var, KyrBaseUnknown_var>> _pairs;  // (source, copy)
};
