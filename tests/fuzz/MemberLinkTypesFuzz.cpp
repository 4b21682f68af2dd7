// The link template types of a label, joined from its members' texts, all from the input: raw member texts, or
// template texts whose link type keys come from the input. No input crashes; the label answers the members'
// non-empty names in order, joined with " ; " (S_OK), or nothing (S_FALSE); the keyword it gives holds that text;
// and when no name begins or ends with a space or a semicolon, the joined text splits back into those names.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "KyrAnnLabelStandIn.h"
#include "KyrDrwAnnotationFeature.h"
#include "KyrDrwTextTemplateStandIn.h"
#include "KyrIDftCatalogIntegration.h"
#include "KyrIDifLinkTemplateType.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const std::string kSeparator = " ; ";

// A member that answers its link template types with the text it was given.
class RawMember : public KyrIDifLinkTemplateType {
public:
    explicit RawMember(std::string text) : _text(std::move(text)) {}
    HRESULT GetLinkTemplateTypes(KyrUnicodeString& types) override {
        types = KyrUnicodeString(_text);
        return _text.empty() ? S_FALSE : S_OK;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDifLinkTemplateType ? static_cast<KyrIDifLinkTemplateType*>(this)
                                                  : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    std::string _text;
};

// The non-empty parts of a text between the separators.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string::npos) return parts;
        from = at + separator.size();
    }
}

bool Clean(const std::string& name) {
    auto edge = [](char c) { return c == ' ' || c == ';'; };
    return !name.empty() && !edge(name.front()) && !edge(name.back());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int count = input.Take<uint8_t>() % 8;
        TestDrawing drawing("Fuzz");
        FUZZ_REQUIRE(SUCCEEDED(KyrAnnLabelStandIn::Attach()));
        FUZZ_REQUIRE(SUCCEEDED(KyrDrwTextTemplateStandIn::Attach()));
        KyrSpecContainer* container = KyrSpecContainer::FromComponent(drawing.container);
        KyrISpecObject_var label = KyrDrwAnnotationFeature::Create("DrwAnnLabel", "Label", container);
        KyrAnnLabelRecord& record = KyrAnnLabelStandIn::Of(label.get());
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            const bool asTemplate = (flags >> (i % 8)) & 1;
            // Texts are held as the host's strings hold them (its reading of bytes that are not UTF-8 included).
            const std::string text = KyrUnicodeString(input.Piece()).str();
            if (asTemplate) {
                // A template text: its keys, one a line, each named once (no dictionary knows them).
                KyrISpecObject_var member = KyrDrwAnnotationFeature::Create("DrwText", "Text", container);
                KyrDrwTextTemplateRecord& links = KyrDrwTextTemplateStandIn::Of(member.get());
                links.isTemplate = 1;
                std::vector<std::string> keys = Split(text, "\n"), unique;
                for (const std::string& key : keys) {
                    links.links.push_back({key, S_OK});
                    // A type key is a C text: it ends at its first zero byte.
                    const std::string name = key.substr(0, key.find('\0'));
                    bool seen = false;
                    for (const std::string& u : unique) seen = seen || u == name;
                    if (!seen && !name.empty()) unique.push_back(name);
                }
                std::string joined;
                for (size_t k = 0; k < unique.size(); ++k) joined += (k ? kSeparator : "") + unique[k];
                for (const std::string& name : Split(joined, kSeparator)) expected.push_back(name);
                record.members.push_back(member.get());
            } else {
                for (const std::string& name : Split(text, kSeparator)) expected.push_back(name);
                record.members.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(new RawMember(text))));
            }
        }
        KyrIDifLinkTemplateType_var types(label.get());
        FUZZ_REQUIRE(types);
        KyrUnicodeString joined;
        const HRESULT status = types->GetLinkTemplateTypes(joined);
        std::string want;
        for (size_t k = 0; k < expected.size(); ++k) want += (k ? kSeparator : "") + expected[k];
        FUZZ_REQUIRE(status == (want.empty() ? S_FALSE : S_OK));
        FUZZ_REQUIRE(joined.str() == want);
        bool clean = true;
        for (const std::string& name : expected) clean = clean && Clean(name);
        if (clean) FUZZ_REQUIRE(Split(joined.str(), kSeparator) == expected);

        KyrListValKyrDftCLGKeyword keywords;
        FUZZ_REQUIRE(KyrIDftCatalogIntegration_var(label.get())->GetKeywords(keywords) == S_OK);
        FUZZ_REQUIRE(keywords.Size() == (want.empty() ? 0 : 1));
        if (!want.empty()) FUZZ_REQUIRE(keywords[1].value.str() == want && keywords[1].type.str() == "String");
    }
    return 0;
}
