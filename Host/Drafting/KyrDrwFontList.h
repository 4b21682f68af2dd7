// The drafting font list: the fonts of the host font table (same numbering) by full name, with the short name
// of their family, their style (0 regular, 1 italic, 2 bold, 3 bold italic) and their list type (1 proportional
// stroke font, 2 fixed-width stroke font, 3 outline font). A stroke font is its own family in style 0.
#pragma once
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class KyrDrwFontList {
public:
    // The font list of the process, or null when the session has none (see SetAvailable).
    static KyrDrwFontList* sGetDrwFontList();
    // Whether the current session has a font list (true when the session opens).
    static void SetAvailable(bool available);
    // The display font name of a legacy font library name: its first blank-separated word followed by ".font",
    // written with a terminator into a buffer of size bytes (161 by the callers); an empty name gives an empty
    // text. E_INVALIDARG for a null buffer or a size below 1.
    static HRESULT sConvertFontlibNameToFontName(const char* libraryName, char* buffer, int size);

    int GetCount() const;
    // Index of the font of that full name, or -1.
    int Index(const KyrUnicodeString& name) const;
    // Short name of a font of the list; an empty text for any other name.
    KyrUnicodeString ShortName(const KyrUnicodeString& name) const;
    // Style of a font of the list; 0 for any other name.
    int Style(const KyrUnicodeString& name) const;
    // List type of the font at that index; 0 outside the list.
    int Type(int index) const;
    // The full name of the family's font in that style into fullName (empty when the family has none), and
    // that style into styleOut (left as it is when there is none). S_OK, or E_FAIL when there is none.
    HRESULT GetFontNameBI(KyrUnicodeString shortName, int style, KyrUnicodeString& fullName, int& styleOut) const;
    // The default font, "SSS1.font".
    KyrUnicodeString GetDrwDefaultFontName() const;
};
