// The drafting standard's parameters read by dotted keyword: arbitrary keywords (the older layout's mapping
// included) over arbitrary stored nodes of any type code, every typed and list read, the text forms and
// GetParameterValuesAsText. A failed read writes nothing, list reads stay within the caller's array, the texts
// are the values' whole text forms, and the references the standard takes are given back.
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDftStandardServices.h"
#include "KyrIDrwStandard.h"
#include "KyrILinkableObject.h"
#include "TestDrawing.h"
#include "TestStandard.h"

namespace {
constexpr int kCanary = 0x5A5A5A5A;
const char* const kUntouched = "untouched";

KyrDftStdNode Node(FuzzInput& input) {
    KyrDftStdNode node;
    node.type = input.Take<uint8_t>() % 10;
    // The values of every kind, so that a node may hold values of another kind than its type says.
    uint8_t counts = input.Take<uint8_t>();
    for (int i = counts & 3; i > 0; --i) node.integers.push_back(input.Take<int32_t>());
    for (int i = (counts >> 2) & 3; i > 0; --i) node.reals.push_back(input.Take<double>());
    for (int i = (counts >> 4) & 3; i > 0; --i) node.texts.push_back(input.Piece());
    for (int i = (counts >> 6) & 3; i > 0; --i) node.attributes.push_back(input.Piece());
    node.descriptionType = input.Piece();
    uint8_t flags = input.Take<uint8_t>();
    node.locked = flags & 1;
    node.instances = (flags >> 1) & 3;
    return node;
}

bool IsIntegerType(int type) {
    return type == 2 || type == 3;
}

// The standard's name as text and wide text after it was given an arbitrary wide name: the text form is
// well-formed UTF-8 with a U+FFFD for each value that is no character, and a name of characters comes back as given.
void Name(KyrIDrwStandard* standard, const std::wstring& name) {
    FUZZ_REQUIRE(standard->SetName(name.c_str()) == S_OK);
    KyrUnicodeString text;
    FUZZ_REQUIRE(standard->GetName(text) == S_OK);
    const std::string& utf8 = text.str();
    for (size_t at = 0; at < utf8.size();) {
        int n = KyrUtf8::CharacterLength(utf8.data() + at, utf8.size() - at);
        FUZZ_REQUIRE(n > 0);
        at += static_cast<size_t>(n);
    }
    wchar_t* wide = nullptr;
    FUZZ_REQUIRE(standard->GetName(&wide) == S_OK && wide != nullptr);
    std::wstring read(wide);
    std::free(wide);
    std::wstring expected;
    for (wchar_t c : name.substr(0, std::wcslen(name.c_str())))
        expected += (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ? wchar_t(0xFFFD) : c;
    FUZZ_REQUIRE(read == expected);
}

// Every read of one keyword, checked against the others.
void Query(KyrIDrwStandard* standard, const std::string& keyword, int index) {
    const char* key = keyword.c_str();
    int type = -1, size = -1;
    HRESULT typed = standard->GetParameterType(key, &type, &size);
    bool thicknessRule = keyword == "LineThickness.mm";
    if (FAILED(typed)) {
        FUZZ_REQUIRE(type == 0 && size == 0);
        FUZZ_REQUIRE(!standard->HasParameter(key));
        int integer = -1;
        FUZZ_REQUIRE(FAILED(standard->GetIntegerParameter(key, index, integer)) && integer == 0);
        KyrUnicodeString text;
        FUZZ_REQUIRE(FAILED(standard->GetStringParameter(key, index, text)) && text.str() == "XXX");
        double real = -1.0;
        if (!thicknessRule) FUZZ_REQUIRE(FAILED(standard->GetRealParameter(key, index, real)) && real == 0.0);
    } else {
        FUZZ_REQUIRE(type > 0 && size >= 0);
        FUZZ_REQUIRE(standard->HasParameter(key));
    }

    // List reads: the caller's array is sized from the type read, the count never grows past it.
    {
        std::vector<int> integers(static_cast<size_t>(size > 0 ? size : 0) + 2, kCanary);
        int count = size > 0 ? size : 0;
        if (SUCCEEDED(standard->GetIntegerListParameter(key, integers.data(), count)))
            FUZZ_REQUIRE(IsIntegerType(type) && count >= 0 && count <= size);
        for (size_t i = static_cast<size_t>(size > 0 ? size : 0); i < integers.size(); ++i)
            FUZZ_REQUIRE(integers[i] == kCanary);
        std::vector<double> reals(static_cast<size_t>(size > 0 ? size : 0) + 2, 12345.0);
        count = size > 0 ? size : 0;
        if (SUCCEEDED(standard->GetRealListParameter(key, reals.data(), count)))
            FUZZ_REQUIRE(type == 4 && count >= 0 && count <= size);
        for (size_t i = static_cast<size_t>(size > 0 ? size : 0); i < reals.size(); ++i)
            FUZZ_REQUIRE(reals[i] == 12345.0);
        std::vector<KyrUnicodeString> texts(static_cast<size_t>(size > 0 ? size : 0) + 2, KyrUnicodeString(kUntouched));
        count = size > 0 ? size : 0;
        if (SUCCEEDED(standard->GetStringListParameter(key, texts.data(), count)))
            FUZZ_REQUIRE((type == 6 || type == 7) && count >= 0 && count <= size);
        for (size_t i = static_cast<size_t>(size > 0 ? size : 0); i < texts.size(); ++i)
            FUZZ_REQUIRE(texts[i].str() == kUntouched);
    }

    // All values as texts: nothing written on a failure, the count within the array, each text the value's
    // whole "%d" or "%f" form.
    {
        size_t slots = static_cast<size_t>(size > 0 ? size : 0);
        std::vector<KyrUnicodeString> texts(slots + 2, KyrUnicodeString(kUntouched));
        int count = -1;
        HRESULT hr = standard->GetParameterValuesAsText(key, texts.data(), &count);
        FUZZ_REQUIRE(count >= 0 && count <= (size > 0 ? size : 0));
        for (size_t i = static_cast<size_t>(count); i < texts.size(); ++i) FUZZ_REQUIRE(texts[i].str() == kUntouched);
        if (FAILED(hr)) FUZZ_REQUIRE(count == 0);
        if (SUCCEEDED(hr)) FUZZ_REQUIRE(type >= 2 && type <= 7);
        for (int i = 0; SUCCEEDED(hr) && i < count; ++i) {
            const std::string& text = texts[static_cast<size_t>(i)].str();
            if (IsIntegerType(type)) {
                int value = 0;
                FUZZ_REQUIRE(SUCCEEDED(standard->GetIntegerParameter(key, i + 1, value)));
                FUZZ_REQUIRE(text == std::to_string(value));
            } else if (type == 4 && !thicknessRule) {
                double value = 0.0;
                FUZZ_REQUIRE(SUCCEEDED(standard->GetRealParameter(key, i + 1, value)));
                FUZZ_REQUIRE(text == std::to_string(value));
            } else if (type == 6 || type == 7) {
                KyrUnicodeString value;
                FUZZ_REQUIRE(SUCCEEDED(standard->GetStringParameter(key, i + 1, value)));
                FUZZ_REQUIRE(text == value.str());
            }
        }
    }

    // One value as text, descriptions and the lock.
    KyrUnicodeString text(kUntouched);
    standard->GetParameterAsText(key, index, &text);
    KyrUnicodeString descriptionType(kUntouched);
    HRESULT described = standard->GetDescriptionType(key, &descriptionType);
    KyrListValKyrUnicodeString attributes;
    HRESULT listed = standard->GetDescriptionAttributes(key, &attributes);
    if (type != 8) {
        FUZZ_REQUIRE(FAILED(described) && descriptionType.IsEmpty());
        FUZZ_REQUIRE(FAILED(listed) && attributes.Size() == 0);
    }
    int locked = -1;
    if (FAILED(standard->IsParameterLocked(key, locked))) FUZZ_REQUIRE(locked == 0);
}
}  // namespace

namespace {
// A drawing with its standard, made once per process; each input gives the standard new nodes.
struct StandardOfDrawing {
    explicit StandardOfDrawing(int version) : standard(version == 0 ? "JIS" : "ISO") {
        standard.Version(version);
        feature = standard.ApplyTo(drawing);
        drwStandard = KyrIDrwStandard_var(feature.get());
        FUZZ_REQUIRE(drwStandard != nullptr);
        KyrILinkableObject_var linkable(drawing.container.get());
        document = KyrAdopt(linkable ? linkable->GetDocument() : nullptr);
        FUZZ_REQUIRE(document != nullptr);
        // The first operation binds the standard: it takes its references and reads its thicknesses then.
        drwStandard->HasParameter("P");
    }
    TestDrawing drawing;
    TestStandard standard;
    KyrISpecObject_var feature;
    KyrIDrwStandard_var drwStandard;
    KyrBaseUnknown_var document;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    // Older-layout mapping of dimension keywords, as the first layout's standards need.
    static bool mapped = [] {
        KyrDftStandardServices::SetParamFromKeyword("DIMOldGap", "Dimension.ExtensionLine.Gap");
        KyrDftStandardServices::SetParamFromKeyword("Old", "P.Int");
        return true;
    }();
    static StandardOfDrawing* layouts[2] = {new StandardOfDrawing(0), new StandardOfDrawing(1)};
    FuzzInput input(data, size);
    uint8_t setup = input.Take<uint8_t>();
    StandardOfDrawing& s = *layouts[setup & 1];
    for (const std::string& path : s.standard.content->ListPaths()) s.standard.content->RemoveNode(path);
    for (int i = (setup >> 1) & 7; i > 0; --i) {
        std::string path = input.Piece();
        s.standard.content->SetNode(path, Node(input));
    }
    FUZZ_REQUIRE(mapped && s.drwStandard->ResetCache() == S_OK);
    ULONG featureRefs = s.feature->GetRefCount(), documentRefs = s.document->GetRefCount();
    if (setup & 0x10) {
        std::wstring name;
        for (int i = input.Take<uint8_t>() % 16; i > 0; --i) name += static_cast<wchar_t>(input.Take<int32_t>());
        Name(s.drwStandard, name);
    }
    while (!input.Empty()) {
        // A keyword is a C text: it ends at its first terminator.
        std::string keyword = input.Piece().c_str();
        Query(s.drwStandard, keyword, input.Take<int8_t>());
    }
    FUZZ_REQUIRE(s.feature->GetRefCount() == featureRefs);
    FUZZ_REQUIRE(s.document->GetRefCount() == documentRefs);
    KyrCheckJournalClear();
    return 0;
}
