/*
 * Lets a dimension system answer for the graphic properties of its members. A read takes the first
 * member's values and compares the other members with them, resetting the values and adding a
 * mixed status at a difference. A write goes to the members whose current values differ. Both use
 * DiffersFrom for the comparison, and both turn to the base extension for property types not
 * handled here and for show when a member's style version is too low.
 */
#include "KyrDimSysExtIVisProperties.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDimSysExtIVisProperties");

KyrImplementExtension(KyrDimSysExtIVisProperties, DataExtension, KyrExtIVisProperties, "DrwDimSystem");

namespace {
enum : int { Colour = 0, LineType = 3, Width = 4, Layer = 6, Show = 7, Pick = 8, All = 12 };

// The caller passes its own __LINE__, so that the report names the place of the failed query and
// not this helper.
HRESULT NullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return E_UNEXPECTED;
}

// Different when the reads disagree, equal when both fail, else as the values compare.
template <class Read>
int Compare(Read read) {
    // Both arrays start at zero, so the slots a property does not fill compare equal: a width uses
    // slot 0 and a colour slots 0 to 2.
    int a[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0};
    const bool readA = read(0, a), readB = read(1, b);
    // A property set on one side only is a difference, whatever its value.
    if (readA != readB) return 1;
    if (!readA) return 0;
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i]) return 1;
    return 0;
}

int CompareOne(KyrVisPropertyType type, const KyrVisPropertiesValues& a, const KyrVisPropertiesValues& b) {
    const KyrVisPropertiesValues* sets[2] = {&a, &b};
    switch (type) {
        case Colour:
            return Compare([&](int i, int* v) {
                unsigned c[4];
                const bool set = sets[i]->GetColor(c[0], c[1], c[2], c[3]);
                // Red, green and blue only: the opacity is no part of a colour's identity here.
                for (int k = 0; k < 3; ++k) v[k] = static_cast<int>(c[k]);
                return set;
            });
        case Width:
            return Compare([&](int i, int* v) { return sets[i]->GetWidth(v[0]); });
        case Layer:
            return Compare([&](int i, int* v) { return sets[i]->GetLayer(v[0]); });
        case Show:
            return Compare([&](int i, int* v) { return sets[i]->GetShowAttr(v[0]); });
        case Pick:
            return Compare([&](int i, int* v) { return sets[i]->GetPickAttr(v[0]); });
        default:
            // A type without a comparison counts as different, so two sets are not called equal
            // without having been compared.
            return 1;
    }
}

bool Handled(KyrVisPropertyType type) {
    return type == Colour || type == Width || type == Layer || type == Show || type == Pick || type == All;
}
}  // namespace

int KyrDimSysExtIVisProperties::DiffersFrom(KyrVisPropertyType type, const KyrVisPropertiesValues& a,
                                            const KyrVisPropertiesValues& b) {
    if (type != All) return CompareOne(type, a, b);
    // All stands for these five types, and the first difference ends the search: sets with the
    // same colour but widths 1 and 2 differ under All and are equal under Colour.
    for (KyrVisPropertyType each : {Colour, Width, Show, Pick, Layer})
        if (CompareOne(each, a, b)) return 1;
    return 0;
}

HRESULT KyrDimSysExtIVisProperties::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type,
                                                     int geomType, unsigned int subType, int flag) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) return E_FAIL;
    if (FAILED(IsGeomTypeDefined(geomType))) return E_FAIL;
    if (!Handled(type)) return KyrExtIVisProperties::GetPropertiesAtt(values, type, geomType, subType, flag);
    KyrListValKyrBaseUnknown_var members;
    // An empty system is a success that leaves the values as they came in, while SetPropertiesAtt
    // fails on one.
    if (FAILED(system->GetDimensions(members)) || members.Size() == 0) return S_OK;

    // These lists count from 1: the first member gives the values to compare with, and the loop
    // below starts at 2.
    KyrIVisProperties_var first(members[1].get());
    if (!first) return NullHandler(__LINE__);
    HRESULT status = first->GetPropertiesAtt(values, type, geomType, subType, flag);
    KyrIDrwDimDimensionMdl_var model(members[1].get());
    if (!model) return NullHandler(__LINE__);
    // On a read the first member's style version alone decides whether show is the base
    // extension's affair.
    if (type == Show && model->GetDimStyleVersion() < ShowStyleVersion)
        return KyrExtIVisProperties::GetPropertiesAtt(values, type, geomType, subType, flag);

    for (int i = 2; i <= members.Size(); ++i) {
        KyrIVisProperties_var member(members[i].get());
        if (!member) return NullHandler(__LINE__);
        KyrVisPropertiesValues read;
        // Statuses are joined bit by bit, so a failure or a mixed status from one member survives
        // the successes after it.
        status |= member->GetPropertiesAtt(read, type, geomType, subType, flag);
        if (DiffersFrom(type, read, values)) {
            // One difference resets the whole set, not just the property asked for. With widths 1,
            // 1 and 2, the third member resets the values and adds MixedValues to the status,
            // which is how the caller learns of it.
            values.ResetColor();
            values.ResetWidth();
            values.ResetLayer();
            values.ResetPick();
            values.SetShowAttr(0);
            status |= MixedValues;
        }
    }
    return status;
}

HRESULT KyrDimSysExtIVisProperties::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type,
                                                     int geomType, unsigned int subType, int flag) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) return NullHandler(__LINE__);
    if (FAILED(IsGeomTypeDefined(geomType))) return E_FAIL;
    // Pick is the system's own when written.
    if (!Handled(type) || type == Pick)
        return KyrExtIVisProperties::SetPropertiesAtt(values, type, geomType, subType, flag);
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members)) || members.Size() == 0) return E_FAIL;

    HRESULT status = S_OK;
    for (const KyrBaseUnknown_var& each : members) {
        KyrIVisProperties_var member(each.get());
        KyrIDrwDimDimensionMdl_var model(each.get());
        if (!member || !model) return NullHandler(__LINE__);
        // On a write each member's version is tested in turn. The first one that is too low hands
        // the value to the base extension and ends the loop; members visited before it have
        // already been handled.
        if (type == Show && model->GetDimStyleVersion() < ShowStyleVersion) {
            status = KyrExtIVisProperties::SetPropertiesAtt(values, type, geomType, subType, flag);
            break;
        }
        // A new set for each member keeps one member's values out of the next comparison.
        KyrVisPropertiesValues current;
        member->GetPropertiesAtt(current, type, geomType, subType, flag);
        // Members that already hold the values are not written.
        if (DiffersFrom(type, current, values)) status |= member->SetPropertiesAtt(values, type, geomType, subType, flag);
    }
    // S_OK ends the write at the members; any other status, success codes included, passes the
    // values to the base extension, whose status is then returned.
    if (status == S_OK) return status;
    return KyrExtIVisProperties::SetPropertiesAtt(values, type, geomType, subType, flag);
}

// The path is not looked at: the property type alone gives the geometry type, 3 for colour and
// width, 0 for layer, show and pick. Other types, All included, fail and leave both outputs
// unchanged.
HRESULT KyrDimSysExtIVisProperties::GetSubTypeFromPath(KyrPathElement&, KyrVisPropertyType type, int& geomType,
                                                       unsigned int& subType) {
    if (type == Colour || type == Width) {
        geomType = 3;
    } else if (type == Layer || type == Show || type == Pick) {
        geomType = 0;
    } else {
        return E_FAIL;
    }
    subType = 0;
    return S_OK;
}

HRESULT KyrDimSysExtIVisProperties::IsGeomTypeDefined(int& geomType) {
    // These are the two geometry types that GetSubTypeFromPath gives out.
    return geomType == 0 || geomType == 3 ? S_OK : E_FAIL;
}

HRESULT KyrDimSysExtIVisProperties::IsPropertyDefined(int geomType, KyrVisPropertyType type) {
    // Pick is refused here although GetPropertiesAtt and SetPropertiesAtt both accept it.
    if (type == LineType || type == Pick) return E_FAIL;
    return KyrExtIVisProperties::IsPropertyDefined(geomType, type);
}
