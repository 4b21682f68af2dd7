// A curve builder over a drawn legacy chain: the geometric container and plane it builds in, the chain drawn as
// legacy curve 1, and the limits of the arcs it made.
#pragma once
#include <utility>
#include <vector>

#include "Kyr2DAnnotationGPBuilderElemCurve.h"
#include "Kyr2DRepCurveInfo.h"
#include "KyrGeoFactory.h"
#include "KyrLgcDrawing.h"
#include "KyrPCurve.h"
#include "KyrPlane.h"

struct CurveBuilderScene {
    void OpenScene() {
        container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
        factory = container->GetProtectedFactory();
        plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    }
    void CloseScene() {
        delete builder;
        builder = nullptr;
        container->Close();
    }
    // Draws curve 1 of those arcs, with the value anchor, and builds it.
    Kyr2DAnnotationGPBuilderElemCurve* Build(std::vector<KyrLgcDrawnComponent> arcs, double anchorX = 0.0,
                                             double anchorY = 0.0) {
        KyrLgcDrawing drawing;
        drawing.Add(2).components = std::move(arcs);
        drawing.anchor[0] = anchorX;
        drawing.anchor[1] = anchorY;
        KyrLgcDrawState::Get().Draw(drawing);
        delete builder;
        builder = Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve(1, plane, factory, &masks,
                                                                                             64240);
        return builder;
    }
    KyrPCurve* Curve(int index) const {
        return static_cast<Kyr2DRepCurveInfo*>(builder->GetCurveInfos()[index])->GetCurve();
    }
    // The limits of arc index, as (low, high).
    std::pair<double, double> Limits(int index) const {
        KyrCrvParam low, high;
        Curve(index)->GetStartParam(low);
        Curve(index)->GetEndParam(high);
        return {low.GetParam(), high.GetParam()};
    }

    KyrGeoContainer* container = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* plane = nullptr;
    KyrRawCollPV masks;
    Kyr2DAnnotationGPBuilderElemCurve* builder = nullptr;
};
