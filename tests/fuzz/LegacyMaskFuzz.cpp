// The masks of a legacy element read from its filled areas, whatever their components say (kinds, counts, the
// count written back, values of any bits, a view axis), with a version and scale of any value; then a line and
// an arc of any values cut around them. Every mask holds only curves that were made, point statuses are 0, 1 or
// 2, boundary records are crossings or touches, and the primitives of the cut pieces are lines or arcs.
#include <cmath>
#include <vector>

#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepCurveInfo.h"
#include "Kyr2DRepGomette.h"
#include "Kyr2DRepInfoIntersect.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

namespace {
// The records returned by ComputeIntersects belong to the caller, so each is deleted once its
// status has been checked. An empty collection passes.
void CheckRecords(KyrRawCollPV records) {
    for (void* item : records) {
        auto* record = static_cast<Kyr2DRepInfoIntersect*>(item);
        FUZZ_REQUIRE(record && (record->GetStatus() == 0 || record->GetStatus() == 1));
        delete record;
    }
}

// Cuts one curve, straight or circular, around all the masks through the common base type. The
// depth at its start counts masks, so it lies between 0 and their number.
void CutAround(Kyr2DRepCurveInfo& info, KyrRawCollPV& masks, KyrGeoFactory* factory) {
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
    info.CreateEcretedGPs(&primitives, &box, &masks, factory);
    FUZZ_REQUIRE(info.GetStartDepth() >= 0 && info.GetStartDepth() <= masks.Size());
    // A box comes exactly when there is something drawn: a curve hidden completely gives neither
    // box nor primitives.
    FUZZ_REQUIRE((box == nullptr) == (primitives.Size() == 0));
    for (void* item : primitives) {
        auto* primitive = static_cast<KyrGraphicPrimitive*>(item);
        FUZZ_REQUIRE(primitive->IsAKindOf("Kyr2DLineGP") || primitive->IsAKindOf("Kyr2DArcCircleGP"));
        primitive->Release();
    }
    delete box;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    // Only the lowest bit is used, to decide whether the drawing has a view axis. Without it no
    // axis values are read, so the rest of the input shifts accordingly.
    const uint8_t flags = input.Take<uint8_t>();
    const int version = input.Take<int32_t>();
    const double scale = input.Take<double>();
    KyrLgcDrawing drawing;
    if (flags & 1) {
        drawing.hasViewAxis = true;
        for (float& value : drawing.viewAxis) value = input.Take<float>();
    }
    const int areas = input.Take<uint8_t>() % 4;
    for (int a = 0; a < areas; ++a) {
        KyrLgcDrawnSub& area = drawing.Add(4);
        const int components = input.Take<uint8_t>() % 5;
        for (int c = 0; c < components; ++c) {
            KyrLgcDrawnComponent component;
            component.kind = input.Take<uint8_t>() % 5;
            component.count = input.Take<int8_t>();
            // The count written back is a 16-bit number while the count is a signed byte, and both
            // are independent of the 0 to 12 values stored. It can therefore be far beyond the
            // array, or negative.
            component.written = input.Take<int16_t>();
            const int values = input.Take<uint8_t>() % 13;
            // Doubles are taken as raw bits, so not-a-number, infinities and huge values reach the
            // masks.
            for (int v = 0; v < values; ++v) component.values.push_back(input.Take<double>());
            area.components.push_back(component);
        }
    }
    double line[4], arc[5];
    for (double& value : line) value = input.Take<double>();
    for (double& value : arc) value = input.Take<double>();
    // The masks are read from the draw state, so the drawing must be in place before
    // CreateGometteList is called.
    KyrLgcDrawState::Get().Draw(drawing);

    KyrGeoContainer* container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
    KyrGeoFactory* factory = container->GetProtectedFactory();
    KyrPlane* plane = factory->CreatePlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    KyrRawCollPV masks = Kyr2DRepGomette::CreateGometteList(nullptr, plane, factory, version, scale);
    // An area gives at most one mask; one that gives none is simply absent from the list.
    FUZZ_REQUIRE(masks.Size() <= areas);
    // Line values are two points, (line[0], line[1]) and (line[2], line[3]). Either curve may come
    // back null for arbitrary values, so each later use tests for it.
    KyrPLine* segment = factory->CreatePLine(KyrSurParam(line[0], line[1]), KyrSurParam(line[2], line[3]), plane);
    KyrPCircle* circle = factory->CreatePCircle(arc[2], KyrSurParam(arc[0], arc[1]), arc[3], arc[4], plane);
    for (void* item : masks) {
        auto* mask = static_cast<Kyr2DRepGomette*>(item);
        FUZZ_REQUIRE(mask && mask->GetGeometries());
        for (void* curve : *mask->GetGeometries()) FUZZ_REQUIRE(curve != nullptr);
        // Uses the first point of the line even when no segment could be made, so the status must
        // stay within 0 to 2 for not-a-number as well.
        const int status = mask->ComputePointStatus(line[0], line[1]);
        FUZZ_REQUIRE(status >= 0 && status <= 2);
        if (segment) CheckRecords(mask->ComputeIntersects(segment, 1, factory));
        if (circle) CheckRecords(mask->ComputeIntersects(circle, 2, factory));
    }
    if (segment) {
        Kyr2DRepCurveInfoLinear info(segment, version);
        CutAround(info, masks, factory);
    }
    if (circle) {
        Kyr2DRepCurveInfoCircular info(circle, version);
        CutAround(info, masks, factory);
    }
    // The masks are needed by both cuts, so they are deleted only now, and before closing the
    // container whose factory they were made with.
    for (void* mask : masks) delete static_cast<Kyr2DRepGomette*>(mask);
    container->Close();
    return 0;
}
