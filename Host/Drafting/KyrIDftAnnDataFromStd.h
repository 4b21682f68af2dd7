// Annotation data a drafting standard gives (frames, symbols, prefixes), answered by the standard feature.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftAnnDataFromStd;

// Identifiers of the annotation data a standard gives.
// The diameter sign of a datum target: the font name, then the text of the sign.
constexpr int DiameterSymbolStruct = 0x00000D1A;

class KyrIDftAnnDataFromStd : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The data of that identifier as two texts; 0x40201 when the standard has none.
    virtual HRESULT GetAnnotationData(int identifier, KyrUnicodeString& text, KyrUnicodeString& characters) = 0;
    // The font and symbol text that draw a value prefix (a tag such as "<DIAMETER>"): a success, 0x00040201
    // when the prefix is drawn as a symbol of the legacy symbol font; a failure when the standard has none.
    virtual HRESULT GetPrefixData(const KyrUnicodeString& /*prefix*/, KyrUnicodeString& /*fontName*/,
                                  KyrUnicodeString& /*symbol*/) {
        return E_NOTIMPL;
    }
    // The font the standard draws a font name with: a success with the mapped name, 0x40201 for a font it maps
    // to the legacy symbol font; a failure when it does not know the font.
    virtual HRESULT GetFontData(const KyrUnicodeString& /*fontName*/, KyrUnicodeString& /*mapped*/) {
        return E_NOTIMPL;
    }
    // The standard's name of a frame type (empty when it names none), and the frame type of a name (255 for a
    // name it does not know).
    virtual HRESULT GetFrameNameFromType(int /*type*/, KyrUnicodeString& /*name*/) { return E_NOTIMPL; }
    virtual HRESULT GetFrameTypeFromName(const KyrUnicodeString& /*name*/, int& /*type*/) { return E_NOTIMPL; }
    // The names of the symbols a text may carry, appended to the list.
    virtual HRESULT GetSymbolNames(KyrListValKyrUnicodeString& /*names*/) { return E_NOTIMPL; }
    // The version of the standard's annotation data, and the standard's name ("ISO", "ANSI" ...).
    virtual HRESULT GetAnnotationVersion(int& /*version*/) { return E_NOTIMPL; }
    virtual HRESULT GetStandardName(KyrUnicodeString& /*name*/) { return E_NOTIMPL; }
    // Makes the standard's annotation data ready to be read after a change of standard.
    virtual HRESULT PrepareAnnotationData() { return E_NOTIMPL; }
    // The names of the frames the standard defines, appended to the list; and the data of one by name: its type,
    // second integer and dimensions d1 to d6.
    virtual HRESULT GetFrameNames(KyrListValKyrUnicodeString& /*names*/) { return E_NOTIMPL; }
    virtual HRESULT GetFrameData(const KyrUnicodeString& /*name*/, int& /*type*/, int& /*second*/,
                                 double* /*dimensions*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDftAnnDataFromStd> KyrIDftAnnDataFromStd_var;
