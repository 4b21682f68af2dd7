/*
 * Finds and writes the parameters of one legacy standard, bringing each keyword to exactly 8
 * characters first so that short and padded spellings meet in one entry.
 */
#include "KyrLgcStandard.h"

#include <cstring>

namespace {
std::string Padded(std::string keyword) {
    if (keyword.size() < 8) keyword.append(8 - keyword.size(), ' ');
    return keyword.substr(0, 8);
}
}  // namespace

KyrLgcStdValue* KyrLgcStandard::Find(const std::string& keyword) {
    // Callers mostly hold the keyword padded already.
    auto found = keyword.size() == 8 ? parameters.find(keyword) : parameters.find(Padded(keyword));
    return found == parameters.end() ? nullptr : &found->second;
}

KyrLgcStdValue* KyrLgcStandard::FindByCode(int code) {
    auto keyword = keywordOfCode.find(code);
    return keyword == keywordOfCode.end() ? nullptr : Find(keyword->second);
}

// An existing entry is overwritten whole, type and count included; size bytes are kept, left at
// zero when bytes is null.
void KyrLgcStandard::Set(const std::string& keyword, int elementType, int count, const void* bytes, size_t size,
                         unsigned char origin) {
    KyrLgcStdValue& value = parameters[Padded(keyword)];
    value.elementType = elementType;
    value.count = count;
    value.bytes.assign(size, 0);
    if (bytes && size) std::memcpy(value.bytes.data(), bytes, size);
    value.origin = origin;
}
