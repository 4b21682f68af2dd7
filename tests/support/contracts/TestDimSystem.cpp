#include "TestDimSystem.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"
#include "KyrSpecObject.h"

namespace {
struct TestDimSystemState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDimSystemMembers> systems;
};
}  // namespace

HRESULT TestDimSystem::CreateSystemDimensions(KyrBaseUnknown* first, KyrBaseUnknown** created, const KyrMathPoint2D*,
                                              bool, int) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("CreateSystemDimensions");
    if (created) *created = nullptr;
    if (!first || !created) return E_INVALIDARG;
    // Only a first member is admitted here: an existing dimension of type 0, 1 or 4.
    KyrIDrwDimDimension_var dimension(first);
    if (!record.members.empty() || !dimension) return E_FAIL;
    const int type = dimension->GetDimType();
    if (type != 0 && type != 1 && type != 4) return E_FAIL;
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecObject_var member(first);
    if (!access || !member) return E_FAIL;
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    // The system becomes the member's father: the dimension leaves its holder first.
    if (KyrSpecObject* held = KyrSpecObject::FromComponent(member.get())) held->LeaveFather();
    if (FAILED(access->SetSpecObject(list, member.get(), 0))) return E_FAIL;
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
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("AlignValues");
    return record.lineUpStatus;
}

HRESULT TestDimSystem::AddDimension(KyrBaseUnknown* dimension, unsigned char) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("AddDimension");
    record.added.push_back(dimension ? dimension->GetImpl() : nullptr);
    return record.lineUpStatus;
}

HRESULT TestDimSystem::RemoveDimension(KyrBaseUnknown* dimension) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("RemoveDimension");
    record.removed.push_back(dimension ? dimension->GetImpl() : nullptr);
    return record.lineUpStatus;
}

HRESULT TestDimSystem::SetValueAlignmentData(int alignment, double offset) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("SetValueAlignmentData");
    record.alignmentData.emplace_back(alignment, offset);
    return record.lineUpStatus;
}

HRESULT TestDimSystem::AddFunnel(unsigned char flag) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("AddFunnel");
    record.funnels.push_back(flag);
    return record.lineUpStatus;
}

HRESULT TestDimSystem::GetBaseDimension(KyrBaseUnknown** base) {
    if (!base) return E_INVALIDARG;
    *base = nullptr;
    TestDimSystemMembers& record = Of(GetImpl());
    KyrBaseUnknown_var first;
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    if (access && access->GetListSize(list) > 0)
        first = KyrAdopt(static_cast<KyrBaseUnknown*>(access->GetSpecObject(list, 1)));
    else if (!record.members.empty())
        first = record.members.front();
    if (!first) return E_FAIL;
    *base = first.get();
    (*base)->AddRef();
    return record.lineUpStatus;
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
    TestDimSystemMembers& record = Of(GetImpl());
    record.lineUps.push_back(mode);
    record.calls.push_back("LineUp");
    return record.lineUpStatus;
}

HRESULT TestDimSystem::UpdateLayout(int mode) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.emplace_back("UpdateLayout");
    record.layoutUpdates.push_back(mode);
    return record.layoutStatus;
}

void TestDimSystem::Attach() {
    auto make = [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimSystem*>(new TestDimSystem)); };
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwCumulatedDimSystem::ClassId(), make,
                              [](KyrBaseUnknown* object) -> void* {
                                  auto* system = dynamic_cast<TestDimSystem*>(object);
                                  if (!system || Of(system->GetImpl()).type != 3) return nullptr;
                                  return static_cast<KyrIDrwCumulatedDimSystem*>(system);
                              });
    // The system object and model stand in for the library's own ones.
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimSystem::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimSystem, TestDimSystem>, true);
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimLineUp::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimLineUp, TestDimSystem>);
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimSystemMdl::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimSystemMdl, TestDimSystem>, true);
}

HRESULT TestDimSystem::ResetEngine() {
    Of(GetImpl()).calls.push_back("ResetEngine");
    return S_OK;
}

void TestDimSystem::AttachLineUp() {
    auto make = [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimLineUp*>(new TestDimSystem)); };
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimLineUp::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimLineUp, TestDimSystem>);
}

TestDimSystemMembers& TestDimSystem::Of(KyrBaseUnknown* system) {
    return KyrHostSession::State<TestDimSystemState>().systems[system ? system->GetImpl() : nullptr];
}
