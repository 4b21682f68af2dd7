// The stand-in's copy of features for copy and paste: a feature is copied whole (attributes, properties, its
// startup, every block and slot of an early object) with the components below it, into a target container;
// links to objects copied along point to their copies, other links stay. Each copy's source is recorded for the
// session. Features of other host classes (views, parameters ...) are not copied.
#pragma once
#include <map>

#include "KyrBaseUnknown_Associations.h"
#include "KyrLists.h"

class KyrSpecContainer;
class KyrSpecObject;

class KyrSpecCopyEngine {
public:
    // Appends each object, then every component below it (a holder before its components), when the boundary
    // does not hold it yet; answers the number appended.
    static int CompleteBoundary(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var& objects);
    // Copies the objects into the container: each one whose holder is not in the list is copied with the
    // components below it. Answers the copies of the listed objects in list order (a new list the caller
    // deletes), null when nothing was copied.
    static KyrListValKyrBaseUnknown_var* Paste(const KyrListValKyrBaseUnknown_var& objects, KyrSpecContainer* target);
    // The object a paste copied into this one; null for an object no paste made.
    static KyrBaseUnknown_var SourceOf(KyrBaseUnknown* copy);
    // Fills the paste table with each pasted object and its source.
    static void Associate(const KyrListValKyrBaseUnknown_var& pasted, KyrBaseUnknown_Associations& associations);

private:
    using CopyMap = std::map<KyrSpecObject*, KyrSpecObject*>;
    static bool IsCopyable(KyrSpecObject* feature);
    // Copies the feature and the components below it into the container, noting each copy (with a reference).
    static KyrSpecObject* CopyTree(KyrSpecObject* source, KyrSpecContainer* target, CopyMap& copies);
};
