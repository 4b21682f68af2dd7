#include "KyrDrwDimSystemNumProperties.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemNumProperties");

KyrImplementExtension(KyrDrwDimSystemNumProperties, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
typedef KyrIDrwNumericalProperties::NumPropType Kind;
const char* const kNotAdhering = "This element doesn't adhere to KyrIDrwNumericalProperties";

// The members of the system: false (after an internal check) when they cannot be listed.
bool ListMembers(KyrBaseUnknown* object, KyrListValKyrBaseUnknown_var& members, int line) {
    KyrIDrwDimSystem_var system(object);
    if (!system) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
        return false;
    }
    if (FAILED(system->GetDimensions(members))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, line);
        return false;
    }
    return true;
}

// A getter over the members: member 1's value, then the later ones while the status stays exactly S_OK.
template <class T, class Read, class Differs>
HRESULT ReadMembers(KyrBaseUnknown* object, T& output, const T& mixed, Read read, Differs differs, int line) {
    KyrListValKyrBaseUnknown_var members;
    if (!ListMembers(object, members, line)) return E_FAIL;
    if (members.Size() == 0) return KyrDrwDimSystemNumProperties::MixedValues;
    KyrIDrwNumericalProperties_var first(members[1].get());
    if (!first) {
        KyrReportInternalCheck("", kNotAdhering, kyrCheckSource, line);
        return E_FAIL;
    }
    HRESULT status = read(first.get(), output);
    for (int i = 2; i <= members.Size() && status == S_OK; ++i) {
        KyrIDrwNumericalProperties_var member(members[i].get());
        if (!member) {
            KyrReportInternalCheck("", kNotAdhering, kyrCheckSource, line);
            status = E_FAIL;
            break;
        }
        T value{};
        status = read(member.get(), value);
        if (SUCCEEDED(status) && differs(value, output)) {
            output = mixed;
            status = KyrDrwDimSystemNumProperties::MixedValues;
        }
    }
    return status;
}

// A setter over the members, in order until one fails.
template <class Write>
HRESULT WriteMembers(KyrBaseUnknown* object, Write write, int line) {
    KyrListValKyrBaseUnknown_var members;
    if (!ListMembers(object, members, line)) return E_FAIL;
    HRESULT status = S_OK;
    for (int i = 1; i <= members.Size() && SUCCEEDED(status); ++i) {
        KyrIDrwNumericalProperties_var member(members[i].get());
        if (!member) {
            KyrReportInternalCheck("", kNotAdhering, kyrCheckSource, line);
            status = E_FAIL;
            break;
        }
        status = write(member.get());
    }
    return status;
}

const auto kUnequal = [](const auto& a, const auto& b) { return a != b; };
}  // namespace

HRESULT KyrDrwDimSystemNumProperties::SetNumericalDescription(Kind kind, const KyrUnicodeString& name) {
    return WriteMembers(
        GetImpl(), [&](KyrIDrwNumericalProperties* m) { return m->SetNumericalDescription(kind, name); }, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::GetNumericalDescription(Kind kind, KyrUnicodeString& name) {
    return ReadMembers(
        GetImpl(), name, KyrUnicodeString(""),
        [&](KyrIDrwNumericalProperties* m, KyrUnicodeString& v) { return m->GetNumericalDescription(kind, v); },
        kUnequal, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::GetListOfAvailableDescriptions(Kind, KyrListValKyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwDimSystemNumProperties::SetPrecision(Kind kind, double precision) {
    return WriteMembers(
        GetImpl(), [&](KyrIDrwNumericalProperties* m) { return m->SetPrecision(kind, precision); }, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::GetPrecision(Kind kind, double& precision) {
    // Exact comparison: a NaN differs from everything.
    return ReadMembers(
        GetImpl(), precision, 0.0, [&](KyrIDrwNumericalProperties* m, double& v) { return m->GetPrecision(kind, v); },
        [](double a, double b) { return !(a == b); }, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::SetNbFactor(Kind kind, int factors) {
    return WriteMembers(
        GetImpl(), [&](KyrIDrwNumericalProperties* m) { return m->SetNbFactor(kind, factors); }, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::GetNbFactor(Kind kind, int& factors) {
    return ReadMembers(
        GetImpl(), factors, 0, [&](KyrIDrwNumericalProperties* m, int& v) { return m->GetNbFactor(kind, v); }, kUnequal,
        __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::SetRestDisplayType(Kind kind, int type) {
    return WriteMembers(
        GetImpl(), [&](KyrIDrwNumericalProperties* m) { return m->SetRestDisplayType(kind, type); }, __LINE__);
}

HRESULT KyrDrwDimSystemNumProperties::GetRestDisplayType(Kind kind, int& type) {
    return ReadMembers(
        GetImpl(), type, 1, [&](KyrIDrwNumericalProperties* m, int& v) { return m->GetRestDisplayType(kind, v); },
        kUnequal, __LINE__);
}
