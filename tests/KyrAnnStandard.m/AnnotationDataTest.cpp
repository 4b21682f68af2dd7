// The annotation data of a standard, handed on from the standard feature's own annotation-data interface.
#include <functional>

#include "KyrDictionary.h"
#include "KyrIDftAnnDataFromStd.h"
#include "StandardFixture.h"

namespace {
class ScriptedAnnData : public KyrIDftAnnDataFromStd {
public:
    static HRESULT status;
    static int lastIdentifier;
    HRESULT GetAnnotationData(int identifier, KyrUnicodeString& text, KyrUnicodeString& characters) override {
        lastIdentifier = identifier;
        text = "frame";
        characters = "\xC3\x98x";  // U+00D8 then x
        return status;
    }
};
HRESULT ScriptedAnnData::status = S_OK;
int ScriptedAnnData::lastIdentifier = 0;
}  // namespace

class AnnotationData : public StandardTest {
protected:
    void Attach() {
        KyrDictionary::AttachFake(
            "DrwStandard", IID_KyrIDftAnnDataFromStd, [] { return static_cast<KyrBaseUnknown*>(new ScriptedAnnData); },
            [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDftAnnDataFromStd*>(object); });
    }
};

TEST_F(AnnotationData, StatusesAndOutputs) {
    struct Case {
        HRESULT scripted;
        HRESULT expected;
        bool written;
    };
    const Case cases[] = {
        {S_OK, S_OK, true}, {S_FALSE, S_FALSE, true}, {0x40201, E_FAIL, false}, {E_UNEXPECTED, E_UNEXPECTED, false}};
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    Attach();
    for (const Case& c : cases) {
        ScriptedAnnData::status = c.scripted;
        KyrUnicodeString text = "before";
        KyrUnicodeChar character = u'b';
        EXPECT_EQ(c.expected, standard->GetAnnotationDataFromStd(17, text, character));
        EXPECT_EQ(17, ScriptedAnnData::lastIdentifier);
        EXPECT_EQ(c.written ? "frame" : "before", text.str());
        EXPECT_EQ(c.written ? u'\u00D8' : u'b', character);
    }
}

TEST_F(AnnotationData, WithoutTheInterfaceAnInternalCheckAndEUnexpected) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrUnicodeString text;
    KyrUnicodeChar character = 0;
    EXPECT_EQ(E_UNEXPECTED, standard->GetAnnotationDataFromStd(1, text, character));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
    EXPECT_EQ("NULL handler", Checks()[0].detail);
    EXPECT_EQ("Velmora\\KyrAnnStandard.m\\src\\KyrDftStandard", Checks()[0].source);
}
