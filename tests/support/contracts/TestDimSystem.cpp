#include "TestDimSystem.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct TestDimSystemState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDimSystemMembers> systems;
};
}  // namespace

HRESULT TestDimSystem::CreateSystemDimensions(KyrBaseUnknown*, KyrBaseUnknown** created, int, bool, int) {
    if (created) *created = nullptr;
    return E_NOTIMPL;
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
}

TestDimSystemMembers& TestDimSystem::Of(KyrBaseUnknown* system) {
    return KyrHostSession::State<TestDimSystemState>().systems[system ? system->GetImpl() : nullptr];
}
