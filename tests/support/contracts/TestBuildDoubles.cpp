/*
 * Keeps the locks and component lists in the host session, apart from the extension objects that
 * answer for them. A test sets a record through LockOf or ComponentsOf, and the attached Lock or
 * DataSet reaches the same record when the build asks.
 */
#include "contracts/TestBuildDoubles.h"

#include <map>

#include "ForgetRemoved.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIDrwLock.h"
#include "KyrRegistration.h"

namespace {
struct BuildDoublesState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestLockData> locks;
    std::map<KyrBaseUnknown*, KyrListValKyrBaseUnknown_var> components;
};

BuildDoublesState& State() {
    return KyrHostSession::State<BuildDoublesState>();
}

class Lock : public KyrIDrwLock {
public:
    int IsLocked(const KyrUnicodeString& change) override {
        TestLockData& data = TestBuildDoubles::LockOf(this);
        // The question is recorded before the answer, and its text has no effect on the answer:
        // one flag serves all changes.
        data.changesAsked.push_back(change.str());
        return data.locked ? 1 : 0;
    }
    HRESULT SetLocked(int locked) override {
        TestBuildDoubles::LockOf(this).locked = locked != 0;
        return S_OK;
    }
};

class DataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        // Appends to the caller's list without clearing it first.
        components.Append(TestBuildDoubles::ComponentsOf(this));
        return S_OK;
    }
};
}  // namespace

namespace TestBuildDoubles {
void Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIDrwLock, [] { return static_cast<KyrBaseUnknown*>(new Lock); }, &KyrCastTo<KyrIDrwLock, Lock>);
    KyrDictionary::AttachFake(
        "TestDataSet", IID_KyrIAnnDimensionalDataSet, [] { return static_cast<KyrBaseUnknown*>(new DataSet); },
        &KyrCastTo<KyrIAnnDimensionalDataSet, DataSet>);
}

TestLockData& LockOf(KyrBaseUnknown* view) {
    // The key is the implementation object, so a test's interface pointer to the view and the
    // Lock's own this lead to one record.
    return RecordForgottenWhenRemoved(State().locks, view ? view->GetImpl() : nullptr);
}

KyrListValKyrBaseUnknown_var& ComponentsOf(KyrBaseUnknown* dataSet) {
    return RecordForgottenWhenRemoved(State().components, dataSet ? dataSet->GetImpl() : nullptr);
}

KyrSmartPtr<TestApplicativeConnector> NewConnector() {
    return KyrAdopt(new TestApplicativeConnector);
}
}  // namespace TestBuildDoubles
