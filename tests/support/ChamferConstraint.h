// A chamfer's 2D constraint (type 16) made by the view's 2D constraint factory on two lines of the view: the
// chamfer as element 1 and the edge it cuts as element 2. Measured, it lists what it measures: the chamfer's
// length along the edge in metres and the acute angle between chamfer and edge in radians; driving, it keeps the
// value parameters it is given (1 to 4, metres and radians). Like every sketch constraint it is also the geometry
// connection of a dimension on it (SketchConstraint.h).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KyrDMGeometry2D.h"
#include "KyrCstModes.h"
#include "KyrICst.h"
#include "KyrISpecObject.h"
#include "KyrPnxParm.h"
#include "SketchConstraint.h"
#include "TestDrawing.h"

struct ChamferLines {
    KyrMathPoint2D chamferStart{10.0, 0.0}, chamferEnd{12.0, 2.0};
    KyrMathPoint2D edgeStart{0.0, 0.0}, edgeEnd{10.0, 0.0};

    // What the chamfer measures along its edge (millimetres) and its acute angle with it (radians).
    double Along() const {
        const double ux = chamferEnd.GetX() - chamferStart.GetX(), uy = chamferEnd.GetY() - chamferStart.GetY();
        const double vx = edgeEnd.GetX() - edgeStart.GetX(), vy = edgeEnd.GetY() - edgeStart.GetY();
        return std::fabs(ux * vx + uy * vy) / std::hypot(vx, vy);
    }
    double Angle() const {
        const double ux = chamferEnd.GetX() - chamferStart.GetX(), uy = chamferEnd.GetY() - chamferStart.GetY();
        const double vx = edgeEnd.GetX() - edgeStart.GetX(), vy = edgeEnd.GetY() - edgeStart.GetY();
        return std::atan2(std::fabs(ux * vy - uy * vx) / std::hypot(vx, vy), Along());
    }
};

// The chamfer constraint on the lines, driving or measured; its lines go to lines (which keep them alive). Null
// when the view makes none.
inline KyrISpecObject_var MakeChamferConstraint(TestDrawing& drawing, bool driving,
                                                std::vector<KyrBaseUnknown_var>& lines,
                                                const ChamferLines& at = {}) {
    lines.clear();
    for (const auto& [start, end] : {std::pair<KyrMathPoint2D, KyrMathPoint2D>{at.chamferStart, at.chamferEnd},
                                     std::pair<KyrMathPoint2D, KyrMathPoint2D>{at.edgeStart, at.edgeEnd}}) {
        auto line = KyrAdopt(new KyrDMLine2D(start, end));
        line->SetView(drawing.view.get());
        lines.push_back(KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get())));
    }
    KyrISpecObject_var made = MakeSketchConstraint(drawing, 16, lines);
    KyrICst_var cst(made.get());
    if (!cst) return nullptr;
    if (driving) cst->SetCstMode(KyrCstVal_Mode_Constrained);
    return made;
}

// Gives the constraint the value parameters of the values given (metres and radians), in order, and removes
// the ones beyond them.
inline void SetChamferParameters(KyrBaseUnknown* constraint, const std::vector<double>& values) {
    KyrICst_var cst(constraint);
    ASSERT_TRUE(cst);
    for (int index = 1; index <= 4; ++index) {
        KyrIPnxParm_var parameter;
        if (index <= static_cast<int>(values.size()))
            parameter = KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Value", values[index - 1])).get());
        cst->SetCstValueParameter(index, parameter);
    }
}
