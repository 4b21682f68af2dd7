/*
 * Creates, finds, fills and deletes link objects of a product reference, along with the elements
 * and shapes below them. Target descriptors first go through RerootDescriptor, which makes their
 * paths start at the reference. GetComponentDescriptor and UniqueComponents then reduce them to
 * distinct first-level components, so CreateHvz and RetrieveHvz compare like with like. CreateHvq
 * hangs elements under a root element made on demand, AppendLinkedElements gives them shapes, and
 * DeleteHvq takes both down again, including a root left without children. The functions use no
 * class members: what connects one call to the next is the link object or element passed in.
 */
#include "KyrAnnHvzToolbox.h"

#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrCreateHvzManager.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrIHvzExtend.h"
#include "KyrIPLMComponent.h"
#include "KyrIPLMNavInstance.h"
#include "KyrInternalCheck.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMEditabilityServices.h"

KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnHvzToolbox");

// A failed check ends the operation with E_UNEXPECTED.
#define KYR_FAIL_ON_NULL(pointer) \
    if (!KyrCheckPointer(pointer, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED
// S_FALSE passes this check, because SUCCEEDED holds for it. A failing code such as E_FAIL reaches
// the caller as E_UNEXPECTED, so the original code is lost. Both macros contain a return and fit
// only functions that return HRESULT.
#define KYR_FAIL_ON_STATUS(status) \
    if (!KyrCheckBool(SUCCEEDED(status), "")) return E_UNEXPECTED

// Drops leading instances from the path until the first one left is aggregated by the reference.
// With a path i1, i2, i3 whose instances are aggregated by R0, R1, R2 and the reference R1, i1
// goes and i2, i3 remain. When no instance matches, the whole path is consumed and the result is a
// descriptor with an empty path, still with S_OK.
HRESULT KyrAnnHvzToolbox::RerootDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor, KyrIPLMNavReference* reference,
                                           PLMIOmbVirtualObjectDescriptor_var& rerooted) {
    rerooted = nullptr;
    KYR_FAIL_ON_NULL(descriptor);
    KYR_FAIL_ON_NULL(reference);
    // The path is edited on a copy, so the caller's descriptor keeps its own.
    PLMIOmbVirtualObjectDescriptor_var copy;
    KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(descriptor, copy);
    if (!copy) return E_FAIL;
    KyrListValKyrBaseUnknown_var path;
    copy->GetPath(path);
    while (path.Size() > 0) {
        KyrIPLMNavInstance_var instance(path[1].get());
        KyrBaseUnknown_var aggregating;
        if (instance) instance->GetAggregatingReference(aggregating);
        KyrIPLMComponent_var component(aggregating.get());
        // A first element that is no instance, or whose reference is unknown, cannot be passed: the walk would
        // test it again and again.
        KYR_FAIL_ON_NULL(component);
        // The test comes before the removal, so the matching instance stays as the first element
        // of the new path.
        if (component->IsEqual(reference)) break;
        path.RemovePosition(1);
    }
    copy->SetPath(path);
    rerooted = copy;
    return S_OK;
}

// Reduces a target to the component directly below the reference: the first instance of the
// rerooted path, without a leaf. Two targets deep inside the same first-level instance thus give
// descriptors that UniqueComponents can merge.
HRESULT KyrAnnHvzToolbox::GetComponentDescriptor(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                 KyrIPLMNavReference* reference,
                                                 PLMIOmbVirtualObjectDescriptor_var& component) {
    component = nullptr;
    KYR_FAIL_ON_NULL(descriptor);
    KYR_FAIL_ON_NULL(reference);
    PLMIOmbVirtualObjectDescriptor_var rerooted;
    RerootDescriptor(descriptor, reference, rerooted);
    // A target that could not be rerooted gives S_OK with a null component. Callers therefore have
    // to test the output as well as the status.
    if (!rerooted) return S_OK;
    KyrListValKyrBaseUnknown_var path;
    rerooted->GetPath(path);
    if (path.Size() == 0) {
        // With no instance left, the target sits directly in the reference. A publication is then
        // replaced by the descriptor it unfolds to; any other target goes on with its empty path.
        if (KyrAnnObjectDescriptorToolbox::IsPublication(rerooted.get())) {
            PLMIOmbVirtualObjectDescriptor_var unfolded;
            KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(rerooted.get(), unfolded);
            KYR_FAIL_ON_NULL(unfolded);
            rerooted = unfolded;
        }
    } else {
        KYR_FAIL_ON_STATUS(rerooted->ClearSetting(0));
        KyrListValKyrBaseUnknown_var first;
        // Everything below the first instance is cut off: i2, i3 becomes i2 alone.
        first.Append(path[1]);
        KYR_FAIL_ON_STATUS(rerooted->SetPath(first));
    }
    KYR_FAIL_ON_STATUS(rerooted->ClearLeafObject());
    component = rerooted;
    return S_OK;
}

// Builds the list of components without duplicates, in the order in which they first appear.
// Targets in i1, i1 and i2 give two entries, so positions in the result do not follow positions in
// the targets. In strict mode a null target or a target without component ends the call with
// E_UNEXPECTED; otherwise null targets are skipped and a missing component enters the list as
// null.
HRESULT KyrAnnHvzToolbox::UniqueComponents(KyrIPLMNavReference* reference,
                                           const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets, bool strict,
                                           std::vector<PLMIOmbVirtualObjectDescriptor_var>& components) {
    components.clear();
    for (int i = 1; i <= targets.Size(); ++i) {
        PLMIOmbVirtualObjectDescriptor* target = targets[i];
        if (!target) {
            // Called for its report alone; the pointer is already known to be null.
            KyrCheckPointer(target, KYR_CHECK_NULL_HANDLER);
            if (strict) return E_UNEXPECTED;
            continue;
        }
        PLMIOmbVirtualObjectDescriptor_var component;
        HRESULT hr = GetComponentDescriptor(target, reference, component);
        KYR_FAIL_ON_STATUS(hr);
        if (strict) KYR_FAIL_ON_NULL(component);
        bool known = false;
        // A null component equals nothing here, so several of them can end up in the list. Callers
        // that do not ask for strict mode must expect null entries.
        for (const PLMIOmbVirtualObjectDescriptor_var& kept : components)
            if (kept && component && kept->Compare(component.get()) == 0) known = true;
        if (!known) components.push_back(component);
    }
    return S_OK;
}

// Makes a link object and links the distinct components of the targets to it. The output is set at
// the very end, so it stays null on every failing return.
HRESULT KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference* reference,
                                    const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets,
                                    KyrBaseUnknown_var& linkObject) {
    linkObject = nullptr;
    KyrIHvzAssemblyManager_var manager(reference);
    KYR_FAIL_ON_NULL(manager);
    KyrBaseUnknown_var made;
    manager->CreateLinkObject(made, 0);
    KYR_FAIL_ON_NULL(made);
    KyrIHvzAssemblyBase_var assembly(made.get());
    // Serves as a check that the new object also offers this interface, which RetrieveHvz and
    // CreateHvq rely on; nothing is called through it here.
    KyrIHvzBase_var base(made.get());
    KYR_FAIL_ON_NULL(assembly);
    KYR_FAIL_ON_NULL(base);
    std::vector<PLMIOmbVirtualObjectDescriptor_var> components;
    HRESULT hr = UniqueComponents(reference, targets, false, components);
    if (FAILED(hr)) return hr;
    for (const PLMIOmbVirtualObjectDescriptor_var& component : components) {
        if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) continue;
        KyrIPrdLinkableObjectMediator_var mediator;
        KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2PrdLinkableObjectMediator(component.get(),
                                                                                                mediator);
        // A skipped entry leaves no gap: the next linked product follows the last one set.
        int count = 0;
        assembly->GetLinkedProductCount(count);
        assembly->SetLinkedProduct(count + 1, mediator.get());
    }
    linkObject = made;
    return S_OK;
}

// Looks for an existing link object whose linked products are the components of the targets,
// regardless of order. S_FALSE with a null output means that none was found. Since SUCCEEDED also
// accepts S_FALSE, callers must compare with S_OK or test the output.
HRESULT KyrAnnHvzToolbox::RetrieveHvz(KyrIPLMNavReference* reference,
                                      const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets,
                                      KyrBaseUnknown_var& linkObject) {
    linkObject = nullptr;
    KYR_FAIL_ON_NULL(reference);
    KyrIHvzAssemblyManager_var manager(reference);
    KYR_FAIL_ON_NULL(manager);
    KyrHvzIterator_var list;
    HRESULT hr = manager->ListLinkObjects(list, 1);
    KYR_FAIL_ON_STATUS(hr);
    KYR_FAIL_ON_NULL(list);
    // Without link objects the targets are not looked at, so a null target gives S_FALSE here and
    // not an error.
    if (list->Count() == 0) return S_FALSE;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> components;
    hr = UniqueComponents(reference, targets, true, components);
    if (FAILED(hr)) return hr;
    KyrBaseUnknown_var candidate;
    // The iteration ends when Next fails; that is the normal end of the list and is not reported.
    while (SUCCEEDED(list->Next(candidate))) {
        KYR_FAIL_ON_NULL(candidate);
        KyrIHvzAssemblyBase_var assembly(candidate.get());
        KYR_FAIL_ON_NULL(assembly);
        KyrIHvzBase_var base(candidate.get());
        // A candidate without this interface, or whose editability cannot be asked, is passed
        // over. A missing assembly interface or an unreadable linked product, by contrast, ends
        // the whole search with E_UNEXPECTED.
        if (!base) continue;
        int editable = 0;
        // Only whether the editability can be asked matters here; its value is not examined.
        if (FAILED(KyrPLMEditabilityServices::GetEditabilityStatus(base->GetImpl(), editable))) continue;
        int count = 0;
        assembly->GetLinkedProductCount(count);
        // The number of products is compared before their content, so a link object on A and B is
        // not taken for targets that reduce to A alone. An empty target list matches a link object
        // with no linked product, since the loop below then has nothing to refute.
        if (count != static_cast<int>(components.size())) continue;
        bool matches = true;
        for (int j = 1; j <= count && matches; ++j) {
            KyrIPrdLinkableObjectMediator_var mediator;
            hr = assembly->GetLinkedProduct(j, mediator);
            KYR_FAIL_ON_STATUS(hr);
            KYR_FAIL_ON_NULL(mediator);
            PLMIOmbVirtualObjectDescriptor_var linked;
            KyrAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(mediator.get(),
                                                                                                    linked);
            KYR_FAIL_ON_NULL(linked);
            bool found = false;
            for (const PLMIOmbVirtualObjectDescriptor_var& component : components) {
                KYR_FAIL_ON_NULL(component);
                // Both comparisons must hold: the same component seen in another context does not
                // count as a match.
                if (linked->IsSameComponent(component.get()) && linked->IsSameInContext(component.get())) {
                    found = true;
                    break;
                }
            }
            matches = found;
        }
        if (matches) {
            linkObject = candidate;
            return S_OK;
        }
    }
    return S_FALSE;
}

// Instantiates the startup "AnnAssAnnotationSet" from "KyrAnnotationModeler.feat" in the link
// object. It does not look for a set that is already there; RetrieveAnnAssAnnotationSetFeature
// does that.
HRESULT KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(KyrBaseUnknown* linkObject, KyrIAnnAnnotationSet_var& set) {
    set = nullptr;
    KyrOsmSUHandler handler("AnnAssAnnotationSet", "", "KyrAnnotationModeler.feat");
    KYR_FAIL_ON_STATUS(handler.IsValid() ? S_OK : E_FAIL);
    KyrISpecObject_var startup;
    HRESULT hr = handler.RetrieveSU(startup);
    KYR_FAIL_ON_STATUS(hr);
    KYR_FAIL_ON_NULL(startup);
    KyrIHvzExtend_var extend(linkObject);
    KYR_FAIL_ON_NULL(extend);
    KyrISpecObject_var made;
    extend->InstantiateStartup(startup.get(), made);
    set = KyrIAnnAnnotationSet_var(made.get());
    KYR_FAIL_ON_NULL(set);
    return S_OK;
}

// Expects at most one annotation set in a link object: one gives S_OK, none gives S_FALSE, and
// several are reported and give E_FAIL with a null output.
HRESULT KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(KyrBaseUnknown* linkObject,
                                                             KyrIAnnAnnotationSet_var& set) {
    set = nullptr;
    KYR_FAIL_ON_NULL(linkObject);
    KyrIHvzBase_var base(linkObject);
    KYR_FAIL_ON_NULL(base);
    KyrHvzIterator_var list;
    base->ListFeatures(list, 0, &IID_KyrIAnnAnnotationSet, 0);
    KYR_FAIL_ON_NULL(list);
    if (list->Count() == 1) {
        KyrBaseUnknown_var feature;
        if (FAILED(list->Next(feature))) return S_FALSE;
        set = KyrIAnnAnnotationSet_var(feature.get());
        return S_OK;
    }
    if (list->Count() > 1) {
        KyrReportInternalCheck("", "Failed. Several KyrIAnnAnnotationSet feature in the same Hvz ", kyrCheckSource,
                               __LINE__);
        return E_FAIL;
    }
    return S_FALSE;
}

// The root is made by the same call as an ordinary element; SetRootElement is what turns it into
// the root.
HRESULT KyrAnnHvzToolbox::CreateRootElement(KyrIHvzBase_var linkObject) {
    KYR_FAIL_ON_NULL(linkObject);
    KyrIHvzManager_var manager = KyrCreateHvzManager::CreateManager();
    KYR_FAIL_ON_NULL(manager);
    KyrBaseUnknown_var root;
    manager->CreateAssemblyElement(linkObject.get(), root);
    KYR_FAIL_ON_NULL(root);
    linkObject->SetRootElement(root.get());
    return S_OK;
}

// Makes an element and adds it as a child of the link object's root element, which is created
// first if there is none yet. The output is set after the element has its place in the tree.
HRESULT KyrAnnHvzToolbox::CreateHvq(KyrIHvzAssemblyBase* linkObject, KyrIHvqBase_var& element) {
    element = nullptr;
    KYR_FAIL_ON_NULL(linkObject);
    KyrIHvzManager_var manager = KyrCreateHvzManager::CreateManager();
    KYR_FAIL_ON_NULL(manager);
    KyrIHvzBase_var base(linkObject);
    KYR_FAIL_ON_NULL(base);
    KyrBaseUnknown_var made;
    manager->CreateAssemblyElement(base.get(), made);
    KyrIHvqBase_var created(made.get());
    KYR_FAIL_ON_NULL(created);
    KyrBaseUnknown_var root;
    base->GetRootElement(root);
    if (!root) {
        // The status is not needed: the root is read again, and the check below catches one that
        // is still missing.
        CreateRootElement(base);
        base->GetRootElement(root);
    }
    KyrIHvqBase_var rootElement(root.get());
    if (!KyrCheckPointer(rootElement, "")) return E_UNEXPECTED;
    rootElement->AddChild(created.get());
    element = created;
    return S_OK;
}

// Wraps the target in a list of one. A null target is therefore reported and skipped, and the call
// still returns S_OK.
HRESULT KyrAnnHvzToolbox::AppendLinkedElement(KyrIHvqBase* element, PLMIOmbVirtualObjectDescriptor* target) {
    KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
    targets.Append(target);
    return AppendLinkedElements(element, targets);
}

// Adds one shape per non-null target. Targets are rerooted but not cut to their first instance, so
// a shape can designate something deep inside a component. A failure in the middle leaves the
// shapes appended so far in place.
HRESULT KyrAnnHvzToolbox::AppendLinkedElements(KyrIHvqBase* element,
                                               const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets) {
    KYR_FAIL_ON_NULL(element);
    KyrBaseUnknown_var owner;
    HRESULT hr = element->GetLinkObject(owner);
    KYR_FAIL_ON_STATUS(hr);
    KyrIHvzAssemblyBase_var linkObject(owner.get());
    KYR_FAIL_ON_NULL(linkObject);
    KyrBaseUnknown_var products;
    linkObject->GetProducts(products);
    KyrIPLMNavReference_var reference(products.get());
    KyrIHvzAssemblyManager_var manager = KyrCreateHvzAssemblyManager::CreateAssemblyManager(products.get());
    KYR_FAIL_ON_NULL(manager);
    KYR_FAIL_ON_NULL(reference);
    for (int i = 1; i <= targets.Size(); ++i) {
        PLMIOmbVirtualObjectDescriptor* target = targets[i];
        if (!KyrCheckPointer(target, KYR_CHECK_NULL_HANDLER)) continue;
        PLMIOmbVirtualObjectDescriptor_var rerooted;
        RerootDescriptor(target, reference.get(), rerooted);
        KyrBaseUnknown_var made;
        manager->CreateShapeElement(owner.get(), made);
        KyrIHvrBase_var shape(made.get());
        if (!KyrCheckPointer(made, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(shape, KYR_CHECK_NULL_HANDLER))
            return E_UNEXPECTED;
        element->AppendElement(shape.get());
        KyrIHvrAssemblyBase_var linkables(made.get());
        KyrIPrdLinkableObjectMediator_var mediator;
        KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2PrdLinkableObjectMediator(rerooted.get(),
                                                                                                mediator);
        if (linkables && mediator) linkables->SetLinkableObject(1, mediator.get());
    }
    return S_OK;
}

// Undoes CreateHvq and AppendLinkedElements: shapes are detached and deleted first, then the
// element leaves the root, and the element itself is deleted last.
HRESULT KyrAnnHvzToolbox::DeleteHvq(KyrIHvzAssemblyBase* linkObject, KyrIHvqBase* element) {
    KYR_FAIL_ON_NULL(linkObject);
    KYR_FAIL_ON_NULL(element);
    if (!KyrCheckBool(!element->IsNull(), "")) return E_UNEXPECTED;
    KyrIHvzManager_var manager = KyrCreateHvzManager::CreateManager();
    KYR_FAIL_ON_NULL(manager);
    KyrBaseUnknown_var products;
    HRESULT hr = linkObject->GetProducts(products);
    KYR_FAIL_ON_STATUS(hr);
    KyrIHvzAssemblyManager_var assemblyManager = KyrCreateHvzAssemblyManager::CreateAssemblyManager(products.get());
    KYR_FAIL_ON_NULL(assemblyManager);
    int count = 0;
    element->GetElementCount(count);
    // Runs backwards because a removal shifts the later positions. Of three shapes, removing 3
    // leaves 1 and 2 where they were; going forwards, removing 1 would move the second shape to
    // position 1 and the loop would miss it.
    for (int position = count; position >= 1; --position) {
        KyrBaseUnknown_var shapeElement;
        element->GetElement(position, shapeElement);
        KYR_FAIL_ON_NULL(shapeElement);
        KyrIHvrBase_var shape(shapeElement.get());
        if (!KyrCheckPointer(shape, KYR_CHECK_NULL_HANDLER)) continue;
        KYR_FAIL_ON_STATUS(element->RemoveElement(shape.get()));
        KyrIHvrAssemblyBase_var linkables(shapeElement.get());
        if (!KyrCheckPointer(linkables, KYR_CHECK_NULL_HANDLER)) continue;
        int linkableCount = 0;
        linkables->GetLinkableObjectCount(linkableCount);
        for (int index = linkableCount; index >= 1; --index) linkables->RemoveLinkableObject(index);
        KYR_FAIL_ON_STATUS(assemblyManager->DeleteShapeElement(shapeElement.get()));
    }
    KyrIHvzBase_var base(linkObject);
    KYR_FAIL_ON_NULL(base);
    KyrBaseUnknown_var root;
    base->GetRootElement(root);
    KyrIHvqBase_var rootElement(root.get());
    KYR_FAIL_ON_NULL(rootElement);
    rootElement->RemoveChild(element);
    int children = 0;
    // The status must be tested too: after a failed call the count would still be 0 and a root
    // with children would be deleted. The link object lets go of the root before the root is
    // deleted, and the next CreateHvq makes a new one.
    if (SUCCEEDED(rootElement->GetChildCount(children)) && children == 0) {
        base->ClearRootElement();
        KYR_FAIL_ON_STATUS(manager->DeleteAssemblyElement(root.get()));
    }
    KYR_FAIL_ON_STATUS(manager->DeleteAssemblyElement(element));
    return S_OK;
}

// Detaches the shape from the element without deleting it or its linkable objects, unlike
// DeleteHvq.
HRESULT KyrAnnHvzToolbox::RemoveElement(KyrIHvqBase* element, const KyrIHvrBase* shapeElement) {
    KYR_FAIL_ON_NULL(element);
    KYR_FAIL_ON_NULL(shapeElement);
    return element->RemoveElement(shapeElement);
}
