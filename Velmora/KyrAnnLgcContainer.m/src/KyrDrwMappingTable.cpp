/*
 * Maps display fonts to the numbered fonts of the legacy library, and back. The rows live in a
 * DrwMappingTable feature as parallel lists, while a cache and a list of font indexes in memory
 * speed up access. Synchronize creates the feature and fills it from the library's graphisms
 * through AddMapping. Lookups try the cache first, then scan the rows, and cache a row only when
 * the library confirms it. GetLgcDescriptionNumber also creates a missing legacy font or falls
 * back to the default one. Code that replaces rows must clear both the cache and the indexes.
 */
#include "KyrDrwMappingTable.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "KyrDrwFontList.h"
#include "KyrFont.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIContainer.h"
#include "KyrISpecAttrKey.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrOmbSessionRecorder.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwMappingTable, DataExtension, KyrBaseUnknown, LgcAnndCont);
KyrCheckSource("KyrAnnLgcContainer.m/src/KyrDrwMappingTable.cpp");

namespace {
// From this many rows on, GetLgcDescriptionNumber creates no further legacy fonts unless the limit
// is lifted: at 883 rows it still may, at 884 it uses the default font.
constexpr int RowLimit = 884;

KyrISpecAttrKey* Key(const char* name) {
    return KyrSpecInternKey(name);
}
// The four keys from here to Attributes name parallel lists: row n of each belongs to the same
// mapping, so rows must be added to all four together. Flags is a single value for the whole
// table.
KyrISpecAttrKey* LgcNames() { return Key("DrwLgcFontName"); }
KyrISpecAttrKey* Numbers() { return Key("DrwNumDescrLgc"); }
KyrISpecAttrKey* DisplayNames() { return Key("DrwDiscFontName"); }
KyrISpecAttrKey* Attributes() { return Key("DrwFontAttr"); }
KyrISpecAttrKey* Flags() { return Key("DrwMTFlags"); }

// The magnitude of a stored description number (the sign marks a symbol font).
long long Magnitude(int number) {
    // Widening comes before the negation because the smallest int has no positive int counterpart:
    // -2147483648 gives 2147483648.
    return number < 0 ? -static_cast<long long>(number) : number;
}

// Absolute tolerance for ratios and factors: 1.0004 matches 1.0, while 1.001 does not.
bool Near(double a, double b) {
    return std::fabs(a - b) < 0.0005;
}
bool NeutralRatio(double ratio) {
    return ratio > 0.9995 && ratio < 1.0005;
}
bool NeutralFactor(double factor) {
    return factor > 0.1995 && factor < 0.2005;
}

// The legacy library's data for a graphism number: its legacy font, kind, ratio and factor.
struct GraphismData {
    char font[9] = {0};
    int kind = 0;
    double ratio = 0.0;
    double factor = 0.0;
};
// Goes from number to name with gyrpn1 and from name to values with tculsg. A number that yields
// no name is answered with E_INVALIDARG.
HRESULT ReadGraphism(int number, GraphismData& data) {
    // A stored number whose magnitude is no int names no graphism.
    if (Magnitude(number) > INT_MAX) return E_INVALIDARG;
    int code = 3, absolute = static_cast<int>(Magnitude(number)), status = 0;
    char name[17] = {0};
    gyrpn1(&code, &absolute, name, &status, 17);
    if (name[0] == '\0') return E_INVALIDARG;
    double r1 = 0.0, r2 = 0.0, r3 = 0.0, r5 = 0.0, r6 = 0.0;
    int kind = 0, selector = 0;
    char mark1 = 0, mark2 = 0;
    tculsg(name, data.font, &r1, &r2, &r3, &data.factor, &kind, &r5, &r6, &selector, &mark1, &mark2, &status);
    // The selector decides which of two library values serves as the ratio: r6 for 2, r5 for
    // anything else.
    data.ratio = selector == 2 ? r6 : r5;
    // Kinds are reduced to 3 or 2, the same two values GetLgcDescriptionNumber searches with, so
    // that comparisons can match.
    data.kind = kind == 3 ? 3 : 2;
    return S_OK;
}

// The memento of a recorded row: undo and redo empty the cache of the table it was made on.
class KyrDrwMappingTableMemento : public KyrOmbMemento {
public:
    explicit KyrDrwMappingTableMemento(KyrBaseUnknown* table) : _table(table) {}
    HRESULT Undo() override { return Restore(); }
    HRESULT Redo() override { return Restore(); }

private:
    HRESULT Restore() {
        // The table is held by a weak reference, so it may be gone by the time of an undo; that
        // case is answered with E_UNEXPECTED.
        KyrBaseUnknown* table = _table.Raw();
        if (!KyrCheckPointer(table, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        auto* mapping = KyrSysDynamicCast<KyrDrwMappingTable>(table);
        if (!KyrCheckPointer(mapping, "")) return E_UNEXPECTED;
        mapping->Cache().Clear();
        return S_OK;
    }
    KyrBaseUnknown_WR _table;
};

class KyrDrwMappingTableMementoFactory : public KyrOmbMementoFactory {
public:
    explicit KyrDrwMappingTableMementoFactory(KyrBaseUnknown* table) : _table(table) {}
    const char* GetName() const override { return "KyrDrwMappingTableMemento"; }
    KyrOmbMemento* CreateMemento() override {
        KyrBaseUnknown* table = _table.Raw();
        if (!KyrCheckPointer(table, KYR_CHECK_NULL_HANDLER)) return nullptr;
        return new KyrDrwMappingTableMemento(table);
    }

private:
    KyrBaseUnknown_WR _table;
};
}  // namespace

// Starts from 0 and passes each number back to gyspn1 to get the next, until the library signals
// the end or visit returns true. The name handed over has exactly 16 characters, padding included,
// so callers must not compare it with a trimmed name.
void KyrWalkGraphisms(const std::function<bool(int number, const std::string& name)>& visit) {
    int code = 3, current = 0;
    while (true) {
        int next = 0, end = 0, err = 0;
        gyspn1(&code, &current, &next, &end, &err);
        if (end != 0) return;
        current = next;
        char name[17] = {0};
        gyrpn1(&code, &current, name, &err, 17);
        if (visit(current, std::string(name, 16))) return;
    }
}

// ------------------------------------------------------------------------------------------------ cache

HRESULT KyrDrwMappingTableCache::Add(int number, const KyrUnicodeString& display, const char* legacy, int kind,
                                     double ratio, double factor) {
    auto entry = std::make_unique<Entry>();
    entry->displayName = display;
    std::memset(entry->lgcName, 0, sizeof entry->lgcName);
    // At most 8 characters are copied into the zeroed buffer, so a longer name is cut. Duplicates
    // are not looked for; the searches return the entry added first.
    if (legacy) std::strncpy(entry->lgcName, legacy, 8);
    entry->number = number;
    entry->kind = kind;
    entry->ratio = ratio;
    entry->factor = factor;
    _entries.push_back(std::move(entry));
    return S_OK;
}

// The number comes back as stored, sign included, unlike FindNumber, which returns a positive
// number for symbol fonts too.
HRESULT KyrDrwMappingTableCache::FindNumberOfLgcFont(const char* legacy, int& number) const {
    for (const auto& entry : _entries)
        if (legacy && std::strcmp(entry->lgcName, legacy) == 0) {
            number = entry->number;
            return S_OK;
        }
    return E_FAIL;
}

// Symbol and ordinary fonts with the same name and values are kept apart by sign: an entry of -12
// answers 12 when symbol is true and is passed over when it is false.
HRESULT KyrDrwMappingTableCache::FindNumber(const KyrUnicodeString& display, double ratio, double factor, bool symbol,
                                            int kind, int& number) const {
    for (const auto& entry : _entries) {
        if (entry->displayName != display || !Near(entry->ratio, ratio) || !Near(entry->factor, factor) ||
            entry->kind != kind)
            continue;
        if (!symbol && entry->number > 0) {
            number = entry->number;
            return S_OK;
        }
        if (symbol && entry->number < 0) {
            number = -entry->number;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT KyrDrwMappingTableCache::FindDisplayName(int number, KyrUnicodeString& display) const {
    for (const auto& entry : _entries)
        if (entry->number == number) {
            display = entry->displayName;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrDrwMappingTableCache::FindDisplayNameOfLgcFont(const char* legacy, KyrUnicodeString& display) const {
    for (const auto& entry : _entries)
        if (legacy && std::strcmp(entry->lgcName, legacy) == 0) {
            display = entry->displayName;
            return S_OK;
        }
    return E_FAIL;
}

// Adds an entry only if the library still gives this legacy font for the number, and takes kind,
// ratio and factor from the library. A refusal leaves the cache as it was, which tells the
// scanning callers to try the next row.
HRESULT KyrDrwMappingTableCache::AddConfirmed(int number, const KyrUnicodeString& display, const char* legacy) {
    GraphismData data;
    if (ReadGraphism(number, data) != S_OK) return E_INVALIDARG;
    if (!legacy || std::strcmp(legacy, data.font) != 0) return E_INVALIDARG;
    return Add(number, display, legacy, data.kind, data.ratio, data.factor);
}

// Stricter than AddConfirmed: kind, ratio and factor must agree with the library as well. The
// caller's ratio and factor are stored, which may differ from the library's within the tolerance.
HRESULT KyrDrwMappingTableCache::AddConfirmedMatching(int number, const KyrUnicodeString& display, const char* legacy,
                                                      int kind, double ratio, double factor) {
    GraphismData data;
    if (ReadGraphism(number, data) != S_OK) return E_INVALIDARG;
    if (!legacy || std::strcmp(legacy, data.font) != 0 || !Near(data.ratio, ratio) || !Near(data.factor, factor) ||
        data.kind != kind)
        return E_INVALIDARG;
    return Add(number, display, legacy, kind, ratio, factor);
}

// ------------------------------------------------------------------------------------------------ feature

KyrISpecObject_var KyrDrwMappingTable::GetFeature() {
    // The feature is remembered weakly, so a deleted one is searched for again among the
    // container's members. The loop runs to the end, so the last member of the type wins if there
    // are several. The handle is null when none exists.
    if (KyrBaseUnknown* live = _feature.Raw()) return KyrISpecObject_var(live);
    KyrIContainer_var container(GetImpl(0));
    if (!container) KyrFatalError("mtcont != NULL_var", __FILE__, __LINE__);
    KyrListValKyrBaseUnknown_var members;
    container->ListMembersHere(IID_KyrISpecObject, members);
    for (int i = 1; i <= members.Size(); ++i) {
        KyrBaseUnknown* member = members[i].get();
        const char* type = member ? member->GetImpl(0)->GetLateType() : nullptr;
        if (type && std::strcmp(type, "DrwMappingTable") == 0) _feature.Set(member);
    }
    return KyrISpecObject_var(_feature.Raw());
}

// A null handle means that the table has no feature yet; the methods below rely on that to detect
// a missing table.
KyrISpecAttrAccess_var KyrDrwMappingTable::Access() {
    KyrISpecObject_var feature = GetFeature();
    return KyrISpecAttrAccess_var(feature.get());
}

int KyrDrwMappingTable::RowCount() {
    KyrISpecAttrAccess_var access = Access();
    return access ? access->GetListSize(LgcNames()) : 0;
}

// Answers S_OK when the feature was already there, S_FALSE when it was created here, and E_FAIL
// when it is missing and create is false. A pending reset is carried out before rows are added.
HRESULT KyrDrwMappingTable::Synchronize(bool create) {
    HRESULT answer = S_OK;
    KyrISpecAttrAccess_var access = Access();
    if (!access) {
        if (!create) return E_FAIL;
        KyrIContainer_var container(GetImpl(0));
        if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrOsmSUHandler handler("DrwMappingTable", "", "DraftCatalog.feat");
        if (!KyrCheckBool(handler.IsValid(), "")) return E_UNEXPECTED;
        KyrISpecObject_var made;
        if (!KyrCheckBool(SUCCEEDED(handler.Instanciate(made, container.get(), "")), "")) return E_UNEXPECTED;
        if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        _feature.Set(made.get());
        access = made.get();
        answer = S_FALSE;
    }
    if (_resetPending) {
        _cache.Clear();
        // Only the row lists are emptied. The flags are left out, so a lifted limit survives a
        // reset.
        for (KyrISpecAttrKey* key : {LgcNames(), Numbers(), DisplayNames(), Attributes()})
            if (access->IsValuated(key)) access->UnsetAttributeValue(key);
        // The indexes pair with rows by position, so they must go together with the rows.
        _fontIndexes.clear();
        _resetPending = false;
    }
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    if (!list) return answer;
    KyrWalkGraphisms([&](int k, const std::string& graphism) {
        char name[17] = {0};
        // Copying 16 bytes relies on KyrWalkGraphisms handing over a string of exactly that
        // length.
        std::memcpy(name, graphism.data(), 16);
        int mode = 2, count1 = 0, count2 = 0, count3 = 0, err = 0;
        // The first call returns the element counts, which size the buffers that gyrpds fills; a
        // negative count is treated as 0.
        gyrpin(name, &mode, &count1, &count2, &count3, &err, 16);
        std::vector<double> doubles(static_cast<size_t>(count1 > 0 ? count1 : 0));
        std::vector<int> integers(static_cast<size_t>(count2 > 0 ? count2 : 0));
        std::vector<char> texts(static_cast<size_t>(count3 > 0 ? count3 : 0) * 16, ' ');
        std::vector<int> lengths(static_cast<size_t>(count3 > 0 ? count3 : 0), 0);
        gyrpds(name, &mode, doubles.data(), integers.data(), texts.data(), lengths.data(), &err, 16,
               static_cast<int>(texts.size()));
        // Only the first four characters of the first text are used, or four blanks when there is
        // no text.
        std::string first = texts.size() >= 4 ? std::string(texts.data(), 4) : std::string(4, ' ');
        std::string legacy(16, ' ');
        legacy.replace(0, 4, first);
        int cut = lengths.empty() ? 0 : lengths[0];
        // The stored length is clamped to 0..16 before the padded name is cut to it. With "ABCD",
        // a length of 6 gives "ABCD" plus two blanks and a length of 3 gives "ABC"; without
        // lengths the name is empty.
        legacy.resize(static_cast<size_t>(cut < 0 ? 0 : (cut > 16 ? 16 : cut)));
        // The candidate ends at the first blank, so "AB  " becomes "AB"; with no blank, find
        // returns npos and all four characters stay.
        std::string candidate = first.substr(0, first.find(' '));
        char display[161] = {0};
        KyrDrwFontList::sConvertFontlibNameToFontName(candidate.c_str(), display, 161);
        int index = list->Index(display);
        AddMapping(display, legacy, k, index, false, false);
        return false;
    });
    return answer;
}

// Appends one row and records a memento, so that undoing or redoing the change empties the cache.
// Answers E_UNEXPECTED if the feature does not exist; it is not created here.
HRESULT KyrDrwMappingTable::AddMapping(KyrUnicodeString displayFont, KyrUnicodeString legacyFont, int number,
                                       int fontIndex, bool first, bool second) {
    KyrISpecAttrAccess_var access = Access();
    if (!access) return E_UNEXPECTED;
    // The indexes must be rebuilt before the new row is stored. With 3 stored rows, three indexes
    // are built and the push below adds the fourth; done later, the new row would be counted
    // twice.
    if (_fontIndexes.empty()) {
        KyrListValKyrUnicodeString unmatched;
        KyrUnicodeString defaultFont;
        BuildFontIndexList(unmatched, defaultFont);
    }
    access->SetString(LgcNames(), legacyFont, 0);
    access->SetInteger(Numbers(), number, 0);
    access->SetString(DisplayNames(), displayFont, 0);
    // The two flags share one integer: first counts 1 and second counts 2, so both together give
    // 3.
    access->SetInteger(Attributes(), (first ? 1 : 0) + 2 * (second ? 1 : 0), 0);
    _fontIndexes.push_back(fontIndex);
    KyrISpecObject_var feature = GetFeature();
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrOmbSessionRecorder recorder(container.get());
    recorder.Record(new KyrDrwMappingTableMementoFactory(GetImpl(0)), -1, 0);
    return S_OK;
}

// Rebuilds one index per row by comparing display names with the installed fonts. Returns the
// number of distinct names without a font, which are listed in unmatched; 0 is also the answer
// when the font list or the table is missing.
int KyrDrwMappingTable::BuildFontIndexList(KyrListValKyrUnicodeString& unmatched, KyrUnicodeString& defaultFont) {
    unmatched.RemoveAll();
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    if (!KyrCheckPointer(list, "")) return 0;
    defaultFont = list->ShortName(list->GetDrwDefaultFontName());
    KyrISpecAttrAccess_var access = Access();
    if (!access || !access->IsDefined(DisplayNames())) return 0;
    _fontIndexes.clear();
    std::vector<KyrUnicodeString> fonts;
    for (int i = 0; i < KyrFont::sGetFontCount(); ++i) {
        KyrUnicodeString name, file;
        int outline = 0;
        KyrFont::sGetFontGeneralInformation(i, name, outline, file);
        fonts.push_back(name);
    }
    int count = 0;
    for (int row = 1; row <= access->GetListSize(DisplayNames()); ++row) {
        KyrUnicodeString display = access->GetString(DisplayNames(), row);
        // A row without a font keeps -1 and still gets its entry, otherwise later rows would
        // shift. An empty name gets -1 too but is not reported as unmatched.
        int index = -1;
        if (!display.IsEmpty()) {
            for (size_t i = 0; i < fonts.size() && index < 0; ++i)
                if (fonts[i] == display) index = static_cast<int>(i);
            // This pass has an effect only if no exactly equal name was found, so an equal name
            // wins wherever it stands in the list.
            for (size_t i = 0; i < fonts.size() && index < 0; ++i)
                if (fonts[i].Compare(display)) index = static_cast<int>(i);
            if (index < 0) {
                bool listed = false;
                for (int u = 1; u <= unmatched.Size(); ++u)
                    if (unmatched[u] == display) listed = true;
                if (!listed) {
                    unmatched.Append(display);
                    ++count;
                }
            }
        }
        _fontIndexes.push_back(index);
    }
    return count;
}

// ------------------------------------------------------------------------------------------------ lookups

KyrUnicodeString KyrDrwMappingTable::GetDisplayFontName(int number) {
    KyrUnicodeString answer;
    if (_cache.FindDisplayName(number, answer) == S_OK) return answer;
    KyrISpecAttrAccess_var access = Access();
    if (!access) return answer;
    for (int row = 1; row <= access->GetListSize(Numbers()); ++row) {
        int own = access->GetInteger(Numbers(), row);
        if (Magnitude(own) != number) continue;
        answer = access->GetString(DisplayNames(), row);
        // Only a confirmed row ends the scan. If none is confirmed, the name of the last matching
        // row is still returned, but it is not cached, so the next call scans again.
        if (_cache.AddConfirmed(number, answer, access->GetString(LgcNames(), row).ConvertToChar()) == S_OK) break;
    }
    return answer;
}

KyrUnicodeString KyrDrwMappingTable::GetDisplayFontNameOfLgcFont(const char* legacyFont) {
    KyrUnicodeString answer;
    if (!legacyFont) return answer;
    if (_cache.FindDisplayNameOfLgcFont(legacyFont, answer) == S_OK) return answer;
    KyrISpecAttrAccess_var access = Access();
    if (!access) return answer;
    for (int row = 1; row <= access->GetListSize(LgcNames()); ++row) {
        if (access->GetString(LgcNames(), row).str() != legacyFont) continue;
        answer = access->GetString(DisplayNames(), row);
        if (_cache.AddConfirmed(access->GetInteger(Numbers(), row), answer, legacyFont) == S_OK) break;
    }
    return answer;
}

// Returns 0 for an unknown font. The number keeps its stored sign, so a symbol font yields a
// negative value.
int KyrDrwMappingTable::GetDescriptionNumberOfLgcFont(const char* legacyFont) {
    int number = 0;
    if (!legacyFont) return 0;
    if (_cache.FindNumberOfLgcFont(legacyFont, number) == S_OK) return number;
    KyrISpecObject_var feature = GetFeature();
    if (!feature) return 0;
    KyrISpecAttrAccess_var access(feature.get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    for (int row = 1; row <= access->GetListSize(LgcNames()); ++row) {
        if (access->GetString(LgcNames(), row).str() != legacyFont) continue;
        number = access->GetInteger(Numbers(), row);
        if (_cache.AddConfirmed(number, access->GetString(DisplayNames(), row), legacyFont) == S_OK) break;
    }
    return number;
}

// Returns the 0-based installed font index for a positive description number, or -1 when no row
// matches or the library confirms none.
int KyrDrwMappingTable::GetFontIndex(int number) {
    if (_fontIndexes.empty()) {
        KyrListValKyrUnicodeString unmatched;
        KyrUnicodeString defaultFont;
        BuildFontIndexList(unmatched, defaultFont);
    }
    KyrISpecAttrAccess_var access = Access();
    if (!access) return -1;
    for (int row = 1; row <= access->GetListSize(Numbers()); ++row) {
        int own = access->GetInteger(Numbers(), row);
        if (Magnitude(own) != number) continue;
        if (_cache.AddConfirmed(number, access->GetString(DisplayNames(), row),
                                access->GetString(LgcNames(), row).ConvertToChar()) == S_OK &&
            row <= static_cast<int>(_fontIndexes.size()))
            return _fontIndexes[static_cast<size_t>(row - 1)];
    }
    return -1;
}

// Blanks the name in the first matching row and leaves the row itself in place, so the parallel
// lists stay aligned. Rows 1 to 46 are never searched, and a name found only there gives E_FAIL.
HRESULT KyrDrwMappingTable::ClearDisplayFontName(KyrUnicodeString name) {
    KyrISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    if (!KyrCheckPointer(access->IsDefined(DisplayNames()) ? access.get() : nullptr, "Empty mapping table"))
        return E_UNEXPECTED;
    int size = access->GetListSize(DisplayNames());
    for (int row = 47; row <= size; ++row) {
        if (access->GetString(DisplayNames(), row) != name) continue;
        return SUCCEEDED(access->SetString(DisplayNames(), KyrUnicodeString(), row)) ? S_OK : E_UNEXPECTED;
    }
    return E_FAIL;
}

KyrISpecAttribute* KyrDrwMappingTable::GetLgcFontNames() {
    KyrISpecObject_var feature = GetFeature();
    return feature ? feature->GetAttribute("DrwLgcFontName") : nullptr;
}

HRESULT KyrDrwMappingTable::GetDisplayFontNames(KyrListValKyrUnicodeString& names) {
    KyrISpecAttrAccess_var access = Access();
    if (!access) return E_UNEXPECTED;
    if (!KyrCheckPointer(access->IsDefined(DisplayNames()) ? access.get() : nullptr, "Empty mapping table"))
        return E_UNEXPECTED;
    names.RemoveAll();
    for (int row = 1; row <= access->GetListSize(DisplayNames()); ++row)
        names.Append(access->GetString(DisplayNames(), row));
    return S_OK;
}

// A pending reset makes the table unavailable even though its feature exists; SetFlags reacts to
// this by calling Synchronize.
HRESULT KyrDrwMappingTable::IsAvailable() {
    return _resetPending || !GetFeature() ? E_FAIL : S_OK;
}

// ------------------------------------------------------------------------------------------------ flags

int KyrDrwMappingTable::GetFlags() {
    // The value -1 means not read yet; afterwards the value in memory is used, with 0 standing for
    // a missing feature or attribute.
    if (_flags != -1) return _flags;
    _flags = 0;
    KyrISpecAttrAccess_var access = Access();
    if (access && access->IsDefined(Flags())) _flags = access->GetInteger(Flags(), 0);
    return _flags;
}

void KyrDrwMappingTable::SetFlags(int value) {
    if (value == GetFlags()) return;
    // Storing a flag needs the feature, so a missing table is created first, and a pending reset
    // is carried out on the way.
    if (IsAvailable() != S_OK) Synchronize(true);
    KyrISpecObject_var feature = GetFeature();
    if (!feature) return;
    KyrISpecAttrAccess_var access(feature.get());
    if (!access) return;
    if (!access->IsDefined(Flags())) {
        KyrISpecAttribute_var added = KyrAdopt(feature->AddAttribute("DrwMTFlags", KyrSpecKindInteger));
        if (!access->IsDefined(Flags())) return;
    }
    access->SetInteger(Flags(), value, 0);
    // The value in memory changes only after the attribute was written; the early returns above
    // leave it as it was.
    _flags = value;
}

bool KyrDrwMappingTable::IsLimitLifted() {
    return (GetFlags() & 2) != 0;
}

void KyrDrwMappingTable::LiftLimit() {
    // Setting the bit with OR keeps the other flags: a value of 1 becomes 3.
    SetFlags(GetFlags() | 2);
}

// ------------------------------------------------------------------------------------------------ copy, state

HRESULT KyrDrwMappingTable::CopyMappingFeature(const KyrIDrwMappingTable_var& target) {
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    auto* into = dynamic_cast<KyrDrwMappingTable*>(target.get());
    if (!KyrCheckPointer(into, "")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var targetAccess = into->Access();
    if (!targetAccess) {
        target->Synchronize(true);
        targetAccess = into->Access();
    }
    if (!KyrCheckPointer(targetAccess.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access = Access();
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // All lists are checked on both sides before anything is unset, so a failure here leaves the
    // target's rows intact.
    for (KyrISpecAttrKey* key : {LgcNames(), Numbers(), DisplayNames(), Attributes()})
        if (!KyrCheckBool(access->IsDefined(key) && targetAccess->IsDefined(key), "")) return E_UNEXPECTED;
    for (KyrISpecAttrKey* key : {LgcNames(), Numbers(), DisplayNames(), Attributes()})
        if (targetAccess->IsValuated(key)) targetAccess->UnsetAttributeValue(key);
    for (int row = 1; row <= access->GetListSize(LgcNames()); ++row) {
        targetAccess->SetInteger(Numbers(), access->GetInteger(Numbers(), row), 0);
        targetAccess->SetString(LgcNames(), access->GetString(LgcNames(), row), 0);
        targetAccess->SetString(DisplayNames(), access->GetString(DisplayNames(), row), 0);
        targetAccess->SetInteger(Attributes(), access->GetInteger(Attributes(), row), 0);
    }
    // The old cache entries and indexes describe the rows just replaced and would give wrong
    // answers if kept.
    into->_cache.Clear();
    into->_fontIndexes.clear();
    into->SetFlags(GetFlags());
    KyrListValKyrUnicodeString unmatched;
    KyrUnicodeString defaultFont;
    target->BuildFontIndexList(unmatched, defaultFont);
    return S_OK;
}

HRESULT KyrDrwMappingTable::ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) {
    if (newState == 2) {
        _cache.Clear();
        _fontIndexes.clear();
    }
    return KyrBaseUnknown::ChangeComponentState(oldState, newState, context);
}

// ------------------------------------------------------------------------------------------------ resolution

int KyrDrwMappingTable::GetLgcDescriptionNumber(KyrUnicodeString& font, int version, int kind, double ratio,
                                                double factor, bool symbol) {
    int result = 0;
    if (font.IsEmpty()) return 0;
    bool symbolCase = symbol && (font.str() == "SYM1.font" || font.str() == "SYM2.font");
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    if (!list) return 0;
    int index = list->Index(font);
    if (index < 0) {
        font = list->GetDrwDefaultFontName();
        index = list->Index(font);
    }
    KyrUnicodeString name, file;
    int outline = 0;
    KyrFont::sGetFontGeneralInformation(index, name, outline, file);
    // Kind 3 is kept only for a font whose outline value is 0; other combinations become 2.
    if (outline != 0 || kind != 3) kind = 2;
    if (list->Type(index) == 2) {
        ratio = 1.0;
    } else if (!((version >= 62110 && symbolCase) || outline != 0 || ratio <= 0.0 || NeutralRatio(ratio))) {
        if (KyrFont* record = KyrFont::sGetFont(name, 0xFFFFFFFF, true)) {
            double h = record->GetHeightSpan(), w = record->GetWidthSpan();
            // The ratio is scaled by the font's own proportions: a width span of 0.6, a height
            // span of 1.0 and a ratio of 1.5 give 0.9. A height near zero would make the division
            // meaningless, so 1.0 is used.
            ratio = std::fabs(h) < 0.0005 ? 1.0 : w * ratio / h;
        }
    }
    // The search has to follow the normalisation, because entries hold the normalised kind and
    // ratio; with the raw values they would be missed.
    if (_cache.FindNumber(font, ratio, factor, symbolCase, kind, result) == S_OK) return result;
    KyrISpecAttrAccess_var access = Access();
    if (!access) return 0;
    result = 0;
    for (int row = 1; row <= access->GetListSize(DisplayNames()); ++row) {
        if (access->GetString(DisplayNames(), row) != font) continue;
        int number = access->GetInteger(Numbers(), row);
        // Stored signs must agree with the request: negative numbers serve symbol fonts only,
        // positive ones the others.
        if ((symbolCase && number > 0) || (!symbolCase && number < 0)) continue;
        KyrUnicodeString legacy = access->GetString(LgcNames(), row);
        if (_cache.AddConfirmedMatching(number, font, legacy.ConvertToChar(), kind, ratio, factor) == S_OK) {
            result = symbolCase ? -number : number;
            break;
        }
    }
    int rows = RowCount();
    bool useDefault = rows >= RowLimit && !IsLimitLifted();
    if (result == 0 && !useDefault) {
        KyrIAnnotationStandard_var standard(GetImpl(0));
        if (standard) {
            char legacy[9] = {0};
            // Neutral values, about 1.0 for the ratio and 0.2 for the factor, are passed as -2.0
            // instead of the number itself.
            result = standard->CreateLegacyFont(font, kind, NeutralRatio(ratio) ? -2.0 : ratio,
                                                NeutralFactor(factor) ? -2.0 : factor, legacy, symbolCase);
            if (result > 0) {
                // A symbol font goes into the cache under its negative number, so that FindNumber
                // can tell it from an ordinary font of the same name.
                _cache.AddConfirmedMatching(symbolCase ? -result : result, font, legacy, kind, ratio, factor);
            } else {
                // No legacy font could be made (-1 is a failure, not a number): the default font stands in.
                result = 0;
                useDefault = true;
            }
        }
    }
    if (result == 0 && useDefault) {
        KyrUnicodeString fallback = list->GetDrwDefaultFontName();
        // The nested call asks for the default font itself, so this comparison keeps it from
        // descending again. It uses a local copy of the name, which leaves the caller's font
        // unchanged.
        if (fallback != font) result = GetLgcDescriptionNumber(fallback, version, 0, 1.0, 0.2, false);
        // The default font itself, or one that could not be resolved, is the first description.
        if (result == 0) result = 1;
    }
    return result;
}
