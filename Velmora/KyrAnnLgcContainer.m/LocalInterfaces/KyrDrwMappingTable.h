// KyrIDrwMappingTable on the legacy annotation container ("LgcAnndCont"): the font mapping feature
// ("DrwMappingTable") of the container, filled from the legacy standard's character graphisms, answered through
// a cache of rows the legacy library confirms, with the index of each row's display font in the font table.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrIDrwMappingTable.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"

// Walks the character graphisms of the current legacy standard in number order, with each one's number and
// 16-character name, until visit answers true.
void KyrWalkGraphisms(const std::function<bool(int number, const std::string& name)>& visit);

// The rows of a mapping table that the legacy library confirmed, in the order they were added.
class KyrDrwMappingTableCache {
public:
    struct Entry {
        KyrUnicodeString displayName;
        char lgcName[9];
        int number;
        int kind;
        double ratio;
        double factor;
    };

    void Clear() { _entries.clear(); }
    int Size() const { return static_cast<int>(_entries.size()); }
    HRESULT Add(int number, const KyrUnicodeString& display, const char* legacy, int kind, double ratio, double factor);
    HRESULT FindNumberOfLgcFont(const char* legacy, int& number) const;
    HRESULT FindNumber(const KyrUnicodeString& display, double ratio, double factor, bool symbol, int kind,
                       int& number) const;
    HRESULT FindDisplayName(int number, KyrUnicodeString& display) const;
    HRESULT FindDisplayNameOfLgcFont(const char* legacy, KyrUnicodeString& display) const;
    // Adds the row when the legacy library's graphism of that number names the same legacy font.
    HRESULT AddConfirmed(int number, const KyrUnicodeString& display, const char* legacy);
    // Adds the row with the given values when the library confirms the font and the values.
    HRESULT AddConfirmedMatching(int number, const KyrUnicodeString& display, const char* legacy, int kind,
                                 double ratio, double factor);

private:
    std::vector<std::unique_ptr<Entry>> _entries;
};

class KyrDrwMappingTable : public KyrIDrwMappingTable {
    KyrDeclareClass;

public:
    int BuildFontIndexList(KyrListValKyrUnicodeString& unmatched, KyrUnicodeString& defaultFont) override;
    HRESULT AddMapping(KyrUnicodeString displayFont, KyrUnicodeString legacyFont, int number, int fontIndex,
                       bool first, bool second) override;
    int GetLgcDescriptionNumber(KyrUnicodeString& font, int version, int kind, double ratio, double factor,
                                bool symbol) override;
    HRESULT ClearDisplayFontName(KyrUnicodeString name) override;
    KyrISpecAttribute* GetLgcFontNames() override;
    HRESULT GetDisplayFontNames(KyrListValKyrUnicodeString& names) override;
    KyrUnicodeString GetDisplayFontName(int number) override;
    KyrUnicodeString GetDisplayFontNameOfLgcFont(const char* legacyFont) override;
    int GetFontIndex(int number) override;
    int GetDescriptionNumberOfLgcFont(const char* legacyFont) override;
    HRESULT IsAvailable() override;
    HRESULT Synchronize(bool create) override;
    bool IsLimitLifted() override;
    void LiftLimit() override;

    HRESULT CopyMappingFeature(const KyrIDrwMappingTable_var& target);
    void RequestReset() { _resetPending = true; }
    bool IsMappingFlagSet() { return (GetFlags() & 1) != 0; }
    void SetMappingFlag() { SetFlags(GetFlags() | 1); }
    KyrISpecObject_var GetFeature();
    int GetFlags();
    void SetFlags(int value);
    int RowCount();
    KyrDrwMappingTableCache& Cache() { return _cache; }

    HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) override;

private:
    KyrISpecAttrAccess_var Access();

    std::vector<int> _fontIndexes;
    KyrBaseUnknown_WR _feature;
    bool _resetPending = false;
    KyrDrwMappingTableCache _cache;
    int _flags = -1;
};
