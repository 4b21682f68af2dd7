// The owner text of a dimension system is spread over its members and gathered from them. The system is the
// library's own system object and model; its members are dimensions taken in, with the host's owner text, and
// entries of other kinds written into its stored list.
#include <gtest/gtest.h>

#include "DimensionBuilder.h"
#include "KyrDictionary.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIOwner.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimSystemOwner";

// The owner text of a feature that answers S_FALSE when it is written or read.
class FalseOwner : public KyrIOwner {
public:
    HRESULT SetOwner(const wchar_t* text) override { return SetOwner(KyrUnicodeString(text)); }
    HRESULT SetOwner(const KyrUnicodeString& text) override {
        KyrSpecOwnerStandIn::Of(GetImpl()) = text;
        return S_FALSE;
    }
    HRESULT GetOwner(wchar_t** text) override {
        *text = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetOwner(KyrUnicodeString& text) override {
        text = KyrSpecOwnerStandIn::Of(GetImpl());
        return S_FALSE;
    }
};
}  // namespace

class DimSystemOwnerTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        dynamic_cast<KyrDrwView*>(drawing->view->GetImpl())->CreateDressUp();
        KyrSpecOwnerStandIn::Attach("DrwDimension");
        KyrDictionary::AttachFake(
            "TestFalseOwner", KyrIOwner::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new FalseOwner); },
            &KyrCastTo<KyrIOwner, FalseOwner>);
        system = drawing->Instanciate("DrwDimSystem");
        KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(0);
        owner = KyrIOwner_var(system.get());
        ASSERT_TRUE(owner != nullptr);
    }
    void TearDown() override {
        owner = nullptr;
        system = nullptr;
        kept.clear();
        drawing.reset();
        VelmoraTest::TearDown();
    }
    // A distance dimension measuring the true value in the view, with the owner text, taken into the system.
    KyrBaseUnknown* Member(const char* text) {
        KyrISpecObject_var dimension = DimensionBuilder::NewDressedDimension(*drawing, 0, true).feature;
        KyrIDrwDimDimensionMdl_var(dimension.get())->SetMeasuringRepresentationModes(3, 3);
        KyrSpecOwnerStandIn::Of(dimension.get()) = KyrUnicodeString(text);
        KyrBaseUnknown* created = nullptr;
        EXPECT_TRUE(SUCCEEDED(
            KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(dimension.get(), &created, nullptr, false, 1)));
        if (created) created->Release();
        kept.push_back(dimension);
        return dimension->GetImpl();
    }
    // A feature of the late type written into the system's stored member list.
    KyrBaseUnknown* Stored(const char* lateType) {
        KyrISpecObject_var feature = drawing->MakeFeature(lateType, nullptr, false);
        KyrISpecAttrAccess_var(system.get())
            ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), feature.get(), 0);
        kept.push_back(feature);
        return feature->GetImpl();
    }
    static std::string OwnerOf(KyrBaseUnknown* member) { return KyrSpecOwnerStandIn::Of(member).ConvertToUTF8(); }

    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
    KyrIOwner_var owner;
    std::vector<KyrISpecObject_var> kept;
};

TEST_F(DimSystemOwnerTest, MembersThatAgreeOrDisagree) {
    for (int i = 0; i < 3; ++i) Member("A");
    ClearChecks();  // the owner operations report none
    KyrUnicodeString text;
    EXPECT_EQ(S_OK, owner->GetOwner(text));
    EXPECT_EQ("A", text.ConvertToUTF8());
    Member("B");
    ClearChecks();
    EXPECT_EQ(HRESULT(0x00040202), owner->GetOwner(text));
    EXPECT_EQ("A", text.ConvertToUTF8());
    wchar_t* wide = nullptr;
    EXPECT_EQ(HRESULT(0x00040202), owner->GetOwner(&wide));
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ(std::wstring(L"A"), wide);
    delete[] wide;
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemOwnerTest, TheOwnerIsSpreadOverEveryMemberAndStatusesAreOred) {
    KyrBaseUnknown* a = Member("");
    Stored("DfDrwText");  // answers no owner
    KyrBaseUnknown* b = Stored("TestFalseOwner");
    ClearChecks();
    EXPECT_EQ(S_FALSE, owner->SetOwner(L"Design office"));
    EXPECT_EQ("Design office", OwnerOf(a));
    EXPECT_EQ("Design office", OwnerOf(b));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    EXPECT_EQ(S_FALSE, owner->SetOwner(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(KyrSpecOwnerStandIn::Of(a).IsEmpty());
}

TEST_F(DimSystemOwnerTest, AnEmptyOwnerGivesANullBuffer) {
    Member("");
    wchar_t* wide = reinterpret_cast<wchar_t*>(1);
    EXPECT_EQ(S_OK, owner->GetOwner(&wide));
    EXPECT_EQ(nullptr, wide);
    EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(static_cast<wchar_t**>(nullptr)));
}

TEST_F(DimSystemOwnerTest, ASystemWithoutMembersAnswersEUnexpectedToEveryOperation) {
    // A list never valued, then one whose only member went back to the view.
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied" : "never valued");
        if (emptied) {
            KyrBaseUnknown* member = Member("A");
            ASSERT_EQ(S_OK, KyrIDrwDimSystem_var(system.get())->RemoveDimension(member));
        }
        KyrUnicodeString text;
        wchar_t* wide = nullptr;
        EXPECT_EQ(E_UNEXPECTED, owner->SetOwner(KyrUnicodeString("A")));
        EXPECT_EQ(E_UNEXPECTED, owner->SetOwner(L"A"));
        EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(text));
        EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(&wide));
        EXPECT_EQ(nullptr, wide);
    }
}
