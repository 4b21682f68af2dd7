// What the legacy dimension element reads of its legacy element's geometry and counts, whatever they hold: the
// dimension line (straight or an arc, any points, not-a-number and infinities included), the extension-line
// sides, the visualised box and mid points, and the value count "LNBVAL" with the formats "LNMFOR" and factors
// "LNUFAC" of each value, lists that may hold fewer values than the count says. The line's ends and centre are
// the stored points, the side geometry its sides', the box its corners, and a value's format is read only for a
// value the count holds, failing where a list holds none.
#include <algorithm>
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "LgcDimensionElement.h"

namespace {
bool Same(const KyrMathPoint2D& a, const KyrLgcPoint& b) {
    const double x = a.GetX(), y = a.GetY();
    return std::memcmp(&x, &b[0], sizeof x) == 0 && std::memcmp(&y, &b[1], sizeof y) == 0;
}

KyrLgcPoint TakePoint(FuzzInput& input) {
    return {input.Take<double>(), input.Take<double>()};
}

std::vector<int32_t> TakeList(FuzzInput& input) {
    std::vector<int32_t> values(input.Take<uint8_t>() % 5);
    for (int32_t& value : values) value = input.Take<int8_t>();
    return values;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    static FuzzLgcDimension* shared = new FuzzLgcDimension();
    FuzzLgcDimension& e = *shared;
    KyrvaModel::SetCurrent(e.model);
    KyrLgcElement& stored = *e.element;
    FuzzInput input(data, size);

    const uint8_t shape = input.Take<uint8_t>();
    stored.lineKind = shape & 1 ? 2 : 1;
    stored.lineA = TakePoint(input);
    stored.lineB = TakePoint(input);
    stored.lineC = TakePoint(input);
    stored.sideKind = shape & 2 ? 2 : 1;
    stored.sideCount = (shape >> 2) & 1 ? 1 : 2;
    for (KyrLgcSide& side : stored.sides) {
        side.line = input.Take<int8_t>();
        side.selected = input.Take<uint8_t>() & 1;
        side.choice = input.Take<uint8_t>() & 1 ? 1 : 2;
        side.first = TakePoint(input);
        side.alternative = TakePoint(input);
        side.end = TakePoint(input);
    }
    stored.hasBox = shape & 8;
    for (KyrLgcPoint& corner : stored.box) corner = TakePoint(input);
    stored.hasMid = shape & 16;
    for (KyrLgcPoint& point : stored.mid) point = TakePoint(input);
    const std::vector<int32_t> count = TakeList(input), formats = TakeList(input), factors = TakeList(input);
    stored.ints["LNBVAL"] = count;
    stored.ints["LNMFOR"] = formats;
    stored.ints["LNUFAC"] = factors;

    // The dimension line: its stored ends, and its centre when it is an arc (else the output is left).
    KyrMathPoint2D p1, p2, centre(-7.0, -7.0);
    int flagA = -1, lineA = -1, flagB = -1, lineB = -1, arc = -1;
    e.dimension->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
    FUZZ_REQUIRE(Same(p1, stored.lineA) && Same(p2, stored.lineB));
    FUZZ_REQUIRE(arc == (stored.lineKind == 2 ? 1 : 0));
    if (arc == 1)
        FUZZ_REQUIRE(Same(centre, stored.lineC));
    else
        FUZZ_REQUIRE(centre.GetX() == -7.0 && centre.GetY() == -7.0);
    // The sides the element holds answer, the one of line 1 first; a side it does not hold reads as line 0,
    // not selected.
    int lines[2] = {stored.sides[0].line, 0}, selected[2] = {stored.sides[0].selected, 0};
    if (stored.sideCount == 2) {
        lines[1] = stored.sides[1].line;
        selected[1] = stored.sides[1].selected;
    }
    const int first = lines[0] == 1 ? 0 : 1;
    FUZZ_REQUIRE(lineA == lines[first] && lineB == lines[1 - first]);
    FUZZ_REQUIRE(flagA == selected[first] && flagB == selected[1 - first]);

    // The side geometry: each side's start as its choice says and its end.
    KyrMathPoint2D b1, e1, b2(-7.0, -7.0), e2(-7.0, -7.0);
    int kind = -1;
    e.dimension->GetSideGeometry(0, kind, b1, e1, flagA, lineA, b2, e2, flagB, lineB);
    FUZZ_REQUIRE(kind == (stored.sideKind == 2 ? 1 : 0));
    const KyrLgcSide& side = stored.sides[0];
    FUZZ_REQUIRE(Same(b1, side.choice == 1 ? side.first : side.alternative) && Same(e1, side.end));

    // The box: the four stored corners, in some order.
    if (stored.hasBox) {
        KyrMathPoint2D q[4];
        e.dimension->GetBoxCorners(q[0], q[1], q[2], q[3]);
        for (const KyrMathPoint2D& corner : q)
            FUZZ_REQUIRE(std::any_of(std::begin(stored.box), std::end(stored.box),
                                     [&](const KyrLgcPoint& p) { return Same(corner, p); }));
    }
    if (stored.hasMid) {
        KyrMathPoint2D m1, m2;
        FUZZ_REQUIRE(e.dimension->GetMidPoints(m1, m2) == S_OK);
        FUZZ_REQUIRE(Same(m1, stored.mid[0]) && Same(m2, stored.mid[1]));
    }

    // The value count and each value's format and factor.
    const int values = count.empty() ? 0 : count[0];
    int read = -1;
    const HRESULT counted = e.dimension->GetNumberOfValues(read);
    FUZZ_REQUIRE(counted == (values != 0 ? S_OK : E_FAIL));
    if (counted == S_OK) FUZZ_REQUIRE(read == values);
    for (int index = -1; index <= 6; ++index) {
        int format = -1, factor = -1;
        const HRESULT status = e.dimension->GetValueFormat(index, format, factor);
        const bool held = index >= 1 && index <= values;
        const auto at = [&](const std::vector<int32_t>& list) {
            return static_cast<size_t>(index) <= list.size() ? list[static_cast<size_t>(index - 1)] : 0;
        };
        if (!held)
            FUZZ_REQUIRE(status == E_FAIL);
        else
            FUZZ_REQUIRE(status == (at(formats) != 0 && at(factors) != 0 ? S_OK : E_FAIL));
        if (status == S_OK) FUZZ_REQUIRE(format == at(formats) && factor == at(factors));
    }
    return 0;
}
