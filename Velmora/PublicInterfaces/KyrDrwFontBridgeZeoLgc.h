// The fonts a dimension uses, once as its legacy element knows them and once as its current value texts name
// them, for callers that move dimensions between the two data generations. No state.
#pragma once
#include "KyrISpecObject.h"
#include "KyrLists.h"

class KyrDrwFontBridgeZeoLgc {
public:
    // The names of the legacy element's fonts, in the reverse order of its font identifiers: S_OK, or
    // E_UNEXPECTED after a failed check. The list is emptied first.
    static HRESULT GetLgcFontsFromDimension(const KyrISpecObject_var& dimension, KyrListValKyrUnicodeString& fonts);
    // The fonts of the main and dual value texts, each once: S_OK, S_FALSE when the main text names no font,
    // E_INVALIDARG for a null dimension, E_UNEXPECTED after a failed check (what was appended stays).
    static HRESULT GetZeoFontsFromDimension(const KyrISpecObject_var& dimension, KyrListValKyrUnicodeString& fonts);

    KyrDrwFontBridgeZeoLgc() = delete;
};
