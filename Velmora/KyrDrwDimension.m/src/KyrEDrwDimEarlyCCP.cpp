#include "KyrEDrwDimEarlyCCP.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecClipSource.h"

KyrImplementExtension(KyrEDrwDimEarlyCCP, CacheExtension, ObjectCCP_EARLYSPEC, "KyrDrwDimensionEarly");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEarlyCCP");

constexpr int kLinkKind = 23;

// The pasted dimension bound to a geometry connection takes a copy of it, pasted in the "KyrPrtCont" format of
// the connection's container. Answers S_OK when there is nothing to copy.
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

    const int result = ObjectCCP_EARLYSPEC::Update(associations, format, objects);
    associations.WasAssociatedTo(GetImpl());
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
        early->SelectBlock("DimInst");
        early->Unvaluate(kLinkKind, slot);
    }
    if (!handler && !KyrIAnnDimensionalDataSet_var(link.get()))
        ReplaceGeometryConnectionOnPaste(link.get(), early.get());
    return result;
}
