/*
 * Builds a plain drawing of a dimension or text element and answers the legacy queries about it.
 * v2sco1 picks a scripted drawing or builds one from the element and stores it as the current
 * drawing; the tcvco routines then read that drawing by 1-based numbers until v2sco4 empties it.
 * Type 1 stands for texts and types 2 to 5 for the lists of sub-elements. The routines share the
 * one drawing state, so the queries about a drawing must come between its opening and its closing.
 * Lookups of display codes, thicknesses, colours and fonts work without an open drawing.
 */
#include "KyrLgcDrawRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "KyrError.h"
#include "KyrFont.h"
#include "KyrGetMMThickness.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcRoutineSupport.h"
#include "KyrLgcState.h"

namespace {
KyrLgcDrawState& D() {
    return KyrLgcDrawState::Get();
}

using KyrLgcRoutine::CurrentMnum;
using KyrLgcRoutine::Num;
// Every drawing routine journals first; the raise switch of the drawing state acts there, after the journal.
void Journal(const char* name, std::vector<long long> ints, std::vector<double> reals = {}) {
    // Called before a routine writes its outputs, so whatever is raised here comes while the
    // caller's arguments are still unchanged.
    KyrLgcRoutine::JournalRaising(name, std::move(ints), std::move(reals));
}

// Turns the 1-based type, index and component numbers into a pointer inside the current drawing,
// or null when one is out of range. The pointer must not be kept past the next v2sco1 or v2sco4,
// which replace that drawing.
const KyrLgcDrawnComponent* Component(int type, int index, int component) {
    const KyrLgcDrawnSub* sub = D().current.Sub(type, index);
    if (!sub || component < 1 || component > static_cast<int>(sub->components.size())) return nullptr;
    return &sub->components[static_cast<size_t>(component - 1)];
}
}  // namespace

// ---- the drawing --------------------------------------------------------------------------------------------

const KyrLgcDrawnSub* KyrLgcDrawing::Sub(int type, int index) const {
    // The type is tested first because it indexes subs directly; the valid numbers of a list with
    // three entries are 1 to 3.
    if (type < 2 || type > 5 || index < 1 || index > static_cast<int>(subs[type].size())) return nullptr;
    return &subs[type][static_cast<size_t>(index - 1)];
}

const KyrLgcDrawnText* KyrLgcDrawing::Text(int index) const {
    if (index < 1 || index > static_cast<int>(texts.size())) return nullptr;
    return &texts[static_cast<size_t>(index - 1)];
}

// A type outside 2 to 5 is pulled to the nearest bound, so 1 lands in list 2 and 9 in list 5.
// OfDimension finishes filling each sub before adding the next of the same type, so no reference
// is used after its list has grown.
KyrLgcDrawnSub& KyrLgcDrawing::Add(int type) {
    return subs[std::clamp(type, 2, 5)].emplace_back();
}

namespace {
// Length and half-opening of the open arrow drawn at an end of a dimension line.
constexpr double ArrowLength = 3.0;
constexpr double ArrowHalfAngle = 15.0 * 3.14159265358979323846 / 180.0;

KyrLgcPoint Along(const KyrLgcPoint& p, double ux, double uy, double length) {
    return {p[0] + length * ux, p[1] + length * uy};
}

// The open arrow at a tip, its two strokes opening towards direction (ux, uy) (a unit vector).
KyrLgcDrawnComponent OpenArrow(const KyrLgcPoint& tip, double ux, double uy) {
    // Turns the direction by plus and minus the half angle. For a tip at (0, 0) opening towards
    // (1, 0), the stroke ends are about (2.90, 0.78) and (2.90, -0.78).
    double c = std::cos(ArrowHalfAngle), s = std::sin(ArrowHalfAngle);
    KyrLgcPoint left = Along(tip, c * ux - s * uy, s * ux + c * uy, ArrowLength);
    KyrLgcPoint right = Along(tip, c * ux + s * uy, -s * ux + c * uy, ArrowLength);
    // One polyline of three points, left, tip, right, so both strokes form a single component.
    return {1, {left[0], left[1], tip[0], tip[1], right[0], right[1]}};
}

// How far beyond the end of its side (the second unless the side is 1) the value of a straight line stands,
// measured along the line from a to b of length n: 0 when the value frame was never written or the value
// stands before that end.
double ValueReach(const KyrLgcElement& e, const KyrLgcPoint& a, double ux, double uy, double n, int side) {
    const KyrLgcValueData& v = e.value;
    // A first direction of zero length is the sign that the frame was never written.
    if (std::hypot(v.directions[0], v.directions[1]) <= 0.0) return 0.0;
    const double x = v.origin[0] + v.along * v.directions[0] + v.across * v.directions[2];
    const double y = v.origin[1] + v.along * v.directions[1] + v.across * v.directions[3];
    // Projects the value's position on the line, as a distance from a; this holds only because
    // (ux, uy) is a unit vector.
    const double t = (x - a[0]) * ux + (y - a[1]) * uy;
    // On a line of length 10 with the value at t = 14, the second side reaches 4, while side 1
    // gives -14 and so answers 0.
    const double reach = side == 1 ? -t : t - n;
    return std::isfinite(reach) && reach > 0.0 ? reach : 0.0;
}

// The value blanking and overrun of a side, as tcgmbl wrote them (first and second value), else 0.
double SideValue(const KyrLgcElement& e, int side, size_t which) {
    // The side is 0 or 1 here, unlike the side word of the header, where 1 names the first end.
    const std::vector<double>& values = e.blanking[side];
    return values.size() > which ? values[which] : 0.0;
}

// The text drawn in a legacy box: at the left-middle point of the box, the height of one of the text's lines,
// the box's angle in degrees (id main 1, number 1).
KyrLgcDrawnText BoxText(const KyrLgcPoint box[4], const KyrLgcElement& text) {
    // The corners run round the box: 0 to 1 is the width edge and 0 to 3 the height edge.
    double vx = box[3][0] - box[0][0], vy = box[3][1] - box[0][1];
    double ux = box[1][0] - box[0][0], uy = box[1][1] - box[0][1];
    double height = std::hypot(vx, vy), width = std::hypot(ux, uy);
    // Each line break adds a line, so a box 10 high holding two lines gives a text height of 5.
    int lines = 1;
    for (char ch : text.JoinedText()) lines += ch == '\n';
    KyrLgcDrawnText value;
    value.id = 1000001;
    value.position[0] = static_cast<float>((box[0][0] + box[3][0]) / 2);
    value.position[1] = static_cast<float>((box[0][1] + box[3][1]) / 2);
    value.height = static_cast<float>(height / lines);
    // A box without width has no direction of its own, so the height edge turned back by 90
    // degrees stands in; a box with neither edge gets angle 0.
    double angle =
        width > 0 ? std::atan2(uy, ux) : (height > 0 ? std::atan2(vy, vx) - 3.14159265358979323846 / 2 : 0.0);
    value.angle = static_cast<float>(angle * 180.0 / 3.14159265358979323846);
    value.bytes = text.JoinedText();
    return value;
}
}  // namespace

// Uses the text's own box for both the drawn text and the text block that tcvcop returns, stored
// as x and y corner by corner.
KyrLgcDrawing KyrLgcDrawing::OfText(const KyrLgcElement& text) {
    KyrLgcDrawing drawing;
    KyrLgcPoint box[4];
    KyrLgcElementBox(text, box);
    drawing.texts.push_back(BoxText(box, text));
    for (int i = 0; i < 4; ++i) {
        drawing.textBlock[2 * i] = static_cast<float>(box[i][0]);
        drawing.textBlock[2 * i + 1] = static_cast<float>(box[i][1]);
    }
    return drawing;
}

// Adds the dimension line first, then the extension lines, the arrows, and last the value text
// with its mask and anchor. That order fixes the 1-based index by which the queries find each
// sub-element of type 2, so moving a step renumbers what callers see.
KyrLgcDrawing KyrLgcDrawing::OfDimension(const KyrLgcElement& e) {
    KyrLgcDrawing drawing;
    const KyrLgcPoint& a = e.lineA;
    const KyrLgcPoint& b = e.lineB;
    // The dimension line, and at each end the unit direction into the line (for the arrows).
    KyrLgcDrawnSub& line = drawing.Add(2);
    // Ids are a main number times 1000000 plus a running number: main 2 for the dimension line, 3
    // for the extension lines and 4 for the arrows.
    line.id = 2000001;
    // Still of full length here; the loop after the line is built brings these to unit length, for
    // the straight and the arc case alike.
    double into[2][2] = {{b[0] - a[0], b[1] - a[1]}, {a[0] - b[0], a[1] - b[1]}};
    if (e.lineKind == 2) {
        const KyrLgcPoint& c = e.lineC;
        double radius = std::hypot(a[0] - c[0], a[1] - c[1]);
        double start = std::atan2(a[1] - c[1], a[0] - c[0]);
        double end = std::atan2(b[1] - c[1], b[0] - c[0]);
        // Keeps the end angle from falling below the start. A start at 170 degrees and an end at
        // -170 degrees become 170 and 190, an arc of 20 degrees rather than one running backwards.
        if (end < start) end += 2.0 * 3.14159265358979323846;
        line.components.push_back({2, {c[0], c[1], radius, start, end}});
        // The tangents at the two ends: counter-clockwise at a and clockwise at b, so both point
        // into the arc. With the centre at the origin and a at (5, 0), the first is (0, 5).
        into[0][0] = -(a[1] - c[1]);
        into[0][1] = a[0] - c[0];
        into[1][0] = b[1] - c[1];
        into[1][1] = -(b[0] - c[0]);
    } else {
        // The overrun tcgmvc wrote prolongs the line beyond the end of its side (the second unless it says 1).
        // Without one, the line reaches its value where the value stands beyond the end of the side the
        // header gives: the secondary part of an element made anew for a value dragged out.
        KyrLgcPoint from = a, to = b;
        double n = std::hypot(b[0] - a[0], b[1] - a[1]);
        // Points that coincide give no direction to prolong along, so the line keeps its two ends.
        if (n > 0) {
            double ux = (b[0] - a[0]) / n, uy = (b[1] - a[1]) / n;
            double overrun = e.vcAngle;
            int side = e.vc[1];
            // The side is replaced together with the overrun, since the side written by tcgmvc
            // belongs only to its own overrun. Without blocks the side is 0, which counts as the
            // second.
            if (overrun <= 0) {
                side = e.hasBlocks ? KyrLgcWord(e.blocks.head.words, KyrLgcHeadSide) : 0;
                overrun = ValueReach(e, a, ux, uy, n, side);
            }
            if (overrun > 0) {
                // For a line from (0, 0) to (10, 0) and an overrun of 4, side 1 starts it at (-4,
                // 0) and any other side ends it at (14, 0). Only the drawn line moves: the arrows
                // and the anchor still use a and b.
                if (side == 1)
                    from = {a[0] - overrun * ux, a[1] - overrun * uy};
                else
                    to = {b[0] + overrun * ux, b[1] + overrun * uy};
            }
        }
        line.components.push_back({1, {from[0], from[1], to[0], to[1]}});
    }
    for (auto& d : into) {
        double n = std::hypot(d[0], d[1]);
        // A zero vector stays zero, and the arrow built from it collapses into its tip instead of
        // dividing by zero.
        if (n > 0) {
            d[0] /= n;
            d[1] /= n;
        }
    }

    // The extension lines drawn: from the start moved by the blanking to the end plus the overrun.
    int sides = std::clamp(e.sideCount, 0, 2);
    for (int k = 0; k < sides; ++k) {
        const KyrLgcSide& side = e.sides[k];
        // A visibility word of 2 leaves this side out; the other side keeps its own id, since ids
        // follow k and not the number drawn.
        if (e.hasBlocks && KyrLgcWord(e.blocks.sel.words, k == 0 ? KyrLgcSelLeftVisu : KyrLgcSelRightVisu) == 2)
            continue;
        KyrLgcPoint from = side.choice == 1 ? side.first : side.alternative;
        double ux = side.end[0] - from[0], uy = side.end[1] - from[1];
        double length = std::hypot(ux, uy);
        // A side whose start and end coincide has no direction, so it is left out before the
        // division.
        if (length <= 0.0) continue;
        ux /= length;
        uy /= length;
        // The gap at the start and the overrun beyond the dimension line tcgmgv wrote for the side's line, when
        // it wrote them (its flags 1); else the blanking and overrun tcgmbl wrote.
        const KyrLgcGaps& g = e.gaps;
        // The gap entries name their line and may stand in another order than the sides. If the
        // second entry names this side's line, i is 1 even for k = 0; when neither entry matches,
        // the side's own position is used.
        const int i = g.k[0] == side.line ? 0 : g.k[1] == side.line ? 1 : k;
        double gap = SideValue(e, k, 0), overrun = SideValue(e, k, 1);
        // Gap and overrun are replaced independently, each by its own flag, so one may come from
        // tcgmgv while the other stays with tcgmbl. A value that is not finite is ignored as if
        // never written.
        if (g.y[i] == 1 && std::isfinite(g.d[i])) gap = g.d[i];
        if (g.z[i] == 1 && std::isfinite(g.d2[i])) overrun = g.d2[i];
        // The overrun is measured from the side's end, not from the moved start. A side from (0,
        // 0) to (0, 20) with gap 1 and overrun 2 is drawn from (0, 1) to (0, 22).
        KyrLgcPoint start = Along(from, ux, uy, gap);
        KyrLgcPoint end = Along(side.end, ux, uy, overrun);
        KyrLgcDrawnSub& extension = drawing.Add(2);
        extension.id = 3000000 + k + 1;
        extension.components.push_back({1, {start[0], start[1], end[0], end[1]}});
    }

    // An open arrow per end symbol not 0: the symbol tcgmss last wrote for the side's line, else the creation's.
    // A one-sided dimension (a radius kind: 5 to 8, 23, 24) runs from its centre, which carries none.
    const int type = e.type[0];
    const bool oneSided = (type >= 5 && type <= 8) || type == 23 || type == 24;
    for (int k = 0; k < 2; ++k) {
        if (k == 0 && oneSided) continue;
        auto written = e.lineValue.find(e.sides[k].line);
        // A written symbol of 0 wins over the creation's symbol and so removes the arrow. Any
        // other number gives the same open arrow.
        int symbol = written != e.lineValue.end() ? written->second : e.symbols[k];
        if (symbol == 0) continue;
        KyrLgcDrawnSub& arrow = drawing.Add(2);
        arrow.id = 4000000 + k + 1;
        arrow.curveFlag = 0;
        arrow.components.push_back(OpenArrow(k == 0 ? a : b, into[k][0], into[k][1]));
    }

    // The value text at the left-middle point of its legacy box, and the mask around the box.
    KyrLgcState& legacy = KyrLgcState::Get();
    // The text is looked up in the current model, so the dimension's model has to be current.
    // Without a live text there is no value text and no mask, and the text block and anchor keep
    // their initial values.
    KyrLgcElement* text = legacy.current ? legacy.current->GetElement(e.textElement) : nullptr;
    if (text && text->alive) {
        KyrLgcPoint box[4];
        // The box comes from the dimension, while the characters come from its text element.
        KyrLgcElementBox(e, box);
        double vx = box[3][0] - box[0][0], vy = box[3][1] - box[0][1];
        double ux = box[1][0] - box[0][0], uy = box[1][1] - box[0][1];
        double height = std::hypot(vx, vy), width = std::hypot(ux, uy);
        drawing.texts.push_back(BoxText(box, *text));
        for (int i = 0; i < 4; ++i) {
            drawing.textBlock[2 * i] = static_cast<float>(box[i][0]);
            drawing.textBlock[2 * i + 1] = static_cast<float>(box[i][1]);
        }

        // The box grown by a quarter of its height on every side.
        double grow = height / 4;
        // These factors turn each edge vector into a step of length grow. A box 20 wide and 8 high
        // grows by 2, with factors 0.1 and 0.25, so corner (0, 0) moves to (-2, -2) and corner
        // (20, 8) to (22, 10).
        double au = width > 0 ? grow / width : 0.0, av = height > 0 ? grow / height : 0.0;
        // One row per corner, in the order of the box, giving the outward way along the width and
        // the height edge.
        double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        KyrLgcDrawnSub& mask = drawing.Add(4);
        mask.id = 1000001;
        mask.curveFlag = 0;
        mask.filled = 0;
        mask.contour = 0;
        KyrLgcDrawnComponent outline{1, {}};
        // The fifth pass repeats the first corner to close the outline, which makes ten values.
        for (int i = 0; i <= 4; ++i) {
            const double* sign = signs[i % 4];
            const KyrLgcPoint& corner = box[i % 4];
            outline.values.push_back(corner[0] + sign[0] * au * ux + sign[1] * av * vx);
            outline.values.push_back(corner[1] + sign[0] * au * uy + sign[1] * av * vy);
        }
        mask.components.push_back(outline);

        // The anchor of the value on the dimension line: the box centre projected onto it.
        double cx = (box[0][0] + box[2][0]) / 2, cy = (box[0][1] + box[2][1]) / 2;
        if (e.lineKind == 2) {
            const KyrLgcPoint& c = e.lineC;
            double radius = std::hypot(a[0] - c[0], a[1] - c[1]), d = std::hypot(cx - c[0], cy - c[1]);
            // Moves the box centre along its radius onto the circle. A centre that falls on the
            // circle's own centre has no radius to follow, so a is taken.
            drawing.anchor[0] = d > 0 ? c[0] + radius * (cx - c[0]) / d : a[0];
            drawing.anchor[1] = d > 0 ? c[1] + radius * (cy - c[1]) / d : a[1];
        } else {
            double dx = b[0] - a[0], dy = b[1] - a[1], n2 = dx * dx + dy * dy;
            // The parameter is not limited to the segment: on a line from (0, 0) to (10, 0), a box
            // centre at (14, 3) gives t = 1.4 and the anchor (14, 0), under a value dragged out.
            double t = n2 > 0 ? ((cx - a[0]) * dx + (cy - a[1]) * dy) / n2 : 0.0;
            drawing.anchor[0] = a[0] + t * dx;
            drawing.anchor[1] = a[1] + t * dy;
        }
    }
    return drawing;
}

// Creates an empty drawing when none is scripted for the element in the current model. Even that
// empty entry replaces the drawing v2sco1 would build, so the call alone changes what is shown.
KyrLgcDrawing& KyrLgcDrawState::Script(int element) {
    return scripted[{CurrentMnum(), element}];
}

// ---- opening and closing ------------------------------------------------------------------------------------

void v2sco1(int* element, int* word, int* codeVisu, int* flag1, int* count, int* flag2) {
    Journal("v2sco1", {Num(element), Num(word), Num(codeVisu), Num(flag1), Num(count), Num(flag2)});
    KyrLgcDrawState& state = D();
    int number = Num(element);
    auto scripted = state.scripted.find({CurrentMnum(), number});
    if (scripted != state.scripted.end()) {
        // A copy, so a script changed while its element is open takes effect only at the next
        // opening.
        state.current = scripted->second;
    } else {
        KyrvaModel* model = KyrLgcState::Get().current;
        KyrLgcElement* found = model && number > 0 ? model->GetElement(number) : nullptr;
        if (found && found->alive && found->IsDimension())
            state.current = KyrLgcDrawing::OfDimension(*found);
        else if (found && found->alive && found->IsText())
            state.current = KyrLgcDrawing::OfText(*found);
        else
            state.current = KyrLgcDrawing();
    }
    // Set even when no element was found; the number then goes with an empty drawing.
    state.open = number;
    if (codeVisu) *codeVisu = state.current.codeVisu;
    KyrvaModel* current = KyrLgcState::Get().current;
    KyrLgcElement* system = current && number > 0 ? current->GetElement(number) : nullptr;
    // For other elements the caller's count and word are left as they came in.
    if (system && system->alive && system->IsDimSystem()) {
        // A dimension system: its declared sub-element count and the word of its sub-elements.
        if (count) *count = system->systemCount;
        if (word) *word = system->systemWord;
    }
}

void v2sco4() {
    // Journalled before the reset, so that the record holds the number being closed.
    Journal("v2sco4", {D().open});
    D().open = 0;
    D().current = KyrLgcDrawing();
}

// ---- sub-elements -------------------------------------------------------------------------------------------

void tcvcod(int* type, int* count) {
    Journal("tcvcod", {Num(type)});
    if (!count) return;
    // The type is copied before count is written, so the answer rests on the value that came in.
    int t = Num(type);
    const KyrLgcDrawing& drawing = D().current;
    if (t == 1)
        *count = static_cast<int>(drawing.texts.size());
    else if (t >= 2 && t <= 5)
        *count = static_cast<int>(drawing.subs[t].size());
    else
        *count = 0;
}

void tcvcoh(int* type, int* index, int* count) {
    Journal("tcvcoh", {Num(type), Num(index)});
    const KyrLgcDrawnSub* sub = D().current.Sub(Num(type), Num(index));
    if (count) *count = sub ? static_cast<int>(sub->components.size()) : 0;
}

// An unknown component answers kind 0 and count 0, so a caller can tell it from a stored one
// without an error output.
void tcvcog(int* type, int* index, int* component, int* kind, int* count) {
    Journal("tcvcog", {Num(type), Num(index), Num(component)});
    const KyrLgcDrawnComponent* c = Component(Num(type), Num(index), Num(component));
    if (kind) *kind = c ? c->kind : 0;
    if (count) *count = c ? c->Count() : 0;
}

// The count goes in as the room in values and comes out as the component's Written() answer. The
// copy stops at the smaller of that room and the stored size, so the count returned need not equal
// the number copied.
void tcvcoi(int* type, int* index, int* component, double* values, int* count) {
    Journal("tcvcoi", {Num(type), Num(index), Num(component), Num(count)});
    const KyrLgcDrawnComponent* c = Component(Num(type), Num(index), Num(component));
    if (!c) {
        if (count) *count = 0;
        return;
    }
    int capacity = std::max(0, Num(count));
    int filled = std::min<int>(capacity, static_cast<int>(c->values.size()));
    for (int i = 0; values && i < filled; ++i) values[i] = c->values[static_cast<size_t>(i)];
    if (count) *count = c->Written();
}

void tcvcoe(int* type, int* index, int* curveFlag) {
    Journal("tcvcoe", {Num(type), Num(index)});
    const KyrLgcDrawnSub* sub = D().current.Sub(Num(type), Num(index));
    if (curveFlag) *curveFlag = sub ? sub->curveFlag : 0;
}

void tcvcov(int* type, int* index, int* filled, int* contour) {
    Journal("tcvcov", {Num(type), Num(index)});
    const KyrLgcDrawnSub* sub = D().current.Sub(Num(type), Num(index));
    // Besides a missing sub-element, a sub marked as not answering its flags leaves both outputs
    // as the caller set them.
    if (!sub || !sub->flagsAnswered) return;
    if (filled) *filled = sub->filled;
    if (contour) *contour = sub->contour;
}

void tcvcob(int* type, int* index, float* width, int* lineType, int* word, int* flag1, int* flag2, int* colour) {
    Journal("tcvcob", {Num(type), Num(index)});
    int t = Num(type);
    // Texts live in their own list, which Sub does not reach. They carry no word or flags, so
    // those outputs are answered with 0; an unknown text or sub-element leaves every output alone.
    if (t == 1) {
        const KyrLgcDrawnText* text = D().current.Text(Num(index));
        if (!text) return;
        if (width) *width = text->width;
        if (lineType) *lineType = text->lineType;
        if (word) *word = 0;
        if (flag1) *flag1 = 0;
        if (flag2) *flag2 = 0;
        if (colour) *colour = text->colour;
        return;
    }
    const KyrLgcDrawnSub* sub = D().current.Sub(t, Num(index));
    if (!sub) return;
    if (width) *width = sub->width;
    if (lineType) *lineType = sub->lineType;
    if (word) *word = sub->word;
    if (flag1) *flag1 = sub->flag1;
    if (flag2) *flag2 = sub->flag2;
    if (colour) *colour = sub->colour;
}

// Cuts each straight span between the given points into precision steps. Mode 2 copies the points
// to out, and other modes only answer how many there are, so a caller can ask for the number first
// and then provide the room.
void tcvcos(int* mode, const double* curve, const double* data, int* precision, int* count, int* points, float* out) {
    Journal("tcvcos", {Num(mode), Num(precision), Num(count), Num(points)});
    int values = Num(count);
    // The points come from curve when given, else from data after its first three values.
    const double* pairs = curve ? curve : (data && values > 3 ? data + 3 : nullptr);
    // The count includes those three leading values even when curve is given: 9 values mean 3
    // points, and fewer than 5 mean none.
    int given = pairs ? std::max(0, (values - 3) / 2) : 0;
    int steps = std::max(1, Num(precision));
    std::vector<float> made;
    for (int span = 0; span + 1 < given; ++span)
        for (int step = 0; step < steps; ++step) {
            // The fraction never reaches 1, so the end of a span is not repeated as the start of
            // the next. Points (0, 0), (10, 0), (10, 10) with precision 2 give (0, 0), (5, 0),
            // (10, 0), (10, 5).
            double f = static_cast<double>(step) / steps;
            for (int axis = 0; axis < 2; ++axis) {
                double from = pairs[2 * span + axis], to = pairs[2 * span + 2 + axis];
                made.push_back(static_cast<float>(from + f * (to - from)));
            }
        }
    // Adds the last given point, which the spans leave out; the example above then totals 5
    // points. A single given point has no span and is answered by itself.
    if (given >= 1) {
        made.push_back(static_cast<float>(pairs[2 * given - 2]));
        made.push_back(static_cast<float>(pairs[2 * given - 1]));
    }
    int total = static_cast<int>(made.size() / 2);
    if (Num(mode) == 2 && out) {
        // Points holds the caller's room in points, and out takes two floats for each. With room
        // for 3 of 5 points, six floats are written and points still comes back as 5.
        int written = std::clamp(Num(points), 0, total);
        for (int i = 0; i < 2 * written; ++i) out[i] = made[static_cast<size_t>(i)];
    }
    if (points) *points = total;
}

void tcvcoz(int* text, float position[2], float* height, int* attribute1, int* attribute2, int* attribute3,
            int* attribute4, float* angle, float* real1, float* real2, float* characterAngle) {
    // The arguments are journalled with the values they hold on entry, before the text's values
    // overwrite them; a null one counts as 0.
    auto in = [](const float* value) { return value ? static_cast<double>(*value) : 0.0; };
    Journal("tcvcoz", {Num(text), Num(attribute1), Num(attribute2), Num(attribute3), Num(attribute4)},
            {position ? position[0] : 0.0f, position ? position[1] : 0.0f, in(height), in(angle), in(real1), in(real2),
             in(characterAngle)});
    const KyrLgcDrawnText* t = D().current.Text(Num(text));
    if (!t) return;
    if (position) {
        position[0] = t->position[0];
        position[1] = t->position[1];
    }
    if (height) *height = t->height;
    int* attributes[4] = {attribute1, attribute2, attribute3, attribute4};
    for (int i = 0; i < 4; ++i)
        if (attributes[i]) *attributes[i] = t->attributes[i];
    if (angle) *angle = t->angle;
    if (real1) *real1 = t->reals[0];
    if (real2) *real2 = t->reals[1];
    if (characterAngle) *characterAngle = t->characterAngle;
}

void tcvcof(int* text, char* fontName, int* length, char* bytes, int fontSize, int bytesSize) {
    Journal("tcvcof", {Num(text), fontSize, bytesSize});
    const KyrLgcDrawnText* t = D().current.Text(Num(text));
    if (!t) return;
    if (fontName && fontSize > 0) {
        // One place is kept for the closing zero: a size of 6 turns SSS1.font into SSS1. and the
        // terminator.
        size_t written = std::min(t->font.size(), static_cast<size_t>(fontSize - 1));
        std::copy(t->font.begin(), t->font.begin() + static_cast<std::ptrdiff_t>(written), fontName);
        fontName[written] = '\0';
    }
    if (bytes && bytesSize > 0) {
        // The text bytes may fill the whole buffer and get no closing zero, so a caller needs
        // length and its own buffer size to find their end.
        size_t written = std::min(t->bytes.size(), static_cast<size_t>(bytesSize));
        std::copy(t->bytes.begin(), t->bytes.begin() + static_cast<std::ptrdiff_t>(written), bytes);
    }
    if (length) *length = t->Length();
}

void tcvcop(float frame[8]) {
    Journal("tcvcop", {D().open});
    if (frame) std::copy(D().current.textBlock, D().current.textBlock + 8, frame);
}

void tcveli(double points[8]) {
    Journal("tcveli", {D().open});
    if (!points) return;
    const KyrLgcDrawing& drawing = D().current;
    KyrLgcPoint corners[4]{};
    // A box set in the drawing wins. Otherwise the box is worked out from the open element at the
    // time of this call, so it follows changes made since the opening, while the drawing itself
    // does not.
    if (drawing.hasBox) {
        std::copy(drawing.box, drawing.box + 4, corners);
    } else {
        KyrvaModel* model = KyrLgcState::Get().current;
        KyrLgcElement* open = model && D().open > 0 ? model->GetElement(D().open) : nullptr;
        // With nothing open, or an element no longer alive, the corners stay zero and eight zeros
        // are returned.
        if (open && open->alive) KyrLgcElementBox(*open, corners);
    }
    for (int i = 0; i < 4; ++i) {
        points[2 * i] = corners[i][0];
        points[2 * i + 1] = corners[i][1];
    }
}

void tcvacc(double point[2]) {
    Journal("tcvacc", {D().open});
    if (!point) return;
    point[0] = D().current.anchor[0];
    point[1] = D().current.anchor[1];
}

void tcvcow(int* found, float axis[6]) {
    Journal("tcvcow", {D().open});
    const KyrLgcDrawing& drawing = D().current;
    if (found) *found = drawing.hasViewAxis ? 1 : 0;
    // Without a view axis the array is left untouched, so found has to be read before axis.
    if (axis && drawing.hasViewAxis) std::copy(drawing.viewAxis, drawing.viewAxis + 6, axis);
}

void tcbgre(int values[11]) {
    Journal("tcbgre", {D().open});
    if (values) std::copy(D().current.roughness, D().current.roughness + 11, values);
}

// ---- display codes, thicknesses and colours -----------------------------------------------------------------

int lecivi(int* element) {
    Journal("lecivi", {Num(element)});
    KyrLgcDrawState& state = D();
    int number = Num(element);
    // The open drawing is asked first, since it is a copy that may differ from the script. Number
    // 0 is excluded because open is 0 when nothing is open.
    if (number == state.open && number != 0) return state.current.codeVisu;
    auto scripted = state.scripted.find({CurrentMnum(), number});
    return scripted != state.scripted.end() ? scripted->second.codeVisu : 1;
}

int velcli(int* codeVisu) {
    Journal("velcli", {Num(codeVisu)});
    // Visible, answered as 1, is the default; only codes listed as hidden give 0.
    return D().hiddenCodes.count(Num(codeVisu)) ? 0 : 1;
}

// Returns 0 with the width set, or 1 with the width untouched when there is no current model or
// the index is out of range.
int GetThickness(int* index, double* width) {
    Journal("GetThickness", {Num(index)});
    int mnum = CurrentMnum();
    int i = Num(index);
    if (mnum == 0 || i < 1) return 1;
    auto table = D().thicknesses.find(mnum);
    double answer = 0.0;
    if (table != D().thicknesses.end()) {
        // A model with its own table uses that table alone: an index past its end fails and does
        // not fall back to the general thicknesses.
        if (i > static_cast<int>(table->second.size())) return 1;
        answer = table->second[static_cast<size_t>(i - 1)];
    } else {
        if (i > KyrThicknessCount) return 1;
        answer = KyrGetMMThickness(i, 1);
    }
    if (width) *width = answer;
    return 0;
}

int GetFirstVisibleThickness(int* index) {
    Journal("GetFirstVisibleThickness", {});
    int mnum = CurrentMnum();
    if (mnum == 0) return 1;
    auto found = D().firstVisible.find(mnum);
    // A model without an entry of its own answers 2.
    if (index) *index = found != D().firstVisible.end() ? found->second : 2;
    return 0;
}

void ColorLgcToRGB(int* colour, int* red, int* green, int* blue) {
    Journal("ColorLgcToRGB", {Num(colour)});
    int n = Num(colour);
    // Numbers outside 2 to 256 leave the three outputs as they were.
    if (n < 2 || n > 256) return;
    // The named colours, then a fixed spread for the numbers after them; 256 is white.
    static const int named[][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},    {255, 255, 0},
                                   {255, 0, 255}, {0, 255, 255}, {128, 128, 128}};
    int rgb[3];
    if (n == 256) {
        rgb[0] = rgb[1] = rgb[2] = 255;
    } else if (n <= 8) {
        // The table starts at colour 2, so 2 takes its first row and 8 its seventh and last.
        std::copy(named[n - 2], named[n - 2] + 3, rgb);
    } else {
        // The remainder keeps each part within 0 to 255: colour 9 gives 77, 51, 221.
        rgb[0] = n * 37 % 256;
        rgb[1] = n * 91 % 256;
        rgb[2] = n * 53 % 256;
    }
    if (red) *red = rgb[0];
    if (green) *green = rgb[1];
    if (blue) *blue = rgb[2];
}

// ---- fonts and symbols --------------------------------------------------------------------------------------

void FindPolice(const char* legacyName, KyrUnicodeString* currentName, int nameSize) {
    // Reads at most nameSize characters and stops at a zero before that, so a name padded with
    // blanks and not terminated is accepted.
    std::string name = legacyName ? std::string(legacyName, strnlen(legacyName, std::max(0, nameSize))) : "";
    Journal("FindPolice", {});
    // Added to the entry just journalled, before the trailing blanks are cut, so the record keeps
    // the name as passed. Without journalling there is no new entry to add to.
    if (KyrLgcState::Get().journalling) KyrLgcState::Get().journal.back().texts.push_back(name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!currentName) return;
    static const char* const strokes[] = {"SSS1", "SSS2", "SSS3", "SSS4", "SYM1", "SYM2"};
    for (const char* stroke : strokes)
        if (name == stroke) {
            *currentName = KyrUnicodeString(name + ".font");
            return;
        }
    // An existing font of that name is preferred to the substitutes below, which apply only when
    // none is found. An empty name skips the search and ends at SSS1.font.
    if (!name.empty() && KyrFont::sGetFont(KyrUnicodeString(name))) {
        *currentName = KyrUnicodeString(name);
        return;
    }
    if (name == "QMFT")
        *currentName = KyrUnicodeString("SYM1.font");
    else if (name == "QMIS")
        *currentName = KyrUnicodeString("SYM2.font");
    else
        *currentName = KyrUnicodeString("SSS1.font");
}

// Two byte values have symbols of their own, the circle and the diameter sign; the others become
// the character with the same number, so 0xB0 gives U+00B0. The first argument is not used, and
// null bytes or a count of 0 give an empty text.
KyrUnicodeString SymbolToString(const char*, const unsigned char* bytes, int count) {
    std::u16string characters;
    for (int i = 0; bytes && i < count; ++i) {
        switch (bytes[i]) {
            case 0xEF:
                characters.push_back(u'\u25CB');
                break;
            case 0xF5:
                characters.push_back(u'\u2300');
                break;
            default:
                characters.push_back(static_cast<char16_t>(bytes[i]));
                break;
        }
    }
    KyrUnicodeString text;
    text.BuildFromUCS2(characters.data(), characters.size());
    return text;
}
