/*
 * Treats a descriptor as a root, a path of instances and a leaf, and derives from them
 * representations, mutual fathers, copies and placements. ReferencesAbove and LeafOf do the
 * reading for several of the static methods. CreateCopyOfVirtualObjectDescriptor also serves
 * publication unfolding and both mediator conversions, so those three work on a descriptor of
 * their own and leave the caller's as it was. Nothing is kept between calls. The Kyr lists count
 * from 1, the std::vector chains from 0.
 */
#include "KyrAnnObjectDescriptorToolbox.h"

#include <vector>

#include "KyrHvzLinkTechnology.h"
#include "KyrILinkableObject.h"
#include "KyrIPLMNavInstance.h"
#include "KyrIPLMPublication.h"
#include "KyrPLMComponentInterfacesServices.h"
#include "PLMVirtualObjectDescriptor.h"

namespace {
// Holds the descriptor itself and not a copy, unlike the mediator conversion below: a later change
// to that descriptor shows through the link. The handle member keeps the descriptor alive as long
// as the linkable object.
class DescriptorLinkable : public KyrIDftLinkableObject {
public:
    explicit DescriptorLinkable(PLMIOmbVirtualObjectDescriptor* descriptor) : _descriptor(descriptor) {}
    // The cast comes before the conversion to void* because the receiver turns the pointer
    // straight back into the interface type. Other identifiers go to the base class.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = KyrBaseUnknown_var(_descriptor.get());
        return S_OK;
    }

private:
    PLMIOmbVirtualObjectDescriptor_var _descriptor;
};
}  // namespace

HRESULT KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2DftLinkableObject(
    PLMIOmbVirtualObjectDescriptor* descriptor, KyrIDftLinkableObject_var& linkable) {
    linkable = nullptr;
    if (!descriptor) return E_INVALIDARG;
    linkable = KyrAdopt(static_cast<KyrIDftLinkableObject*>(new DescriptorLinkable(descriptor)));
    return S_OK;
}

namespace {
// The references above what the descriptor designates, root first.
std::vector<KyrBaseUnknown_var> ReferencesAbove(PLMIOmbVirtualObjectDescriptor* descriptor) {
    std::vector<KyrBaseUnknown_var> chain;
    KyrBaseUnknown_var root;
    descriptor->GetRootObject(root);
    if (root) chain.push_back(root);
    KyrListValKyrBaseUnknown_var path;
    descriptor->GetPath(path);
    // After the root, one reference is added per instance. With a root and a path of two instances
    // the chain is root, reference of the first, reference of the second, so back() is the deepest
    // one.
    for (int i = 1; i <= path.Size(); ++i) {
        KyrIPLMNavInstance_var instance(path[i].get());
        KyrBaseUnknown_var reference;
        // Stops at the first entry that is no instance or places no reference, so the chain never
        // has a hole: if the second of three instances fails, it ends with the reference of the
        // first.
        if (!instance || FAILED(instance->GetInstantiatedReference(reference)) || !reference) break;
        chain.push_back(reference);
    }
    // Reached with neither a root nor a reference from the first instance. The component of the
    // leaf then stands as the single entry, so that a descriptor made of a leaf alone still has a
    // chain.
    if (chain.empty()) {
        void* leaf = nullptr;
        descriptor->GetLeafObject(IID_KyrBaseUnknown, &leaf);
        KyrBaseUnknown_var designated = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
        KyrIPLMComponent_var component;
        if (designated && SUCCEEDED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(designated.get(), component)))
            chain.push_back(KyrBaseUnknown_var(component.get()));
    }
    return chain;
}

KyrBaseUnknown_var LeafOf(PLMIOmbVirtualObjectDescriptor* descriptor) {
    // Starts at null because the result of GetLeafObject is not tested: a call that sets nothing
    // gives a null handle, which callers read as "no leaf".
    void* leaf = nullptr;
    descriptor->GetLeafObject(IID_KyrBaseUnknown, &leaf);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
}
}  // namespace

HRESULT KyrAnnObjectDescriptorToolbox::RetrieveRepRefFromVOD(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                             KyrBaseUnknown_var& representation) {
    representation = nullptr;
    if (!descriptor) return E_FAIL;
    // A leaf settles the answer: this block returns even when it finds nothing, so the chain is
    // consulted only for a descriptor without leaf.
    if (KyrBaseUnknown_var leaf = LeafOf(descriptor)) {
        KyrIPLMComponent_var component;
        if (SUCCEEDED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(leaf.get(), component))) {
            representation = KyrBaseUnknown_var(component.get());
        } else {
            // For a leaf without product component. A linkable leaf answers with its document, and
            // gives E_FAIL if it has none; a leaf that is not linkable is its own representation.
            KyrILinkableObject_var linkable(leaf.get());
            representation = linkable ? KyrAdopt(linkable->GetDocument()) : leaf;
        }
        return representation ? S_OK : E_FAIL;
    }
    std::vector<KyrBaseUnknown_var> chain = ReferencesAbove(descriptor);
    if (!chain.empty()) representation = chain.back();
    return representation ? S_OK : E_FAIL;
}

bool KyrAnnObjectDescriptorToolbox::IsPublication(PLMIOmbVirtualObjectDescriptor* descriptor) {
    if (!descriptor) return false;
    // The test is whether the leaf answers the publication interface. The temporary handle from
    // LeafOf lives until the end of the statement, so the raw pointer is valid while the interface
    // is asked for.
    return KyrIPLMPublication_var(LeafOf(descriptor).get()) != nullptr;
}

HRESULT KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                           PLMIOmbVirtualObjectDescriptor_var& unfolded) {
    unfolded = nullptr;
    KyrIPLMPublication_var publication(descriptor ? LeafOf(descriptor).get() : nullptr);
    if (!publication) return E_FAIL;
    // Read before the copy is made, so an empty publication leaves the output null.
    KyrBaseUnknown_var published = KyrAdopt(publication->GetPublishedObject());
    if (!published) return E_FAIL;
    if (FAILED(CreateCopyOfVirtualObjectDescriptor(descriptor, unfolded))) return E_FAIL;
    // Replaces the leaf of the copy only. One level is unfolded: a published object that is itself
    // a publication is not followed further.
    unfolded->SetLeafObject(published.get());
    return S_OK;
}

HRESULT KyrAnnObjectDescriptorToolbox::GetFirstMutualFather(const KyrListValKyrBaseUnknown_var& descriptors,
                                                            KyrBaseUnknown_var& father) {
    father = nullptr;
    if (descriptors.Size() == 0) return E_FAIL;
    // The instances every path shares from the root: the deepest reference above all is the one the last shared
    // instance places, else their common root.
    KyrBaseUnknown_var root;
    KyrListValKyrBaseUnknown_var shared;
    for (int i = 1; i <= descriptors.Size(); ++i) {
        PLMIOmbVirtualObjectDescriptor_var descriptor(descriptors[i].get());
        if (!descriptor) return E_FAIL;
        // Only the front of this chain is used, as the root to compare; the shared part is worked
        // out on the paths. One descriptor with an empty chain fails the whole call.
        std::vector<KyrBaseUnknown_var> chain = ReferencesAbove(descriptor.get());
        if (chain.empty()) return E_FAIL;
        KyrListValKyrBaseUnknown_var path;
        descriptor->GetPath(path);
        // The first descriptor gives the starting root and its full path; later ones can only
        // shorten it. A list of one therefore answers the reference its last instance places.
        if (i == 1) {
            root = chain.front();
            shared = path;
            continue;
        }
        if (!KyrOmxAreCOMEqual(root, chain.front())) return E_FAIL;
        // Counts the leading instances that agree, hence the + 1 for the lists. Shared A, B, C
        // against A, B, D stops at 2 and keeps A, B; a next path A, E leaves A.
        int common = 0;
        while (common < shared.Size() && common < path.Size() && KyrOmxAreCOMEqual(shared[common + 1], path[common + 1]))
            ++common;
        KyrListValKyrBaseUnknown_var kept;
        for (int k = 1; k <= common; ++k) kept.Append(shared[k]);
        shared = kept;
    }
    // The root stays the answer when no instance is shared, or when the last shared one gives no
    // reference.
    father = root;
    if (shared.Size() > 0) {
        KyrIPLMNavInstance_var last(shared[shared.Size()].get());
        KyrBaseUnknown_var placed;
        if (last && SUCCEEDED(last->GetInstantiatedReference(placed)) && placed) father = placed;
    }
    return father ? S_OK : E_FAIL;
}

HRESULT KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                                           PLMIOmbVirtualObjectDescriptor_var& copy) {
    copy = nullptr;
    if (!descriptor) return E_INVALIDARG;
    KyrListValKyrBaseUnknown_var path;
    descriptor->GetPath(path);
    KyrBaseUnknown_var root;
    descriptor->GetRootObject(root);
    auto* made = new PLMVirtualObjectDescriptor(LeafOf(descriptor).get());
    made->SetPath(path);
    // With an empty path, SetPath brings no instances and the root would be lost, so it is set
    // explicitly.
    if (path.Size() == 0) made->SetRoot(root.get());
    copy = KyrAdopt(static_cast<PLMIOmbVirtualObjectDescriptor*>(made));
    return S_OK;
}

HRESULT KyrAnnObjectDescriptorToolbox::GetTransformation(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                         KyrMathTransformation& transformation) {
    if (!descriptor) return E_INVALIDARG;
    KyrListValKyrBaseUnknown_var path;
    descriptor->GetPath(path);
    KyrMathTransformation composed;
    for (int i = 1; i <= path.Size(); ++i) {
        KyrIPLMNavInstance_var instance(path[i].get());
        if (!instance) return E_FAIL;
        KyrMathTransformation placement;
        instance->GetPlacement(placement);
        // The order matters: each deeper placement is multiplied on the right, so it applies
        // first. With a quarter turn about Z, then an instance shifted 5 along X, the leaf's
        // origin lands at (0, 5, 0); the reverse product would give (5, 0, 0).
        composed = composed * placement;
    }
    // Written only once the whole path is composed, so a failure midway leaves the caller's
    // transformation as it was.
    transformation = composed;
    return S_OK;
}

HRESULT KyrAnnObjectDescriptorToolbox::GetTransformation(PLMIOmbVirtualObjectDescriptor* target,
                                                         PLMIOmbVirtualObjectDescriptor* context,
                                                         KyrMathTransformation& transformation, int mode) {
    if (!target || !context) return E_INVALIDARG;
    KyrMathTransformation targetPlacement, contextPlacement, inverse;
    if (FAILED(GetTransformation(target, targetPlacement))) return E_FAIL;
    // Returns before the context's placement is computed, so a context that cannot be composed
    // does no harm here; it must still be non-null.
    if (mode != 1) {
        transformation = targetPlacement;
        return S_OK;
    }
    if (FAILED(GetTransformation(context, contextPlacement)) || FAILED(contextPlacement.Inverse(inverse))) return E_FAIL;
    // Goes from the target's leaf up to the root, then down into the context, which supposes that
    // both descriptors start from the same root. A target at 25 along X and a context at 10 give a
    // shift of 15.
    transformation = inverse * targetPlacement;
    return S_OK;
}

HRESULT KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2PrdLinkableObjectMediator(
    PLMIOmbVirtualObjectDescriptor* descriptor, KyrIPrdLinkableObjectMediator_var& mediator) {
    mediator = nullptr;
    PLMIOmbVirtualObjectDescriptor_var copy;
    // The mediator gets its own copy, so later changes to the caller's descriptor do not reach it.
    // Any failure to copy is reported as E_INVALIDARG.
    if (FAILED(CreateCopyOfVirtualObjectDescriptor(descriptor, copy)) || !copy) return E_INVALIDARG;
    mediator = KyrAdopt(static_cast<KyrIPrdLinkableObjectMediator*>(new KyrPrdLinkableObjectMediator(copy.get())));
    return S_OK;
}

HRESULT KyrAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(
    KyrIPrdLinkableObjectMediator* mediator, PLMIOmbVirtualObjectDescriptor_var& descriptor) {
    descriptor = nullptr;
    if (!mediator) return E_INVALIDARG;
    PLMIOmbVirtualObjectDescriptor_var kept;
    if (FAILED(mediator->GetDescriptor(kept)) || !kept) return E_FAIL;
    // Copied again on the way out, so the caller can change the result without altering what the
    // mediator holds.
    return CreateCopyOfVirtualObjectDescriptor(kept.get(), descriptor);
}
