#include "KyrDrwDimExpertToolbox.h"

#include <cmath>
#include <limits>
#include <memory>

#include "KyrAnn2DGeometry.h"

#include "KyrDrwDimServices.h"
#include "KyrI2DCircle.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// The availability of a parent as the parent check counts it.
int MappedAvailability(const KyrBaseUnknown_var& parent, int mode) {
    int availability = KyrDrwDimServices::IsParentAvailable(parent);
    if (availability == 3) return 1;
    if (availability == 6) return mode == 1 ? 1 : 2;
    return availability;
}

// An angle on a single parent may do with one parent fewer when that parent is a circle: a 2D circle, or a
// connector whose 2D geometry is a circle or cannot be had.
bool SingleAngleParentMayDoWithOneFewer(const KyrBaseUnknown_var& parent) {
    if (KyrIDrwConnector_var connector{parent.get()}) {
        std::unique_ptr<KyrAnn2DGeometry> geometry(KyrDrwDimServices::Get2DGeomFromConnector(connector.get()));
        return !geometry || geometry->GetGeometryType() == 3;
    }
    return static_cast<bool>(KyrI2DCircle_var(parent.get()));
}

const char* const kAssocInts = "DfAssocData1Int";
const char* const kAssocReals = "DfAssocData1Double";

// The constraint as a feature with attribute access; reported when it is none.
bool TakeConstraint(KyrBaseUnknown* constraint, KyrISpecObject_var& feature, KyrISpecAttrAccess_var& access) {
    if (!KyrCheckPointer(constraint, "")) return false;
    feature = KyrISpecObject_var(constraint);
    access = KyrISpecAttrAccess_var(constraint);
    return KyrCheckPointer(feature && access, KYR_CHECK_NULL_HANDLER);
}

// The key of the constraint's list of that element kind, created when absent; null (reported) when the
// constraint cannot hold such a list, for instance when the name holds another kind.
KyrISpecAttrKey* ListKey(const KyrISpecObject_var& feature, const KyrISpecAttrAccess_var& access, const char* name,
                         int elementKind) {
    KyrISpecAttribute_var list = KyrAdopt(feature->GetAttribute(name));
    if (!list) list = KyrAdopt(feature->AddAttribute(name, KyrSpecKindList, 1, elementKind));
    KyrISpecAttrKey* key = access->GetAttrKey(name);
    bool usable = list && key && list->GetType() == KyrSpecKindList && list->GetListType() == elementKind;
    return KyrCheckPointer(usable, KYR_CHECK_NULL_HANDLER) ? key : nullptr;
}

// Whether the name is free for a list of that element kind or already holds one: checked for every list a write
// needs before any is created, so that a refused write leaves the constraint as it was.
bool CanHoldList(const KyrISpecObject_var& feature, const char* name, int elementKind) {
    KyrISpecAttribute_var list = KyrAdopt(feature->GetAttribute(name));
    return !list || (list->GetType() == KyrSpecKindList && list->GetListType() == elementKind);
}

// A parameter as a whole number, truncated toward zero; one that is not finite or beyond the integer range is 0
// (reported).
int WholeParameter(double parameter) {
    bool convertible = std::isfinite(parameter) &&
                       std::trunc(parameter) >= static_cast<double>(std::numeric_limits<int>::min()) &&
                       std::trunc(parameter) <= static_cast<double>(std::numeric_limits<int>::max());
    if (!KyrCheckBool(convertible, "")) return 0;
    return static_cast<int>(std::trunc(parameter));
}
}  // namespace

HRESULT KyrDrwDimExpertToolbox::PutAssoDataToCst(const KyrAnnAssociativity& associativity, KyrBaseUnknown* constraint) {
    KyrISpecObject_var feature;
    KyrISpecAttrAccess_var access;
    if (!TakeConstraint(constraint, feature, access)) return E_UNEXPECTED;
    if (!KyrCheckPointer(CanHoldList(feature, kAssocInts, KyrSpecKindInteger) &&
                             CanHoldList(feature, kAssocReals, KyrSpecKindDouble),
                         KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    KyrISpecAttrKey* ints = ListKey(feature, access, kAssocInts, KyrSpecKindInteger);
    KyrISpecAttrKey* reals = ints ? ListKey(feature, access, kAssocReals, KyrSpecKindDouble) : nullptr;
    if (!reals) return E_UNEXPECTED;
    access->UnsetAttributeValue(ints);
    for (int position = 1; position <= 6; ++position) access->SetInteger(ints, associativity.GetInt(position));
    access->UnsetAttributeValue(reals);
    for (int position = 1; position <= 4; ++position) access->SetDouble(reals, associativity.GetReal(position));
    return S_OK;
}

HRESULT KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(const KyrAnnAssociativity& first, const KyrAnnAssociativity& second,
                                                    KyrBaseUnknown* constraint) {
    KyrISpecObject_var feature;
    KyrISpecAttrAccess_var access;
    if (!TakeConstraint(constraint, feature, access)) return E_UNEXPECTED;
    const int firstCode = first.GetInt(2), secondCode = second.GetInt(2);
    if (!KyrCheckPointer(CanHoldList(feature, kAssocInts, KyrSpecKindInteger) &&
                             (firstCode != 10 || CanHoldList(feature, kAssocReals, KyrSpecKindDouble)),
                         KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    KyrISpecAttrKey* ints = ListKey(feature, access, kAssocInts, KyrSpecKindInteger);
    KyrISpecAttrKey* reals =
        ints && firstCode == 10 ? ListKey(feature, access, kAssocReals, KyrSpecKindDouble) : nullptr;
    if (!ints || (firstCode == 10 && !reals)) return E_UNEXPECTED;
    access->UnsetAttributeValue(ints);
    access->SetInteger(ints, firstCode);
    access->SetInteger(ints, secondCode);
    if (firstCode == 5 || secondCode == 5) {
        access->SetInteger(ints, WholeParameter(first.GetReal(3)));
        access->SetInteger(ints, WholeParameter(second.GetReal(3)));
    }
    if (reals) {
        access->UnsetAttributeValue(reals);
        access->SetDouble(reals, first.GetReal(3));
    }
    return S_OK;
}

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
    // The constraint handler asked of the link, kept for the count of parents below: the connection is the
    // link's own interface, so the same object would answer it again.
    KyrIAnnDimConstraintGeomHandler_var linkHandler;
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
            linkHandler = KyrIAnnDimConstraintGeomHandler_var(link.get());
            if (linkHandler && !linkHandler->IsParentCheckRequired()) return 1;
        }
        if (link && (creationType == 0 || creationType == 6)) return 5;
    }
    if (!connection) return link ? 5 : 0;

    KyrListValKyrBaseUnknown_var parents;
    if (FAILED(connection->GetGeometries(parents))) parents = KyrListValKyrBaseUnknown_var();
    KyrIAnnDimConstraintGeomHandler_var handler =
        linkHandler ? linkHandler : KyrIAnnDimConstraintGeomHandler_var(connection.get());
    int constraintType = handler ? handler->GetConstraintType() : 0;
    int expected = KyrDrwDimServices::GetExpectedNbParents(constraintType, KyrDrwDimType(dimensionType));
    int listed = parents.Size();
    if (expected > listed) {
        // Kinds whose second parent may be implicit: cylinder radius and diameter, an angle not on one parent or
        // on a single circle.
        if (dimensionType == 7 || dimensionType == 11 ||
            (dimensionType == 4 && (listed != 1 || SingleAngleParentMayDoWithOneFewer(parents[1]))))
            --expected;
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
