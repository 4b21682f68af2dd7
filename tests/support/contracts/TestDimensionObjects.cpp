#include "TestDimensionObjects.h"

#include "KyrDictionary.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"

namespace {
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

namespace TestDimensionObjects {
void Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDftElementWithStandard,
        [] { return static_cast<KyrBaseUnknown*>(new TestElementWithStandard); },
        &Cast<KyrIDftElementWithStandard, TestElementWithStandard>);
}

void WithoutLocalModel() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdlLocal, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
}
}  // namespace TestDimensionObjects
