// The identity of a standard: its name, its parent, its version, and the references it hands out.
#include <string>
#include <vector>

#include "KyrSpecDocument.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"

#include "StandardFixture.h"
#include "VelmoraScoped.h"

// Exercises what a standard says about itself through its interfaces, and what it writes back to
// its feature while answering. Most tests describe a TestStandard, apply it to a drawing and query
// the resulting feature. Reading can store a default, so the order of reads matters and cases that
// must not influence each other get a drawing of their own. The last tests follow the life of the
// implementation object through trace output, then look up its meta class.
class StandardIdentity : public StandardTest {};

TEST_F(StandardIdentity, AStandardWithoutNameAnswersAndStoresANSI) {
    TestStandard unnamed(nullptr);
    KyrIDrwStandard_var standard = Use(unnamed);
    ASSERT_TRUE(standard);
    // Must come before GetName, which fills the attribute: it is unvalued here and holds ANSI
    // after the call.
    EXPECT_EQ("<unvalued>", Attribute("StandardName"));
    KyrUnicodeString name;
    EXPECT_EQ(S_OK, standard->GetName(name));
    EXPECT_EQ("ANSI", name.str());
    EXPECT_EQ("ANSI", Attribute("StandardName"));
}

TEST_F(StandardIdentity, TheWideNameIsANewCopy) {
    TestStandard iso("ISO");
    KyrIDftStandard_var standard(Use(iso).get());
    wchar_t* name = nullptr;
    EXPECT_EQ(E_INVALIDARG, standard->GetName(static_cast<wchar_t**>(nullptr)));
    ASSERT_EQ(S_OK, standard->GetName(&name));
    // Text converts the copy and frees it, so name must not be used afterwards.
    EXPECT_EQ("ISO", Text(name));
}

TEST_F(StandardIdentity, ABaseStandardWithoutParentAnswersItselfAndStoresIt) {
    for (const char* base : {"ISO", "ANSI", "JIS", "ASME", "DIN"}) {
        // A fresh drawing for each name, because asking for the parent stores it in the feature.
        TestDrawing other;
        TestStandard named(base);
        KyrISpecObject_var made = named.ApplyTo(other);
        KyrIDrwStandard_var standard(made.get());
        KyrUnicodeString parent;
        EXPECT_EQ(S_OK, standard->GetParentName(parent));
        EXPECT_EQ(base, parent.str());
        // Read from this feature directly, as the fixture's Attribute looks at its own feature
        // member, which is not set here.
        KyrISpecAttribute_var stored = KyrAdopt(made->GetAttribute("ParentName"));
        ASSERT_TRUE(stored) << base;
        EXPECT_EQ(base, stored->GetString().str());
    }
}

TEST_F(StandardIdentity, AnotherStandardWithoutParentAnswersANSIAndLeavesTheParentUnvalued) {
    TestStandard company("COMPANY");
    KyrIDrwStandard_var standard = Use(company);
    KyrUnicodeString parent;
    EXPECT_EQ(S_OK, standard->GetParentName(parent));
    EXPECT_EQ("ANSI", parent.str());
    // Unlike a base standard, the ANSI answered here is only a fallback and is not stored.
    EXPECT_EQ("<unvalued>", Attribute("ParentName"));
}

TEST_F(StandardIdentity, AStoredParentIsAnswered) {
    TestStandard company("COMPANY");
    company.Parent("JIS");
    KyrIDrwStandard_var standard = Use(company);
    KyrUnicodeString parent;
    EXPECT_EQ(S_OK, standard->GetParentName(parent));
    EXPECT_EQ("JIS", parent.str());
}

TEST_F(StandardIdentity, SetParentNameAcceptsOnlyTheFiveBaseStandardsExactly) {
    struct Case {
        const wchar_t* name;
        HRESULT expected;
        const char* stored;
    };
    // Case and blanks count: "iso", "Iso" and "ISO " are refused like the unlisted "GB" and the
    // empty name. After a refusal the earlier parent DIN is still answered.
    const std::vector<Case> cases = {
        {L"iso", E_FAIL, "DIN"}, {L"Iso", E_FAIL, "DIN"}, {L"ISO ", E_FAIL, "DIN"}, {L"GB", E_FAIL, "DIN"},
        {L"", E_FAIL, "DIN"},    {L"ASME", S_OK, "ASME"}, {L"ISO", S_OK, "ISO"},
    };
    for (const Case& c : cases) {
        TestDrawing other;
        TestStandard company("COMPANY");
        // DIN is neither the ANSI fallback nor one of the accepted names below, so a kept parent,
        // a lost one and a replaced one can be told apart.
        company.Parent("DIN");
        KyrISpecObject_var made = company.ApplyTo(other);
        KyrIDrwStandard_var standard(made.get());
        EXPECT_EQ(c.expected, standard->SetParentName(c.name)) << KyrUnicodeString(c.name).str();
        KyrUnicodeString parent;
        standard->GetParentName(parent);
        EXPECT_EQ(c.stored, parent.str()) << KyrUnicodeString(c.name).str();
    }
}

TEST_F(StandardIdentity, SetNameWritesTheName) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    EXPECT_EQ(S_OK, standard->SetName(L"JIS"));
    EXPECT_EQ("JIS", Attribute("StandardName"));
    EXPECT_EQ(E_INVALIDARG, standard->SetName(nullptr));
}

TEST_F(StandardIdentity, VersionIsZeroWithoutTheAttribute) {
    TestStandard iso("ISO");
    EXPECT_EQ(0, Use(iso)->GetVersion());
    TestDrawing other;
    TestStandard versioned("ISO");
    versioned.Version(3);
    KyrISpecObject_var made = versioned.ApplyTo(other);
    EXPECT_EQ(3, KyrIDrwStandard_var(made.get())->GetVersion());
}

TEST_F(StandardIdentity, StandardValuesComeFromTheDocument) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrIStandardValue* values = nullptr;
    EXPECT_EQ(E_INVALIDARG, standard->GetStandardValue(nullptr));
    EXPECT_EQ(S_OK, standard->GetStandardValue(&values));
    ASSERT_NE(nullptr, values);
    values->Release();
}

TEST_F(StandardIdentity, ADocumentWithoutStandardValuesAnswersEFail) {
    TestStandard iso("ISO");
    iso.StandardValues(false);
    KyrIDrwStandard_var standard = Use(iso);
    // A non-null address that is never followed; it proves that the failing call itself sets the
    // output to null.
    KyrIStandardValue* values = reinterpret_cast<KyrIStandardValue*>(&iso);
    EXPECT_EQ(E_FAIL, standard->GetStandardValue(&values));
    EXPECT_EQ(nullptr, values);
}

TEST_F(StandardIdentity, FixedAnswers) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    EXPECT_EQ(S_OK, standard->NoOpOperation());
    EXPECT_EQ(E_NOTIMPL, standard->UnsupportedOperation());
}

TEST_F(StandardIdentity, OneObjectServesTheFourInterfaces) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var drw = Use(iso);
    KyrIDftStandard_var dft(feature.get());
    KyrIDibStandard_var dib(feature.get());
    KyrIDibStandardContent_var content(feature.get());
    ASSERT_TRUE(dft && dib && content);
    EXPECT_TRUE(KyrOmxAreCOMEqual(drw, dft));
    // Pointers to different interfaces of one object may hold different addresses, so both are
    // brought to KyrBaseUnknown before they are compared.
    EXPECT_EQ(dynamic_cast<KyrBaseUnknown*>(drw.get()), dynamic_cast<KyrBaseUnknown*>(dib.get()));
    EXPECT_EQ(dynamic_cast<KyrBaseUnknown*>(drw.get()), dynamic_cast<KyrBaseUnknown*>(content.get()));
}

namespace {
// An object of the standard's late type that is no feature.
class NotAFeature : public KyrBaseUnknown {
public:
    // The late type alone is enough for the standard's interface to be found on this object; the
    // missing feature only shows once a method needs it.
    const char* GetLateType() const override { return "DrwStandard"; }
};
}  // namespace

TEST_F(StandardIdentity, AnObjectThatIsNoFeatureIsABrokenInvariant) {
    KyrBaseUnknown_var object = KyrAdopt(static_cast<KyrBaseUnknown*>(new NotAFeature));
    KyrIDrwStandard_var standard(object.get());
    ASSERT_TRUE(standard);
    KyrUnicodeString name;
    // The fatal check arrives as an exception. A normal return from GetName reaches ADD_FAILURE,
    // so the test can't pass without the check.
    try {
        standard->GetName(name);
        ADD_FAILURE() << "no fatal check";
    } catch (const KyrFatalErrorRaised& raised) {
        EXPECT_EQ("instance != NULL_var", raised.expression);
    }
}

TEST_F(StandardIdentity, TheStandardObjectIsTracedWhenTheChannelIsOn) {
    // Switched on before the standard is made, so that the line written at its creation is in the
    // output.
    KyrTrace::SetActive("Ann_Standard", 1);
    KyrTrace::ClearSessionOutput();
    {
        TestDrawing other;
        TestStandard iso("ISO");
        // Indexes start at 1, so the read of index 64 below takes the last of these values.
        std::vector<double> thicknesses(64, 0.5);
        iso.Version(1).Thicknesses(thicknesses);
        KyrISpecObject_var made = iso.ApplyTo(other);
        KyrIDrwStandard_var standard(made.get());
        ASSERT_TRUE(standard);
        // Cached parameters hold no reference to their standard.
        double value = 0.0;
        EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", 64, value));
    }
    // Done after the block has dropped its own references and before the output is read, because
    // the line for the destroyed object is expected there too.
    for (KyrSpecDocument* document : KyrSpecDocument::SessionDocuments()) document->Close();
    const std::string& output = KyrTrace::SessionOutput();
    EXPECT_NE(std::string::npos, output.find("KyrDftStandard impl= 0x")) << output;
    EXPECT_NE(std::string::npos, output.find("~KyrDftStandard impl= 0x")) << output;
}

TEST_F(StandardIdentity, LiveStandardsAreCountedInADevelopmentStage) {
    ScopedDevelopmentStage stage(1);
    KyrTrace::SetActive("Ann_Standard", 1);
    KyrTrace::ClearSessionOutput();
    {
        TestDrawing other;
        TestStandard iso("ISO");
        KyrISpecObject_var made = iso.ApplyTo(other);
        ASSERT_TRUE(KyrIDrwStandard_var(made.get()));
    }
    for (KyrSpecDocument* document : KyrSpecDocument::SessionDocuments()) document->Close();
    const std::string& output = KyrTrace::SessionOutput();
    // The line break in the pattern ends the number, so a count of 10 would not match.
    EXPECT_NE(std::string::npos, output.find(" count=1\n")) << output;
    EXPECT_NE(std::string::npos, output.find("~KyrDftStandard impl= ")) << output;
    EXPECT_NE(std::string::npos, output.rfind(" count=0\n")) << output;
}

TEST_F(StandardIdentity, MetaClass) {
    TestStandard iso("ISO");
    // A standard is made first, then its class is looked up by name.
    ASSERT_TRUE(Use(iso));
    KyrMetaClass* meta = KyrMetaClass::Find("KyrDftStandard");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(2, meta->GetClassType());
    EXPECT_STREQ("DrwStandard", meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
}
