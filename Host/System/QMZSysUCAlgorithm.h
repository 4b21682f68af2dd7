// Conversions between encodings of texts, as the legacy routines make them.
#pragma once
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class QMZSysUCAlgorithm {
public:
    // Converts the first byteCount bytes of UTF-8 into at most capacity UCS-2 characters at out (a character
    // above U+FFFF takes two). converted gets the number of characters written. S_OK when every byte was
    // converted; E_FAIL when the bytes end within a character or hold bytes that are no character: the
    // characters before are written, nothing after them, and out is not terminated in either case.
    static HRESULT ConvertUTF8ToUCS2Legacy(const char* utf8, int byteCount, KyrUnicodeChar* out, int capacity,
                                           int& converted);

    QMZSysUCAlgorithm() = delete;
};
