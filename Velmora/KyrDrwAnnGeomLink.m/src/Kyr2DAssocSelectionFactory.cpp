#include "Kyr2DAssocSelectionFactory.h"

#include "Kyr2DAssocSelection.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIBRepAccess.h"
#include "KyrIFVertexAccess.h"
#include "KyrIREdgeAccess.h"
#include "KyrInternalCheck.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\Kyr2DAssocSelectionFactory");

bool IsEdgeOrVertex(KyrBaseUnknown* object) {
    return KyrIREdgeAccess_var(object) || KyrIFVertexAccess_var(object);
}

// Whether the descriptor designates an object that answers the interface.
bool DesignatesOne(PLMIOmbVirtualObjectDescriptor* descriptor, const KyrIID& iid) {
    int hasPath = 0, designates = 0, answers = 0;
    descriptor->Analyze(iid, hasPath, designates, answers);
    return designates && answers;
}
}  // namespace

HRESULT Kyr2DAssocSelectionFactory::Create2DAssocSelection(KyrBaseUnknown* element, KyrBaseUnknown* context,
                                                           KyrI2DAssocSelection_var& selection) {
    selection = nullptr;
    if (!KyrCheckPointer(element, "")) return E_INVALIDARG;
    PLMIOmbVirtualObjectDescriptor_var described(element);
    if (!described) {
        // Geometry of the drawing or of a part: the context is not examined.
        if (!IsEdgeOrVertex(element) && !KyrI2DWFGeometry_var(element)) return E_INVALIDARG;
    } else {
        PLMIOmbVirtualObjectDescriptor_var contextDescriptor(context);
        if (!KyrCheckPointer(contextDescriptor, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        if (!DesignatesOne(contextDescriptor.get(), IID_KyrIAnn2DPresentationContext)) {
            KyrReportInternalCheck("", "-> Input context is not supported", kyrCheckSource, __LINE__);
            return E_INVALIDARG;
        }
        KyrBaseUnknown_var bound;
        if (!KyrAnnObjectDescriptorToolbox::IsPublication(described.get())) {
            if (!DesignatesOne(described.get(), IID_KyrIBRepAccess)) {
                KyrReportInternalCheck("", "-> Input element is not supported", kyrCheckSource, __LINE__);
                return E_INVALIDARG;
            }
            void* access = nullptr;
            const HRESULT status = described->GetLeafObject(IID_KyrIBRepAccess, &access);
            KyrIBRepAccess_var held = KyrAdopt(static_cast<KyrIBRepAccess*>(access));
            if (!KyrCheckBool(status == S_OK, "")) return E_UNEXPECTED;
            bound = KyrBaseUnknown_var(held.get());
        } else {
            PLMIOmbVirtualObjectDescriptor_var unfolded;
            KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(described.get(), unfolded);
            if (unfolded) {
                void* published = nullptr;
                unfolded->GetLeafObject(IID_KyrBaseUnknown, &published);
                bound = KyrAdopt(static_cast<KyrBaseUnknown*>(published));
            }
        }
        if (!KyrCheckPointer(bound, "")) return E_UNEXPECTED;
        if (!IsEdgeOrVertex(bound.get())) return E_INVALIDARG;
    }
    // The selection keeps what it was given, not the object bound.
    KyrSmartPtr<Kyr2DAssocSelection> made = KyrAdopt(new Kyr2DAssocSelection(element, context));
    selection = KyrI2DAssocSelection_var(static_cast<KyrI2DAssocSelection*>(made.get()));
    return selection ? S_OK : E_UNEXPECTED;
}
