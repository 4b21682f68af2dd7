/*
 * Keeps the pairs in recording order and searches them from the front in either direction, so for
 * an object recorded twice the earliest pair answers.
 */
#include "KyrBaseUnknown_Associations.h"

void KyrBaseUnknown_Associations::Associate(KyrBaseUnknown* source, KyrBaseUnknown* copy) {
    if (source && copy) _pairs.emplace_back(KyrBaseUnknown_var(source), KyrBaseUnknown_var(copy));
}

KyrBaseUnknown_var KyrBaseUnknown_Associations::WasAssociatedTo(KyrBaseUnknown* copy) const {
    if (!copy) return nullptr;
    // A source recorded with nothing has a null second, which is skipped before the comparison.
    for (const auto& pair : _pairs)
        if (pair.second && KyrOmxAreCOMEqual(pair.second, copy)) return pair.first;
    return nullptr;
}

// Null comes back both for a source recorded with nothing and for one never recorded.
KyrBaseUnknown_var KyrBaseUnknown_Associations::IsAssociatedTo(KyrBaseUnknown* source) const {
    if (!source) return nullptr;
    for (const auto& pair : _pairs)
        if (KyrOmxAreCOMEqual(pair.first, source)) return pair.second;
    return nullptr;
}

void KyrBaseUnknown_Associations::AssociateWithNothing(KyrBaseUnknown* source) {
    if (source) _pairs.emplace_back(KyrBaseUnknown_var(source), KyrBaseUnknown_var());
}
