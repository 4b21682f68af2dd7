// The layout engine of dimension systems: it finds a system's reference line from its first members, orders the
// members, moves each member's dimension line to its offset from the reference line and places the members'
// values by the system's value alignment. One derived engine per system type (chained, stacked, cumulated,
// symmetric); a basic system has none. The engine is a plain object owned by the system's line-up.
//
// The geometric queries on one member that every engine shares: the ends of its dimension line and its sort key,
// its normal or bisector, its extension lines, the code of its value's position and the scale of its view. They
// keep no state and read the member through its interfaces.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrLists.h"
#include "KyrMathLine2D.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

// 0 basic, 1 chained, 2 stacked, 3 cumulated, 4 symmetric.
typedef int KyrDrwDimSystemType;
// 0 free (the dimension lines are never moved), 1 constant.
typedef int KyrDrwSystOffsetMode;
// 0 none, 1 centred, 2 towards the end on the reference extension line, 3 towards the other end, 4 level with the
// base member's value, 5 values reset (cumulated systems only); 6 and 7 place nothing.
typedef int KyrDrwSystValueAlignment;

class KyrDrwSystemEngine {
public:
    KyrDrwSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode, double offset,
                       KyrDrwSystValueAlignment valueAlignment, double valueOffset, int valuePlacementMode);
    // A new engine of the type (null for a basic system and for a type outside 1 to 4).
    static KyrDrwSystemEngine* Create(const KyrListValKyrBaseUnknown_var& members, KyrDrwDimSystemType type,
                                      KyrDrwSystOffsetMode offsetMode, double offset,
                                      KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                      int valuePlacementMode);
    virtual ~KyrDrwSystemEngine();
    KyrDrwSystemEngine(const KyrDrwSystemEngine&) = delete;
    KyrDrwSystemEngine& operator=(const KyrDrwSystemEngine&) = delete;

    // Stores the funnel flag of the engines that have funnels; E_FAIL for the others.
    virtual HRESULT AddFunnel(unsigned char flag);
    // Takes the dimension in (when not already a member), moves it to the first offset, lines up and aligns the
    // values of the added dimension.
    virtual HRESULT AddDimension(const KyrIDrwDimDimension_var& dimension, unsigned char flag);
    // Takes the dimension out of both lists and lines the rest up.
    virtual HRESULT RemoveDimension(const KyrIDrwDimDimension_var& dimension);
    // Orders the members by their extent (a chained system keeps its order).
    virtual HRESULT SortDimensions();
    // The reference line from the first members.
    virtual HRESULT ComputeReferenceLine();
    virtual double GetFirstOffset();
    // The value placement of one list, for the engines that place values by alignment; E_FAIL for the others.
    virtual HRESULT SpecificAlignValues(const KyrListValKyrBaseUnknown_var& list, int valueAlignment,
                                        unsigned char flag);
    // Places the values by the value alignment (flag 1 from AlignValues, 0 while a dimension is being added).
    virtual HRESULT _AlignValues(unsigned char flag);

    // Moves every member's dimension line to its offset; S_OK without moving anything in offset mode 0.
    HRESULT LineUp();
    HRESULT AlignValues() { return _AlignValues(1); }
    // The first member (of the second list when the member list is empty); E_FAIL when both are empty.
    HRESULT GetBaseDimension(KyrIDrwDimDimension_var& base);
    // The step between dimension lines in paper units (0.0 for chained and cumulated systems).
    double GetOffset();
    // E_FAIL for chained and cumulated systems; no line-up.
    HRESULT SetOffset(double offset);
    // Stores the mode and lines the members up.
    HRESULT SetOffsetMode(KyrDrwSystOffsetMode mode);
    HRESULT SetValueAlignmentData(KyrDrwSystValueAlignment alignment, double valueOffset, int valuePlacementMode);
    HRESULT ResetData();

    int GetSystemType() const { return _systemType; }
    const KyrListValKyrBaseUnknown_var& GetMembers() const { return _members; }
    const KyrListValKyrBaseUnknown_var& GetSecondList() const { return _second; }
    const KyrMathLine2D& GetReferenceLine() const { return _referenceLine; }

    // The ends A, B of the member's dimension line and its key (the angle of an angular member, else the distance
    // from A to B); E_FAIL for a null member or one without dimension line.
    static HRESULT ComputeMemberExtent(KyrIDrwDimDimension* member, KyrMathPoint2D& a, KyrMathPoint2D& b, double& key,
                                       unsigned char graphic);
    // D1, two directions at D1, D2, two directions at D2, the middle, the normal (bisector), and the centre (may be
    // null). S_OK; E_FAIL for a null member. A missing part leaves its points at (0, 0).
    static HRESULT ComputeMemberGeometry(KyrIDrwDimDimension* member, KyrMathPoint2D& d1, KyrMathVector2D& out2,
                                         KyrMathVector2D& out3, KyrMathPoint2D& d2, KyrMathVector2D& out5,
                                         KyrMathVector2D& out6, KyrMathPoint2D& middle, KyrMathVector2D& normal,
                                         KyrMathPoint2D* centre = nullptr);
    // P1 when it is not farther from the line than P2 and P3, else P2 when not farther than P1 and P3, else P3.
    static KyrMathPoint2D NearestToReferenceLine(const KyrMathLine2D& line, const KyrMathPoint2D& p1,
                                                 const KyrMathPoint2D& p2, const KyrMathPoint2D& p3);
    // The geometry element of extension line k (1, 2) from the member's constraint; a connector is duplicated.
    static HRESULT GetExtensionLineGeometry(KyrIDrwDimDimension* member, int k, KyrBaseUnknown_var& element);
    // The two extension lines (points compared exactly).
    static HRESULT ComputeExtensionLines(KyrIDrwDimDimension* member, KyrMathLine2D& line1, KyrMathLine2D& line2);
    // The first pair of points whose distance exceeds every one before; E_FAIL with fewer than two points. The
    // outputs start as points 1 and 2.
    static HRESULT FarthestPair(const std::vector<KyrMathPoint2D>& points, KyrMathPoint2D& p, KyrMathPoint2D& q);
    // 0 to 8 from the value's "Reference" and "Orientation"; the shift when the orientation is 2 and it is asked.
    static int GetValuePositionCode(KyrIDrwDimDimension* member, double* shift = nullptr);
    // The extent of the value's text box along the dimension line; 0.0 when it cannot be read.
    static double GetValueLength(KyrIDrwDimDimension* member);
    // The scale of the member's view; 1.0 when it cannot be read.
    static double GetViewScale(KyrIDrwDimDimension* member);

protected:
    // Merges, orders and measures the members when the initialised flag is clear.
    HRESULT InitData();
    // Splits stacked and cumulated systems on both sides of the reference line.
    HRESULT SortDimensions2();
    HRESULT ComputeFirstOffset();
    // Which extension line of the member lies on the reference line (1, 2), -1 for none; E_FAIL for a null member.
    int GetReferenceExtensionLineNumber(const KyrIDrwDimDimension_var& member);
    HRESULT AlignDim(const KyrIDrwDimDimension_var& member, double offset, unsigned char skipIfPlaced);
    HRESULT AlignLengthDim(const KyrIDrwDimDimension_var& member, double offset, unsigned char skipIfPlaced);
    HRESULT AlignAngleDim(const KyrIDrwDimDimension_var& member, double offset, unsigned char skipIfPlaced);
    HRESULT AlignValueOnBase(const KyrListValKyrBaseUnknown_var& list);
    HRESULT AlignValueOnCenter(const KyrListValKyrBaseUnknown_var& list);
    HRESULT SetAngleSector(const KyrIDrwDimDimension_var& member, unsigned char flag);

    bool IsAngular() const { return _dimensionType == 4; }
    // The position of the dimension in the list (same implementation object), 0 when it is not there.
    static int Find(const KyrListValKyrBaseUnknown_var& list, KyrBaseUnknown* dimension);

    unsigned char _initialised = 0;
    KyrListValKyrBaseUnknown_var _members;
    KyrListValKyrBaseUnknown_var _second;
    KyrDrwDimSystemType _systemType = 0;
    KyrDrwSystOffsetMode _offsetMode = 1;
    double _offset = 10.0;
    KyrDrwSystValueAlignment _valueAlignment = 1;
    double _valueOffset = 0.0;
    int _valuePlacementMode = 1;
    double _firstOffset = 40.0;
    int _dimensionType = 20;
    KyrMathLine2D _referenceLine;
    KyrMathPoint2D _referencePoint;
    KyrIDrwDimDimension_var _addedDimension;
    double _inverseScale = 1.0;

private:
    // One pass of the reference test of member 2 or 3 (step 6 of the reference line).
    HRESULT TestReferenceAgainst(KyrIDrwDimDimension* first, KyrIDrwDimDimension* other);
};
