// Services of the standard shared by the drafting model: the host's symbol table, which turns a separator
// symbol code into its text and back.
#pragma once
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class DibStandardServices {
public:
    // Code to text; an unknown code gives the empty text and E_FAIL.
    static HRESULT GetSymbolFromTable(int code, KyrUnicodeString& text);
    // Text to code; an unknown text gives 0 and E_FAIL.
    static HRESULT GetSymbolFromTable(const KyrUnicodeString& text, int& code);
};
