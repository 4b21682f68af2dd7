// The legacy drafting library's readers of what a visualised dimension element shows (tcvanl, tcvayi, tcvayg,
// tcvadk, tcvalg and the sub-text form of tcvaxg): its end symbols, the elements of its dimension line, its other
// elements (extension-line segments by leg, secondary part, leader) and its sub-texts. Each reads the element
// opened by tcvisu and named by its first argument; every argument is passed by pointer and each call is
// journalled with its inputs.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KyrHostSession.h"
#include "KyrLgcDrawing.h"

// One drawn element: kind (a symbol's segment kind, a line element's kind, or an other element's first
// integer, its leg), form (a line element's form, or an other element's second integer) and three points
// A, B, C as six numbers.
struct KyrLgcGraphicPiece {
    int kind = 1;
    int form = 1;
    double points[6] = {0, 0, 0, 0, 0, 0};
    // The piece from A to B (C at the origin).
    static KyrLgcGraphicPiece Segment(int kind, int form, double ax, double ay, double bx, double by) {
        KyrLgcGraphicPiece piece;
        piece.kind = kind;
        piece.form = form;
        piece.points[0] = ax;
        piece.points[1] = ay;
        piece.points[2] = bx;
        piece.points[3] = by;
        return piece;
    }
};

// One end symbol: the four numbers tcvayi answers (the unit direction the symbol opens to, then its tip) and
// the segments it is drawn with.
struct KyrLgcGraphicSymbol {
    double position[4] = {0, 0, 0, 0};
    std::vector<KyrLgcGraphicPiece> pieces;
};

// One sub-text: its type, its bytes and the length tcvaxg answers: the number of bytes unless scripted set,
// then length as it stands (a script may answer another length than the bytes it holds, negative too).
struct KyrLgcGraphicText {
    int type = 1;
    std::string bytes;
    int length = 0;
    bool scripted = false;
    int Length() const { return scripted ? length : static_cast<int>(bytes.size()); }
};

struct KyrLgcGraphic {
    std::vector<KyrLgcGraphicSymbol> symbols;
    std::vector<KyrLgcGraphicPiece> lines;   // the dimension line and its secondary part or leader
    std::vector<KyrLgcGraphicPiece> others;  // extension-line segments (kind = leg 1 or 2)
    std::vector<KyrLgcGraphicText> texts;

    // What a drawing shows (Host/README.md, "what a dimension shows").
    static KyrLgcGraphic OfDrawing(const KyrLgcDrawing& drawing);
};

struct KyrLgcGraphicState : KyrSessionState {
    static KyrLgcGraphicState& Get() { return KyrHostSession::State<KyrLgcGraphicState>(); }
    // Scripted graphics by (model number, element number); made empty on first use.
    std::map<std::pair<int, int>, KyrLgcGraphic> scripted;
    KyrLgcGraphic& Script(int element);
    // The graphic last derived, for the element it was derived for (0 when none).
    int derivedFor = 0;
    int derivedModel = 0;
    KyrLgcGraphic derived;
};

// Counts: the 2nd argument gets the number of sub-texts, the 3rd of other elements, the 4th of line elements,
// the 5th of symbols; the 6th to 9th get 0.
void tcvanl(int* context, int* texts, int* others, int* lines, int* symbols, int* a6, int* a7, int* a8, int* a9,
            int* err);
// Symbol i: the 3rd to 7th and 10th, 11th arguments get 0, the 8th its four numbers, the 9th its count of
// segments. An index outside the symbols answers error 1 and leaves the outputs.
void tcvayi(int* context, int* i, int* a3, int* a4, int* a5, int* a6, int* a7, double position[4], int* count, int* a10,
            int* a11, int* err);
// Segment j of symbol i: its kind and points.
void tcvayg(int* context, int* i, int* j, int* kind, double points[6], int* err);
// Line element j: its kind, three outputs (0), its form and points.
void tcvadk(int* context, int* j, int* kind, int* a4, int* a5, int* a6, int* form, double points[6], int* err);
// Other element j: its first integer (the leg), three outputs (0), its second integer and points.
void tcvalg(int* context, int* j, int* first, int* a4, int* a5, int* a6, int* second, double points[6], int* err);
// Sub-text i: a one-character flag (blank), its type, its length, at most 133 of its bytes (unterminated),
// eight further outputs (an 8-character font name, blank padded, then seven integers, 0) and the error output;
// then the lengths of the three character arguments (1, 133, 8). An index outside the sub-texts answers error 1.
void tcvaxg(int* context, int* i, char* flag, int* type, int* length, char* text, char* font, int* b2, int* b3, int* b4,
            int* b5, int* b6, int* b7, int* b8, int* err, int flagLength, int textLength, int fontLength);
