#include "TestDimensionObjects.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDrwDimValue.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"

namespace {
// The values a test set for each dimension's local model, with the status to answer.
struct ValuesState : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<std::vector<double>, HRESULT>> values;
};

// The feature's drawing standard, as the drawing container gives it.
class TestElementWithStandard : public KyrIDftElementWithStandard {
public:
    HRESULT GetStandard(KyrIDftStandard** standard) override {
        KyrISpecObject_var feature(static_cast<KyrIDftElementWithStandard*>(this));
        if (!feature) return E_FAIL;
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        KyrIDftElementWithStandard_var drawingContainer(container.get());
        if (!drawingContainer) return E_FAIL;
        return drawingContainer->GetStandard(standard);
    }
};

// The interface of a double by the object modeler's cast, which replays the place found once per table.
template <class I, class C>
void* Cast(KyrBaseUnknown* object) {
    return KyrCastTo<I, C>(object);
}
}  // namespace

HRESULT TestDimDimensionMdlLocal::GetDimensionValues(KyrRawColldouble& values) {
    values.RemoveAll();
    auto& set = KyrHostSession::State<ValuesState>().values;
    auto found = set.find(GetImpl());
    if (found != set.end()) {
        for (double value : found->second.first) values.Append(value);
        return found->second.second;
    }
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    if (!value) return E_FAIL;
    values.Append(value->GetValue());
    return S_OK;
}

namespace TestDimensionObjects {
void SetValues(KyrBaseUnknown* dimension, std::vector<double> values, HRESULT status) {
    AttachValues();
    if (dimension) KyrHostSession::State<ValuesState>().values[dimension->GetImpl()] = {std::move(values), status};
}

void Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDftElementWithStandard,
        [] { return static_cast<KyrBaseUnknown*>(new TestElementWithStandard); },
        &Cast<KyrIDftElementWithStandard, TestElementWithStandard>);
}

void AttachValues() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdlLocal,
        [] { return static_cast<KyrBaseUnknown*>(new TestDimDimensionMdlLocal); },
        &Cast<KyrIDrwDimDimensionMdlLocal, TestDimDimensionMdlLocal>, true);
}
}  // namespace TestDimensionObjects
