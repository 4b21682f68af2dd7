// The owner text of a dimension system is spread over its members and gathered from them.
#include <gtest/gtest.h>

#include "KyrIOwner.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimSystemOwner";

// A member dimension's owner text, with the status it answers.
class OwnerMember : public KyrIOwner {
public:
    OwnerMember(const char* owner, HRESULT status = S_OK) : owner(owner), status(status) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIOwner ? static_cast<KyrIOwner*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT SetOwner(const wchar_t* text) override { return SetOwner(KyrUnicodeString(text)); }
    HRESULT SetOwner(const KyrUnicodeString& text) override {
        owner = text;
        return status;
    }
    HRESULT GetOwner(wchar_t** text) override {
        *text = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetOwner(KyrUnicodeString& text) override {
        text = owner;
        return status;
    }
    KyrUnicodeString owner;
    HRESULT status;
};

KyrBaseUnknown_var Member(const char* owner, HRESULT status = S_OK) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIOwner*>(new OwnerMember(owner, status))));
}
OwnerMember* As(const KyrBaseUnknown_var& member) {
    return dynamic_cast<OwnerMember*>(member.get());
}
}  // namespace

class DimSystemOwnerTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        TestDimSystem::Attach();
        system = drawing->Instanciate("DrwDimSystem");
        owner = KyrIOwner_var(system.get());
        ASSERT_TRUE(owner != nullptr);
    }
    void TearDown() override {
        owner = nullptr;
        system = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
    KyrIOwner_var owner;
};

TEST_F(DimSystemOwnerTest, MembersThatAgreeOrDisagree) {
    TestDimSystem::Of(system).members = {Member("A"), Member("A"), Member("A")};
    KyrUnicodeString text;
    EXPECT_EQ(S_OK, owner->GetOwner(text));
    EXPECT_EQ("A", text.ConvertToUTF8());
    TestDimSystem::Of(system).members = {Member("A"), Member("A"), Member("B")};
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
    KyrBaseUnknown_var a = Member(""), b = Member("", S_FALSE), noOwner = KyrAdopt(new KyrBaseUnknown);
    TestDimSystem::Of(system).members = {a, noOwner, b};
    EXPECT_EQ(S_FALSE, owner->SetOwner(L"Design office"));
    EXPECT_EQ("Design office", As(a)->owner.ConvertToUTF8());
    EXPECT_EQ("Design office", As(b)->owner.ConvertToUTF8());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    EXPECT_EQ(S_FALSE, owner->SetOwner(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(As(a)->owner.IsEmpty());
}

TEST_F(DimSystemOwnerTest, AnEmptyOwnerGivesANullBuffer) {
    TestDimSystem::Of(system).members = {Member("")};
    wchar_t* wide = reinterpret_cast<wchar_t*>(1);
    EXPECT_EQ(S_OK, owner->GetOwner(&wide));
    EXPECT_EQ(nullptr, wide);
    EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(static_cast<wchar_t**>(nullptr)));
}

TEST_F(DimSystemOwnerTest, ASystemWithoutMembersAnswersEUnexpectedToEveryOperation) {
    for (HRESULT status : {S_OK, E_FAIL}) {
        TestDimSystem::Of(system).status = status;
        KyrUnicodeString text;
        wchar_t* wide = nullptr;
        EXPECT_EQ(E_UNEXPECTED, owner->SetOwner(KyrUnicodeString("A")));
        EXPECT_EQ(E_UNEXPECTED, owner->SetOwner(L"A"));
        EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(text));
        EXPECT_EQ(E_UNEXPECTED, owner->GetOwner(&wide));
        EXPECT_EQ(nullptr, wide);
    }
}
