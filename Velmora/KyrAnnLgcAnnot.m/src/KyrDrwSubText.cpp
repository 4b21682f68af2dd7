#include "KyrDrwSubText.h"

#include <string>

namespace {
// The body unescaped in one pass: each run of backslashes becomes one backslash, and that backslash goes when a
// double quote follows it. Replacing either pattern again and again until none remains gives the same text: once
// the runs are single, dropping a backslash before a quote never brings two backslashes or a new escape together.
std::u16string Unescaped(const std::u16string& t) {
    std::u16string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (t[i] != u'\\') {
            out += t[i++];
            continue;
        }
        while (i < t.size() && t[i] == u'\\') ++i;
        if (i >= t.size() || t[i] != u'"') out += u'\\';
    }
    return out;
}

// The name of a parameter term without its enclosing backquotes.
std::u16string WithoutBackquotes(const std::u16string& name) {
    size_t begin = 0, end = name.size();
    while (end > begin && name[end - 1] == u'`') --end;
    while (begin < end && name[begin] == u'`') ++begin;
    return name.substr(begin, end - begin);
}
}  // namespace

KyrUnicodeString KyrDrwSubText::EvaluateFormula(const KyrUnicodeString& body) {
    // The delimiters are all single UTF-16 units, so positions in units cut the text where positions in
    // characters would.
    const std::u16string t = Unescaped(body.ConvertToUCS2());
    const size_t n = t.size();
    std::u16string answer;
    size_t i = 0;
    // A body ending in "+" leaves i at n: nothing more to read.
    while (i < n) {
        size_t j;
        if (t[i] != u'"') {
            j = t.find(u'+', i);
            size_t length = j == std::u16string::npos ? n - i : j - i;
            answer += u'<';
            answer += WithoutBackquotes(t.substr(i, length));
            answer += u'>';
            if (j == std::u16string::npos) break;
            i = j + 1;
        } else {
            j = t.find(u"\"+", i);
            // A lone final quote, or a quote and "+" at the literal's start, leave no room for a literal.
            size_t end = j == std::u16string::npos ? (n >= 1 ? n - 1 : 0) : j;
            if (end > i + 1) answer += t.substr(i + 1, end - i - 1);
            if (j == std::u16string::npos) break;
            i = j + 2;
        }
    }
    KyrUnicodeString text;
    text.BuildFromUCS2(answer.data(), answer.size());
    return text;
}
