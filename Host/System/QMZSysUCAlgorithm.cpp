#include "QMZSysUCAlgorithm.h"

#include <string>

HRESULT QMZSysUCAlgorithm::ConvertUTF8ToUCS2Legacy(const char* utf8, int byteCount, KyrUnicodeChar* out,
                                                   int capacity, int& converted) {
    converted = 0;
    if (!utf8 || !out || byteCount < 0 || capacity < 0) return E_FAIL;
    const size_t size = static_cast<size_t>(byteCount);
    for (size_t at = 0; at < size;) {
        const int length = KyrUtf8::CharacterLength(utf8 + at, size - at);
        if (length == 0) return E_FAIL;
        const std::u16string units = KyrUnicodeString(std::string(utf8 + at, static_cast<size_t>(length))).ConvertToUCS2();
        if (converted + static_cast<int>(units.size()) > capacity) return E_FAIL;
        for (char16_t unit : units) out[converted++] = unit;
        at += static_cast<size_t>(length);
    }
    return S_OK;
}
