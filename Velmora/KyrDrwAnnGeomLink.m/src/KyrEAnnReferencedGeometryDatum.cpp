#include "KyrEAnnReferencedGeometryDatum.h"

#include <vector>

#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrBodyFactory.h"
#include "KyrCell.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIBRepAccess.h"
#include "KyrICharacteristicAxis.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIProperty.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMfTopoServices.h"
#include "KyrMmrAlgoConfigServices.h"

KyrImplementClass(KyrEAnnReferencedGeometryDatum, DataExtension, KyrBaseUnknown, AnnReferencedGeometryDatum);
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnReferencedGeometryDatum");

namespace {
// The object the target stands for: for a publication, what its unfolded descriptor designates (null without
// one); otherwise what the target designates.
KyrBaseUnknown_var TargetObject(PLMIOmbVirtualObjectDescriptor* target) {
    PLMIOmbVirtualObjectDescriptor_var designating(target);
    if (KyrAnnObjectDescriptorToolbox::IsPublication(target)) {
        KyrAnnObjectDescriptorToolbox::GetUnfoldedVODOfPub(target, designating);
        if (!designating) return nullptr;
    }
    void* object = nullptr;
    designating->GetLeafObject(IID_KyrBaseUnknown, &object);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(object));
}

// Releases the configuration when the computation leaves.
struct ConfigurationHold {
    KyrSoftwareConfiguration* configuration = nullptr;
    ~ConfigurationHold() {
        if (configuration) configuration->Release();
    }
};
}  // namespace

HRESULT KyrEAnnReferencedGeometryDatum::ComputeReferencedGeometry(PLMIOmbVirtualObjectDescriptor* context,
                                                                  PLMIOmbVirtualObjectDescriptor* target) {
    if (!KyrCheckPointer(context, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(target, "")) return E_UNEXPECTED;
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIMfScopeAccess_var scope(GetImpl());
    if (!KyrCheckPointer(scope, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrBaseUnknown_var object = TargetObject(target);
    KyrIBRepAccess_var access(object.get());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The dimension of the cells copied: a characteristic axis is copied as its faces. It is recorded only with
    // the result it describes (below), so a run that fails keeps the dimension of the cells it keeps.
    short dimension = access->GetCellDimension();
    if (KyrICharacteristicAxis_var(object.get())) dimension = 2;

    KyrListValKyrBaseUnknown_var all, cells;
    access->GetCells(all);
    for (int i = 1; i <= all.Size(); ++i) {
        KyrCell_var cell(all[i].get());
        if (dimension == -1 || (cell && cell->GetDimension() == dimension)) cells.Append(all[i]);
    }
    if (!KyrCheckBool(cells.Size() > 0, "")) return E_UNEXPECTED;

    ConfigurationHold hold;
    int store = 0;
    const HRESULT got = KyrMmrAlgoConfigServices::GetConfiguration(GetImpl(), hold.configuration, store);
    if (!KyrCheckBool(SUCCEEDED(got), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(hold.configuration, "")) return E_UNEXPECTED;
    KyrTopData data;
    data.SetSoftwareConfiguration(hold.configuration);

    // The geometry factory of the container the datum lives in (none outside a drawing's container).
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var containerAccess(container.get());
    void* answered = nullptr;
    if (containerAccess) containerAccess->GetDrawingContainer(IID_KyrGeoFactory, &answered);
    KyrGeoFactory* factory = static_cast<KyrGeoFactory*>(answered);

    KyrListValKyrBaseUnknown_var components;
    std::vector<KyrCell*> pointers;
    std::vector<int> flags;
    std::vector<KyrBaseUnknown*> domains;
    for (int i = 1; i <= cells.Size(); ++i) {
        KyrCell_var cell(cells[i].get());
        if (!cell) continue;
        components.Append(cells[i]);
        pointers.push_back(cell.get());
        flags.push_back(0);
        domains.push_back(nullptr);
    }

    KyrBodyFactory_var bodyFactory = access->GetBodyFactory();
    if (!KyrCheckPointer(bodyFactory, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBodyFactory_var builder = bodyFactory->GetBuilder(1, 8);
    if (!KyrCheckPointer(builder, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBody_var working = builder->CreateBody(1, "Unknown", 0, 0);
    if (!KyrCheckPointer(working, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // Domains that cannot be made are reported; the copy is tried all the same.
    try {
        KyrMfTopoServices::CreateTopCreateDomains(working.get(), pointers, flags, domains, 12.0, &data);
    } catch (KyrError* error) {
        KyrReportInternalCheck("", "Failed to Duplicate result", kyrCheckSource, __LINE__);
        if (error) error->Release();
    }

    KyrMathTransformation transformation;
    KyrAnnObjectDescriptorToolbox::GetTransformation(target, context, transformation, 1);
    KyrGkxJournalList journal(hold.configuration);

    KyrBody_var copy;
    try {
        copy = KyrMfTopoServices::DuplicateBody(working.get(), components, transformation, factory, nullptr, &journal,
                                                0, hold.configuration, 0);
    } catch (KyrError* error) {
        if (error) error->Release();
        return E_FAIL;
    }
    // No copy is no result: the datum keeps the one it had.
    if (!copy) return E_FAIL;

    if (scope->GetResultBody()) scope->ClearResult();
    scope->SetResultBody(copy.get());
    KyrIProperty_var properties(GetImpl());
    if (properties) properties->SetShortProperty("Dimension", static_cast<unsigned short>(dimension));

    if (store && !KyrCheckBool(SUCCEEDED(KyrMmrAlgoConfigServices::StoreConfiguration(GetImpl(), hold.configuration)), ""))
        return E_UNEXPECTED;
    feature->SetUpToDate(0);
    return S_OK;
}
