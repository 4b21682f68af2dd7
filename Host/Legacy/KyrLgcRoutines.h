// The legacy drafting library: six-letter routines working on the elements of the current legacy model.
// Every argument is passed by pointer in the listed order; character lengths come last. An integer error
// output is 0 on success (a test may script another value per routine). Each call is journalled.
#pragma once
#include "KyrLgcCurveRoutines.h"
#include "KyrLgcDimBlocks.h"

// Elements.
void tcbinl();
void rececc(int* element, int* flag);
void giucnz(int* element, int* text, int* err);
void tcbcx01(int* mode, int* one, int* element);
void tcbect(int* err);
// Creates a dimension element from the blocks; curve1 (curveCount doubles, at most KyrLgcCurveRecordMax kept;
// none kept without a count) and curve2 (three doubles) are its curve record and information.
void tczcot(LgcDimHead* head, LgcDimSel* sel, LgcDimVal* val, LgcDimGeo* geo, LgcDimVisu* visu, int* curveFlag,
            const double* curve1, const double* curve2, int* further, int* newElement, const int* curveCount = nullptr);

// Reads.
void tcglty(int* element, int* out1, int* out2, int* kind, int* subKind, int* out6, int* err);
void tcglgg(int* element, int* kind, int* count, int line[2], int selected[2], double first[4], double alternative[4],
            double end[4], int choice[2], int* err);
void tcglct(int* element, int* lineKind, double a[2], double b[2], double c[2], int* err);
void tcglcl(int* element, int* three, double a[2], double b[2], double c[2], void* area1, unsigned char* flag,
            void* area2, int* err);
void tcglgk(int* element, int* one, int* k, int* err);
void tcbglf(int* element, int* t, int* err);
void tcglgv(int* element, int* n, int k[2], int x[2], int y[2], double d[2], int z[2], double d2[2], int w[2],
            int* err);
void tcglvr2(int* element, void* area1, int* zero, void* area2, int* err);
// Areas: LgcDimHead, LgcDimSel, LgcDimVal, LgcDimReadGeo (at least 260 bytes), and two integers (the selection
// words 6 and 7).
void tczrdi(int* element, void* area1, void* area2, void* area3, void* area4, void* area5);
void tcbrte(int* element, const char* name, int* elementType, int* count, void* values, int* one, int* err,
            int* nameLength, int* byteSize);
void tcbrue(int* element, const char* name, int* elementType, int* one, int* index, void* value, int* err,
            int nameLength, int size);
void tcbppv(int* element, double point[2], void* area, double projected[2], double direction[2], int* err);
void tcvapi(int* element, double origin[2], double directions[6], double* along, double* across, int* mode, int* sense,
            char bytes[8], int* textKind, char* keyword1, char* keyword2, int* value1, int* value2, int* err,
            int length1, int length2);

// Writes.
void tcgmgv(int* element, int* n, int k[2], int x[2], int y[2], double d[2], int z[2], double d2[2], int w[2],
            int* err);
void tcgmbl(int* element, int* side, int* count, double* values, int* err);
void tcgmci(int* element, int* mode, int* value, int* err);
void tcgmcf(int* element, int* line, int* mode, int* zero);
void tcgmss(int* element, int* line, int* value, int* zero, double* a, double* b, int* two, int* err);
void tcgmlc(int* element, int* head, int* selectionA, double point1[2], int* selectionB, double point2[2],
            double point3[2], int* err);
void tcgmli(int* textElement, int* index, int* a, int* b, int* c, int* d, int* e, int* byteCount, const char* bytes,
            int* f, int* err, int capacity);
// fields: element count, total size, kind, element index and code, as consecutive integers.
void tcgmty(int* element, int* mode, const char* keyword, const int* elementType, const int* fields, const int* values,
            int* err, int keywordLength);
void tcgmvc(int* element, int* three, double* angle, int* a, int* b, int* err);
void tcgmvp(int* element, int* mode, double offsets[2], const char* keyword1, const char* keyword2, int values[2],
            int* index, int* err, int* length1, int* length2);
void tcgucf(int* element, int* value, int* err);
// Reads the value side tcgucf last wrote (0 until it writes one).
void tcglucf(int* element, int* value, int* err);
void gyumod(int* one, int* element, const char* label, int* zero, int* err, int labelLength);
void tcgte2(int* element, int* one, int* err);
void tcgte3(int* element, int* err);

// Visualisation of one element, between tcvisu and tcvend.
void tcvisu(int* element, int* err);
void tcvgen(double points[8]);
void tcvmid(double mid1[2], double mid2[2]);
void tcvptn(double points[180], int* count, int codes[90], void* area24, int* err);
void tcvend(int* err);
void gygenc(void* area8, int* element, double points[8], void* area4);
void tcvcor(float* scale, float* factor, float matrix[15], double pair[2], int window[6], unsigned char* flag1,
            unsigned char* flag2);
void tcvcol(float* scale, float* factor, float matrix[15], double pair[2], int window[6], unsigned char* flag1,
            unsigned char* flag2);
void angfen(float* angle, float* other);
// The model of the display context and its mirror part: tcvco4(model, 0, 0), then tcvco3(2, flag, twelve doubles:
// a 3x3 matrix row by row and three more values). Both are journalled and kept as the mirror context of the
// session's snapshot (tcvco3 only for kind 2).
void tcvco4(int* model, int* a, int* b);
void tcvco3(int* kind, int* flag, double values[12]);

// Selection ids: tcvcoj gives the id of a sub-element, tcvakg splits one
// (id = main * 1000000 + sub * 10000 + nucot * 100 + numer; an id of 0 or less splits to zeros).
void tcvcoj(int* type, int* index, int* id);
void tcvakg(int* one, int* two, int* id, int* main, int* sub, int* nucot, int* numer, int* err);

// Bytes of visualisation points that tcvptn fills at most.
constexpr int KyrLgcVisuPointCapacity = 90;
