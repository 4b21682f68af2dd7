// Static services on drafting dimensions. The class has no instances and keeps no state: every operation reads
// and writes only the objects it is handed.
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimType.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecObject.h"
#include "KyrString.h"
#include "KyrUnicodeString.h"

class KyrAnn2DGeometry;
class KyrAnn3D2DSelection;
class KyrAnnSelection;
class KyrMathPoint2D;
class KyrMathDirection2D;
class KyrAnnDescription;
class KyrIDrwConnector;
class KyrIEarlySpec;
class KyrMathTransformation;
class KyrVizDisplayContext;

class KyrDrwDimServices {
public:
    // 1 when the environment defines the variable (whatever its value, even empty), 0 otherwise or for a null
    // name.
    static unsigned char CheckVariableActivation(const char* name);
    // The dimension system whose member the dimension is (its father feature), or null.
    static KyrIDrwDimSystem_var DimensionInASystem(const KyrIDrwDimDimension_var& dimension);
    // A diagnostic hook called when a dimension fails; it does nothing.
    static void DumpObjKO(KyrString text, KyrBaseUnknown_var object);
    // The dimension early object of a dimension feature, or null.
    static KyrSmartPtr<KyrIEarlySpec> GetDimensionEarly(KyrBaseUnknown* dimension);
    // The view the dimension is presented in: the annotation model's, else its presentation's; null when none.
    static KyrIAnn2DPresentationContext_var GetView(const KyrIDrwDimDimension_var& dimension);
    // Whether the dimension can be built now: -1 not at all (no dimension, no model, no parent expected), 0 or 1
    // only reduced (no usable holder of its references, parents unavailable), 2 or more fully (6 for creation
    // type 5, 5 for a dimension representation as holder, else the parent check of the expert).
    static int IsDimAvailableForBuild(const KyrIDrwDimDimension_var& dimension);
    // The same; fromParentCheck tells whether the answer is the expert's parent check in mode 0.
    static int IsDimAvailableForBuild(const KyrIDrwDimDimension_var& dimension, bool& fromParentCheck);
    // The parents of an existing dimension by the constraint type of its handler: 2, 1, or 0 (type 16 too).
    static int GetParentsNbr(KyrIDrwDimDimension* dimension);
    // The associativity a constraint stores ("DfAssocData1Int", "DfAssocData1Double") read into the record: only
    // the positions the lists hold are read, the rest of the record stays; the cell index (word 6) reads 1 when
    // the integer list holds fewer than six words.
    static void GetCstAssocData(KyrISpecObject_var constraint, KyrAnnAssociativity& associativity);
    // The two associativities of a distance dimension in their shorter form: the point codes (word 2) from
    // integer positions 1 and 2; when either is 5, the parameters (real 3) from integer positions 3 and 4; when
    // the first point code is 10, the first parameter from real position 1.
    static void GetCstAssocDataForDistanceDim(KyrISpecObject_var constraint, KyrAnnAssociativity& first,
                                              KyrAnnAssociativity& second);
    // The analysis codes of an element, kept in its list "StatusAttr" (count, then the codes): with recompute 0
    // the stored codes when there are some (plus 1 for a dimension in the impossible-update state), else
    // computed and stored; 4 for an annotation break, 6 for another annotation. E_UNEXPECTED for an element
    // that is no feature or a dimension without model.
    static HRESULT GetAnalysisType(const KyrBaseUnknown_var& element, KyrRawCollint& codes, int recompute);
    // How usable a parent element of a dimension is: 0 a drafting connector that is no connector feature, 1 2D
    // wireframe, a point on curve or a connector of a technological link, 2 a connector on ordinary geometry, a
    // datum referenced by geometry or an applicative connector, 3 a draw item, 4 unusable (a connector on no
    // geometry or on an element gone, a failing point on curve, an empty handle), 5 any other element, 6 a
    // connector on furtive geometry.
    static int IsParentAvailable(const KyrBaseUnknown_var& parent);
    // The parents a dimension expects: by constraint type first (2, 7, 8, 17, 18 two; 6, 13, 19 one; 16 three),
    // then by dimension type; 0 when neither names a number.
    static int GetExpectedNbParents(int constraintType, KyrDrwDimType dimensionType);
    // valid is 1 when the object may carry the begin point of a foreshortened dimension line, else 0;
    // E_INVALIDARG (reported) for a null object.
    static HRESULT IsValidAsForeShortenedBeginingPointReference(KyrBaseUnknown* object, unsigned char& valid);
    // The dimension type of a constraint type; 20 when none.
    static KyrDrwDimType GetDimType(int constraintType);
    // S_OK when the transformation is an isometry whose trace and translation are within the value tolerance of
    // the identity's; E_FAIL otherwise and for null.
    static HRESULT IsTransfoIdentity(KyrMathTransformation* transformation);
    // When the drafting standard asks for it ("Dimension.DIMTolMultiAuto" not 0), recomputes the deviations of
    // the alphanumeric tolerances of the dimension's main and dual values from its value, and records on the
    // dimension model which of them were left unconverted (2 main, 1 dual, 3 both, 0 none). With the
    // parameter 0 the state 0 is recorded only when reset is set. E_FAIL for an empty dimension or one without
    // a value (reported, nothing recorded).
    static HRESULT UpdateMultiTol(const KyrIDrwDimDimension_var& dimension, unsigned char reset);
    // The index (1 to 63) of the line thickness nearest to a thickness in millimetres: the element's standard's,
    // else the table's, else the display context's (or the display's). 63 when nothing is within the drafting
    // tolerance of kind 0, or for a thickness that is not finite.
    static int ConvertThickness(KyrBaseUnknown* element, float thickness, float* table, KyrVizDisplayContext* context);
    // The thread designation of the 3D part feature under a dimension: its thread result, or the thread standard
    // of the feature, of the one output of a user feature, or of the element a chain of patterns repeats.
    // E_UNEXPECTED for an empty feature, E_FAIL when no thread is found or a pattern chain loops (outputs
    // untouched).
    static HRESULT GetThreadKeyOrDescriptionFrom3DSpec(KyrISpecObject_var feature, KyrUnicodeString& key,
                                                       KyrUnicodeString& description, unsigned char& flag);

    // Connectors.
    // Puts a connector that has no owner under the view (its list "_FtrList"); S_OK, nothing changed, for one
    // that has an owner. E_INVALIDARG for a null view or connector, E_UNEXPECTED for a connector that is no
    // feature or a view without the list (reported); else the status of the addition.
    static HRESULT AdjustConnectorAggregation(KyrIAnn2DPresentationContext* view, KyrIDrwConnector* connector);
    // A new copy, owned by the caller, of the 2D geometry the connector designates in its view: for a connector
    // on 3D geometry seen in the view (kind 3) that geometry projected into the view plane, for any other one the
    // geometry its annotation parent computes when the connector is in that mode (else null). Null, reported,
    // for a null connector, one whose record's annotation version is below 62135 (or no version at all), or one
    // without annotable element, element in context or view.
    static KyrAnn2DGeometry* Get2DGeomFromConnector(KyrIDrwConnector* connector);
    // Whether the dimension stands on geometry its generated view hides: among the parents that are connectors
    // whose state changed (those on geometry converted from the legacy generation left out), with items generated
    // from their geometry (filter 249) looked at, S_OK when at least one counts and, in mode 0, none has generated
    // items, in any other mode not all of them. E_FAIL when not, when the view has no hidden-line view or when
    // such a connector is unusable; E_UNEXPECTED (reported) for an empty dimension.
    static HRESULT IsDimOnHideGeometry(const KyrIDrwDimDimension_var& dimension, KyrBaseUnknown_var parent1,
                                       KyrBaseUnknown_var parent2, KyrBaseUnknown_var parent3, int mode);

    // Constraint data.
    // The value of a constraint-driven dimension into the description (its first two values, 0.0 for each one
    // missing). In a full update (origin 10) of a dimension not in the impossible-update state whose constraint
    // stands on two 2D lines, the constraint is built first, the dimension early object's subscriber being
    // suspended meanwhile (E_FAIL without subscriber). E_INVALIDARG for an empty dimension, E_UNEXPECTED
    // (reported) without local model; else the status of the read of the values.
    static HRESULT GetValueFromCst(const KyrIDrwDimDimension_var& dimension, KyrAnnDescription& description,
                                   KyrDrwDimBuildOrigin origin);

    // For a distance constraint (type 2) between curves, replaces each element by the point the constraint really
    // uses: a curve end (point codes 0 and 1) by a new point on the curve made in the view (lines across the
    // direction and the axis lines of the view left as they are), a circle or ellipse of point code 7 or word 5
    // equal to 2 by its centre. Other types: S_OK, nothing changed. E_FAIL for an empty element; E_UNEXPECTED
    // (reported) for a view without legacy services or missing arrays.
    static HRESULT GetAccurateElementsForCst(int constraintType, KyrISpecObject_var view, KyrBaseUnknown_var* elements,
                                             KyrAnnAssociativity* associativities, const KyrMathDirection2D& direction);

    // Partial dimensions.
    // S_OK when the dimension is limited by exactly one element, S_FALSE otherwise; E_UNEXPECTED (reported) for
    // an empty dimension or one without model.
    static HRESULT IsInvertPartialDimPossible(const KyrIDrwDimDimension_var& dimension);
    // Turns a partial dimension to the other side of its single limiting element: the start and end point codes
    // (0 and 1) of the constraint's stored associativity and of its first connector swap, the positioning shift
    // of the dimension line is negated (from 5.0 when the line has none) and the dimension is updated.
    // E_UNEXPECTED (reported, nothing changed) when it cannot be inverted or has no constraint handler; E_FAIL
    // when the update raises a host error.
    static HRESULT InvertPartialDim(const KyrIDrwDimDimension_var& dimension);
    // Change of type, thread designations, swaps and modes.
    // Gives the dimension a new type (0 to 12, 14, 22 to 26; others E_UNEXPECTED, reported, nothing written):
    // DimType, and the kinds of dimension and extension lines the type needs. A null lines early object means a
    // new dimension: its lines early object is created with its initial values and handed back (the caller's
    // reference). For an existing dimension a radius type gets the prefix "R" and symmetry 0, a diameter type
    // "<DIAMETER>"; a prefix the user typed stays.
    static HRESULT AdjustDimType(KyrBaseUnknown* dimension, KyrDrwDimType type, KyrIEarlySpec*& linesEarly);
    // Shows the designation of the thread under a diameter dimension (types 9 and 11; other types S_OK,
    // untouched): from version 51800 as the dimension's "StringValue" (answering E_FAIL, so that the caller
    // does no more), before it in the value's texts or fake value. E_FAIL for a thread it cannot match.
    static HRESULT AdjustDim(const KyrBaseUnknown_var& feature, KyrIDrwDimDimension_var dimension, KyrDrwDimType type,
                             KyrIAnnDimConstraintGeomHandler_var handler);
    // The sector that makes the rest of the turn with an angle dimension's sector, as the annotation modeler
    // gives it.
    static HRESULT GetComplementaryAngleSector(KyrDrwDimAngleSector sector, KyrDrwDimAngleSector& complementary);
    // The 2D kind of the curve under a radius or diameter dimension (its constraint of type 13, first parent):
    // S_OK for kinds 3 to 5, E_FAIL for another kind; the kind untouched and S_OK when there is no first parent.
    // E_INVALIDARG for a null dimension or one without handler or view, E_UNEXPECTED without model (reported)
    // or for another constraint type.
    static HRESULT GetRadiusDimType(const KyrIDrwDimDimension_var& dimension, KyrAnn2DType& kind);
    // S_OK when a radius dimension may become a diameter dimension or back, E_FAIL when not (another type, a
    // radius on a curve of kind 4 or 5, a diameter created as such or on a technological feature), E_UNEXPECTED
    // without dimension or model (reported).
    static HRESULT IsSwapRadDiamPossible(const KyrIDrwDimDimension_var& dimension);
    // The measuring modes (1 horizontal, 2 vertical, 3 true in the view, 4 along a direction, 5 true 3D) and the
    // representation modes a command may offer for the dimension, from its type, its parents' geometry, its
    // view and its current modes. S_FALSE with empty lists when nothing is offered (impossible-update state
    // other than 2, member of a system of several, no parent), E_FAIL for a type without rules (the
    // representation modes then hold the current measuring mode), E_UNEXPECTED without dimension, view or
    // model (reported).
    static HRESULT GetListOfPossibleMeasureModesAndRepModes(KyrIDrwDimDimension* dimension, KyrRawCollint& measuring,
                                                            KyrRawCollint& representation);

    // Connectors made from selections, and the curve ends of partial dimensions.
    // The drafting connector of the selected element, owned by the view or the annotation: on the tolerancing
    // link the selection stands for, else on its current-generation topology (with the topology flag), on its
    // 2D wireframe geometry in the owner taken as view, or on its legacy topology (seen through its legacy
    // dittos); it carries the selection's associativity record, formatted for a section when forSection is
    // set. The integer and the second flag are not used. S_OK with the connector, E_FAIL when none was made
    // (reported for geometry of no known kind); E_UNEXPECTED (reported) for a null selection or owner, or a
    // selection without geometry.
    static HRESULT CreateConnectorFromSelection(KyrBaseUnknown* owner, KyrAnnSelection* selection,
                                                KyrIDrwConnector_var& connector, int unused, unsigned char forSection,
                                                unsigned char unusedFlag, unsigned char topology);
    // The start and end points, in view coordinates, of the curve a partial dimension is limited on: those of
    // the selection's curve in the view, or in measuring mode 5 those of its 3D wireframe curve projected onto
    // the view plane brought back from the view and the assembly placement. E_UNEXPECTED (reported) for a null
    // selection, one without curve, in mode 5 one without 3D curve or with a placement that cannot be inverted
    // (the outputs then hold the view curve's ends).
    static HRESULT GetCurvesExtremitiesForPartialDim(const KyrAnn3D2DSelection* selection, KyrDrwDimMeasuringMode mode,
                                                     KyrMathPoint2D& start, KyrMathPoint2D& end);
};
