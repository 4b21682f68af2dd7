/*
 * Replaces the line-up of a dimension system by one that computes no layout. The operations append
 * their name and arguments to the system's record and answer its scripted lineUpStatus, while
 * GetBaseDimension reads the real dimension list of the system object. Tests reach the same record
 * through Of.
 */
#include "TestDimSystem.h"

#include <map>

#include "ForgetRemoved.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

namespace {
struct TestDimSystemState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestDimSystemMembers> systems;
};
}  // namespace

HRESULT TestDimSystem::AlignValues() {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("AlignValues");
    return record.lineUpStatus;
}

HRESULT TestDimSystem::AddDimension(KyrBaseUnknown* dimension, unsigned char) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.calls.push_back("AddDimension");
    // Implementation objects are stored so that tests can compare pointers whichever interface was
    // passed; no reference is taken on them.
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
    // The list counts from 1, so index 1 is the first member; an empty list leaves first null.
    if (access && access->GetListSize(list) > 0)
        first = KyrAdopt(static_cast<KyrBaseUnknown*>(access->GetSpecObject(list, 1)));
    // An absent member gives E_FAIL whatever status is scripted.
    if (!first) return E_FAIL;
    *base = first.get();
    (*base)->AddRef();
    // The local pointer releases its own reference on return, hence the AddRef for the caller. A
    // scripted failure is returned with the base already set and referenced, and the call is not
    // added to calls.
    return record.lineUpStatus;
}

HRESULT TestDimSystem::LineUp(const KyrMathPoint2D* point) {
    TestDimSystemMembers& record = Of(GetImpl());
    record.lineUps.push_back(point ? 1 : 0);
    record.calls.push_back("LineUp");
    return record.lineUpStatus;
}

HRESULT TestDimSystem::ResetEngine() {
    // Ignores lineUpStatus, so a reset succeeds even when the other operations are scripted to
    // fail.
    Of(GetImpl()).calls.push_back("ResetEngine");
    return S_OK;
}

void TestDimSystem::AttachLineUp() {
    auto make = [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwDimLineUp*>(new TestDimSystem)); };
    KyrDictionary::AttachFake("DrwDimSystem", KyrIDrwDimLineUp::ClassId(), make,
                              &KyrCastTo<KyrIDrwDimLineUp, TestDimSystem>, true);
}

TestDimSystemMembers& TestDimSystem::Of(KyrBaseUnknown* system) {
    return RecordForgottenWhenRemoved(KyrHostSession::State<TestDimSystemState>().systems,
                                      system ? system->GetImpl() : nullptr);
}
