// The copy-and-paste services of the stand-in: formats, the paste table and the annotation adapter's protocol.
#include <memory>

#include "KyrAnnBasicCCPAdapter.h"
#include "KyrDictionary.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// An adapter whose hooks answer what the test sets.
class ScriptedAdapter : public KyrAnnBasicCCPAdapter {
public:
    HRESULT DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var*,
                                         const KyrFormat*, int mode) override {
        modes.push_back(mode);
        boundary.Append(extra);
        return boundaryAnswer;
    }
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*, KyrListValKyrBaseUnknown_var*,
                                int mode) override {
        modes.push_back(mode);
        return updateAnswer;
    }
    static unsigned char mayStay;
    std::vector<int> modes;
    KyrListValKyrBaseUnknown_var extra;
    HRESULT boundaryAnswer = S_OK, updateAnswer = S_OK;

protected:
    HRESULT GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat*) override {
        objects.Append(further);
        return further.Size() ? S_OK : S_FALSE;
    }
    unsigned char MayBePastedHere(KyrBaseUnknown_Associations&, const KyrFormat*,
                                  KyrListValKyrBaseUnknown_var*) override {
        return mayStay;
    }

public:
    KyrListValKyrBaseUnknown_var further;
};
unsigned char ScriptedAdapter::mayStay = 1;
}  // namespace

class CopyPasteStandIn : public VelmoraTest {
protected:
    void SetUp() override {
        KyrDictionary::AttachFake(
            "AnnGeometryConnection", IID_KyrICutAndPastable,
            [] { return static_cast<KyrBaseUnknown*>(new ScriptedAdapter); },
            [](KyrBaseUnknown* object) -> void* {
                auto* typed = dynamic_cast<ScriptedAdapter*>(object);
                return typed ? static_cast<KyrICutAndPastable*>(typed) : nullptr;
            });
        a = drawing.Instanciate("AnnGeometryConnection", "A", false);
        b = drawing.Instanciate("AnnGeometryConnection", "B", false);
        ScriptedAdapter::mayStay = 1;
    }
    static ScriptedAdapter* Script(KyrBaseUnknown* feature) {
        KyrICutAndPastable_var ccp(feature);
        return dynamic_cast<ScriptedAdapter*>(ccp.get());
    }
    TestDrawing drawing;
    KyrISpecObject_var a, b;
};

TEST_F(CopyPasteStandIn, FormatsAreOnePerNameAndMatchByName) {
    const KyrFormat* prt = KyrFormat::Get("KyrPrtCont");
    ASSERT_NE(nullptr, prt);
    EXPECT_EQ(prt, KyrFormat::Get("KyrPrtCont"));
    EXPECT_STREQ("KyrPrtCont", prt->Name());
    EXPECT_EQ(1, prt->Match("KyrPrtCont"));
    EXPECT_EQ(0, prt->Match("KyrTlvDrwCont"));
    EXPECT_EQ(0, prt->Match(nullptr));
    EXPECT_EQ(nullptr, KyrFormat::Get(""));
    EXPECT_EQ(nullptr, KyrFormat::Get(nullptr));
}

TEST_F(CopyPasteStandIn, ThePasteTableAnswersBothWaysThroughInterfaces) {
    KyrBaseUnknown_Associations table;
    table.Associate(a, b);
    table.Associate(nullptr, a);
    EXPECT_EQ(1, table.Size());
    KyrICutAndPastable_var copyInterface(b.get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(table.WasAssociatedTo(copyInterface), a));
    EXPECT_TRUE(KyrOmxAreCOMEqual(table.IsAssociatedTo(a), b));
    EXPECT_EQ(nullptr, table.WasAssociatedTo(a).get());
    EXPECT_EQ(nullptr, table.IsAssociatedTo(b).get());
    EXPECT_EQ(nullptr, table.IsAssociatedTo(nullptr).get());
}

TEST_F(CopyPasteStandIn, BoundaryAddsOnceThenFurtherObjectsThenTheHookWithMode0) {
    ScriptedAdapter* script = Script(a);
    ASSERT_NE(nullptr, script);
    KyrBaseUnknown_var extra(b.get());
    script->further = {extra};
    script->extra = {extra};
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(a.get()), KyrBaseUnknown_var(b.get())};
    KyrListValKyrBaseUnknown_var boundary = {KyrBaseUnknown_var(b.get())};
    // a is appended, b already stands; the further object and the hook's element come without filtering.
    EXPECT_EQ(3, KyrICutAndPastable_var(a.get())->BoundaryExtract(boundary, &objects, KyrFormat::Get("KyrPrtCont")));
    EXPECT_EQ(4, boundary.Size());
    EXPECT_EQ(std::vector<int>{0}, script->modes);
    script->boundaryAnswer = E_FAIL;
    KyrListValKyrBaseUnknown_var other;
    EXPECT_EQ(0, KyrICutAndPastable_var(a.get())->BoundaryExtract(other, nullptr, nullptr));
}

TEST_F(CopyPasteStandIn, UpdateRunsTheHookWithMode0AndPasteDropsRefusedObjects) {
    ScriptedAdapter* script = Script(a);
    KyrBaseUnknown_Associations table;
    EXPECT_EQ(1, KyrICutAndPastable_var(a.get())->Update(table, nullptr, nullptr));
    script->updateAnswer = E_UNEXPECTED;
    EXPECT_EQ(0, KyrICutAndPastable_var(a.get())->Update(table, nullptr, nullptr));
    EXPECT_EQ((std::vector<int>{0, 0}), script->modes);

    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown);
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(a.get()), plain};
    std::unique_ptr<KyrListValKyrBaseUnknown_var> kept(
        KyrICutAndPastable_var(a.get())->Paste(objects, nullptr, KyrFormat::Get("KyrPrtCont")));
    EXPECT_EQ(2, kept->Size());
    ScriptedAdapter::mayStay = 0;
    kept.reset(KyrICutAndPastable_var(a.get())->Paste(objects, nullptr, KyrFormat::Get("KyrPrtCont")));
    ASSERT_EQ(1, kept->Size());
    EXPECT_EQ(plain.get(), (*kept)[1].get());
}
