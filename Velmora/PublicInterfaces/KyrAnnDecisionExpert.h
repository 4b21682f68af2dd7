// The decision expert: for one to three elements selected in a drafting view, the dimension types they allow,
// in the order they are offered, and the preferred one. It reads what it needs of each selection into a record,
// lets the case analysis by geometry propose candidate types, filters them by the dimension mode and by the
// dimension definitions, and proves each remaining candidate by a run of its expert, one expert at a time; the
// description and associativities of the first feasible type are kept for the caller. When nothing proves
// feasible it analyses again with other selection infos, another measuring mode, or the 3D selections formatted
// anew.
//
// Callers: sCreateInstance, optional settings (SetMode, SetMeasuringMode, SetDimTypeToCheck, SetLimitingPoints),
// GetTypeList, then the getters and CurvilinearPossibleReps, then delete. A plain class, used on the host's thread.
#pragma once
#include <memory>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnSelection.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrMathPlane.h"
#include "KyrMathVector2D.h"

class KyrAnnDirection;
class KyrBaseUnknown;

class KyrAnnDecisionExpert {
public:
    // What the expert reads of one selection (one record per selection, in selection order).
    struct SelectionRecord {
        KyrAnnType annotableType = KyrAnnType(3);  // 0 a 2D element, 1 a 3D element seen in the view
        KyrAnnInfo info = KyrAnnInfo(2);
        KyrAnn2DType type2D = KyrAnn2DType(0);  // 0 none, 1 point, 2 line, 3 circle, 4 ellipse, 5 curve
        KyrAnn3DType type3D = KyrAnn3DType(0);
        KyrISpecObject_var cuttingProfile;
        int cuttingProfileFlag = 0;
        KyrAnnSurfType surfaceType = KyrAnnSurfType(0);
        KyrAnnEdgeType edgeType = KyrAnnEdgeType(0);
        KyrAnn2DGeometry geometry2D;
        KyrAnn3DGeometry geometry3D;
    };

    // A new expert on the selections (not owned; 1 to 3, none null) in the context, or null (reported) on bad
    // input. The caller deletes it.
    static KyrAnnDecisionExpert* sCreateInstance(KyrIAnn2DPresentationContext_var context,
                                                 const KyrListPtrKyrAnnSelection& selections,
                                                 const KyrAnnConfiguration& configuration);

    KyrAnnDecisionExpert(const KyrAnnDecisionExpert&) = delete;
    KyrAnnDecisionExpert& operator=(const KyrAnnDecisionExpert&) = delete;
    virtual ~KyrAnnDecisionExpert();

    // The feasible dimension types in order, and the 1-based position of the preferred one: -1 when there is
    // none, -2 when candidates existed but none proved feasible. The second pass skips the first-pass formatting
    // and the final retry; a set format option sets the expert's format option for good.
    HRESULT GetTypeList(int& preferred, KyrRawCollint& types, unsigned char secondPass = 0,
                        unsigned char formatOption = 0);

    // The dimension mode the filter reads. S_OK.
    HRESULT SetMode(KyrDrwDimMode mode);
    // The measuring mode (1 to 5): mode 4 takes its direction from the given one, mode 5 finds the reference plane
    // of the one or two selections. E_FAIL (or E_UNEXPECTED without selections) when the mode cannot be set.
    HRESULT SetMeasuringMode(KyrDrwDimMeasuringMode mode, KyrAnnDirection* direction);
    // Restricts validation to the type (20 every type; 3 also admits 22). S_OK.
    HRESULT SetDimTypeToCheck(const KyrDrwDimType& type);
    // Keeps a copy of the limiting points of a partial dimension; null keeps the present ones. S_OK.
    HRESULT SetLimitingPoints(KyrAnnLimitingPoints* points);
    // The representation modes a curvilinear length of the first selection may take (appended in order).
    HRESULT CurvilinearPossibleReps(KyrRawCollint& representations);

    // The description of the first feasible type; E_FAIL, output untouched, when none is kept.
    HRESULT GetDescriptionOfPreferencial(KyrAnnDescription& description) const;
    // The associativity of selection index (1-based) for the first feasible type; E_FAIL, output untouched, when
    // none is kept or the index lies outside 1 to the selection count.
    HRESULT GetAssociativityOfPreferencial(KyrAnnAssociativity& associativity, int index) const;
    // The sector of the angle dimension once an angle proved feasible; -1 before.
    KyrDrwDimAngleSector GetAngleSector() const { return _angleSector; }
    // -1 after a 3D element was found outside the measuring plane, 1 after a second pass produced a result, else 0.
    int GetStatus() const { return _status; }

private:
    KyrAnnDecisionExpert(KyrBaseUnknown* context, const KyrAnnConfiguration& configuration);

    // The steps of GetTypeList.
    HRESULT ComputeData(unsigned char secondPass);
    HRESULT Filter(const KyrRawCollint& candidates, KyrRawCollint& kept);
    HRESULT ValidateList(KyrRawCollint candidates, int& preferred, KyrRawCollint& feasible);
    // Analyses again when nothing proved feasible: with other selection infos, then with 3D selections formatted
    // anew.
    HRESULT RetryWithOtherInfos(int& preferred, KyrRawCollint& types, HRESULT result);
    bool InfoRetryApplies() const;
    // Formats the 3D selection index (1-based) of a pair that shows no 2D type yet and reads its data again:
    // true when it was formatted.
    bool FormatForPair(int index, unsigned char secondPass);
    // The element of selection index (1-based) a true-3D reference plane is found on.
    KyrBaseUnknown_var MeasuredElement(int index);
    // In measuring mode 5: every selection lies in the measuring plane (or crosses it as an edge-on circle).
    HRESULT CheckMeasuringPlane();

    // The case analysis by geometry: each case appends candidates in order and sets the preferred index.
    HRESULT GetPossibleTypesFor1Sel(int& preferred, KyrRawCollint& candidates);
    HRESULT GetPossibleTypesFor2Sel(int& preferred, KyrRawCollint& candidates);
    HRESULT GetPossibleTypesFor3Sel(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DPoint(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DLine(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DCircle(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DEllipse(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DCurve(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DPointAndOther(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseTwo2DLines(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DLineAndOne2DCurve(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseTwo2DCircles(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DCircleAndOne2DCurve(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseTwo2DEllipses(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseOne2DEllipseAndOne2DCurve(int& preferred, KyrRawCollint& candidates);
    HRESULT CaseTwo2DCurves(int& preferred, KyrRawCollint& candidates);

    // What the cases read of the expert: the length tolerance of the configuration (kind 1), the presentation
    // context's kind (-1 without a context or an answer), the number of selections and a selection (1-based).
    double LengthTolerance() const;
    int ContextKind() const;
    int SelectionCount() const { return _selections.Size(); }
    KyrAnnSelection* Selection(int index) const { return _selections[index]; }

    KyrMathPlane _viewPlane;
    std::unique_ptr<KyrMathPlane> _measuringPlane;
    KyrListPtrKyrAnnSelection _selections;
    KyrDrwDimMode _dimMode = KyrDrwDimMode(0);
    KyrDrwDimMeasuringMode _measuringMode = KyrDrwDimMeasuringMode(3);
    KyrDrwDimRepresentationMode _representationMode = KyrDrwDimRepresentationMode(3);
    std::unique_ptr<KyrMathVector2D> _measuringDirection;
    unsigned char _formatOption = 0;
    std::vector<KyrAnnAssociativity> _preferredAssociativities;
    std::unique_ptr<KyrAnnDescription> _preferredDescription;
    std::vector<SelectionRecord> _records;  // in selection order (record i of selection i + 1)
    KyrDrwDimAngleSector _angleSector = KyrDrwDimAngleSector(-1);
    std::unique_ptr<KyrAnnLimitingPoints> _limitingPoints;
    KyrDrwDimType _typeToCheck = KyrDrwDimType(20);
    KyrIAnn2DPresentationContext_var _context;
    int _reentry = 0;
    int _status = 0;
    unsigned char _curvilinearOnly = 0;
    KyrAnnConfiguration _configuration;
};
