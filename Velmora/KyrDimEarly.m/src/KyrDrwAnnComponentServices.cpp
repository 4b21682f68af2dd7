/*
 * Manages the link from an annotation component to its legacy element, and the version number of
 * annotation objects. The link is one attribute, found through LinkKey, which setting, destroying
 * and duplicating reach by the component's attribute access, while reading and unsetting are
 * passed to KyrDrwOldDimServices. Duplication copies the element into the drawing's legacy
 * container, links the target to the copy and then builds the feature. If the copied dimension
 * fails its description check, the copy is destroyed and the link cleared again.
 */
#include "KyrDrwAnnComponentServices.h"

#include <memory>

#include "KyrAnnVersionServices.h"
#include "KyrDimStoredWrites.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrDrwEarlyServices.h"
#include "KyrDrwOldDimServices.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIEarlySpec.h"
#include "KyrILgcDimension.h"
#include "KyrILgcDimensionSystem.h"
#include "KyrILgcText.h"
#include "KyrINewDuplicate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecClipSource.h"
#include "KyrvaModel.h"
#include "LifeCycleObject.h"

KyrCheckSource("Velmora\\KyrDimEarly.m\\src\\KyrDrwAnnComponentServices");

namespace {
// A handle is empty when the element lacks the interface, so answering one of the three is enough.
// DestroyLgcObject removes elements of the first two kinds only.
bool IsLegacyElement(KyrBaseUnknown* element) {
    return KyrILgcDimension_var(element) || KyrILgcText_var(element) || KyrILgcDimensionSystem_var(element);
}

KyrISpecAttrKey* LinkKey() {
    return KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt();
}

// The attribute access of the component's feature; a failed check when it has none.
KyrISpecAttrAccess_var AccessOf(KyrBaseUnknown* component) {
    KyrISpecAttrAccess_var access(component);
    if (!access) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
    return access;
}
}  // namespace

HRESULT KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var component,
                                                 KyrILinkableObject_var& element) {
    return KyrDrwOldDimServices::GetLgcObject(KyrISpecObject_var(component.get()), element);
}

HRESULT KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var component,
                                                 KyrILinkableObject_var element) {
    // A null element is refused, so this method cannot clear a link; UnsetLinkToLgcObject does
    // that.
    if (!element) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (!KyrCheckBool(IsLegacyElement(element), "Input Lgc element is not supported")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access = AccessOf(component);
    if (!access) return E_UNEXPECTED;
    // A feature that does not define the link attribute gets a plain failure, without an internal
    // check report.
    if (!access->IsDefined(LinkKey())) return E_FAIL;
    return access->SetLink(LinkKey(), element);
}

HRESULT KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var component) {
    return KyrDrwOldDimServices::UnsetLinkToLgcObject(KyrISpecObject_var(component.get()));
}

HRESULT KyrDrwAnnComponentServices::GetVersionNumber(KyrBaseUnknown* object, int& version) {
    return KyrAnnVersionServices::GetVersionNumber(object, version);
}

HRESULT KyrDrwAnnComponentServices::SetVersionNumber(KyrBaseUnknown* object, int version) {
    // Any number other than these two is refused before anything is written.
    if (!KyrCheckBool(version == 51304 || version == KyrAnnConfiguration::GetCurrentAnnVersion(), ""))
        return E_UNEXPECTED;
    // A dimension keeps its version in the style block of its early object.
    KyrIEarlySpec_var early(object);
    // The object may be an early object itself; if it is not, a dimension leads to its own.
    if (!early && KyrIDrwDimDimension_var(object)) {
        early = KyrDrwEarlyServices::GetDimensionEarly(object);
        if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    }
    if (early) {
        // The slot number given to SetInt counts within the selected block, so the selection has
        // to come first.
        early->SelectBlock("DimStyle");
        // A build may keep the style version: it is told of the write.
        KyrDimStoredWrites::Written();
        // The write's own status: an early object without the style block keeps no version.
        return early->SetInt(version, 1);
    }
    // Reached by objects that are neither early objects nor dimensions.
    return KyrDrwAnnotVersioningToolbox::SetVersionNumber(object, version);
}

HRESULT KyrDrwAnnComponentServices::SetCurrentVersionNumber(KyrBaseUnknown* object) {
    return SetVersionNumber(object, KyrAnnConfiguration::GetCurrentAnnVersion());
}

// Removes the linked element and clears the link. A component without a linked element still gets
// S_OK, as long as it has an attribute access. An element without a life cycle ends the call
// early, with the link still set.
HRESULT KyrDrwAnnComponentServices::DestroyLgcObject(KyrIDrwAnnotationComponent_var component, int flag) {
    KyrISpecAttrAccess_var linkAccess(component.get());
    // The link is read only when it is defined and has a value. The handle adopts the reference
    // that GetLink hands out, so it is released here.
    KyrBaseUnknown_var linked = linkAccess && linkAccess->IsDefined(LinkKey()) && linkAccess->IsValuated(LinkKey())
                                    ? KyrAdopt(linkAccess->GetLink(LinkKey()))
                                    : nullptr;
    // This access is dropped before the removal, and a new one is taken afterwards to clear the
    // link.
    linkAccess = nullptr;
    if (linked) {
        if (!KyrILgcDimension_var(linked.get()) && !KyrILgcText_var(linked.get())) {
            // A dimension system is left in place; the link is still cleared.
            KyrReportInternalCheck("", "Referenced Lgc element is not supported", kyrCheckSource, __LINE__);
        } else {
            LifeCycleObject_var lifeCycle(linked.get());
            if (!lifeCycle) {
                KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
                return E_UNEXPECTED;
            }
            // The model is looked up while the element still exists, because it is needed for the
            // validation after the removal.
            KyrvaEntity* entity = KyrvaPlug::GetEntity(linked.get());
            KyrvaModel* model = entity ? entity->GetModel() : nullptr;
            lifeCycle->remove(flag);
            if (flag && model) model->Validate();
        }
    }
    KyrISpecAttrAccess_var access = AccessOf(component);
    component = nullptr;
    if (!access) return E_UNEXPECTED;
    access->UnsetAttributeValue(LinkKey());
    return S_OK;
}

// Gives the target its own copy of the source's element. S_FALSE means the drawing is a clip
// source and nothing was done; S_OK is also the answer when the source has no element. E_FAIL
// means that no copy was made or that its descriptions do not fit the drawing's standard.
HRESULT KyrDrwAnnComponentServices::DuplicateLgcObject(KyrIDrwAnnotationComponent_var source,
                                                       KyrIDrwAnnotationComponent_var target,
                                                       unsigned char destroyFirst, unsigned char unsetOnFailure,
                                                       unsigned char rebuildDimension) {
    constexpr int kReducedUpdate = 22;
    // Without a target the source is relinked to a copy of its own element.
    if (!target) target = source;
    KyrISpecObject_var sourceFeature(source.get());
    if (!KyrCheckPointer(sourceFeature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!AccessOf(source.get()) || !KyrCheckPointer(LinkKey(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var targetFeature(target.get());
    if (!KyrCheckPointer(targetFeature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrAccess_var targetAccess = AccessOf(target.get());
    if (!targetAccess) return E_UNEXPECTED;
    KyrISpecAttrKey* key = LinkKey();
    if (!KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrBaseUnknown_var container = KyrAdopt(targetFeature->GetFeatContainer());
    KyrIDrwAccessContainer_var drawing(container.get());
    if (!KyrCheckPointer(drawing.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIContainer_var asContainer(drawing.get());
    // This test comes before the duplication, so a clip source is left unchanged.
    if (asContainer && (KyrSpecIsClipSource(asContainer.get()) || KyrSpecIsLightClipSource(asContainer.get())))
        return S_FALSE;

    KyrILinkableObject_var element;
    GetLgcObject(source, element);
    // The handle decides, not the status of the read: a read that leaves it empty ends here with
    // S_OK.
    if (!element) return S_OK;
    KyrvaEntity* entity = KyrvaPlug::GetEntity(element.get());
    if (!KyrCheckPointer(entity, "")) return E_UNEXPECTED;
    KyrINewDuplicate_var duplicate(entity->GetPlug());
    if (!KyrCheckPointer(duplicate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* answered = nullptr;
    // The container comes back through an untyped pointer, so the cast below must name the same
    // interface as the identifier passed here.
    drawing->GetLgcContainer(IID_KyrIContainer, &answered);
    KyrBaseUnknown_var legacyContainer = KyrAdopt(static_cast<KyrIContainer*>(answered));
    if (!KyrCheckPointer(legacyContainer.get(), "")) return E_UNEXPECTED;

    // The duplication's list is the caller's: it goes on every way out.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> made(duplicate->Duplicate(legacyContainer));
    // The list counts from 1, so the copy is its first entry; an empty or absent list gives no
    // copy.
    KyrILinkableObject_var copy = made && made->Size() >= 1 ? KyrILinkableObject_var((*made)[1].get()) : nullptr;
    if (!copy) {
        // The target's former element has not been touched yet, so without unsetOnFailure the old
        // link stays as it was.
        if (unsetOnFailure) targetAccess->UnsetAttributeValue(key);
        return E_FAIL;
    }
    // The former element is destroyed only once a copy exists. When target and source are the
    // same, this removes the element that was just copied, so it must not be used below.
    if (destroyFirst) DestroyLgcObject(target, 1);
    if (!KyrCheckBool(SUCCEEDED(targetAccess->SetLink(key, copy)), "")) return E_UNEXPECTED;

    if (KyrIDrwDimDimensionMdl_var model{targetFeature.get()}) {
        // No standard is passed, so the check looks up the one of the drawing that holds the
        // target. On failure the new copy goes, but an element destroyed above is not brought
        // back.
        if (FAILED(KyrDrwDimCCPServices::CheckDescriptions(targetFeature.get(), nullptr))) {
            DestroyLgcObject(target, 1);
            targetAccess->UnsetAttributeValue(key);
            return E_FAIL;
        }
        // The caller can leave out the rebuild of a dimension; other components are built in every
        // case.
        if (rebuildDimension) model->Build(kReducedUpdate);
        return S_OK;
    }
    targetFeature->Build();
    return S_OK;
}

// Unlinks a copied feature from its legacy element. The update runs even if the unlinking fails,
// and the status returned is that of the unlinking.
HRESULT KyrDrwAnnComponentServices::AdjustForCopy(KyrISpecObject_var feature) {
    if (!feature) return E_FAIL;
    const HRESULT status = UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(feature.get()));
    feature->Update(nullptr);
    return status;
}
