// The legacy drafting library's routines on the legacy standard of a model: its context, its name (the
// parameter "UNMSTD", a text of 16), its parameters by keyword or code, its descriptions by code (2 numerical
// display, 3 character graphism, 4 and 5 tolerance), and the project element (type 143 under the root) whose
// data blocks 281 and 282 carry the standard. Arguments by pointer in the listed order, character lengths last;
// an error or status output is 0 on success (a test may script another value per routine); every call is
// journalled with the other legacy routines.
#pragma once
#include <vector>

class KyrvaEntity;

// Context.
void tcbrzi(int* one);
void tctpji(int* work);
void tctini(int* work);
// Loads the current model's standard from its project element's data blocks, when they hold one.
void tctrea(int* work);

// Name.
void tcbcus(const char* text, int* status, int length);
// flag: 1 when the standard has a name, else 0.
void tcbaec(int* flag);
void tcbrtu(int* one, const char* keyword, int* elementType, int* count, char* buffer, int* zero, int* out,
            int* status, int keywordLength, int bufferSize);

// Parameters. Reads copy at most the stored value's bytes and write the origin; a missing parameter gives
// status 1 and writes nothing. gyrcpn, gyrepn and gymcpn work on the model of that number.
void gyrcpn(int* model, const char* keyword, int* elementType, int* count, void* value, int* origin, int* status,
            int keywordLength);
void gyrepn(int* model, int* zero, const char* keyword, int* elementType, int* count, void* value, int* origin,
            int* status, int keywordLength);
// number: the parameter's code, 0 when it has none.
void gybcpt(const char* keyword, int* count, int* number, int* out1, int* out2, int keywordLength);
// tculxg writes the parameter's whole value, at most KyrLgcParameterMaxBytes bytes (no legacy parameter is longer).
constexpr int KyrLgcParameterMaxBytes = 256;
void tculxg(int* mode, int* one, int* code, int* status, void* value, int* origin, int* out1, int* out2);
// Writes with origin 2.
void gymcpn(int* model, const char* keyword, int* elementType, int* count, const void* value, int* status,
            int keywordLength);
void tcuwxg(int* one, int* also, int* code, int* two, int* status, const void* value, int* out1, int* out2);

// Descriptions.
void tcbnbd(int* code, int* count, int* status);
// flag: the 1-based position of the name in tcbvue's order of the code, or 0; always written.
void tcbxfd(const char* name, int* code, int* zero, int* flag, int* status);
// The 16-character name at the 1-based position (the buffer is left as it is outside).
void tcbvue(int* code, int* index, char* buffer, int* out1, int* out2, int length);

// Character graphisms (the character descriptions of the standard, code 3). Outputs numbered from the name:
// font, R1 (height), R2 (width), R3 (slant), R4 (spacing), kind, R5 (ratio), R6 (alternative ratio), C (the
// ratio selector), two marks. The font is answered as stored (at most 8 characters) with a terminator. tculsg leaves its outputs as they are for a name it does not know (status 1);
// tcucsg gives the new graphism the next number.
void tculsg(const char* name, char* font, double* r1, double* r2, double* r3, double* r4, int* kind, double* r5,
            double* r6, int* c, char* mark1, char* mark2, int* status);
void tcucsg(const char* name, const char* identifier, double* r1, double* r2, double* r3, double* r4, int* kind,
            double* r5, double* r6, int* c, const char* mark1, const char* mark2, int* status, int nameLength,
            int identifierLength);
// The next description number of that code after current (0 to start), with end 1 when there is none.
void gyspn1(int* code, int* current, int* next, int* end, int* status);
// The 16-character name of a description number (the buffer left as it is for an unknown number, status 1).
void gyrpn1(int* code, int* number, char* name, int* status, int nameLength);

// The layout of a character graphism's data (mode 2): 6 reals (R1 to R6), 2 integers (kind, C) and 1 text (its
// font, with its length without trailing blanks); gyrpds reads them into arrays of those counts.
void gyrpin(const char* name, int* mode, int* reals, int* integers, int* texts, int* err, int nameLength);
void gyrpds(const char* name, int* mode, double* reals, int* integers, char* texts, int* lengths, int* err,
            int nameLength, int textsLength);

// Elements of the current model. recesc answers 0 and the next element of that type after previous (0 to start),
// else 1. lectyp: type and sub-type (46 for the root). reclin: the element of that type linked to the number,
// or 0. jprjmdl: the current model's project element, or 0. igraplus: its entity, or null.
int recesc(int* number, int* previous, int* found, int* type);
void crestd(int* number);
void lectyp(int* element, int* type, int* subType);
void lecisu(int* element, int* next);
int reclin(int* number, int* type);
int jprjmdl();
KyrvaEntity* igraplus(int* element);
void defele(int* number, int* type, int* zero1, int* zero2, int* zero3, int* zero4, int* zero5, const char* text,
            int* block, int* count, const double* data, int* made, int* status, int textLength);
void ajodes(int* element, int* block, int* count, const double* data, int* zero, int* out1, int* out2);
void mbueff(int* element, int* status);

// The standard as the data blocks 281 (name and parameters) and 282 (descriptions) of its project element, and
// back; decoding fails, leaving the standard as it was, on blocks that do not hold a whole standard.
struct KyrLgcStandard;
std::vector<double> KyrLgcEncodeStandard(const KyrLgcStandard& standard, int block);
bool KyrLgcDecodeStandard(const double* block281, int count281, const double* block282, int count282,
                          KyrLgcStandard& standard);

// The drafting project state and the current legacy project.
void ResetDraftingPRJ(int mode);
class KyrvaProject {
public:
    // The current project, or null when the session has none.
    static KyrvaProject* GetCurrent();
    // Its data blocks 1 and 2 (bytes).
    const std::vector<unsigned char>& GetBlock(int which) const;
};
