/*
 * Answers what the visualised legacy element shows, as symbols, lines, other strokes and
 * sub-texts, either scripted or derived from the element's drawing. Each tcva routine journals its
 * inputs, fetches the graphic, looks up its piece by an index from 1, and writes outputs only once
 * the lookup has succeeded. tcvanl gives the counts that bound those indexes, and tcvayi the piece
 * count for tcvayg. The derived graphic lives in the session's graphic state: each routine
 * rebuilds it except tcvaxg, which reuses the one held for the same element and model.
 */
#include "KyrLgcGraphicRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KyrLgcRoutineSupport.h"
#include "KyrLgcState.h"

namespace {
using KyrLgcRoutine::CurrentMnum;
using KyrLgcRoutine::Num;
// Every graphic routine journals first; the raise switch of the drawing state acts there, after the journal.
void Journal(const char* name, std::vector<long long> ints) {
    KyrLgcRoutine::JournalRaising(name, std::move(ints));
}

// Callers may pass null for an output they do not want; it is skipped.
void Zero(int* value) {
    if (value) *value = 0;
}

// The graphic of the element a routine names: null (error 1) unless it is the one visualised and live. A
// scripted graphic is answered as it stands; otherwise the one derived from the element's drawing, kept while
// the sub-texts of the same element are read (kept set), so that reading n sub-texts costs n reads.
const KyrLgcGraphic* GraphicOf(const int* context, bool kept = false) {
    KyrLgcState& legacy = KyrLgcState::Get();
    int number = Num(context);
    // The number is compared first, so a live element that is not the visualised one gives null as
    // well.
    KyrLgcElement* element = number == legacy.visualised ? KyrLgcRoutine::LiveElement(number) : nullptr;
    if (!element) return nullptr;
    KyrLgcGraphicState& state = KyrLgcGraphicState::Get();
    auto scripted = state.scripted.find({CurrentMnum(), number});
    if (scripted != state.scripted.end()) return &scripted->second;
    // The model number is compared too, because scripts and elements are told apart by model and
    // number together. With kept set, a changed drawing shows only after a call without kept has
    // rebuilt the graphic.
    if (!kept || state.derivedFor != number || state.derivedModel != CurrentMnum()) {
        KyrLgcDrawState& draw = KyrLgcDrawState::Get();
        auto drawing = draw.scripted.find({CurrentMnum(), number});
        // A scripted drawing wins over the dimension's content. Any other element without one gets
        // an empty graphic, not null: tcvanl then counts zeros, and an indexed read answers error
        // 1.
        if (drawing != draw.scripted.end())
            state.derived = KyrLgcGraphic::OfDrawing(drawing->second);
        else if (element->IsDimension())
            state.derived = KyrLgcGraphic::OfDrawing(KyrLgcDrawing::OfDimension(*element));
        else
            state.derived = KyrLgcGraphic();
        state.derivedFor = number;
        state.derivedModel = CurrentMnum();
    }
    // Points into the session state, so the next rebuild overwrites what it refers to; use it
    // within the call only.
    return &state.derived;
}

// The error output of a routine: 1 without a graphic or for an index outside its list, else the scripted one.
bool Answer(int* err, const char* name, bool found) {
    // A scripted error does not stop the outputs: the result tells only whether the item was
    // found, so the caller goes on and fills them.
    int value = found ? KyrLgcState::Get().ErrorOf(name) : 1;
    if (err) *err = value;
    return found;
}

// The item at an index counted from 1, or null outside the list: with three items, 3 gives
// list[2], while 0 and 4 give null.
template <class T>
const T* At(const std::vector<T>& list, const int* index) {
    int i = Num(index);
    if (i < 1 || i > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i - 1)];
}

// Writes six values whatever the piece's form, so out needs room for six doubles.
void CopyPoints(double* out, const KyrLgcGraphicPiece& piece) {
    if (out) std::copy(piece.points, piece.points + 6, out);
}
}  // namespace

KyrLgcGraphic& KyrLgcGraphicState::Script(int element) {
    // Makes an empty entry on first use; from then on GraphicOf answers that script, even while
    // empty, instead of deriving a graphic.
    return scripted[{CurrentMnum(), element}];
}

KyrLgcGraphic KyrLgcGraphic::OfDrawing(const KyrLgcDrawing& drawing) {
    KyrLgcGraphic graphic;
    // Only curve sub-elements (type 2) and texts contribute; types 3 to 5 are not read.
    for (const KyrLgcDrawnSub& sub : drawing.subs[2]) {
        // The id's millions choose the list and its last two digits are kept as a number: 3000012
        // gives main 3, number 12. An id of 0 gives main 0, which no branch takes, so that
        // sub-element is left out.
        const int main = sub.id / 1000000, number = sub.id % 100;
        for (const KyrLgcDrawnComponent& c : sub.components) {
            if (main == 4 && c.kind == 1 && c.values.size() >= 6) {
                // An arrow: its tip between its two strokes, opening towards the middle of their far ends.
                KyrLgcGraphicSymbol symbol;
                const std::vector<double>& v = c.values;
                // Far ends (4, 1) and (4, -1) with the tip at (0, 0) have their middle at (4, 0):
                // n is 4 and the direction (1, 0). When the tip lies on that middle, n is 0 and
                // the direction stays zero rather than dividing by it.
                double dx = (v[0] + v[4]) / 2 - v[2], dy = (v[1] + v[5]) / 2 - v[3], n = std::hypot(dx, dy);
                symbol.position[0] = n > 0 ? dx / n : 0.0;
                symbol.position[1] = n > 0 ? dy / n : 0.0;
                symbol.position[2] = v[2];
                symbol.position[3] = v[3];
                symbol.pieces.push_back(KyrLgcGraphicPiece::Segment(1, 1, v[0], v[1], v[2], v[3]));
                symbol.pieces.push_back(KyrLgcGraphicPiece::Segment(1, 1, v[2], v[3], v[4], v[5]));
                graphic.symbols.push_back(symbol);
            } else if (main == 2 && c.kind == 1 && c.values.size() >= 4) {
                // Neighbouring points share an end: six values give two segments, at k = 0 and 2.
                // An odd value left over is ignored.
                for (size_t k = 0; k + 3 < c.values.size(); k += 2)
                    graphic.lines.push_back(KyrLgcGraphicPiece::Segment(1, 1, c.values[k], c.values[k + 1],
                                                                        c.values[k + 2], c.values[k + 3]));
            } else if (main == 2 && c.kind == 2 && c.values.size() >= 5) {
                // An arc: from its start to its end point about its centre.
                const std::vector<double>& v = c.values;
                // Centre (10, 0), radius 5 and angles 0 to pi/2 run from (15, 0) to (10, 5). The
                // centre fills the last two of the six values; the radius is not stored, being the
                // distance from centre to start.
                KyrLgcGraphicPiece arc =
                    KyrLgcGraphicPiece::Segment(1, 2, v[0] + v[2] * std::cos(v[3]), v[1] + v[2] * std::sin(v[3]),
                                                v[0] + v[2] * std::cos(v[4]), v[1] + v[2] * std::sin(v[4]));
                arc.points[4] = v[0];
                arc.points[5] = v[1];
                graphic.lines.push_back(arc);
            } else if (main == 3 && c.kind == 1 && c.values.size() >= 4) {
                // Split like the lines, but each segment carries the id's last two digits where a
                // line carries 1.
                for (size_t k = 0; k + 3 < c.values.size(); k += 2)
                    graphic.others.push_back(KyrLgcGraphicPiece::Segment(number, 1, c.values[k], c.values[k + 1],
                                                                         c.values[k + 2], c.values[k + 3]));
            }
        }
    }
    // Only the bytes are taken over; the drawn text's position, font and scripted length are not.
    for (const KyrLgcDrawnText& text : drawing.texts) graphic.texts.push_back({1, text.bytes, 0, false});
    return graphic;
}

void tcvanl(int* context, int* texts, int* others, int* lines, int* symbols, int* a6, int* a7, int* a8, int* a9,
            int* err) {
    Journal("tcvanl", {Num(context)});
    const KyrLgcGraphic* graphic = GraphicOf(context);
    if (!Answer(err, "tcvanl", graphic != nullptr)) return;
    if (texts) *texts = static_cast<int>(graphic->texts.size());
    if (others) *others = static_cast<int>(graphic->others.size());
    if (lines) *lines = static_cast<int>(graphic->lines.size());
    if (symbols) *symbols = static_cast<int>(graphic->symbols.size());
    for (int* unused : {a6, a7, a8, a9}) Zero(unused);
}

void tcvayi(int* context, int* i, int* a3, int* a4, int* a5, int* a6, int* a7, double position[4], int* count, int* a10,
            int* a11, int* err) {
    Journal("tcvayi", {Num(context), Num(i)});
    const KyrLgcGraphic* graphic = GraphicOf(context);
    const KyrLgcGraphicSymbol* symbol = graphic ? At(graphic->symbols, i) : nullptr;
    if (!Answer(err, "tcvayi", symbol != nullptr)) return;
    for (int* unused : {a3, a4, a5, a6, a7, a10, a11}) Zero(unused);
    // For a derived arrow these are the unit direction, then the tip.
    if (position) std::copy(symbol->position, symbol->position + 4, position);
    if (count) *count = static_cast<int>(symbol->pieces.size());
}

void tcvayg(int* context, int* i, int* j, int* kind, double points[6], int* err) {
    Journal("tcvayg", {Num(context), Num(i), Num(j)});
    const KyrLgcGraphic* graphic = GraphicOf(context);
    const KyrLgcGraphicSymbol* symbol = graphic ? At(graphic->symbols, i) : nullptr;
    const KyrLgcGraphicPiece* piece = symbol ? At(symbol->pieces, j) : nullptr;
    if (!Answer(err, "tcvayg", piece != nullptr)) return;
    if (kind) *kind = piece->kind;
    CopyPoints(points, *piece);
}

void tcvadk(int* context, int* j, int* kind, int* a4, int* a5, int* a6, int* form, double points[6], int* err) {
    Journal("tcvadk", {Num(context), Num(j)});
    const KyrLgcGraphic* graphic = GraphicOf(context);
    const KyrLgcGraphicPiece* piece = graphic ? At(graphic->lines, j) : nullptr;
    if (!Answer(err, "tcvadk", piece != nullptr)) return;
    for (int* unused : {a4, a5, a6}) Zero(unused);
    if (kind) *kind = piece->kind;
    if (form) *form = piece->form;
    CopyPoints(points, *piece);
}

void tcvalg(int* context, int* j, int* first, int* a4, int* a5, int* a6, int* second, double points[6], int* err) {
    Journal("tcvalg", {Num(context), Num(j)});
    const KyrLgcGraphic* graphic = GraphicOf(context);
    const KyrLgcGraphicPiece* piece = graphic ? At(graphic->others, j) : nullptr;
    if (!Answer(err, "tcvalg", piece != nullptr)) return;
    for (int* unused : {a4, a5, a6}) Zero(unused);
    // The piece's kind, which for a derived stroke comes from its sub-element's id, goes to first
    // and its form to second.
    if (first) *first = piece->kind;
    if (second) *second = piece->form;
    CopyPoints(points, *piece);
}

void tcvaxg(int* context, int* i, char* flag, int* type, int* length, char* text, char* font, int* b2, int* b3, int* b4,
            int* b5, int* b6, int* b7, int* b8, int* err, int flagLength, int textLength, int fontLength) {
    Journal("tcvaxg", {Num(context), Num(i), flagLength, textLength, fontLength});
    // Reuses the derived graphic, so reading the sub-texts one after another does not derive the
    // whole drawing again each time.
    const KyrLgcGraphic* graphic = GraphicOf(context, true);
    const KyrLgcGraphicText* sub = graphic ? At(graphic->texts, i) : nullptr;
    if (!Answer(err, "tcvaxg", sub != nullptr)) return;
    if (flag && flagLength > 0) *flag = ' ';
    if (type) *type = sub->type;
    if (length) *length = sub->Length();
    // Cut to the caller's capacity, with no terminator and no padding; length above still receives
    // the sub-text's own length, so a caller must not read beyond textLength.
    if (text && textLength > 0)
        std::memcpy(text, sub->bytes.data(), std::min(sub->bytes.size(), static_cast<size_t>(textLength)));
    if (font && fontLength > 0) std::memset(font, ' ', static_cast<size_t>(fontLength));
    for (int* unused : {b2, b3, b4, b5, b6, b7, b8}) Zero(unused);
}
