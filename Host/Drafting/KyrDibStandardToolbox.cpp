#include "KyrDibStandardToolbox.h"

#include <cstdlib>
#include <cstring>
#include <string>

wchar_t* KyrDibStandardToolbox::AllocateWChar(const KyrUnicodeString& text) {
    std::wstring wide = text.ConvertToWChar();
    wchar_t* copy = static_cast<wchar_t*>(std::malloc((wide.size() + 1) * sizeof(wchar_t)));
    if (!copy) return nullptr;
    std::wmemcpy(copy, wide.c_str(), wide.size() + 1);
    return copy;
}

char* KyrDibStandardToolbox::AllocateChar(const char* text) {
    if (!text) return nullptr;
    size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text, length + 1);
    return copy;
}
