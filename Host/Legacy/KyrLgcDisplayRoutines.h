// The legacy drafting library's display-context routines around the drawing of an element: the mirroring, the
// second opening forms (v2sco2, v2sco3), the display code of a dimension system's member (tcvcor3), the symbol
// opening (tcvstc) and the angle written into an element (tcgmrf). Every argument is passed by pointer; each
// call is journalled with its inputs.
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
// The count element words of an element: the stand-in gives the element's own number for each (a scripted
// list, when set, instead).
void v2sco2(int* element, int* count, int* words);
// Opens the drawing of a sub-element: words a, b, c, d and the display code record (its code journalled, 0 for
// none). The stand-in opens element d for drawing when d is a live element of the current model.
void v2sco3(int* a, int* b, int* c, int* d, CodeVisu* codeVisu);
// The display code of the drawing: mode and code.
void tcvcor3(int* mode, int* code);
// Opens a legacy symbol for drawing: element, identifiers (64-bit, journalled by the first), parameter, flag.
void tcvstc(int* element, long long* identifiers, int* parameter, int* flag);
// Writes a real into an element word: a, b, c, d, e, f, g, the value (journalled) and an error output (0).
void tcgmrf(int* a, int* b, int* c, int* d, int* e, int* f, int* g, double* value, int* err);

// What the session's mirroring holds (tcvsmr).
struct KyrLgcMirroring {
    int on = 0;
    double first[4] = {0, 0, 0, 0};
    double second[4] = {0, 0, 0, 0};
    double third[2] = {0, 0};
};
const KyrLgcMirroring& KyrLgcCurrentMirroring();
