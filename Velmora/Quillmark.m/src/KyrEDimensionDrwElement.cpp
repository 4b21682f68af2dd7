#include "KyrEDimensionDrwElement.h"

#include "KyrAnnBaseError.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnConnectorInternal.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnSet.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIIsolate.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDimensionDrwElement");

KyrImplementExtension(KyrEDimensionDrwElement, CacheExtension, KyrBaseUnknown, "AnnDimension");

namespace {
// The context type whose contexts take the dimension only cut from its geometry.
const int kSetContextType = 13;
// The build of a pasted dimension.
const int kPastedBuild = 17;

// Whether a component of the dimension's connection lies outside the context: an internal connector, or an
// element under another father. A component that is no feature or has no father cannot be shown to lie in the
// context and counts as outside.
bool IsForeign(KyrBaseUnknown* component, KyrBaseUnknown* context) {
    if (KyrIAnnConnectorInternal_var(component)) return true;
    KyrISpecObject_var feature(component);
    if (!feature) return true;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    return !father || !father->IsEqual(context);
}
}  // namespace

void KyrEDimensionDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    if (SafeAdjustForPaste(target) < 0) KyrAnnBaseError::Raise("Unpastable Dimension", kyrCheckSource, __LINE__);
}

HRESULT KyrEDimensionDrwElement::SafeAdjustForPaste(const KyrISpecObject_var& target) {
    KyrIAnnDimension_var dimension(GetImpl());
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!KyrCheckPointer(target && dimension && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIAnn2DPresentationContext_var context;
    if (KyrIAnnEltInContext_var placed{target.get()})
        placed->GetPresentationContext(context);
    else
        context = target.get();
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIIsolate_var isolate(GetImpl());
    int type = -1;
    if (!KyrCheckBool(SUCCEEDED(context->GetContextKind(type)), "")) return E_UNEXPECTED;
    if (type == kSetContextType) {
        if (!KyrCheckPointer(isolate, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        isolate->Isolate(0);
    }

    // The addition's status is the set's business; a context that is no set leaves the dimension where it is.
    KyrIAnnSet_var set(context.get());
    if (KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) set->AddElement(GetImpl());

    if (model->Build(kPastedBuild) != S_OK) return E_FAIL;

    KyrBaseUnknown_var holder;
    dimension->GetConnectionHolder(holder);
    KyrIAnnConnectionHolder_var connectionHolder(holder.get());
    if (!KyrCheckPointer(connectionHolder, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var connectionObject;
    connectionHolder->GetGeometryConnection(connectionObject);
    KyrIAnnGeometryConnection_var connection(connectionObject.get());
    if (connection) {
        bool foreign = false;
        KyrListValKyrBaseUnknown_var components;
        connection->GetGeometries(components);
        for (int i = 1; i <= components.Size() && !foreign; ++i) {
            KyrBaseUnknown* component = components[i].get();
            if (!component || KyrIAnnApplicativeConnectorBase_var(component)) continue;
            foreign = IsForeign(component, context.get());
        }
        if (foreign && isolate) isolate->Isolate(0);
    }
    return ConnectVisu(GetImpl(), context.get());
}

HRESULT KyrEDimensionDrwElement::ConnectVisu(KyrBaseUnknown* dimension, KyrBaseUnknown* context) {
    if (!KyrCheckPointer(dimension && context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (KyrIDrwSubscriber_var subscriber{dimension}) subscriber->Subscribe();
    HRESULT hr = KyrDibVisuEventsToolbox::Connect(context, dimension);
    if (SUCCEEDED(hr)) hr = KyrDibVisuEventsToolbox::DispatchCreate(dimension, context);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEDimensionDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                    KyrListValKyrBaseUnknown_var& second) {
    first = KyrListValKyrBaseUnknown_var();
    second = KyrListValKyrBaseUnknown_var();
    return S_OK;
}
