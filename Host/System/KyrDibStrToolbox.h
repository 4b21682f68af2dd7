// Text services of the drafting infrastructure.
#pragma once
#include "KyrLists.h"
#include "KyrUnicodeString.h"

class KyrDibStrToolbox {
public:
    // Appends the parts of the text between the occurrences of the separator, in order. With flag 1 the empty
    // parts are left out; with 0 they are kept. E_INVALIDARG for an empty separator (nothing appended).
    static HRESULT ExplodeString(const KyrUnicodeString& text, const KyrUnicodeString& separator,
                                 KyrListValKyrUnicodeString& parts, int flag);
};
