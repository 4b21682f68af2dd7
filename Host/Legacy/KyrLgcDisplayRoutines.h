// The legacy drafting library's display-context routines around the drawing of an element: the mirroring, the
// second opening forms (v2sco2, v2sco3), the display code of a dimension system's member (tcvcor3), the symbol
// opening (tcvstc), the text group of a text element read and rewritten (tcgltx, tcgmrf) and the text axis of the
// element visualised (tcvaxg). Every argument is passed by pointer; each call is journalled with its inputs.
#pragma once

// The display code record of a legacy element: the first integer is the code (the one lecivi gives); the rest
// belongs to the legacy library.
struct CodeVisu {
    int code = 0;
    int words[3] = {0, 0, 0};
};

// Mirroring of the legacy visualisation: on 0 switches it off; on 1 with two 32-byte values and one 16-byte
// value (four, four and two doubles) switches it on. Kept as the session's mirroring.
void tcvsmr(int* on, double first[4], double second[4], double third[2]);
// The count element words of an element: the stand-in gives the element's own number for each, and for a
// dimension system its sub-element numbers (0 past the stored ones).
void v2sco2(int* element, int* count, int* words);
// Opens the drawing of a sub-element: words a, b, c, d and the display code record (its code journalled, 0 for
// none). The stand-in opens element d for drawing when d is a live element of the current model.
void v2sco3(int* a, int* b, int* c, int* d, CodeVisu* codeVisu);
// The display code of the drawing: mode and code.
void tcvcor3(int* mode, int* code);
// Opens a legacy symbol for drawing: element, identifiers (64-bit, journalled by the first), parameter, flag.
void tcvstc(int* element, long long* identifiers, int* parameter, int* flag);
// Rewrites the text group of a text element: element, a word, the text-group mode, two words, a code, a field
// (1 to 6), the value and an error output. The group of that mode takes the value in the field and the code in
// its fourth field (the code first, so a field 4 ends up holding the value). A dead element or a field outside 1
// to 6 writes nothing and answers 1.
void tcgmrf(int* a, int* b, int* c, int* d, int* e, int* f, int* g, double* value, int* err);
// Reads the text group of a text element: element, a word, the text-group mode, two words, the group's six
// values and an error output. A group never written reads six zeros; a dead element leaves the values and
// answers 1.
void tcgltx(int* element, int* b, int* mode, int* d, int* e, double values[6], int* err);
// The text axis of the element visualised (tcvisu): its value, an error output and two trailing words
// (journalled). Without a live element visualised the value is left and the error output is 1.
void tcvaxg(double* value, int* err, int* first, int* second);

// The current scale of the legacy drawing routines (single precision): the session keeps it for the drawings
// that follow (1 until set); journalled.
void tcvcoy(float* scale);
float KyrLgcCurrentDrawingScale();

// What the session's mirroring holds (tcvsmr).
struct KyrLgcMirroring {
    int on = 0;
    double first[4] = {0, 0, 0, 0};
    double second[4] = {0, 0, 0, 0};
    double third[2] = {0, 0};
};
const KyrLgcMirroring& KyrLgcCurrentMirroring();
