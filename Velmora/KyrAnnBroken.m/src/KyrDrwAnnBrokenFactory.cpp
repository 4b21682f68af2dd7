/*
 * Makes break features from a legacy dimension, text or dimension system. The two public creations
 * differ in how they reach the element and the container: one starts from an entity and takes the
 * container of its model, the other starts from an annotation component and takes the drawing's
 * container. Both end in Create, which makes the feature, writes its attributes, links it to a
 * copy of the element and sets it in its context. Up to the creation of the feature an error just
 * returns; after it, an error also deletes the feature.
 */
#include "KyrDrwAnnBrokenFactory.h"

#include <memory>
#include <string>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrINewDuplicate.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrvaModel.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenFactory");

namespace {
// The kinds of legacy element by late type: 1 a dimension, 2 a text, 3 a dimension system; 0 for another.
int KindOf(KyrBaseUnknown* plug) {
    // With std::string on the left, == compares the characters; two plain char pointers would
    // compare addresses.
    static const std::string dimension = KyrLgcDimensionType, text = KyrLgcTextType, system = KyrLgcDimSystemType;
    const char* type = plug->GetImpl()->GetLateType();
    // Has to come before the comparisons, since comparing a std::string with a null pointer is
    // undefined.
    if (!type) return 0;
    if (dimension == type) return 1;
    if (text == type) return 2;
    if (system == type) return 3;
    return 0;
}

// The drawing's container of the context container, answering KyrIContainer.
HRESULT DrawingContainer(KyrIDrwAccessContainer* access, KyrBaseUnknown_var& container) {
    void* answered = nullptr;
    HRESULT hr = access->GetDrawingContainer(IID_KyrIContainer, &answered);
    // The void* has to go back to KyrIContainer, the interface asked for, before the conversion to
    // its base: a direct cast to KyrBaseUnknown could give a wrong address.
    container = answered ? KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIContainer*>(answered))) : nullptr;
    return hr;
}
}  // namespace

HRESULT KyrDrwAnnBrokenFactory::ApplyStyle(KyrBaseUnknown*) {
    return S_OK;
}

void KyrDrwAnnBrokenFactory::GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) {
    // The extensions of the break are registered under this same name, so a change here has to be
    // made there too.
    type = "DrwAnnBroken";
    client = "";
    catalogue = "DraftCatalog.feat";
}

HRESULT KyrDrwAnnBrokenFactory::CreateBreakOnLgcEntity(KyrvaEntity* entity, KyrIDrwAnnBroken_var& made) {
    // Cleared first, so that a caller never finds an earlier break in it after an error return.
    made = nullptr;
    if (!KyrCheckPointer(entity, "")) return E_INVALIDARG;
    KyrBaseUnknown* plug = entity->GetPlug();
    if (!KyrCheckPointer(plug, "")) return E_UNEXPECTED;
    KyrIDrwAccessContainer_var access(GetContextContainer().get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container;
    HRESULT hr = access->GetLgcModelContainer(entity, container);
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Both the container and the status are tested: a container that comes with a status other
    // than S_OK is refused too.
    if (!KyrCheckBool(hr == S_OK, "")) return E_UNEXPECTED;
    return Create(plug, 0, container, made);
}

HRESULT KyrDrwAnnBrokenFactory::CreateBreakOnComponent(KyrBaseUnknown* component, KyrIDrwAnnBroken_var& made) {
    made = nullptr;
    if (!KyrCheckPointer(component, "")) return E_INVALIDARG;
    KyrILinkableObject_var element;
    HRESULT hr = KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(component), element);
    if (!KyrCheckBool(hr == S_OK, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown* plug = element->GetImpl();
    // The cast serves as a test only: the element's implementation must be a KyrvaPlug, but Create
    // receives it as a plain KyrBaseUnknown.
    if (!KyrCheckPointer(dynamic_cast<KyrvaPlug*>(plug), "")) return E_UNEXPECTED;
    KyrIDrwAccessContainer_var access(GetContextContainer().get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container;
    hr = DrawingContainer(access, container);
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(hr == S_OK, "")) return E_UNEXPECTED;
    return Create(plug, 1, container, made);
}

HRESULT KyrDrwAnnBrokenFactory::Create(KyrBaseUnknown* plug, int context, KyrBaseUnknown* container,
                                       KyrIDrwAnnBroken_var& made) {
    made = nullptr;
    if (!KyrCheckPointer(plug, "") || !KyrCheckPointer(container, "")) return E_INVALIDARG;
    int kind = KindOf(plug);
    // Kind and duplication interface are tested before the feature exists, so an element of
    // another type leaves nothing to delete.
    if (!KyrCheckBool(kind != 0, "")) return E_INVALIDARG;
    KyrINewDuplicate_var duplicate(plug);
    if (!KyrCheckPointer(duplicate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature = CreateNewFeatInstance();
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // From here a failure takes the new break out of the document again.
    auto fail = [&feature]() {
        KyrAnnModelToolbox::DeleteSpec(feature);
        return E_UNEXPECTED;
    };
    if (!KyrCheckBool(KyrDrwAnnComponentServices::SetCurrentVersionNumber(feature) == S_OK, "")) return fail();
    KyrISpecAttrAccess_var access(feature.get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return fail();
    // Stores 1, 2 or 3 from KindOf. The visualisation reads the type back to choose the
    // representation, so the numbers must agree in both places.
    access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwAnnBrokenDrwAnnBrokenType(), kind);
    if (!KyrCheckBool(context < 2, "")) return fail();
    KyrIProperty_var properties(feature.get());
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return fail();
    // Stores 0 for a break made on an entity and 1 for one made on a component.
    properties->SetShortProperty("Context", static_cast<unsigned short>(context != 0));

    // The break keeps its own copy of the element; a duplication giving nothing leaves it without.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> copies(duplicate->Duplicate(KyrBaseUnknown_var(container)));
    // The list counts from 1, so [1] is the first copy; further copies are not linked. A null or
    // empty list skips the link and the creation goes on.
    if (copies && copies->Size() > 0)
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(feature.get()),
                                                 KyrILinkableObject_var((*copies)[1].get()));
    if (!KyrCheckBool(SetInContext(feature, 1) == S_OK, "")) return fail();
    // Set only after the other steps have succeeded, so the early failures leave it null.
    made = KyrIDrwAnnBroken_var(feature.get());
    if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return fail();
    return S_OK;
}
