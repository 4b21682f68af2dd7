// The SVG picture of a drawn representation: one element per primitive in their order, lines as polylines,
// arcs as path arcs, polygons filled (patches in white), colours from the attribute sets, widths from their
// thickness numbers, y up; read back as XML.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Kyr2DRep.h"
#include "KyrGetMMThickness.h"
#include "KyrGraphicPrimitive.h"
#include "KyrMathConstants.h"
#include "MiniXml.h"
#include "SvgPicture.h"
#include "VelmoraTest.h"

namespace {
// The colour packs red, green and blue from the top byte down, so 0xFF0000FF is expected back as
// "#ff0000"; the lowest byte does not show in the expected strings.
KyrGraphicAttributeSet Set(uint32_t rgba, unsigned thickness = 1, int priority = 0) {
    KyrGraphicAttributeSet set(0xFF000000u, rgba);
    set.SetThickness(thickness);
    set.SetPriority(priority);
    return set;
}

// Attributes are compared as text, so the six significant digits here must match the way the
// writer prints a width. Taking the number from KyrGetMMThickness keeps the tests independent of
// the millimetres behind each thickness number.
std::string Width(int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(KyrGetMMThickness(number, 1)));
    return buffer;
}

// Gives null when the written text is not well formed, so each ASSERT_TRUE on the result also
// checks the writer's escaping and nesting. The element tree holds its own strings and outlives
// both the stream and the representation. A null rep is passed on as it is.
std::unique_ptr<XmlElement> Picture(const Kyr2DCustomRep* rep) {
    std::ostringstream out;
    SvgPicture::Write(rep, out);
    return MiniXml::Parse(out.str());
}
}  // namespace

// GoogleTest builds a new fixture object for each test, so each starts with an empty
// representation. TearDown also runs after a failed ASSERT, which releases it on that path too.
class SvgPictureTest : public VelmoraTest {
protected:
    void TearDown() override { rep->Destroy(); }
    Kyr2DCustomRep* rep = new Kyr2DCustomRep();
};

// The expected table runs in the order of the AddGP calls; inserting a primitive shifts every row
// after it.
TEST_F(SvgPictureTest, EachPrimitiveIsOneElementInItsOrderWithItsColourAndWidth) {
    const float segment[4] = {0, 0, 10, 5};
    const float polyline[6] = {0, 0, 5, 5, 10, 0};
    const float triangle[6] = {0, 0, 4, 0, 0, 3};
    rep->AddGP(new Kyr2DLineGP(segment, 2), Set(0xFF0000FFu, 2));
    // The quarter runs from (10,0) to (0,10), written as 0,-10 once y is turned over. The cosine
    // of a float near pi/2 is not exactly zero, so the expected "0" also requires that tiny
    // remainder to vanish in printing.
    rep->AddGP(new Kyr2DArcCircleGP(KyrMathPoint2Df(0, 0), 10.0f, 0.0f, static_cast<float>(KyrPI / 2)),
               Set(0x00FF00FFu, 5));
    rep->AddGP(new Kyr2DPolygonGP(triangle, 3, 1), Set(0x0000FFFFu));
    // Same triangle and same blue as the line before, so the white fill can come only from
    // priority 27. The next one repeats this with priority 31 and another colour.
    rep->AddGP(new Kyr2DPolygonGP(triangle, 3, 1), Set(0x0000FFFFu, 1, 27));
    rep->AddGP(new Kyr2DPolygonGP(triangle, 3, 1), Set(0x123456FFu, 1, 31));
    rep->AddGP(new Kyr2DLineGP(polyline, 3), Set(0x000000FFu, 0));

    auto svg = Picture(rep);
    ASSERT_TRUE(svg);
    EXPECT_EQ("svg", svg->name);
    EXPECT_EQ("http://www.w3.org/2000/svg", svg->Attribute("xmlns"));
    // Must be an ASSERT: the loop below indexes six children and would run past the end of a
    // shorter list.
    ASSERT_EQ(6u, svg->children.size());
    struct Expected {
        const char* name;
        const char* geometry;
        const char* fill;
        const char* stroke;
        std::string width;
    } expected[] = {
        {"polyline", "0,0 10,-5", "none", "#ff0000", Width(2)},
        {"path", "M 10,0 A 10 10 0 0 0 0,-10", "none", "#00ff00", Width(5)},
        {"polygon", "0,0 4,0 0,-3", "#0000ff", "none", ""},
        {"polygon", "0,0 4,0 0,-3", "#ffffff", "none", ""},
        {"polygon", "0,0 4,0 0,-3", "#ffffff", "none", ""},
        {"polyline", "0,0 5,-5 10,0", "none", "#000000", Width(1)},  // thickness 0 draws the thinnest
    };
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const XmlElement& element = *svg->children[i];
        EXPECT_EQ(expected[i].name, element.name);
        EXPECT_EQ(expected[i].geometry, element.Attribute(element.name == "path" ? "d" : "points"));
        EXPECT_EQ(expected[i].fill, element.Attribute("fill"));
        EXPECT_EQ(expected[i].stroke, element.Attribute("stroke"));
        // Attribute gives an empty string for an absent attribute, so "" in the table means a
        // polygon carries no stroke width.
        EXPECT_EQ(expected[i].width, element.Attribute("stroke-width"));
    }
}

// The sweep flag stays 0 throughout, since a counter-clockwise arc with y up is drawn that way in
// SVG's y-down space. The third case goes from 270 to 90 degrees: 90 - 270 + 360 = 180, not more
// than half a turn, so its large flag is 0. A whole turn needs two arcs because SVG draws nothing
// for an arc whose ends coincide; here it passes through the opposite point, (-1,1), written
// -1,-1.
TEST_F(SvgPictureTest, ArcsRunCounterClockwiseWithTheirLargeFlagAndAWholeTurnIsTwoHalves) {
    const struct {
        float cx, cy, rx, ry, start, end;
        int filled;
        const char* path;
        const char* fill;
    } cases[] = {
        // Three quarters of an ellipse: the large arc.
        {20, 0, 4, 2, 0, static_cast<float>(3 * KyrPI / 2), 0, "M 24,0 A 4 2 0 1 0 20,2", "none"},
        // From the top to the left: a quarter.
        {0, 0, 5, 5, static_cast<float>(KyrPI / 2), static_cast<float>(KyrPI), 0, "M 0,-5 A 5 5 0 0 0 -5,0", "none"},
        // An end before the start runs on through zero.
        {0, 0, 5, 5, static_cast<float>(3 * KyrPI / 2), static_cast<float>(KyrPI / 2), 0, "M 0,5 A 5 5 0 0 0 0,-5",
         "none"},
        // A whole turn, filled.
        {1, 1, 2, 2, 0, static_cast<float>(2 * KyrPI), 1, "M 3,-1 A 2 2 0 0 0 -1,-1 A 2 2 0 0 0 3,-1", "#ff0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Kyr2DCustomRep* one = new Kyr2DCustomRep();
        // Equal radii go through the circle primitive and unequal ones through the ellipse, so one
        // table covers both types.
        if (c.rx == c.ry)
            one->AddGP(new Kyr2DArcCircleGP(KyrMathPoint2Df(c.cx, c.cy), c.rx, c.start, c.end, c.filled),
                       Set(0xFF0000FFu));
        else
            one->AddGP(new Kyr2DArcEllipseGP(KyrMathPoint2Df(c.cx, c.cy), c.rx, c.ry, c.start, c.end, c.filled),
                       Set(0xFF0000FFu));
        auto svg = Picture(one);
        // Destroyed before the assertions, because a failing ASSERT leaves the test body at once
        // and would skip it.
        one->Destroy();
        ASSERT_TRUE(svg);
        ASSERT_EQ(1u, svg->children.size());
        EXPECT_EQ("path", svg->children[0]->name);
        EXPECT_EQ(c.path, svg->children[0]->Attribute("d"));
        EXPECT_EQ(c.fill, svg->children[0]->Attribute("fill"));
    }
}

TEST_F(SvgPictureTest, TextsStandOnTheirAnchorWithTheirHeightAngleAndLines) {
    rep->AddGP(new Kyr2DGeometricTextGP(KyrMathPoint2Df(10, 20), KyrUnicodeString("R<5> & \"a\""), 3.5f, 0, 0, 0,
                                        nullptr, 0, 30.0f, 0.0f, 0.0f, 0.0f),
               Set(0x0000FFFFu));
    rep->AddGP(new Kyr2DGeometricTextGP(KyrMathPoint2Df(0, 0), KyrUnicodeString("12\n+0.1"), 2.0f, 0, 0, 0, nullptr, 0,
                                        0.0f, 0.0f, 0.0f, 0.0f),
               Set(0x000000FFu));
    auto svg = Picture(rep);
    ASSERT_TRUE(svg);
    ASSERT_EQ(2u, svg->children.size());
    const XmlElement& turned = *svg->children[0];
    EXPECT_EQ("text", turned.name);
    EXPECT_EQ("10", turned.Attribute("x"));
    EXPECT_EQ("-20", turned.Attribute("y"));
    EXPECT_EQ("3.5", turned.Attribute("font-size"));
    EXPECT_EQ("#0000ff", turned.Attribute("fill"));
    // A positive SVG rotation turns clockwise on screen, so 30 degrees counter-clockwise becomes
    // -30, about the anchor with its y already turned over.
    EXPECT_EQ("rotate(-30 10,-20)", turned.Attribute("transform"));
    EXPECT_EQ("R<5> & \"a\"", turned.text);
    // Two lines: the first one height above the anchor, the second on it.
    const XmlElement& lines = *svg->children[1];
    // The anchor is at 0 and the height is 2, so the first line stands at -2; the second line's dy
    // of 2 brings it back to 0.
    EXPECT_EQ("-2", lines.Attribute("y"));
    EXPECT_EQ("", lines.Attribute("transform"));
    ASSERT_EQ(2u, lines.children.size());
    EXPECT_EQ("12", lines.children[0]->text);
    EXPECT_EQ("0", lines.children[0]->Attribute("dy"));
    EXPECT_EQ("+0.1", lines.children[1]->text);
    EXPECT_EQ("2", lines.children[1]->Attribute("dy"));
}

TEST_F(SvgPictureTest, TheViewBoxHoldsEveryPointWithAMarginAndYUp) {
    // The segment stays clear of the origin on purpose of the check: a box that also took in 0,0
    // would be 50 high instead of 30.
    const float segment[4] = {-10, 20, 30, 40};
    rep->AddGP(new Kyr2DLineGP(segment, 2), Set(0x000000FFu));
    auto svg = Picture(rep);
    ASSERT_TRUE(svg);
    // x from -10 - 5, y from -(40) - 5; 40 + 10 wide, 20 + 10 high.
    EXPECT_EQ("-15 -45 50 30", svg->Attribute("viewBox"));
    // One drawing unit is one millimetre, so the size repeats the viewBox's width and height.
    EXPECT_EQ("50mm", svg->Attribute("width"));
    EXPECT_EQ("30mm", svg->Attribute("height"));
}

TEST_F(SvgPictureTest, PrimitivesNotToBeDrawnAndMissingRepresentationsLeaveThePictureEmpty) {
    const float segment[4] = {0, 0, 10, 0};
    KyrGraphicAttributeSet hidden = Set(0xFF0000FFu);
    hidden.SetDoNotDraw(true);
    rep->AddGP(new Kyr2DLineGP(segment, 2), hidden);
    auto svg = Picture(rep);
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->children.empty());
    auto none = Picture(nullptr);
    ASSERT_TRUE(none);
    EXPECT_EQ("svg", none->name);
    EXPECT_TRUE(none->children.empty());
    // With no points the box shrinks to the origin, and the margin of 5 on each side leaves 10 by
    // 10.
    EXPECT_EQ("-5 -5 10 10", none->Attribute("viewBox"));
}

TEST(MiniXmlTest, ReadsWellFormedDocumentsAndRefusesBrokenOnes) {
    auto read = MiniXml::Parse("<?xml version=\"1.0\"?>\n<a k=\"1 &lt; 2\"><b/><!-- c --><c>x &amp; y</c></a>\n");
    ASSERT_TRUE(read);
    EXPECT_EQ("1 < 2", read->Attribute("k"));
    // The comment between the two elements is skipped, not counted, which makes index 1 the
    // element c.
    ASSERT_EQ(2u, read->children.size());
    EXPECT_EQ("x & y", read->children[1]->text);
    for (const char* broken :
         {"<a>", "<a></b>", "<a k=1/>", "<a k=\"1\" k=\"2\"/>", "<a/><b/>", "<a>&bad;</a>", "", "<a>\x01</a>",
          "<a>\xFF</a>", "<a>\xC0\x80</a>", "<a>&#1;</a>", "<a>&#xFFFE;</a>", "<a>&#9</a>", "<a k=\"\x1F\"/>"})
        EXPECT_EQ(nullptr, MiniXml::Parse(broken)) << broken;
    // Decimal and hexadecimal references mix with raw UTF-8: &#x41; is 4 * 16 + 1 = 65, the letter
    // A, while the two bytes C3 A9 pass through unchanged.
    read = MiniXml::Parse("<a>&#9;&#x41;\xC3\xA9&#13;</a>");
    ASSERT_TRUE(read);
    EXPECT_EQ("\tA\xC3\xA9\r", read->text);
}

// A text may hold any character the drawing stored: what XML allows stays as it was (tab and carriage return
// through references), each other control character and each byte that is no UTF-8 becomes the replacement
// character, so that the picture reads.
TEST_F(SvgPictureTest, TextsWithControlCharactersStillMakeAPictureThatReads) {
    // The first literals are split because a hex escape swallows every hex digit after it: "\x01b"
    // would be the single character 0x1B. The last row is valid UTF-8 for one forbidden character,
    // U+FFFE, so its three bytes give one replacement, whereas the two stray bytes above give two.
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"a\x01"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"tab\there\rand\x1F", "tab\there\rand\xEF\xBF\xBD"},
        {"\x0B\x0C\x1B[0m", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD[0m"},
        {"caf\xC3\xA9 \xE2\x8C\x80 <&>", "caf\xC3\xA9 \xE2\x8C\x80 <&>"},
        {"cut \xC3", "cut \xEF\xBF\xBD"},
        {"stray \x80\xFF", "stray \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        Kyr2DCustomRep* picture = new Kyr2DCustomRep();
        picture->AddGP(new Kyr2DGeometricTextGP(KyrMathPoint2Df(0, 0), KyrUnicodeString(c.stored), 2.0f, 0, 0, 0,
                                                nullptr, 0, 0.0f, 0.0f, 0.0f, 0.0f),
                       Set(0x000000FFu));
        auto svg = Picture(picture);
        picture->Destroy();
        ASSERT_TRUE(svg);
        ASSERT_EQ(1u, svg->children.size());
        EXPECT_EQ(c.read, svg->children[0]->text);
    }
}
