// The extension lines of a drafting dimension, an extension of its lines early object ("KyrDrwDimLinesEarly").
// Every value lives in the blocks of that early object ("ExtensionLine", "DimMath", "LeftGapList" and
// "RightGapList", "Funnel"); the object keeps only the geometry of the two lines, refreshed from the stored
// points at the start of each operation that needs it.
//
// Extension line 1 runs from its origin P1 to the first dimension-line point D1, line 2 from P2 to D2. On a
// radius, diameter or fillet-radius dimension both are arcs about the centre C. A point of a line has the
// parameter t: 0 at the origin, 1 at the dimension line. A gap is stored as the two points it was given; it is
// read back as the points of its interval of parameters, merged with the gaps it overlaps.
#pragma once
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrMathPoint2D.h"
#include "KyrMetaClass.h"

class KyrIEarlySpec;
template <class T>
class KyrSmartPtr;

class KyrDrwDimExtensionLine : public virtual KyrIDrwDimExtensionLine, public KyrIDrwDimExtensionLineLinear {
    KyrDeclareClass;

public:
    // A gap list holds at most this many gaps, of four doubles each.
    static constexpr int kMaxGaps = 8;
    static constexpr int kGapDoubles = 4;

    KyrDrwDimExtensionLine();
    ~KyrDrwDimExtensionLine() override;

    // Graphic parameters, gaps, overruns and blanking of the block "ExtensionLine".
    void GetGraphicParameters(int& color, double& thickness) override;
    double GetGap() override;
    void GetSideGaps(double& left, double& right) override;
    double GetOverrun() override;
    void GetSideOverruns(double& left, double& right) override;
    int GetLineMode() override;
    void SetGraphicParameters(int color, double thickness) override;
    void SetGap(double gap) override;
    void SetSideGaps(double left, double right) override;
    void SetOverrun(double overrun) override;
    void SetSideOverruns(double left, double right) override;
    void SetLineMode(int mode) override;
    void SetBlanking(unsigned char left, unsigned char right) override;
    void GetBlanking(int& left, int& right) override;

    // The origins of the two lines and, when the third argument is given, the centre (two doubles each).
    void GetPoints(double* origin1, double* origin2, double* centre = nullptr) override;
    void SetPoints(double* origin1, double* origin2, double* centre = nullptr) override;

    // The gaps cut in the lines. Side 0 both lines, 1 line 1, 2 line 2, 3 the line nearer the first point; any other
    // side is refused with E_INVALIDARG outside the systems that cut the second line only.
    HRESULT AddGap(double* first, double* second, int side) override;
    // Mode 0 clears both lists, 1 line 1, 2 line 2, 3 the line nearer the point, 4 the gap nearest the point.
    HRESULT RemoveGaps(int mode, double* point) override;
    bool HasGaps() override;
    // The gaps read back, four doubles a gap, into two collections that must be empty.
    HRESULT GetGaps(int& leftCount, KyrRawColldouble& left, int& rightCount, KyrRawColldouble& right) override;

    // The funnel and the slant.
    KyrIDrwDimFunnel_var GetFunnel() override;
    bool HasFunnel() override;
    void SetFunnel(int on) override;
    HRESULT GetSlant(double* angle) override;
    HRESULT SetSlant(double angle) override;
    HRESULT IsSlantAllowed(bool* allowed) override;

    // The stored gap counts of the two lines (0 for a line without a gap list), before any projection or merge.
    virtual HRESULT GetNbGaps(int* left, int* right);
    // The gaps read back per line, four doubles a gap (first point x, y, then second point x, y), from the smaller
    // parameter to the greater. The arrays are the caller's, to be freed with delete[]; null when a line has none.
    HRESULT GetGaps(int* leftCount, double** left, int* rightCount, double** right);

private:
    KyrDrwDimExtensionLine(const KyrDrwDimExtensionLine&) = delete;
    KyrDrwDimExtensionLine& operator=(const KyrDrwDimExtensionLine&) = delete;

    // The projection of a point on a line: its parameter, its distance, and 1 for a degenerate arc, else 0.
    struct Projection {
        double parameter = 0.0;
        double distance = 0.0;
        int code = 0;
    };
    // The nearest gap of a line to a point.
    struct Nearest {
        double distance = 0.0;
        int index = 0;
        HRESULT status = S_FALSE;
    };

    void RefreshGeometry();
    const KyrMathPoint2D& Origin(int side) const { return side == 1 ? _origin1 : _origin2; }
    const KyrMathPoint2D& End(int side) const { return side == 1 ? _end1 : _end2; }
    HRESULT CheckSide(int side) const;
    Projection Project(const KyrMathPoint2D& point, int side, double parameter = 0.0) const;
    void PointAt(double parameter, int side, KyrMathPoint2D& point) const;
    // The sweep of an arc line from u to w, the rays exchanged when it exceeds a half turn.
    double Sweep(KyrMathVector2D& u, KyrMathVector2D& w) const;
    // The line (1 or 2) whose distance to the point is smaller; ties go to line 1 when tieToFirst.
    int NearerLine(const KyrMathPoint2D& point, bool tieToFirst) const;

    HRESULT AddGapToLine(KyrIEarlySpec* lines, const KyrMathPoint2D& first, const KyrMathPoint2D& second, int side);
    HRESULT ReadSideGaps(KyrIEarlySpec* lines, int side, int& count, double*& points);
    Nearest NearestGap(const KyrMathPoint2D& point, int side, int count);
    HRESULT ClearGaps(KyrIEarlySpec* lines, int side);
    HRESULT RemoveNearestGap(const KyrMathPoint2D& point);

    // The geometry of the two lines, as last refreshed.
    KyrMathPoint2D _origin1, _origin2, _end1, _end2, _centre;
    unsigned char _arc = 0;
};
