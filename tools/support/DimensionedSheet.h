// The dimensioned sheet of the demonstration host: a plate 120 by 80 in the view's own 2D geometry (a corner
// chamfered 10 by 10, a corner rounded with radius 8, a hole of diameter 20 centred at (40, 40), a slot edge at
// 30 degrees to the base), and on it the dimensions a draughtsman puts there (the overall length and height, the
// hole's diameter, its centre's distance to the left edge and its height over the base toleranced +0.1 / -0.05,
// the base's length with its value in inches, the rounded corner's radius, the slot edge's angle
// to the base, the chamfer (its length along the top edge by its angle, as the sheet's standard shows a chamfer),
// a chained system of three distances along the top edge), each created from
// picks on that geometry through the view's creation from selections (KyrIDrwViewLegacyServices::
// CreateDrwDimension), built and drawn through its 2D visualisation. The outline is drawn in thin lines under the
// dimensions.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrCheckJournal.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrMathPoint2D.h"
#include "KyrRep.h"

class Kyr2DCustomRep;
class TestDrawing;

namespace DimensionedSheet {
// The plate's corners and hole, in view coordinates: the base from (0, 0) to (90, 0), the slot edge up to the
// right edge at 30 degrees, the right edge to the rounded corner (centre (112, 72)), the top edge to the
// chamfer, the chamfer down to the left edge.
struct Plate {
    KyrMathPoint2D baseStart{0.0, 0.0}, baseEnd{90.0, 0.0};
    KyrMathPoint2D slotEnd{120.0, 30.0 * 0.57735026918962576};  // 30 along x at tan 30 degrees
    KyrMathPoint2D roundStart{120.0, 72.0}, roundCentre{112.0, 72.0}, roundEnd{112.0, 80.0};
    double roundRadius = 8.0;
    KyrMathPoint2D chamferStart{10.0, 80.0}, chamferEnd{0.0, 70.0};
    KyrMathPoint2D holeCentre{40.0, 40.0};
    double holeRadius = 10.0;
};

// One pick: the element picked and where.
struct Pick {
    KyrBaseUnknown_var element;
    KyrMathPoint2D at;
};

// One dimension of the sheet: what it is, the type asked, its measuring mode, the picks it is made on and the
// point it is placed through; what came out (null when the creation road refused) and the internal-check
// reports the creation made, with, for a refusal, the errors it logged.
struct Dimension {
    std::string what;
    int type = 0;
    int measuringMode = 3;
    std::vector<Pick> picks;
    KyrMathPoint2D location;
    // Where the value stands: beside the dimension line through the location for a distance, else the location.
    KyrMathPoint2D valueAt;
    KyrIDrwDimDimension_var made;
    std::vector<KyrCheckRecord> reports;
};

class Sheet {
public:
    // The sheet in the drawing's view; nothing made yet.
    explicit Sheet(TestDrawing& drawing);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Told before each creation, with the type asked and the selections made (a host command's listeners).
    std::function<void(int type, const KyrListPtrKyrAnnSelection& selections)> beforeCreation;

    // The plate's outline elements in the view, then its dimensions; answers the number refused (a chained
    // member the system does not take in counts as refused, with the system's reports).
    int MakePlate();
    // The plate's dimensions only (its outline made before).
    int DimensionPlate();

    // Elements of the view's geometry: a segment, an arc (counter-clockwise from start to end angle, a whole
    // circle with 0 and 2 pi), a point; each lies in the view and, as an outline element, is drawn as one.
    KyrBaseUnknown_var Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end, bool outline = true);
    KyrBaseUnknown_var Arc(const KyrMathPoint2D& centre, double radius, double start, double end,
                           bool outline = true);
    KyrBaseUnknown_var Point(const KyrMathPoint2D& at);

    // A dimension of the type on the picks, placed through the location, as a command creates it: its
    // selections made in the view's presentation context, the view's creation from selections asked. The entry
    // kept in the sheet (valid until the next creation), its dimension null when refused.
    Dimension& Create(const std::string& what, int type, const std::vector<Pick>& picks,
                      const KyrMathPoint2D& location, int measuringMode = 3);

    const Plate& plate() const { return _plate; }
    const std::vector<Dimension>& dimensions() const { return _dimensions; }
    std::vector<Dimension>& dimensions() { return _dimensions; }

    // The outline's primitives: thin black lines and arcs (the caller destroys it).
    Kyr2DCustomRep* DrawOutline() const;
    // The representations of the sheet, the outline first, then each made dimension's 2D visualisation in
    // creation order (the caller destroys them); a dimension that draws nothing adds none.
    std::vector<KyrRep*> Draw() const;
    // Writes the sheet's picture as SVG; answers the number of primitives written.
    int Write(std::ostream& out) const;

private:
    struct OutlineElement {
        bool arc = false;
        KyrMathPoint2D start, end;  // a segment's ends, an arc's centre in start
        double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
    };
    TestDrawing& _drawing;
    Plate _plate;
    std::vector<OutlineElement> _outline;
    std::vector<KyrBaseUnknown_var> _elements;  // every element made, kept alive with the sheet
    std::vector<Dimension> _dimensions;
    KyrBaseUnknown_var _baseLine, _slotLine, _topLine, _chamferLine, _leftLine, _roundArc, _hole;
    KyrBaseUnknown_var _origin, _slotCorner, _chamferCorner, _centre;
    KyrBaseUnknown_var _system;  // the chained system along the top edge
};
}  // namespace DimensionedSheet
