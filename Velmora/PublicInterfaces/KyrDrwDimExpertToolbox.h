// Services of the dimension expert shared with other subsystems.
#pragma once
#include <vector>

#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrISpecObject.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrAnn2DGeometry;
class KyrAnnAnnotable;
class KyrAnnConfiguration;
class KyrIDrawItem;
struct KyrDimDefinition;

class KyrDrwDimExpertToolbox {
public:
    // The base-interface handle of an interface pointer: null for a null pointer or an object that does not
    // answer the base interface, otherwise a handle holding one reference.
    static KyrBaseUnknown_var GetBaseUnknownVar(KyrBaseUnknown* object);
    // How far the geometric parents of a dimension (or of a geometry connection) are available: -1 nothing to
    // judge, 0 a dimension without geometry link, 1 not available, 2, 3 or 6 every parent alike (availability
    // 1, 2 or 5; a draw item counts as 1, a connector on furtive geometry as 1 in mode 1 and 2 otherwise), 4
    // unlike parents, 5 a link that is no geometry connection or a dimension of creation type 0 or 6.
    static int AreParentsAvailable(KyrBaseUnknown* object, int mode);
    // Stores one associativity record on a constraint: its six words in "DfAssocData1Int", its four reals in
    // "DfAssocData1Double" (each list created, or emptied, first). E_UNEXPECTED for a constraint that is no
    // feature or whose lists cannot be had (nothing written).
    static HRESULT PutAssoDataToCst(const KyrAnnAssociativity& associativity, KyrBaseUnknown* constraint);
    // Stores two records of a distance-like dimension: both point codes, both parameters as whole numbers when
    // either point code is 5 (a parameter that is not finite or beyond the integer range is stored as 0 and
    // reported), and the first parameter as the only real when the first point code is 10.
    static HRESULT PutTwoAssoDataToCst(const KyrAnnAssociativity& first, const KyrAnnAssociativity& second,
                                       KyrBaseUnknown* constraint);

    // The creation of a new dimension's geometry connection.
    // The default position of a new dimension's value from its description points 1 to 6 (view coordinates)
    // by type: the middle of points 1 and 2, point 1 (curvilinear and arc lengths), the bisector point of an
    // angle (point 3 its vertex), point 2 (radius, diameter, fillet); a chamfer (14) as a distance when its
    // representation is 3, else as a radius. Any other type leaves the output as it was.
    static void ComputeDefaultPositioningPoint(const double p1[2], const double p2[2], const double p3[2],
                                               const double p4[2], const double p5[2], const double p6[2], int type,
                                               double point[2], KyrBaseUnknown* dimension);
    // S_OK when the two descriptions give one dimension within the drafting resolution: points 1 and 2 (and,
    // except for radius, diameter and fillet, points 4 and 5) match, straight or crossed; else E_FAIL.
    static HRESULT CompareDescriptions(int type, const KyrAnnDescription& first, const KyrAnnDescription& second);
    // The geometry connection of a new dimension of the type on one to three selections of the view: the
    // expert of the type is run on them (a length, curvilinear or arc length on more than one selection is
    // partial, its first selection measured and the others limiting it), its associativity is handed back to
    // the selections, the connection made through the selection-set facade is checked against the expert's
    // description, and the outputs receive the type made, the connection kind, the strength (1 for kind 0, 8 for
    // 4, 7 for 5, else 3), the connection, the limiting elements, the description, the positioning domain and
    // offset and the angle sector. The view's sketch, when it was not in edition, is put into edition while the
    // connection is made and taken out on every way out, a host error included (which passes on). S_OK; E_FAIL
    // when no expert fits or runs, no connection is made, or the check rejects it (the connection is then
    // deleted); E_UNEXPECTED (reported) for a missing view.
    static HRESULT CreateGeomCnxStructure(KyrDrwDimType type, KyrBaseUnknown* view,
                                          const KyrListPtrKyrAnnSelection& selections, const double* positioningPoint,
                                          KyrDrwDimMeasuringMode measuringMode,
                                          KyrDrwDimRepresentationMode representationMode,
                                          KyrDrwDimDirection* direction, double offset, int chamferRepresentation,
                                          int associativityMode, const KyrIDrwConnector_var connectors[3],
                                          KyrDrwDimType& typeMade, int& connectionKind, int& strength,
                                          KyrIAnnGeometryConnection_var& connection,
                                          KyrListValKyrBaseUnknown_var& limitingElements,
                                          KyrAnnDescription& description, KyrDimPositioningDomain& domain,
                                          double& positioningOffset, KyrDrwDimAngleSector& angleSector,
                                          bool zeroValue);
    // Decodes a dimension definition given in a context (a presentation context) into the dimension's type,
    // new selections (one per element, the caller owns and deletes them), a new location point (the caller
    // frees it with delete[]), its modes, a new direction in measuring mode 4 (the caller deletes it), whether it
    // is associative and cumulated, its single element, the elements as connectors (null for the others), the
    // element count and the support plane, handed to the context when it propagates support planes. Elements
    // that are neither 2D geometry nor connectors are validated through the decision expert: when they do not
    // support the type, the selections stay empty with S_OK. E_UNEXPECTED (reported) for a null definition or
    // context, E_FAIL (reported with the getter's message) when a getter fails, E_INVALIDARG when the direction
    // gives no vector; on failure every object made is released.
    static HRESULT ReadDimensionDefinition(const KyrBaseUnknown_var& context, const KyrDimensionDefinition* definition,
                                           KyrDrwDimType& type, KyrListPtrKyrAnnSelection& selections,
                                           double*& locationPoint, KyrDrwDimMeasuringMode& measuringMode,
                                           KyrDrwDimRepresentationMode& representationMode,
                                           KyrDrwDimDirection*& direction, int& associative, int& cumulate,
                                           KyrBaseUnknown_var& singleElement, KyrListValKyrBaseUnknown_var& connectors,
                                           int& elementCount, KyrMathPlane& supportPlane, bool& planePropagated);
    // The orientation (KyrCstVal_Orient_Same, _Opposite or _Undefined) and side (KyrCstVal_Side_Positive,
    // _Negative or _Undefined) of a distance constraint between two 2D geometries at a point on each, the
    // dimension measuring along the direction. Both lists must hold two entries (else E_INVALIDARG, nothing
    // written); a geometry of no known kind answers E_FAIL, nothing written. With fewer than two distinct
    // points to go from one geometry to the other (a missing geometry, coincident points) the side cannot be
    // told: E_INVALIDARG with both undefined.
    static HRESULT ComputeCstSide(const std::vector<const KyrAnn2DGeometry*>& geometries,
                                  const std::vector<KyrMathPoint2D>& points, const double direction[2],
                                  KyrUnicodeString& orientation, KyrUnicodeString& side);
    // Whether a dimension or a leader lies inside the clipping of its view: S_OK inside or without clipping,
    // S_FALSE outside. A circle holds a radius, diameter or fillet dimension by its dimension-line points and
    // any other by its extension-line points (outside when both lie at the radius or beyond); a box always by
    // the extension-line points (outside when it holds neither); a leader by its first point. E_FAIL for an
    // element that is neither, a view without `KyrIAnnViewSpec` or a dimension without its lines;
    // E_UNEXPECTED (reported) for an element in no context; a failed clipping read answers its failure.
    static HRESULT IsInsideClip(const KyrISpecObject_var& element);
    // Completes the records of the two parents of a distance constraint (type 2) so that the dimension lands on
    // the constraint's stored side and orientation: the stored point codes are read first; with a stored side
    // positive or negative the anchors of both geometries (2D parents their own, 3D ones seen in the reference
    // plane) are searched for the pair matching the stored side and orientation whose measure along the
    // direction of the mode is nearest the value; a side (word 5) of 3 and a point code of 4 take the pair's.
    // Each parent then gets its record. E_INVALIDARG for a null handler or parents, E_UNEXPECTED for another
    // constraint type or a missing parent (reported), E_FAIL for a count other than 2 or 3 or a geometry that
    // cannot be had.
    static HRESULT MatchDistanceCstSides(const KyrIAnnDimConstraintGeomHandler_var& handler, int mode, int count,
                                         KyrAnnAnnotable** parents, double value, const double direction[2],
                                         const KyrAnnConfiguration& configuration);
    // Rebuilds the annotation parents of a constraint-driven dimension from its constraint-geometry handler: the
    // handler's elements (a driving constraint's measuring direction left out), those that are unavailable
    // dropped, all rebuilt when fewer than expected remain; then a distance constraint's records matched to its
    // sides (MatchDistanceCstSides). The caller owns and deletes the count parents written. E_UNEXPECTED
    // (reported) for a null argument or an object that is no handler; E_FAIL when a parent cannot be made, the
    // parents made before it deleted and none written.
    static HRESULT GetAnnParentsFromGeomHandler(KyrBaseUnknown* handler, KyrBaseUnknown* view,
                                                const KyrDimDefinition* definition, int mode, double value,
                                                int& count, KyrAnnAnnotable** parents,
                                                const KyrAnnConfiguration& configuration, const double direction[2],
                                                const double* points);
    // One parent: a connector's under the configuration of its record's version (reported, and still made,
    // when it stands on no geometry); another element's, or without one the element of the furtive geometry
    // equivalent to the dimension, with the constraint's stored record (a distance constraint's are matched
    // later). The connector out is the parent as a connector. E_UNEXPECTED (reported) for a null handler or view;
    // E_FAIL when no element is had.
    static HRESULT CreateParentFromHandler(const KyrIAnnDimConstraintGeomHandler_var& handler,
                                           const KyrBaseUnknown_var& parent, KyrBaseUnknown* view, int index,
                                           const KyrDimDefinition* definition, double value, const double* points,
                                           const KyrAnnConfiguration& configuration, KyrAnnAnnotable*& made,
                                           KyrIDrwConnector_var& connector);
    // The element at the index (from 0) of the furtive geometry equivalent to the dimension, computed from the
    // definition, the value and the five description points (ten doubles; not changed). E_FAIL without definition
    // or points; the computation's failure, or its success with a null element when it gives nothing there.
    static HRESULT GetFurtiveParentElement(int index, const KyrDimDefinition* definition, double value,
                                           const double* points, KyrBaseUnknown_var& element);
    // Records on a dimension that its 3D has been driven: status 8 appended to its "StatusAttr" (count first)
    // when status 7 is there and 8 is not, then the dimension's model builds in mode 25. E_FAIL without the
    // list, with a count below 1 or beyond the values, without status 7, or when the build raises a host error;
    // E_UNEXPECTED (reported) for a dimension that is no feature or has no model.
    static HRESULT Set3DHasBeenDriven(const KyrBaseUnknown_var& dimension);
    // The drafting connector of a generated item, under the default configuration: a selection of the item in
    // its context at the point (or the item's reference point, or (0, 0)) formatted for a true measure; a
    // selection seen as geometry gives its connector (KyrDrwDimServices::CreateConnectorFromSelection),
    // otherwise the item's first generated cell does (current or legacy topology). The record of either is
    // stamped with the current annotation data version. S_FALSE, nothing made, for an item drawn in the view;
    // E_UNEXPECTED (reported) for a null item or one in no context; E_FAIL without cells or connector.
    static HRESULT CreateCntrFromGenItem(KyrIDrawItem* item, const KyrMathPoint2D* point, KyrBaseUnknown* container,
                                         KyrIDrwConnector_var& connector);
};
