// The demonstration host's picture: "velmora-demo --svg FILE" draws a distance dimension and writes it to SVG;
// the file reads back as XML holding, kind by kind, the primitives the same dimension draws in this process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "DimensionedSheet.h"
#include "DrawnDimension.h"
#include "Kyr2DRep.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrGraphicPrimitive.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"
#include "MiniXml.h"
#include "VelmoraTest.h"

#ifndef VELMORA_DEMO_PATH
#error "VELMORA_DEMO_PATH names the demonstration host"
#endif

namespace {
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the demonstration host with the arguments; answers its exit status, its output in out.
int RunDemo(const std::string& arguments, std::string& out) {
    const std::string log = ::testing::TempDir() + "velmora-demo-" + std::to_string(::getpid()) + ".out";
    const int status = std::system((std::string(VELMORA_DEMO_PATH) + " " + arguments + " >" + log + " 2>&1").c_str());
    out = Read(log);
    std::remove(log.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The SVG element each drawn primitive becomes.
const char* ElementOf(const KyrGraphicPrimitive* primitive) {
    if (primitive->IsAKindOf("Kyr2DLineGP")) return "polyline";
    if (primitive->IsAKindOf("Kyr2DArcEllipseGP")) return "path";
    if (primitive->IsAKindOf("Kyr2DPolygonGP")) return "polygon";
    if (primitive->IsAKindOf("Kyr2DGeometricTextGP")) return "text";
    return nullptr;
}

// The points of an SVG element's "points" attribute, y turned back up.
std::vector<double> PointsOf(const XmlElement& element) {
    std::vector<double> values;
    std::stringstream text(element.Attribute("points"));
    std::string pair;
    while (text >> pair) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) return {};
        values.push_back(std::stod(pair.substr(0, comma)));
        values.push_back(-std::stod(pair.substr(comma + 1)));
    }
    return values;
}
}  // namespace

class DemoPictureTest : public VelmoraTest {};

TEST_F(DemoPictureTest, TheDistanceDimensionIsMadeWithItsLinesAndItsLegacyElement) {
    TestDrawing drawing("Picture");
    TestDimension dimension = DrawnDimension::MakeDistance(drawing);
    ASSERT_TRUE(dimension.feature);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    double p[3][2] = {};
    object->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    EXPECT_EQ(0.0, p[0][0]);
    EXPECT_EQ(10.0, p[0][1]);
    EXPECT_EQ(100.0, p[1][0]);
    EXPECT_EQ(10.0, p[1][1]);
    object->GetExtensionLine()->GetPoints(p[0], p[1], p[2]);
    EXPECT_EQ(0.0, p[0][1]);
    EXPECT_EQ(100.0, p[1][0]);
    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
    KyrILgcDimension_var element(linked.get());
    ASSERT_TRUE(element);
    KyrMathPoint2D p1, p2, centre;
    int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
    element->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
    EXPECT_NEAR(0.0, p1.DistanceTo(KyrMathPoint2D(0, 10)), 1e-9);
    EXPECT_NEAR(0.0, p2.DistanceTo(KyrMathPoint2D(100, 10)), 1e-9);
}

TEST_F(DemoPictureTest, ThePictureHoldsWhatTheDimensionDrawsKindByKind) {
    // What the dimension draws here.
    std::map<std::string, int> drawn;
    int count = 0;
    {
        TestDrawing drawing("Picture");
        TestDimension dimension = DrawnDimension::MakeDistance(drawing);
        ASSERT_TRUE(dimension.feature);
        KyrRep* rep = DrawnDimension::Draw(dimension.feature.get());
        if (auto* custom = dynamic_cast<Kyr2DCustomRep*>(rep)) {
            count = custom->GetGPCount();
            for (int position = 1; position <= custom->GetGPCount(); ++position) {
                KyrGraphicAttributeSet set;
                custom->GetAttribut(position, set);
                const char* element = ElementOf(custom->GetGP(position));
                if (element && !set.IsDoNotDraw()) ++drawn[element];
            }
        }
        if (rep) rep->Destroy();
    }

    const std::string file = ::testing::TempDir() + "velmora-picture-" + std::to_string(::getpid()) + ".svg";
    std::string out;
    ASSERT_EQ(0, RunDemo("--svg " + file, out)) << out;
    EXPECT_NE(std::string::npos, out.find("Wrote " + file + ": " + std::to_string(count) + " primitives")) << out;
    auto svg = MiniXml::Parse(Read(file));
    std::remove(file.c_str());
    ASSERT_TRUE(svg);
    EXPECT_EQ("svg", svg->name);
    std::map<std::string, int> written;
    for (const auto& child : svg->children) ++written[child->name];
    EXPECT_EQ(drawn, written);
}

// What the picture of the distance shows, row by row against the legacy element its build links: each extension
// line from its start on the measured point to its end at the dimension line, an arrow at each end of the line
// (its tip on the end, its wings towards the other end), the blanking patch on the corners of the value's text
// box, the value's digits standing on the box's lower-left corner, the dimension line between its two ends; an
// empty picture fails.
TEST_F(DemoPictureTest, ThePictureShowsTheLinesThePatchAndTheValueOfTheLegacyElement) {
    TestDrawing drawing("Picture");
    TestDimension dimension = DrawnDimension::MakeDistance(drawing);
    ASSERT_TRUE(dimension.feature);
    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
    KyrILgcDimension_var legacy(linked.get());
    ASSERT_TRUE(legacy);
    const KyrLgcElement* element = drawing.LegacyModel()->GetElement(legacy->GetJele());
    ASSERT_NE(nullptr, element);
    KyrLgcPoint box[4];
    KyrLgcElementBox(*element, box);
    ASSERT_GT(box[2][1] - box[0][1], 0.0);
    const KyrLgcSide& first = element->sides[0];
    const KyrLgcSide& second = element->sides[1];
    enum class Kind { Points, Text, Arrow };
    struct Row {
        const char* what;
        const char* name;
        std::vector<double> points;  // a text: its anchor; an arrow: its tip, then the other end of the line
        Kind kind = Kind::Points;
        const char* text = nullptr;
    };
    const KyrLgcPoint& a = element->lineA;
    const KyrLgcPoint& b = element->lineB;
    // An extension line from its point, less the gap its legacy element holds, past its end by its overrun.
    const auto extension = [&](const KyrLgcSide& side, int k) {
        const int i = element->gaps.k[0] == side.line ? 0 : element->gaps.k[1] == side.line ? 1 : k;
        const double gap = element->gaps.y[i] == 1 ? element->gaps.d[i] : 0.0;
        const double overrun = element->gaps.z[i] == 1 ? element->gaps.d2[i] : 0.0;
        const double n = std::hypot(side.end[0] - side.first[0], side.end[1] - side.first[1]);
        const double ux = (side.end[0] - side.first[0]) / n, uy = (side.end[1] - side.first[1]) / n;
        return std::vector<double>{side.first[0] + gap * ux, side.first[1] + gap * uy, side.end[0] + overrun * ux,
                                   side.end[1] + overrun * uy};
    };
    const std::vector<Row> expected = {
        {"first extension line", "polyline", extension(first, 0)},
        {"second extension line", "polyline", extension(second, 1)},
        {"first arrow", "polyline", {a[0], a[1], b[0], b[1]}, Kind::Arrow},
        {"second arrow", "polyline", {b[0], b[1], a[0], a[1]}, Kind::Arrow},
        {"blanking patch",
         "polygon",
         {box[0][0], box[0][1], box[1][0], box[1][1], box[2][0], box[2][1], box[3][0], box[3][1]}},
        {"value", "text", {box[0][0], box[0][1]}, Kind::Text, "100"},
        {"dimension line", "polyline", {a[0], a[1], b[0], b[1]}},
    };
    // The standard's gap and overrun (2 each) reach the legacy element.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(1, element->gaps.y[i]);
        EXPECT_EQ(1, element->gaps.z[i]);
        EXPECT_NEAR(2.0, element->gaps.d[i], 1e-9);
        EXPECT_NEAR(2.0, element->gaps.d2[i], 1e-9);
    }
    // The value stands where the dimension placed it.
    EXPECT_NEAR(45.0, box[0][0], 1e-4);
    EXPECT_NEAR(11.0, box[0][1], 1e-4);

    const std::string file = ::testing::TempDir() + "velmora-rows-" + std::to_string(::getpid()) + ".svg";
    std::string out;
    ASSERT_EQ(0, RunDemo("--svg " + file, out)) << out;
    auto svg = MiniXml::Parse(Read(file));
    std::remove(file.c_str());
    ASSERT_TRUE(svg);
    ASSERT_EQ(expected.size(), svg->children.size());
    for (size_t row = 0; row < expected.size(); ++row) {
        const Row& e = expected[row];
        SCOPED_TRACE(e.what);
        const XmlElement& written = *svg->children[row];
        EXPECT_EQ(e.name, written.name);
        if (e.kind == Kind::Arrow) {
            // Three points: the tip in the middle on the line's end, both wings towards the other end.
            const std::vector<double> points = PointsOf(written);
            ASSERT_EQ(6u, points.size());
            EXPECT_NEAR(e.points[0], points[2], 1e-4);
            EXPECT_NEAR(e.points[1], points[3], 1e-4);
            const double ux = e.points[2] - e.points[0], uy = e.points[3] - e.points[1];
            for (size_t wing : {0u, 4u})
                EXPECT_GT((points[wing] - e.points[0]) * ux + (points[wing + 1] - e.points[1]) * uy, 0.0) << wing;
            continue;
        }
        const std::vector<double> points =
            e.kind == Kind::Text
                ? std::vector<double>{std::stod(written.Attribute("x")), -std::stod(written.Attribute("y"))}
                : PointsOf(written);
        if (e.kind == Kind::Text) {
            EXPECT_EQ(e.text, written.text);
        }
        ASSERT_EQ(e.points.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(e.points[i], points[i], 1e-4) << i;
    }
    // The patch is white, behind the value's text; the lines are drawn.
    EXPECT_EQ("#ffffff", svg->children[4]->Attribute("fill"));
    for (size_t row : {0u, 1u, 2u, 3u, 6u}) EXPECT_EQ("none", svg->children[row]->Attribute("fill")) << row;
    // The value is drawn over the patch, in black.
    EXPECT_EQ("#000000", svg->children[5]->Attribute("fill"));
}

TEST_F(DemoPictureTest, AMissingOrUnwritableFileIsRefused) {
    std::string out;
    EXPECT_EQ(1, RunDemo("--svg", out));
    EXPECT_NE(std::string::npos, out.find("usage: velmora-demo")) << out;
    EXPECT_EQ(1, RunDemo("--svg /nonexistent-directory/picture.svg", out));
    EXPECT_NE(std::string::npos, out.find("cannot write /nonexistent-directory/picture.svg")) << out;
}

TEST_F(DemoPictureTest, HelpPrintsTheOptionsAndLoadsNothing) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        std::string out;
        EXPECT_EQ(0, RunDemo(option, out)) << out;
        for (const char* expected : {"usage: velmora-demo", "--svg FILE", "--sheet FILE", "--help", "library"})
            EXPECT_NE(std::string::npos, out.find(expected)) << expected << "\n" << out;
        // Taken as an option, not as a library to load.
        EXPECT_EQ(std::string::npos, out.find("cannot load")) << out;
        EXPECT_EQ(std::string::npos, out.find("Loaded")) << out;
    }
}

// "--sheet FILE" writes the dimensioned sheet: the plate's outline first, as the same code draws it, then what each
// dimension made draws (its value text among it). Each dimension is told made or refused (a refusal with its
// reports, indented under it) as the same code in this host tells it, and a refusal makes the exit status 1.
TEST_F(DemoPictureTest, TheSheetHoldsTheOutlineAndTellsEachDimensionAsThisHostMakesIt) {
    std::vector<std::string> outline;
    std::string told;
    int made = 0, refused = 0;
    {
        TestDrawing drawing("Sheet");
        // As the demonstration host does: the host's dimension observes and takes part in drafting updates.
        KyrDrwDimensionObserverStandIn::Attach();
        KyrDrwDimensionObserverStandIn::AttachUpdateListener();
        DimensionedSheet::Sheet sheet(drawing);
        sheet.MakePlate();
        for (const DimensionedSheet::Dimension& dimension : sheet.dimensions()) {
            told += "  " + dimension.what + (dimension.made ? ": made\n" : ": refused\n");
            for (const KyrCheckRecord& report : dimension.reports)
                told += "    " + report.kind + " " + report.detail + " (" + report.source + ")\n";
            ++(dimension.made ? made : refused);
        }
        Kyr2DCustomRep* rep = sheet.DrawOutline();
        for (int position = 1; position <= rep->GetGPCount(); ++position)
            outline.push_back(ElementOf(rep->GetGP(position)));
        rep->Destroy();
    }
    ASSERT_EQ(8u, outline.size());
    // Every dimension of the sheet is made through this host's own road.
    EXPECT_EQ(0, refused) << told;

    const std::string file = ::testing::TempDir() + "velmora-sheet-" + std::to_string(::getpid()) + ".svg";
    std::string out;
    const int status = RunDemo("--sheet " + file, out);
    auto svg = MiniXml::Parse(Read(file));
    std::remove(file.c_str());
    ASSERT_TRUE(svg) << out;
    ASSERT_LE(outline.size(), svg->children.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i], svg->children[i]->name) << i;
        EXPECT_EQ("none", svg->children[i]->Attribute("fill")) << i;
    }
    EXPECT_NE(std::string::npos, out.find(told)) << told << "\n" << out;
    int texts = 0;
    for (const auto& child : svg->children) texts += child->name == "text";
    EXPECT_EQ(made, texts);
    EXPECT_NE(std::string::npos, out.find(std::to_string(made + refused) + " dimensions, " +
                                          std::to_string(refused) + " refused"))
        << out;
    EXPECT_EQ(refused ? 1 : 0, status) << out;
}
