// The multi-document link objects of product references as 3D annotations use them: the link object of a
// product reference for a set of targets, the annotation set inside a link object, the assembly-side element of
// one 3D annotation and the shape-side elements that bind it to its geometry.
#pragma once
#include <vector>

#include "KyrIAnnAnnotationSet.h"
#include "KyrIHvqBase.h"
#include "KyrIHvrBase.h"
#include "KyrIHvzAssemblyBase.h"
#include "KyrIHvzBase.h"
#include "KyrIPLMNavReference.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnHvzToolbox {
public:
    // Appends one shape-side element per target (a null target is reported and skipped), each linking the
    // target re-rooted at the product reference. S_OK, or E_UNEXPECTED (elements appended before stay).
    static HRESULT AppendLinkedElement(KyrIHvqBase* element, PLMIOmbVirtualObjectDescriptor* target);
    static HRESULT AppendLinkedElements(KyrIHvqBase* element, const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets);
    // A new annotation set inside the link object. S_OK, or E_UNEXPECTED.
    static HRESULT CreateAnnAssAnnotationSetFeature(KyrBaseUnknown* linkObject, KyrIAnnAnnotationSet_var& set);
    // A new assembly-side element of the link object, child of its root element (made on first need).
    static HRESULT CreateHvq(KyrIHvzAssemblyBase* linkObject, KyrIHvqBase_var& element);
    // A new link object of the reference whose linked products are the distinct components of the targets.
    static HRESULT CreateHvz(KyrIPLMNavReference* reference, const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets,
                             KyrBaseUnknown_var& linkObject);
    // Deletes the assembly-side element, its shape-side elements (last first) and, with its last child, the root.
    static HRESULT DeleteHvq(KyrIHvzAssemblyBase* linkObject, KyrIHvqBase* element);
    // The answer of the element's removal of the shape-side element; E_UNEXPECTED for a null argument.
    HRESULT RemoveElement(KyrIHvqBase* element, const KyrIHvrBase* shapeElement);
    // The link object's annotation set: S_OK; S_FALSE when it holds none; E_FAIL when it holds several.
    static HRESULT RetrieveAnnAssAnnotationSetFeature(KyrBaseUnknown* linkObject, KyrIAnnAnnotationSet_var& set);
    // The reference's link object whose linked products are the distinct components of the targets: S_OK;
    // S_FALSE when none is.
    static HRESULT RetrieveHvz(KyrIPLMNavReference* reference, const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets,
                               KyrBaseUnknown_var& linkObject);

private:
    static HRESULT RerootDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor, KyrIPLMNavReference* reference,
                                    PLMIOmbVirtualObjectDescriptor_var& rerooted);
    static HRESULT GetComponentDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor, KyrIPLMNavReference* reference,
                                          PLMIOmbVirtualObjectDescriptor_var& component);
    static HRESULT CreateRootElement(KyrIHvzBase_var linkObject);
    static HRESULT UniqueComponents(KyrIPLMNavReference* reference,
                                    const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets, bool strict,
                                    std::vector<PLMIOmbVirtualObjectDescriptor_var>& components);
};
