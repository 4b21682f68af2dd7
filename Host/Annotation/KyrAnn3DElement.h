// What the annotation modeler knows of a 3D element beside its geometry: its 3D type (1 a vertex; wire curves
// 2 line, 3 circle, 4 arc, 5 ellipse, 6 curve; 10 a body edge; 11 a face), an edge's type (1 line, 2 circle,
// 3 arc, 4 other), a face's surface type (1 plane, 2 cylinder, 3 cone, 4 sphere, 5 torus) and its cell index.
// The builders derive the codes from the geometry; a test may set any code afterwards. A cylinder face is its
// axis (the centre of its base circle, a direction, a height) and radius: seen in a plane it is its silhouette
// nearest the pick, or the end circle facing the plane when its axis runs along the plane's normal; its
// boundary edges are its two end circles unless given others. Recorded per session for an element
// (Script); the element's 3D geometry is scripted with it.
#pragma once
#include <vector>

#include "KyrAnn3DGeometry.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

struct KyrAnn3DElement {
    int type3D = 0;
    int edgeType = 0;
    int surfaceType = 0;
    int cellIndex = 1;
    KyrAnn3DGeometry geometry;
    // A cylinder face's axis and radius.
    KyrMathPoint axisOrigin;
    KyrMathVector axisDirection{0.0, 0.0, 1.0};
    double height = 0.0, radius = 0.0;
    // A cone face's top radius; a torus face's minor (tube) radius.
    double secondRadius = 0.0;
    // Boundary edges given in place of the end circles.
    std::vector<KyrAnn3DGeometry> boundary;
    bool boundaryGiven = false;

    // A vertex (type 1).
    static KyrAnn3DElement Vertex(const KyrMathPoint& point);
    // A wire curve: a line 2, a closed circle 3, an open circle 4, an ellipse 5, any other curve 6.
    static KyrAnn3DElement Wire(const KyrAnn3DGeometry& geometry);
    // A body edge (type 10): a line 1, a closed circle 2, an open circle 3, anything else 4.
    static KyrAnn3DElement Edge(const KyrAnn3DGeometry& geometry);
    // A plane face (type 11, surface 1) bounded by the closed polyline of its corners.
    static KyrAnn3DElement PlaneFace(std::vector<KyrMathPoint> corners);
    // A cylinder face (type 11, surface 2): base centre, axis direction, height along it, radius.
    static KyrAnn3DElement CylinderFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                        double radius);
    // A cone face (type 11, surface 3): base centre, axis direction, height along it, base and top radii.
    static KyrAnn3DElement ConeFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                    double baseRadius, double topRadius);
    // A sphere face (type 11, surface 4): centre and radius.
    static KyrAnn3DElement SphereFace(const KyrMathPoint& centre, double radius);
    // A torus face (type 11, surface 5): centre, axis direction, major radius (centre to the tube's centre
    // circle) and minor radius (the tube's).
    static KyrAnn3DElement TorusFace(const KyrMathPoint& centre, const KyrMathVector& axis, double majorRadius,
                                     double minorRadius);
    // How a torus face lies against the plane: 0 its axis along the plane's normal (the sine below t4), 1 its
    // axis in the plane (the cosine below t4), 2 otherwise; -1 for another element.
    int GetTorusOrientation(const KyrMathPlane& plane) const;
    // How a face of revolution (cylinder, cone or torus face) lies against the plane, as the torus above; -1 for
    // another element.
    int GetRevolutionOrientation(const KyrMathPlane& plane) const;
    // A torus face's equator circle, in its own plane about its axis, of radius R - r (word 1), R (2) or R + r
    // (3): the one the word names when 1 to 3, else the one whose radius is nearest the pick's distance from the
    // seen axis (R without pick); the word written back. A geometry of no kind, word untouched, for another
    // element.
    KyrAnn3DGeometry Equator(const KyrMathPlane& plane, const KyrMathPoint2D* pick, int& word) const;

    // 1 for a plane face whose plane contains the plane's normal (seen edge-on, within t4), else 0.
    int IsSeenEdgeOn(const KyrMathPlane& plane) const;
    // The element seen in the plane: SeenPart's part of a face; a plane face seen edge-on, its boundary edge
    // nearest the pick (the first without pick); its geometry for every other element (a plane face's carries
    // the face, KyrAnn3DGeometry::GetFace).
    KyrAnn3DGeometry Seen(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const;
    // What of a face is seen, looking along the plane's normal n. A cylinder or cone face with the axis a: 0 its
    // left generator, 1 its right one (at +r·(a × n)/|a × n| from the axis; the one nearer the pick, the right one
    // without pick), or, seen along its axis (the sine below t4), its end circle facing the viewer (the one
    // further along the normal): 2 the base, 3 the top. A sphere face: 4, its outline (a circle of its radius
    // about n through its centre). A torus face seen along its axis: 5 its outer rim (radius R + r), 6 its inner
    // one (R − r) when the pick is nearer to it; its axis in the plane: the tube's section circle (radius r about
    // n) at +R·(a × n)/|a × n| from the centre (8, also without pick) or at −R (7), the one nearer the pick;
    // otherwise its centre circle (its geometry, -1). -1 for another element.
    int SeenPart(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const;
    // A cylinder or cone face's right (1) or left (0) generator, base to top (a cone's from its base radius to its
    // top radius); E_FAIL, untouched, for another element or an axis along the plane's normal.
    HRESULT GetGenerator(const KyrMathPlane& plane, int right, KyrAnn3DGeometry& generator) const;
    // A face's boundary edges: those given, else a plane face's polygon sides, else a cylinder's or cone's end circles (base first; a cone closing to
    // its apex, its top radius below t1, has only its base), else none.
    std::vector<KyrAnn3DGeometry> GetBoundaryEdges() const;

    // The radius of a cylinder or cone face's top circle.
    double TopRadius() const;

    // Test hook: records the element's 3D data for the session, and its 3D geometry (2D geometry kept).
    static void Script(KyrBaseUnknown* element, const KyrAnn3DElement& data);
    // The element's 3D data; null when none was recorded.
    static const KyrAnn3DElement* Find(KyrBaseUnknown* element);
    // The 3D data of a cell of the topology: those recorded for it or, for a straight edge bounded by its two
    // ends (KyrScriptedCell::GetEnds) with none recorded, a body edge between them, recorded from then on. Null
    // for any other cell.
    static const KyrAnn3DElement* OfCell(KyrBaseUnknown* cell);
};
