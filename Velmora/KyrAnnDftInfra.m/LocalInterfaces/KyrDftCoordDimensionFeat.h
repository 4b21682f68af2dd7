// The coordinate dimension feature ("DftCoordDimension"): at each build it finds the point its leader designates
// (in the view, on a 3D vertex or in a local axis system), stores its coordinates in the value list and writes
// them as the text "X = ...", "Y = ..." (and "Z = ..."). Everything else is the host text's behaviour.
#pragma once
#include "KyrDrwCoordDimensionExt.h"
#include "KyrUnicodeString.h"

class KyrDftCoordDimensionFeat : public KyrDrwCoordDimensionExt {
    KyrDeclareClass;

public:
    KyrDftCoordDimensionFeat();
    ~KyrDftCoordDimensionFeat() override;

    HRESULT Build() override;

    // Writes X, Y (and Z when the value list holds three values) into the value list.
    HRESULT SetDimensionedPosition(double x, double y, double z);
    // Composes the text from the coordinates the coordinate dimension answers and writes it.
    HRESULT WriteTexts();
    // Appends to each sub-text 0..lastIndex the text of its value, after the coordinate dimension's format or,
    // without one, after the knowledge engine's number display.
    HRESULT ComputeFormattedString(const double* values, int lastIndex, KyrUnicodeString* subTexts);
    HRESULT ComputeFormattedStringsWithPNX(const double* values, int lastIndex, KyrUnicodeString* subTexts);
};
