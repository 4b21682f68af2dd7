// The numerical-display and tolerance description records of the legacy standard, and the four legacy
// routines that create them in the current legacy model and read them back by name (tcucsf/tculsf with 26
// arguments, tcucst/tculst with 22). The records are kept by each model's legacy standard; the routines act on
// the current model's and are journalled with the other legacy routines.
#pragma once
#include <string>
#include <vector>

// One numerical-display record, in the routines' argument order.
struct KyrLgcNumDispRecord {
    char name[16];
    int type = 0;
    int unit = 0;
    double globFact = 0.0;
    int nulFac[3] = {0, 0, 0};
    int exise = 0;
    int sep1000 = 0;
    double fact[3] = {0.0, 0.0, 0.0};
    double valPos[3] = {0.0, 0.0, 0.0};
    char separ[24];
    int separFlags[3] = {0, 0, 0};
    double sepScl[3] = {0.0, 0.0, 0.0};
    double sepPos[3] = {0.0, 0.0, 0.0};
    double restY = 0.0;
    int finZer = 0;
    int sepNum = 0;
    int typFrac = 0;
    int sepDen = 0;
    double operY = 0.0;
    int nulOther = 0;
    int mode = 0;
    double resScl = 0.0;
    int nbFact = 0;
    int separLengths[3] = {0, 0, 0};
    double restX = 0.0;
};

// One tolerance record, in the routines' argument order.
struct KyrLgcTolerRecord {
    char name[16];
    int type = 0;
    int separ[3] = {0, 0, 0};
    double symbolH = 0.0;
    int sepTo[3] = {0, 0, 0};
    int trailing = 0;
    int flag7 = 0;
    int flag8 = 0;
    double dispFact = 0.0;
    int flag10 = 0;
    int fractLine = 0;
    int ptOnValue = 0;
    int anchorPt = 0;
    double intY = 0.0;
    double intX = 0.0;
    double extY = 0.0;
    double extX = 0.0;
    int mergeSame = 0;
    int showNull = 0;
    int flag20 = 0;
    double scale = 0.0;
    int code = 4;  // the description code it is counted under: 4, or 5 for the second kind of tolerance
};

// Error codes of the routines (0 is success).
enum KyrLgcDescriptionError {
    KyrLgcDescrOK = 0,
    KyrLgcDescrBadArgument = 1,
    KyrLgcDescrExists = 2,
    KyrLgcDescrNotFound = 3,
    KyrLgcDescrNoModel = 4
};

class KyrLgcStandardDescriptions {
public:
    // The model the routines act on: the current legacy model's number, 0 when none is current.
    static int GetCurrentModel();

    // Stored records of a model (by number), in the order of their creation; none for an unknown model.
    static std::vector<KyrLgcNumDispRecord> ListNumericalDisplays(int modelId);
    static std::vector<KyrLgcTolerRecord> ListTolerances(int modelId);
    // Adds or replaces a record directly (a model read from a file holds its descriptions already).
    static void Store(int modelId, const KyrLgcNumDispRecord& record);
    static void Store(int modelId, const KyrLgcTolerRecord& record);
    // Names of the legacy routines called in this session, in order.
    static std::vector<std::string> Journal();
};

// A name as the routines key it: exactly 16 characters, blank padded.
std::string KyrLgcDescriptionKey(const char* name, int length);

extern "C" {
// Creates a numerical-display description in the current model; *err is 0 on success.
void tcucsf(const char* name, const int* type, const int* unit, const double* globFact, const int* nulFac,
            const int* exise, const int* sep1000, const double* fact, const double* valPos, const char* separ,
            const int* separFlags, const double* sepScl, const double* sepPos, const double* restY, const int* finZer,
            const int* sepNum, const int* typFrac, const int* sepDen, const double* operY, const int* nulOther,
            const int* mode, const double* resScl, const int* nbFact, const int* separLengths, const double* restX,
            int* err, int nameLength, int separLength);
// Reads the numerical-display description of that name from the current model into the arguments.
void tculsf(const char* name, int* type, int* unit, double* globFact, int* nulFac, int* exise, int* sep1000,
            double* fact, double* valPos, char* separ, int* separFlags, double* sepScl, double* sepPos, double* restY,
            int* finZer, int* sepNum, int* typFrac, int* sepDen, double* operY, int* nulOther, int* mode,
            double* resScl, int* nbFact, int* separLengths, double* restX, int* err, int nameLength, int separLength);
// Creates a tolerance description in the current model.
void tcucst(const char* name, const int* type, const int* separ, const double* symbolH, const int* sepTo,
            const int* trailing, const int* flag7, const int* flag8, const double* dispFact, const int* flag10,
            const int* fractLine, const int* ptOnValue, const int* anchorPt, const double* intY, const double* intX,
            const double* extY, const double* extX, const int* mergeSame, const int* showNull, const int* flag20,
            const double* scale, int* err, int nameLength);
// Reads the tolerance description of that name from the current model.
void tculst(const char* name, int* type, int* separ, double* symbolH, int* sepTo, int* trailing, int* flag7, int* flag8,
            double* dispFact, int* flag10, int* fractLine, int* ptOnValue, int* anchorPt, double* intY, double* intX,
            double* extY, double* extX, int* mergeSame, int* showNull, int* flag20, double* scale, int* err,
            int nameLength);
}
