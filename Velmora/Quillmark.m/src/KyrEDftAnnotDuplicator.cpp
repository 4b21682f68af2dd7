/*
 * Duplicates annotations in a view by extracting them from the view's feature container and
 * pasting them onto the view's path. Both public methods find the container through PastableOf,
 * collect their objects, let CopyAndPaste make the round trip, and resolve each pasted path to its
 * leaf with ImplementationOf. The copy-and-paste type is shared by the whole process, so
 * CopyPasteScope changes it only for that trip. Annotations are handed out with an added
 * reference, which the caller has to release.
 */
#include "KyrEDftAnnotDuplicator.h"

#include <memory>

#include "KyrCCP_global_services.h"
#include "KyrDbiCCPToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrFormat.h"
#include "KyrICutAndPastable.h"
#include "KyrIDimCst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIGraphicProperties.h"
#include "KyrIPathAccess.h"
#include "KyrISketchElement.h"
#include "KyrISpecObject.h"
#include "KyrITTRS.h"
#include "KyrInternalCheck.h"
#include "KyrPathElement.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDftAnnotDuplicator");

KyrImplementExtension(KyrEDftAnnotDuplicator, CodeExtension, KyrBaseUnknown, "View", "ViewTlv");

namespace {
const char* const kFormatName = "KyrDrwCont";

// The copy and paste of the view's feature container, or null.
KyrICutAndPastable_var PastableOf(KyrBaseUnknown* view, KyrBaseUnknown_var& container) {
    KyrISpecObject_var feature(view);
    if (!feature) return nullptr;
    // The container goes back to the caller as well, because CopyAndPaste needs it to look up the
    // native format.
    container = KyrAdopt(feature->GetFeatContainer());
    return KyrICutAndPastable_var(container.get());
}

// For the time of one copy and paste: the format name registered (made here when none is, and destroyed at the
// end) and the process-wide copy-and-paste type at 3, put back however the call ends.
class CopyPasteScope {
public:
    CopyPasteScope() {
        if (!KyrFormat::GetRegisteredFormat(kFormatName)) _made = std::make_unique<KyrFormat>(kFormatName);
    }
    ~CopyPasteScope() { Restore(); }
    void Enter() {
        // The current type must be read before it is replaced; _entered records that there is a
        // value to put back.
        _saved = KyrCCP_global_services::GetCCPType();
        _entered = true;
        KyrCCP_global_services::SetCCPType(3);
    }
    void Restore() {
        // Makes a second call do nothing: after the explicit Restore in CopyAndPaste, the
        // destructor must not set the type again, as it may have changed since.
        if (!_entered) return;
        _entered = false;
        KyrCCP_global_services::SetCCPType(_saved);
    }

private:
    std::unique_ptr<KyrFormat> _made;
    int _saved = 0;
    bool _entered = false;
};

// Extracts the objects from the container and pastes them onto the view's path, without those of the
// technological-result kind; the pasted objects (a new list the caller deletes), or null.
std::unique_ptr<KyrListValKyrBaseUnknown_var> CopyAndPaste(KyrBaseUnknown* view, KyrICutAndPastable* pastable,
                                                          KyrBaseUnknown* container,
                                                          KyrListValKyrBaseUnknown_var& objects,
                                                          const KyrFormat* format) {
    // The scope comes first, so the format name is registered before the native format is looked
    // up; the type changes only after that lookup.
    CopyPasteScope scope;
    const KyrFormat* used = format ? format : KyrDbiCCPToolbox::GetContainerNativeFormat(container);
    scope.Enter();
    // The extracted list is owned here and deleted on return. The pasted copies come from copySet,
    // which holds its own handlers.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> extracted(pastable->Extract(objects, used));
    if (!extracted) return nullptr;
    KyrListValKyrBaseUnknown_var copySet;
    for (const KyrBaseUnknown_var& object : *extracted)
        if (!KyrITTRS_var(object.get())) copySet.Append(object);
    KyrIPathAccess_var access(view);
    // The early returns from here on rely on the scope's destructor to put the copy-and-paste type
    // back.
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrPathElement* path = access->GetPath();
    if (!KyrCheckPointer(path, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrListValKyrBaseUnknown_var target;
    target.Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(path)));
    // Gives up the reference that came with GetPath. It has to follow the append, whose handler
    // keeps the path alive for the paste.
    path->Release();
    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted(pastable->Paste(copySet, &target, used));
    scope.Restore();
    return pasted;
}

// The object a pasted path element stands for, or null for anything that is no path element.
KyrBaseUnknown* ImplementationOf(KyrBaseUnknown* pasted) {
    // The kind is tested on the pasted object, but the cast needs its implementation; a failed
    // cast gives null as well.
    if (!pasted || !pasted->IsAKindOf("KyrPathElement")) return nullptr;
    auto* path = dynamic_cast<KyrPathElement*>(pasted->GetImpl());
    return path ? path->GetLeaf() : nullptr;
}
}  // namespace

HRESULT KyrEDftAnnotDuplicator::DuplicateAnnotation(KyrBaseUnknown* annotation, KyrIDftAnnotation** result,
                                                    const KyrFormat* format) {
    if (!annotation || !result) return E_INVALIDARG;
    *result = nullptr;
    KyrBaseUnknown_var container;
    KyrICutAndPastable_var pastable = PastableOf(GetImpl(), container);
    if (!pastable) return E_FAIL;

    // A dimension driven by sketch geometry takes that geometry along, first.
    KyrListValKyrBaseUnknown_var objects;
    bool withSketch = false;
    if (KyrIDrwDimDimension_var dimension{annotation}) {
        KyrBaseUnknown* held = nullptr;
        dimension->GetConstraintOrParameter(held);
        // KyrAdopt takes over the raw pointer, so it needs no release of its own, also when it
        // turns out to be no constraint.
        KyrBaseUnknown_var constraintElement = KyrAdopt(held);
        if (KyrIDimCst_var constraint{constraintElement.get()}) {
            // Set for any dimension constraint, even if none of its elements proves to be a sketch
            // element; the loop below then simply runs through the whole pasted list.
            withSketch = true;
            KyrBaseUnknown_var elements[3];
            constraint->GetDimCstElements(elements[0], elements[1], elements[2], nullptr);
            // Empty slots and elements outside a sketch are left out. With two sketch elements,
            // the list becomes those two followed by the annotation.
            for (const KyrBaseUnknown_var& element : elements)
                if (KyrISketchElement_var(element.get())) objects.Append(element);
        }
    }
    objects.Append(KyrBaseUnknown_var(annotation));

    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted =
        CopyAndPaste(GetImpl(), pastable.get(), container.get(), objects, format);
    if (!pasted) return E_FAIL;
    for (const KyrBaseUnknown_var& object : *pasted) {
        KyrBaseUnknown* implementation = ImplementationOf(object.get());
        if (!implementation) continue;
        // The first pasted annotation becomes the result. Once it is set, later objects go
        // straight to the sketch test.
        if (!*result) {
            KyrIDftAnnotation_var found(implementation);
            if (found) {
                *result = found.get();
                (*result)->AddRef();
                // Without sketch geometry the work ends here. With it the loop goes on, since
                // copied sketch elements may stand before or after the annotation.
                if (!withSketch) break;
                continue;
            }
        }
        if (!withSketch || !KyrISketchElement_var(implementation)) continue;
        // This acts on the copies, because the implementation comes from the pasted list; the
        // original sketch elements keep their properties.
        if (KyrIGraphicProperties_var properties{implementation}) properties->SetGraphicProperty(0);
    }
    return *result ? S_OK : E_FAIL;
}

HRESULT KyrEDftAnnotDuplicator::DuplicateAnnotations(const KyrRawCollPV& annotations, KyrRawCollPV& results,
                                                     const KyrFormat* format) {
    KyrBaseUnknown_var container;
    KyrICutAndPastable_var pastable = PastableOf(GetImpl(), container);
    if (!pastable) return E_FAIL;
    KyrListValKyrBaseUnknown_var objects;
    // The collection counts from 1, and null entries are skipped. Unlike the single duplication, a
    // dimension brings no sketch geometry along here.
    for (int i = 1; i <= annotations.Size(); ++i)
        if (annotations[i]) objects.Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(annotations[i])));

    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted =
        CopyAndPaste(GetImpl(), pastable.get(), container.get(), objects, format);
    if (!pasted) return E_FAIL;
    bool appended = false;
    // Results follow the order of the pasted list and leave out what is no annotation, so a
    // position in results need not match the one in annotations.
    for (const KyrBaseUnknown_var& object : *pasted) {
        KyrIDftAnnotation_var found(ImplementationOf(object.get()));
        if (!found) continue;
        // The collection stores bare pointers that count no references, so each annotation gets
        // one here before found lets go of its own.
        found->AddRef();
        results.Append(static_cast<void*>(found.get()));
        appended = true;
    }
    // Results is added to and not cleared, so success means that this call appended at least one
    // annotation, whatever the collection held before.
    return appended ? S_OK : E_FAIL;
}
