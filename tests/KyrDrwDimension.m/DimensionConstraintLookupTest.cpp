// The constraint or parameter behind a dimension: its own constraint link, the drafting context of a generated
// dimension, the generated-dimension information, and the attribute "GenDimCstOrParameter", read only where the
// document of its target may be reached.
#include "DimensionObjectFixture.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrConnection.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDocumentServices.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrPnx.h"
#include "KyrPnxParm.h"
#include "KyrSpecDocument.h"
#include "KyrStorageEnvironment.h"
#include "KyrAnnElementInContext.h"

namespace {
// The source that a failed check names in its report. The expected CheckReport entries compare it
// literally, so it must match the reported text character for character.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension";

// Each helper opens one road to the object sought: SetConstraint on the attributes gives the
// dimension's own constraint, MakeGenerated with GiveGenDimInfo the drafting context,
// GiveGenDimInfo alone the stored object, and Designate the attribute. A test combines them to see
// which road wins.
class DimensionConstraintLookupTest : public DimensionObjectFixture {
protected:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        attributes = KyrIAnnDimensionModel_var(dimension.feature.get());
        ASSERT_TRUE(attributes);
    }
    void TearDown() override {
        // The handler is released before the base fixture takes down the dimension it refers to.
        attributes = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // The answer of the lookup, with its status; the reference handed out is taken over.
    KyrBaseUnknown_var Lookup(HRESULT& status) {
        // The pointer must be null on entry, since the lookup refuses one that is already set.
        KyrBaseUnknown* found = nullptr;
        status = object->GetConstraintOrParameter(found);
        // Adopting takes over the reference the lookup hands out without adding another. The
        // reference counts compared further down depend on this.
        return KyrAdopt(found);
    }
    // A feature of a document of its own (a constraint, a shape ...).
    KyrISpecObject_var NewFeature(KyrSpecDocument* document, const char* type, const char* name) {
        // The container is looked up first, so that several features of one document share it
        // instead of each call creating another.
        KyrSpecContainer* container = document->FindContainer("KyrPrtCont");
        if (!container) container = document->CreateContainer("KyrPrtCont", "Part");
        auto feature = KyrAdopt(new KyrSpecObject(type, name));
        container->AddFeature(feature.get());
        // The local handler drops its reference on return; the feature lives on through its
        // container and the handler given to the caller.
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(feature.get()));
    }
    // Makes the dimension a generated one of that style version.
    void MakeGenerated(int version, int creationType) {
        // The lookup asks the drafting context for creation type 6 with version 51800 or later.
        // Other values passed here make it skip that road.
        ASSERT_EQ(S_OK, attributes->SetVersion(version));
        ASSERT_EQ(S_OK, attributes->SetCreationType(creationType));
    }
    // The view the dimension is placed in.
    KyrBaseUnknown* ViewOfDimension() {
        KyrIAnn2DPresentationContext_var view;
        KyrAnnModelToolbox::Get2DPresentationContext(dimension.feature.get(), view);
        return view ? view->GetImpl() : nullptr;
    }
    // Gives the dimension generated-dimension information; answered for the test to fill.
    KyrDftGenDimInfoStandIn* GiveGenDimInfo() {
        // Adopting the returned key without keeping it releases that reference at once; the key is
        // fetched again by name below.
        KyrAdopt(dimension.feature->AddAttribute("GenDimInfo", KyrSpecKindComponent, 1));
        auto info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
        EXPECT_EQ(S_OK, access->SetSpecObject(key, static_cast<KyrISpecObject*>(info.get())));
        return info.get();
    }
    // Writes the attribute "GenDimCstOrParameter" of that kind designating the target.
    void Designate(int kind, KyrISpecObject* target) {
        // The kind is given when the attribute is added, so an earlier attribute is removed first.
        // This lets a loop designate targets through one kind after another.
        KyrSpecObject::FromComponent(dimension.feature.get())->RemoveLocalAttribute("GenDimCstOrParameter");
        KyrAdopt(dimension.feature->AddAttribute("GenDimCstOrParameter", kind));
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimCstOrParameter"));
        ASSERT_TRUE(key);
        // Without a target the attribute exists but has no value, which is enough where its kind
        // alone is tested.
        if (target) {
            ASSERT_EQ(S_OK, access->SetSpecObject(key, target));
        }
    }

    KyrIAnnDimensionModel_var attributes;
};

TEST_F(DimensionConstraintLookupTest, PointerSetOnEntryIsRefusedAndKept) {
    // Any non-null pointer will do here. The lookup must leave it as it is, because overwriting it
    // could lose a reference the caller still holds.
    KyrBaseUnknown* found = dimension.feature.get();
    EXPECT_EQ(E_UNEXPECTED, object->GetConstraintOrParameter(found));
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(dimension.feature.get()), found);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}), Checks());
}

TEST_F(DimensionConstraintLookupTest, DimensionWithNothingBehindItAnswersFailureAndNull) {
    // The status starts at the opposite of the expected answer, so a lookup that left it alone
    // would be noticed.
    HRESULT status = S_OK;
    EXPECT_FALSE(Lookup(status));
    EXPECT_EQ(E_FAIL, status);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionConstraintLookupTest, DimensionOutsideAnyContextIsAFailedCheck) {
    // A missing context is an error of the model, not an empty answer: the status is E_UNEXPECTED
    // with one report, where a dimension with nothing behind it gives E_FAIL and no report.
    KyrAnnElementInContext::SetAnswered(dimension.feature.get(), false);
    HRESULT status = S_OK;
    EXPECT_FALSE(Lookup(status));
    EXPECT_EQ(E_UNEXPECTED, status);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

TEST_F(DimensionConstraintLookupTest, OwnConstraintWinsOverTheGeneratedDimensionInformation) {
    auto part = KyrSpecDocument::New("Part1");
    KyrISpecObject_var constraint = NewFeature(part.get(), "ConstraintDYS", "Length.1");
    KyrISpecObject_var stored = NewFeature(part.get(), "ConstraintDYS", "Length.2");
    ASSERT_EQ(S_OK, attributes->SetConstraint(constraint.get()));
    // The version and creation type would open the drafting context road, and the information
    // below can answer for both the view and the stored object. The constraint thus wins although
    // the other roads are ready.
    MakeGenerated(51800, 6);
    KyrDftGenDimInfoStandIn* info = GiveGenDimInfo();
    info->SetFirstStoredObject(stored.get());
    info->viewObject = stored.get();

    HRESULT status = E_FAIL;
    KyrBaseUnknown_var found = Lookup(status);
    EXPECT_EQ(S_OK, status);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsEqual(constraint.get()));
    EXPECT_TRUE(info->views.empty()) << "the view is not asked";
}

// One combination of style version and creation type; contextAsked tells whether the view must be
// asked.
struct GeneratedCase {
    int version;
    int creationType;
    bool contextAsked;
};

// Only a generated dimension of a recent style asks its view; the others go to the stored object.
TEST_F(DimensionConstraintLookupTest, DraftingContextAnswersForRecentGeneratedDimensionsOnly) {
    // The limit is inclusive: 51800 asks the view and 51799 does not. The last case has a recent
    // version but creation type 5, so the version alone is not enough.
    const GeneratedCase cases[] = {{51800, 6, true}, {62000, 6, true}, {51799, 6, false}, {51800, 5, false}};
    auto part = KyrSpecDocument::New("Part1");
    KyrISpecObject_var fromContext = NewFeature(part.get(), "ConstraintDYS", "FromContext");
    KyrISpecObject_var stored = NewFeature(part.get(), "ConstraintDYS", "Stored");
    KyrDftGenDimInfoStandIn* info = GiveGenDimInfo();
    // The stored object and the view's object are different features, so the one found tells which
    // road was taken.
    info->SetFirstStoredObject(stored.get());
    // The dimension's view computes with the information.
    info->viewObject = fromContext.get();
    for (const GeneratedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", creation type " << c.creationType);
        info->views.clear();
        MakeGenerated(c.version, c.creationType);
        HRESULT status = E_FAIL;
        KyrBaseUnknown_var found = Lookup(status);
        EXPECT_EQ(S_OK, status);
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->IsEqual(c.contextAsked ? fromContext.get() : stored.get()));
        // The whole record is compared: exactly one question, for the dimension's own view, or
        // none.
        EXPECT_EQ(c.contextAsked ? std::vector<KyrBaseUnknown*>{ViewOfDimension()} : std::vector<KyrBaseUnknown*>{},
                  info->views);
    }
}

TEST_F(DimensionConstraintLookupTest, RefusingDraftingContextLeadsToTheStoredObject) {
    auto part = KyrSpecDocument::New("Part1");
    KyrISpecObject_var stored = NewFeature(part.get(), "ConstraintDYS", "Stored");
    MakeGenerated(51800, 6);
    KyrDftGenDimInfoStandIn* info = GiveGenDimInfo();
    info->SetFirstStoredObject(stored.get());
    // The view refuses although the dimension qualifies. The refusal must not end the lookup or
    // show in its status.
    info->viewStatus = E_FAIL;

    HRESULT status = E_FAIL;
    KyrBaseUnknown_var found = Lookup(status);
    EXPECT_EQ(S_OK, status);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsEqual(stored.get()));
    // Shows that the view was really asked, once, before the stored object was taken.
    EXPECT_EQ(1u, info->views.size());
}

TEST_F(DimensionConstraintLookupTest, ConnectionIsReplacedByTheShapeItConnects) {
    auto part = KyrSpecDocument::New("Part1");
    KyrISpecObject_var shape = NewFeature(part.get(), "Shape", "Shape.1");
    auto withShape = KyrAdopt(new KyrConnection("Connection.1"));
    KyrAdopt(withShape->AddAttribute("_ShapeConnector", KyrSpecKindLink));
    KyrISpecAttrKey_var key = KyrAdopt(withShape->GetAttrKey("_ShapeConnector"));
    ASSERT_EQ(S_OK, withShape->SetSpecObject(key, shape.get()));
    // This connection lacks the attribute "_ShapeConnector" and the next one has it without a
    // value. In both cases there is no shape to take, so the connection itself is the answer.
    auto withoutShape = KyrAdopt(new KyrConnection("Connection.2"));
    auto emptyShape = KyrAdopt(new KyrConnection("Connection.3"));
    KyrAdopt(emptyShape->AddAttribute("_ShapeConnector", KyrSpecKindLink));

    KyrDftGenDimInfoStandIn* info = GiveGenDimInfo();
    struct {
        KyrConnection* stored;
        KyrBaseUnknown* expected;
    } cases[] = {
        {withShape.get(), shape.get()},
        {withoutShape.get(), static_cast<KyrISpecObject*>(withoutShape.get())},
        {emptyShape.get(), static_cast<KyrISpecObject*>(emptyShape.get())},
    };
    for (const auto& c : cases) {
        info->SetFirstStoredObject(static_cast<KyrISpecObject*>(c.stored));
        HRESULT status = E_FAIL;
        KyrBaseUnknown_var found = Lookup(status);
        EXPECT_EQ(S_OK, status);
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->IsEqual(c.expected));
    }
}

// The connection a link designates is replaced by its shape as the stored object is; whichever road finds it,
// the caller is given one reference, and the connection replaced keeps none of the lookup's.
TEST_F(DimensionConstraintLookupTest, ObjectFoundCarriesOneReferenceWhateverTheRoad) {
    auto part = KyrSpecDocument::New("Part1");
    // With the document loaded, the link may be read whatever its storage, so this test depends on
    // the references alone.
    KyrDocumentServices::SetLoaded(part.get(), true);
    KyrISpecObject_var shape = NewFeature(part.get(), "Shape", "Shape.1");
    KyrISpecObject_var constraint = NewFeature(part.get(), "ConstraintDYS", "Length.1");
    KyrISpecObject_var fromContext = NewFeature(part.get(), "ConstraintDYS", "Length.2");
    auto connection = KyrAdopt(new KyrConnection("Connection.1"));
    part->FindContainer("KyrPrtCont")->AddFeature(connection.get());
    KyrAdopt(connection->AddAttribute("_ShapeConnector", KyrSpecKindLink));
    KyrISpecAttrKey_var key = KyrAdopt(connection->GetAttrKey("_ShapeConnector"));
    ASSERT_EQ(S_OK, connection->SetSpecObject(key, shape.get()));
    KyrISpecObject* connected = static_cast<KyrISpecObject*>(connection.get());

    enum Road { kLink, kStoredObject, kDraftingContext, kOwnConstraint };
    const struct {
        const char* name;
        Road road;
        KyrBaseUnknown* expected;
    } cases[] = {
        {"link", kLink, shape.get()},
        {"stored object", kStoredObject, shape.get()},
        {"drafting context", kDraftingContext, fromContext.get()},
        {"own constraint", kOwnConstraint, constraint.get()},
    };
    // Nothing is undone between cases, so the order of the array matters: each road must win over
    // those opened before it. The own constraint comes last because once set it hides the drafting
    // context.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.road == kLink) Designate(KyrSpecKindLink, connected);
        if (c.road == kStoredObject) GiveGenDimInfo()->SetFirstStoredObject(connected);
        if (c.road == kDraftingContext) {
            MakeGenerated(51800, 6);
            GiveGenDimInfo()->viewObject = fromContext.get();
        }
        if (c.road == kOwnConstraint) {
            ASSERT_EQ(S_OK, attributes->SetConstraint(constraint.get()));
        }
        // The counts are taken after the road is set up, since the set-up itself adds references,
        // and before the lookup.
        const ULONG expectedRefs = c.expected->GetRefCount(), connectionRefs = connection->GetRefCount();
        HRESULT status = E_FAIL;
        {
            // The handler lives in a block of its own. Inside it the object has one reference
            // more; after it the count must be back at its earlier value, or the lookup has leaked
            // or released too much.
            KyrBaseUnknown_var found = Lookup(status);
            ASSERT_TRUE(found);
            EXPECT_TRUE(found->IsEqual(c.expected));
            EXPECT_EQ(expectedRefs + 1, c.expected->GetRefCount());
        }
        EXPECT_EQ(S_OK, status);
        EXPECT_EQ(expectedRefs, c.expected->GetRefCount());
        // For the link and the stored object the connection was fetched on the way to its shape,
        // so the reference taken for that must have been given back.
        EXPECT_EQ(connectionRefs, connection->GetRefCount());
    }
    EXPECT_TRUE(Checks().empty());
}

// The environment is a function, so each run makes a fresh one; read tells whether the target must
// be found.
struct StorageCase {
    const char* name;
    bool loaded;
    const char* type;
    KyrBaseUnknown_var (*environment)();
    bool generatingElement;
    bool read;
};

// Has the signature of the New functions, so that a document without storage fits into the same
// table.
KyrBaseUnknown_var NoEnvironment() {
    return nullptr;
}

// A target in a document that is not loaded is read only where reading does not reach a data-management
// storage, or where the generated-dimension information vouches for the link.
TEST_F(DimensionConstraintLookupTest, LinkedTargetIsReadOnlyWhereItsDocumentMayBeReached) {
    // The first row is refused, and the rows after it vary the conditions. Being loaded, having a
    // generating element, a plain storage or none, or being a part each lets the target be read. A
    // document without type is refused like a product.
    const StorageCase cases[] = {
        {"unloaded product of a data-management storage", false, "KyrProduct", &Pdmx1::New, false, false},
        {"the same, vouched for by a generating element", false, "KyrProduct", &Pdmx1::New, true, true},
        {"the same, loaded", true, "KyrProduct", &Pdmx1::New, false, true},
        {"unloaded product of the other data-management storage", false, "KyrProduct", &Vaultra5::New, false, false},
        {"unloaded document without type", false, "", &Vaultra5::New, false, false},
        {"unloaded product of a plain storage", false, "KyrProduct", &KyrStorageEnvironment::New, false, true},
        {"unloaded product of no storage", false, "KyrProduct", &NoEnvironment, false, true},
        {"unloaded part of a data-management storage", false, "KyrPart", &Pdmx1::New, false, true},
    };
    int made = 0;
    // A link and a component follow the same rule, so the whole table runs for both kinds: 2 times
    // 8 gives documents Product1 to Product16.
    for (int kind : {KyrSpecKindLink, KyrSpecKindComponent})
        for (const StorageCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", attribute kind " << kind);
            // Each case's document is a new one: identifiers find documents by name.
            const std::string name = "Product" + std::to_string(++made);
            auto document = KyrSpecDocument::New(name.c_str(), c.type);
            KyrISpecObject_var target = NewFeature(document.get(), "ConstraintDYS", "Length.1");
            KyrDocumentServices::SetLoaded(document.get(), c.loaded);
            KyrDocumentServices::SetStorageEnvironment(document.get(), c.environment().get());
            Designate(kind, target.get());
            KyrBaseUnknown_var generating = NewFeature(document.get(), "Edge", "Edge.1");
            KyrDftGenDimInfoStandIn* info = GiveGenDimInfo();
            // The element is made in every case but handed over only where the case wants the
            // information to vouch for the link.
            info->firstElement = c.generatingElement ? generating.get() : nullptr;
            // The stored-object read yields nothing, so the lookup goes on to the attribute.
            // S_FALSE is also unlike the E_FAIL of a dimension without information, which makes
            // the origin of the final status visible.
            info->firstStoredStatus = S_FALSE;

            HRESULT status = S_OK;
            KyrBaseUnknown_var found = Lookup(status);
            EXPECT_EQ(c.read, static_cast<bool>(found));
            // Without the object, the status of the stored-object read is the answer.
            EXPECT_EQ(c.read ? S_OK : S_FALSE, status);
            if (found) {
                EXPECT_TRUE(found->IsEqual(target.get()));
            }
        }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionConstraintLookupTest, TargetOutsideAnyDocumentIsNotRead) {
    // The feature is put into no container, so there is no document whose state could be asked.
    // The link is then left unread, and the answer is the same E_FAIL as with nothing behind the
    // dimension.
    auto loose = KyrAdopt(new KyrSpecObject("ConstraintDYS", "Loose"));
    Designate(KyrSpecKindLink, static_cast<KyrISpecObject*>(loose.get()));
    HRESULT status = S_OK;
    EXPECT_FALSE(Lookup(status));
    EXPECT_EQ(E_FAIL, status);
}

TEST_F(DimensionConstraintLookupTest, KnowledgeParameterIsReadThroughTheKnowledgeEngine) {
    // The parameter belongs to no document either, yet it is found: the rule about documents that
    // stops the loose link target does not stop an attribute of the parameter kind.
    auto parameter = KyrAdopt(new KyrPnxParm("RealParameter", "Length"));
    Designate(KyrSpecKindParameter, parameter.get());
    HRESULT status = E_FAIL;
    KyrBaseUnknown_var found = Lookup(status);
    EXPECT_EQ(S_OK, status);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsEqual(parameter.get()));
}

TEST_F(DimensionConstraintLookupTest, AttributeOfAnotherKindIsReportedAndReadsNothing) {
    // An integer attribute cannot designate an object, so no target is given. The lookup fails
    // with E_FAIL and raises one report, which sets this case apart from a missing attribute,
    // where no check is raised.
    Designate(KyrSpecKindInteger, nullptr);
    HRESULT status = S_OK;
    EXPECT_FALSE(Lookup(status));
    EXPECT_EQ(E_FAIL, status);
    EXPECT_EQ((std::vector<CheckReport>{{"", "Unexpected link type", kSource}}), Checks());
}
}  // namespace
