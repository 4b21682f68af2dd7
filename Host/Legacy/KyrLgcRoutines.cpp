#include "KyrLgcRoutines.h"

#include "KyrLgcCurveRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "KyrLgcCurveRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcRoutineSupport.h"
#include "KyrLgcStandardDescriptions.h"
#include "KyrLgcState.h"
#include "KyrTextMetric.h"
#include "KyrUnicodeString.h"

namespace {
KyrLgcState& S() {
    return KyrLgcState::Get();
}

using KyrLgcRoutine::Num;

void JournalEntry(const char* name, std::vector<long long> ints, std::vector<double> reals = {},
                  std::vector<std::string> texts = {}) {
    KyrLgcState& state = S();
    if (state.journalling) state.journal.push_back({name, std::move(ints), std::move(reals), std::move(texts)});
}

// The arguments are built only while the state journals: most calls run with the journal off.
#define Journal(...)                                  \
    do {                                              \
        if (S().journalling) JournalEntry(__VA_ARGS__); \
    } while (0)
// The same with the state at hand: a routine that looks up the state once for its whole call.
#define JournalIn(state, ...)                              \
    do {                                                   \
        if ((state).journalling) JournalEntry(__VA_ARGS__); \
    } while (0)

// The error output of a routine, of a state already at hand.
void SetErrIn(const KyrLgcState& state, int* err, const char* name) {
    if (!err) return;
    // Most sessions script no error: the name is looked up only when one is.
    *err = state.errors.empty() ? 0 : state.ErrorOf(name);
}
void SetErr(int* err, const char* name) {
    if (err) SetErrIn(S(), err, name);
}

// A live element of the current model (of a state already at hand).
KyrLgcElement* LiveIn(const KyrLgcState& state, int number) {
    KyrvaModel* model = state.current;
    if (!model || number <= 0) return nullptr;
    KyrLgcElement* element = model->GetElement(number);
    return element && element->alive ? element : nullptr;
}
KyrLgcElement* Live(int number) {
    return LiveIn(S(), number);
}

// Names are compared on their first 6 characters without trailing blanks (the name as the caller holds it).
std::string_view Name6(const char* name, int length = 6) {
    if (!name) return {};
    std::string_view text(name, strnlen(name, static_cast<size_t>(length > 0 ? length : 6)));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The element a read works on: journals the call, sets the error output (the scripted one, or 1 for an element
// that is not live) and answers the element when the read may go on.
// The inputs come as a list: the journal's vector is made only while the state journals.
KyrLgcElement* ReadOf(const char* name, std::initializer_list<long long> ints, int number, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, name, std::vector<long long>(ints));
    KyrLgcElement* e = LiveIn(state, number);
    SetErrIn(state, err, name);
    if (e && !(err && *err)) return e;
    if (err && !*err) *err = 1;
    return nullptr;
}

void Put(double* out, const KyrLgcPoint& p) {
    if (!out) return;
    out[0] = p[0];
    out[1] = p[1];
}
KyrLgcPoint Get(const double* in) {
    return in ? KyrLgcPoint{in[0], in[1]} : KyrLgcPoint{0, 0};
}
KyrLgcPoint GeoPoint(const LgcDimGeo& geo, int k) {
    return {geo.points[2 * k - 2], geo.points[2 * k - 1]};
}

void Unit(double& x, double& y) {
    double n = std::hypot(x, y);
    if (n > 0) {
        x /= n;
        y /= n;
    }
}

// A point taken onto the arc of a dimension line of kind 2 (centre C, radius |A - C|): along its direction from the
// centre, or the middle of the arc when it gives none (at the centre, or not a number). An arc of no radius, or one
// that is not finite, leaves the point as it is.
KyrLgcPoint OnArc(const KyrLgcElement& e, const KyrLgcPoint& point) {
    const double radius = std::hypot(e.lineA[0] - e.lineC[0], e.lineA[1] - e.lineC[1]);
    if (!(radius > 0.0) || !std::isfinite(radius)) return point;
    double x = point[0] - e.lineC[0], y = point[1] - e.lineC[1];
    double n = std::hypot(x, y);
    if (!(n > 0.0) || !std::isfinite(n)) {
        // The middle of the arc from A to B counter-clockwise about C.
        const double start = std::atan2(e.lineA[1] - e.lineC[1], e.lineA[0] - e.lineC[0]);
        double sweep = std::atan2(e.lineB[1] - e.lineC[1], e.lineB[0] - e.lineC[0]) - start;
        if (sweep < 0.0) sweep += 2.0 * std::acos(-1.0);
        x = std::cos(start + sweep / 2.0);
        y = std::sin(start + sweep / 2.0);
        n = 1.0;
    }
    return {e.lineC[0] + radius * x / n, e.lineC[1] + radius * y / n};
}

// The visualisation angle: atan2 of the stored matrix, as angfen answers it.
double VisuAngle() {
    return std::atan2(S().visu.matrix[3], S().visu.matrix[0]);
}

// Box of a text in view coordinates: lines of the text at its height (divided by the visualisation scale),
// turned by its angle and the visualisation angle about its anchor. Corners: lower left, lower right, upper
// right, upper left.
void TextBox(const KyrLgcElement& text, KyrLgcPoint corners[4]) {
    if (text.hasBox) {
        for (int i = 0; i < 4; ++i) corners[i] = text.box[i];
        return;
    }
    double scale = S().visu.scale > 1e-12f ? S().visu.scale : 1.0;
    double height = text.textHeight / scale;
    int lines = 1, widest = 0;
    KyrTextLineSpans(text.JoinedText(), lines, widest);
    double width = 0.6 * height * widest;
    double angle = text.textAngle + VisuAngle();
    double ux = std::cos(angle), uy = std::sin(angle), vx = -uy, vy = ux;
    double h = height * lines;
    const KyrLgcPoint& o = text.anchor;
    corners[0] = {o[0], o[1]};
    corners[1] = {o[0] + width * ux, o[1] + width * uy};
    corners[2] = {o[0] + width * ux + h * vx, o[1] + width * uy + h * vy};
    corners[3] = {o[0] + h * vx, o[1] + h * vy};
}

// Where the value record of a dimension places its value, the offsets as stored. Along a straight line: the origin
// moved by the along and across offsets along the record's first two directions. On an arc (a line of kind 2 whose
// value is not placed in its mode 2): the origin moved across (along the radius through it, towards the centre),
// then turned about the arc's centre by the along
// offset taken as an arc length of the arc's radius (the other way unless the sense is 1), so that a value moved
// along its arc stays on it; an arc of no radius turns nothing.
KyrLgcPoint ValueAnchor(const KyrLgcElement& element) {
    const KyrLgcValueData& value = element.value;
    KyrLgcPoint at;
    if (element.lineKind == 2 && value.mode != 2) {
        // Across an arc is along its radius through the origin, towards the centre.
        const double radius = std::hypot(element.lineA[0] - element.lineC[0], element.lineA[1] - element.lineC[1]);
        const double ox = element.lineC[0] - value.origin[0], oy = element.lineC[1] - value.origin[1];
        const double on = std::hypot(ox, oy);
        for (int k = 0; k < 2; ++k)
            at[k] = value.origin[k] + value.across * (on > 0.0 ? (k == 0 ? ox : oy) / on : value.directions[2 + k]);
        if (!(radius > 0.0)) return at;
        const double turn = (value.sense == 1 ? value.along : -value.along) / radius;
        const double x = at[0] - element.lineC[0], y = at[1] - element.lineC[1];
        const double c = std::cos(turn), s = std::sin(turn);
        return {element.lineC[0] + c * x - s * y, element.lineC[1] + s * x + c * y};
    }
    for (int k = 0; k < 2; ++k)
        at[k] = value.origin[k] + value.along * value.directions[k] + value.across * value.directions[2 + k];
    return at;
}

// The box of an element: its own for a text, its text's for a dimension. A dimension's text without a box of its
// own stands where the dimension's value record places the value, so that the box follows the value.
void ElementBox(const KyrLgcElement& element, KyrLgcPoint corners[4]) {
    if (!element.hasBox && element.IsDimension() && element.textElement > 0)
        if (KyrLgcElement* text = Live(element.textElement)) {
            if (text->hasBox) return TextBox(*text, corners);
            KyrLgcElement placed = *text;
            placed.anchor = ValueAnchor(element);
            return TextBox(placed, corners);
        }
    TextBox(element, corners);
}

}  // namespace

void KyrLgcElementBox(const KyrLgcElement& element, KyrLgcPoint corners[4]) {
    ElementBox(element, corners);
}

namespace {
void VisuPoints(const KyrLgcElement& element, std::vector<KyrLgcPoint>& points, std::vector<int>& codes) {
    if (!element.visuPoints.empty() || element.IsText()) {
        points = element.visuPoints;
        codes = element.visuCodes;
        codes.resize(points.size(), 2);
        if (element.IsText() && points.empty() && !element.texts.empty()) {
            KyrLgcPoint corners[4];
            ElementBox(element, corners);
            points.assign(corners, corners + 4);
            codes = {1, 2, 2, 2};
        }
        return;
    }
    // A dimension: its dimension line, then each extension line from its start to its end.
    points = {element.lineA, element.lineB};
    codes = {1, 2};
    int count = std::clamp(element.sideCount, 0, 2);
    for (int i = 0; i < count; ++i) {
        const KyrLgcSide& side = element.sides[i];
        points.push_back(side.choice == 1 ? side.first : side.alternative);
        points.push_back(side.end);
        codes.push_back(1);
        codes.push_back(2);
    }
}

void CopyKeyword(char* out, const std::string& keyword, int length) {
    if (!out) return;
    std::memset(out, 0, static_cast<size_t>(length));
    std::memcpy(out, keyword.data(), std::min<size_t>(keyword.size(), static_cast<size_t>(length)));
}
}  // namespace

// ---- elements ---------------------------------------------------------------------------------------------

void tcbinl() {
    Journal("tcbinl", {});
}

namespace {
[[gnu::noinline]] void JournalOne(const char* name, int value) {
    JournalEntry(name, {value});
}
[[gnu::noinline]] void JournalThree(const char* name, int a, int b, int c) {
    JournalEntry(name, {a, b, c});
}
}  // namespace

namespace {
// The journalled call, or one whose element is not among those found lately, whole and out of line: the call
// that runs with the journal off on an element just used then saves no registers.
[[gnu::noinline]] void RececcWhole(const KyrLgcState& state, int* element, int* flag) {
    if (state.journalling) JournalOne("rececc", Num(element));
    if (flag) *flag = LiveIn(state, Num(element)) ? 1 : 0;
}
}  // namespace

void rececc(int* element, int* flag) {
    const KyrLgcState& state = S();
    const KyrvaModel* model = state.current;
    const int number = Num(element);
    KyrLgcElement* found = model && number > 0 ? model->FoundElement(number) : nullptr;
    if (state.journalling || !found || !flag) [[unlikely]]
        return RececcWhole(state, element, flag);
    *flag = found->alive ? 1 : 0;
}

void giucnz(int* element, int* text, int* err) {
    Journal("giucnz", {Num(element)});
    int answer = 0;
    if (KyrLgcElement* found = Live(Num(element))) {
        if (found->IsText())
            answer = found->number;
        else if (found->IsDimension() && Live(found->textElement))
            answer = found->textElement;
    }
    if (text) *text = answer;
    if (err) *err = answer > 0 ? S().ErrorOf("giucnz") : 1;
}

namespace {
// As for rececc: the journalled call, or one on an element not found lately, whole and out of line.
[[gnu::noinline]] void Tcbcx01Whole(KyrLgcState& state, int* mode, int* one, int* element) {
    if (state.journalling) JournalThree("tcbcx01", Num(mode), Num(one), Num(element));
    if (LiveIn(state, Num(element))) state.creationContext = Num(element);
}
}  // namespace

void tcbcx01(int* mode, int* one, int* element) {
    KyrLgcState& state = S();
    const KyrvaModel* model = state.current;
    const int number = Num(element);
    KyrLgcElement* found = model && number > 0 ? model->FoundElement(number) : nullptr;
    if (state.journalling || !found) [[unlikely]]
        return Tcbcx01Whole(state, mode, one, element);
    if (found->alive) state.creationContext = number;
}

void tcbect(int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcbect", {});
    SetErrIn(state, err, "tcbect");
}

namespace {
// The first precision of the standard's current state ("UVAPRE", the main value's), 0.01 when none is readable.
double MainPrecision(KyrvaModel& model) {
    const KyrLgcStdValue* stored = model.Standard().Find("UVAPRE  ");
    double precision = 0.0;
    if (stored && stored->elementType == 8 && stored->bytes.size() >= sizeof precision)
        std::memcpy(&precision, stored->bytes.data(), sizeof precision);
    return std::isfinite(precision) && precision > 0.0 ? precision : 0.01;
}

// A value written to a precision: rounded to a whole number of it, with as many decimals as it has (at most 9),
// trailing zeros and a trailing point dropped.
std::string WithPrecision(double value, double precision) {
    int decimals = 0;
    for (double p = precision; decimals < 9 && std::fabs(p - std::round(p)) > 1e-9 * std::max(1.0, p); p *= 10.0)
        ++decimals;
    const double rounded = std::round(value / precision) * precision;
    char number[64];
    std::snprintf(number, sizeof number, "%.*f", decimals, std::isfinite(rounded) ? rounded : value);
    std::string text = number;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

// The element's value text: the description's own writing of its value ("%g", an angle's in degrees with the
// degree sign) is written again with the precision of the standard's current state; any other text stays. A
// chamfer (type 14) whose header gives a format of two values (2 length x length, 3 length x angle, 4 angle x
// length) writes both as "first x second", an angle in degrees.
std::string ValueText(KyrvaModel& model, const LgcDimVal& val, const std::string& written, int type, int format) {
    const double value = val.reals[KyrLgcValValue - 1];
    if (!std::isfinite(value)) return written;
    char number[64];
    std::snprintf(number, sizeof number, "%g", value);
    const int chamfer = type == 14 && written == number ? format : 0;
    if (chamfer >= 2 && chamfer <= 4) {
        const double precision = MainPrecision(model), second = val.reals[KyrLgcValValue2 - 1];
        const auto length = [&](double v) { return WithPrecision(v, precision); };
        const auto angle = [&](double v) { return WithPrecision(v * 180.0 / 3.14159265358979323846, precision) + "\xC2\xB0"; };
        if (!std::isfinite(second)) return written;
        switch (chamfer) {
            case 2: return length(value) + " x " + length(second);
            case 3: return length(value) + " x " + angle(second);
            default: return angle(value) + " x " + length(second);
        }
    }
    if (written == number) return WithPrecision(value, MainPrecision(model));
    const double degrees = value * 180.0 / 3.14159265358979323846;
    std::snprintf(number, sizeof number, "%g\xC2\xB0", degrees);
    if (written == number) return WithPrecision(degrees, MainPrecision(model)) + "\xC2\xB0";
    return written;
}
}  // namespace

namespace {
// The first count values of a parameter of the standard's current state, false when it holds fewer of that kind.
template <typename T>
bool CurrentValues(KyrvaModel& model, const char* keyword, int type, T* values, size_t count) {
    const KyrLgcStdValue* stored = model.Standard().Find(keyword);
    if (!stored || stored->elementType != type || stored->bytes.size() < count * sizeof(T)) return false;
    std::memcpy(values, stored->bytes.data(), count * sizeof(T));
    return true;
}

// A deviation as a tolerance writes it: signed, at the precision.
std::string Deviation(double value, double precision) {
    const std::string text = WithPrecision(value, precision);
    return text[0] == '-' ? text : "+" + text;
}

// What the standard's current state adds to a value's text: a numerical tolerance of the main value ("UFTOLE" 2,
// the first mode of "UMODTO2" 2), its upper then its lower deviation ("UTOLNU" 2 and 1).
std::string Tolerance(KyrvaModel& model) {
    int32_t on = 0, modes[2] = {0, 0};
    double deviations[2] = {0.0, 0.0};
    if (!CurrentValues(model, "UFTOLE  ", 4, &on, 1) || on != 2 || !CurrentValues(model, "UMODTO2 ", 4, modes, 2) ||
        modes[0] != 2 || !CurrentValues(model, "UTOLNU  ", 8, deviations, 2) || !std::isfinite(deviations[0]) ||
        !std::isfinite(deviations[1]))
        return "";
    const double precision = MainPrecision(model);
    return " " + Deviation(deviations[1], precision) + " " + Deviation(deviations[0], precision);
}

// The dual value the standard's current state adds to a value's text ("UFDUAL" 2): the value times the global
// factor and first factor of the dual length display (the third number of "UNMFAF", numerical displays numbered
// in name order from 1), at the dual precision (the fourth of "UVAPRE"), in square brackets after a space.
std::string DualValue(KyrvaModel& model, double value) {
    int32_t on = 0, numbers[4] = {0, 0, 0, 0};
    double precisions[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (!std::isfinite(value) || !CurrentValues(model, "UFDUAL  ", 4, &on, 1) || on != 2 ||
        !CurrentValues(model, "UNMFAF  ", 4, numbers, 4))
        return "";
    std::vector<const KyrLgcNumDispRecord*> displays;
    for (const KyrLgcNumDispRecord& display : model.Standard().numDisplays) displays.push_back(&display);
    std::sort(displays.begin(), displays.end(), [](const KyrLgcNumDispRecord* a, const KyrLgcNumDispRecord* b) {
        return std::strncmp(a->name, b->name, sizeof a->name) < 0;
    });
    if (numbers[2] < 1 || size_t(numbers[2]) > displays.size()) return "";
    const KyrLgcNumDispRecord& display = *displays[size_t(numbers[2]) - 1];
    const double dual = value * display.globFact * display.fact[0];
    double precision = 0.01;
    if (CurrentValues(model, "UVAPRE  ", 8, precisions, 6) && std::isfinite(precisions[3]) && precisions[3] > 0.0)
        precision = precisions[3];
    if (!std::isfinite(dual)) return "";
    return " [" + WithPrecision(dual, precision) + "]";
}
}  // namespace

void tczcot(LgcDimHead* head, LgcDimSel* sel, LgcDimVal* val, LgcDimGeo* geo, LgcDimVisu* visu, int* curveFlag,
            const double* curve1, const double* curve2, int* further, int* newElement, const int* curveCount) {
    KyrLgcState& state = S();
    if (state.journalling) {
        std::vector<long long> ints;
        if (head) ints.assign(head->words, head->words + KyrLgcBlockWords);
        ints.push_back(Num(curveFlag));
        ints.push_back(curve1 != nullptr);
        ints.push_back(curve2 != nullptr);
        ints.push_back(Num(further));
        JournalEntry("tczcot", std::move(ints));
    }
    KyrvaModel* model = state.current;
    if (!newElement) return;
    if (!model || !head || !sel || !val || !geo || !visu || (!state.errors.empty() && state.ErrorOf("tczcot")))
        return;

    KyrLgcElement& made = model->CreateElement(KyrLgcDimensionType);
    made.hasBlocks = true;
    made.blocks.head = *head;
    made.blocks.sel = *sel;
    made.blocks.val = *val;
    made.blocks.geo = *geo;
    made.blocks.visu = *visu;
    made.curveFlag = Num(curveFlag);
    if (curve2) made.curve2.assign(curve2, curve2 + 3);
    // The curve record, when its size is given: at most what a record holds.
    if (curve1 && curveCount && *curveCount > 0)
        made.curve1.assign(curve1, curve1 + std::min<long long>(*curveCount, KyrLgcCurveRecordMax));
    made.further = Num(further);

    const int32_t* h = head->words;
    made.type[0] = KyrLgcWord(h, KyrLgcHeadType);
    made.type[1] = KyrLgcWord(h, KyrLgcHeadMode);
    made.type[2] = KyrLgcWord(h, KyrLgcHeadKind);
    made.type[3] = KyrLgcWord(h, KyrLgcHeadSubKind);
    made.type[4] = KyrLgcWord(h, KyrLgcHeadCurve);
    made.lineKind = KyrLgcWord(h, KyrLgcHeadLineKind) > 0 ? KyrLgcWord(h, KyrLgcHeadLineKind) : 1;
    made.lineA = GeoPoint(*geo, 1);
    made.lineB = GeoPoint(*geo, 2);
    made.lineC = GeoPoint(*geo, 3);
    made.sideKind = KyrLgcWord(h, KyrLgcHeadKind);
    made.sideCount = KyrLgcWord(h, KyrLgcHeadSideCount) > 0 ? KyrLgcWord(h, KyrLgcHeadSideCount) : 2;
    const int32_t* s = sel->words;
    for (int i = 0; i < 2; ++i) {
        KyrLgcSide& side = made.sides[i];
        side.line = KyrLgcWord(s, i == 0 ? KyrLgcSelFirstLine : KyrLgcSelSecondLine);
        side.selected = KyrLgcWord(s, i == 0 ? KyrLgcSelFirstFlag : KyrLgcSelSecondFlag);
        side.first = GeoPoint(*geo, 4 + i);
        side.alternative = GeoPoint(*geo, 8 + i);
        side.end = GeoPoint(*geo, 1 + i);
        side.choice = 1;
    }
    int lines = KyrLgcWord(s, KyrLgcSelLineCount);
    made.cl[0] = GeoPoint(*geo, 4);
    made.cl[1] = GeoPoint(*geo, 5);
    made.cl[2] = GeoPoint(*geo, 6);
    made.clFlag = made.curveFlag != 0;

    const int32_t* v = val->words;
    int values = std::max(KyrLgcWord(v, KyrLgcValCount), 0);
    // The element's fields, in the order of their names: each goes in at the end (names of known length).
    using namespace std::string_view_literals;
    auto& fields = made.ints;
    fields.reserve(fields.size() + 10);
    const int32_t font = KyrLgcWord(v, KyrLgcValFont), format = KyrLgcWord(v, KyrLgcValFormat),
                  factor = KyrLgcWord(v, KyrLgcValFactor);
    fields.Assign("LDRNUM"sv, {made.sides[0].line, made.sides[1].line});
    fields.Assign("LDRSEL"sv, {made.sides[0].selected, made.sides[1].selected});
    fields.Assign("LDSCAR"sv, {KyrLgcWord(visu->words, KyrLgcVisuTextFont)});
    fields.Assign("LFOGRA"sv, static_cast<size_t>(values), font);
    fields.Assign("LMODUA"sv, {KyrLgcWord(v, KyrLgcValAcrossAllowed)});
    fields.Assign("LNBLAT"sv, {lines});
    fields.Assign("LNBTXT"sv, {1});
    fields.Assign("LNBVAL"sv, {KyrLgcWord(v, KyrLgcValCount)});
    fields.Assign("LNMFOR"sv, static_cast<size_t>(values), format);
    fields.Assign("LNUFAC"sv, static_cast<size_t>(values), factor);
    // The values by index: the measured value, then a chamfer's second value.
    made.reals.Assign("LVALUE"sv, {val->reals[KyrLgcValValue - 1], val->reals[KyrLgcValValue2 - 1]});

    KyrLgcValueData& info = made.value;
    info.origin = {val->position[0], val->position[1]};
    if (made.lineKind == 2) info.origin = OnArc(made, info.origin);
    double ax = made.lineB[0] - made.lineA[0], ay = made.lineB[1] - made.lineA[1];
    if (made.lineKind == 2) {
        // Along an arc the value runs along the tangent at the middle of the arc.
        double mx = (made.lineA[0] + made.lineB[0]) / 2 - made.lineC[0];
        double my = (made.lineA[1] + made.lineB[1]) / 2 - made.lineC[1];
        ax = -my;
        ay = mx;
    }
    Unit(ax, ay);
    double directions[6] = {ax, ay, -ay, ax, ax, ay};
    std::copy(directions, directions + 6, info.directions);
    info.along = val->reals[KyrLgcValAlong - 1];
    info.across = val->reals[KyrLgcValAcross - 1];
    info.mode = KyrLgcWord(v, KyrLgcValMode);
    info.sense = KyrLgcWord(v, KyrLgcValSense);
    info.textKind = KyrLgcWord(v, KyrLgcValTextKind);
    made.scaled = KyrLgcWord(visu->words, KyrLgcVisuScaled);
    made.symbols[0] = KyrLgcWord(visu->words, KyrLgcVisuSymbol1);
    made.symbols[1] = KyrLgcWord(visu->words, KyrLgcVisuSymbol2);

    int number = made.number;
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    text.owner = number;
    char bounded[KyrLgcValueTextSize];
    KyrUtf8::CopyBounded(bounded, sizeof bounded, val->text, strnlen(val->text, sizeof val->text));
    text.texts[1] = ValueText(*model, *val, bounded, made.type[0], KyrLgcWord(h, KyrLgcHeadChamferFormat)) +
                    Tolerance(*model) + DualValue(*model, val->reals[KyrLgcValValue - 1]);
    text.anchor = info.origin;
    double height = val->reals[KyrLgcValTextHeight - 1];
    text.textHeight = height > 0 ? height : 3.5;
    text.textAngle = visu->reals[0];
    // Slots are map nodes that never move: the dimension made above is still where it was.
    made.textElement = text.number;
    *newElement = number;
}

// ---- reads ------------------------------------------------------------------------------------------------

void tcglty(int* element, int* out1, int* out2, int* kind, int* subKind, int* out6, int* err) {
    KyrLgcElement* e = ReadOf("tcglty", {Num(element)}, Num(element), err);
    if (!e) return;
    if (out1) *out1 = e->type[0];
    if (out2) *out2 = e->type[1];
    if (kind) *kind = e->type[2];
    if (subKind) *subKind = e->type[3];
    if (out6) *out6 = e->type[4];
}

void tcglgg(int* element, int* kind, int* count, int line[2], int selected[2], double first[4], double alternative[4],
            double end[4], int choice[2], int* err) {
    KyrLgcElement* e = ReadOf("tcglgg", {Num(element), Num(count)}, Num(element), err);
    if (!e) return;
    int room = count ? std::clamp(*count, 0, 2) : 2;
    int sides = std::min(room, std::clamp(e->sideCount, 0, 2));
    if (kind) *kind = e->sideKind;
    if (count) *count = sides;
    for (int i = 0; i < sides; ++i) {
        const KyrLgcSide& side = e->sides[i];
        if (line) line[i] = side.line;
        if (selected) selected[i] = side.selected;
        if (first) Put(first + 2 * i, side.first);
        if (alternative) Put(alternative + 2 * i, side.alternative);
        if (end) Put(end + 2 * i, side.end);
        if (choice) choice[i] = side.choice;
    }
}

void tcglct(int* element, int* lineKind, double a[2], double b[2], double c[2], int* err) {
    KyrLgcElement* e = ReadOf("tcglct", {Num(element)}, Num(element), err);
    if (!e) return;
    if (lineKind) *lineKind = e->lineKind;
    Put(a, e->lineA);
    Put(b, e->lineB);
    Put(c, e->lineC);
}

void tcglcl(int* element, int* three, double a[2], double b[2], double c[2], void*, unsigned char* flag, void* area2,
            int* err) {
    KyrLgcElement* e = ReadOf("tcglcl", {Num(element), Num(three)}, Num(element), err);
    if (!e) return;
    // The secondary part: E1 at the end of the overrun tcgmvc wrote (at the end of its side, the second unless
    // it says 1), E2 to E3 along the first extension line towards the dimension line, and the side.
    const int side = e->vc[1] == 1 ? 1 : 2;
    const KyrLgcPoint& end = side == 2 ? e->lineB : e->lineA;
    const KyrLgcPoint& other = side == 2 ? e->lineA : e->lineB;
    double ux = end[0] - other[0], uy = end[1] - other[1];
    Unit(ux, uy);
    if (e->lineKind == 2) ux = uy = 0;
    Put(a, {end[0] + e->vcAngle * ux, end[1] + e->vcAngle * uy});
    const KyrLgcSide& first = e->sides[0];
    Put(b, first.choice == 1 ? first.first : first.alternative);
    Put(c, first.end);
    if (flag) *flag = e->clFlag;
    if (area2) *static_cast<int*>(area2) = side;
}

void tcglgk(int* element, int* one, int* k, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcglgk", {Num(element), Num(one)});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "tcglgk");
    if (e && k) *k = e->scaled;
}

void tcbglf(int* element, int* t, int* err) {
    Journal("tcbglf", {Num(element)});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcbglf");
    if (e && t) *t = e->value.textKind;
}

void tcglgv(int* element, int* n, int k[2], int x[2], int y[2], double d[2], int z[2], double d2[2], int w[2],
            int* err) {
    KyrLgcElement* e = ReadOf("tcglgv", {Num(element), Num(n)}, Num(element), err);
    if (!e) return;
    const KyrLgcGaps& g = e->gaps;
    for (int i = 0; i < 2; ++i) {
        if (k) k[i] = g.k[i];
        if (x) x[i] = g.x[i];
        if (y) y[i] = g.y[i];
        if (d) d[i] = g.d[i];
        if (z) z[i] = g.z[i];
        if (d2) d2[i] = g.d2[i];
        if (w) w[i] = g.w[i];
    }
}

void tcglvr2(int* element, void* area1, int* zero, void* area2, int* err) {
    KyrLgcElement* e = ReadOf("tcglvr2", {Num(element), Num(zero)}, Num(element), err);
    if (!e) return;
    // The leader reference: the value's origin and its along direction.
    Put(static_cast<double*>(area1), e->value.origin);
    double* direction = static_cast<double*>(area2);
    if (direction) {
        direction[0] = e->value.directions[0];
        direction[1] = e->value.directions[1];
    }
}

void tczrdi(int* element, void* area1, void* area2, void* area3, void* area4, void* area5) {
    Journal("tczrdi", {Num(element)});
    KyrLgcElement* e = Live(Num(element));
    if (!e) return;
    if (area1) *static_cast<LgcDimHead*>(area1) = e->blocks.head;
    if (area2) *static_cast<LgcDimSel*>(area2) = e->blocks.sel;
    if (area3) *static_cast<LgcDimVal*>(area3) = e->blocks.val;
    if (area4) {
        auto* read = static_cast<LgcDimReadGeo*>(area4);
        *read = LgcDimReadGeo{};
        read->geo = e->blocks.geo;
        read->extLineWord = e->extLineWord;
    }
    if (area5) {
        int32_t* pair = static_cast<int32_t*>(area5);
        pair[0] = KyrLgcWord(e->blocks.sel.words, KyrLgcSelLeftVisu);
        pair[1] = KyrLgcWord(e->blocks.sel.words, KyrLgcSelRightVisu);
    }
}

namespace {
// Copies count elements of a named attribute from position first (1-based); false when it has none there.
// Whether the held name is the name asked, letter by letter: the names of an element share their first letter
// and their length, and most differ within two or three letters, which a comparison call would not beat.
bool SameShortName(const std::string& held, std::string_view name) {
    const size_t n = name.size();
    if (held.size() != n) return false;
    if (n >= 4 && n <= 8) {
        // Two words of four letters, overlapping for fewer than eight, cover the whole name.
        uint32_t a, b;
        std::memcpy(&a, held.data(), 4);
        std::memcpy(&b, name.data(), 4);
        if (a != b) return false;
        std::memcpy(&a, held.data() + n - 4, 4);
        std::memcpy(&b, name.data() + n - 4, 4);
        return a == b;
    }
    for (size_t i = 0; i < n; ++i)
        if (held[i] != name[i]) return false;
    return true;
}

template <class T>
bool ReadNamed(const KyrLgcNamedValues<T>& attributes, std::string_view name, int first, int count, T* out) {
    // An element holds about ten names: one pass over them costs less than a search comparing whole names.
    auto found = attributes.begin();
    while (found != attributes.end() && !SameShortName(found->first, name)) ++found;
    if (found == attributes.end() || first > static_cast<int>(found->second.size())) return false;
    int n = std::min<int>(count, static_cast<int>(found->second.size()) - (first - 1));
    // Value by value: an attribute holds a few, fewer than a copy call costs.
    const T* from = found->second.data() + (first - 1);
    for (int i = 0; i < n; ++i) out[i] = from[i];
    return true;
}

// Reads an attribute of integers (type 4) or reals (type 8) into values; the error output tells a failure.
// The state comes from the caller, which has just looked up the element in it.
void ReadAttribute(const KyrLgcState& state, const char* routine, KyrLgcElement* e, std::string_view name, int type,
                   int first, int count, void* values, int* err) {
    if (err) *err = state.errors.empty() ? 0 : state.ErrorOf(routine);
    bool read = e && values && count > 0 &&
                (type == 8 ? ReadNamed(e->reals, name, first, count, static_cast<double*>(values))
                           : ReadNamed(e->ints, name, first, count, static_cast<int32_t*>(values)));
    if (!read && err) *err = 1;
}
}  // namespace

void tcbrte(int* element, const char* name, int* elementType, int* count, void* values, int* one, int* err,
            int* nameLength, int* byteSize) {
    const KyrLgcState& state = S();
    const std::string_view attribute = Name6(name, nameLength ? *nameLength : 6);
    if (state.journalling)
        JournalEntry("tcbrte", {Num(element), Num(elementType), Num(count), Num(one), byteSize ? *byteSize : 0}, {},
                     {std::string(attribute)});
    ReadAttribute(state, "tcbrte", LiveIn(state, Num(element)), attribute, Num(elementType), 1, Num(count), values,
                  err);
}

void tcbrue(int* element, const char* name, int* elementType, int* one, int* index, void* value, int* err,
            int nameLength, int size) {
    const KyrLgcState& state = S();
    const std::string_view attribute = Name6(name, nameLength);
    if (state.journalling)
        JournalEntry("tcbrue", {Num(element), Num(elementType), Num(one), Num(index), size}, {},
                     {std::string(attribute)});
    // Index 0 and 1 both read the first element.
    ReadAttribute(state, "tcbrue", LiveIn(state, Num(element)), attribute, Num(elementType), std::max(Num(index), 1),
                  1, value, err);
}

void tcbppv(int* element, double point[2], void* area, double projected[2], double direction[2], int* err) {
    KyrLgcPoint p = Get(point);
    Journal("tcbppv", {Num(element)}, {p[0], p[1]});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcbppv");
    if (!e || (err && *err)) {
        if (err && !*err) *err = 1;
        return;
    }
    if (e->lineKind == 2) {
        double rx = p[0] - e->lineC[0], ry = p[1] - e->lineC[1];
        double radius = std::hypot(e->lineA[0] - e->lineC[0], e->lineA[1] - e->lineC[1]);
        Unit(rx, ry);
        if (rx == 0 && ry == 0) {
            if (err) *err = 2;
            return;
        }
        Put(projected, {e->lineC[0] + radius * rx, e->lineC[1] + radius * ry});
        Put(direction, {-ry, rx});
        if (area) {
            // The abscissa: the arc length from the first point counter-clockwise.
            double from = std::atan2(e->lineA[1] - e->lineC[1], e->lineA[0] - e->lineC[0]);
            double turn = std::atan2(ry, rx) - from;
            while (turn < 0) turn += 2 * 3.14159265358979323846;
            *static_cast<double*>(area) = turn * radius;
        }
        return;
    }
    double ux = e->lineB[0] - e->lineA[0], uy = e->lineB[1] - e->lineA[1];
    Unit(ux, uy);
    if (ux == 0 && uy == 0) {
        if (err) *err = 2;
        return;
    }
    double t = (p[0] - e->lineA[0]) * ux + (p[1] - e->lineA[1]) * uy;
    Put(projected, {e->lineA[0] + t * ux, e->lineA[1] + t * uy});
    Put(direction, {ux, uy});
    if (area) *static_cast<double*>(area) = t;  // the abscissa from the first point
}

void tcvapi(int* element, double origin[2], double directions[6], double* along, double* across, int* mode, int* sense,
            char*, int* textKind, char* keyword1, char* keyword2, int* value1, int* value2, int* err, int length1,
            int length2) {
    KyrLgcElement* e = ReadOf("tcvapi", {Num(element), length1, length2}, Num(element), err);
    if (!e) return;
    const KyrLgcValueData& v = e->value;
    Put(origin, v.origin);
    if (directions) std::copy(v.directions, v.directions + 6, directions);
    if (along) *along = v.along;
    if (across) *across = v.across;
    if (mode) *mode = v.mode;
    if (sense) *sense = v.sense;
    if (textKind) *textKind = v.textKind;
    CopyKeyword(keyword1, v.keyword1, length1);
    CopyKeyword(keyword2, v.keyword2, length2);
    if (value1) *value1 = v.value1;
    if (value2) *value2 = v.value2;
}

// ---- writes -----------------------------------------------------------------------------------------------

void tcgmgv(int* element, int* n, int k[2], int x[2], int y[2], double d[2], int z[2], double d2[2], int w[2],
            int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcgmgv",
            {Num(element), Num(n), k ? k[0] : 0, k ? k[1] : 0, x ? x[0] : 0, x ? x[1] : 0, y ? y[0] : 0, y ? y[1] : 0,
             z ? z[0] : 0, z ? z[1] : 0, w ? w[0] : 0, w ? w[1] : 0},
            {d ? d[0] : 0, d ? d[1] : 0, d2 ? d2[0] : 0, d2 ? d2[1] : 0});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "tcgmgv");
    if (!e) return;
    KyrLgcGaps& g = e->gaps;
    g.n = Num(n);
    for (int i = 0; i < 2; ++i) {
        if (k) g.k[i] = k[i];
        if (x) g.x[i] = x[i];
        if (y) g.y[i] = y[i];
        if (d) g.d[i] = d[i];
        if (z) g.z[i] = z[i];
        if (d2) g.d2[i] = d2[i];
        if (w) g.w[i] = w[i];
    }
}

void tcgmbl(int* element, int* side, int* count, double* values, int* err) {
    Journal("tcgmbl", {Num(element), Num(side), Num(count)});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcgmbl");
    int which = Num(side);
    if (!e || which < 1 || which > 2 || !values || Num(count) <= 0) return;
    e->blanking[which - 1].assign(values, values + Num(count));
}

void tcgmci(int* element, int* mode, int* value, int* err) {
    Journal("tcgmci", {Num(element), Num(mode), Num(value)});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcgmci");
    if (!e || !value) return;
    if (Num(mode) == 1)
        *value = e->ci;
    else if (Num(mode) == 2)
        e->ci = *value;
}

void tcgmcf(int* element, int* line, int* mode, int* zero) {
    Journal("tcgmcf", {Num(element), Num(line), Num(mode), Num(zero)});
    if (KyrLgcElement* e = Live(Num(element))) e->lineMode[Num(line)] = Num(mode);
}

void tcgmss(int* element, int* line, int* value, int* zero, double* a, double* b, int* two, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcgmss", {Num(element), Num(line), Num(value), Num(zero), Num(two)}, {a ? *a : 0, b ? *b : 0});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "tcgmss");
    if (e) e->lineValue[Num(line)] = Num(value);
}

void tcgmlc(int* element, int* head, int* selectionA, double point1[2], int* selectionB, double point2[2],
            double point3[2], int* err) {
    KyrLgcPoint p1 = Get(point1), p2 = Get(point2), p3 = Get(point3);
    Journal("tcgmlc", {Num(element), Num(head), Num(selectionA), Num(selectionB)},
            {p1[0], p1[1], p2[0], p2[1], p3[0], p3[1]});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcgmlc");
    if (!e) return;
    e->type[4] = Num(head);
    e->sides[0].selected = Num(selectionA);
    e->sides[1].selected = Num(selectionB);
    e->ints["LDRSEL"] = {Num(selectionA), Num(selectionB)};
    e->lineA = p1;
    e->lineB = p2;
    e->lineC = p3;
    e->sides[0].end = p1;
    e->sides[1].end = p2;
    // The value of an arc stays on its arc, at the same angle about the centre.
    if (e->lineKind == 2) e->value.origin = OnArc(*e, e->value.origin);
}

void tcgmli(int* textElement, int* index, int* a, int* b, int* c, int* d, int* e, int* byteCount, const char* bytes,
            int* f, int* err, int capacity) {
    int count = std::max(Num(byteCount), 0);
    size_t bounded = std::min<size_t>(static_cast<size_t>(count), capacity > 0 ? static_cast<size_t>(capacity) : 0);
    bounded = std::min<size_t>(bounded, 132);
    std::string text = bytes ? std::string(bytes, bounded) : std::string();
    Journal("tcgmli", {Num(textElement), Num(index), Num(a), Num(b), Num(c), Num(d), Num(e), count, Num(f), capacity},
            {}, {text});
    KyrLgcElement* element = Live(Num(textElement));
    SetErr(err, "tcgmli");
    if (!element || !element->IsText()) {
        if (err) *err = 1;
        return;
    }
    element->texts[Num(index)] = text;
}

void tcgmty(int* element, int* mode, const char* keyword, const int* elementType, const int* fields, const int* values,
            int* err, int keywordLength) {
    std::string key = keyword ? std::string(keyword, strnlen(keyword, static_cast<size_t>(keywordLength))) : "";
    KyrLgcElementParameter parameter;
    parameter.elementType = Num(elementType);
    if (fields) {
        parameter.count = fields[0];
        parameter.size = fields[1];
        parameter.kind = fields[2];
        parameter.index = fields[3];
        parameter.code = fields[4];
    }
    // The whole value for index -1, else one value (for one element, or for every element).
    int given = parameter.index == -1 ? std::max(parameter.count, 0) : 1;
    std::vector<long long> ints = {Num(element),   Num(mode),      parameter.elementType, parameter.count,
                                   parameter.size, parameter.kind, parameter.index,       parameter.code};
    for (int i = 0; values && i < given; ++i) ints.push_back(values[i]);
    Journal("tcgmty", ints, {}, {key});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcgmty");
    if (!e || !values) return;
    KyrLgcElementParameter& stored = e->parameters[key];
    std::vector<int32_t> old = stored.values;
    stored = parameter;
    stored.values = old;
    stored.values.resize(std::max(parameter.count, 1), 0);
    if (parameter.index == -1)
        std::copy(values, values + given, stored.values.begin());
    else if (parameter.index == 0)
        std::fill(stored.values.begin(), stored.values.end(), values[0]);
    else if (parameter.index <= static_cast<int>(stored.values.size()))
        stored.values[parameter.index - 1] = values[0];
    if (key.rfind("SCHSYM", 0) == 0) e->symbols[0] = e->symbols[1] = stored.values[0];
}

void tcgmvc(int* element, int* three, double* angle, int* a, int* b, int* err) {
    Journal("tcgmvc", {Num(element), Num(three), Num(a), Num(b)}, {angle ? *angle : 0});
    KyrLgcElement* e = Live(Num(element));
    SetErr(err, "tcgmvc");
    if (!e) return;
    e->vcAngle = angle ? *angle : 0;
    e->vc[0] = Num(a);
    e->vc[1] = Num(b);
}

void tcgmvp(int* element, int* mode, double offsets[2], const char* keyword1, const char* keyword2, int values[2],
            int* index, int* err, int* length1, int* length2) {
    std::string k1 = keyword1 ? std::string(keyword1, strnlen(keyword1, length1 ? *length1 : 7)) : "";
    std::string k2 = keyword2 ? std::string(keyword2, strnlen(keyword2, length2 ? *length2 : 7)) : "";
    const KyrLgcState& state = S();
    JournalIn(state, "tcgmvp",
            {Num(element), Num(mode), values ? values[0] : 0, values ? values[1] : 0, Num(index),
             length1 ? *length1 : 0, length2 ? *length2 : 0},
            {offsets ? offsets[0] : 0, offsets ? offsets[1] : 0}, {k1, k2});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "tcgmvp");
    if (!e) return;
    KyrLgcValueData& v = e->value;
    if (Num(mode) == 2) {
        v.along = 0.0;
        v.across = 0.0;
        e->valuePositionReset = true;
        return;
    }
    if (offsets) {
        v.along = offsets[0];
        v.across = offsets[1];
    }
    v.keyword1 = k1.substr(0, 6);
    v.keyword2 = k2.substr(0, 6);
    if (values) {
        v.value1 = values[0];
        v.value2 = values[1];
    }
}

void tcgucf(int* element, int* value, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcgucf", {Num(element), Num(value)});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "tcgucf");
    if (e) e->ucf = Num(value);
}

void tcglucf(int* element, int* value, int* err) {
    KyrLgcElement* e = ReadOf("tcglucf", {Num(element)}, Num(element), err);
    if (e && value) *value = e->ucf;
}

void gyumod(int* one, int* element, const char* label, int* zero, int* err, int labelLength) {
    const KyrLgcState& state = S();
    JournalIn(state, "gyumod", {Num(one), Num(element), Num(zero), labelLength}, {},
            {label ? std::string(label, strnlen(label, static_cast<size_t>(labelLength))) : ""});
    KyrLgcElement* e = LiveIn(state, Num(element));
    SetErrIn(state, err, "gyumod");
    if (e) ++e->modifications;
}

void tcgte2(int* element, int* one, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcgte2", {Num(element), Num(one)});
    SetErrIn(state, err, "tcgte2");
}

void tcgte3(int* element, int* err) {
    const KyrLgcState& state = S();
    JournalIn(state, "tcgte3", {Num(element)});
    SetErrIn(state, err, "tcgte3");
}

// ---- visualisation ----------------------------------------------------------------------------------------

void tcvisu(int* element, int* err) {
    Journal("tcvisu", {Num(element)});
    S().visualised = Live(Num(element)) ? Num(element) : 0;
    SetErr(err, "tcvisu");
    if (err && !S().visualised) *err = 1;
}

void tcvgen(double points[8]) {
    Journal("tcvgen", {S().visualised});
    KyrLgcElement* e = Live(S().visualised);
    if (!points) return;
    KyrLgcPoint corners[4]{};
    if (e) ElementBox(*e, corners);
    for (int i = 0; i < 4; ++i) Put(points + 2 * i, corners[i]);
}

void tcvmid(double mid1[2], double mid2[2]) {
    Journal("tcvmid", {S().visualised});
    KyrLgcElement* e = Live(S().visualised);
    if (!e) {
        Put(mid1, {0, 0});
        Put(mid2, {0, 0});
        return;
    }
    if (e->hasMid) {
        Put(mid1, e->mid[0]);
        Put(mid2, e->mid[1]);
        return;
    }
    Put(mid1, {(e->lineA[0] + e->lineB[0]) / 2, (e->lineA[1] + e->lineB[1]) / 2});
    Put(mid2, e->value.origin);
}

void tcvptn(double points[180], int* count, int codes[90], void*, int* err) {
    Journal("tcvptn", {S().visualised});
    SetErr(err, "tcvptn");
    KyrLgcElement* e = Live(S().visualised);
    std::vector<KyrLgcPoint> all;
    std::vector<int> allCodes;
    if (e) VisuPoints(*e, all, allCodes);
    // The arrays hold 90 points; the count is the element's own, which may be larger.
    int filled = std::min<int>(static_cast<int>(all.size()), KyrLgcVisuPointCapacity);
    for (int i = 0; i < filled; ++i) {
        if (points) Put(points + 2 * i, all[i]);
        if (codes) codes[i] = allCodes[i];
    }
    if (count) *count = static_cast<int>(all.size());
}

void tcvend(int* err) {
    Journal("tcvend", {S().visualised});
    S().visualised = 0;
    SetErr(err, "tcvend");
}

void gygenc(void*, int* element, double points[8], void*) {
    Journal("gygenc", {Num(element)});
    KyrLgcElement* e = Live(Num(element));
    if (!points) return;
    KyrLgcPoint corners[4]{};
    if (e) ElementBox(*e, corners);
    for (int i = 0; i < 4; ++i) Put(points + 2 * i, corners[i]);
}

void tcvcor(float* scale, float* factor, float matrix[15], double pair[2], int window[6], unsigned char* flag1,
            unsigned char* flag2) {
    KyrLgcVisu& v = S().visu;
    if (scale) v.scale = *scale;
    if (factor) v.factor = *factor;
    if (matrix) std::copy(matrix, matrix + 15, v.matrix);
    if (pair) std::copy(pair, pair + 2, v.pair);
    if (window) std::copy(window, window + 6, v.window);
    if (flag1) v.flag1 = *flag1;
    if (flag2) v.flag2 = *flag2;
    std::vector<double> reals = {v.scale, v.factor};
    reals.insert(reals.end(), v.matrix, v.matrix + 15);
    reals.insert(reals.end(), v.pair, v.pair + 2);
    Journal("tcvcor", {v.window[0], v.window[1], v.window[2], v.window[3], v.window[4], v.window[5], v.flag1, v.flag2},
            reals);
}

void tcvcol(float* scale, float* factor, float matrix[15], double pair[2], int window[6], unsigned char* flag1,
            unsigned char* flag2) {
    Journal("tcvcol", {});
    const KyrLgcVisu& v = S().visu;
    if (scale) *scale = v.scale;
    if (factor) *factor = v.factor;
    if (matrix) std::copy(v.matrix, v.matrix + 15, matrix);
    if (pair) std::copy(v.pair, v.pair + 2, pair);
    if (window) std::copy(v.window, v.window + 6, window);
    if (flag1) *flag1 = v.flag1;
    if (flag2) *flag2 = v.flag2;
}

void angfen(float* angle, float* other) {
    Journal("angfen", {});
    if (angle) *angle = static_cast<float>(VisuAngle());
    if (other) *other = 0.0f;
}

void tcvco4(int* model, int* a, int* b) {
    Journal("tcvco4", {Num(model), Num(a), Num(b)});
    S().mirror.model = Num(model);
}

void tcvco3(int* kind, int* flag, double values[12]) {
    std::vector<double> reals;
    if (values) reals.assign(values, values + 12);
    Journal("tcvco3", {Num(kind), Num(flag)}, reals);
    // Kind 2 sets the mirror part of the display context.
    if (Num(kind) != 2) return;
    S().mirror.flag = Num(flag);
    S().mirror.matrix.fill(0.0);
    for (size_t i = 0; i < reals.size(); ++i) S().mirror.matrix[i] = reals[i];
}

// ---- selection ids ----------------------------------------------------------------------------------------

void tcvcoj(int* type, int* index, int* id) {
    Journal("tcvcoj", {Num(type), Num(index)});
    if (!id) return;
    auto scripted = S().selectionIds.find({Num(type), Num(index)});
    if (scripted != S().selectionIds.end()) {
        *id = scripted->second;
        return;
    }
    // The drawn element's own id of the sub-element, else the default one.
    const KyrLgcDrawing& drawing = KyrLgcDrawState::Get().current;
    int own = 0;
    if (Num(type) == 1) {
        if (const KyrLgcDrawnText* text = drawing.Text(Num(index))) own = text->id;
    } else if (const KyrLgcDrawnSub* sub = drawing.Sub(Num(type), Num(index))) {
        own = sub->id;
    }
    *id = own != 0 ? own : Num(type) * 1000000 + Num(index);
}

void tcvakg(int* one, int* two, int* id, int* main, int* sub, int* nucot, int* numer, int* err) {
    Journal("tcvakg", {Num(one), Num(two), Num(id)});
    int code = Num(id);
    int parts[4] = {0, 0, 0, 0};
    if (code > 0) {
        parts[0] = code / 1000000;
        parts[1] = code / 10000 % 100;
        parts[2] = code / 100 % 100;
        parts[3] = code % 100;
    }
    if (main) *main = parts[0];
    if (sub) *sub = parts[1];
    if (nucot) *nucot = parts[2];
    if (numer) *numer = parts[3];
    SetErr(err, "tcvakg");
}
