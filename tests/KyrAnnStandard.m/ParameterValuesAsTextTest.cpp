// All values of a parameter as texts: a failed read writes nothing and answers E_FAIL; the count is the number
// of texts written.
#include <cmath>
#include <vector>

#include "KyrDictionary.h"
#include "StandardFixture.h"

namespace {
// The standard's drafting interface as a host might answer it: the type read is the standard's own, every list
// read fails after scribbling over the caller's array and count.
class ListReadFailingStandard : public KyrIDrwStandard {
public:
    // Static because the factory handed to AttachFake makes the object without arguments, so there
    // is no instance to give the pointer to beforehand. It is a raw pointer that holds no
    // reference: the test must set it before the first type read, which uses it unchecked, and
    // must keep the real standard alive meanwhile.
    static KyrIDftStandard* real;
    // Forwarding keeps the type and size true, so a caller gets past this step and goes on to the
    // list read, the one that fails.
    HRESULT GetParameterType(const char* keyword, int* type, int* size) override {
        return real->GetParameterType(keyword, type, size);
    }
    HRESULT GetIntegerListParameter(const char*, int* values, int& count) override {
        return Scribble(values, count, 9);
    }
    HRESULT GetRealListParameter(const char*, double* values, int& count) override {
        return Scribble(values, count, 9.5);
    }
    HRESULT GetStringListParameter(const char*, KyrUnicodeString* values, int& count) override {
        return Scribble(values, count, KyrUnicodeString("scribbled"));
    }
    HRESULT GetName(wchar_t**) override { return E_NOTIMPL; }
    HRESULT GetName(KyrUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetParentName(wchar_t**) override { return E_NOTIMPL; }
    HRESULT GetParentName(KyrUnicodeString&) override { return E_NOTIMPL; }
    KyrBoolean HasParameter(const char*) override { return FALSE; }
    HRESULT GetStringParameter(const char*, int, KyrUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetRealParameter(const char*, int, double&) override { return E_NOTIMPL; }
    HRESULT GetIntegerParameter(const char*, int, int&) override { return E_NOTIMPL; }
    HRESULT GetAnnotationDataFromStd(int, KyrUnicodeString&, KyrUnicodeChar&) override { return E_NOTIMPL; }
    HRESULT NearestThicknessIndex(double, int&) override { return E_NOTIMPL; }
    HRESULT GetDescriptionType(const char*, KyrUnicodeString*) override { return E_NOTIMPL; }
    HRESULT ListDescriptions(const char*, KyrListValKyrUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetDescriptionAttributes(const char*, KyrListValKyrUnicodeString*) override { return E_NOTIMPL; }
    int GetVersion() override { return 1; }
    HRESULT IsParameterLocked(const char*, int&) override { return E_NOTIMPL; }
    HRESULT ListParameters(KyrListValKyrUnicodeString&) override { return E_NOTIMPL; }
    HRESULT SetName(const wchar_t*) override { return E_NOTIMPL; }
    HRESULT SetParentName(const wchar_t*) override { return E_NOTIMPL; }
    HRESULT GetStandardValue(KyrIStandardValue**) override { return E_NOTIMPL; }
    HRESULT GetAnnotationStandard(KyrIAnnotationStandard**) override { return E_NOTIMPL; }
    HRESULT GetParameterAsText(const char*, int, KyrUnicodeString*) override { return E_NOTIMPL; }
    HRESULT GetParameterValuesAsText(const char*, KyrUnicodeString*, int*) override { return E_NOTIMPL; }
    HRESULT ResetCache() override { return E_NOTIMPL; }
    HRESULT NoOpOperation() override { return E_NOTIMPL; }
    HRESULT UnsupportedOperation() override { return E_NOTIMPL; }
    HRESULT GetThicknessAndLinetypeNodes(KyrIStandardValue**, char**, char**) override { return E_NOTIMPL; }

private:
    // Takes count as the number of elements the caller's array can hold, overwrites them all, then
    // reports one element and fails. With a count of 2, an integer array becomes {9, 9} and count
    // becomes 1. A caller that trusts the outputs despite E_FAIL would show a text "9" or a count
    // of 1.
    template <class T>
    static HRESULT Scribble(T* values, int& count, const T& value) {
        for (int i = 0; i < count; ++i) values[i] = value;
        // Changed only after the loop, whose bound reads the same reference.
        count = 1;
        return E_FAIL;
    }
};
KyrIDftStandard* ListReadFailingStandard::real = nullptr;
}  // namespace

class ParameterValuesAsText : public StandardTest {
protected:
    // Fills one parameter of each value type, plus P.Descr, which is a description and not a list
    // of values. The two-element lists let the tests tell a count from a mere success. Call it
    // once per test, since it adds to the shared iso member before applying it.
    KyrIDrwStandard_var Standard() {
        static_cast<void>(iso.Version(1)
                              .Integers("P.Int", {5, -6})
                              .Reals("P.Real", {1.5})
                              .Texts("P.Char", {"c", "d"}, KyrDftStdChar)
                              .Texts("P.String", {"alpha"})
                              .Description("P.Descr", "TOLERANCE", {"TolType"}, 1));
        return Use(iso);
    }
    TestStandard iso{"ISO"};
};

TEST_F(ParameterValuesAsText, FormatsEachTypeAndCountsTheTexts) {
    KyrIDrwStandard_var standard = Standard();
    struct Case {
        const char* keyword;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"P.Int", {"5", "-6"}}, {"P.Real", {"1.500000"}}, {"P.Char", {"c", "d"}}, {"P.String", {"alpha"}}};
    for (const Case& c : cases) {
        // Four slots for at most two texts, so that texts[count] below is still inside the array.
        // For P.Int the count is 2 and texts[2] must have stayed empty, which shows that nothing
        // is written past the count.
        KyrUnicodeString texts[4];
        int count = -1;
        EXPECT_EQ(S_OK, standard->GetParameterValuesAsText(c.keyword, texts, &count)) << c.keyword;
        // Has to stop the test on a mismatch, because count indexes both arrays in the loop that
        // follows.
        ASSERT_EQ(static_cast<int>(c.texts.size()), count) << c.keyword;
        for (int i = 0; i < count; ++i) EXPECT_EQ(c.texts[static_cast<size_t>(i)], texts[i].str()) << c.keyword;
        EXPECT_TRUE(texts[count].IsEmpty());
    }
}

TEST_F(ParameterValuesAsText, LargeRealsAreWrittenWhole) {
    // 2^200 and -2^230, exact in a double, take 68 and 78 characters in "%f".
    iso.Version(1).Reals("P.Large", {std::ldexp(1.0, 200), -std::ldexp(1.0, 230)});
    KyrIDrwStandard_var standard = Use(iso);
    KyrUnicodeString texts[2];
    int count = 0;
    EXPECT_EQ(S_OK, standard->GetParameterValuesAsText("P.Large", texts, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ("1606938044258990275541962092341162602522202993782792835301376.000000", texts[0].str());
    EXPECT_EQ("-1725436586697640946858688965569256363112777243042596638790631055949824.000000", texts[1].str());
}

TEST_F(ParameterValuesAsText, AFailedReadWritesNothing) {
    KyrIDrwStandard_var standard = Standard();
    // Three ways to have no values: a keyword that was not defined, a description, and a keyword
    // with an empty part between its dots. They share one answer.
    for (const char* keyword : {"P.None", "P.Descr", "P..Bad"}) {
        KyrUnicodeString texts[2] = {"untouched", "untouched"};
        // Starts at -1 so that the 0 expected afterwards must have been written by the call.
        int count = -1;
        EXPECT_EQ(E_FAIL, standard->GetParameterValuesAsText(keyword, texts, &count)) << keyword;
        EXPECT_EQ(0, count) << keyword;
        EXPECT_EQ("untouched", texts[0].str()) << keyword;
    }
}

TEST_F(ParameterValuesAsText, AFailedListReadAfterASuccessfulTypeReadWritesNothing) {
    KyrIDrwStandard_var standard = Standard();
    // Taken before the fake is attached, so it still reaches the real standard, and it keeps that
    // object alive for the raw pointer set below.
    KyrIDftStandard_var own(feature.get());
    ASSERT_TRUE(own);
    ListReadFailingStandard::real = own.get();
    // From here on the standard feature answers its drafting interface with the failing one.
    feature->ClearInterfaceCache();
    // The second function must convert to KyrIDrwStandard before the result becomes a void
    // pointer. A void pointer carries no type, so an address of another base would be used as the
    // wrong interface.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwStandard", IID_KyrIDrwStandard,
                        [] { return static_cast<KyrBaseUnknown*>(new ListReadFailingStandard); },
                        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDrwStandard*>(object); }, true));
    for (const char* keyword : {"P.Int", "P.Real", "P.String"}) {
        int type = 0, size = 0;
        // Shows that the type read succeeds and announces at least one value, so the E_FAIL below
        // comes from the list read.
        ASSERT_EQ(S_OK, own->GetParameterType(keyword, &type, &size)) << keyword;
        ASSERT_GE(size, 1) << keyword;
        // As many slots as the longest list read here, P.Int with two values, so a scribbled value
        // copied to either slot is noticed.
        KyrUnicodeString texts[2] = {"untouched", "untouched"};
        int count = -1;
        EXPECT_EQ(E_FAIL, standard->GetParameterValuesAsText(keyword, texts, &count)) << keyword;
        EXPECT_EQ(0, count) << keyword;
        EXPECT_EQ("untouched", texts[0].str()) << keyword;
        EXPECT_EQ("untouched", texts[1].str()) << keyword;
    }
}

TEST_F(ParameterValuesAsText, ANullArrayIsRefusedAndTheCountIsOptional) {
    KyrIDrwStandard_var standard = Standard();
    int count = -1;
    EXPECT_EQ(E_INVALIDARG, standard->GetParameterValuesAsText("P.Int", nullptr, &count));
    KyrUnicodeString texts[2];
    // Without a count the caller has to know the length: the two slots match the two values 5 and
    // -6.
    EXPECT_EQ(S_OK, standard->GetParameterValuesAsText("P.Int", texts));
    EXPECT_EQ("5", texts[0].str());
}
