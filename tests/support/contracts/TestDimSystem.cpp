#include "TestDimSystem.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

namespace {
struct TestDimSystemState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDimSystemMembers> systems;
    HRESULT creations = S_OK;
};
}  // namespace

HRESULT TestDimSystem::CreateSystemDimensions(KyrBaseUnknown* first, KyrBaseUnknown** created, int, bool, int) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("CreateSystemDimensions");
    if (created) *created = nullptr;
    if (!first || !created) return E_INVALIDARG;
    const HRESULT failure = KyrHostSession::State<TestDimSystemState>().creations;
    if (FAILED(failure)) return failure;
    // Only a first member is admitted here: an existing dimension of type 0, 1 or 4.
    KyrIDrwDimDimension_var dimension(first);
    if (!record.members.empty() || !dimension) return E_FAIL;
    const int type = dimension->GetDimType();
    if (type != 0 && type != 1 && type != 4) return E_FAIL;
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecObject_var member(first);
    if (!access || !member) return E_FAIL;
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    if (FAILED(access->SetLink(list, member.get(), access->GetListSize(list) + 1))) return E_FAIL;
    record.members.push_back(KyrBaseUnknown_var(first));
    *created = dimension.get();
    (*created)->AddRef();
    return S_OK;
}

HRESULT TestDimSystem::GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) {
    TestDimSystemMembers& record = Of(GetImpl());
    if (FAILED(record.status)) return record.status;
    for (auto& member : record.members) dimensions.Append(member);
    return S_OK;
}

HRESULT TestDimSystem::GetSystemType(int& type) {
    const TestDimSystemMembers& record = Of(GetImpl());
    type = SUCCEEDED(record.typeStatus) ? record.type : 0;
    return record.typeStatus;
}

namespace {
template <class T, class V>
HRESULT Store(TestDimSystemMembers& record, const char* call, std::optional<T>& field, V value) {
    record.calls.push_back(call);
    field = T(value);
    return S_OK;
}
template <class T, class V>
HRESULT Answer(const std::optional<T>& field, V& value) {
    value = field ? V(*field) : V(0);
    return field ? S_OK : S_FALSE;
}
}  // namespace

HRESULT TestDimSystem::AlignValues() {
    Of(GetImpl()).calls.push_back("AlignValues");
    return S_OK;
}

// The model's system type is the one the system answers.
HRESULT TestDimSystem::SetSystemType(unsigned char type) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.type = type;
    return Store(record, "SetSystemType", record.systemType, type);
}

HRESULT TestDimSystem::SetOffsetMode(unsigned char mode) {
    TestDimSystemMembers& record = Of(GetImpl());
    return Store(record, "SetOffsetMode", record.offsetMode, mode);
}

HRESULT TestDimSystem::GetOffsetMode(int& mode) {
    return Answer(Of(GetImpl()).offsetMode, mode);
}

HRESULT TestDimSystem::SetPositioningGap(double gap) {
    TestDimSystemMembers& record = Of(GetImpl());
    return Store(record, "SetPositioningGap", record.positioningGap, gap);
}

HRESULT TestDimSystem::GetPositioningGap(double& gap) {
    return Answer(Of(GetImpl()).positioningGap, gap);
}

HRESULT TestDimSystem::SetValueAlignment(int alignment) {
    TestDimSystemMembers& record = Of(GetImpl());
    return Store(record, "SetValueAlignment", record.valueAlignment, alignment);
}

HRESULT TestDimSystem::GetValueAlignment(int& alignment) {
    return Answer(Of(GetImpl()).valueAlignment, alignment);
}

HRESULT TestDimSystem::SetValueOffset(double offset) {
    TestDimSystemMembers& record = Of(GetImpl());
    return Store(record, "SetValueOffset", record.valueOffset, offset);
}

HRESULT TestDimSystem::GetValueOffset(double& offset) {
    return Answer(Of(GetImpl()).valueOffset, offset);
}

HRESULT TestDimSystem::SetFunnelMode(unsigned char flag) {
    TestDimSystemMembers& record = Of(GetImpl());
    return Store(record, "SetFunnelMode", record.funnelMode, flag);
}

HRESULT TestDimSystem::GetFunnelMode(unsigned char& flag) {
    return Answer(Of(GetImpl()).funnelMode, flag);
}

HRESULT TestDimSystem::LineUp(int mode) {
    Of(GetImpl()).lineUps.push_back(mode);
    return S_OK;
}

void TestDimSystem::Attach() {
    auto make = [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimSystem*>(new TestDimSystem)); };
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimSystem::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimSystem, TestDimSystem>);
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimLineUp::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimLineUp, TestDimSystem>);
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimSystemMdl::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimSystemMdl, TestDimSystem>);
}

void TestDimSystem::FailCreations(HRESULT status) {
    KyrHostSession::State<TestDimSystemState>().creations = status;
}

TestDimSystemMembers& TestDimSystem::Of(KyrBaseUnknown* system) {
    return KyrHostSession::State<TestDimSystemState>().systems[system ? system->GetImpl() : nullptr];
}
