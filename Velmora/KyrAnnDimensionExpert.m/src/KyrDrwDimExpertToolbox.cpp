#include "KyrDrwDimExpertToolbox.h"

#include "KyrDrwDimServices.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// The availability of a parent as the parent check counts it.
int MappedAvailability(const KyrBaseUnknown_var& parent, int mode) {
    int availability = KyrDrwDimServices::IsParentAvailable(parent);
    if (availability == 3) return 1;
    if (availability == 6) return mode == 1 ? 1 : 2;
    return availability;
}
}  // namespace

KyrBaseUnknown_var KyrDrwDimExpertToolbox::GetBaseUnknownVar(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    void* base = nullptr;
    if (FAILED(object->QueryInterface(IID_KyrBaseUnknown, &base)) || !base) return nullptr;
    return KyrAdopt(static_cast<KyrBaseUnknown*>(base));
}

int KyrDrwDimExpertToolbox::AreParentsAvailable(KyrBaseUnknown* object, int mode) {
    KyrIAnnGeometryConnection_var connection(object);
    KyrBaseUnknown_var link;
    int dimensionType = 20;
    int creationType = 10;
    if (!connection) {
        KyrIDrwDimDimension_var dimension(object);
        KyrIDrwDimDimensionMdl_var model(object);
        if (!KyrCheckPointer(dimension && model, KYR_CHECK_NULL_HANDLER)) return 1;
        dimensionType = dimension->GetDimType();
        creationType = model->GetCreationType();
        KyrBaseUnknown* holder = nullptr;
        if (SUCCEEDED(dimension->GetConstraintOrParameter(holder)) && holder) link = KyrAdopt(holder);
        connection = KyrIAnnGeometryConnection_var(link.get());
        if (connection && link) {
            KyrIAnnDimConstraintGeomHandler_var handler(link.get());
            if (handler && !handler->IsParentCheckRequired()) return 1;
        }
        if (link && (creationType == 0 || creationType == 6)) return 5;
    }
    if (!connection) return link ? 5 : 0;

    KyrListValKyrBaseUnknown_var parents;
    if (FAILED(connection->GetGeometries(parents))) parents = KyrListValKyrBaseUnknown_var();
    KyrIAnnDimConstraintGeomHandler_var handler(connection.get());
    int constraintType = handler ? handler->GetConstraintType() : 0;
    int expected = KyrDrwDimServices::GetExpectedNbParents(constraintType, KyrDrwDimType(dimensionType));
    int listed = parents.Size();
    if (expected > listed) {
        // Kinds whose second parent may be implicit: cylinder radius and diameter, an angle not on one parent.
        if (dimensionType == 7 || dimensionType == 11 || (dimensionType == 4 && listed != 1)) --expected;
        if (listed < expected) return 1;
    }
    if (expected < 1 || expected > 3) return -1;
    int common = -1;
    bool alike = true;
    for (int i = 1; i <= expected; ++i) {
        int availability = MappedAvailability(parents[i], mode);
        if (availability == 0 || availability == 4) return 1;
        if (common < 0)
            common = availability;
        else if (availability != common)
            alike = false;
    }
    return alike ? common + 1 : 4;
}
