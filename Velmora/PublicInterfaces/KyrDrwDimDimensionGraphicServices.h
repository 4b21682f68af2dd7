// Where the parts of a dimension are drawn in its view: the points and kind of its dimension line, its middle
// and direction, the value's text box, the end of the line on the value's side, the start of the secondary
// part, the main leader part, the value on its carrier, and the extension-line blankings and overruns as drawn.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrDrwDimDimensionGraphicServices {
public:
    // The kind of the dimension line: 1 straight, 2 an arc, 3 a direction of representation 7, 0 none.
    static int GetDimLinePoints(KyrIDrwDimDimension* dimension, KyrMathPoint2D& p1, KyrMathPoint2D& p2,
                                KyrMathPoint2D& p3);
    static HRESULT GetDimLineMiddlePoint(KyrIDrwDimDimension* dimension, KyrMathPoint2D& middle,
                                         KyrMathVector2D& direction);
    static HRESULT GetTextBox(KyrIDrwDimDimension* dimension, KyrMathPoint2D& c1, KyrMathPoint2D& c2,
                              KyrMathPoint2D& c3, KyrMathPoint2D& c4);
    static HRESULT GetEndPointOfValueComponent(KyrIDrwDimDimension* dimension, KyrMathPoint2D& point);
    static HRESULT GetStartPointOfSecondaryPart(KyrIDrwDimDimension* dimension, KyrMathPoint2D& point);
    static HRESULT GetMainLeaderPartExtremities(KyrIDrwDimDimension* dimension, KyrMathPoint2D& p1, KyrMathPoint2D& p2);
    static HRESULT GetValuePositionOnCarrierSubPart(KyrIDrwDimDimension* dimension, KyrMathPoint2D& point);
    static HRESULT GetExtLineVisualBlankings(KyrIDrwDimDimension* dimension, double& first, double& second);
    static HRESULT SetExtLineVisualBlankings(KyrIDrwDimDimension* dimension, double first, double second);
    static HRESULT GetExtLineVisualOverruns(KyrIDrwDimDimension* dimension, double& first, double& second);
    static HRESULT SetExtLineVisualOverruns(KyrIDrwDimDimension* dimension, double first, double second);

    KyrDrwDimDimensionGraphicServices() = delete;
};
