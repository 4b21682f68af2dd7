// The observables of a begin-point reference: observers kept per update strategy, the observation started with
// the first observer and stopped with the last, and every observer told through its strategy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnObservableAdapter.h"
#include "KyrAnnObserverOperation.h"
#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrIAnnObserver.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
const char* const kAdapterSource = "Velmora\\KyrDrwDimension.m\\src\\KyrAnnObservableAdapter";
const char* const kOperationSource = "Velmora\\KyrDrwDimension.m\\src\\KyrAnnObserverOperation";
const char* const kStrategySource = "Velmora\\KyrDrwDimension.m\\src\\KyrAnnObserverUpdateStrategy";

// Tells the strategies apart by address, which works because each getter hands out the same object
// every time, as the first test below checks.
std::string NameOf(KyrAnnObserverUpdateStrategy* strategy) {
    if (strategy == KyrAnnObserverUpdateStrategy::GetLinkStrategy()) return "link";
    if (strategy == KyrAnnObserverUpdateStrategy::GetConnectorStrategy()) return "connector";
    return "other";
}

// An observable that counts how often it starts and stops observing, and can be made to refuse either.
class CountingObservable : public KyrAnnObservableAdapter {
public:
    // Counts the call before answering, so a refused start is counted as well; the same holds for
    // the stops.
    HRESULT StartObserving() override {
        ++starts;
        return startStatus;
    }
    HRESULT StopObserving() override {
        ++stops;
        return stopStatus;
    }
    // Makes the inherited flag readable for the tests: 1 after SetChanged, 0 after a notification
    // that had observers to tell.
    int Changed() const { return _changed; }

    int starts = 0, stops = 0;
    // What the two overrides answer. A test sets them to a failure to see how the adapter deals
    // with a refusal.
    HRESULT startStatus = S_OK, stopStatus = S_OK;
};

// An observer that writes "<name> <strategy>" into the journal and applies the strategy to its feature.
class JournalObserver : public KyrIAnnObserver {
public:
    JournalObserver(std::string name, std::vector<std::string>& journal, KyrBaseUnknown* feature)
        : _name(std::move(name)), _journal(journal), _feature(feature) {}
    // Observers are handed over as KyrBaseUnknown, so this answer is what lets a notification
    // reach Notify; an object without it, such as Plain, is reported as a null handler.
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnObserver ? static_cast<KyrIAnnObserver*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT Notify(KyrAnnObserverUpdateStrategy* strategy) override {
        _journal.push_back(_name + " " + NameOf(strategy));
        // The journal entry is written first, so it is there even when the strategy fails. The
        // strategy's answer is passed back; without a feature the answer is S_OK.
        return _feature ? strategy->Apply(_feature.get()) : S_OK;
    }

private:
    std::string _name;
    // Not owned: the journal must outlive the observer.
    std::vector<std::string>& _journal;
    KyrBaseUnknown_var _feature;
};

// Neither an observer nor a feature, so it serves as the wrong object for both notifying and
// applying a strategy.
class Plain : public KyrBaseUnknown {};

// Fixture with one counting observable, the two strategies and a shared journal. Observers made by
// NewObserver write into that journal, so its order shows who was told, when, and under which
// strategy.
class ObservableAdapterTest : public VelmoraTest {
protected:
    KyrBaseUnknown_var NewObserver(const std::string& name, KyrBaseUnknown* feature = nullptr) {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(new JournalObserver(name, journal, feature)));
    }
    KyrSmartPtr<KyrSpecObject> NewFeature() { return KyrAdopt(new KyrSpecObject("DrwDimension", "Dimension.1")); }

    // Plain pointers to the shared strategy objects; the fixture does not release them.
    KyrAnnObserverUpdateStrategy* const link = KyrAnnObserverUpdateStrategy::GetLinkStrategy();
    KyrAnnObserverUpdateStrategy* const connector = KyrAnnObserverUpdateStrategy::GetConnectorStrategy();
    // Declared before the observable and therefore destroyed after it, because observers still
    // attached at the end hold a reference to this vector.
    std::vector<std::string> journal;
    KyrSmartPtr<CountingObservable> observable = KyrAdopt(new CountingObservable);
};

TEST_F(ObservableAdapterTest, EachStrategyIsOneObjectForTheProcess) {
    // Null is excluded first, since the comparisons of equal pointers below would also hold for
    // two null answers.
    ASSERT_NE(nullptr, link);
    ASSERT_NE(nullptr, connector);
    EXPECT_NE(link, connector);
    EXPECT_EQ(link, KyrAnnObserverUpdateStrategy::GetLinkStrategy());
    EXPECT_EQ(connector, KyrAnnObserverUpdateStrategy::GetConnectorStrategy());
}

TEST_F(ObservableAdapterTest, NotifyingWithoutObserversAnswersSFalseAndKeepsTheChangedFlag) {
    observable->SetChanged();
    EXPECT_EQ(S_FALSE, observable->NotifyObservers());
    // The flag is reset only when there is somebody to tell; compare the next test, where it goes
    // back to 0.
    EXPECT_EQ(1, observable->Changed());
    EXPECT_EQ(0, observable->starts);
}

TEST_F(ObservableAdapterTest, ObserversAreToldPerStrategyInTheOrderTheStrategiesCame) {
    KyrBaseUnknown_var first = NewObserver("first"), second = NewObserver("second"), third = NewObserver("third");
    EXPECT_EQ(S_OK, observable->AttachObserver(first.get(), link));
    EXPECT_EQ(S_OK, observable->AttachObserver(second.get(), connector));
    EXPECT_EQ(S_OK, observable->AttachObserver(third.get(), link));
    // Three observers under two strategies, but one start: observing belongs to the observable as
    // a whole and not to a strategy entry.
    EXPECT_EQ(1, observable->starts);

    observable->SetChanged();
    EXPECT_EQ(S_OK, observable->NotifyObservers());
    // "third" joins the link entry that "first" opened, so it is told before "second", although it
    // was attached later.
    EXPECT_EQ((std::vector<std::string>{"first link", "third link", "second connector"}), journal);
    EXPECT_EQ(0, observable->Changed());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ObservableAdapterTest, DetachingTheLastObserverStopsOnceAndAttachingAgainStartsAgain) {
    KyrBaseUnknown_var first = NewObserver("first"), second = NewObserver("second");
    observable->AttachObserver(first.get(), link);
    observable->AttachObserver(second.get(), connector);

    EXPECT_EQ(S_OK, observable->DetachObserver(first.get(), link));
    // The link entry is empty now, but the connector entry still has an observer, so observing
    // goes on.
    EXPECT_EQ(0, observable->stops);
    EXPECT_EQ(S_OK, observable->DetachObserver(second.get(), connector));
    EXPECT_EQ(1, observable->stops);
    EXPECT_EQ(S_FALSE, observable->NotifyObservers());

    EXPECT_EQ(S_OK, observable->AttachObserver(first.get(), connector));
    EXPECT_EQ(2, observable->starts);
    observable->NotifyObservers();
    // One entry only: the notification before the second attachment told nobody and wrote nothing.
    EXPECT_EQ((std::vector<std::string>{"first connector"}), journal);
}

TEST_F(ObservableAdapterTest, DetachingUnderAStrategyWithoutEntryAnswersSFalseAndStopsAnEmptyObservable) {
    KyrBaseUnknown_var observer = NewObserver("observer");
    // No entry exists and the observable was never started, yet the stop is called, because after
    // the call there are no observers.
    EXPECT_EQ(S_FALSE, observable->DetachObserver(observer.get(), link));
    EXPECT_EQ(1, observable->stops);

    observable->AttachObserver(observer.get(), link);
    // Here the observer is attached, but under the other strategy. It stays attached and the
    // observable is not empty, so the count of stops remains 1.
    EXPECT_EQ(S_FALSE, observable->DetachObserver(observer.get(), connector));
    EXPECT_EQ(1, observable->stops);
    observable->NotifyObservers();
    EXPECT_EQ((std::vector<std::string>{"observer link"}), journal);
}

TEST_F(ObservableAdapterTest, DetachingTheLastReferenceOfAnObserverKeepsItAliveUntilTheEnd) {
    KyrBaseUnknown* observer = new JournalObserver("observer", journal, nullptr);
    observable->AttachObserver(observer, link);
    observer->Release();  // the observable holds the only reference now
    // The reference dropped by this call is the last one, so the object has to live until the
    // detaching and the stop are done. The raw pointer must not be used afterwards.
    EXPECT_EQ(S_OK, observable->DetachObserver(observer, link));
    EXPECT_EQ(1, observable->stops);
}

TEST_F(ObservableAdapterTest, AnObserverThatDoesNotObserveIsReportedAndTheOthersAreStillTold) {
    KyrBaseUnknown_var first = NewObserver("first"), plain = KyrAdopt(static_cast<KyrBaseUnknown*>(new Plain)),
                       last = NewObserver("last");
    observable->AttachObserver(first.get(), link);
    // Attaching does not ask for the observer interface, so the plain object is accepted here and
    // shows up only when it is to be told.
    observable->AttachObserver(plain.get(), link);
    observable->AttachObserver(last.get(), connector);
    observable->SetChanged();

    // One observer that cannot be told neither ends the round nor changes the answer, and the flag
    // is reset as usual.
    EXPECT_EQ(S_OK, observable->NotifyObservers());
    EXPECT_EQ((std::vector<std::string>{"first link", "last connector"}), journal);
    EXPECT_EQ(0, observable->Changed());
    // Two reports in this order for the one bad observer: the operation misses the interface, then
    // the adapter reports that the operation failed.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kOperationSource},
                                        {"BOOL IS FALSE", "", kAdapterSource}}),
              Checks());
}

TEST_F(ObservableAdapterTest, ARefusedStartAddsNoObserverAndARefusedStopIsReported) {
    KyrBaseUnknown_var observer = NewObserver("observer");
    observable->startStatus = E_FAIL;
    EXPECT_EQ(E_UNEXPECTED, observable->AttachObserver(observer.get(), link));
    // S_FALSE means there is no observer: the refused start left none behind.
    EXPECT_EQ(S_FALSE, observable->NotifyObservers());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kAdapterSource}}), Checks());

    ClearChecks();
    observable->startStatus = S_OK;
    observable->stopStatus = E_FAIL;
    ASSERT_EQ(S_OK, observable->AttachObserver(observer.get(), link));
    EXPECT_EQ(E_UNEXPECTED, observable->DetachObserver(observer.get(), link));
    // Unlike a refused start, a refused stop does not undo the step: the detaching answers
    // E_UNEXPECTED, but the observer is gone.
    EXPECT_EQ(S_FALSE, observable->NotifyObservers());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kAdapterSource}}), Checks());
}

TEST_F(ObservableAdapterTest, NullObserversAndStrategiesAreRefused) {
    KyrBaseUnknown_var observer = NewObserver("observer");
    struct Case {
        KyrBaseUnknown* observer;
        KyrAnnObserverUpdateStrategy* strategy;
    };
    // Each case has exactly one null argument, so each argument is shown to be refused on its own.
    for (const Case& c : {Case{nullptr, link}, Case{observer.get(), nullptr}}) {
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, observable->AttachObserver(c.observer, c.strategy));
        EXPECT_EQ(E_INVALIDARG, observable->DetachObserver(c.observer, c.strategy));
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kAdapterSource}, {"ON POINTER ", "", kAdapterSource}}),
                  Checks());
    }
    // The arguments are tested before anything else happens. With valid arguments, detaching from
    // an empty observable would have called the stop.
    EXPECT_EQ(0, observable->starts);
    EXPECT_EQ(0, observable->stops);
}

TEST_F(ObservableAdapterTest, TheOperationRefusesANullItem) {
    // Used directly, without an observable, so the one report comes from the operation and not
    // from the adapter.
    KyrAnnObserverOperation operation(link);
    EXPECT_EQ(E_INVALIDARG, operation.Invoke(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kOperationSource}}), Checks());
}

TEST_F(ObservableAdapterTest, TheConnectorStrategyOnlyMarksAndTheLinkStrategyAlsoUpdates) {
    struct Case {
        const char* name;
        bool updates;
    };
    for (const Case& c : {Case{"link", true}, Case{"connector", false}}) {
        SCOPED_TRACE(c.name);
        auto feature = NewFeature();
        // Starts as up to date, so that the marking by the connector strategy can be seen.
        feature->SetUpToDate(1);
        KyrAnnObserverUpdateStrategy* strategy = std::string(c.name) == "link" ? link : connector;
        EXPECT_EQ(S_OK, strategy->Apply(feature.get()));
        // Link gives 1 update and connector 0. What the flag is after the link strategy is left
        // open; it is checked for the connector only.
        EXPECT_EQ(c.updates ? 1 : 0, feature->UpdateCount());
        if (!c.updates) {
            EXPECT_EQ(0, feature->IsUpToDate());
        }
    }
}

TEST_F(ObservableAdapterTest, ANotificationAppliesTheStrategyToTheObserversFeature) {
    auto marked = NewFeature(), updated = NewFeature();
    marked->SetUpToDate(1);
    updated->SetUpToDate(1);
    KyrBaseUnknown_var first = NewObserver("first", marked.get()), second = NewObserver("second", updated.get());
    observable->AttachObserver(first.get(), connector);
    observable->AttachObserver(second.get(), link);

    // SetChanged was not called: a notification goes out whenever there are observers, whatever
    // the flag says.
    EXPECT_EQ(S_OK, observable->NotifyObservers());
    EXPECT_EQ(0, marked->IsUpToDate());
    EXPECT_EQ(0, marked->UpdateCount());
    EXPECT_EQ(1, updated->UpdateCount());
}

TEST_F(ObservableAdapterTest, AStrategyRefusesANullObjectAndOneWithoutFeature) {
    KyrBaseUnknown_var plain = KyrAdopt(static_cast<KyrBaseUnknown*>(new Plain));
    for (KyrAnnObserverUpdateStrategy* strategy : {link, connector}) {
        SCOPED_TRACE(NameOf(strategy));
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, strategy->Apply(nullptr));
        // The answers differ: a null object is an invalid argument with an empty detail, while an
        // object without the feature interface is unexpected and reported as a null handler.
        EXPECT_EQ(E_UNEXPECTED, strategy->Apply(plain.get()));
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kStrategySource},
                                            {"ON POINTER ", "NULL handler", kStrategySource}}),
                  Checks());
    }
}
}  // namespace
