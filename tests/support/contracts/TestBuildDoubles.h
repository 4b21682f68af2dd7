// What a dimension's build asks of its view and constraint beside the representation: the lock of the
// drafting views ("View") and dimensional data sets (features "TestDataSet") listing applicative connectors
// that count their updates.
#pragma once
#include <string>
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

struct TestLockData {
    bool locked = false;
    std::vector<std::string> changesAsked;  // the text of each question
};

class TestApplicativeConnector : public KyrIAnnApplicativeConnector {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnApplicativeConnector ? static_cast<KyrIAnnApplicativeConnector*>(this)
                                                      : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT UpdateConnector() override {
        ++updates;
        return S_OK;
    }
    int updates = 0;
};

namespace TestBuildDoubles {
// Makes the session's views answer the lock and its "TestDataSet" features the data set.
void Attach();
// The lock of a view (set by the test).
TestLockData& LockOf(KyrBaseUnknown* view);
// The components a data set lists (set by the test).
KyrListValKyrBaseUnknown_var& ComponentsOf(KyrBaseUnknown* dataSet);
// A new applicative connector.
KyrSmartPtr<TestApplicativeConnector> NewConnector();
}  // namespace TestBuildDoubles
