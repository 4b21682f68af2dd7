// The attribute keys of the annotation modeler's 3D annotations and annotation sets. Each accessor answers its
// key as the host resolves it with the attribute access given, once per process: later calls answer the key kept,
// whatever the access. Null while unresolved (a null access, a catalogue that does not know the attribute).
// Keys are never destroyed, so no reference is added.
#pragma once
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"

class KyrKeySetKyrAnnotationModeler {
public:
    // "GeometryConnection" of an "AnnAssAnnotation": its assembly-side element.
    static KyrISpecAttrKey* GetKeyAnnAssAnnotationGeometryConnection(KyrISpecAttrAccess* access);
    // "ListAnnotations" of an "AnnAssAnnotationSet": the annotations aggregated in the set.
    static KyrISpecAttrKey* GetKeyAnnAssAnnotationSetListAnnotations(KyrISpecAttrAccess* access);
};
