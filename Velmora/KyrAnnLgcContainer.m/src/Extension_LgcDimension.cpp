// KyrILgcDimension on the legacy dimension element ("Kyr_98_2"): each operation is a fixed sequence of legacy
// routine calls on the element, translated to points, vectors, lists and statuses.
#include "Extension_LgcDimension.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDibTolerances.h"
#include "KyrInternalCheck.h"
#include "KyrLgcElementNumber.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrLgcStdParameter.h"
#include "KyrLgcVisuScale.h"
#include "KyrUnicodeString.h"
#include "KyrvaModel.h"

// Names this source for the internal checks; GetJele passes kyrCheckSource and its own line to
// KyrLgcElementNumber.
KyrCheckSource("Velmora\\KyrAnnLgcContainer.m\\src\\Extension_LgcDimension");

// The name Kyr_98_2 also stands in the entry of KyrAnnLgcContainerModule that ties
// KyrILgcDimension to this class, so the two change together.
KyrImplementClass(Extension_LgcDimension, CacheExtension, KyrBaseUnknown, Kyr_98_2);

namespace {
// Reads two consecutive doubles, so an array of several points is read by its offset:
// Point(&s.end[2]) is the end point of the second side.
KyrMathPoint2D Point(const double* p) {
    return KyrMathPoint2D(p[0], p[1]);
}

// The two sides of the element as tcglgg answers them (count preset to 2, every output to 0).
struct Sides {
    // Index 0 is the first side and 1 the second. The coordinate arrays hold one pair per side, at
    // 0 and at 2. GetSideGeometry takes the begin point from first where choice is 1 and from
    // alternative otherwise.
    int kind = 0;
    int count = 2;
    int line[2] = {0, 0};
    int selected[2] = {0, 0};
    double first[4] = {0, 0, 0, 0};
    double alternative[4] = {0, 0, 0, 0};
    double end[4] = {0, 0, 0, 0};
    int choice[2] = {0, 0};
    int err = 0;
};
// The status stays in err for the caller to test.
Sides ReadSides(int n) {
    Sides s;
    tcglgg(&n, &s.kind, &s.count, s.line, s.selected, s.first, s.alternative, s.end, s.choice, &s.err);
    return s;
}

// The element kind and sub-kind (tcglty's fourth and fifth outputs).
void ReadKind(int n, int& kind, int& subKind) {
    int out1 = 0, out2 = 0, out6 = 0, err = 0;
    kind = 0;
    subKind = 0;
    tcglty(&n, &out1, &out2, &kind, &subKind, &out6, &err);
}

// Integer attribute of count elements read with tcbrte.
void ReadAttribute(int n, const char* name, int count, int* values) {
    // length is the number of characters of the name, so only names of six characters fit here.
    // size is in bytes: two integers give 8.
    int type = 4, one = 1, err = 0, length = 6, size = count * 4;
    tcbrte(&n, name, &type, &count, values, &one, &err, &length, &size);
}

// One element of an integer attribute read with tcbrue; 0 when it cannot be read.
int ReadElement(int n, const char* name, int index) {
    // tcbrue takes the name length and the element size as plain numbers at the end, where tcbrte
    // takes addresses. A stored 0 and a failed read give the same answer, so callers that need a
    // real value treat 0 as missing.
    int type = 4, one = 1, err = 0, value = 0;
    tcbrue(&n, name, &type, &one, &index, &value, &err, 6, 4);
    return value;
}

// Extension-line numbers "LDRNUM", their count "LNBLAT" and selection flags "LDRSEL".
struct ExtensionLines {
    int number[2] = {0, 0};
    int count = 2;
    int selected[2] = {0, 0};
};
// presetCount is the count that remains if the read of "LNBLAT" writes nothing. With 0 the callers
// that branch on one or two lines then do nothing; ModifyExtensionLinesGv presets 2 instead.
ExtensionLines ReadExtensionLines(int n, int presetCount) {
    ExtensionLines lines;
    lines.count = presetCount;
    ReadAttribute(n, "LDRNUM", 2, lines.number);
    ReadAttribute(n, "LNBLAT", 1, &lines.count);
    ReadAttribute(n, "LDRSEL", 2, lines.selected);
    return lines;
}

void WriteLineValue(int n, int line, int value) {
    int zero = 0, two = 2, err = 0;
    double a = 0.1, b = 1.0;
    tcgmss(&n, &line, &value, &zero, &a, &b, &two, &err);
}

// The keywords and values in info go back to the element with the offsets, so info has to come
// from GetValueInfo on the same element. Mode 1 goes with given offsets (SetValueOffsets), mode 2
// with zero offsets (ResetValuePosition).
void WriteValuePosition(int n, int mode, double along, double across, const LgcDimValueInfo& info, int index,
                        int& err) {
    double offsets[2] = {along, across};
    int values[2] = {info.Value1, info.Value2};
    int length1 = 7, length2 = 7;
    tcgmvp(&n, &mode, offsets, info.Keyword1, info.Keyword2, values, &index, &err, &length1, &length2);
}
}  // namespace

// The preparation and the guard are used in this file only: inline, they cost no call of the shared library.
inline int Extension_LgcDimension::Prepare() {
    // A number below 1 means that there is no element to work on; the callers test for it before
    // they pass n to a legacy routine. The context is set in either case.
    int n = GetJele();
    SetCurrentAnndVisuContext(2);
    return n;
}

// Adds tcbinl for the operations that need it, and leaves it out when there is no element.
inline int Extension_LgcDimension::PrepareAndBegin() {
    int n = Prepare();
    if (n >= 1) tcbinl();
    return n;
}

// Keeps the element unchanged for a dimension of kind 2 whose first side is another line, and for sub-kind 3
// when the line is a selected side.
inline bool Extension_LgcDimension::LineIsGuarded(int n, int line, bool alsoKind2) {
    // alsoKind2 widens the guard to kind 2 with any sub-kind: ModifyLineSs asks for it,
    // ModifyLineCf does not. For other elements the answer is false without reading the sides.
    int kind = 0, subKind = 0;
    ReadKind(n, kind, subKind);
    if (!(subKind == 3 || subKind == 2 || (alsoKind2 && kind == 2))) return false;
    Sides sides = ReadSides(n);
    if (kind == 2 && line != sides.line[0]) return true;
    if (subKind == 3)
        for (int i = 0; i < 2; ++i)
            if (sides.line[i] == line && sides.selected[i] == 1) return true;
    return false;
}

// Without the wider guard, a kind 2 element is protected here only when its sub-kind is 2 or 3.
void Extension_LgcDimension::ModifyLineCf(int line) {
    int n = Prepare();
    if (n < 1 || LineIsGuarded(n, line, false)) return;
    int two = 2, zero = 0;
    tcgmcf(&n, &line, &two, &zero);
}

void Extension_LgcDimension::ModifyUcf(int value) {
    int n = Prepare();
    if (n < 1) return;
    int err = 0;
    tcgucf(&n, &value, &err);
}

int Extension_LgcDimension::GetJele() {
    return KyrLgcElementNumber(this, kyrCheckSource, __LINE__, false);
}

// Runs gyumod, tcgte2 and tcgte3 in this order on the element. Operations of this class call it
// before their own write or read, so it has to stay first there.
void Extension_LgcDimension::SetMod() {
    int n = Prepare();
    if (n < 1) return;
    int one = 1, zero = 0, err = 0;
    // The trailing blank brings the name to the 7 characters announced by the last argument.
    gyumod(&one, &n, "SetMod ", &zero, &err, 7);
    tcgte2(&n, &one, &err);
    tcgte3(&n, &err);
}

// Collects in one record what the value routines need: GetValuePosition computes with it, and
// SetValueOffsets and ResetValuePosition send parts of it back. Without an element the record is
// answered as constructed, so a caller that has not tested the element can't tell it from a real
// one.
LgcDimValueInfo Extension_LgcDimension::GetValueInfo() {
    LgcDimValueInfo info;
    int n = Prepare();
    if (n < 1) return info;
    // directions holds three vectors one after the other: along, across and third.
    double origin[2] = {0, 0}, directions[6] = {0, 0, 0, 0, 0, 0}, along = 0, across = 0;
    int mode = 0, sense = 0, textKind = 0, value1 = 0, value2 = 0, err = 0;
    char unused[8] = {0}, keyword1[6] = {0}, keyword2[6] = {0};
    tcvapi(&n, origin, directions, &along, &across, &mode, &sense, unused, &textKind, keyword1, keyword2, &value1,
           &value2, &err, 6, 6);
    info.Mode = mode;
    info.Sense = sense;
    info.AlongOffset = along;
    info.AcrossOffset = across;
    info.Origin.SetCoord(origin[0], origin[1]);
    info.TextKind = textKind;
    info.Value1 = value1;
    info.Value2 = value2;
    // The keyword fields hold 6 characters without terminator.
    KyrUtf8::CopyBounded(info.Keyword1, sizeof info.Keyword1, keyword1, strnlen(keyword1, sizeof keyword1));
    // strnlen stops at the first null or after 6 characters, so a full field is not read past its
    // end.
    KyrUtf8::CopyBounded(info.Keyword2, sizeof info.Keyword2, keyword2, strnlen(keyword2, sizeof keyword2));
    info.AlongDirection.SetCoord(directions[0], directions[1]);
    info.AcrossDirection.SetCoord(directions[2], directions[3]);
    info.ThirdDirection.SetCoord(directions[4], directions[5]);
    info.AlongDirection.Normalize();
    info.AcrossDirection.Normalize();
    info.ThirdDirection.Normalize();
    int one = 1, k = 0;
    err = 0;
    tcglgk(&n, &one, &k, &err);
    // The across offset depends on k alone, the along offset on the text kind as well. With k at 1
    // and text kind 2, only AcrossScaled becomes 1, and GetValuePosition then divides only the
    // across offset by the scale.
    info.AcrossScaled = k == 1 ? 1 : 0;
    info.AlongScaled = (k == 1 && (info.TextKind == 1 || info.TextKind == 3 || info.TextKind == 11)) ? 1 : 0;
    return info;
}

// SetMod comes before the read. True means only that there was an element: tczrdi is called
// without a status, and the five areas are handed on as they are, so the caller must size them for
// it.
bool Extension_LgcDimension::ReadDimensionData(void* area1, void* area2, void* area3, void* area4, void* area5) {
    int n = Prepare();
    if (n < 1) return false;
    SetMod();
    tczrdi(&n, area1, area2, area3, area4, area5);
    return true;
}

// The three points and the flag are written only on success, so the caller's values survive a
// failure. The two areas go straight to the routine and may be filled even then.
bool Extension_LgcDimension::GetClPoints(KyrMathPoint2D& a, KyrMathPoint2D& b, KyrMathPoint2D& c, void* area1,
                                         bool& flag, void* area2) {
    int n = PrepareAndBegin();
    if (n < 1) return false;
    int three = 3, err = 0;
    double pa[2] = {0, 0}, pb[2] = {0, 0}, pc[2] = {0, 0};
    unsigned char byte = 0;
    tcglcl(&n, &three, pa, pb, pc, area1, &byte, area2, &err);
    if (err != 0) return false;
    flag = byte != 0;
    a = Point(pa);
    b = Point(pb);
    c = Point(pc);
    return true;
}

void Extension_LgcDimension::ModifyVc(double angle, int a, int b) {
    int n = Prepare();
    if (n < 1) return;
    int three = 3, err = 0;
    tcgmvc(&n, &three, &angle, &a, &b, &err);
}

// SetCi and GetCi share tcgmci: mode 2 writes the value and mode 1 reads it.
void Extension_LgcDimension::SetCi(int value) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    int mode = 2, err = 0;
    tcgmci(&n, &mode, &value, &err);
}

int Extension_LgcDimension::GetCi() {
    int n = PrepareAndBegin();
    if (n < 1) return 0;
    // The preset 1 is the answer if the routine leaves value alone; 0 is answered only without an
    // element or when the routine gives it.
    int mode = 1, value = 1, err = 0;
    tcgmci(&n, &mode, &value, &err);
    return value;
}

// Writes new offsets for one value, but each offset can fall back to the stored one, which is why
// the record is read first.
void Extension_LgcDimension::SetValueOffsets(int valueIndex, double along, double across) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    LgcDimValueInfo info = GetValueInfo();
    int type = 4, count = 1, one = 1, err = 0, length = 6, size = 4, m = 0;
    tcbrte(&n, "LMODUA", &type, &count, &m, &one, &err, &length, &size);
    double tolerance = KyrDibTolerances::GetTolerance(1);
    // An along offset smaller than the tolerance counts as not given, so passing 0 keeps the
    // stored one. A NaN fails this comparison, goes through as given and is stopped by the finite
    // test below.
    double alongSent = tolerance > std::fabs(along) ? info.AlongOffset : along;
    // The given across offset is taken only when the element's "LMODUA" is 1; otherwise the stored
    // one is written back.
    double acrossSent = m == 1 ? across : info.AcrossOffset;
    // An offset that is not finite (given, or kept from a stored record that is not) is no position to write.
    if (!std::isfinite(alongSent) || !std::isfinite(acrossSent)) return;
    WriteValuePosition(n, 1, alongSent, acrossSent, info, valueIndex, err);
}

// SetMod runs before the guard, so it is also done for a line that the guard then leaves
// unchanged.
void Extension_LgcDimension::ModifyLineSs(int line, int value) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    SetMod();
    if (LineIsGuarded(n, line, true)) return;
    WriteLineValue(n, line, value);
}

// Takes the arguments of tcgmlc from the blocks of the description: one head word, two selection
// words and three coordinate pairs at 0, 2 and 4. points refers into the local blocks, which must
// live until the call is done.
void Extension_LgcDimension::ModifyFromDescription(const KyrAnnDescription& description) {
    int n = Prepare();
    if (n < 1) return;
    KyrLgcDimBlocks blocks = description.GetLgcBlocks();
    int headWord = KyrLgcWord(blocks.head.words, 6);
    int selectionA = KyrLgcWord(blocks.sel.words, 4);
    int selectionB = KyrLgcWord(blocks.sel.words, 5);
    double* points = blocks.geo.points;
    int err = 0;
    tcgmlc(&n, &headWord, &selectionA, &points[0], &selectionB, &points[2], &points[4], &err);
}

// Gives first to the selected extension line and second to the other one, whatever order the
// element stores them in.
void Extension_LgcDimension::ModifyExtensionLinesSs(int first, int second, int version) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    SetMod();
    int kind = 0, subKind = 0;
    ReadKind(n, kind, subKind);
    ExtensionLines lines = ReadExtensionLines(n, 0);
    if (lines.count == 2) {
        bool direct = lines.selected[0] == 1;
        int line1 = direct ? lines.number[0] : lines.number[1];
        int flag1 = direct ? lines.selected[0] : lines.selected[1];
        int line2 = direct ? lines.number[1] : lines.number[0];
        int flag2 = direct ? lines.selected[1] : lines.selected[0];
        // Sub-kind 3 keeps its selected line unchanged, as LineIsGuarded does for a single line;
        // the other line is still written.
        if (!(subKind == 3 && flag1 == 1)) WriteLineValue(n, line1, first);
        if (!(subKind == 3 && flag2 == 1)) WriteLineValue(n, line2, second);
    } else if (lines.count == 1) {
        // A single line takes second only for sub-kind 2 with a version below 62100: 62099 gives
        // second, 62100 gives first.
        int value = (version < 62100 && subKind == 2) ? second : first;
        WriteLineValue(n, lines.number[0], value);
    }
}

// Computes the position from the stored offsets, on a straight line or around the centre of an
// arc. With recompute set it answers the position that the value takes after a reset. Without an
// element the position is (0, 0).
void Extension_LgcDimension::GetValuePosition(int valueIndex, KyrMathPoint2D& position, int recompute) {
    position.SetCoord(0.0, 0.0);
    int n = PrepareAndBegin();
    if (n < 1) return;
    int kind = 0, err = 0;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    tcglct(&n, &kind, a, b, c, &err);
    // Has to be read before the reset below, since the offsets written back afterwards come from
    // this record.
    LgcDimValueInfo info = GetValueInfo();
    double scale = 0.0, angle = 0.0;
    GetVisuScaleAndAngle(scale, angle);
    if (recompute != 0) {
        // The inner call passes 0 and so does not come back here. The saved offsets are then
        // written through SetValueOffsets and follow its rules for small along offsets and for
        // "LMODUA".
        ResetValuePosition(valueIndex);
        GetValuePosition(valueIndex, position, 0);
        SetValueOffsets(valueIndex, info.AlongOffset, info.AcrossOffset);
        return;
    }
    // A scale of almost zero counts as 1, so that the divisions below stay finite. With scale 2
    // and AcrossScaled at 1, an across offset of 10 moves the point by 5.
    double f1 = (scale < 1e-12 || info.AlongScaled == 0) ? 1.0 : scale;
    double f2 = (scale < 1e-12 || info.AcrossScaled == 0) ? 1.0 : scale;
    if (kind == 2 && info.Mode != 2) {
        KyrMathPoint2D centre = Point(c);
        position = centre;
        double d = Point(a).DistanceTo(centre);
        // A point a that falls on the centre gives no usable radius: the centre is the answer, and
        // the division by d is not reached.
        if (KyrDibTolerances::GetTolerance(3) > d) return;
        KyrMathPoint2D q = info.Origin + info.AcrossDirection * (info.AcrossOffset / f2);
        KyrMathVector2D v = q - centre;
        // A sense other than 1 turns the value the other way round the centre.
        double along = info.Sense != 1 ? -info.AlongOffset : info.AlongOffset;
        double turn = along * f1 / d;
        // Plain rotation of v by turn: a quarter turn takes (1, 0) to (0, 1).
        KyrMathVector2D turned(std::cos(turn) * v.GetX() - std::sin(turn) * v.GetY(),
                               std::sin(turn) * v.GetX() + std::cos(turn) * v.GetY());
        position = centre + turned;
        return;
    }
    position =
        info.Origin + info.AlongDirection * (info.AlongOffset / f1) + info.AcrossDirection * (info.AcrossOffset / f2);
}

// Answers the numbers in the order in which ModifyExtensionLinesSs writes its values, the selected
// line first: numbers 5 and 6 with flags 0 and 1 give 6 and 5. The defaults 1 and 2 remain without
// an element or for any other count.
void Extension_LgcDimension::GetExtensionLineNumbers(int& first, int& second) {
    first = 1;
    second = 2;
    int n = PrepareAndBegin();
    if (n < 1) return;
    ExtensionLines lines = ReadExtensionLines(n, 0);
    if (lines.count == 2) {
        bool direct = lines.selected[0] == 1;
        first = direct ? lines.number[0] : lines.number[1];
        second = direct ? lines.number[1] : lines.number[0];
    } else if (lines.count == 1) {
        // The -1 marks the missing line; the only number is answered in second.
        first = -1;
        second = lines.number[0];
    }
}

void Extension_LgcDimension::ResetValuePosition(int valueIndex) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    LgcDimValueInfo info = GetValueInfo();
    int err = 0;
    WriteValuePosition(n, 2, 0.0, 0.0, info, valueIndex, err);
}

// d1 and d2 belong together, as do d3 and d4. With two lines the first pair goes to the selected
// line, and the arrays are filled in the order of k as tcglgv answers it.
void Extension_LgcDimension::ModifyExtensionLinesGv(double d1, double d2, double d3, double d4) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    int err = 0, x[2] = {0, 0}, y[2] = {0, 0}, z[2] = {0, 0}, w[2] = {0, 0}, k[2] = {1, 2};
    double d[2] = {2.0, 2.0}, dd[2] = {2.0, 2.0};
    ExtensionLines lines = ReadExtensionLines(n, 2);
    int count = lines.count;
    tcglgv(&n, &count, k, x, y, d, z, dd, w, &err);
    if (err != 0) return;
    // The flags that were read are replaced by fixed ones before the write; k and the count go
    // back as they were read.
    x[0] = x[1] = 0;
    y[0] = y[1] = 1;
    z[0] = z[1] = 1;
    w[0] = w[1] = 0;
    bool decided = false, direct = false;
    if (count == 2) {
        decided = true;
        direct =
            (lines.number[0] == k[0] && lines.selected[0] == 1) || (lines.number[1] == k[0] && lines.selected[1] == 1);
    } else if (count == 1) {
        int kind = 0, subKind = 0;
        ReadKind(n, kind, subKind);
        decided = true;
        // A single line takes the first pair, except for sub-kind 2, which takes the second.
        direct = subKind != 2;
    }
    // For any other count the values that tcglgv read are written back.
    if (decided) {
        d[0] = direct ? d1 : d3;
        d[1] = direct ? d3 : d1;
        dd[0] = direct ? d2 : d4;
        dd[1] = direct ? d4 : d2;
    }
    tcgmgv(&n, &count, k, x, y, d, z, dd, w, &err);
}

void Extension_LgcDimension::GetDimensionLine(KyrMathPoint2D& p1, int& flagA, int& lineA, KyrMathPoint2D& p2,
                                              int& flagB, int& lineB, int& arc, KyrMathPoint2D& centre) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    arc = 0;
    Sides sides = ReadSides(n);
    int kind = 0, err = 0;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    tcglct(&n, &kind, a, b, c, &err);
    if (kind == 2) arc = 1;
    p1 = Point(a);
    p2 = Point(b);
    int first = sides.line[0] == 1 ? 0 : 1;
    flagA = sides.selected[first];
    lineA = sides.line[first];
    flagB = sides.selected[1 - first];
    lineB = sides.line[1 - first];
    // centre is written only for an arc, so the caller must look at arc before using it.
    if (arc == 1) centre = Point(c);
}

// The first argument is not used. When the sides can't be read only kindFlag has been written, as
// 0.
void Extension_LgcDimension::GetSideGeometry(int, int& kindFlag, KyrMathPoint2D& b1, KyrMathPoint2D& e1, int& flagA,
                                             int& lineA, KyrMathPoint2D& b2, KyrMathPoint2D& e2, int& flagB,
                                             int& lineB) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    kindFlag = 0;
    Sides s = ReadSides(n);
    if (s.err != 0) return;
    if (s.kind == 2) kindFlag = 1;
    b1 = s.choice[0] == 1 ? Point(&s.first[0]) : Point(&s.alternative[0]);
    e1 = Point(&s.end[0]);
    flagA = s.selected[0];
    lineA = s.line[0];
    if (s.count > 0) {
        b2 = s.choice[1] == 1 ? Point(&s.first[2]) : Point(&s.alternative[2]);
        e2 = Point(&s.end[2]);
        flagB = s.selected[1];
        lineB = s.line[1];
    }
}

// The text belongs to an element of its own, whose number t is found from the dimension; without
// it nothing is written.
HRESULT Extension_LgcDimension::SetText(KyrUnicodeString text, int index) {
    KyrUnicodeString copy = text;
    int n = Prepare();
    int t = 0, err = 0;
    giucnz(&n, &t, &err);
    if (!KyrCheckBool(err == 0 && t >= 1, "")) return E_UNEXPECTED;
    // An empty text is written as one blank; it would otherwise give a buffer of no bytes below.
    if (copy.IsEmpty()) copy = KyrUnicodeString(" ");
    // The legacy text field takes 132 bytes: the longest prefix that ends on a whole character.
    const std::string& utf8 = copy.str();
    // Six bytes per character hold any encoding with room for its terminator.
    std::vector<char> buffer(static_cast<size_t>(6 * copy.GetLengthInChar()), '\0');
    // One bounded copy of the whole text: a copy of a prefix cut at 132 bytes would take a stray byte at the cut
    // for the beginning of a character and leave it out.
    size_t bytes = KyrUtf8::CopyBounded(buffer.data(), std::min<size_t>(buffer.size(), 133), utf8.c_str(), utf8.size());
    // count is in bytes as copied, not in characters, because one character can take several
    // bytes.
    int count = static_cast<int>(bytes), one = 1, six = 6, three = 3;
    tcgmli(&t, &index, &one, &one, &one, &six, &three, &count, buffer.data(), &one, &err,
           static_cast<int>(buffer.size()));
    return S_OK;
}

// The corners are read between tcvisu and tcvend, which belong together.
void Extension_LgcDimension::GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3,
                                           KyrMathPoint2D& q4) {
    int n = Prepare();
    if (n < 1) {
        q1 = q2 = q3 = q4 = KyrMathPoint2D(0.0, 0.0);
        return;
    }
    int err = 0;
    double points[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    tcvisu(&n, &err);
    tcvgen(points);
    tcvend(&err);
    // The routine's order is not the order of the answer: its fourth, third, first and second
    // points become q1 to q4.
    q1 = Point(&points[6]);
    q2 = Point(&points[4]);
    q3 = Point(&points[0]);
    q4 = Point(&points[2]);
}

// The two sides are independent: a count of 0 or less, or a null array, leaves that side as it is.
void Extension_LgcDimension::ModifyBl(int count1, double* array1, int count2, double* array2) {
    int n = PrepareAndBegin();
    if (n < 1) return;
    int err = 0;
    if (count1 > 0 && array1) {
        int side = 1;
        tcgmbl(&n, &side, &count1, array1, &err);
    }
    if (count2 > 0 && array2) {
        int side = 2;
        tcgmbl(&n, &side, &count2, array2, &err);
    }
}

bool Extension_LgcDimension::IsScaled(int which) {
    int n = Prepare();
    if (n < 1 || (which != 1 && which != 2)) return false;
    // Comes after the test of which, so a wrong argument starts no legacy sequence.
    tcbinl();
    int one = 1, k = 0, err = 0, t = 0;
    tcglgk(&n, &one, &k, &err);
    tcvisu(&n, &err);
    tcbglf(&n, &t, &err);
    // Closes what tcvisu opened and therefore stands before the first return that depends on the
    // results.
    tcvend(&err);
    if (k != 1) return false;
    if (which == 2) return true;
    return !(t == 1 || t == 3 || t == 11);
}

// All four values are tested before the element is looked up: 1, 2, 2, 1 is accepted, while 1, 2,
// 0, 1 answers E_INVALIDARG and changes nothing.
HRESULT Extension_LgcDimension::ModifyStandardParameter(const KyrLgcStdParameter& record, int value1, int value2,
                                                        int value3, int value4) {
    int values[4] = {value1, value2, value3, value4};
    for (int value : values)
        if (value != 1 && value != 2) return E_INVALIDARG;
    int n = Prepare();
    if (n < 1) return E_FAIL;
    // The routine takes addresses of the record's fields, so it works on a copy and the caller's
    // record stays constant.
    KyrLgcStdParameter copy = record;
    int mode = 2, err = 0;
    tcgmty(&n, &mode, copy.keyword, &copy.elementType, &copy.elementCount, values, &err, 8);
    return S_OK;
}

HRESULT Extension_LgcDimension::ResetSymbolParameter() {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    KyrLgcStdParameter copy = LgcStd_SCHSYM;
    // value is a single integer, so this relies on LgcStd_SCHSYM describing one integer element.
    int mode = 2, err = 0, value = 0;
    tcgmty(&n, &mode, copy.keyword, &copy.elementType, &copy.elementCount, &value, &err, 8);
    return S_OK;
}

// No element number goes along: the scale and angle are those held by KyrLgcVisuScale, not data of
// this dimension. GetValuePosition reads them through here.
void Extension_LgcDimension::GetVisuScaleAndAngle(double& scale, double& angle) {
    KyrLgcVisuScale::Get(scale, angle);
}

void Extension_LgcDimension::SetVisuScaleAndAngle(double scale, double angle) {
    KyrLgcVisuScale::Set(scale, angle);
}

// Either output may be null when the caller does not need it, and neither is written on failure.
HRESULT Extension_LgcDimension::ProjectPoint(const KyrMathPoint2D& point, void* area, KyrMathPoint2D* projected,
                                             KyrMathVector2D* direction) {
    int n = PrepareAndBegin();
    if (n < 1) return E_FAIL;
    double p[2] = {point.GetX(), point.GetY()}, q[2] = {0, 0}, v[2] = {0, 0};
    int err = 0;
    tcbppv(&n, p, area, q, v, &err);
    if (err != 0) return E_FAIL;
    if (projected) projected->SetCoord(q[0], q[1]);
    if (direction) direction->SetCoord(v[0], v[1]);
    return S_OK;
}

HRESULT Extension_LgcDimension::GetMidPoints(KyrMathPoint2D& m1, KyrMathPoint2D& m2) {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    int err = 0;
    double a[2] = {0, 0}, b[2] = {0, 0};
    tcvisu(&n, &err);
    tcvmid(a, b);
    tcvend(&err);
    m1 = Point(a);
    m2 = Point(b);
    return S_OK;
}

// A count of 0 answers E_FAIL, because ReadElement gives 0 for an unreadable attribute too; count
// has then been overwritten with 0.
HRESULT Extension_LgcDimension::GetNumberOfValues(int& count) {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    count = ReadElement(n, "LNBVAL", 1);
    return count != 0 ? S_OK : E_FAIL;
}

HRESULT Extension_LgcDimension::GetVr2(void* area1, void* area2) {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    int zero = 0, err = 0;
    tcglvr2(&n, area1, &zero, area2, &err);
    return S_OK;
}

HRESULT Extension_LgcDimension::GetValueFormat(int valueIndex, int& format, int& factor) {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    int count = ReadElement(n, "LNBVAL", 1);
    // Value numbers start at 1: with two values, 1 and 2 are accepted, while 0 and 3 fail before
    // format and factor are touched.
    if (valueIndex < 1 || valueIndex > count) return E_FAIL;
    format = ReadElement(n, "LNMFOR", valueIndex);
    factor = ReadElement(n, "LNUFAC", valueIndex);
    return (format == 0 || factor == 0) ? E_FAIL : S_OK;
}

// Gathers the numbers of the values and then of the texts. The list is emptied first, so it is
// empty when there is no element.
HRESULT Extension_LgcDimension::GetGraphismNumbers(KyrRawCollint& list) {
    list.RemoveAll();
    int n = Prepare();
    if (n < 1) return E_FAIL;
    static const char* const pairs[2][2] = {{"LNBVAL", "LFOGRA"}, {"LNBTXT", "LDSCAR"}};
    for (const auto& pair : pairs) {
        int count = ReadElement(n, pair[0], 0);
        for (int i = 1; i <= count; ++i) {
            int value = ReadElement(n, pair[1], i);
            // Zero, negative and repeated numbers are left out: 3, 0, 3 followed by 5, 3 gives the
            // list 3, 5.
            if (value > 0 && !list.Locate(value)) list.Append(value);
        }
    }
    return S_OK;
}

HRESULT Extension_LgcDimension::GetIndexedValue(int index, double& value) {
    int n = Prepare();
    if (n < 1) return E_FAIL;
    if (index != 1 && index != 2) return E_INVALIDARG;
    int type = 8, one = 1, err = 0;
    double read = 0.0;
    // Called directly instead of through ReadElement, since this attribute holds 8-byte reals and
    // a failed read must be told apart from a stored 0.
    tcbrue(&n, "LVALUE", &type, &one, &index, &read, &err, 6, 8);
    if (err != 0) return E_FAIL;
    value = read;
    return S_OK;
}

int Extension_LgcDimension::GetValueSide() {
    int n = Prepare();
    if (n < 1) return 0;
    int side = 0, err = 0;
    tcglucf(&n, &side, &err);
    // 0 stands for no element and for a failed read alike.
    return err == 0 ? side : 0;
}
