// A callout goes when the view it refers to goes; a detail callout makes the connector of a point on it.
#include <gtest/gtest.h>

#include <map>

#include "KyrDictionary.h"
#include "KyrDrwView.h"
#include "KyrIAnnBaseReference.h"
#include "KyrIAnnCalloutModel.h"
#include "KyrIDrwDetailCallout.h"
#include "KyrISheetViewsObserver.h"
#include "KyrRegistration.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Check reports raised by the callout's observer carry this name, compared as a whole string.
const char* const kObserver = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutSheetViewsObserver";

// What each callout refers to, and what a detail callout answers at a point.
std::map<KyrBaseUnknown*, KyrBaseUnknown_var> references;
// The test sets pointed as the answer of the next GetElementAt and reads in asked which point was
// passed. They are globals because the dictionary's factory makes the models and takes no argument
// from the test.
KyrBaseUnknown_var pointed;
KyrMathPoint2D asked;

// One class plays both the callout model and the detail callout. SetUp attaches it under two
// feature names, each with the interface asked of it there.
class TestCalloutModel : public KyrIAnnCalloutModel, public KyrIDrwDetailCallout {
public:
    HRESULT GetReference(KyrBaseUnknown_var& reference) override {
        // The map is keyed by GetImpl, the pointer Callout stores under. A callout without an
        // entry gets a null one, which reads as having no reference.
        reference = references[GetImpl()];
        return S_OK;
    }
    KyrBaseUnknown_var GetElementAt(const KyrMathPoint2D& point) override {
        asked = point;
        return pointed;
    }
};
}  // namespace

class CalloutTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        ASSERT_EQ(
            S_OK,
            KyrDictionary::AttachFake(
                "AnnCallout", IID_KyrIAnnCalloutModel,
                [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnCalloutModel*>(new TestCalloutModel)); },
                &KyrCastTo<KyrIAnnCalloutModel, TestCalloutModel>));
        // The factory is that of the first fake; the name, the interface id and the cast function
        // differ, so the query on this feature hands out KyrIDrwDetailCallout.
        ASSERT_EQ(
            S_OK,
            KyrDictionary::AttachFake(
                "DrwDetailCallout", IID_KyrIDrwDetailCallout,
                [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnCalloutModel*>(new TestCalloutModel)); },
                &KyrCastTo<KyrIDrwDetailCallout, TestCalloutModel>));
        drawing = std::make_unique<TestDrawing>();
        // The callouts live in this second view, so that they are not themselves in the view whose
        // deletion is announced.
        other = KyrAdopt(drawing->sheet->CreateView("Other view"));
    }
    void TearDown() override {
        // These globals outlive the fixture. Clearing them drops their references before the
        // drawing goes, and keeps one test's entries out of the next.
        references.clear();
        pointed = nullptr;
        other = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // A callout in the other view referring to the object.
    KyrISpecObject_var Callout(KyrBaseUnknown* reference) {
        KyrISpecObject_var callout = drawing->Instanciate("AnnCallout", nullptr, false);
        other->AddComponent(callout);
        // Stored after the callout is made, since its GetImpl pointer is the key; a null reference
        // is allowed and is what the reporting test uses.
        references[callout->GetImpl()] = reference;
        return callout;
    }
    static bool Removed(KyrBaseUnknown* feature) { return KyrSpecObject::FromComponent(feature)->IsRemoved(); }
    std::unique_ptr<TestDrawing> drawing;
    KyrIView_var other;
};

TEST_F(CalloutTest, ACalloutGoesWithTheViewItRefersToOrThatHoldsItsReference) {
    KyrISpecObject_var direct = drawing->Instanciate("DrwText");
    // A feature two levels below the view: in a view placed in the view.
    auto inner = KyrAdopt(new KyrDrwView("Inner"));
    ASSERT_EQ(S_OK, drawing->view->AddComponent(static_cast<KyrIView*>(inner.get())));
    KyrISpecObject_var nested = drawing->Instanciate("DrwText", nullptr, false);
    ASSERT_EQ(S_OK, inner->AddComponent(nested));
    // Four cases: the view itself, a child of it, a grandchild of it, and on the next line a
    // different view.
    KyrISpecObject_var onView = Callout(drawing->view), onFeature = Callout(direct), onNested = Callout(nested);
    KyrISpecObject_var elsewhere = Callout(other);
    // Both notifications have the same signature, so a pointer to member runs each with 1 as last
    // argument. That value must leave the callouts alone; the later round with 0 is the one that
    // removes.
    for (auto notify : {&KyrISheetViewsObserver::OnBeforeViewDeleted, &KyrISheetViewsObserver::OnViewDetached}) {
        for (auto& callout : {onView, onFeature, onNested, elsewhere}) {
            // The observer is queried from the callout itself, so the callout feature must answer
            // this interface.
            KyrISheetViewsObserver_var observer(callout.get());
            ASSERT_TRUE(observer != nullptr);
            ((*observer).*notify)(drawing->sheet, drawing->view, 1);
        }
    }
    EXPECT_FALSE(Removed(onView));
    for (auto& callout : {onView, onFeature, onNested, elsewhere}) {
        KyrISheetViewsObserver_var(callout.get())->OnBeforeViewDeleted(drawing->sheet, drawing->view, 0);
    }
    EXPECT_TRUE(Removed(onView));
    EXPECT_TRUE(Removed(onFeature));
    // The search for the holding view stops at the direct father: nested lies in inner, and inner
    // is not the view being deleted.
    EXPECT_FALSE(Removed(onNested));
    EXPECT_FALSE(Removed(elsewhere));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CalloutTest, ACalloutWithoutReferenceIsReported) {
    KyrISpecObject_var callout = Callout(nullptr);
    KyrISheetViewsObserver_var(callout.get())->OnViewDetached(drawing->sheet, drawing->view, 0);
    EXPECT_FALSE(Removed(callout));
    // One null reference gives two reports, first for the null handler and then for the step that
    // fails because of it.
    const std::vector<CheckReport> expected = {{"ON POINTER ", "NULL handler", kObserver},
                                               {"BOOL IS FALSE", "", kObserver}};
    EXPECT_EQ(expected, Checks());
    ClearChecks();
    // With a null view too, the first report loses its "NULL handler" text: the plain pointer is
    // found null before the reference matters.
    KyrISheetViewsObserver_var(callout.get())->OnViewDetached(drawing->sheet, nullptr, 0);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kObserver}, {"BOOL IS FALSE", "", kObserver}}), Checks());
}

TEST_F(CalloutTest, ADetailCalloutAnswersItsObjectAtThePoint) {
    KyrISpecObject_var detail = drawing->Instanciate("DrwDetailCallout");
    KyrIAnnBaseReference_var base(detail.get());
    ASSERT_TRUE(base != nullptr);
    // What the fake will answer for any point; the view merely serves as a recognisable object.
    pointed = drawing->view.get();
    const double point[2] = {3, 4};
    // Starts non-null so that the clearing by ConnectAnnotation can be seen.
    KyrBaseUnknown_var connector = drawing->view;
    // It makes no base connector, and leaves no stale one out.
    EXPECT_EQ(E_NOTIMPL, base->ConnectAnnotation(nullptr, nullptr, connector));
    EXPECT_TRUE(connector == nullptr);
    // The two doubles become one 2D point on the way: {3, 4} reaches the fake as (3, 4), and the
    // fake's object comes back as the connector.
    EXPECT_EQ(S_OK, base->CreateConnector(nullptr, nullptr, point, connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector, drawing->view));
    EXPECT_EQ(KyrMathPoint2D(3, 4), asked);
    pointed = nullptr;
    // Finding nothing at the point is no error: the answer stays S_OK and the connector left from
    // the call before is cleared.
    EXPECT_EQ(S_OK, base->CreateConnector(nullptr, nullptr, point, connector));
    EXPECT_TRUE(connector == nullptr);
    // Only the point is required; the two leading arguments were null in the successful calls as
    // well.
    EXPECT_EQ(E_UNEXPECTED, base->CreateConnector(nullptr, nullptr, nullptr, connector));
}
