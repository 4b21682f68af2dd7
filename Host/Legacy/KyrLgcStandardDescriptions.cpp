/*
 * Creates and reads back, by name, the numerical-display and tolerance records held in a model's
 * legacy standard. The four C routines journal the call through Enter, which also answers the
 * current model's standard, then check their arguments and only after that search for the name.
 * Names are compared as 16 blank padded bytes, so records and search keys have to be padded by the
 * same rule. The listing and storing methods reach a model by its number and write no journal
 * entry; Store replaces a record of the same name, where the creating routines refuse it with an
 * error.
 */
#include "KyrLgcStandardDescriptions.h"

#include <algorithm>
#include <cstring>

#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
// The legacy standard of the model of that number, or null.
KyrLgcStandard* StandardOf(int modelId) {
    // The pointer leads into the model's own standard, so what callers change through it stays in
    // the model.
    for (auto& model : KyrLgcState::Get().models)
        if (model->GetMnum() == modelId) return &model->Standard();
    return nullptr;
}

// Journals the call with the description name it was given; answers the current model's standard, or null.
KyrLgcStandard* Enter(const char* routine, const char* name, int nameLength) {
    KyrLgcState& state = KyrLgcState::Get();
    // The entry is made before the caller checks its arguments, so a call that fails is in the
    // journal too. A null name leaves the entry without a text.
    if (state.journalling) {
        KyrLgcCall call;
        call.name = routine;
        if (name) call.texts.push_back(KyrLgcDescriptionKey(name, nameLength));
        state.journal.push_back(std::move(call));
    }
    KyrvaModel* model = KyrvaModel::GetCurrent();
    return model ? &model->Standard() : nullptr;
}

// A description name as records hold it: 16 characters, blank padded (as KyrLgcDescriptionKey answers it),
// kept in place rather than in a string on the heap.
struct RecordKey {
    char text[16];
};
// Copying ends at length, at 16 characters or at a null character, whichever comes first: "AB"
// with a length of 5 gives AB and 14 blanks. A null name or a length of 0 or less gives 16 blanks.
RecordKey KeyOf(const char* name, int length) {
    RecordKey key;
    std::memset(key.text, ' ', sizeof key.text);
    if (name) {
        int n = std::max(0, std::min(length, 16));
        for (int i = 0; i < n && name[i] != '\0'; ++i) key.text[i] = name[i];
    }
    return key;
}

// All 16 bytes are compared, so letter case counts. The pointer leads into the vector and can turn
// invalid once a record is added to it.
template <class Record>
Record* FindRecord(std::vector<Record>& records, const RecordKey& key) {
    for (Record& record : records)
        if (std::memcmp(record.name, key.text, 16) == 0) return &record;
    return nullptr;
}

// Replacing in place keeps the record's position, and with it the order of creation in which the
// lists are answered. The record's name must be padded already, as it is taken as it stands and
// not put through KeyOf.
template <class Record>
void StoreRecord(std::vector<Record>& records, const Record& record) {
    RecordKey key;
    std::memcpy(key.text, record.name, 16);
    if (Record* existing = FindRecord(records, key))
        *existing = record;
    else
        records.push_back(record);
}

// Both sides must hold n entries; the routines pass 3, the size of the record arrays.
template <class T>
void CopyN(T* to, const T* from, int n) {
    for (int i = 0; i < n; ++i) to[i] = from[i];
}
}  // namespace

// Gives the same 16 characters as KeyOf for the same name, so the journal and the records show one
// spelling. A change to one of the two needs the same change in the other.
std::string KyrLgcDescriptionKey(const char* name, int length) {
    std::string key;
    if (name) {
        int n = std::max(0, std::min(length, 16));
        for (int i = 0; i < n && name[i] != '\0'; ++i) key.push_back(name[i]);
    }
    key.resize(16, ' ');
    return key;
}

int KyrLgcStandardDescriptions::GetCurrentModel() {
    KyrvaModel* model = KyrvaModel::GetCurrent();
    return model ? model->GetMnum() : 0;
}

// Answers copies, so changes a caller makes to them reach the model only through Store.
std::vector<KyrLgcNumDispRecord> KyrLgcStandardDescriptions::ListNumericalDisplays(int modelId) {
    KyrLgcStandard* standard = StandardOf(modelId);
    return standard ? standard->numDisplays : std::vector<KyrLgcNumDispRecord>();
}

std::vector<KyrLgcTolerRecord> KyrLgcStandardDescriptions::ListTolerances(int modelId) {
    KyrLgcStandard* standard = StandardOf(modelId);
    return standard ? standard->tolerances : std::vector<KyrLgcTolerRecord>();
}

// A number that belongs to no model leaves everything as it was, with no sign to the caller.
void KyrLgcStandardDescriptions::Store(int modelId, const KyrLgcNumDispRecord& record) {
    if (KyrLgcStandard* standard = StandardOf(modelId)) StoreRecord(standard->numDisplays, record);
}

void KyrLgcStandardDescriptions::Store(int modelId, const KyrLgcTolerRecord& record) {
    if (KyrLgcStandard* standard = StandardOf(modelId)) StoreRecord(standard->tolerances, record);
}

std::vector<std::string> KyrLgcStandardDescriptions::Journal() {
    return KyrLgcState::Get().CallNames();
}

extern "C" {
// The checks come in a fixed order: error output, arguments, current model, name already taken.
// Each failing check returns before the record is stored, so a failed call changes nothing but the
// journal and, where given, *err.
void tcucsf(const char* name, const int* type, const int* unit, const double* globFact, const int* nulFac,
            const int* exise, const int* sep1000, const double* fact, const double* valPos, const char* separ,
            const int* separFlags, const double* sepScl, const double* sepPos, const double* restY, const int* finZer,
            const int* sepNum, const int* typFrac, const int* sepDen, const double* operY, const int* nulOther,
            const int* mode, const double* resScl, const int* nbFact, const int* separLengths, const double* restX,
            int* err, int nameLength, int separLength) {
    KyrLgcStandard* standard = Enter("tcucsf", name, nameLength);
    if (!err) return;
    // Entries of separ need at least 8 characters, since 8 are copied from each.
    if (!name || !type || !unit || !globFact || !nulFac || !exise || !sep1000 || !fact || !valPos || !separ ||
        !separFlags || !sepScl || !sepPos || !restY || !finZer || !sepNum || !typFrac || !sepDen || !operY ||
        !nulOther || !mode || !resScl || !nbFact || !separLengths || !restX || separLength < 8) {
        *err = KyrLgcDescrBadArgument;
        return;
    }
    if (!standard) {
        *err = KyrLgcDescrNoModel;
        return;
    }
    const RecordKey key = KeyOf(name, nameLength);
    if (FindRecord(standard->numDisplays, key)) {
        *err = KyrLgcDescrExists;
        return;
    }
    KyrLgcNumDispRecord record;
    std::memcpy(record.name, key.text, 16);
    record.type = *type;
    record.unit = *unit;
    record.globFact = *globFact;
    CopyN(record.nulFac, nulFac, 3);
    record.exise = *exise;
    record.sep1000 = *sep1000;
    CopyN(record.fact, fact, 3);
    CopyN(record.valPos, valPos, 3);
    // The caller's three texts lie separLength bytes apart, the record's 8: with a separLength of
    // 10 they are read at 0, 10 and 20 and kept at 0, 8 and 16. Characters from the ninth on are
    // dropped.
    for (int i = 0; i < 3; ++i) std::memcpy(record.separ + 8 * i, separ + separLength * i, 8);
    CopyN(record.separFlags, separFlags, 3);
    CopyN(record.sepScl, sepScl, 3);
    CopyN(record.sepPos, sepPos, 3);
    record.restY = *restY;
    record.finZer = *finZer;
    record.sepNum = *sepNum;
    record.typFrac = *typFrac;
    record.sepDen = *sepDen;
    record.operY = *operY;
    record.nulOther = *nulOther;
    record.mode = *mode;
    record.resScl = *resScl;
    record.nbFact = *nbFact;
    CopyN(record.separLengths, separLengths, 3);
    record.restX = *restX;
    // Appending gives the record its place in the order of creation, which the lists follow.
    standard->numDisplays.push_back(record);
    *err = KyrLgcDescrOK;
}

// The outputs are written only once the record is found; on an error they keep what the caller had
// in them and just *err is set. Array arguments need room for three entries, separ for three texts
// separLength bytes apart.
void tculsf(const char* name, int* type, int* unit, double* globFact, int* nulFac, int* exise, int* sep1000,
            double* fact, double* valPos, char* separ, int* separFlags, double* sepScl, double* sepPos, double* restY,
            int* finZer, int* sepNum, int* typFrac, int* sepDen, double* operY, int* nulOther, int* mode,
            double* resScl, int* nbFact, int* separLengths, double* restX, int* err, int nameLength, int separLength) {
    KyrLgcStandard* standard = Enter("tculsf", name, nameLength);
    if (!err) return;
    if (!name || !type || !unit || !globFact || !nulFac || !exise || !sep1000 || !fact || !valPos || !separ ||
        !separFlags || !sepScl || !sepPos || !restY || !finZer || !sepNum || !typFrac || !sepDen || !operY ||
        !nulOther || !mode || !resScl || !nbFact || !separLengths || !restX || separLength < 8) {
        *err = KyrLgcDescrBadArgument;
        return;
    }
    const KyrLgcNumDispRecord* record =
        standard ? FindRecord(standard->numDisplays, KeyOf(name, nameLength)) : nullptr;
    // A null record has two causes, told apart by the standard: no current model, or a model
    // without that name.
    if (!record) {
        *err = standard ? KyrLgcDescrNotFound : KyrLgcDescrNoModel;
        return;
    }
    *type = record->type;
    *unit = record->unit;
    *globFact = record->globFact;
    CopyN(nulFac, record->nulFac, 3);
    *exise = record->exise;
    *sep1000 = record->sep1000;
    CopyN(fact, record->fact, 3);
    CopyN(valPos, record->valPos, 3);
    // Each text is 8 bytes without a closing null character. With a larger separLength the bytes
    // between two texts are left as they were.
    for (int i = 0; i < 3; ++i) std::memcpy(separ + separLength * i, record->separ + 8 * i, 8);
    CopyN(separFlags, record->separFlags, 3);
    CopyN(sepScl, record->sepScl, 3);
    CopyN(sepPos, record->sepPos, 3);
    *restY = record->restY;
    *finZer = record->finZer;
    *sepNum = record->sepNum;
    *typFrac = record->typFrac;
    *sepDen = record->sepDen;
    *operY = record->operY;
    *nulOther = record->nulOther;
    *mode = record->mode;
    *resScl = record->resScl;
    *nbFact = record->nbFact;
    CopyN(separLengths, record->separLengths, 3);
    *restX = record->restX;
    *err = KyrLgcDescrOK;
}

// Makes the same checks in the same order as tcucsf, but against the tolerance list. Names are
// compared within one list, so a numerical display and a tolerance may carry the same name.
void tcucst(const char* name, const int* type, const int* separ, const double* symbolH, const int* sepTo,
            const int* trailing, const int* flag7, const int* flag8, const double* dispFact, const int* flag10,
            const int* fractLine, const int* ptOnValue, const int* anchorPt, const double* intY, const double* intX,
            const double* extY, const double* extX, const int* mergeSame, const int* showNull, const int* flag20,
            const double* scale, int* err, int nameLength) {
    KyrLgcStandard* standard = Enter("tcucst", name, nameLength);
    if (!err) return;
    if (!name || !type || !separ || !symbolH || !sepTo || !trailing || !flag7 || !flag8 || !dispFact || !flag10 ||
        !fractLine || !ptOnValue || !anchorPt || !intY || !intX || !extY || !extX || !mergeSame || !showNull ||
        !flag20 || !scale) {
        *err = KyrLgcDescrBadArgument;
        return;
    }
    if (!standard) {
        *err = KyrLgcDescrNoModel;
        return;
    }
    const RecordKey key = KeyOf(name, nameLength);
    if (FindRecord(standard->tolerances, key)) {
        *err = KyrLgcDescrExists;
        return;
    }
    // The routine takes no description code, so the record keeps its default of 4. A record with
    // code 5 has to come in another way, such as Store.
    KyrLgcTolerRecord record;
    std::memcpy(record.name, key.text, 16);
    record.type = *type;
    CopyN(record.separ, separ, 3);
    record.symbolH = *symbolH;
    CopyN(record.sepTo, sepTo, 3);
    record.trailing = *trailing;
    record.flag7 = *flag7;
    record.flag8 = *flag8;
    record.dispFact = *dispFact;
    record.flag10 = *flag10;
    record.fractLine = *fractLine;
    record.ptOnValue = *ptOnValue;
    record.anchorPt = *anchorPt;
    record.intY = *intY;
    record.intX = *intX;
    record.extY = *extY;
    record.extX = *extX;
    record.mergeSame = *mergeSame;
    record.showNull = *showNull;
    record.flag20 = *flag20;
    record.scale = *scale;
    standard->tolerances.push_back(record);
    *err = KyrLgcDescrOK;
}

// The record's code is not among the outputs and plays no part in the search, so tolerances
// counted under 4 and 5 are found alike.
void tculst(const char* name, int* type, int* separ, double* symbolH, int* sepTo, int* trailing, int* flag7, int* flag8,
            double* dispFact, int* flag10, int* fractLine, int* ptOnValue, int* anchorPt, double* intY, double* intX,
            double* extY, double* extX, int* mergeSame, int* showNull, int* flag20, double* scale, int* err,
            int nameLength) {
    KyrLgcStandard* standard = Enter("tculst", name, nameLength);
    if (!err) return;
    if (!name || !type || !separ || !symbolH || !sepTo || !trailing || !flag7 || !flag8 || !dispFact || !flag10 ||
        !fractLine || !ptOnValue || !anchorPt || !intY || !intX || !extY || !extX || !mergeSame || !showNull ||
        !flag20 || !scale) {
        *err = KyrLgcDescrBadArgument;
        return;
    }
    const KyrLgcTolerRecord* record =
        standard ? FindRecord(standard->tolerances, KeyOf(name, nameLength)) : nullptr;
    if (!record) {
        *err = standard ? KyrLgcDescrNotFound : KyrLgcDescrNoModel;
        return;
    }
    *type = record->type;
    CopyN(separ, record->separ, 3);
    *symbolH = record->symbolH;
    CopyN(sepTo, record->sepTo, 3);
    *trailing = record->trailing;
    *flag7 = record->flag7;
    *flag8 = record->flag8;
    *dispFact = record->dispFact;
    *flag10 = record->flag10;
    *fractLine = record->fractLine;
    *ptOnValue = record->ptOnValue;
    *anchorPt = record->anchorPt;
    *intY = record->intY;
    *intX = record->intX;
    *extY = record->extY;
    *extX = record->extX;
    *mergeSame = record->mergeSame;
    *showNull = record->showNull;
    *flag20 = record->flag20;
    *scale = record->scale;
    *err = KyrLgcDescrOK;
}
}
