/*
 * Makes a drawing dimension take part in copy and paste. Before the copy it names the part
 * constraint to extract and widens the boundary by the dimension system and the connector the
 * foreshortened line begins from. After the paste it works on the new object, using the
 * associations to find its source, and settles its descriptions, legacy element and begin point.
 * The begin point step depends on the boundary step: a connector taken along can stay linked, one
 * left behind is let go.
 */
#include "KyrEDrwDimensionCCP.h"

#include "KyrDrwAnnCCPTrace.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDim3D2DCCPServices.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwForshortenServices.h"
#include "KyrExtensionClass.h"
#include "KyrI2DLine.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDimCst.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIIsolate.h"
#include "KyrIOwner.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimensionCCP");

KyrImplementExtension(KyrEDrwDimensionCCP, CacheExtension, ObjectCCP_SPEC, "DrwDimension");

namespace {
// Compares by COM identity, so an entry matches even when it is held through another interface of
// the same object; null entries and a null element never match.
bool Holds(const KyrListValKyrBaseUnknown_var& boundary, KyrBaseUnknown* element) {
    if (!element) return false;
    for (const KyrBaseUnknown_var& entry : boundary)
        if (entry && KyrOmxAreCOMEqual(entry, element)) return true;
    return false;
}

// The line of the dimension as a foreshortened line; null after a report when either is missing.
KyrIAnnDimensionLineForeshortened_var ForeshortenedLine(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnnDimensionLineForeshortened_var foreshortened(line.get());
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return foreshortened;
}

// Clears the pasted dimension's link to the connector its source still holds, leaving the connector alone.
void ReleaseSourceConnector(KyrBaseUnknown* pasted, KyrBaseUnknown* connector) {
    KyrBaseUnknown_var held;
    KyrDrwForshortenServices::ReadFSBeginingPointReference(pasted, held);
    // The link is cleared only while it still leads to that connector; a link already moved to
    // another object stays.
    if (!held || !KyrOmxAreCOMEqual(held.get(), connector)) return;
    KyrISpecAttrAccess_var access(pasted);
    if (access) access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimensionFSBeginingPointRef());
}

bool IsForeshortened(const KyrIAnnDimensionLineForeshortened_var& line) {
    unsigned char on = 0;
    // A line that fails to answer counts as not foreshortened.
    return SUCCEEDED(line->IsForeshorten(on)) && on != 0;
}
}  // namespace

HRESULT KyrEDrwDimensionCCP::GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) {
    // S_FALSE means nothing is added, and the list stays as the caller gave it.
    if (!format || !format->Match("KyrPrtCont")) return S_FALSE;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown* holder = nullptr;
    const HRESULT read = dimension->GetConstraintOrParameter(holder);
    // The raw pointer is adopted before the status is tested, so its reference is also dropped on
    // the early return.
    KyrBaseUnknown_var constraint = KyrAdopt(holder);
    if (FAILED(read) || !constraint) return S_FALSE;
    // Only a dimensional constraint of the part travels with the dimension.
    KyrIDimCst_var dimensional(constraint.get());
    if (!dimensional || !dimensional->GetImpl()->IsAKindOf("ConstraintDYS")) return S_FALSE;
    objects.Append(constraint);
    return S_OK;
}

HRESULT KyrEDrwDimensionCCP::DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                                          const KyrListValKyrBaseUnknown_var* objects,
                                                          const KyrFormat* format, int mode) {
    const HRESULT common = KyrDrwAnnotationCCPAdapter::DoPostProcessBoundaryExtract(boundary, objects, format, mode);
    // Anything but S_OK ends the work here, other success codes included.
    if (common != S_OK) return common;
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwDimDimension_var dimension(object);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The system follows once its members from the second on are all copied; its first member is not looked at.
    KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(dimension);
    // The test on the system itself keeps it from entering the boundary twice when several of its
    // members are processed.
    if (system && !Holds(boundary, system.get())) {
        KyrListValKyrBaseUnknown_var members;
        if (SUCCEEDED(system->GetDimensions(members)) && members.Size() >= 2) {
            bool all = true;
            // The loop ends at the first member left out. With three members, 2 and 3 must be in
            // the boundary; a system of one member is not added.
            for (int i = 2; i <= members.Size() && all; ++i) all = Holds(boundary, members[i]);
            if (all) boundary.Append(KyrBaseUnknown_var(system->GetImpl()));
        }
    }

    KyrIAnnDimensionLineForeshortened_var line = ForeshortenedLine(dimension);
    if (!line) return E_UNEXPECTED;
    if (IsForeshortened(line)) {
        KyrBaseUnknown_var reference;
        KyrDrwForshortenServices::ReadFSBeginingPointReference(object, reference);
        // A begin reference of another kind, such as a line, is not added here, so it can end up
        // left behind and be cut in AdjustForeshortenedReference.
        if (reference && KyrIDrwConnector_var(reference.get())) boundary.Append(reference);
    }
    return S_OK;
}

HRESULT KyrEDrwDimensionCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                                 KyrListValKyrBaseUnknown_var*, int) {
    // The format is needed below for its name and its match, so a null one is refused here, unlike
    // in GetObjectsToExtract, which answers S_FALSE.
    if (!KyrCheckPointer(format, "")) return E_UNEXPECTED;
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimensionCCP::DoPostProcessUpdate");
    KyrBaseUnknown* object = GetImpl();
    g_drwAnnCCP.TraPrint("Impl= %#x Format= \"%s\"\n", KyrCCPTraceAddress(object), format->Name());
    KyrIDrwDimDimension_var dimension(object);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIDrwDimDimension_var source(associations.WasAssociatedTo(object).get());
    KyrDrwDimCCPServices::ApplyDescriptions(source, dimension);

    // The copy still links its source's legacy element: it gets a duplicate of its own.
    KyrIDrwAnnotationComponent_var component(object);
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrDrwAnnComponentServices::DuplicateLgcObject(component, nullptr, 0, 1, 1);

    if (format->Match("KyrTlvDrwCont")) KyrDrwDim3D2DCCPServices::SetTlvDRWStatus(KyrIOwner_var(object));
    AdjustForeshortenedReference(object, associations);
    return S_OK;
}

// Decides whether the pasted line may keep its begin reference. A reference that came along with
// the copy stays; a line or connector without an association is cut; a reference of another kind
// is left alone.
HRESULT KyrEDrwDimensionCCP::AdjustForeshortenedReference(KyrBaseUnknown* dimension,
                                                          KyrBaseUnknown_Associations& associations) {
    if (!KyrCheckPointer(dimension, "")) return E_INVALIDARG;
    KyrIDrwDimDimension_var pasted(dimension);
    if (!KyrCheckPointer(pasted.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnDimensionLineForeshortened_var line = ForeshortenedLine(pasted);
    if (!line) return E_UNEXPECTED;
    if (!IsForeshortened(line)) return S_OK;

    KyrBaseUnknown_var source = associations.WasAssociatedTo(dimension);
    if (!KyrCheckPointer(source.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var reference;
    // The source's reference is the one to look up: the associations tell whether that object has
    // a counterpart in the paste.
    KyrDrwForshortenServices::ReadFSBeginingPointReference(source, reference);
    if (!reference) return S_OK;

    // A line or connector left behind no longer places the pasted begin point.
    const bool cuttable = KyrI2DLine_var(reference.get()) || KyrIDrwConnector_var(reference.get());
    if (cuttable && !associations.IsAssociatedTo(reference)) {
        // A connector left behind is the source's own: the pasted line lets go of it without deleting it, which
        // its isolation does to any connector the line still holds.
        if (KyrIDrwConnector_var(reference.get())) ReleaseSourceConnector(dimension, reference.get());
        if (!KyrCheckBool(SUCCEEDED(line->IsolateFromBeginingPointReference()), "")) return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT KyrEDrwDimensionCCP::DoIsolate() {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimensionCCP::DoIsolate");
    KyrBaseUnknown* object = GetImpl();
    g_drwAnnCCP.TraPrint("Impl= %#x\n", KyrCCPTraceAddress(object));
    KyrIIsolate_var isolate(object);
    if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The work is done by the object's own KyrIIsolate, asked for on the same object.
    return isolate->Isolate(0);
}
