#include "KyrEDrwDimEarlyCCP.h"

#include <memory>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnCCPTrace.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIDescendants.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "KyrSpecClipSource.h"
#include "PLMIContextualLinkServices.h"

KyrImplementExtension(KyrEDrwDimEarlyCCP, CacheExtension, ObjectCCP_EARLYSPEC, "KyrDrwDimensionEarly");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEarlyCCP");

constexpr int kLinkKind = 23;

// The contextual link of a proxy connection is kept under this role.
const char* const kProxyRole = "IsAProxyOf";

// The first object of the list that answers the geometry connection; null when none does.
KyrIAnnGeometryConnection_var FirstConnection(const KyrListValKyrBaseUnknown_var& objects) {
    for (int position = 1; position <= objects.Size(); ++position)
        if (KyrIAnnGeometryConnection_var connection = KyrIAnnGeometryConnection_var(objects[position].get()))
            return connection;
    return nullptr;
}

// The pasted dimension bound to a geometry connection takes a copy of it, pasted in the "KyrPrtCont" format of
// the connection's container and aggregated beside it; a proxy's copy gets a contextual link of its own to what
// the connection stands for. Answers S_OK when there is nothing to copy.
HRESULT ReplaceGeometryConnectionOnPaste(KyrBaseUnknown* connection, KyrIEarlySpec* early) {
    if (!KyrCheckPointer(connection && early, "")) return E_UNEXPECTED;
    KyrISpecObject_var feature(connection);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!container) return S_OK;
    KyrICutAndPastable_var pastable(container.get());
    if (!KyrCheckPointer(pastable.get(), "")) return S_OK;
    KyrListValKyrFormat formats;
    pastable->ListPasteFormats(formats);
    const KyrFormat* format = nullptr;
    for (int position = 1; position <= formats.Size() && !format; ++position)
        if (formats[position] && formats[position]->Match("KyrPrtCont")) format = formats[position];
    if (!KyrCheckBool(format != nullptr, "")) return S_OK;

    // The connection is copied with what travels with it, then pasted where it lies.
    KyrListValKyrBaseUnknown_var toCopy;
    toCopy.Append(KyrBaseUnknown_var(connection));
    KyrListValKyrBaseUnknown_var extracted;
    const int extractedCount = pastable->BoundaryExtract(extracted, &toCopy, format);
    if (!KyrCheckBool(extractedCount >= 1 && extracted.Size() > 0, "")) return S_OK;
    std::unique_ptr<KyrListValKyrBaseUnknown_var> pasted(pastable->Paste(extracted, nullptr, format));
    if (!pasted || pasted->Size() == 0) return S_OK;
    KyrIAnnGeometryConnection_var copy = FirstConnection(*pasted);
    if (!copy) return S_OK;

    // The copy stands beside the connection.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    KyrIDescendants_var descendants(father.get());
    if (!KyrCheckPointer(descendants.get(), "")) return E_UNEXPECTED;
    KyrISpecObject_var copyFeature(copy.get());
    descendants->Append(copyFeature.get());

    // A proxy: what its link points at is handed the connection the copy designates, and the copy is linked anew
    // to it in the same context.
    PLMIOmbVirtualObjectDescriptor_var pointed, context;
    KyrIAnnGeometryConnectionServices_var services(connection);
    PLMIContextualLink_var link;
    if (services && SUCCEEDED(services->GetProxyLink(link)) && link) {
        link->GetPointedDescriptor(pointed);
        if (pointed) {
            KyrBaseUnknown_var designated;
            copy->GetResolvedConnection(designated);
            pointed->SetLeafObject(designated.get());
            link->GetContextDescriptor(context);
        }
    }

    if (!KyrCheckPointer(copyFeature.get(), "")) return E_UNEXPECTED;
    PLMContextualLinkConsumer consumer(copyFeature.get(), KyrString(kProxyRole), 0);
    KyrISpecAttrAccess_var access(copyFeature.get());
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kProxyRole)) : nullptr;
    if (!KyrCheckPointer(key.get(), "")) return E_UNEXPECTED;
    access->UnsetAttributeValue(key.get());

    if (pointed && context) {
        void* made = nullptr;
        KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made);
        PLMIContextualLinkServices_var linkServices = KyrAdopt(static_cast<PLMIContextualLinkServices*>(made));
        if (!KyrCheckPointer(linkServices.get(), "")) return E_UNEXPECTED;
        linkServices->CreateContextualLink(consumer, pointed.get(), context.get(), 1, nullptr, nullptr, nullptr);
    }

    KyrBaseUnknown_var dimension = KyrAdopt(early->GetOwner());
    if (!KyrCheckBool(KyrDrwDimLocalServices::AssociateDimToGeometryConnection(dimension.get(), copy.get()) == S_OK,
                      ""))
        return E_UNEXPECTED;
    return S_OK;
}
}  // namespace

int KyrEDrwDimEarlyCCP::Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                               KyrListValKyrBaseUnknown_var* objects) {
    if (!KyrCheckPointer(format, "")) return 0;
    KyrISpecObject_var feature(GetImpl());
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    const bool inClipboard = KyrSpecIsClipSource(container.get()) != 0;
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimEarlyCCP::Update");
    g_drwAnnCCP.TraPrint("Impl= %p Format= \"%s\"\n", static_cast<void*>(GetImpl()), format->Name());
    g_drwAnnCCP.TraPrint("%sContainer impl= %p container type= %s iIsInClipboard = %d\n", scope.Indentation(),
                         static_cast<void*>(container->GetImpl()), container->ClassName(), inClipboard ? 1 : 0);

    const int result = ObjectCCP_EARLYSPEC::Update(associations, format, objects);
    KyrBaseUnknown_var source = associations.WasAssociatedTo(GetImpl());
    g_drwAnnCCP.TraPrint("%sPasted Dim Early: %p Source Dim Early: %p\n", scope.Indentation(),
                         static_cast<void*>(GetImpl()), static_cast<void*>(source ? source->GetImpl() : nullptr));
    // While it sits in the copy buffer, the host default is all.
    if (inClipboard) return result;

    KyrIEarlySpec_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return result;
    const int slot = DimensionInstanceBlock.Constraint().SlotIndex;
    early->SelectBlock("DimInst");
    KyrBaseUnknown_var link = KyrAdopt(early->GetLink(slot));
    if (!link) return result;
    KyrIAnnDimConstraintGeomHandler_var handler(link.get());

    KyrISpecObject_var linked(link.get());
    KyrBaseUnknown_var linkedContainer = linked ? KyrAdopt(linked->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(linkedContainer.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    if (!linkedContainer->IsEqual(container.get()) && handler) {
        // A constraint left in another container does not follow the copy.
        g_drwAnnCCP.TraPrint(
            "%sPasted Dim Early Container is not the same as its associated constraint. Link must be unset.\n",
            scope.Indentation());
        early->SelectBlock("DimInst");
        early->Unvaluate(kLinkKind, slot);
    }
    if (!handler && !KyrIAnnDimensionalDataSet_var(link.get()))
        ReplaceGeometryConnectionOnPaste(link.get(), early.get());
    return result;
}
