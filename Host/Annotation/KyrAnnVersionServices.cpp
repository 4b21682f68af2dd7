/*
 * Decides which annotation version an object or configuration follows and which numbered changes
 * apply. IsEffective looks for a session forcing first, then compares versions. GetVersionNumber
 * prefers the version in a dimension's style block and falls back on the stamps left by
 * SetVersionNumber. The current version, stamps and forcings are session state, whereas tolerance
 * overrides belong to each configuration.
 */
#include "KyrAnnVersionServices.h"

#include <map>
#include <utility>
#include <vector>

#include "KyrDibTolerances.h"

#include "KyrBaseUnknown_WR.h"
#include "KyrHostSession.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
struct Versions : KyrSessionState {
    int current = 64240;
    std::vector<std::pair<KyrBaseUnknown_WR, int>> stamped;
    std::map<int, int> forced;  // change number -> 0 or 1
};

// A dimension keeps its version where the library writes it: integer 1 of the style block ("DimStyle") of its
// early object, reached from the dimension through its dimension-early attribute.
bool StyleVersion(KyrBaseUnknown* object, int& version) {
    // The object may itself answer the early interface; otherwise the early object is reached
    // through the attribute.
    KyrIEarlySpec_var early(object);
    if (!early) {
        KyrISpecAttrAccess_var access(object);
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
        if (!access || !access->IsDefined(key)) return false;
        KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key, 0));
        early = KyrIEarlySpec_var(held.get());
    }
    const int integerKind = 28;
    // Each test guards the next, and the block is selected before its integer is read. A missing
    // block or an unvaluated integer leaves version untouched.
    if (!early || !early->HasBlock("DimStyle") || FAILED(early->SelectBlock("DimStyle")) ||
        !early->IsValuated(integerKind, 1))
        return false;
    version = early->GetInt(1);
    return true;
}
}  // namespace

// Both defaults take their version at load, so SetCurrentAnnVersion does not change them.
const KyrAnnConfiguration KyrAnnConfiguration::Default(64240, 0, 1.0, 0);
const KyrAnnConfiguration KyrAnnConfiguration::ZeroValueDefault(64240, 0, 1.0, 1);

KyrAnnConfiguration::KyrAnnConfiguration(int version, int, double scale, int nullDimension)
    : _version(version), _scale(scale), _nullDimension(nullDimension) {}

int KyrAnnConfiguration::IsEffective(int change) const {
    int forcing = GetForcing(change);
    // A forcing of 0 must win too, hence the test against the -1 of GetForcing. Unforced, version
    // 64240 makes change 64240 effective and 64241 not.
    if (forcing >= 0) return forcing;
    return _version >= change ? 1 : 0;
}

void KyrAnnConfiguration::ForceEffective(int change, int on) {
    KyrHostSession::State<Versions>().forced[change] = on ? 1 : 0;
}

void KyrAnnConfiguration::Unforce(int change) {
    KyrHostSession::State<Versions>().forced.erase(change);
}

int KyrAnnConfiguration::GetForcing(int change) {
    const auto& forced = KyrHostSession::State<Versions>().forced;
    auto found = forced.find(change);
    return found == forced.end() ? -1 : found->second;
}

int KyrAnnConfiguration::GetCurrentAnnVersion() {
    return KyrHostSession::State<Versions>().current;
}

void KyrAnnConfiguration::SetCurrentAnnVersion(int version) {
    KyrHostSession::State<Versions>().current = version;
}

HRESULT KyrDrwAnnotVersioningToolbox::SetVersionNumber(KyrBaseUnknown* object, int version) {
    if (!object) return E_INVALIDARG;
    KyrBaseUnknown* impl = object->GetImpl();
    auto& stamped = KyrHostSession::State<Versions>().stamped;
    for (auto& entry : stamped)
        if (entry.first.Raw() == impl) {
            // Stamping again overwrites the entry, so an object has at most one stamp.
            entry.second = version;
            return S_OK;
        }
    stamped.emplace_back(KyrBaseUnknown_WR(impl), version);
    return S_OK;
}

HRESULT KyrAnnVersionServices::GetVersionNumber(KyrBaseUnknown* object, int& version) {
    version = 0;
    if (!object) return E_FAIL;
    // A valuated style block hides any stamp on the same object.
    if (StyleVersion(object, version)) return S_OK;
    KyrBaseUnknown* impl = object->GetImpl();
    for (const auto& entry : KyrHostSession::State<Versions>().stamped)
        if (entry.first.Raw() == impl) {
            version = entry.second;
            return S_OK;
        }
    return E_FAIL;
}

double KyrAnnConfiguration::GetTolerance(int kind) const {
    // An override of 0.0 counts as set, since negative means unset. Kinds outside 0 to 4 go
    // straight to the drafting tolerances.
    if (kind >= 0 && kind < 5 && _tolerances[kind] >= 0.0) return _tolerances[kind];
    return KyrDibTolerances::GetTolerance(kind);
}

void KyrAnnConfiguration::SetTolerance(int kind, double value) {
    // Negative values are ignored, so an override can be replaced here but not removed.
    if (kind >= 0 && kind < 5 && value >= 0.0) _tolerances[kind] = value;
}
