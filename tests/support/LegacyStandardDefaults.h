// The session's default legacy standard made the way a legacy standard's initialisation reads it: every
// parameter record the bridge writes present (zeros, origin 2) and every coded record listed by its code; and
// numerical-display records added by name and type.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "KyrLgcState.h"
#include "KyrLgcStdParameter.h"

inline void FillLegacyStandardDefaults() {
    KyrLgcStandard& defaults = KyrLgcState::Get().defaultStandard;
    size_t count = 0;
    const KyrLgcStdParameter* const* records = KyrLgcStdParameterList(count);
    std::vector<const KyrLgcStdParameter*> all(records, records + count);
    static const KyrLgcStdParameter sortie = {"SORTIE  ", 4, 1, 4, 1, -1, -1};
    all.push_back(&sortie);
    for (const KyrLgcStdParameter* record : all) {
        if (!defaults.Find(record->keyword)) {
            const int element = record->elementType == 8    ? 8
                                : record->elementType == 18 ? 8
                                : record->elementType == 26 ? 16
                                                            : 4;
            std::vector<unsigned char> zeros(static_cast<size_t>(element * record->elementCount), 0);
            defaults.Set(record->keyword, record->elementType, record->elementCount, zeros.data(), zeros.size(), 2);
        }
        if (record->kind == 2 && record->code >= 0) defaults.keywordOfCode[record->code] = record->keyword;
    }
}

// A numerical display of the default standard: the name blank-padded to 16 bytes (cut beyond), the type given,
// unit, factor count and separator denominator 1, global factor 1.
inline void AddLegacyNumDisplay(const std::string& name, int type) {
    KyrLgcNumDispRecord record;
    std::string text(name);
    text.resize(16, ' ');
    std::memcpy(record.name, text.data(), 16);
    std::memset(record.separ, ' ', sizeof record.separ);
    record.type = type;
    record.unit = 1;
    record.nbFact = 1;
    record.sepDen = 1;
    record.globFact = 1.0;
    KyrLgcState::Get().defaultStandard.numDisplays.push_back(record);
}
