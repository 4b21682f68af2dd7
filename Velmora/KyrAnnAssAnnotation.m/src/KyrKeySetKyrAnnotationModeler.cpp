/*
 * Answers the attribute keys for an annotation's geometry connection and a set's annotation list,
 * each kept in a static descriptor so that it need not be resolved on every call.
 */
#include "KyrKeySetKyrAnnotationModeler.h"

#include "KyrSpecAttrKeyServices.h"

namespace {
// The key kept in the descriptor, or the one the host resolves (and keeps there) with the access.
KyrISpecAttrKey* KeyOf(KyrSpecAttrKeyDescriptor& descriptor, KyrISpecAttrAccess* access) {
    // The descriptors are shared by all threads, hence the atomic load; a null key means not
    // resolved yet and takes the slower way through the access.
    if (KyrISpecAttrKey* key = descriptor.key.load(std::memory_order_acquire)) return key;
    return KyrSpecAttrKeyServices::GetKey(access, descriptor);
}
}  // namespace

KyrISpecAttrKey* KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(KyrISpecAttrAccess* access) {
    static KyrSpecAttrKeyDescriptor descriptor = {"KyrAnnotationModeler", "AnnAssAnnotation", "GeometryConnection",
                                                  nullptr};
    return KeyOf(descriptor, access);
}

KyrISpecAttrKey* KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(KyrISpecAttrAccess* access) {
    static KyrSpecAttrKeyDescriptor descriptor = {"KyrAnnotationModeler", "AnnAssAnnotationSet", "ListAnnotations",
                                                  nullptr};
    return KeyOf(descriptor, access);
}
