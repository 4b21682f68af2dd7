#include "contracts/TestDimIsolationDoubles.h"

#include <map>
#include <string>
#include <type_traits>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "contracts/TestDimConstraintDoubles.h"

namespace {
struct LocalState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDimLocalData> data;
};

template <class I, class C>
void Attach(const KyrIID& iid) {
    KyrDictionary::AttachFake(
        "DrwDimension", iid, [] { return static_cast<KyrBaseUnknown*>(static_cast<I*>(new C)); },
        [](KyrBaseUnknown* object) -> void* {
            C* typed = dynamic_cast<C*>(object);
            if (!typed) return nullptr;
            // A dimension the test made answer no annotation isolation.
            if constexpr (std::is_same_v<I, KyrIAnnIsolate>)
                if (!TestDimIsolationDoubles::Of(typed->GetImpl()).answersIsolate) return nullptr;
            return static_cast<void*>(static_cast<I*>(typed));
        },
        true);
}
}  // namespace

HRESULT TestDimAnnIsolate::Isolate(int mode) {
    TestDimLocalData& data = TestDimIsolationDoubles::Of(GetImpl());
    TestCallJournal::Record("AnnIsolate " + std::to_string(mode));
    data.isolateModes.push_back(mode);
    if (data.onIsolate) data.onIsolate();
    return data.isolate;
}

namespace TestDimIsolationDoubles {
void Attach() {
    ::Attach<KyrIAnnIsolate, TestDimAnnIsolate>(IID_KyrIAnnIsolate);
}
TestDimLocalData& Of(KyrBaseUnknown* dimension) {
    return KyrHostSession::State<LocalState>().data[dimension ? dimension->GetImpl() : nullptr];
}
}  // namespace TestDimIsolationDoubles
