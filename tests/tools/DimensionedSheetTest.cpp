// The dimensioned sheet of the demonstration host, built with the demonstration's own code on the creation road
// a host gives it, written to SVG and read back as XML: row by row, each dimension's value text against the value
// computed here from the plate's geometry, its arrows at the ends of its line, its extension lines from the
// measured points (less the standard's gap) past the line by the standard's overrun, its blanking patch behind
// its text; every coordinate finite, every text inside the picture and no two texts overlapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "DimensionedSheet.h"
#include "Kyr2DRep.h"
#include "KyrMathConstants.h"
#include "KyrSpecContainer.h"
#include "../KyrDrwDimension.m/LiveLegacyDimensions.h"
#include "MiniXml.h"
#include "SheetCreationRoad.h"
#include "VelmoraTest.h"

namespace {
constexpr double kTolerance = 1e-4;
// The drafting standard's extension lines: a gap of 2 between the measured point and the line's start, an
// overrun of 2 beyond the dimension line ("ExtensionLine" "Gap" and "OverRun").
constexpr double kStandardGap = 2.0, kStandardOverrun = 2.0;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0.0, y = 0.0;
};
double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The points of an SVG element's "points" attribute, y turned back up; every number parsed.
std::vector<Point> PointsOf(const XmlElement& element, std::vector<double>& numbers) {
    std::vector<Point> points;
    std::stringstream text(element.Attribute("points"));
    std::string pair;
    while (text >> pair) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) return {};
        const Point p{std::stod(pair.substr(0, comma)), -std::stod(pair.substr(comma + 1))};
        numbers.push_back(p.x);
        numbers.push_back(p.y);
        points.push_back(p);
    }
    return points;
}

// A value as a precision writes it (the standard's, 0.01, unless given): as many decimals as the precision has,
// trailing zeros and point dropped.
std::string Written(double value, double precision = 0.01) {
    char text[64];
    const int decimals = int(std::lround(-std::log10(precision)));
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    while (!written.empty() && written.back() == '0') written.pop_back();
    if (!written.empty() && written.back() == '.') written.pop_back();
    return written;
}

// A deviation as a tolerance writes it: signed, at the standard's precision.
std::string Signed(double value) {
    const std::string written = Written(value);
    return written[0] == '-' ? written : "+" + written;
}

// What a dimension of the sheet must show, computed from the plate: its value, the two ends of its line, the
// points its extension lines start from (none for a radius or diameter) and the ends that carry an arrow.
struct Expected {
    const char* what;
    double value;
    Point lineStart, lineEnd;
    std::vector<Point> measured;
    std::vector<Point> arrowTips;
    // What follows the first value: its unit, or a chamfer's " x " and second part.
    std::string unit = "";
    // A chained member's value is centred over its span by the system's line-up, on its line.
    bool centred = false;
    // An angle's line is an arc about the corner, of the radius given.
    bool arc = false;
    Point centre{};
    double radius = 0.0;
};

// One dimension's part of the picture.
struct Drawn {
    std::vector<const XmlElement*> elements;
};

// The sheet's expectations, from its plate alone.
std::vector<Expected> ExpectationsOf(const DimensionedSheet::Sheet& sheet) {
    const DimensionedSheet::Plate& p = sheet.plate();
    const Point origin{p.baseStart.GetX(), p.baseStart.GetY()};
    const Point slot{p.slotEnd.GetX(), p.slotEnd.GetY()};
    const Point chamfer{p.chamferStart.GetX(), p.chamferStart.GetY()};
    const Point centre{p.holeCentre.GetX(), p.holeCentre.GetY()};
    const Point round{p.roundCentre.GetX(), p.roundCentre.GetY()};
    const auto& dims = sheet.dimensions();
    const auto at = [&](size_t i) { return Point{dims[i].location.GetX(), dims[i].location.GetY()}; };
    // A line through the centre towards the location, of half length r each side (a diameter) or from the
    // centre (a radius).
    const auto towards = [](const Point& from, const Point& to, double r) {
        const double d = std::hypot(to.x - from.x, to.y - from.y);
        return Point{from.x + r * (to.x - from.x) / d, from.y + r * (to.y - from.y) / d};
    };
    std::vector<Expected> expected;
    // Along x: the points' x separation, the line at the location's height.
    expected.push_back({"overall length", std::hypot(slot.x - origin.x, 0.0), {origin.x, at(0).y},
                        {slot.x, at(0).y}, {origin, slot}, {}});
    // Along y: the y separation, the line at the location's abscissa.
    expected.push_back({"overall height", std::hypot(0.0, chamfer.y - origin.y), {at(1).x, origin.y},
                        {at(1).x, chamfer.y}, {origin, chamfer}, {}});
    const Point far = towards(centre, at(2), p.holeRadius);
    const Point near{2 * centre.x - far.x, 2 * centre.y - far.y};
    expected.push_back({"hole diameter", 2.0 * Distance(centre, far), near, far, {}, {}});
    expected.push_back({"hole to left edge", std::hypot(centre.x - origin.x, 0.0), {origin.x, at(3).y},
                        {centre.x, at(3).y}, {origin, centre}, {}});
    // The centre's height over the base along y, toleranced +0.1 / -0.05: its deviations after the value, upper
    // then lower, each signed at the standard's precision.
    expected.push_back({"hole to base", std::hypot(0.0, centre.y - origin.y), {at(4).x, origin.y},
                        {at(4).x, centre.y}, {origin, centre}, {}});
    expected.back().unit = " " + Signed(0.1) + " " + Signed(-0.05);
    // The base's length along x, with its value in inches after it, in square brackets at the inch display's
    // precision (0.001).
    const Point baseEnd{p.baseEnd.GetX(), p.baseEnd.GetY()};
    expected.push_back({"base length in inches", std::hypot(baseEnd.x - origin.x, 0.0), {origin.x, at(5).y},
                        {baseEnd.x, at(5).y}, {origin, baseEnd}, {}});
    expected.back().unit = " [" + Written(expected.back().value / 25.4, 0.001) + "]";
    const Point onArc = towards(round, at(6), p.roundRadius);
    expected.push_back({"corner radius", Distance(round, onArc), round, onArc, {}, {}});
    for (Expected& e : expected) {
        e.arrowTips = {e.lineStart, e.lineEnd};
    }
    // A radius carries its arrow at the arc.
    expected[6].arrowTips = {onArc};
    // The slot angle: the acute angle between the base, from the corner towards its start, and the slot edge's
    // line beyond the corner; its arc about the corner through the location. Its end on the base lies on the
    // base (no extension line), its end on the slot edge's line beyond the edge (an extension line from the
    // corner).
    const Point corner{p.baseEnd.GetX(), p.baseEnd.GetY()};
    const double base = std::atan2(origin.y - corner.y, origin.x - corner.x);
    const double slotBack = std::atan2(corner.y - slot.y, corner.x - slot.x);
    double sweep = slotBack - base;
    while (sweep < 0.0) sweep += 2.0 * kPi;
    const double r = Distance(corner, at(7));
    const Point onBase{corner.x + r * std::cos(base), corner.y + r * std::sin(base)};
    const Point onSlot{corner.x + r * std::cos(slotBack), corner.y + r * std::sin(slotBack)};
    Expected angle{"slot angle", sweep * 180.0 / kPi, onBase, onSlot, {corner}, {onBase, onSlot}, "\xC2\xB0"};
    angle.arc = true;
    angle.centre = corner;
    angle.radius = r;
    expected.push_back(angle);
    // The chamfer, picked on itself and on the top edge, in the standard's representation: its length along the
    // top edge by its angle to it. Its dimension line runs across the chamfer, from the point where the top edge
    // meets the perpendicular to it through the chamfer's far end, projected across onto the line through the
    // location, to the location's foot on the chamfer; an arrow at each end, no extension line.
    {
        const Point from{p.chamferStart.GetX(), p.chamferStart.GetY()}, to{p.chamferEnd.GetX(), p.chamferEnd.GetY()};
        const Point edgeFar{p.roundEnd.GetX(), p.roundEnd.GetY()};
        const double ex = edgeFar.x - from.x, ey = edgeFar.y - from.y, en = std::hypot(ex, ey);
        const double cx = to.x - from.x, cy = to.y - from.y, cn = std::hypot(cx, cy);
        const double along = std::fabs((cx * ex + cy * ey) / en);
        const double angle = std::atan2(std::fabs(cx * ey - cy * ex) / en, along) * 180.0 / kPi;
        // The meeting point: the top edge's line and the perpendicular to it through the chamfer's far end.
        const double t = ((to.x - from.x) * ex + (to.y - from.y) * ey) / (en * en);
        const Point meet{from.x + t * ex, from.y + t * ey};
        const Point q = at(8);
        const Point ux{cx / cn, cy / cn}, normal{-cy / cn, cx / cn};
        const double s = (q.x - from.x) * ux.x + (q.y - from.y) * ux.y;
        const Point onChamfer{from.x + s * ux.x, from.y + s * ux.y};
        const double r = (meet.x - q.x) * normal.x + (meet.y - q.y) * normal.y;
        const Point across{q.x + r * normal.x, q.y + r * normal.y};
        Expected chamfer{"chamfer", along, across, onChamfer, {}, {across, onChamfer}};
        chamfer.unit = " x " + Written(angle) + "\xC2\xB0";
        expected.push_back(chamfer);
    }
    // The chained system along the top edge: the chamfer's end, two points of the edge, the rounded corner's end;
    // the members' lines on one line, through the first member's location.
    const double top = p.chamferStart.GetY();
    const Point stops[4] = {chamfer, {40.0, top}, {80.0, top}, {p.roundEnd.GetX(), p.roundEnd.GetY()}};
    const char* names[3] = {"chained distance 1", "chained distance 2", "chained distance 3"};
    for (int i = 0; i < 3; ++i) {
        const double lineY = at(9).y;
        Expected member{names[i], std::hypot(stops[i + 1].x - stops[i].x, stops[i + 1].y - stops[i].y),
                        {stops[i].x, lineY}, {stops[i + 1].x, lineY}, {stops[i], stops[i + 1]}, {}};
        member.arrowTips = {member.lineStart, member.lineEnd};
        member.centred = true;
        expected.push_back(member);
    }
    return expected;
}

class DimensionedSheetTest : public VelmoraTest {};

// The three-point polylines of a dimension's picture whose middle point is the tip.
std::vector<Point> ArrowTips(const Drawn& drawn, std::vector<double>& numbers) {
    std::vector<Point> tips;
    for (const XmlElement* e : drawn.elements) {
        if (e->name != "polyline") continue;
        const std::vector<Point> points = PointsOf(*e, numbers);
        if (points.size() == 3) tips.push_back(points[1]);
    }
    return tips;
}

// The distance of a point to the line through a and b.
double ToLine(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// Reads the sheet's picture back and checks it, row by row, against the plate's own geometry; only the
// dimensions made draw, so the rows are those of the plate's dimensions made.
void ExpectTheSheetReadsRight(const DimensionedSheet::Sheet& sheet) {
    // Each dimension's share of the picture, as the same code draws it here.
    std::vector<int> counts;
    {
        std::vector<KyrRep*> reps = sheet.Draw();
        for (KyrRep* rep : reps) {
            auto* custom = dynamic_cast<Kyr2DCustomRep*>(rep);
            int drawn = 0;
            for (int i = 1; custom && i <= custom->GetGPCount(); ++i) {
                KyrGraphicAttributeSet set;
                custom->GetAttribut(i, set);
                if (!set.IsDoNotDraw()) ++drawn;
            }
            counts.push_back(drawn);
            rep->Destroy();
        }
    }
    std::ostringstream out;
    const int written = sheet.Write(out);
    auto svg = MiniXml::Parse(out.str());
    ASSERT_TRUE(svg) << out.str();
    ASSERT_EQ(size_t(written), svg->children.size());
    const std::vector<Expected> expected = ExpectationsOf(sheet);
    ASSERT_EQ(expected.size() + 1, counts.size());
    std::vector<Drawn> parts(counts.size());
    size_t next = 0;
    for (size_t part = 0; part < counts.size(); ++part)
        for (int i = 0; i < counts[size_t(part)] && next < svg->children.size(); ++i)
            parts[part].elements.push_back(svg->children[next++].get());
    ASSERT_EQ(svg->children.size(), next);

    // The picture's box.
    double box[4] = {};
    {
        std::stringstream view(svg->Attribute("viewBox"));
        view >> box[0] >> box[1] >> box[2] >> box[3];
    }
    std::vector<double> numbers;
    struct TextBox {
        double minX, minY, maxX, maxY;
    };
    std::vector<TextBox> texts;
    for (size_t row = 0; row < expected.size(); ++row) {
        const Expected& e = expected[row];
        const Drawn& drawn = parts[row + 1];
        SCOPED_TRACE(e.what);
        // The value text, read from the picture.
        const XmlElement* text = nullptr;
        const XmlElement* patch = nullptr;
        for (const XmlElement* element : drawn.elements) {
            if (element->name == "text" && !text) text = element;
            if (element->name == "polygon" && element->Attribute("fill") == "#ffffff" && !text) patch = element;
        }
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(Written(e.value) + e.unit, text->text);
        const Point anchor{std::stod(text->Attribute("x")), -std::stod(text->Attribute("y"))};
        numbers.push_back(anchor.x);
        numbers.push_back(anchor.y);
        // It stands where the sheet placed it (a chained member's centred over its span: checked on its patch
        // below).
        const DimensionedSheet::Dimension& made = sheet.dimensions()[row];
        EXPECT_EQ(e.what, made.what);
        if (!e.centred) {
            EXPECT_LT(Distance(anchor, {made.valueAt.GetX(), made.valueAt.GetY()}), kTolerance)
                << "value at (" << anchor.x << ", " << anchor.y << ")";
        }
        // The text lies inside the picture.
        EXPECT_GE(anchor.x, box[0]);
        EXPECT_LE(anchor.x, box[0] + box[2]);
        EXPECT_GE(-anchor.y, box[1]);
        EXPECT_LE(-anchor.y, box[1] + box[3]);
        // A blanking patch, drawn before it, whose box holds its anchor.
        ASSERT_NE(nullptr, patch) << "no blanking patch before the text";
        const std::vector<Point> corners = PointsOf(*patch, numbers);
        ASSERT_EQ(4u, corners.size());
        TextBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Point& c : corners) {
            b.minX = std::min(b.minX, c.x);
            b.minY = std::min(b.minY, c.y);
            b.maxX = std::max(b.maxX, c.x);
            b.maxY = std::max(b.maxY, c.y);
        }
        EXPECT_GE(anchor.x, b.minX - kTolerance);
        EXPECT_LE(anchor.x, b.maxX + kTolerance);
        EXPECT_GE(anchor.y, b.minY - kTolerance);
        EXPECT_LE(anchor.y, b.maxY + kTolerance);
        texts.push_back(b);
        if (e.centred) {
            EXPECT_NEAR((e.lineStart.x + e.lineEnd.x) / 2.0, (b.minX + b.maxX) / 2.0, kTolerance);
        }
        // A value over the span of its straight line stands beside it: its box, grown by its blanking margin (a
        // quarter of its height), on one side of the line, clear of it; the line is drawn whole, not broken
        // under the value.
        if (!e.arc) {
            const double ux = e.lineEnd.x - e.lineStart.x, uy = e.lineEnd.y - e.lineStart.y;
            const double n = std::hypot(ux, uy);
            const Point middle{(b.minX + b.maxX) / 2.0, (b.minY + b.maxY) / 2.0};
            const double along = ((middle.x - e.lineStart.x) * ux + (middle.y - e.lineStart.y) * uy) / n;
            if (along > 0.0 && along < n) {
                const double margin = (b.maxY - b.minY) / 4.0;
                double low = 1e300, high = -1e300;
                for (const Point& c : {Point{b.minX - margin, b.minY - margin}, Point{b.maxX + margin, b.minY - margin},
                                       Point{b.maxX + margin, b.maxY + margin}, Point{b.minX - margin, b.maxY + margin}}) {
                    const double across = ((c.x - e.lineStart.x) * -uy + (c.y - e.lineStart.y) * ux) / n;
                    low = std::min(low, across);
                    high = std::max(high, across);
                }
                EXPECT_TRUE(low > kTolerance || high < -kTolerance)
                    << "the value's box crosses its line: from " << low << " to " << high << " across it";
                int onLine = 0;
                for (const XmlElement* element : drawn.elements) {
                    if (element->name != "polyline") continue;
                    const std::vector<Point> points = PointsOf(*element, numbers);
                    if (points.size() == 2 && ToLine(points[0], e.lineStart, e.lineEnd) < kTolerance &&
                        ToLine(points[1], e.lineStart, e.lineEnd) < kTolerance)
                        ++onLine;
                }
                EXPECT_EQ(1, onLine) << "the dimension line is drawn in " << onLine << " pieces";
            }
        } else {
            // A value on an arc stands clear of it: its box, grown by its blanking margin, wholly inside the arc's
            // circle or wholly outside it; the arc is drawn in one piece.
            const double margin = (b.maxY - b.minY) / 4.0;
            const double x0 = b.minX - margin, x1 = b.maxX + margin, y0 = b.minY - margin, y1 = b.maxY + margin;
            const Point nearest{std::clamp(e.centre.x, x0, x1), std::clamp(e.centre.y, y0, y1)};
            double farthest = 0.0;
            for (const Point& c : {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}})
                farthest = std::max(farthest, Distance(c, e.centre));
            const bool inside = farthest < e.radius - kTolerance;
            const bool outside = Distance(nearest, e.centre) > e.radius + kTolerance;
            EXPECT_TRUE(inside || outside) << "the value's box crosses its arc: from " << Distance(nearest, e.centre)
                                           << " to " << farthest << " from its centre, its radius " << e.radius;
            int arcs = 0;
            for (const XmlElement* element : drawn.elements) arcs += element->name == "path";
            EXPECT_EQ(1, arcs) << "the arc is drawn in " << arcs << " pieces";
        }

        // An arrow at each end the kind asks.
        const std::vector<Point> tips = ArrowTips(drawn, numbers);
        for (const Point& tip : e.arrowTips) {
            bool found = false;
            for (const Point& t : tips) found = found || Distance(t, tip) < kTolerance;
            EXPECT_TRUE(found) << "no arrow at (" << tip.x << ", " << tip.y << ")";
        }
        // And no other.
        EXPECT_EQ(e.arrowTips.size(), tips.size());

        // Each extension line from its measured point, less the standard's gap, to the dimension line, passing
        // it by the standard's overrun.
        for (size_t side = 0; side < e.measured.size(); ++side) {
            const Point& from = e.measured[side];
            // Where the extension line meets the dimension line: the foot on the line, or on the arc along the
            // ray from the centre through the arc's end that is not on the measured element.
            Point meet;
            if (e.arc) {
                meet = e.lineEnd;
            } else {
                const double ux = e.lineEnd.x - e.lineStart.x, uy = e.lineEnd.y - e.lineStart.y;
                const double t = ((from.x - e.lineStart.x) * ux + (from.y - e.lineStart.y) * uy) / (ux * ux + uy * uy);
                meet = {e.lineStart.x + t * ux, e.lineStart.y + t * uy};
            }
            const double length = Distance(from, meet);
            ASSERT_GT(length, kStandardGap);
            const Point u{(meet.x - from.x) / length, (meet.y - from.y) / length};
            const Point start{from.x + kStandardGap * u.x, from.y + kStandardGap * u.y};
            const Point end{meet.x + kStandardOverrun * u.x, meet.y + kStandardOverrun * u.y};
            bool found = false;
            for (const XmlElement* element : drawn.elements) {
                if (element->name != "polyline") continue;
                const std::vector<Point> points = PointsOf(*element, numbers);
                if (points.size() != 2 || Distance(points[0], start) > kTolerance) continue;
                found = true;
                EXPECT_LT(Distance(points[1], end), kTolerance)
                    << side << ": ends at (" << points[1].x << ", " << points[1].y << ")";
            }
            EXPECT_TRUE(found) << "no extension line from (" << start.x << ", " << start.y << ")";
        }
    }
    // No two value texts overlap.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const bool apart = texts[i].maxX <= texts[j].minX || texts[j].maxX <= texts[i].minX ||
                               texts[i].maxY <= texts[j].minY || texts[j].maxY <= texts[i].minY;
            EXPECT_TRUE(apart) << expected[i].what << " overlaps " << expected[j].what;
        }
    for (double n : numbers) EXPECT_TRUE(std::isfinite(n));
    EXPECT_FALSE(numbers.empty());
}

TEST_F(DimensionedSheetTest, EachDimensionShowsItsValueArrowsExtensionLinesAndPatch) {
    TestDrawing drawing("Sheet");
    DimensionedSheet::Sheet sheet(drawing);
    SheetCreationRoad road(drawing, sheet);
    sheet.MakePlate();
    for (const DimensionedSheet::Dimension& d : sheet.dimensions()) {
        std::string reports;
        for (const KyrCheckRecord& r : d.reports) reports += r.kind + " " + r.detail + " " + r.source + "\n";
        ASSERT_TRUE(d.made) << d.what << " refused:\n" << reports;
    }
    ExpectTheSheetReadsRight(sheet);
}

// A pick on nothing, a degenerate edge (zero length) and a circle of radius 0 added to the sheet: the creation
// road refuses each, and the rest of the sheet is still drawn and still reads right.
TEST_F(DimensionedSheetTest, BadPicksAreRefusedAndTheRestOfTheSheetReadsRight) {
    TestDrawing drawing("Sheet");
    DimensionedSheet::Sheet sheet(drawing);
    SheetCreationRoad road(drawing, sheet);
    ASSERT_EQ(0, sheet.MakePlate());
    const size_t good = sheet.dimensions().size();
    const int features = KyrSpecContainer::FromComponent(drawing.container)->FeatureCount();
    const int live = LiveDimensions(drawing.LegacyModel());
    const KyrMathPoint2D at(60.0, 100.0);
    sheet.Create("a pick on nothing", 2, {{nullptr, {30.0, 95.0}}}, at);
    const KyrBaseUnknown_var degenerate = sheet.Line({30.0, 90.0}, {30.0, 90.0}, false);
    sheet.Create("a zero-length edge", 2, {{degenerate, {30.0, 90.0}}}, at);
    const KyrBaseUnknown_var point = sheet.Arc({80.0, 90.0}, 0.0, 0.0, 2.0 * KyrPI, false);
    sheet.Create("a circle of radius 0", 9, {{point, {80.0, 90.0}}}, at);
    ASSERT_EQ(good + 3, sheet.dimensions().size());
    for (size_t i = good; i < sheet.dimensions().size(); ++i) {
        const DimensionedSheet::Dimension& bad = sheet.dimensions()[i];
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(bad.made);
        // A refusal says why.
        EXPECT_FALSE(bad.reports.empty());
    }
    // The refusals leave no feature, connection or legacy element behind.
    EXPECT_EQ(features, KyrSpecContainer::FromComponent(drawing.container)->FeatureCount());
    EXPECT_EQ(live, LiveDimensions(drawing.LegacyModel()));
    ExpectTheSheetReadsRight(sheet);
}
}  // namespace
