// The font mapping table of a legacy annotation container: rows pairing a legacy character description number
// and legacy font name with a display font of the current generation, and a flag word.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrISpecAttribute.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwMappingTable;

class KyrIDrwMappingTable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int BuildFontIndexList(KyrListValKyrUnicodeString& unmatched, KyrUnicodeString& defaultFont) = 0;
    virtual HRESULT AddMapping(KyrUnicodeString displayFont, KyrUnicodeString legacyFont, int number, int fontIndex,
                               bool first, bool second) = 0;
    virtual int GetLgcDescriptionNumber(KyrUnicodeString& font, int version, int kind, double ratio, double factor,
                                        bool symbol) = 0;
    virtual HRESULT ClearDisplayFontName(KyrUnicodeString name) = 0;
    // The list attribute of the legacy font names (caller's reference), or null.
    virtual KyrISpecAttribute* GetLgcFontNames() = 0;
    virtual HRESULT GetDisplayFontNames(KyrListValKyrUnicodeString& names) = 0;
    virtual KyrUnicodeString GetDisplayFontName(int number) = 0;
    virtual KyrUnicodeString GetDisplayFontNameOfLgcFont(const char* legacyFont) = 0;
    virtual int GetFontIndex(int number) = 0;
    virtual int GetDescriptionNumberOfLgcFont(const char* legacyFont) = 0;
    virtual HRESULT IsAvailable() = 0;
    virtual HRESULT Synchronize(bool create) = 0;
    virtual bool IsLimitLifted() = 0;
    virtual void LiftLimit() = 0;
};
typedef KyrSmartPtr<KyrIDrwMappingTable> KyrIDrwMappingTable_var;
