// What the point steps of a dimension's build share: the dimension's configuration and the passage of points
// between the description and the dimension's lines.
#pragma once
#include <cmath>

#include "KyrAnnDescription.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"

namespace KyrDrwDimBuildShared {
// The dimension's configuration: its style version, the scale 1 and its null-dimension flag.
inline KyrAnnConfiguration DimensionConfiguration(KyrIDrwDimDimensionMdl* model) {
    return KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1.0, model->IsDimensionNull() ? 1 : 0);
}

inline bool IsFinite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}

// The stored points: D1, D2, D3 of the dimension line, E1, E2, EC of the extension lines (six in that order).
inline void ReadStoredPoints(KyrIDrwDimDimensionLine* line, KyrIDrwDimExtensionLine* extensionLines,
                             KyrMathPoint2D points[6]) {
    double c[6][2] = {};
    line->GetPoints(c[0], c[1], c[2]);
    extensionLines->GetPoints(c[3], c[4], c[5]);
    for (int i = 0; i < 6; ++i) points[i] = KyrMathPoint2D(c[i][0], c[i][1]);
}

// The description's seven points from the stored ones, P7 a copy of EC.
inline void TakeStoredPoints(KyrIDrwDimDimensionLine* line, KyrIDrwDimExtensionLine* extensionLines,
                             KyrAnnDescription& description) {
    KyrMathPoint2D points[7];
    ReadStoredPoints(line, extensionLines, points);
    points[6] = points[5];
    description.SetPoints(points);
}

// D1, D2, D3 of the description into the dimension line, E1, E2, EC into the extension lines.
inline void WritePoints(const KyrAnnDescription& description, KyrIDrwDimDimensionLine* line,
                        KyrIDrwDimExtensionLine* extensionLines) {
    double c[6][2];
    for (int k = 1; k <= 6; ++k) {
        c[k - 1][0] = description.GetPoint(k).GetX();
        c[k - 1][1] = description.GetPoint(k).GetY();
    }
    line->SetPoints(c[0], c[1], c[2]);
    extensionLines->SetPoints(c[3], c[4], c[5]);
}

// The modes the point computation read through the dimension's direction, when that read succeeded (read).
struct ReadModes {
    bool read = false;
    int measuringMode = 0;
    int representationMode = 0;
};

// The points of the build mode (KyrDrwDimBuildServices::BuildPoints) for a caller that already holds the
// dimension and its parts, none of them null: the same steps, without asking the dimension for them again.
// A caller giving modes learns the modes the computation read (left unread on the other roads).
HRESULT BuildPointsOfParts(KyrIDrwDimDimensionMdl* model, const KyrIDrwDimDimension_var& dimension,
                           const KyrIDrwDimDimensionLine_var& line, const KyrIDrwDimExtensionLine_var& extensionLines,
                           const KyrIDrwDimValue_var& value, int mode, KyrDrwDimType type, const double position[2],
                           KyrBaseUnknown* view, KyrBaseUnknown* constraint, KyrAnnDescription& description,
                           ReadModes* modes = nullptr);

// KyrDrwDimBuildServices::BuildDimensionPoints for a build that holds the dimension (not null) and has asked it
// for its line, extension lines and value (each may be null, which fails as there).
int BuildDimensionPointsOfParts(KyrIDrwDimDimensionMdl* model, const KyrIDrwDimDimension_var& dimension,
                                const KyrIDrwDimDimensionLine_var& line,
                                const KyrIDrwDimExtensionLine_var& extensionLines, const KyrIDrwDimValue_var& value,
                                KyrDrwDimType type, int mode, KyrBaseUnknown* constraint, KyrBaseUnknown* view,
                                int& pointsBuilt, double& valueX, double& valueY, double point3[2],
                                KyrAnnDescription& description);
}  // namespace KyrDrwDimBuildShared
