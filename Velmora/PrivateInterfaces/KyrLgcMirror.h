// The mirror context of the legacy visualisation, shared by the annotations drawn through legacy elements.
#pragma once
#include "KyrLgcRoutines.h"
#include "KyrvaModel.h"

namespace KyrLgcMirror {
// Passes the mirror mode (0 or 1 no mirror; 2, 3 and 4 a mirror about one or two axes) to the legacy
// visualisation: tcvco4 with the current legacy model's number (1 without one), then tcvco3 (2, flag, matrix).
// A mode outside 0 to 4 is passed as no mirror, rather than a zero matrix that would collapse the drawing, and
// answers false for the caller to report.
inline bool Pass(int mode) {
    int flag = 1;
    double matrix[12] = {0.0};
    // The diagonal of the mirror matrix of modes 2, 3 and 4.
    static const double diagonals[3][3] = {{-1.0, 1.0, -1.0}, {1.0, -1.0, -1.0}, {-1.0, -1.0, 1.0}};
    const bool known = mode >= 0 && mode <= 4;
    if (mode >= 2 && mode <= 4)
        for (int i = 0; i < 3; ++i) matrix[4 * i] = diagonals[mode - 2][i];
    else
        flag = 0;
    KyrvaModel* current = KyrvaModel::GetCurrent();
    int model = current ? current->GetMnum() : 1;
    int zero1 = 0, zero2 = 0, kind = 2;
    tcvco4(&model, &zero1, &zero2);
    tcvco3(&kind, &flag, matrix);
    return known;
}
}  // namespace KyrLgcMirror
