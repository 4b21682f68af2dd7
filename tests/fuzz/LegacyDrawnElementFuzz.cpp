// The element builders reading an arbitrary drawn legacy element: components of any kind, counts that disagree
// with their values, the count written back beyond the array; the geometric-element builder of a filled area,
// contour or curve and the curve builder of the same sub-element, asked for everything they answer.
#include <cmath>
#include <vector>

#include "Kyr2DAnnotationGPBuilderElemCurve.h"
#include "Kyr2DAnnotationGPBuilderElemGeom.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrPlane.h"

namespace {
// Gives up the one reference held for each primitive, then empties the collection so that no
// released pointer stays in it.
void ReleaseAll(KyrRawCollPV& primitives) {
    for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
    primitives.RemoveAll();
}

// The caller owns both arrays. They are deleted for a count of 0 too, which is harmless when they
// are still null.
void EndLines(Kyr2DAnnotationGPBuilderElem& builder) {
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    int count = builder.GetEndLines(&points, &directions);
    FUZZ_REQUIRE(count == 0 || count == 2);
    FUZZ_REQUIRE(count == 0 || (points && directions));
    delete[] points;
    delete[] directions;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrCheckJournalClear();
    FuzzInput input(data, size);
    // Types run from 2 to 5; only type 2 also goes through the curve builder further down.
    const int type = 2 + input.Take<uint8_t>() % 4;

    KyrLgcDrawing drawing;
    KyrLgcDrawnSub& sub = drawing.Add(type);
    sub.filled = input.Take<uint8_t>() % 3;
    sub.contour = input.Take<uint8_t>() % 3;
    const int components = input.Take<uint8_t>() % 6;
    // Stops when the input runs out, so the sub-element can hold fewer components than the number
    // read.
    for (int j = 0; j < components && !input.Empty(); ++j) {
        KyrLgcDrawnComponent component;
        component.kind = input.Take<uint8_t>() % 6;
        // The count and the count written back are signed bytes from -128 to 127, chosen
        // independently of the 0 to 15 values that follow. A component may thus claim 100 values
        // and hold 3, or claim a negative number.
        component.count = input.Take<int8_t>();
        component.written = input.Take<int8_t>();
        const int values = input.Take<uint8_t>() % 16;
        for (int v = 0; v < values; ++v) component.values.push_back(input.Take<int16_t>() / 16.0);
        sub.components.push_back(component);
    }
    KyrLgcDrawState::Get().Draw(drawing);

    // The builder may answer null for a sub-element it cannot use, and the checks are then
    // skipped. When there is one, it must hold at least one item and no more than the components
    // asked for.
    if (Kyr2DAnnotationGPBuilderElemGeom* geom =
            Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(type, 1)) {
        FUZZ_REQUIRE(geom->GetItems().Size() >= 1 && geom->GetItems().Size() <= components);
        KyrRawCollPV primitives;
        Kyr2DBoundingBox* box = nullptr;
        HRESULT hr = geom->CreateGPs(&primitives, &box);
        // A failure with E_UNEXPECTED is accepted, but the bound on the primitives holds for it
        // too, and whatever was made is still released.
        FUZZ_REQUIRE(hr == S_OK || hr == E_UNEXPECTED);
        FUZZ_REQUIRE(primitives.Size() <= geom->GetItems().Size());
        ReleaseAll(primitives);
        delete box;
        KyrRawCollPV polygons;
        geom->GetBlankingPolygons(&polygons, 0.5f);
        for (void* p : polygons) {
            auto* polygon = static_cast<Kyr2DRepPolyline*>(p);
            FUZZ_REQUIRE(polygon->count == 4 || polygon->count == 16 || polygon->count == 18);
            // The polygons are handed over to the caller and are plain objects, deleted rather
            // than released like the primitives.
            delete polygon;
        }
        EndLines(*geom);
        // The answer is not checked; the call only has to cope with the element.
        geom->IsFrameCandidate();
        delete geom;
    }

    if (type == 2) {
        KyrGeoContainer* container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
        KyrGeoFactory* factory = container->GetProtectedFactory();
        KyrPlane* plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
        // Left empty, so the curve is drawn with nothing to cut it.
        KyrRawCollPV masks;
        if (Kyr2DAnnotationGPBuilderElemCurve* curve =
                Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve(1, plane, factory, &masks,
                                                                                           64240)) {
            // The last drawn arc equals the number of curve records, which makes it the upper
            // bound for the arc a projected point may report; 0 is accepted as well.
            FUZZ_REQUIRE(curve->GetLastDrawnArc() == curve->GetCurveInfos().Size());
            FUZZ_REQUIRE(curve->GetLastDrawnArc() >= 1);
            Kyr2DRepCurvePosition p = curve->ProjectPoint(input.Take<int16_t>() / 16.0, input.Take<int16_t>() / 16.0);
            FUZZ_REQUIRE(p.arc >= 0 && p.arc <= curve->GetLastDrawnArc());
            KyrRawCollPV primitives;
            Kyr2DBoundingBox* box = nullptr;
            FUZZ_REQUIRE(curve->CreateGPs(&primitives, &box) == S_OK);
            ReleaseAll(primitives);
            delete box;
            EndLines(*curve);
            // The builder was given the plane and factory of the container, so it is deleted
            // before the container closes.
            delete curve;
        }
        container->Close();
    }
    // The draw state is shared between inputs; an empty drawing replaces this one.
    KyrLgcDrawState::Get().Draw(KyrLgcDrawing());
    return 0;
}
