/*
 * Reads one geometry element from the drawing routines into a list of items, each an arc or a
 * polyline, and derives from them primitives, a bounding box, blanking polygons, end lines and
 * fitness for a frame. The creation method chooses the item type; afterwards the builder walks its
 * one-based list and leaves the geometry to the items. An arc keeps centre, radius and two angles
 * in its float array and a polyline keeps x, y pairs, so the item count means values for the one
 * and points for the other.
 */
#include "Kyr2DAnnotationGPBuilderElemGeom.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "KyrDrwBlankingToolbox.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrGraphicPrimitive.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderElemGeom");

// ---- items ------------------------------------------------------------------------------------------------

Kyr2DRepGeomItem::Kyr2DRepGeomItem(int itemKind, const double* values, int itemCount)
    : kind(itemKind), count(itemCount) {
    if (!KyrCheckPointer(values, "")) return;
    // The conversion gets count by address, so from here on it holds what the conversion left
    // there. The returned array belongs to the item, whose destructor frees it.
    data = Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&itemKind, values, &count);
    KyrCheckPointer(data, "");
}

Kyr2DRepGeomItem::~Kyr2DRepGeomItem() {
    delete[] data;
}

bool Kyr2DRepGeomItemArc::IsValid() const {
    return KyrCheckBool(count == 5 && data, "");
}

KyrGraphicPrimitive* Kyr2DRepGeomItemArc::CreateGP(int elementType) {
    if (!IsValid()) return nullptr;
    return new Kyr2DArcCircleGP(KyrMathPoint2Df(data[0], data[1]), data[2], data[3], data[4], elementType == 4 ? 1 : 0,
                                0);
}

Kyr2DBoundingBox* Kyr2DRepGeomItemArc::GetBoundingBox() {
    if (!IsValid()) return nullptr;
    return ComputeArcBoundingBox(data[0], data[1], data[2], data[3], data[4]);
}

void Kyr2DRepGeomItemArc::GetBlankingPolygon(float** points, int* pointCount, float margin) {
    // Both outputs are cleared before the checks, so a null array means there is no polygon;
    // AppendPolygonOf relies on this.
    if (points) *points = nullptr;
    if (pointCount) *pointCount = 0;
    if (!IsValid() || !points || !pointCount) return;
    const float cx = data[0], cy = data[1], r = data[2], a1 = data[3], a2 = data[4];
    if (std::abs(static_cast<double>(a1) - a2) >= 3.14159265358979323846 / 2) {
        // A wide arc: the polygon around its whole circle.
        *points = KyrDrwBlankingToolbox::GetBlankingPolygonFromCircle(KyrMathPoint2Df(cx, cy), r + margin);
        if (*points) *pointCount = 16;
        return;
    }
    // A narrow arc: its chord and the chord moved outwards to the arc's middle.
    float c = std::cos((a2 - a1) / 2), k = (1 - c) * r;
    // k is the height of the arc above its chord, laid along the middle angle. For radius 10 and
    // angles of 0 and 60 degrees, c is 0.866 and k is 1.34, so both chord ends move by (1.16,
    // 0.67): the end at (10, 0) from the centre goes to (11.16, 0.67).
    float dx = k * std::cos((a1 + a2) / 2), dy = k * std::sin((a1 + a2) / 2);
    float p1x = cx + r * std::cos(a1), p1y = cy + r * std::sin(a1);
    float p2x = cx + r * std::cos(a2), p2y = cy + r * std::sin(a2);
    const float corners[8] = {p1x, p1y, p2x, p2y, p2x + dx, p2y + dy, p1x + dx, p1y + dy};
    *points = KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(4, corners, margin);
    if (*points) *pointCount = 4;
}

void Kyr2DRepGeomItemArc::GetEnd(int side, KyrMathPoint2Df& point, KyrMathDirection2Df& direction) {
    if (!IsValid()) return;
    float a = side == 0 ? data[3] : data[4];
    float r = data[2];
    point.SetCoord(data[0] + r * std::cos(a), data[1] + r * std::sin(a));
    // This is the derivative of the point by the angle, so it points towards growing angles at
    // either end: at angle 0 with radius 2 it is built from (0, 2).
    direction = KyrMathDirection2Df(-r * std::sin(a), r * std::cos(a));
}

KyrGraphicPrimitive* Kyr2DRepGeomItemPolyline::CreateGP(int elementType) {
    if (!KyrCheckPointer(data, "")) return nullptr;
    if (elementType == 4) return new Kyr2DPolygonGP(data, count, 1);
    return new Kyr2DLineGP(data, count, 1, 1);
}

Kyr2DBoundingBox* Kyr2DRepGeomItemPolyline::GetBoundingBox() {
    if (!KyrCheckPointer(data, "")) return nullptr;
    return ComputePolylineBoundingBox(data, count);
}

void Kyr2DRepGeomItemPolyline::GetBlankingPolygon(float** points, int* pointCount, float margin) {
    if (points) *points = nullptr;
    if (pointCount) *pointCount = 0;
    if (!KyrCheckPointer(data, "") || !points || !pointCount) return;
    // A two-point line has its array of four corners made here, other polylines get theirs from
    // the toolbox; either way it passes to the caller.
    if (count == 2) {
        *points = new float[8];
        KyrDrwBlankingToolbox::GetBlankingPolygonFromLine(data, margin, 0, *points);
        *pointCount = 4;
        return;
    }
    *points = KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(count, data, margin);
    if (*points) *pointCount = 4;
}

void Kyr2DRepGeomItemPolyline::GetEnd(int side, KyrMathPoint2Df& point, KyrMathDirection2Df& direction) {
    if (!KyrCheckPointer(data, "") || count < 1) return;
    // A polyline of one point: that point, with no direction.
    int at = side == 0 ? 0 : count - 1;
    int other = count < 2 ? at : (side == 0 ? 1 : count - 2);
    point.SetCoord(data[2 * at], data[2 * at + 1]);
    // The direction goes from the neighbouring point to the end, so it leads out of the polyline
    // on both sides. For (0, 0), (4, 0), (4, 3), side 0 is built from (-4, 0) and side 1 from (0,
    // 3).
    direction = KyrMathDirection2Df(data[2 * at] - data[2 * other], data[2 * at + 1] - data[2 * other + 1]);
}

// ---- the builder ------------------------------------------------------------------------------------------

Kyr2DAnnotationGPBuilderElemGeom* Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(
    int elementType, int elementIndex) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace,
                                      "Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemGeom");
    trace.TraPrint("iElemIndex=%d, iGeomType=%d\n", elementIndex, elementType);
    const char* indent = scope.Indentation();

    int type = elementType, index = elementIndex;
    int filled = 0, contour = 1;
    tcvcov(&type, &index, &filled, &contour);
    trace.TraPrint("%sLa geometrie est %s et son contour est %s\n", indent, filled ? "PLEINE" : "VIDE",
                   contour == 1 ? "TRACE" : "NON TRACE");
    // Type 4 counts only when filled and type 5 only when its contour is drawn. A filled type 4 is
    // thus built even if its contour is not drawn.
    if ((elementType == 4 && filled != 1) || (elementType == 5 && contour != 1)) {
        trace.TraPrint("%sOn ignore cette geometrie puisqu'il n'y a rien a tracer\n", indent);
        return nullptr;
    }
    int components = 0;
    tcvcoh(&type, &index, &components);
    trace.TraPrint("%sLa geometrie est composée des %d arcs suivants:\n", indent, components);
    if (components < 1) return nullptr;

    Kyr2DAnnotationGPBuilderElemGeom* builder = new Kyr2DAnnotationGPBuilderElemGeom(elementType);
    for (int j = 1; j <= components; ++j) {
        int componentKind = 0, allocated = 0;
        tcvcog(&type, &index, &j, &componentKind, &allocated);
        if (allocated <= 0) continue;
        // At least the five values of an arc, so that a short arc is read as zeros rather than past the array.
        std::vector<double> values(static_cast<size_t>(std::max(allocated, 5)), 0.0);
        int written = allocated;
        tcvcoi(&type, &index, &j, values.data(), &written);
        // The routine may answer more values than the array it was given holds: only those it filled count.
        int used = std::clamp(written, 0, allocated);
        Kyr2DRepGeomItem* item = nullptr;
        if (componentKind == 1 || componentKind == 4) {
            item = new Kyr2DRepGeomItemPolyline(componentKind, values.data(), used);
            // Kinds 1 and 4 are both held as polylines; storing 1 lets GetBlankingPolygons and
            // IsFrameCandidate test for a single value.
            item->kind = 1;
        } else if (componentKind == 2) {
            item = new Kyr2DRepGeomItemArc(values.data(), used);
            KyrCheckBool(item->count == 5, "");
            trace.TraPrint(
                "%s\tUn cercle de centre (%.6f, %.6f), de rayon %.6f, StartAngle = %.6f et EndAngle = %.6f\n", indent,
                values[0], values[1], values[2], values[3], values[4]);
        } else {
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Invalid Geometry Type", kyrCheckSource, __LINE__);
        }
        builder->_items.Append(item);
    }
    if (builder->_items.Size() == 0) {
        delete builder;
        return nullptr;
    }
    return builder;
}

Kyr2DAnnotationGPBuilderElemGeom::~Kyr2DAnnotationGPBuilderElemGeom() {
    for (void* item : _items) delete static_cast<Kyr2DRepGeomItem*>(item);
    _items.RemoveAll();
}

HRESULT Kyr2DAnnotationGPBuilderElemGeom::CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) {
    for (int i = 1; i <= _items.Size(); ++i) {
        Kyr2DRepGeomItem* item = Item(i);
        if (!KyrCheckPointer(item, "")) return E_UNEXPECTED;
        KyrGraphicPrimitive* primitive = item->CreateGP(_elementType);
        if (primitive && primitives) primitives->Append(primitive);
        Kyr2DBoundingBox* itemBox = item->GetBoundingBox();
        if (!itemBox) continue;
        // When *box is null the first box found goes to the caller, and later ones are added to it
        // and freed. On entry *box must therefore be null or point to a real box.
        if (box && !*box) {
            *box = itemBox;
        } else {
            if (box) **box += *itemBox;
            delete itemBox;
        }
    }
    return S_OK;
}

namespace {
// Appends an item's blanking polygon as a new record, when it has one.
void AppendPolygonOf(Kyr2DRepGeomItem* item, KyrRawCollPV* polygons, float margin) {
    float* points = nullptr;
    int count = 0;
    item->GetBlankingPolygon(&points, &count, margin);
    if (!points) return;
    // With a collection the array goes into the new record; without one nothing takes it, so it is
    // freed here.
    if (polygons)
        polygons->Append(new Kyr2DRepPolyline(points, count));
    else
        delete[] points;
}
}  // namespace

HRESULT Kyr2DAnnotationGPBuilderElemGeom::GetBlankingPolygons(KyrRawCollPV* polygons, float margin) {
    if (_items.Size() == 0) return S_FALSE;
    Kyr2DRepGeomItem* first = Item(1);
    if (!KyrCheckPointer(first, "")) return E_UNEXPECTED;
    // The first item's kind decides for the whole element. Polylines each give their own polygon;
    // an item of another kind ends the loop, yet the polygons made so far stay and the answer is
    // still S_OK.
    if (first->kind == 1) {
        for (int i = 1; i <= _items.Size(); ++i) {
            Kyr2DRepGeomItem* item = Item(i);
            if (!KyrCheckBool(item && item->kind == 1, "")) break;
            AppendPolygonOf(item, polygons, margin);
        }
        return S_OK;
    }
    if (first->kind != 2) {
        KyrCheckBool(false, "");
        return E_UNEXPECTED;
    }
    // A slot: arc, line, arc, line, the lines of two points each.
    bool slot = _items.Size() == 4;
    for (int i = 1; slot && i <= 4; ++i) slot = Item(i) && Item(i)->kind == (i % 2 == 1 ? 2 : 1);
    if (slot) {
        Kyr2DRepGeomItem* side1 = Item(2);
        Kyr2DRepGeomItem* side2 = Item(4);
        // The counts are tested before the second point of each line is read below. If they do not
        // fit, the element falls back to the polygon of its first arc.
        if (side1->count != 2 || !side1->data || side2->count != 2 || !side2->data) {
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected geometry", kyrCheckSource, __LINE__);
            slot = false;
        } else {
            // The two lines run opposite ways round the slot, so this order walks round its
            // rectangle instead of crossing it. Lines (0, 0)-(10, 0) and (10, 4)-(0, 4) give the
            // corners (0, 0), (0, 4), (10, 4), (10, 0).
            const float corners[8] = {side1->data[0], side1->data[1], side2->data[2], side2->data[3],
                                      side2->data[0], side2->data[1], side1->data[2], side1->data[3]};
            // Room for 18 points of two floats each, which must match the count given to the
            // record.
            float* points = new float[36];
            KyrDrwBlankingToolbox::GetBlankingPolygonFromOblong(corners, margin, 0, points);
            if (polygons)
                polygons->Append(new Kyr2DRepPolyline(points, 18));
            else
                delete[] points;
        }
    }
    // An element that starts with an arc but is no slot is blanked by its first item alone.
    if (!slot) AppendPolygonOf(first, polygons, margin);
    return S_OK;
}

int Kyr2DAnnotationGPBuilderElemGeom::GetEndLines(KyrMathPoint2Df** points, KyrMathDirection2Df** directions) {
    if (_items.Size() == 0) return 0;
    Kyr2DRepGeomItem* first = Item(1);
    Kyr2DRepGeomItem* last = Item(_items.Size());
    if (!KyrCheckPointer(first && last, "")) return 0;
    KyrMathPoint2Df* ends = new KyrMathPoint2Df[2];
    KyrMathDirection2Df* tangents = new KyrMathDirection2Df[2];
    // GetEnd writes through references, so both arrays are made even if the caller wants only one,
    // and the unwanted one is freed below. With a single item both ends come from it. The outputs
    // are written only when the answer is 2.
    first->GetEnd(0, ends[0], tangents[0]);
    last->GetEnd(1, ends[1], tangents[1]);
    if (points) {
        *points = ends;
    } else {
        delete[] ends;
    }
    if (directions) {
        *directions = tangents;
    } else {
        delete[] tangents;
    }
    return 2;
}

HRESULT Kyr2DAnnotationGPBuilderElemGeom::IsFrameCandidate() {
    if (_items.Size() == 0) return E_FAIL;
    if (_items.Size() > 1) return S_OK;
    Kyr2DRepGeomItem* item = Item(1);
    if (!KyrCheckPointer(item, "")) return E_UNEXPECTED;
    // A lone arc qualifies, and so does a polyline from three points on; a simple two-point line
    // answers E_FAIL.
    if (item->kind == 2 || (item->kind == 1 && item->count >= 3)) return S_OK;
    return E_FAIL;
}
