/*
 * Serves font lookups straight from the host font table, which each query asks for again, so the
 * list object itself holds no data. One static list serves the whole process, while a flag in the
 * session state decides whether the current session gets to see it. ShortName and Style both go
 * through Index, so they share its exact, case-sensitive match on the full name.
 */
#include "KyrDrwFontList.h"

#include <cstring>
#include <string>

#include "KyrFontTable.h"
#include "KyrHostSession.h"

namespace {
struct KyrDrwFontListState : KyrSessionState {
    bool available = true;
};
}  // namespace

KyrDrwFontList* KyrDrwFontList::sGetDrwFontList() {
    static KyrDrwFontList list;
    return KyrHostSession::State<KyrDrwFontListState>().available ? &list : nullptr;
}

void KyrDrwFontList::SetAvailable(bool available) {
    KyrHostSession::State<KyrDrwFontListState>().available = available;
}

HRESULT KyrDrwFontList::sConvertFontlibNameToFontName(const char* libraryName, char* buffer, int size) {
    if (!buffer || size < 1) return E_INVALIDARG;
    std::string word;
    if (libraryName) {
        const char* start = libraryName;
        while (*start == ' ') ++start;
        const char* end = start;
        while (*end && *end != ' ') ++end;
        word.assign(start, end);
    }
    // A null or all-blank name skips the suffix, so the result is empty text and not a bare
    // ".font".
    if (!word.empty()) word += ".font";
    // One byte is kept for the terminator, and a longer name is cut without an error: " ROM1 X"
    // gives "ROM1.font" in 161 bytes, but "ROM1" in 5.
    size_t length = word.size() < static_cast<size_t>(size - 1) ? word.size() : static_cast<size_t>(size - 1);
    std::memcpy(buffer, word.data(), length);
    buffer[length] = '\0';
    return S_OK;
}

int KyrDrwFontList::GetCount() const {
    int count = 0;
    KyrFontRows(count);
    return count;
}

namespace {
// Whether a row's text is that name (compared without measuring the row's text first).
bool SameText(const char* row, const std::string& name) {
    // The first characters are compared to turn most rows down cheaply. The length check matters
    // for a name with an embedded null, where strcmp would stop early and report a match.
    return row[0] == name.c_str()[0] && std::strcmp(row, name.c_str()) == 0 && std::strlen(row) == name.size();
}
}  // namespace

int KyrDrwFontList::Index(const KyrUnicodeString& name) const {
    int count = 0;
    const KyrFontRow* rows = KyrFontRows(count);
    for (int i = 0; i < count; ++i)
        if (SameText(rows[i].name, name.str())) return i;
    return -1;
}

KyrUnicodeString KyrDrwFontList::ShortName(const KyrUnicodeString& name) const {
    int index = Index(name);
    if (index < 0) return KyrUnicodeString();
    int count = 0;
    return KyrUnicodeString(KyrFontRows(count)[index].shortName);
}

int KyrDrwFontList::Style(const KyrUnicodeString& name) const {
    int index = Index(name);
    // 0 is also the regular style, so a caller that must tell an unknown font apart has to ask
    // Index.
    if (index < 0) return 0;
    int count = 0;
    return KyrFontRows(count)[index].style;
}

int KyrDrwFontList::Type(int index) const {
    int count = 0;
    const KyrFontRow* rows = KyrFontRows(count);
    return index >= 0 && index < count ? rows[index].listType : 0;
}

HRESULT KyrDrwFontList::GetFontNameBI(KyrUnicodeString shortName, int style, KyrUnicodeString& fullName,
                                      int& styleOut) const {
    // Cleared before the search so that a failure leaves it empty. The short name comes by value,
    // so one variable may serve as both arguments.
    fullName = KyrUnicodeString();
    int count = 0;
    const KyrFontRow* rows = KyrFontRows(count);
    for (int i = 0; i < count; ++i) {
        if (rows[i].style == style && SameText(rows[i].shortName, shortName.str())) {
            fullName = rows[i].name;
            styleOut = style;
            return S_OK;
        }
    }
    return E_FAIL;
}

KyrUnicodeString KyrDrwFontList::GetDrwDefaultFontName() const {
    return KyrUnicodeString("SSS1.font");
}
