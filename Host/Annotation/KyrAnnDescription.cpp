/*
 * Keeps each dimension's data twice: in plain members that the accessors read, and in the legacy
 * blocks copied out for the legacy library. The setters for type, value, points and visibilities
 * write both sides, so changing a block directly does not change the matching member. The block's
 * text is derived from the string, value and type, and is rewritten whenever one of them is set.
 * Old points and curve information live in members only.
 */
#include "KyrAnnDescription.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "KyrTrace.h"

KyrAnnDescription::KyrAnnDescription(int mode) {
    // Legacy defaults: one value, format and factor 1, two selectable extension lines 1 and 2, the value
    // across offset allowed, the element following the visualisation scale.
    KyrLgcWord(_blocks.head.words, KyrLgcHeadCurve) = 1;
    KyrLgcWord(_blocks.head.words, KyrLgcHeadLineKind) = 1;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelLineCount) = 2;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelFirstLine) = 1;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelSecondLine) = 2;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelFirstFlag) = 1;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelLeftVisu) = 1;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelRightVisu) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValCount) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValFormat) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValFactor) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValTextKind) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValMode) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValSense) = 1;
    KyrLgcWord(_blocks.val.words, KyrLgcValAcrossAllowed) = 1;
    // The real fields are numbered from 1, hence the -1 on the array index here and in SetValue.
    _blocks.val.reals[KyrLgcValTextHeight - 1] = 3.5;
    KyrLgcWord(_blocks.visu.words, KyrLgcVisuScaled) = 1;
    // Comes after the defaults because it overwrites the line kind set above according to the
    // type.
    SetMode(mode);
    WriteText();
}

KyrAnnDescription::KyrAnnDescription(int mode, const KyrAnnConfiguration& configuration) : KyrAnnDescription(mode) {
    _configuration = configuration;
}

void KyrAnnDescription::SetMode(int mode) {
    _mode = mode;
    KyrLgcWord(_blocks.head.words, KyrLgcHeadType) = mode;
    // Angles and arc lengths are measured along an arc centred on point 3.
    KyrLgcWord(_blocks.head.words, KyrLgcHeadLineKind) = (mode == 4 || mode == 22) ? 2 : 1;
    // The text depends on the type: changing to or from 4 switches a computed text between degrees
    // and the plain value.
    WriteText();
}

// Only the first value reaches the text. A call with one argument resets the second value to 0.
void KyrAnnDescription::SetValue(double value1, double value2) {
    _value[0] = value1;
    _value[1] = value2;
    _blocks.val.reals[KyrLgcValValue - 1] = value1;
    _blocks.val.reals[KyrLgcValValue2 - 1] = value2;
    WriteText();
}

void KyrAnnDescription::SetStringValue(const KyrUnicodeString& text) {
    _string = text;
    WriteText();
}

namespace {
// The value as its text shows it ("%g"; the legacy element made from it writes it again with the standard's
// precision); the last two values written are kept, as a build writes a few values
// many times.
std::string ValueText(double value) {
    struct Written {
        bool made = false;
        double value = 0.0;
        std::string text;
    };
    // Shared by all descriptions, since the text depends on the number alone.
    static Written written[2];
    static int next = 0;
    for (const Written& entry : written)
        if (entry.made && std::memcmp(&entry.value, &value, sizeof value) == 0) return entry.text;
    char number[64];
    std::snprintf(number, sizeof number, "%g", value);
    // The two entries are replaced in turn: after 1 and 2 are written, 3 takes the place of 1.
    Written& entry = written[next];
    next = 1 - next;
    entry.made = true;
    entry.value = value;
    entry.text = number;
    return entry.text;
}
}  // namespace

void KyrAnnDescription::WriteText() {
    // A string that is not empty replaces the number entirely, and no degree sign is added to it.
    // Otherwise type 4 with a value of pi/2 reads 90 followed by the sign, while another type
    // shows 1.5708.
    std::string text = _string.str();
    // An angle (mode 4) reads in degrees, with the degree sign.
    if (text.empty()) text = _mode == 4 ? ValueText(_value[0] * 180.0 / 3.14159265358979323846) + "\xC2\xB0"
                                        : ValueText(_value[0]);
    KyrUtf8::CopyBounded(_blocks.val.text, sizeof _blocks.val.text, text.c_str(), text.size());
}

void KyrAnnDescription::GetPoints(KyrMathPoint2D points[7]) const {
    for (int i = 0; i < 7; ++i) points[i] = _points[i];
}

void KyrAnnDescription::SetPoints(const KyrMathPoint2D points[7]) {
    // Goes through SetPoint so that the geometry block, with its alternative starts, stays in step
    // with the members.
    for (int k = 1; k <= 7; ++k) SetPoint(k, points[k - 1]);
}

void KyrAnnDescription::SetPoint(int k, const KyrMathPoint2D& point) {
    // A number outside 1 to 7 is ignored, which keeps the array indexes below in range.
    if (k < 1 || k > 7) return;
    _points[k - 1] = point;
    // Coordinates lie flat, x then y, with points numbered from 1: point 3 takes indexes 4 and 5.
    _blocks.geo.points[2 * k - 2] = point.GetX();
    _blocks.geo.points[2 * k - 1] = point.GetY();
    // The alternative starts of the extension lines follow their anchors.
    if (k == 4 || k == 5) {
        // Point 4 is repeated as point 8 (indexes 14 and 15) and point 5 as point 9 (16 and 17).
        _blocks.geo.points[2 * (k + 4) - 2] = point.GetX();
        _blocks.geo.points[2 * (k + 4) - 1] = point.GetY();
    }
}

void KyrAnnDescription::GetOldPoints(KyrMathPoint2D points[7]) const {
    for (int i = 0; i < 7; ++i) points[i] = _oldPoints[i];
}

void KyrAnnDescription::SetOldPoints(const KyrMathPoint2D points[7]) {
    for (int i = 0; i < 7; ++i) _oldPoints[i] = points[i];
}

void KyrAnnDescription::SetExtLineVisibility(int left, int right) {
    _visibility[0] = left;
    _visibility[1] = right;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelLeftVisu) = left;
    KyrLgcWord(_blocks.sel.words, KyrLgcSelRightVisu) = right;
}

void KyrAnnDescription::SetInfoLgcCurve(const double* data, int count, const double information[3]) {
    // Null data or a count that is not positive gives an empty range, which clears the earlier
    // curve and so sets the flag to 0.
    _curve.assign(data && count > 0 ? data : nullptr, data && count > 0 ? data + count : nullptr);
    for (int i = 0; i < 3; ++i) _curveInfo[i] = information ? information[i] : 0.0;
    _curveFlag = _curve.empty() ? 0 : 1;
}

void KyrAnnDescription::GetInfoLgcCurve(const double*& data, const double*& information, int& flag) const {
    // The pointers lead into this description, so they must not outlive it, and the curve data
    // must be fetched again after SetInfoLgcCurve. The information pointer is never null, even
    // without a curve.
    data = _curve.empty() ? nullptr : _curve.data();
    information = _curveInfo;
    flag = _curveFlag;
}

void KyrAnnDescription::GetLgcDescriptions(LgcDimActions& actions, LgcDimHead& head, LgcDimSel& sel, LgcDimVal& val,
                                           LgcDimGeo& geo, LgcDimVisu& visu) const {
    actions = _blocks.actions;
    head = _blocks.head;
    sel = _blocks.sel;
    val = _blocks.val;
    geo = _blocks.geo;
    visu = _blocks.visu;
}

void KyrAnnDescription::SetLgcValuePosition(const KyrMathPoint2D& position) {
    _blocks.val.position[0] = position.GetX();
    _blocks.val.position[1] = position.GetY();
}

void KyrAnnDescription::SetOldPoints(const double coordinates[12]) {
    if (!coordinates) return;
    // Pair i sits at 2i and 2i + 1, so the second point reads coordinates 2 and 3.
    for (int i = 0; i < 6; ++i) _oldPoints[i] = KyrMathPoint2D(coordinates[2 * i], coordinates[2 * i + 1]);
}

int KyrAnnDescription::GetStringValue(KyrUnicodeString& text) const {
    text = _string;
    // Emptiness is what counts as holding no string, so a string set to empty also answers 1.
    return _string.str().empty() ? 1 : 0;
}

void KyrAnnDescription::MoveDimensionLine(const KyrMathPoint2D& position) {
    const KyrMathPoint2D d1 = _points[0], d2 = _points[1];
    KyrMathVector2D along = d2 - d1;
    KyrMathVector2D shift = position - d1;
    if (along.Normalize()) {
        // Only the part of the shift across the line moves it.
        const KyrMathVector2D normal(-along.GetY(), along.GetX());
        // For a line from (0, 0) to (10, 0) and position (3, 5), the shift (3, 5) is reduced to
        // (0, 5), and the ends become (0, 5) and (10, 5).
        shift = normal * normal.Dot(shift);
    }
    // Point 3 takes the same shift, so it keeps its place relative to the ends; SetPoint carries
    // the move into the geometry block.
    for (int k = 1; k <= 3; ++k) SetPoint(k, _points[k - 1] + shift);
}

namespace {
const KyrTrace& DescriptionTrace() {
    static const KyrTrace trace("AnnDescription", "descriptions dumped by the dimension build");
    return trace;
}
}  // namespace

void KyrAnnDescription::Dump() const {
    const KyrTrace& trace = DescriptionTrace();
    // Leaves before any formatting when the channel is off.
    if (!trace.IsActive()) return;
    trace.TraPrint("Description type %d value %g text \"%s\"\n", _mode, _value[0], _string.str().c_str());
    for (int k = 1; k <= 7; ++k)
        trace.TraPrint("  point %d (%g, %g)\n", k, _points[k - 1].GetX(), _points[k - 1].GetY());
}
