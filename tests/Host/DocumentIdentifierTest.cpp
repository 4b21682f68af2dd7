// Persistent names of designated objects, the document identifiers made from them, and what the session's
// storage knows of the documents they name.
#include <string>

#include "KyrDocumentServices.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "KyrSpecObjectName.h"
#include "KyrStorageEnvironment.h"
#include "VelmoraTest.h"

namespace {
class DocumentIdentifierTest : public VelmoraTest {
protected:
    // A feature of the document, linking to the target under "Target".
    KyrISpecObject_var Feature(KyrSpecDocument* document, const char* name) {
        KyrSpecContainer* container = document ? document->FindContainer("KyrPrtCont") : nullptr;
        if (document && !container) container = document->CreateContainer("KyrPrtCont", "Part");
        auto made = KyrAdopt(new KyrSpecObject("Feature", name));
        if (container) container->AddFeature(made.get());
        KyrAdopt(made->AddAttribute("Target", KyrSpecKindLink));
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get()));
    }
    HRESULT NameOf(const KyrISpecObject_var& holder, KyrISpecObject* target, KyrUnicodeString& name) {
        KyrISpecAttrAccess_var access(holder.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("Target"));
        if (target) {
            EXPECT_EQ(S_OK, access->SetSpecObject(key, target));
        }
        return GetSpecObjectName(holder, key, 0, name);
    }
};

TEST_F(DocumentIdentifierTest, PersistentNameJoinsTheDocumentAndTheObject) {
    auto product = KyrSpecDocument::New("Product1", "KyrProduct");
    auto part = KyrSpecDocument::New("Part1");
    KyrISpecObject_var holder = Feature(part.get(), "Holder");
    KyrUnicodeString name("untouched");
    EXPECT_EQ(S_OK, NameOf(holder, Feature(product.get(), "Length.1"), name));
    EXPECT_EQ(KyrUnicodeString("Product1#Length.1"), name);

    struct {
        const char* what;
        KyrSmartPtr<KyrSpecDocument> document;
    } unnamed[] = {
        {"no document", nullptr},
        {"a document whose name holds the separator", KyrSpecDocument::New("Prod#1")},
        {"a document without name", KyrSpecDocument::New("")},
    };
    for (const auto& c : unnamed) {
        SCOPED_TRACE(c.what);
        KyrUnicodeString none("untouched");
        EXPECT_EQ(E_FAIL, NameOf(holder, Feature(c.document.get(), "Length.2"), none));
        EXPECT_EQ(KyrUnicodeString("untouched"), none);
    }
    KyrUnicodeString none;
    EXPECT_EQ(E_FAIL, NameOf(Feature(part.get(), "Empty"), nullptr, none));
}

TEST_F(DocumentIdentifierTest, IdentifierAnswersTheStoredDocumentLoadedOrNot) {
    auto product = KyrSpecDocument::New("Product1", "KyrProduct");
    KyrBaseUnknown_var storage = Pdmx1::New();
    KyrDocumentServices::SetStorageEnvironment(product.get(), storage.get());
    KyrDocId* made = nullptr;
    ASSERT_EQ(S_OK, KyrCreateDocIdFromNameB(KyrUnicodeString("Product1#Length.1"), made));
    KyrSmartPtr<KyrDocId> id = KyrAdopt(made);

    KyrBaseUnknown* document = nullptr;
    EXPECT_EQ(S_OK, KyrDocumentServices::GetDocumentInSession(id.get(), document));
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(product.get()), document);
    KyrBaseUnknown_var held = KyrAdopt(document);
    KyrDocumentServices::SetLoaded(product.get(), false);
    EXPECT_EQ(E_FAIL, KyrDocumentServices::GetDocumentInSession(id.get(), document));
    EXPECT_EQ(nullptr, document);

    KyrUnicodeString type;
    EXPECT_EQ(S_OK, id->GetType(type));
    EXPECT_EQ(KyrUnicodeString("KyrProduct"), type);
    KyrBaseUnknown* environment = nullptr;
    EXPECT_EQ(S_OK, id->GetStorageEnvironment(environment));
    KyrBaseUnknown_var kept = KyrAdopt(environment);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsAKindOf("Pdmx1"));
    EXPECT_FALSE(kept->IsAKindOf("Vaultra5"));
}

TEST_F(DocumentIdentifierTest, NameWithoutDocumentGivesNoIdentifierAndAnUnknownOneReadsNothing) {
    for (const char* bad : {"", "Length.1", "#Length.1"}) {
        SCOPED_TRACE(bad);
        KyrDocId* made = nullptr;
        EXPECT_EQ(E_FAIL, KyrCreateDocIdFromNameB(KyrUnicodeString(bad), made));
        EXPECT_EQ(nullptr, made);
    }
    KyrDocId* made = nullptr;
    ASSERT_EQ(S_OK, KyrCreateDocIdFromNameB(KyrUnicodeString("Elsewhere#Length.1"), made));
    KyrSmartPtr<KyrDocId> id = KyrAdopt(made);
    KyrUnicodeString type("untouched");
    EXPECT_EQ(E_FAIL, id->GetType(type));
    EXPECT_EQ(KyrUnicodeString("untouched"), type);
    KyrBaseUnknown* environment = nullptr;
    EXPECT_EQ(E_FAIL, id->GetStorageEnvironment(environment));
    KyrBaseUnknown* document = nullptr;
    EXPECT_EQ(E_FAIL, KyrDocumentServices::GetDocumentInSession(id.get(), document));
    EXPECT_EQ(E_INVALIDARG, KyrDocumentServices::GetDocumentInSession(nullptr, document));
}
}  // namespace
