/*
 * Journals export calls and, for VRML 2, builds the scene text in memory. Colour, group, mode and
 * write calls add their journal entry before anything else, so the journal also shows calls that
 * leave the text unchanged. A primitive goes from WritePrimitive through a geometry string to
 * WriteShape, which adds the current colour, and then to Line, which indents it. Each successful
 * OpenGroupNode needs one CloseGroupNode, because the open count sets the indentation and decides
 * whether a closing bracket is written.
 */
#include "KyrVrmlOptions.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "Kyr4x4Matrix.h"
#include "KyrGraphicPrimitive.h"

void KyrVrmlExportJournal::RecordWrite(const char* className, const void* object) {
    KyrVrmlJournalEntry entry;
    entry.call = "Write";
    // A std::string cannot be built from a null pointer, so a null name is journalled as empty.
    entry.className = className ? className : "";
    entry.object = object;
    _journal.push_back(entry);
}

void KyrVrmlOptions::SetColor(unsigned char mode, int flag, const KyrGraphicAttributeSet& set, int last) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetColor";
    entry.mode = mode;
    entry.flag = flag;
    entry.set = set;
    entry.last = last;
    _journal.push_back(entry);
}


// The VRML 2 text.

namespace {
// Nine significant digits are enough to read a float back unchanged.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}
std::string Point(float x, float y) {
    return Number(x) + " " + Number(y) + " 0";
}
// Quotes and backslashes get a backslash in front, since a bare quote would end the VRML string
// early.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}
// An indexed line set (or face set) over the points, x and y given in pairs.
std::string PointGeometry(const char* node, const float* points, int count, bool closed) {
    // Indices run from 0 to count - 1 and -1 ends the line or face: three points give "0 1 2 -1".
    std::string coordinates, indices;
    for (int i = 0; i < count; ++i) {
        coordinates += (i ? ", " : "") + Point(points[2 * i], points[2 * i + 1]);
        indices += std::to_string(i) + " ";
    }
    if (closed && count > 0 && std::string(node) == "IndexedLineSet") indices += "0 ";
    return std::string(node) + " { coord Coordinate { point [ " + coordinates + " ] } coordIndex [ " + indices +
           "-1 ] }";
}
}  // namespace

KyrVrml2Options::KyrVrml2Options() : _text("#VRML V2.0 utf8\n") {}

KyrVrml2Options::~KyrVrml2Options() = default;

void KyrVrml2Options::SetColor(const KyrGraphicAttributeSet& set) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetColor";
    entry.set = set;
    _journal.push_back(entry);
    if (!_inheritance) _color = set;
}

// The mode byte and the flag reach only the journal; shapes take their colour from the set alone.
void KyrVrml2Options::SetColor(unsigned char mode, int flag, const KyrGraphicAttributeSet& set) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetColor";
    entry.mode = mode;
    entry.flag = flag;
    entry.set = set;
    _journal.push_back(entry);
    if (!_inheritance) _color = set;
}

void KyrVrml2Options::Line(const std::string& line) {
    _text.append(static_cast<size_t>(2 * _open), ' ');
    _text += line;
    _text += '\n';
}

int KyrVrml2Options::OpenGroupNode(Kyr4x4Matrix* matrix, KyrRep* rep) {
    KyrVrmlJournalEntry entry;
    entry.call = "OpenGroupNode";
    entry.object = rep;
    // Keeps only whether a matrix was given, as the matrix itself is gone when the call returns.
    entry.flag = matrix != nullptr;
    _journal.push_back(entry);
    // Owned before the refusal test, so the matrix is deleted on every return below.
    std::unique_ptr<Kyr4x4Matrix> owned(matrix);
    // Counts down to the refused call: with 2, the first call leaves 1 and opens, the second
    // reaches 0 and is refused. The open count is then unchanged, so a CloseGroupNode for the
    // refused node would close the enclosing one.
    if (_refuse > 0 && --_refuse == 0) return 0;
    if (!matrix) {
        Line("Group { children [");
    } else {
        float first[3], second[3], third[3], origin[3];
        matrix->GetComponents(first, second, third, origin);
        // The 2x2 map A (columns: first and second axes) as Rot(phi) diag(sx, sy) Rot(theta): VRML's
        // R * SR * S * SR^-1 with R = Rot(phi + theta), SR = Rot(-theta), S = diag(sx, sy).
        const double m00 = first[0], m10 = first[1], m01 = second[0], m11 = second[1];
        const double e = (m00 + m11) / 2, f = (m00 - m11) / 2, g = (m10 + m01) / 2, h = (m10 - m01) / 2;
        // q + r and q - r are the two scale factors. Axes (3, 0) and (0, 1) give e = 2, f = 1, g =
        // h = 0, so q = 2, r = 1 and the scale is 3 by 1.
        const double q = std::hypot(e, h), r = std::hypot(f, g);
        const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
        const double theta = (a2 - a1) / 2;
        Line("Transform {");
        Line("  translation " + Number(origin[0]) + " " + Number(origin[1]) + " " + Number(origin[2]));
        // phi + theta reduces to a2, so phi is never computed.
        Line("  rotation 0 0 1 " + Number(a2));
        Line("  scale " + Number(q + r) + " " + Number(q - r) + " 1");
        Line("  scaleOrientation 0 0 1 " + Number(-theta));
        Line("  children [");
    }
    ++_open;
    return 1;
}

void KyrVrml2Options::CloseGroupNode() {
    KyrVrmlJournalEntry entry;
    entry.call = "CloseGroupNode";
    _journal.push_back(entry);
    if (_open == 0) return;
    // Lowered before writing, so the bracket lines up with the node's first line. "] }" ends both
    // a Group and a Transform, so the kind opened need not be remembered.
    --_open;
    Line("] }");
}

void KyrVrml2Options::RefuseGroupNode(int nth) {
    _refuse = nth > 0 ? nth : 0;
}

void KyrVrml2Options::SetInheritanceMode(int mode) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetInheritanceMode";
    entry.flag = mode;
    _journal.push_back(entry);
    _inheritance = mode;
}

void KyrVrml2Options::SetEditMode(int mode) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetEditMode";
    entry.flag = mode;
    _journal.push_back(entry);
    _editMode = mode;
}

void KyrVrml2Options::WriteShape(const std::string& geometry) {
    unsigned red, green, blue, alpha;
    _color.GetColor(red, green, blue, alpha);
    Line("Shape {");
    // VRML wants fractions and transparency, the reverse of alpha: alpha 255 gives 0 (opaque),
    // alpha 51 gives 0.8.
    Line("  appearance Appearance { material Material { diffuseColor " + Number(red / 255.0) + " " +
         Number(green / 255.0) + " " + Number(blue / 255.0) + " transparency " + Number(1.0 - alpha / 255.0) +
         " } }");
    Line("  geometry " + geometry);
    Line("}");
}

void KyrVrml2Options::WritePrimitive(const char* className, const KyrGraphicPrimitive* primitive) {
    // Journalled before the tests, so a null primitive or one of a kind not handled below still
    // leaves an entry, but no shape.
    RecordWrite(className, primitive);
    if (!primitive) return;
    if (const auto* line = dynamic_cast<const Kyr2DLineGP*>(primitive)) {
        WriteShape(PointGeometry("IndexedLineSet", line->GetPoints(), line->GetPointCount(), false));
    } else if (const auto* polygon = dynamic_cast<const Kyr2DPolygonGP*>(primitive)) {
        WriteShape(PointGeometry("IndexedFaceSet", polygon->GetPoints(), polygon->GetPointCount(), true));
    } else if (const auto* arc = dynamic_cast<const Kyr2DArcEllipseGP*>(primitive)) {
        // Room for 33 x, y pairs: 32 equal steps with both ends included. From 0 to pi, i = 16
        // falls at pi / 2.
        float points[66];
        const float start = arc->GetStartAngle(), end = arc->GetEndAngle();
        for (int i = 0; i <= 32; ++i) {
            const float angle = start + (end - start) * static_cast<float>(i) / 32.0f;
            points[2 * i] = arc->GetCenter().GetX() + arc->GetXRadius() * std::cos(angle);
            points[2 * i + 1] = arc->GetCenter().GetY() + arc->GetYRadius() * std::sin(angle);
        }
        WriteShape(PointGeometry("IndexedLineSet", points, 33, false));
    } else if (const auto* text = dynamic_cast<const Kyr2DGeometricTextGP*>(primitive)) {
        WriteShape("Text { string [ " + Quoted(text->GetText().ConvertToUTF8()) +
                   " ] fontStyle FontStyle { size " + Number(text->GetHeight()) + " } }");
    }
}
