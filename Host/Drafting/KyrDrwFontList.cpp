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
    if (!word.empty()) word += ".font";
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

int KyrDrwFontList::Index(const KyrUnicodeString& name) const {
    int count = 0;
    const KyrFontRow* rows = KyrFontRows(count);
    for (int i = 0; i < count; ++i)
        if (name.str() == rows[i].name) return i;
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
    fullName = KyrUnicodeString();
    int count = 0;
    const KyrFontRow* rows = KyrFontRows(count);
    for (int i = 0; i < count; ++i) {
        if (shortName.str() == rows[i].shortName && rows[i].style == style) {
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
