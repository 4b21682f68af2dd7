// The dictionary's lookup as the object modeler's own QueryInterface uses it: the answer, and how long the asking
// object may keep it.
#pragma once
#include <atomic>

#include "KyrIID.h"

class KyrBaseUnknown;

namespace KyrDictionaryLookup {
enum Keeping {
    KeepForGood,         // an answer of the library's entries alone
    KeepWhileUnchanged,  // no answer: good until the dictionary's tables or meta classes change
    KeepNot              // a precondition or a test fake decided: asked again at every query
};
void* Resolve(KyrBaseUnknown* object, const KyrIID& iid, Keeping& keeping);
// Moves on at every change of the tables (KyrDictionary.cpp) and of the meta classes (KyrMetaClass.cpp).
extern std::atomic<unsigned long> changes;
// Changes whenever the tables or the meta classes change; read at every query an object kept no answer for.
inline unsigned long Generation() {
    return changes.load(std::memory_order_relaxed);
}
}  // namespace KyrDictionaryLookup

// Counts the changes of the meta classes that can alter a lookup (KyrMetaClass.cpp).
unsigned long KyrMetaClassGeneration();
