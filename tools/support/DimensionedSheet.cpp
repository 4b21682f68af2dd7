#include "DimensionedSheet.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "Kyr2DRep.h"
#include "KyrAnnAnnotable.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftStyle.h"
#include "KyrDftStyleToolbox.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrISpecObject.h"
#include "KyrMathConstants.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimFormat.h"
#include <string>
#include "KyrSysLog.h"
#include "KyrvaModel.h"
#include "SvgPicture.h"
#include "LegacyStandardBuilder.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"

namespace DimensionedSheet {
namespace {
// The outline's thickness number (the thinnest line of the host's table).
constexpr unsigned kThin = 1;
// The angle computation of the acute angle between two lines, and the build of a full update.
constexpr int kAcuteAngle = 1, kFullBuild = 10;
// A chained system's type.
constexpr unsigned char kChainedSystem = 1;
// How far a distance's value stands off its dimension line: one character height (3.5), so that the value and
// its blanking stand clear of the line instead of breaking it.
constexpr double kValueClearance = 3.5;
// How far inside its arc an angle's value stands: its box, grown by its blanking, clear of the arc.
constexpr double kArcClearance = 5.0;
// The value move that takes the point's offset across the line as well as along it.
constexpr int kFreeValueMove = -1;

// A distance's value moved off the line through its location: above a line along x, to the right of a line
// along y (measuring modes 1 and 2).
void StandBesideLine(Dimension& dimension) {
    if (!dimension.made || dimension.type != 0) return;
    const KyrMathVector2D off =
        dimension.measuringMode == 2 ? KyrMathVector2D(kValueClearance, 0.0) : KyrMathVector2D(0.0, kValueClearance);
    const KyrMathPoint2D at = dimension.location + off;
    if (SUCCEEDED(dimension.made->MoveValue(at, kFreeValueMove, 0))) dimension.valueAt = at;
}
// The numerical tolerance of the sheet's standard, and the deviations of the toleranced distance.
constexpr const char* kNumericalTolerance = "TOL_NUM2";
constexpr double kUpperDeviation = 0.1, kLowerDeviation = -0.05;

// The dimension's main value toleranced by the standard's numerical tolerance, built again and its value set
// beside its line again.
void Tolerate(Dimension& dimension, double upper, double lower) {
    if (!dimension.made) return;
    KyrIDrwDimValue_var value = dimension.made->GetValue();
    KyrIDrwDimValueComponent_var main = value ? value->GetMainComponent() : nullptr;
    KyrIDrwDimTolerance_var tolerance = main ? main->GetTolerance() : nullptr;
    KyrIDrwDimDimensionMdl_var model(dimension.made.get());
    if (!tolerance || !model) return;
    tolerance->SetToleranceName(KyrUnicodeString(kNumericalTolerance));
    tolerance->SetToleranceType(1);
    tolerance->SetUpperValue(upper);
    tolerance->SetLowerValue(lower);
    if (model->Build(kFullBuild) != 0) {
        dimension.made = nullptr;
        return;
    }
    StandBesideLine(dimension);
}

// The inch display of the sheet's standard and the precision of a value in inches.
constexpr const char* kInchDisplay = "NUM.DINC";
constexpr double kInchesPerMillimetre = 1.0 / 25.4, kInchPrecision = 0.001;

// The dimension's value shown also in inches: a dual value in the standard's inch display, built again.
void InInches(Dimension& dimension) {
    if (!dimension.made) return;
    KyrIDrwDimValue_var value = dimension.made->GetValue();
    KyrIDrwDimDimensionMdl_var model(dimension.made.get());
    if (!value || !model) return;
    value->SetDualValueDisplay(1);
    KyrIDrwDimValueComponent_var dual = value->GetDualComponent();
    KyrIDrwDimFormat_var format = dual ? dual->GetFormat(1) : nullptr;
    if (!format) return;
    format->SetLabel(KyrUnicodeString(kInchDisplay));
    format->SetFormatPrecision(kInchPrecision);
    if (model->Build(kFullBuild) != 0) {
        dimension.made = nullptr;
        return;
    }
    StandBesideLine(dimension);
}
}  // namespace

Sheet::Sheet(TestDrawing& drawing) : _drawing(drawing) {
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    // The view holds its annotations in a dress-up, as a drafting view does.
    if (auto* view = dynamic_cast<KyrDrwView*>(drawing.view ? drawing.view->GetImpl() : nullptr)) view->CreateDressUp();
    // The sheet's legacy standard holds the parameters a value's dual value and tolerance are written into.
    LegacyStandardBuilder(drawing.LegacyModel())
        .Integers("UFDUAL  ", {1})
        .Integers("SDUFRA  ", {1})
        .Integers("UNMFAF  ", {1, 6, 1, 6})
        .Reals("UVAPRE  ", {0.01, 0.01, 0.01, 0.01, 0.01, 0.01})
        .Integers("UFTOLE  ", {1})
        .Integers("UMODTO2 ", {1, 1})
        .Integers("UNMDTE2 ", {0, 0})
        .Reals("UTOLNU  ", {0.0, 0.0, 0.0, 0.0});
    // The sheet's standard holds the numerical displays of lengths and angles its values name
    for (const auto& [name, unit] : {std::pair<const char*, const char*>{"NUM.DIMM", "1"}, {"NUM.ADMS", "4"}}) {
        KyrDrwNumDispDescr display;
        FillNumDisp(display, name);
        display.Valuate("NDUnit", unit);
        display.CreateDescriptionInModel();
    }
    // Inches: millimetres times 1 / 25.4.
    {
        KyrDrwNumDispDescr inches;
        FillNumDisp(inches, kInchDisplay);
        inches.Valuate("NDUnit", "2");
        inches.Valuate("NDGlobFact", std::to_string(kInchesPerMillimetre).c_str());
        inches.CreateDescriptionInModel();
    }
    // and a numerical tolerance.
    {
        KyrDrwTolerDescr tolerance;
        FillToler(tolerance, kNumericalTolerance, 1);
        tolerance.CreateDescriptionInModel();
    }
    // The sheet's standard shows a chamfer with one extension line, its length along the edge by its angle.
    KyrDftStyle* chamfer = KyrDftStyleToolbox::GetStyle("ChamferDimension");
    chamfer->SetText("Chamfer.ValueFormat", "Length * Angle");
    chamfer->SetText("Chamfer.DisplayType", "1 extension line");
}

Sheet::~Sheet() = default;

KyrBaseUnknown_var Sheet::Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end, bool outline) {
    auto line = KyrAdopt(new KyrDMLine2D(start, end));
    line->SetView(_drawing.view.get());
    KyrBaseUnknown_var element(static_cast<IDMCurve2D*>(line.get()));
    _elements.push_back(element);
    if (outline) _outline.push_back({false, start, end});
    return element;
}

KyrBaseUnknown_var Sheet::Arc(const KyrMathPoint2D& centre, double radius, double start, double end,
                              bool outline) {
    auto arc = KyrAdopt(new KyrDMCircle2D(centre, radius, start, end));
    arc->SetView(_drawing.view.get());
    KyrBaseUnknown_var element(static_cast<IDMCurve2D*>(arc.get()));
    _elements.push_back(element);
    if (outline) _outline.push_back({true, centre, centre, radius, start, end});
    return element;
}

KyrBaseUnknown_var Sheet::Point(const KyrMathPoint2D& at) {
    auto point = KyrAdopt(new KyrDMPoint2D(at));
    point->SetView(_drawing.view.get());
    KyrBaseUnknown_var element(point->GetImpl());
    // The point's geometry as an annotation sees it: the point itself.
    KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(1, {at}), {});
    _elements.push_back(element);
    return element;
}

Dimension& Sheet::Create(const std::string& what, int type, const std::vector<Pick>& picks,
                         const KyrMathPoint2D& location, int measuringMode) {
    _dimensions.push_back(Dimension{what, type, measuringMode, picks, location, location, nullptr, {}});
    Dimension& dimension = _dimensions.back();
    KyrIAnn2DPresentationContext_var context(_drawing.view.get());
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
    for (const Pick& pick : picks) {
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), pick.element.get(), &pick.at, 0));
        selections.Append(owned.back().get());
    }
    const size_t before = KyrCheckJournal().size(), logged = KyrSysLogRecords().size();
    if (beforeCreation) beforeCreation(type, selections);
    KyrIDrwViewLegacyServices_var services(_drawing.view.get());
    double at[2] = {location.GetX(), location.GetY()};
    if (services)
        dimension.made = services->CreateDrwDimension(KyrDrwDimType(type), selections, at,
                                                      KyrDrwDimMeasuringMode(measuringMode),
                                                      KyrDrwDimRepresentationMode(measuringMode), nullptr, 1, 0,
                                                      false);
    StandBesideLine(dimension);
    const std::vector<KyrCheckRecord>& journal = KyrCheckJournal();
    if (journal.size() > before) dimension.reports.assign(journal.begin() + long(before), journal.end());
    // A refusal also tells why in the host's error log (the failed checks, already reported, aside).
    const std::vector<KyrLogRecord>& log = KyrSysLogRecords();
    for (size_t i = logged; !dimension.made && i < log.size(); ++i)
        if (log[i].text.rfind(">> ASSERTION FAILED", 0) != 0)
            dimension.reports.push_back({"ERROR", log[i].text, "error log", 0, log[i].text});
    return dimension;
}

int Sheet::MakePlate() {
    const Plate& p = _plate;
    _baseLine = Line(p.baseStart, p.baseEnd);
    _slotLine = Line(p.baseEnd, p.slotEnd);
    Line(p.slotEnd, p.roundStart);
    _roundArc = Arc(p.roundCentre, p.roundRadius, 0.0, KyrPI / 2.0);
    _topLine = Line(p.roundEnd, p.chamferStart);
    _chamferLine = Line(p.chamferStart, p.chamferEnd);
    _leftLine = Line(p.chamferEnd, p.baseStart);
    _hole = Arc(p.holeCentre, p.holeRadius, 0.0, 2.0 * KyrPI);
    _origin = Point(p.baseStart);
    _slotCorner = Point(p.slotEnd);
    _chamferCorner = Point(p.chamferStart);
    _centre = Point(p.holeCentre);
    return DimensionPlate();
}

int Sheet::DimensionPlate() {
    const Plate& p = _plate;
    // The overall length and height, outside the outline: the extreme corners measured along x and along y.
    Create("overall length", 0, {{_origin, p.baseStart}, {_slotCorner, p.slotEnd}}, {60.0, -15.0}, 1);
    Create("overall height", 0, {{_origin, p.baseStart}, {_chamferCorner, p.chamferStart}}, {-15.0, 40.0}, 2);
    // The hole: its diameter, and its centre's distance to the left edge (to the corner on it, along x).
    Create("hole diameter", 9, {{_hole, p.holeCentre + KyrMathVector2D(p.holeRadius, 0.0)}},
           p.holeCentre + KyrMathVector2D(25.0, 25.0));
    Create("hole to left edge", 0, {{_origin, p.baseStart}, {_centre, p.holeCentre}}, {20.0, 62.0}, 1);
    // The centre's height over the base, toleranced +0.1 / -0.05 through its value's main part.
    Dimension& toleranced =
        Create("hole to base", 0, {{_origin, p.baseStart}, {_centre, p.holeCentre}}, {56.0, 20.0}, 2);
    Tolerate(toleranced, kUpperDeviation, kLowerDeviation);
    // The base's length below the overall length, its value also in inches: a dual value in the standard's
    // inch display.
    Dimension& inInches =
        Create("base length in inches", 0, {{_origin, p.baseStart}, {Point(p.baseEnd), p.baseEnd}}, {45.0, -28.0}, 1);
    InInches(inInches);
    // The rounded corner's radius, towards the outside.
    const double diagonal = std::sqrt(0.5);
    Create("corner radius", 5,
           {{_roundArc, p.roundCentre + KyrMathVector2D(p.roundRadius * diagonal, p.roundRadius * diagonal)}},
           p.roundCentre + KyrMathVector2D(20.0, 20.0));
    // The angle between the base and the slot edge, picked on each: its angle computation asks for the acute
    // angle (the one beside the base, under it, up to the slot edge's line), and it is built again; its arc 25
    // from the corner, its value at the middle of the arc.
    const auto middle = [](const KyrMathPoint2D& a, const KyrMathPoint2D& b) { return a + (b - a) * 0.5; };
    const double halfway = KyrPI + KyrPI / 12.0;
    Dimension& angle = Create("slot angle", 4,
                              {{_baseLine, middle(p.baseStart, p.baseEnd)}, {_slotLine, middle(p.baseEnd, p.slotEnd)}},
                              p.baseEnd + KyrMathVector2D(25.0 * std::cos(halfway), 25.0 * std::sin(halfway)));
    if (KyrIDrwDimDimensionMdl_var model{angle.made.get()}; model) {
        model->SetGeometricAngleMode(kAcuteAngle);
        if (model->Build(kFullBuild) != 0) angle.made = nullptr;
    }
    // Its value inside the arc, clear of it, at the middle of the sector: the creation road puts it on the arc.
    if (angle.made) {
        const KyrMathPoint2D inside =
            p.baseEnd + KyrMathVector2D((25.0 - kArcClearance) * std::cos(halfway), (25.0 - kArcClearance) * std::sin(halfway));
        if (SUCCEEDED(angle.made->MoveValue(inside, kFreeValueMove, 0))) angle.valueAt = inside;
    }
    // The chamfer, picked on itself and on the top edge, its value outside the corner: shown in the chamfer
    // representation the sheet's standard gives (its length along the edge by its angle).
    Create("chamfer", 14, {{_chamferLine, middle(p.chamferStart, p.chamferEnd)}, {_topLine, middle(p.roundEnd, p.chamferStart)}},
           {-10.0, 90.0});
    // A chained system of three distances along the top edge, between the chamfer's end, two points of the edge
    // and the rounded corner's end, their values above the plate; the system lines them up.
    const double top = p.chamferStart.GetY();
    const KyrMathPoint2D stops[4] = {p.chamferStart, {40.0, top}, {80.0, top}, p.roundEnd};
    const KyrBaseUnknown_var stopPoints[4] = {_chamferCorner, Point(stops[1]), Point(stops[2]), Point(p.roundEnd)};
    KyrISpecObject_var system = _drawing.Instanciate("DrwDimSystem");
    KyrIDrwDimSystemMdl_var systemModel(system.get());
    KyrIDrwDimSystem_var chained(system.get());
    if (systemModel) systemModel->SetSystemType(kChainedSystem);
    for (int i = 0; i < 3; ++i) {
        Dimension& member = Create("chained distance " + std::to_string(i + 1), 0,
                                   {{stopPoints[i], stops[i]}, {stopPoints[i + 1], stops[i + 1]}},
                                   middle(stops[i], stops[i + 1]) + KyrMathVector2D(0.0, 12.0), 1);
        if (!member.made) continue;
        const size_t before = KyrCheckJournal().size();
        KyrBaseUnknown* created = nullptr;
        const HRESULT taken =
            chained ? chained->CreateSystemDimensions(member.made.get(), &created, nullptr, false, 1) : E_FAIL;
        if (created) created->Release();
        if (FAILED(taken)) {
            member.made = nullptr;
            const std::vector<KyrCheckRecord>& journal = KyrCheckJournal();
            member.reports.insert(member.reports.end(), journal.begin() + long(before), journal.end());
        }
    }
    if (KyrIDrwDimLineUp_var lineUp{system.get()}; lineUp) lineUp->LineUp(nullptr);
    _system = system;
    int refused = 0;
    for (const Dimension& dimension : _dimensions)
        if (!dimension.made) ++refused;
    return refused;
}

Kyr2DCustomRep* Sheet::DrawOutline() const {
    auto* rep = new Kyr2DCustomRep();
    KyrGraphicAttributeSet set;
    set.SetColor(0, 0, 0, 255);
    set.SetThickness(kThin);
    for (const OutlineElement& element : _outline) {
        if (element.arc) {
            const KyrMathPoint2Df centre(float(element.start.GetX()), float(element.start.GetY()));
            rep->AddGP(new Kyr2DArcEllipseGP(centre, float(element.radius), float(element.radius),
                                             float(element.startAngle), float(element.endAngle)),
                       set);
        } else {
            const float points[4] = {float(element.start.GetX()), float(element.start.GetY()),
                                     float(element.end.GetX()), float(element.end.GetY())};
            rep->AddGP(new Kyr2DLineGP(points, 2), set);
        }
    }
    return rep;
}

std::vector<KyrRep*> Sheet::Draw() const {
    std::vector<KyrRep*> reps{DrawOutline()};
    for (const Dimension& dimension : _dimensions) {
        if (!dimension.made) continue;
        KyrI2DGeoVisu_var visu(dimension.made.get());
        if (KyrRep* rep = visu ? visu->BuildRep() : nullptr) reps.push_back(rep);
    }
    return reps;
}

int Sheet::Write(std::ostream& out) const {
    std::vector<KyrRep*> reps = Draw();
    std::vector<const Kyr2DCustomRep*> drawn;
    for (KyrRep* rep : reps)
        if (auto* custom = dynamic_cast<const Kyr2DCustomRep*>(rep)) drawn.push_back(custom);
    const int written = SvgPicture::Write(drawn, out);
    for (KyrRep* rep : reps) rep->Destroy();
    return written;
}
}  // namespace DimensionedSheet
