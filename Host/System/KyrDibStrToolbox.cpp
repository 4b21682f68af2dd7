/*
 * Splits a text at each separator and appends the parts to the caller's list without clearing it.
 * "a,,b" cut at "," gives "a", "" and "b", or only "a" and "b" with flag 1.
 */
#include "KyrDibStrToolbox.h"

#include <string>

HRESULT KyrDibStrToolbox::ExplodeString(const KyrUnicodeString& text, const KyrUnicodeString& separator,
                                        KyrListValKyrUnicodeString& parts, int flag) {
    const std::string& all = text.str();
    const std::string& cut = separator.str();
    // An empty separator would match without advancing, and the loop would never end.
    if (cut.empty()) return E_INVALIDARG;
    size_t from = 0;
    while (true) {
        const size_t at = all.find(cut, from);
        const std::string part = all.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty() || flag != 1) parts.Append(KyrUnicodeString(part));
        if (at == std::string::npos) break;
        from = at + cut.size();
    }
    return S_OK;
}
