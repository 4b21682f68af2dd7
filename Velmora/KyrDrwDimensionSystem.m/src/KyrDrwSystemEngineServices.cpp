#include "KyrDrwSystemEngineServices.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "KyrDrwDimSystemChecker.h"
#include "KyrDrwConnectorFactory.h"
#include "KyrDrwDimSystemLists.h"
#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwProperties.h"
#include "KyrSmartPtr.h"
#include "KyrSysLog.h"

namespace {
// The checker of a system type: basic, stacked; chained and cumulated systems have the chained checker of their
// engines, not built yet; symmetric systems have none.
KyrDrwDimSystemChecker* MakeChecker(int type, KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension,
                                    KyrBaseUnknown* element, const KyrMathPoint2D* point, int kind) {
    switch (type) {
        case 0:
            return new KyrDrwDimSystemChecker(system, dimension, element, point, kind);
        case 2:
            return new KyrDrwStackedSystemChecker(system, dimension, element, point, kind);
        default:
            return nullptr;
    }
}
}  // namespace

KyrDrwDimSystemChecker* KyrDrwSystemEngineServices::CreateElementChecker(const KyrIDrwDimSystem_var& system,
                                                                         KyrBaseUnknown* element,
                                                                         const KyrMathPoint2D* point) {
    if (!system || !element || !point) return nullptr;
    int type = 0;
    if (FAILED(system->GetSystemType(type))) return nullptr;
    return MakeChecker(type, system.get(), nullptr, element, point, 2);
}

KyrDrwDimSystemChecker* KyrDrwSystemEngineServices::CreateDimensionChecker(const KyrIDrwDimSystem_var& system,
                                                                           const KyrIDrwDimDimension_var& dimension) {
    if (!system || !dimension) return nullptr;
    int type = 0;
    if (FAILED(system->GetSystemType(type))) return nullptr;
    KyrISpecObject_var feature(dimension.get());
    KyrISpecObject_var father = feature ? KyrAdopt(feature->GetFather()) : nullptr;
    const int kind = KyrOmxAreCOMEqual(father.get(), system.get()) ? 0 : 1;
    return MakeChecker(type, system.get(), dimension.get(), nullptr, nullptr, kind);
}

void KyrDrwSystemEngineServices::SortByKey(KyrListValKyrBaseUnknown_var& list, std::vector<double>& keys) {
    const size_t n = keys.size();
    if (n < 2 || static_cast<size_t>(list.Size()) != n) return;
    // A stable sort gives the order of the exchange sort (a pair swaps only when the first key is strictly
    // greater), in n log n.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool aNumber = !std::isnan(keys[a]), bNumber = !std::isnan(keys[b]);
        if (aNumber != bNumber) return aNumber;
        return aNumber && keys[a] < keys[b];
    });
    std::vector<KyrBaseUnknown_var> entries;
    std::vector<double> sorted;
    for (size_t i : order) {
        entries.push_back(list[static_cast<int>(i) + 1]);
        sorted.push_back(keys[i]);
    }
    list.RemoveAll();
    for (auto& entry : entries) list.Append(entry);
    keys = std::move(sorted);
}

HRESULT KyrDrwSystemEngineServices::PlaceValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& point) {
    if (!member) return E_FAIL;
    const HRESULT moved = member->MoveValue(point, 1, 0);
    KyrIDrwDimDimensionMdl_var model(member.get());
    if (!model) KyrFatalError("NULL_var!=DimMdl", __FILE__, __LINE__);
    if (moved == S_FALSE && model->GetDimStyleVersion() >= 51600) {
        KyrIDrwDimValue_var value = member->GetValue();
        if (!value) KyrFatalError("0", __FILE__, __LINE__);
        double x = 0.0, y = 0.0;
        value->GetDecVal(x, y);
        value->SetDecVal(0.002, y);
    }
    if (KyrIDrwProperties_var properties(member.get()); properties) {
        int reset = 0;
        properties->RefreshProperties(reset);
    }
    return S_OK;
}

HRESULT KyrDrwCopyConnector(KyrBaseUnknown* element, KyrBaseUnknown* view, KyrBaseUnknown_var& copy) {
    copy = nullptr;
    if (!KyrIDrwConnector_var(element)) return S_FALSE;
    KyrIConnector_var pointing(element);
    if (!pointing || FAILED(KyrDrwConnectorFactory::DuplicateDrwConnector(pointing.get(), copy, view)) || !copy) {
        copy = nullptr;
        return E_FAIL;
    }
    return S_OK;
}
