/*
 * Stands in for a dimension's local model with data scripted per dimension in session state. Each
 * scripted method finds its record through GetImpl, journals its own name and returns the status
 * stored there. GetDimensionValues stays outside this: it empties the list and fails without a
 * journal entry.
 */
#include "contracts/TestDimIsolationDoubles.h"

#include <map>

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
            return typed ? static_cast<void*>(static_cast<I*>(typed)) : nullptr;
        },
        true);
}
}  // namespace

HRESULT TestDimMdlLocal::AssociateToEquivalentGeometry() {
    TestDimLocalData& data = TestDimIsolationDoubles::Of(GetImpl());
    TestCallJournal::Record("AssociateToEquivalentGeometry");
    // The hook runs before the status is read, so it may still change what this call returns.
    if (data.onAssociate) data.onAssociate();
    return data.associate;
}

HRESULT TestDimMdlLocal::GetChamferValues(KyrRawColldouble& values) {
    TestDimLocalData& data = TestDimIsolationDoubles::Of(GetImpl());
    TestCallJournal::Record("GetChamferValues");
    values.RemoveAll();
    for (double value : data.chamferValues) values.Append(value);
    return data.chamfer;
}

HRESULT TestDimMdlLocal::SaveChamferValues() {
    TestCallJournal::Record("SaveChamferValues");
    return TestDimIsolationDoubles::Of(GetImpl()).save;
}

HRESULT TestDimMdlLocal::GetDimensionValues(KyrRawColldouble& values) {
    values.RemoveAll();
    return E_FAIL;
}

namespace TestDimIsolationDoubles {
void Attach() {
    ::Attach<KyrIDrwDimDimensionMdlLocal, TestDimMdlLocal>(IID_KyrIDrwDimDimensionMdlLocal);
}
TestDimLocalData& Of(KyrBaseUnknown* dimension) {
    // Indexing creates a default record on first use; a null dimension shares the record under the
    // null key.
    return KyrHostSession::State<LocalState>().data[dimension ? dimension->GetImpl() : nullptr];
}
}  // namespace TestDimIsolationDoubles
