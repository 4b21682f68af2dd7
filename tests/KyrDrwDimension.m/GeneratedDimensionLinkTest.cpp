// The generated-dimension link and the string value a dimension model keeps on its feature.
#include <functional>
#include <string>
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDfsLinksToolbox.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDrawItemStandIn.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrSpecObject.h"

namespace {
// Source path carried by the model's check reports. The null-information test compares it exactly,
// so it has to follow the path the module reports.
const char* const kModelSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl";

// A product on the path to the generating elements.
class TestProduct : public KyrIPrdObject {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIPrdObject ? static_cast<KyrIPrdObject*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

typedef KyrSmartPtr<KyrDftGenDimInfoStandIn> GenDimInfo_var;

// The link a built link object stands for, or null.
const KyrDfsDftLink* AsLink(const KyrBaseUnknown_var& link) {
    // The cast gives null both for a null link and for an object of another type, so test the
    // result before reading it. The pointer is borrowed from the smart pointer and must not
    // outlive it.
    return dynamic_cast<const KyrDfsDftLink*>(link.get());
}

// The calls one complete refresh records, in order: the second stored object is read and written
// before the first, then come the elements, the context and the links. Tests compare the whole
// vector, so a repeated, missing or reordered call fails them.
const std::vector<std::string> kFullRefresh = {"GetSecondStoredObject", "SetSecondStoredObject", "GetFirstStoredObject",
                                               "SetFirstStoredObject",  "GetGeneratingElements", "GetLinkContext",
                                               "SetGeneratingLinks"};
}  // namespace

class GeneratedDimensionLink : public DimensionObjectFixture {
protected:
    // The base runs first because it provides the drawing that makes the features. The checks are
    // cleared last, so a report raised while the objects are made cannot upset a test that expects
    // none.
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        firstStored = drawing.MakeFeature("TestStoredObject");
        secondStored = drawing.MakeFeature("TestStoredObject");
        firstElement = drawing.MakeFeature("TestSolidFace");
        secondElement = drawing.MakeFeature("TestSolidFace");
        firstInput = drawing.MakeFeature("TestProductInstance");
        secondInput = drawing.MakeFeature("TestProductInstance");
        product = KyrAdopt(static_cast<KyrIPrdObject*>(new TestProduct));
        ClearChecks();
    }
    void TearDown() override {
        firstStored = secondStored = firstElement = secondElement = firstInput = secondInput = nullptr;
        product = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // Information generated from both elements, in a context with both inputs and one product.
    GenDimInfo_var NewInfo(bool answersSpecObject = true) {
        GenDimInfo_var info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        info->answersSpecObject = answersSpecObject;
        info->firstStored = firstStored;
        info->secondStored = secondStored;
        info->firstElement = firstElement;
        info->secondElement = secondElement;
        KyrSmartPtr<KyrDftLinkContextStandIn> context = KyrAdopt(new KyrDftLinkContextStandIn);
        context->first = firstInput;
        context->second = secondInput;
        context->products.Append(product);
        info->linkContext = KyrBaseUnknown_var(context.get());
        return info;
    }
    KyrIDftGenDimInfo* AsInfo(const GenDimInfo_var& info) { return static_cast<KyrIDftGenDimInfo*>(info.get()); }
    // The information the model answers, or null with the status.
    KyrIDftGenDimInfo_var Linked(HRESULT& status) {
        // Starts from null, so a failed call that leaves the pointer alone gives a null result.
        // KyrAdopt takes the returned pointer over, so callers have nothing to release.
        KyrIDftGenDimInfo* linked = nullptr;
        status = drwModel->GetGenDimInfo(linked);
        return KyrAdopt(linked);
    }
    KyrSpecObject* Feature() { return dynamic_cast<KyrSpecObject*>(dimension.feature.get()); }
    // A link built to the element in the fixture's context.
    void ExpectLinkTo(const KyrBaseUnknown_var& link, const KyrISpecObject_var& element) {
        // The fatal assertion leaves this helper, not the calling test. It stands before the reads
        // because AsLink may give null.
        const KyrDfsDftLink* built = AsLink(link);
        ASSERT_NE(nullptr, built);
        EXPECT_TRUE(KyrOmxAreCOMEqual(built->element, element));
        EXPECT_TRUE(KyrOmxAreCOMEqual(built->firstInput, firstInput));
        EXPECT_TRUE(KyrOmxAreCOMEqual(built->secondInput, secondInput));
        ASSERT_EQ(1, built->products.Size());
        EXPECT_TRUE(KyrOmxAreCOMEqual(built->products[1], product));
    }

    KyrISpecObject_var firstStored, secondStored, firstElement, secondElement, firstInput, secondInput;
    KyrIPrdObject_var product;
};

TEST_F(GeneratedDimensionLink, LinksTheInformationAndRefreshesItsStoredObjectsAndLinks) {
    GenDimInfo_var info = NewInfo();
    EXPECT_EQ(S_OK, drwModel->SetGenDimInfo(AsInfo(info)));

    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
    ASSERT_TRUE(key);
    EXPECT_EQ(KyrSpecKindComponent, access->GetType(key));
    EXPECT_EQ(1, Feature()->AttributeQuality("GenDimInfo"));
    HRESULT status = E_FAIL;
    KyrIDftGenDimInfo_var linked = Linked(status);
    EXPECT_EQ(S_OK, status);
    EXPECT_TRUE(KyrOmxAreCOMEqual(linked, AsInfo(info)));

    // The list is compared after Linked has run, so it also shows that reading the information
    // back causes no second refresh.
    EXPECT_EQ(kFullRefresh, info->calls);
    // The stored objects went back as they were read.
    EXPECT_TRUE(KyrOmxAreCOMEqual(info->firstStored, firstStored));
    EXPECT_TRUE(KyrOmxAreCOMEqual(info->secondStored, secondStored));
    EXPECT_EQ(0, info->linksFlag);
    ExpectLinkTo(info->firstLink, firstElement);
    ExpectLinkTo(info->secondLink, secondElement);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeneratedDimensionLink, EveryCallAddsTheAttributeAgainAndLinksTheNewInformation) {
    GenDimInfo_var first = NewInfo();
    GenDimInfo_var second = NewInfo();
    ASSERT_EQ(S_OK, drwModel->SetGenDimInfo(AsInfo(first)));
    // The attribute exists already at this point. The call still succeeds, and the read below has
    // to answer the second information by identity, not the first.
    EXPECT_EQ(S_OK, drwModel->SetGenDimInfo(AsInfo(second)));
    HRESULT status = E_FAIL;
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(status), AsInfo(second)));
    EXPECT_EQ(S_OK, status);
    EXPECT_EQ(kFullRefresh, second->calls);
}

TEST_F(GeneratedDimensionLink, InformationThatIsNoFeatureIsNotLinkedButStillRefreshed) {
    GenDimInfo_var info = NewInfo(false);
    // The failed link reaches the caller as E_FAIL but does not stop the refresh: the full call
    // list and the link built to the first element are checked below.
    EXPECT_EQ(E_FAIL, drwModel->SetGenDimInfo(AsInfo(info)));
    // The attribute is there, holding nothing.
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
    ASSERT_TRUE(key);
    EXPECT_FALSE(access->IsValuated(key));
    HRESULT status = S_OK;
    EXPECT_FALSE(Linked(status));
    EXPECT_EQ(E_FAIL, status);
    EXPECT_EQ(kFullRefresh, info->calls);
    ExpectLinkTo(info->firstLink, firstElement);
}

TEST_F(GeneratedDimensionLink, InformationHeldByAnotherDimensionIsNotLinked) {
    GenDimInfo_var info = NewInfo();
    TestDimension other = DimensionBuilder::NewDimension(drawing);
    KyrIDrwDrwDimMdl_var otherModel(other.feature.get());
    ASSERT_EQ(S_OK, otherModel->SetGenDimInfo(AsInfo(info)));
    // Forgets the refresh done for the other dimension, so the list compared below holds the calls
    // of the refused link alone.
    info->calls.clear();

    EXPECT_EQ(E_FAIL, drwModel->SetGenDimInfo(AsInfo(info)));
    HRESULT status = S_OK;
    EXPECT_FALSE(Linked(status));
    EXPECT_EQ(kFullRefresh, info->calls);
    KyrIDftGenDimInfo* kept = nullptr;
    EXPECT_EQ(S_OK, otherModel->GetGenDimInfo(kept));
    KyrIDftGenDimInfo_var held = KyrAdopt(kept);
    EXPECT_TRUE(KyrOmxAreCOMEqual(held, AsInfo(info)));
}

// A failed step of the refresh skips what depends on it, and only that.
struct RefreshCase {
    const char* name;
    std::function<void(KyrDftGenDimInfoStandIn&)> arrange;
    std::vector<std::string> calls;
    bool firstLink, secondLink;  // whether each link was built and given
};

TEST_F(GeneratedDimensionLink, AFailedRefreshStepSkipsOnlyWhatDependsOnIt) {
    const std::vector<RefreshCase> cases = {
        {"second stored object unreadable",
         [](KyrDftGenDimInfoStandIn& info) { info.secondStoredStatus = E_FAIL; },
         {"GetSecondStoredObject", "GetFirstStoredObject", "SetFirstStoredObject", "GetGeneratingElements",
          "GetLinkContext", "SetGeneratingLinks"},
         true,
         true},
        {"first stored object unreadable",
         [](KyrDftGenDimInfoStandIn& info) { info.firstStoredStatus = E_FAIL; },
         {"GetSecondStoredObject", "SetSecondStoredObject", "GetFirstStoredObject", "GetGeneratingElements",
          "GetLinkContext", "SetGeneratingLinks"},
         true,
         true},
        {"generating elements unreadable",
         [](KyrDftGenDimInfoStandIn& info) { info.elementsStatus = E_FAIL; },
         {"GetSecondStoredObject", "SetSecondStoredObject", "GetFirstStoredObject", "SetFirstStoredObject",
          "GetGeneratingElements"},
         false,
         false},
        {"no link context",
         [](KyrDftGenDimInfoStandIn& info) { info.linkContext = nullptr; },
         {"GetSecondStoredObject", "SetSecondStoredObject", "GetFirstStoredObject", "SetFirstStoredObject",
          "GetGeneratingElements", "GetLinkContext"},
         false,
         false},
        {"one generating element", [](KyrDftGenDimInfoStandIn& info) { info.secondElement = nullptr; }, kFullRefresh,
         true, false},
        {"first element not linkable",
         [](KyrDftGenDimInfoStandIn& info) {
             // The draw item cannot be linked to, so no first link is built, and the second is not
             // built either although its element is good. In the case above, a missing second
             // element leaves the first link intact. SetGeneratingLinks is still called in both.
             info.firstElement = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrawItemStandIn("KyrDrwItemLine")));
         },
         kFullRefresh, false, false},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        GenDimInfo_var info = NewInfo();
        c.arrange(*info);
        // A failed refresh step does not show in the answer, which stays S_OK in each of these
        // cases.
        EXPECT_EQ(S_OK, drwModel->SetGenDimInfo(AsInfo(info)));
        EXPECT_EQ(c.calls, info->calls);
        EXPECT_EQ(c.firstLink, info->firstLink != nullptr);
        EXPECT_EQ(c.secondLink, info->secondLink != nullptr);
        // Stored objects are never lost, read or not.
        EXPECT_TRUE(KyrOmxAreCOMEqual(info->firstStored, firstStored));
        EXPECT_TRUE(KyrOmxAreCOMEqual(info->secondStored, secondStored));
    }
}

// Information that is no feature leaves an empty attribute behind; null is turned away without one
// being added.
TEST_F(GeneratedDimensionLink, NullInformationIsRefusedWithAReportAndAddsNothing) {
    EXPECT_EQ(E_UNEXPECTED, drwModel->SetGenDimInfo(nullptr));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", "", kModelSource}}), Checks());
    EXPECT_FALSE(KyrAdopt(access->GetAttrKey("GenDimInfo")));
}

TEST_F(GeneratedDimensionLink, WithoutTheAttributeThereIsNoInformation) {
    HRESULT status = S_OK;
    EXPECT_FALSE(Linked(status));
    EXPECT_EQ(E_FAIL, status);
}

TEST_F(GeneratedDimensionLink, StringValueReadsBackWhatWasWritten) {
    EXPECT_EQ(S_OK, model->SetStringValue("12.5 +/-0.1"));
    KyrUnicodeString text("unchanged");
    EXPECT_EQ(S_OK, model->GetStringValue(text));
    EXPECT_STREQ("12.5 +/-0.1", text.ConvertToChar());
}

// The setter fails instead of adding the missing attribute, and the getter fails too, leaving the
// caller's text as it was. Neither raises a check report, so the missing attribute is treated as
// an ordinary failure, unlike null information.
TEST_F(GeneratedDimensionLink, AnOlderDimensionWithoutStringValueGetsNone) {
    KyrISpecObject_var older = drawing.Instanciate("DrwDimensionWithoutStringValue");
    KyrIDrwDimDimensionMdl_var olderModel(older.get());
    ASSERT_TRUE(olderModel);
    EXPECT_EQ(E_FAIL, olderModel->SetStringValue("12.5"));
    EXPECT_FALSE(KyrAdopt(KyrISpecAttrAccess_var(older.get())->GetAttrKey("StringValue")));
    KyrUnicodeString text("unchanged");
    EXPECT_EQ(E_FAIL, olderModel->GetStringValue(text));
    EXPECT_STREQ("unchanged", text.ConvertToChar());
    EXPECT_TRUE(Checks().empty());
}
