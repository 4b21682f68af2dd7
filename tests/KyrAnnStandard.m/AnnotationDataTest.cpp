// The annotation data of a standard, handed on from the standard feature's own annotation-data interface.
#include <vector>

#include "KyrDrwStandardAnnData.h"
#include "StandardFixture.h"

// Each test puts a standard named ISO in use, scripts what its feature's annotation-data interface
// answers, and reads through KyrIDrwStandard.
class AnnotationData : public StandardTest {};

TEST_F(AnnotationData, StatusesAndOutputs) {
    struct Case {
        HRESULT scripted;
        HRESULT expected;
        bool written;
    };
    // The value 0x40201 has its top bit clear, so SUCCEEDED would accept it. The expected E_FAIL
    // shows that S_OK and S_FALSE pass as success while this other success code does not.
    const Case cases[] = {
        {S_OK, S_OK, true}, {S_FALSE, S_FALSE, true}, {0x40201, E_FAIL, false}, {E_UNEXPECTED, E_UNEXPECTED, false}};
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrDrwStandardAnnDataScript& script = KyrDrwStandardAnnData::Script("ISO");
    for (const Case& c : cases) {
        script.data[17] = {"frame", "\xC3\x98x", c.scripted};  // U+00D8 then x
        script.asked.clear();
        // The outputs hold recognizable values before the call, so a refused read that wrote to
        // them would show.
        KyrUnicodeString text = "before";
        KyrUnicodeChar character = u'b';
        EXPECT_EQ(c.expected, standard->GetAnnotationDataFromStd(17, text, character));
        EXPECT_EQ(std::vector<int>{17}, script.asked);
        EXPECT_EQ(c.written ? "frame" : "before", text.str());
        // The scripted text holds two characters, and the output takes the first, U+00D8, decoded
        // from its two UTF-8 bytes.
        EXPECT_EQ(c.written ? u'\u00D8' : u'b', character);
    }
}

// An identifier the standard has no data for is refused and nothing is written.
TEST_F(AnnotationData, AnIdentifierWithoutDataIsRefused) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrUnicodeString text = "before";
    KyrUnicodeChar character = u'b';
    EXPECT_EQ(E_FAIL, standard->GetAnnotationDataFromStd(5, text, character));
    EXPECT_EQ("before", text.str());
    EXPECT_EQ(u'b', character);
    // Having no data for an identifier is an ordinary refusal and raises no internal check, unlike
    // an absent interface.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationData, WithoutTheInterfaceAnInternalCheckAndEUnexpected) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrDrwStandardAnnData::SetAnswered(standard.get(), false);
    KyrUnicodeString text;
    KyrUnicodeChar character = 0;
    EXPECT_EQ(E_UNEXPECTED, standard->GetAnnotationDataFromStd(1, text, character));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
    EXPECT_EQ("NULL handler", Checks()[0].detail);
    EXPECT_EQ("Velmora\\KyrAnnStandard.m\\src\\KyrDftStandard", Checks()[0].source);
}
