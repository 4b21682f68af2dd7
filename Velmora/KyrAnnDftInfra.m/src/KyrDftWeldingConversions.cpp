/*
 * Renames the elementary symbols of a welding symbol, exchanges its two sides, and tells whether a
 * change of standard enters or leaves ISO with System-A. Elementary symbols are addressed by two
 * numbers from 1 to 2, side first and position second, while texts have indices of their own. Both
 * rewriting functions read the old values before their first write and refresh the feature only
 * when their status is a success. Nothing is rolled back, so writes made before a failure stay in
 * the symbol.
 */
#include "KyrDftWeldingConversions.h"

#include "KyrIDrwPrivateText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"

namespace {
const char* const kSystemA = "System-A";
const char* const kEdge = "Edge";
const char* const kEdgeCommon = "EdgeCommon";
const char* const kFlange = "EFlange";
const char* const kFlareIso = "VFlareISO";
// From this format version the symbol carries texts 6 to 15; above it they and position 2 are exchanged.
constexpr int kSecondPositionVersion = 21;

// The symbol's format version: "GlobalParameter" shifted right by 2, its low 8 bits; 0 without it.
int FormatVersion(KyrIDftWelding* welding) {
    KyrISpecAttrAccess_var access(welding);
    if (!access) return 0;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GlobalParameter"));
    // An attribute that exists but holds no value also counts as version 0, which limits a side
    // exchange to position 1 and texts 1, 2, 4 and 5.
    if (!key || !access->IsValuated(key.get())) return 0;
    // Bits 2 to 9 hold the version: a stored 84 gives 21 and 88 gives 22. The two lowest bits are
    // dropped, so 87 still gives 21.
    return (access->GetInteger(key.get()) >> 2) & 0xFF;
}

// Marks the symbol's feature not up to date and updates it.
void Refresh(KyrIDftWelding* welding) {
    if (KyrISpecObject_var feature{welding}) {
        feature->SetUpToDate(0);
        feature->Update(nullptr);
    }
}

// A successful write keeps the status, a failed one makes it E_FAIL.
void Keep(HRESULT& status, HRESULT write) {
    // The status is never set back to success here, so one failed write marks the whole exchange
    // while the later writes still run.
    if (FAILED(write)) status = E_FAIL;
}
}  // namespace

// True only when exactly one of the two pairs is ISO displayed as System-A. Going from that pair
// to ISO with another display name gives true; going between two different pairs that are both
// something else gives false.
bool WeldingSystemChanged(KyrUnicodeString previousName, KyrUnicodeString previousDisplay, KyrUnicodeString newName,
                          KyrUnicodeString newDisplay) {
    const KyrUnicodeString iso(DftStandardName_ISO), systemA(kSystemA);
    const bool previousA = previousName == iso && previousDisplay == systemA;
    const bool newA = newName == iso && newDisplay == systemA;
    return previousA != newA;
}

HRESULT UpdateWeldingSymbols(KyrIDftWelding* welding, bool upgrade, int mode) {
    if (!welding) return E_FAIL;
    // Remains E_FAIL when no position matches, so a symbol with nothing to rename reports E_FAIL
    // and is not refreshed. Otherwise it holds the result of the last write.
    HRESULT status = E_FAIL;
    const int positions[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    KyrUnicodeString read[4];
    for (int i = 0; i < 4; ++i) welding->GetElementarySymbol(read[i], positions[i][0], positions[i][1]);
    // Compares with the names read at the start, not with those just written, so one rename cannot
    // trigger another.
    auto rename = [&](const char* from, const char* to) {
        for (int i = 0; i < 4; ++i)
            if (read[i] == KyrUnicodeString(from))
                status = welding->SetElementarySymbol(to, positions[i][0], positions[i][1]);
    };
    if (upgrade) rename(kEdge, kEdgeCommon);
    // Modes 1 and 2 are the two directions of the same rename; with any other mode the flange
    // names stay as they are.
    if (mode == 1) rename(kFlareIso, kFlange);
    if (mode == 2) rename(kFlange, kFlareIso);
    if (SUCCEEDED(status)) Refresh(welding);
    return status;
}

HRESULT SwapWeldingSides(KyrIDftWelding* welding) {
    if (!welding) return E_FAIL;
    // A non-zero state leaves the symbol untouched, and S_FALSE tells the caller so without
    // counting as a failure.
    if (welding->GetState()) return S_FALSE;
    HRESULT status = S_OK;
    // Starts at 1, the one value that lets the exchange go on. Any other value ends with the
    // query's own success code, and the feature is still refreshed.
    int integer = 1;
    const HRESULT query = welding->GetIntegerSetting(integer);
    if (FAILED(query))
        status = E_FAIL;
    else if (integer != 1)
        status = query;
    else {
        const int version = FormatVersion(welding);
        KyrUnicodeString a11, a12, b11, b12, c1, a21, a22, b21, b22, c2;
        // Both sides are read in full before anything is written, since the first write to side 1
        // would otherwise destroy what side 2 has to receive. One failed read prevents every
        // write.
        const HRESULT reads[] = {welding->GetElementarySymbol(a11, 1, 1), welding->GetElementarySymbol(a12, 1, 2),
                                 welding->GetSymbolSetting(b11, 1, 1),    welding->GetSymbolSetting(b12, 1, 2),
                                 welding->GetSideSetting(c1, 1),          welding->GetElementarySymbol(a21, 2, 1),
                                 welding->GetElementarySymbol(a22, 2, 2), welding->GetSymbolSetting(b21, 2, 1),
                                 welding->GetSymbolSetting(b22, 2, 2),    welding->GetSideSetting(c2, 2)};
        for (HRESULT read : reads)
            if (FAILED(read)) status = E_FAIL;
        KyrBaseUnknown_var texts[16];
        auto fetch = [&](int index) {
            // A failed call is tolerated if it still delivered a text. A null text from a
            // successful call passes here and is caught when its string is read.
            if (FAILED(welding->GetText(index, texts[index])) && !texts[index]) status = E_FAIL;
        };
        for (int index : {1, 2, 4, 5}) fetch(index);
        if (version >= kSecondPositionVersion)
            for (int index = 6; index <= 15; ++index) fetch(index);
        if (SUCCEEDED(status)) {
            // Position 1: settings and texts 1 <-> 4, 2 <-> 5, only when the four texts read.
            KyrUnicodeString s[16];
            bool readable = true;
            for (int index : {1, 2, 4, 5}) {
                KyrIDrwPrivateText_var text(texts[index].get());
                readable = readable && text && SUCCEEDED(text->GetEncodedString(s[index]));
            }
            if (readable) {
                Keep(status, welding->SetElementarySymbol(a21, 1, 1));
                Keep(status, welding->SetSymbolSetting(b21, 1, 1));
                Keep(status, welding->SetSideSetting(c2, 1));
                Keep(status, welding->SetElementarySymbol(a11, 2, 1));
                Keep(status, welding->SetSymbolSetting(b11, 2, 1));
                Keep(status, welding->SetSideSetting(c1, 2));
                // Each pair is target, then source: {1, 4} gives text 1 the old string of text 4.
                // The strings were copied into s beforehand, so the order of the pairs does not
                // matter.
                const int pairs[4][2] = {{1, 4}, {4, 1}, {2, 5}, {5, 2}};
                for (const auto& pair : pairs)
                    Keep(status, KyrIDrwPrivateText_var(texts[pair[0]].get())->SetEncodedString(s[pair[1]]));
            } else {
                status = E_FAIL;
            }
            // Position 2: settings whatever position 1 gave, texts 6 to 15 only without an earlier failure.
            if (version > kSecondPositionVersion) {
                // Side settings are addressed by side alone and were exchanged with position 1, so
                // only the elementary symbols and symbol settings remain.
                Keep(status, welding->SetElementarySymbol(a22, 1, 2));
                Keep(status, welding->SetSymbolSetting(b22, 1, 2));
                Keep(status, welding->SetElementarySymbol(a12, 2, 2));
                Keep(status, welding->SetSymbolSetting(b12, 2, 2));
                bool all = true;
                for (int index = 6; index <= 15; ++index) {
                    KyrIDrwPrivateText_var text(texts[index].get());
                    all = all && text && SUCCEEDED(text->GetEncodedString(s[index]));
                }
                if (all && SUCCEEDED(status)) {
                    // Target and source again, but the partners are not at a fixed distance: 6
                    // goes with 8 and 7 with 9, then neighbours from 10 to 15.
                    const int pairs[10][2] = {{6, 8},   {8, 6},   {9, 7},   {7, 9},   {10, 11},
                                              {11, 10}, {12, 13}, {13, 12}, {14, 15}, {15, 14}};
                    for (const auto& pair : pairs)
                        Keep(status, KyrIDrwPrivateText_var(texts[pair[0]].get())->SetEncodedString(s[pair[1]]));
                } else {
                    status = E_FAIL;
                }
            }
        }
    }
    if (SUCCEEDED(status)) Refresh(welding);
    // Success codes pass through unchanged, while every failure reaches the caller as E_FAIL.
    return FAILED(status) ? E_FAIL : status;
}
