/*
 * Finds the object a dimension is tied to and reads or changes whether the dimension drives its
 * geometry. The search goes from the linked constraint to the view's drafting context, then to the
 * stored generation data and last to a link attribute, stopping at the first object found. While a
 * BuildScope is open, the first result is kept on the dimension and shared by later calls; the
 * outermost scope releases it. The driving methods work through the constraint handler and the
 * driving services, and a driving value can be read or written only while the handler reports the
 * constrained mode.
 */
#include <cmath>

#include "KyrDrwDimDimension.h"
#include "KyrDocumentServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIConnection.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrPnx.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObjectName.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension");

// From this style version on a generated dimension asks its view's drafting context for its constraint.
constexpr int kGeneratedFromContextVersion = 51800;
constexpr int kGeneratedCreationType = 6;
// SetDriving writes this mode and IsDriving looks for it; any other mode reads as not driving.
constexpr int kConstrainedMode = 2;
constexpr int kMeasuredMode = 1;

// Hands the object to the caller as its base component; the status of the query.
HRESULT HandOver(KyrBaseUnknown* object, KyrBaseUnknown*& holder) {
    // The query adds a reference, so the caller owns what it receives in the holder and has to
    // release it.
    return object->QueryInterface(CLSID_KyrBaseUnknown, reinterpret_cast<void**>(&holder));
}

// Whether the storage environment is one of the data-management kinds whose documents are not loaded on a read.
bool IsDataManagement(KyrBaseUnknown* environment) {
    if (!environment) return false;
    // The kind is tested on the implementation object, not on the interface pointer received.
    KyrBaseUnknown* impl = environment->GetImpl();
    return impl->IsAKindOf("Pdmx1") || impl->IsAKindOf("Vaultra5");
}
}  // namespace

KyrDrwDimDimension::BuildScope::BuildScope(KyrDrwDimDimension* dimension) : _dimension(dimension) {
    // Scopes may nest, so they are counted. A null dimension is accepted and makes the scope do
    // nothing.
    if (_dimension) ++_dimension->_buildDepth;
}

KyrDrwDimDimension::BuildScope::~BuildScope() {
    // Only the outermost scope clears the kept results: with two open, the first to close takes
    // the depth from 2 to 1 and leaves them alone.
    if (!_dimension || --_dimension->_buildDepth > 0) return;
    // The members are reset before the release, so that code run by the release cannot find a
    // pointer that is about to die. The kept dimension type is dropped too, and GetDimType reads
    // it afresh.
    KyrBaseUnknown* held = _dimension->_buildHolder;
    _dimension->_buildHolder = nullptr;
    _dimension->_buildFound = false;
    _dimension->_buildTypeKept = false;
    if (held) held->Release();
}

// Outside a build each call searches again. Inside one, geometry tied to the dimension after the
// first call is not seen until the scope closes.
HRESULT KyrDrwDimDimension::GetConstraintOrParameter(KyrBaseUnknown*& holder) {
    if (_buildDepth == 0) return FindConstraintOrParameter(holder);
    // Checked here as well, because the search below fills the kept holder and never sees the
    // caller's.
    if (!KyrCheckBool(holder == nullptr, "")) return E_UNEXPECTED;
    if (!_buildFound) {
        _buildStatus = FindConstraintOrParameter(_buildHolder);
        // Set whatever the status, so a search that failed or found nothing is not repeated within
        // the build.
        _buildFound = true;
    }
    if (_buildHolder) {
        // The dimension keeps its own reference and the caller gets another one, which it releases
        // separately.
        _buildHolder->AddRef();
        holder = _buildHolder;
    }
    return _buildStatus;
}

// The holder must come in null and is filled with an owned reference. Callers should test the
// holder as well as the status, since the status can come from a step that succeeded without
// giving an object.
HRESULT KyrDrwDimDimension::FindConstraintOrParameter(KyrBaseUnknown*& holder) {
    if (!KyrCheckBool(holder == nullptr, "")) return E_UNEXPECTED;
    KyrIDrwDimDimension* self = this;
    KyrISpecObject_var feature(self);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnEltInContext_var inContext(self);
    if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(self);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDrwDimMdl_var drwModel(model.get());
    if (!KyrCheckPointer(drwModel.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnDimensionModel_var attributes(self);
    if (!KyrCheckPointer(attributes.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The constraint the dimension is tied to wins.
    KyrISpecObject* linked = nullptr;
    const HRESULT read = attributes->GetConstraint(linked);
    KyrISpecObject_var constraint = KyrAdopt(linked);
    // A failed read ends the search, whereas a successful read without a constraint goes on to the
    // next source.
    if (!KyrCheckBool(SUCCEEDED(read), "")) return E_UNEXPECTED;
    if (constraint) return HandOver(constraint.get(), holder);

    // A generated dimension of a recent style asks the drafting context of its view.
    const int version = model->GetDimStyleVersion();
    // Both conditions are needed: version 51799 skips this step, and so does 51800 with another
    // creation type. Whatever is missing inside the block only leads on to the stored data.
    if (version >= kGeneratedFromContextVersion && model->GetCreationType() == kGeneratedCreationType) {
        KyrIDftGenDimInfo* taken = nullptr;
        drwModel->GetGenDimInfo(taken);
        KyrIDftGenDimInfo_var info = KyrAdopt(taken);
        KyrIAnn2DPresentationContext_var view;
        if (info && SUCCEEDED(inContext->GetPresentationContext(view)) && view) {
            KyrIAnnDraftingContext_var context(view.get());
            KyrBaseUnknown_var found;
            if (context && SUCCEEDED(context->GetGenDimData(info, version, found)) && found)
                return HandOver(found.get(), holder);
        }
    }

    HRESULT status = E_FAIL;
    // Becomes true when the generation data can name a generating element; the link attribute is
    // then read without examining its target document.
    bool readable = false;
    KyrIDftGenDimInfo* taken = nullptr;
    const HRESULT infoRead = drwModel->GetGenDimInfo(taken);
    KyrIDftGenDimInfo_var info = KyrAdopt(taken);
    if (SUCCEEDED(infoRead) && info) {
        KyrBaseUnknown_var stored;
        status = info->GetFirstStoredObject(stored);
        if (stored) {
            status = HandOver(stored.get(), holder);
            // The stored object may be a connector, in which case the holder is switched to the
            // shape behind it.
            ResolveShapeConnector(holder);
        } else {
            KyrBaseUnknown_var first;
            info->GetGeneratingElements(first, nullptr);
            readable = first != nullptr;
        }
    }
    // The holder decides here, not the status, which may be a success without an object.
    if (holder) return status;

    KyrISpecAttrAccess_var access(self);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimCstOrParameter"));
    // Without the attribute the answer is that of the stored data step, or E_FAIL if there was no
    // such data.
    if (!key) return status;
    const int kind = access->GetType(key);
    if (kind == KyrSpecKindParameter) {
        KyrBaseUnknown_var object;
        if (KyrPnx_GetSpecObject(access.get(), key.get(), object, 0) && object) status = HandOver(object.get(), holder);
    } else if (kind == KyrSpecKindLink || kind == KyrSpecKindComponent) {
        // The target is checked before the link is followed. If it is refused, the holder stays
        // null and the earlier status is returned.
        if (readable || IsLinkTargetResolvable(feature, key.get())) {
            KyrISpecObject_var object = KyrAdopt(access->GetSpecObject(key, 0));
            if (object) {
                status = HandOver(object.get(), holder);
                ResolveShapeConnector(holder);
            }
        }
    } else {
        // Any other attribute kind is reported but does not change the status.
        KyrReportInternalCheck("", "Unexpected link type", kyrCheckSource, __LINE__);
    }
    return status;
}

// Decides from the target's name and document identifier, without reading the linked object. A
// name or identifier that cannot be obtained answers 0.
unsigned char KyrDrwDimDimension::IsLinkTargetResolvable(const KyrISpecObject_var& feature, KyrISpecAttrKey* key) {
    KyrUnicodeString name;
    if (FAILED(GetSpecObjectName(feature, key, 0, name))) return 0;
    KyrDocId* made = nullptr;
    if (FAILED(KyrCreateDocIdFromNameB(name, made)) || !made) return 0;
    KyrSmartPtr<KyrDocId> id = KyrAdopt(made);
    KyrBaseUnknown* loaded = nullptr;
    if (SUCCEEDED(KyrDocumentServices::GetDocumentInSession(id.get(), loaded))) {
        // Adopted only to release the reference: a document already in session is enough for a
        // yes, whatever its type or storage.
        KyrBaseUnknown_var document = KyrAdopt(loaded);
        return 1;
    }
    KyrUnicodeString type;
    const HRESULT typeRead = id->GetType(type);
    // The storage is asked only if the type is unreadable, empty or "KyrProduct"; any other type
    // answers 1. An environment that cannot be read also answers 1.
    if (FAILED(typeRead) || type == "KyrProduct" || type.IsEmpty()) {
        KyrBaseUnknown* taken = nullptr;
        const HRESULT environmentRead = id->GetStorageEnvironment(taken);
        KyrBaseUnknown_var environment = KyrAdopt(taken);
        if (SUCCEEDED(environmentRead) && IsDataManagement(environment.get())) return 0;
    }
    return 1;
}

// Replaces a connector by its shape in the caller's own pointer. If any step finds nothing, the
// pointer and its reference stay as they were.
void KyrDrwDimDimension::ResolveShapeConnector(KyrBaseUnknown*& object) {
    if (!object) return;
    KyrIConnection_var connection(object);
    KyrISpecObject_var connectionFeature(object);
    if (!connection || !connectionFeature) return;
    KyrISpecAttrAccess_var access(connectionFeature.get());
    if (!access) return;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("_ShapeConnector"));
    if (!key) return;
    KyrISpecObject_var shape = KyrAdopt(access->GetSpecObject(key, 0));
    if (!shape) return;
    KyrBaseUnknown* replaced = nullptr;
    if (FAILED(HandOver(shape.get(), replaced)) || !replaced) return;
    // The old reference is given up only once the new one is held, so a failure above never leaves
    // the caller without an object.
    object->Release();
    object = replaced;
}

unsigned char KyrDrwDimDimension::CanBeDriving() {
    KyrIDrwDimDimension* self = this;
    KyrIDrivingDimServices_var services(self);
    if (!KyrCheckPointer(services.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    KyrIDrwDimDimensionMdl_var model(self);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    int breakGap = 0;
    model->GetAddBreakGap(breakGap);
    // A break gap rules out driving before the services are asked; SetDriving applies the same
    // rule when switching on.
    if (breakGap != 0) return 0;
    return services->CanDrive() ? 1 : 0;
}

// A refusal of the handler is answered: a change it did not make must not read as done.
HRESULT KyrDrwDimDimension::SetDriving(unsigned char driving) {
    KyrIDrwDimDimension* self = this;
    KyrIAnnDimConstraintGeomHandler_var handler(self);
    if (!handler) return E_FAIL;
    KyrIDrivingDimServices_var services(self);
    if (!KyrCheckPointer(services.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(self);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int breakGap = 0;
    model->GetAddBreakGap(breakGap);
    int mode = kMeasuredMode;
    if (driving) {
        // These conditions apply only to switching on. Going back to the measured mode is possible
        // with a break gap or when the services cannot drive.
        if (breakGap != 0 || !services->CanDrive()) return E_FAIL;
        mode = kConstrainedMode;
    }
    const HRESULT set = handler->SetConstraintMode(mode);
    // Any success code of the handler is reduced to S_OK.
    return FAILED(set) ? set : S_OK;
}

HRESULT KyrDrwDimDimension::IsDriving(unsigned char& driving) {
    // The answer is 0 without a handler, and the status is S_OK in every case, so callers need
    // only look at the output.
    driving = 0;
    KyrIAnnDimConstraintGeomHandler_var handler(static_cast<KyrIDrwDimDimension*>(this));
    if (handler) {
        // Starts at a value other than the constrained mode, so a query that leaves it untouched
        // reads as not driving.
        int mode = 0;
        handler->GetConstraintMode(mode);
        if (mode == kConstrainedMode) driving = 1;
    }
    return S_OK;
}

// A value that is not a number is refused before it reaches the driven geometry; a refusal of the services is
// answered.
HRESULT KyrDrwDimDimension::SetDrivingValue(double value) {
    KyrIDrivingDimServices_var services(static_cast<KyrIDrwDimDimension*>(this));
    if (!KyrCheckPointer(services.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Infinities are refused here along with NaN, whether or not the dimension is driving.
    if (!std::isfinite(value)) return E_INVALIDARG;
    unsigned char driving = 0;
    IsDriving(driving);
    if (!driving) return E_FAIL;
    const HRESULT set = services->SetDrivingValue(value);
    return FAILED(set) ? set : S_OK;
}

HRESULT KyrDrwDimDimension::GetDrivingValue(double& value) {
    // Cleared first, so that every failing return leaves 0 and not the caller's old value.
    value = 0.0;
    KyrIDrivingDimServices_var services(static_cast<KyrIDrwDimDimension*>(this));
    if (!KyrCheckPointer(services.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    unsigned char driving = 0;
    IsDriving(driving);
    if (!driving) return E_FAIL;
    value = services->GetDrivingValue();
    return S_OK;
}
