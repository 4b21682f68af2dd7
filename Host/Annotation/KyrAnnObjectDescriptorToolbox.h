// Services of the annotation modeler on product object descriptors.
#pragma once
#include "KyrIDftLinkableObject.h"
#include "KyrIPrdLinkableObjectMediator.h"
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnObjectDescriptorToolbox {
public:
    // The linkable object of the drawing that leads to the object the descriptor designates (its linked object
    // is the descriptor). S_OK; E_INVALIDARG, null, for a null descriptor.
    static HRESULT ConvertVirtualObjectDescriptor2DftLinkableObject(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                                    KyrIDftLinkableObject_var& linkable);
    // The representation that holds what the descriptor designates: the product component of its leaf (or the
    // leaf's document outside a product); without leaf, the reference its last instance places, else its root.
    // S_OK; E_FAIL, null, when there is none (or a null descriptor).
    static HRESULT RetrieveRepRefFromVOD(PLMIOmbVirtualObjectDescriptor* descriptor, KyrBaseUnknown_var& representation);
    // Whether the descriptor designates a publication (KyrIPLMPublication).
    static bool IsPublication(PLMIOmbVirtualObjectDescriptor* descriptor);
    // The descriptor of what the publication designated by the descriptor publishes (same path): S_OK; E_FAIL,
    // null, for an empty publication or a descriptor of no publication.
    static HRESULT GetUnfoldedVODOfPub(PLMIOmbVirtualObjectDescriptor* descriptor,
                                       PLMIOmbVirtualObjectDescriptor_var& unfolded);
    // The first mutual father of the descriptors: the deepest reference above every one of them, the reference
    // the last instance their paths share places, else their common root. S_OK; E_FAIL, null, when they share
    // no root (or the list is empty or holds a null).
    static HRESULT GetFirstMutualFather(const KyrListValKyrBaseUnknown_var& descriptors, KyrBaseUnknown_var& father);
    // A new descriptor with the same root, path and leaf. S_OK; E_INVALIDARG, null, for null.
    static HRESULT CreateCopyOfVirtualObjectDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                       PLMIOmbVirtualObjectDescriptor_var& copy);
    // The placement of the descriptor's leaf in its root: the placements of its instances composed, root first.
    // S_OK (the identity for an empty path); E_INVALIDARG for null, E_FAIL for an entry that is no instance.
    static HRESULT GetTransformation(PLMIOmbVirtualObjectDescriptor* descriptor, KyrMathTransformation& transformation);
    // The placement that takes what the target descriptor designates into the space of the context descriptor's
    // leaf: the inverse of the context's placement composed with the target's (mode 1; any other mode answers the
    // target's placement alone). S_OK; E_INVALIDARG for a null descriptor, E_FAIL when a placement cannot be
    // composed or inverted (the transformation untouched).
    static HRESULT GetTransformation(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                                     KyrMathTransformation& transformation, int mode);
    // The linkable-object mediator of the multi-document links that stands for a copy of the descriptor. S_OK;
    // E_INVALIDARG, null, for a null descriptor.
    static HRESULT ConvertVirtualObjectDescriptor2PrdLinkableObjectMediator(
        PLMIOmbVirtualObjectDescriptor* descriptor, KyrIPrdLinkableObjectMediator_var& mediator);
    // A new copy of the descriptor a mediator stands for. S_OK; E_INVALIDARG, null, for a null mediator, E_FAIL,
    // null, for one that stands for none.
    static HRESULT ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(
        KyrIPrdLinkableObjectMediator* mediator, PLMIOmbVirtualObjectDescriptor_var& descriptor);
};
