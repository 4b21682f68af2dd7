/*
 * Translates separator codes to text and back by searching one table, so that both directions
 * agree.
 */
#include "DibStandardServices.h"

#include "KyrTypes.h"

namespace {
// Code 0 is "no symbol".
struct Symbol {
    int code;
    const char* text;
};
// Codes and texts must each stay unique, since the first match wins. Code 0 is a valid entry and
// also the answer for an unknown text, so only the HRESULT tells the two apart.
const Symbol kSymbols[] = {{0, ""}, {1, " "}, {2, ","}, {3, "."}, {4, "'"}, {5, "/"}, {6, "-"}, {7, ":"}};
}  // namespace

HRESULT DibStandardServices::GetSymbolFromTable(int code, KyrUnicodeString& text) {
    for (const Symbol& symbol : kSymbols)
        if (symbol.code == code) {
            text = symbol.text;
            return S_OK;
        }
    text = "";
    return E_FAIL;
}

HRESULT DibStandardServices::GetSymbolFromTable(const KyrUnicodeString& text, int& code) {
    for (const Symbol& symbol : kSymbols)
        if (text.str() == symbol.text) {
            code = symbol.code;
            return S_OK;
        }
    code = 0;
    return E_FAIL;
}
