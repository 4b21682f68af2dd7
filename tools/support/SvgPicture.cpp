#include "SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Kyr2DRep.h"
#include "KyrGetMMThickness.h"
#include "KyrGraphicPrimitive.h"
#include "KyrUnicodeString.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// The margin around the drawn extent, in drawing units.
constexpr double kMargin = 5.0;
// The visual priorities of blanking patches.
constexpr int kPatchPriority = 27, kRaisedPatchPriority = 31;

// Coordinates keep the digits a float carries (so that a point reads back within 1e-4); widths six.
std::string Number(double value, int digits = 8) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, std::fabs(value) < 1e-6 ? 0.0 : value);
    return text;
}

// A point in SVG coordinates: y turned down.
std::string Point(double x, double y) {
    return Number(x) + "," + Number(-y);
}

std::string Color(const KyrGraphicAttributeSet& set) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(set.GetColor() >> 8));
    return text;
}

double Width(const KyrGraphicAttributeSet& set) {
    const int number = static_cast<int>(set.GetThickness());
    return KyrGetMMThickness(number >= 1 && number <= 63 ? number : 1, 1);
}

// The extent of every point written, in drawing coordinates.
struct Extent {
    double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest(), maxY = std::numeric_limits<double>::lowest();
    void Add(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool Empty() const { return minX > maxX; }
};

std::string Points(const float* points, int count, Extent& extent) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const double x = points[2 * i], y = points[2 * i + 1];
        extent.Add(x, y);
        if (i) text += ' ';
        text += Point(x, y);
    }
    return text;
}

std::string Line(const Kyr2DLineGP& line, const KyrGraphicAttributeSet& set, Extent& extent) {
    return "<polyline points=\"" + Points(line.GetPoints(), line.GetPointCount(), extent) +
           "\" fill=\"none\" stroke=\"" + Color(set) + "\" stroke-width=\"" + Number(Width(set), 6) + "\"/>";
}

std::string Polygon(const Kyr2DPolygonGP& polygon, const KyrGraphicAttributeSet& set, Extent& extent) {
    const bool patch = set.GetPriority() == kPatchPriority || set.GetPriority() == kRaisedPatchPriority;
    return "<polygon points=\"" + Points(polygon.GetPoints(), polygon.GetPointCount(), extent) + "\" fill=\"" +
           (patch ? std::string("#ffffff") : Color(set)) + "\" stroke=\"none\"/>";
}

// An arc runs counter-clockwise from its start angle to its end angle; a whole turn or more is a full ellipse,
// written as two half arcs. In SVG coordinates (y down) counter-clockwise is the negative sweep.
std::string Arc(const Kyr2DArcEllipseGP& arc, const KyrGraphicAttributeSet& set, Extent& extent) {
    const double cx = arc.GetCenter().GetX(), cy = arc.GetCenter().GetY();
    const double rx = std::fabs(arc.GetXRadius()), ry = std::fabs(arc.GetYRadius());
    const double start = arc.GetStartAngle();
    double span = static_cast<double>(arc.GetEndAngle()) - start;
    while (span < 0) span += 2 * kPi;
    const bool full = span >= 2 * kPi - 1e-6;
    auto at = [&](double angle) {
        const double x = cx + rx * std::cos(angle), y = cy + ry * std::sin(angle);
        extent.Add(x, y);
        return Point(x, y);
    };
    const std::string radii = Number(rx) + " " + Number(ry) + " 0 ";
    std::string path = "M " + at(start);
    if (full) {
        path += " A " + radii + "0 0 " + at(start + kPi) + " A " + radii + "0 0 " + at(start);
        extent.Add(cx - rx, cy - ry);
        extent.Add(cx + rx, cy + ry);
    } else {
        path += " A " + radii + (span > kPi + 1e-6 ? "1" : "0") + " 0 " + at(start + span);
    }
    const std::string fill = arc.GetFilled() ? Color(set) : std::string("none");
    return "<path d=\"" + path + "\" fill=\"" + fill + "\" stroke=\"" + Color(set) + "\" stroke-width=\"" +
           Number(Width(set), 6) + "\"/>";
}
// The character starting at text[at] (UTF-8) and its length; 0xFFFD with length 1 for a byte that starts no
// well-formed character.
char32_t NextCharacter(const std::string& text, size_t at, size_t& length) {
    char32_t c = 0xFFFD;
    const int count = KyrUtf8::Decode(text, at, c);
    length = count > 0 ? static_cast<size_t>(count) : 1;
    return count > 0 ? c : 0xFFFD;
}

// A text as XML character data: the markup characters as entities, tab and carriage return as references (a
// reader would fold a raw carriage return), and what XML does not allow (other control characters, U+FFFE,
// U+FFFF, bytes that are no UTF-8) as the replacement character, so that every picture reads.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = NextCharacter(text, at, length);
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c == '\t' || c == '\r' || c == '\n')
            escaped += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
        else if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || c == 0xFFFD)
            escaped += "\xEF\xBF\xBD";
        else
            escaped += text.substr(at, length);
    }
    return escaped;
}

// A text stands on its anchor, the lower left corner of its box, turned by its angle (degrees) about it; its
// lines go down from the top one, each one height.
std::string Text(const Kyr2DGeometricTextGP& text, const KyrGraphicAttributeSet& set, Extent& extent) {
    float corners[8];
    text.GetBoundingBox(corners);
    for (int i = 0; i < 4; ++i) extent.Add(corners[2 * i], corners[2 * i + 1]);
    const double x = text.GetAnchor().GetX(), y = text.GetAnchor().GetY(), height = text.GetHeight();
    std::vector<std::string> lines(1);
    for (char c : text.GetText().ConvertToUTF8()) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    const double top = y + height * static_cast<double>(lines.size() - 1);
    std::string element = "<text x=\"" + Number(x) + "\" y=\"" + Number(-top) + "\" font-size=\"" + Number(height) +
                          "\" fill=\"" + Color(set) + "\"";
    if (text.GetAngle() != 0.0f)
        element += " transform=\"rotate(" + Number(-text.GetAngle()) + " " + Point(x, y) + ")\"";
    element += ">";
    if (lines.size() == 1) {
        element += Escaped(lines.front());
    } else {
        for (size_t i = 0; i < lines.size(); ++i)
            element += "<tspan x=\"" + Number(x) + "\" dy=\"" + (i ? Number(height) : std::string("0")) + "\">" +
                       Escaped(lines[i]) + "</tspan>";
    }
    return element + "</text>";
}
}  // namespace

namespace SvgPicture {
void Write(const Kyr2DCustomRep* rep, std::ostream& out) {
    Write(std::vector<const Kyr2DCustomRep*>{rep}, out);
}

int Write(const std::vector<const Kyr2DCustomRep*>& reps, std::ostream& out) {
    Extent extent;
    std::string body;
    int written = 0;
    for (const Kyr2DCustomRep* rep : reps) {
        for (int position = 1; rep && position <= rep->GetGPCount(); ++position) {
            const KyrGraphicPrimitive* primitive = rep->GetGP(position);
            KyrGraphicAttributeSet set;
            rep->GetAttribut(position, set);
            if (!primitive || set.IsDoNotDraw()) continue;
            std::string element;
            if (auto* line = dynamic_cast<const Kyr2DLineGP*>(primitive)) {
                element = Line(*line, set, extent);
            } else if (auto* arc = dynamic_cast<const Kyr2DArcEllipseGP*>(primitive)) {
                element = Arc(*arc, set, extent);
            } else if (auto* polygon = dynamic_cast<const Kyr2DPolygonGP*>(primitive)) {
                element = Polygon(*polygon, set, extent);
            } else if (auto* text = dynamic_cast<const Kyr2DGeometricTextGP*>(primitive)) {
                element = Text(*text, set, extent);
            }
            if (!element.empty()) {
                body += "  " + element + "\n";
                ++written;
            }
        }
    }
    if (extent.Empty()) extent.Add(0, 0);
    const double x = extent.minX - kMargin, y = -extent.maxY - kMargin;
    const double width = extent.maxX - extent.minX + 2 * kMargin, height = extent.maxY - extent.minY + 2 * kMargin;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << Number(x) << " " << Number(y) << " "
        << Number(width) << " " << Number(height) << "\" width=\"" << Number(width) << "mm\" height=\""
        << Number(height) << "mm\">\n"
        << body << "</svg>\n";
    return written;
}
}  // namespace SvgPicture
