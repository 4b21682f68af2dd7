// Bags of draw items the library did not make: any number of items of any kind (segments, arcs, points, curves
// that give no projection, items of no geometry, null items), any coordinates (zero lengths, not finite when a
// flag says so), arcs of any period (none or negative included), at any level, mode and end flag; the view point
// and reference data projected onto them, found again and oriented. Every call ends; with finite coordinates an
// output written is finite, and outputs are left as they were when the answer is a failure. Then a drafting
// connector of any kind and reference state, its link stack ("_LinkStack") absent, empty or holding axis lines,
// centre lines (on any number of connectors of any kind) or other features: its count of references is 0 with
// nothing written or 1 to 3, an axis is answered only with S_OK, and what it designates in the view is an
// element when it answers S_OK, a failure without one. Last, a referenced geometry datum whose properties
// "Dimension" and "DimensionSide" hold any value (or none), with or without a result body of any cells: as an
// annotatable element its side is 0 to 2 or left as it was, and the cells it gives are cells of its body of the
// recorded dimension (all of them without one), none and a failure without body. Then a connector whose
// associativity record carries an annotation version below, at or beyond the first one whose connectors' 2D
// geometry the library computes (or not a number, infinite, beyond the integers), computing its 2D geometry or
// not, in a view or not, with geometry kept for it by the host or none: it designates the element of the 2D
// segment kept on the host's road and on the library's for a connector computing its geometry in its view, and
// nothing where neither road gives a geometry.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "FuzzCheck.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwConnector.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIDrwDrwConnector.h"
#include "KyrSpecKinds.h"
#include "FuzzSession.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwBagOfItems.h"
#include "KyrDrwBagOfItemsServices.h"
#include "KyrIDrwMarkupable.h"
#include "KyrIDrwOrientable.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIProperty.h"
#include "KyrScriptedCell.h"
#include "KyrMathConstants.h"
#include "KyrMathDirection2D.h"

namespace {
// An axis line or a centre line drawn on the elements given.
template <class Line>
class FuzzLine : public KyrSpecObject, public Line {
public:
    FuzzLine() : KyrSpecObject("DrwAxisLine", "Line") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == Line::ClassId()) return static_cast<Line*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetReferences(KyrListValKyrBaseUnknown_var& answer) override {
        answer = references;
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var references;
};

bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}

// The same coordinates, bit for bit (a point that is not a number is the same as itself).
bool Same(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const double first[2] = {a.GetX(), a.GetY()}, second[2] = {b.GetX(), b.GetY()};
    return std::memcmp(first, second, sizeof first) == 0;
}

// A coordinate: a bounded value, or (when the input allows it) a value that is not finite.
double Coordinate(FuzzInput& input, bool wild) {
    const int16_t raw = input.Take<int16_t>();
    if (wild && (raw & 0xFF) == 0x7F) return std::numeric_limits<double>::quiet_NaN();
    if (wild && (raw & 0xFF) == 0x7E) return std::numeric_limits<double>::infinity();
    return raw / 16.0;
}

// An annotation version: near the first version of the library's road or far from it, on either side, just
// below or at it, or a value no version is (none, not a number, infinite, beyond the integers).
double Version(FuzzInput& input) {
    const uint8_t pick = input.Take<uint8_t>();
    const int16_t offset = input.Take<int16_t>();
    const double first = 62135.0;
    switch (pick % 4) {
        case 0:
            return first + offset / 4.0;
        case 1:
            return first + offset * 16.0;
        case 2:
            return (offset & 1) ? first : std::nextafter(first, 0.0);
        default: {
            const double others[] = {0.0,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     1e12,
                                     static_cast<double>(std::numeric_limits<int>::max()),
                                     static_cast<double>(std::numeric_limits<int>::max()) + 1.0};
            return others[static_cast<uint16_t>(offset) % 7];
        }
    }
}

// A connector of a kind and reference state, its record of a version, computing its annotation 2D geometry or
// not, in a view or none, and the host keeping a 2D segment and a 3D edge for it or nothing. It has no element:
// what it designates is the element of its 2D geometry or nothing. Before the first version of the library's
// road (or not a number) the geometry is the one the host keeps; from it on the library computes it, which for a
// connector that does not compute its 2D geometry, or of a version no integer is, is none.
void RecordedConnector(FuzzInput& input, int kind, int state, uint8_t recordShape, bool wild) {
    const double version = Version(input);
    const bool computed = (recordShape & 2) != 0, inView = (recordShape & 4) != 0, kept = (recordShape & 8) != 0;
    double c[10];
    for (double& value : c) value = Coordinate(input, wild);
    const KyrMathPoint2D start(c[0], c[1]), end(c[2], c[3]);
    const KyrMathPoint edgeStart(c[4], c[5], c[6]), edgeEnd(c[7], c[8], c[9]);

    FuzzInputSession own;
    auto connector = KyrAdopt(new KyrDrwConnectorFeature(kind));
    KyrIDrwConnector* asConnector = connector.get();
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), state);
    KyrAnnAssociativity record;
    record.SetReal(1, version);
    connector->SetAssociativity(record);
    connector->SetComputeAnn2DGeomMode(computed);
    if (inView) connector->SetView(KyrIAnn2DPresentationContext_var(own.drawing.view.get()).get());
    if (kept)
        KyrAnnAnnotable::ScriptGeometry(asConnector, KyrAnn2DGeometry(2, {start, end}),
                                        KyrAnn3DGeometry(2, {edgeStart, edgeEnd}));

    KyrIDrwDrwConnector_var drafting(asConnector);
    FUZZ_REQUIRE(drafting);
    KyrIDrwOrientable_var element;
    unsigned char failed = 9;
    const HRESULT designated = drafting->GetOrientableReference(own.drawing.view.get(), nullptr, element, failed);
    FUZZ_REQUIRE((designated == S_OK) == (element != nullptr));
    FUZZ_REQUIRE(failed == 0);
    const bool designates = kind >= 2 && kind <= 4 && (state == 0 || state == 1);
    if (!designates) {
        FUZZ_REQUIRE(designated == E_FAIL);
        return;
    }
    const bool hostRoad = !(version >= 62135.0);
    const bool knownVersion = version <= static_cast<double>(std::numeric_limits<int>::max());
    // The library computes a 3D connector's geometry in its view, another's when it computes it in its view.
    const bool libraryGeometry = knownVersion && inView && (kind == 3 || computed);
    if (!kept || (!hostRoad && !libraryGeometry)) {
        FUZZ_REQUIRE(designated == E_FAIL);
        return;
    }
    // Otherwise, but for a 3D connector on the library's road, the element is that of the 2D segment kept: a
    // curve from its start to its end.
    const bool keptSegment = hostRoad || kind != 3;
    if (!element) return;
    IDMCurve2D_var curve(element.get());
    if (!curve) return;
    KyrMathPoint2D from, to;
    if (FAILED(curve->GetEndPoints(from, to))) return;
    if (keptSegment && Finite(start) && Finite(end)) FUZZ_REQUIRE(Same(start, from) && Same(end, to));
    if (!wild) FUZZ_REQUIRE(Finite(from) && Finite(to));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    FuzzInput input(data, size);
    const uint8_t setup = input.Take<uint8_t>();
    const bool wild = (setup & 1) != 0;
    const int level = input.Take<int8_t>();
    const unsigned char mode = input.Take<uint8_t>();
    const int endFlag = (setup >> 1) & 1;
    const int count = input.Take<uint8_t>() % 17;

    auto bag = KyrAdopt(new KyrDrwBagOfItems((setup & 4) ? nullptr : drawing.view.get()));
    std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
    for (int k = 0; k < count; ++k) {
        const uint8_t kind = input.Take<uint8_t>();
        const double x = Coordinate(input, wild), y = Coordinate(input, wild);
        const double u = Coordinate(input, wild), v = Coordinate(input, wild);
        if ((kind & 7) == 7) {
            bag->AddItem(nullptr);
            continue;
        }
        auto item = KyrAdopt(new KyrDrawItemStandIn((kind & 7) == 2 ? "KyrEarlyGenPoint" : "KyrEarlyGenItem"));
        switch (kind & 7) {
            case 0:
            case 5:
                item->geometry = KyrAdopt(new KyrDMLine2D({x, y}, {u, v}));
                item->noProjection = (kind & 7) == 5;
                break;
            case 1:
            case 4:
                item->geometry = KyrAdopt(new KyrDMCircle2D({x, y}, std::fabs(u), v, v + (kind >> 3) * KyrPI / 16));
                if ((kind & 7) == 4) item->period = static_cast<int8_t>(kind) / 4.0;
                break;
            case 2:
                item->geometry = KyrAdopt(new KyrDMPoint2D({x, y}));
                break;
            default:
                break;  // an item of no 2D geometry
        }
        bag->AddItem(KyrIDrawItem_var(item.get()));
        items.push_back(item);
    }
    const KyrMathPoint2D point(Coordinate(input, wild), Coordinate(input, wild));
    const double first = Coordinate(input, wild), second = Coordinate(input, wild);

    // The projection: outputs written only with an item taken.
    const KyrMathPoint2D untouched(-12345, -12345);
    KyrMathPoint2D projected = untouched, start = untouched, end = untouched;
    KyrMathVector2D normal(-12345, -12345);
    KyrIDrawItem_var item;
    const HRESULT projection = KyrDrwBagOfItemsServices::ComputeProjection(point, bag.get(), mode, level, endFlag,
                                                                           projected, normal, start, end, item);
    if (!item) {
        FUZZ_REQUIRE(Same(untouched, projected) && Same(untouched, start) && Same(untouched, end));
    } else {
        FUZZ_REQUIRE(SUCCEEDED(projection));
        FUZZ_REQUIRE(Finite(projected) && Finite(start) && Finite(end));
        KyrMathPoint2D exact = untouched;
        KyrMathVector2D exactNormal;
        if (SUCCEEDED(KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(item, point, exact, exactNormal)) && !wild)
            FUZZ_REQUIRE(Finite(exact));
    }
    if (count == 0) FUZZ_REQUIRE(projection == E_FAIL);

    for (const auto& one : items) {
        IDMCurve2D_var curve(one.get());
        const double at[2] = {point.GetX(), point.GetY()};
        const double parameter = KyrDrwBagOfItemsServices::ComputeParamAtPoint(curve, at);
        if (!wild && curve) FUZZ_REQUIRE(std::isfinite(parameter));
    }

    KyrBaseUnknown* found = nullptr;
    const HRESULT object = bag->GetObjectFromPoint(point, setup & 8, first, level, &found);
    FUZZ_REQUIRE(SUCCEEDED(object) == (found != nullptr));
    if (found) found->Release();

    // Reference data and back.
    KyrIDrwMarkupable_var markupable(bag.get());
    FUZZ_REQUIRE(markupable);
    KyrMathPoint2D reference(Coordinate(input, wild), Coordinate(input, wild));
    const KyrMathPoint2D given = reference;
    double one = first, two = second;
    const unsigned char keep = (setup >> 4) & 1;
    const HRESULT referenceData = markupable->ComputeReferenceData(
        reference, one, two, point, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0), keep, level);
    if (FAILED(referenceData)) FUZZ_REQUIRE(Same(given, reference));
    if (SUCCEEDED(referenceData) && !wild)
        FUZZ_REQUIRE(Finite(reference) && std::isfinite(one) && std::isfinite(two));
    KyrMathPoint2D back = untouched;
    const HRESULT view = markupable->ComputeViewPointFromReferenceData(back, reference, one, two,
                                                                       KyrAssPositioningBehavior(0),
                                                                       KyrAssProjectingMode(0), level);
    if (SUCCEEDED(view) && !wild) FUZZ_REQUIRE(Finite(back));

    // Orientations: three points and one direction appended, or nothing.
    KyrIDrwOrientable_var orientable(bag.get());
    FUZZ_REQUIRE(orientable);
    KyrRawCollPV points, directions;
    const int oriented = orientable->ComputeOrientation(point, first, points, directions, 0, level);
    FUZZ_REQUIRE(oriented == 0 ? points.Size() == 0 && directions.Size() == 0
                               : points.Size() == 3 && directions.Size() == 1);
    for (int i = 1; i <= points.Size(); ++i) delete static_cast<KyrMathPoint2D*>(points[i]);
    for (int i = 1; i <= directions.Size(); ++i) delete static_cast<KyrMathDirection2D*>(directions[i]);

    // A connector of any kind and state, and its link stack.
    const uint8_t shape = input.Take<uint8_t>();
    auto connector = KyrAdopt(new KyrDrwConnectorFeature(shape & 7));
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), (shape >> 3) & 3);
    std::vector<KyrBaseUnknown_var> kept;
    if (shape & 0x20) {
        KyrAdopt(connector->AddAttribute("_LinkStack", KyrSpecKindList, 0, KyrSpecKindLink));
        KyrISpecAttrKey_var key = KyrAdopt(connector->GetAttrKey("_LinkStack"));
        const int linked = input.Take<uint8_t>() % 4;
        for (int k = 0; k < linked; ++k) {
            const uint8_t what = input.Take<uint8_t>();
            KyrListValKyrBaseUnknown_var references;
            for (int r = 0; r < (what >> 2) % 5; ++r) {
                auto end = KyrAdopt(new KyrDrwConnector(input.Take<uint8_t>() % 8));
                kept.emplace_back(static_cast<KyrIDrwConnector*>(end.get()));
                references.Append(kept.back());
            }
            KyrBaseUnknown_var element;
            if ((what & 3) == 0) {
                auto line = KyrAdopt(new FuzzLine<KyrIDrwAxisLine>);
                line->references = references;
                element = static_cast<KyrSpecObject*>(line.get());
            } else if ((what & 3) == 1) {
                auto line = KyrAdopt(new FuzzLine<KyrIDrwCenterLine>);
                line->references = references;
                element = static_cast<KyrSpecObject*>(line.get());
            } else {
                element = KyrAdopt(new KyrSpecObject("DrwText", "Text")).get();
            }
            kept.push_back(element);
            connector->SetLink(key.get(), element.get(), 0);
        }
    }
    KyrIDrwDrwConnector_var drafting(static_cast<KyrIDrwConnector*>(connector.get()));
    FUZZ_REQUIRE(drafting);
    int references = -1, internal = -1;
    const int answered = drafting->GetNumberOfReferences(&references, &internal);
    if (answered == 0) {
        FUZZ_REQUIRE(references == -1 && internal == -1);
    } else {
        FUZZ_REQUIRE(answered == 1 && references >= 1 && references <= 3 && (internal == 0 || internal == 1));
    }
    const int links = drafting->HasInternalLink();
    FUZZ_REQUIRE(links == 0 || links == 1);
    KyrISpecObject_var axis;
    if (drafting->GetReferencedAxis(axis) == S_OK) FUZZ_REQUIRE(axis);
    KyrBaseUnknown* fromBag = nullptr;
    if (SUCCEEDED(drafting->GetObjectFromBag(KyrBaseUnknown_var(static_cast<KyrIDrwBagOfItems*>(bag.get())), point,
                                             level, &fromBag)))
        FUZZ_REQUIRE(fromBag);
    if (fromBag) fromBag->Release();
    KyrIDrwOrientable_var element;
    unsigned char failed = 0;
    const HRESULT designated = drafting->GetOrientableReference(drawing.view.get(), nullptr, element, failed);
    if (!element) FUZZ_REQUIRE(FAILED(designated));
    if (designated == S_OK) FUZZ_REQUIRE(element);

    // A referenced geometry datum of any stored properties and result.
    const uint8_t datumShape = input.Take<uint8_t>();
    auto datum = KyrAdopt(new KyrSpecObject("AnnReferencedGeometryDatum", "Datum"));
    KyrIProperty_var properties(static_cast<KyrISpecObject*>(datum.get()));
    const unsigned short storedDimension = input.Take<uint16_t>(), storedSide = input.Take<uint16_t>();
    if (datumShape & 1) properties->SetShortProperty("Dimension", storedDimension);
    if (datumShape & 2) properties->SetShortProperty("DimensionSide", storedSide);
    int held[3] = {0, 0, 0};
    if (datumShape & 4) {
        auto body = KyrAdopt(new KyrScriptedBody);
        const int cells = input.Take<uint8_t>() % 9;
        for (int k = 0; k < cells; ++k) {
            const int dimension = input.Take<uint8_t>() % 3;
            ++held[dimension];
            if (dimension == 0) {
                KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(k, 0, 0)));
                body->AddVertex(vertex.get());
            } else if (dimension == 1) {
                KyrBaseUnknown_var edge = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(static_cast<KyrBaseUnknown*>(nullptr)));
                body->AddEdge(edge.get(), KyrListValKyrBaseUnknown_var());
            } else {
                KyrBaseUnknown_var face = KyrAdopt<KyrBaseUnknown>(static_cast<KyrFace*>(new KyrScriptedCell(2)));
                body->AddFace(face.get());
            }
        }
        KyrIMfScopeAccess_var(static_cast<KyrISpecObject*>(datum.get()))->SetResultBody(body.get());
    }
    KyrIAnnAnnotableElt_var annotable(static_cast<KyrISpecObject*>(datum.get()));
    FUZZ_REQUIRE(annotable);
    KyrAnnAnnotableSide side;
    side.side = 9;
    FUZZ_REQUIRE(annotable->GetAnnotatedSide(side) == S_OK);
    if ((datumShape & 2) && storedSide >= 1 && storedSide <= 3)
        FUZZ_REQUIRE(side.side == storedSide - 1);
    else
        FUZZ_REQUIRE(side.side == 9);
    KyrListValKyrBaseUnknown_var annotated;
    const HRESULT listed = annotable->GetAnnotatedGeometries(annotated);
    if (!(datumShape & 4)) {
        FUZZ_REQUIRE(listed == E_FAIL && annotated.Size() == 0);
    } else {
        FUZZ_REQUIRE(listed == S_OK);
        const unsigned short asked = (datumShape & 1) ? storedDimension : 65535;
        const int expected = asked == 65535 ? held[0] + held[1] + held[2] : asked <= 2 ? held[asked] : 0;
        FUZZ_REQUIRE(annotated.Size() == expected);
    }

    // Last, a connector of the same kind and state whose associativity record carries an annotation version on
    // either side of the first one whose connectors' 2D geometry the library computes (or any other value), in
    // an input session of its own (what the host keeps of its geometry is that session's).
    const uint8_t recordShape = input.Take<uint8_t>();
    if (recordShape & 1) RecordedConnector(input, shape & 7, (shape >> 3) & 3, recordShape, wild);
    return 0;
}
