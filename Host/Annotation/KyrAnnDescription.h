// The host's description of one dimension, exchanged between the build, the representations, the experts and
// the legacy element: its type, value and text, seven 2D points (and the previous ones), representation,
// extension-line visibilities, chamfer representation type, legacy curve information, and the six legacy
// description blocks that the legacy library creates a dimension element from. Copied by value.
#pragma once
#include <optional>
#include <vector>

#include "KyrAnnVersionServices.h"
#include "KyrLgcDimBlocks.h"
#include "KyrMathPoint2D.h"
#include "KyrUnicodeString.h"

class KyrAnnDescription {
public:
    // A description of that dimension type (20 is the placeholder the builders start from).
    explicit KyrAnnDescription(int mode = 20);
    // A description of that dimension type following the configuration.
    KyrAnnDescription(int mode, const KyrAnnConfiguration& configuration);

    int GetMode() const { return _mode; }
    void SetMode(int mode);
    double GetValue() const { return _value[0]; }
    void GetValue(double& value1, double& value2) const {
        value1 = _value[0];
        value2 = _value[1];
    }
    void SetValue(double value1, double value2 = 0.0);
    const KyrUnicodeString& GetStringValue() const { return _string; }
    void SetStringValue(const KyrUnicodeString& text);

    // Points 1 to 7 (1, 2 the ends of the dimension line, 3 its third point or centre, 4, 5 the anchors of
    // the extension lines, 6 the third extension-line point, 7 passed on).
    void GetPoints(KyrMathPoint2D points[7]) const;
    void SetPoints(const KyrMathPoint2D points[7]);
    KyrMathPoint2D GetPoint(int k) const { return _points[k - 1]; }
    void SetPoint(int k, const KyrMathPoint2D& point);
    void GetOldPoints(KyrMathPoint2D points[7]) const;
    void SetOldPoints(const KyrMathPoint2D points[7]);

    int GetRepresentation() const { return _representation; }
    void SetRepresentation(int representation) { _representation = representation; }
    // Extension-line visibilities, 1 drawn, 2 not drawn.
    void GetExtLineVisibility(int& left, int& right) const {
        left = _visibility[0];
        right = _visibility[1];
    }
    void SetExtLineVisibility(int left, int right);
    int GetChamferRepType() const { return _chamferRepType; }
    void SetChamferRepType(int type) { _chamferRepType = type; }
    int GetMoveDimensionLine() const { return _moveDimensionLine; }
    void SetMoveDimensionLine(int move) { _moveDimensionLine = move; }

    // Legacy curve of a curvilinear length: count doubles of curve data, three doubles of information, and a
    // flag (not 0 when a curve is given).
    void SetInfoLgcCurve(const double* data, int count, const double information[3]);
    void GetInfoLgcCurve(const double*& data, const double*& information, int& flag) const;
    // The number of doubles of curve data.
    int GetInfoLgcCurveCount() const { return static_cast<int>(_curve.size()); }

    // The legacy description blocks, copied out.
    void GetLgcDescriptions(LgcDimActions& actions, LgcDimHead& head, LgcDimSel& sel, LgcDimVal& val, LgcDimGeo& geo,
                            LgcDimVisu& visu) const;
    // The six blocks at once.
    KyrLgcDimBlocks GetLgcBlocks() const { return _blocks; }
    // Direct access for the legacy fields without accessors of their own (mode, symmetry, side ...).
    KyrLgcDimBlocks& LgcBlocks() { return _blocks; }
    const KyrLgcDimBlocks& LgcBlocks() const { return _blocks; }
    void SetLgcHeadWord(int k, int value) { KyrLgcWord(_blocks.head.words, k) = value; }
    void SetLgcSelWord(int k, int value) { KyrLgcWord(_blocks.sel.words, k) = value; }
    void SetLgcValWord(int k, int value) { KyrLgcWord(_blocks.val.words, k) = value; }
    // The value text's origin and height in the value block.
    void SetLgcValuePosition(const KyrMathPoint2D& position);

    // The configuration the description follows: the host's default until one is given.
    const KyrAnnConfiguration& GetConfiguration() const {
        return _configuration ? *_configuration : KyrAnnConfiguration::Default;
    }
    void SetConfiguration(const KyrAnnConfiguration& configuration) { _configuration = configuration; }

    // The further integer handed to the legacy library with the blocks.
    int lgcFurther = 0;

private:
    void WriteText();
    int _mode = 20;
    double _value[2] = {0.0, 0.0};
    KyrUnicodeString _string;
    KyrMathPoint2D _points[7];
    KyrMathPoint2D _oldPoints[7];
    int _representation = 0;
    int _visibility[2] = {1, 1};
    int _chamferRepType = 0;
    int _moveDimensionLine = 0;
    std::vector<double> _curve;
    double _curveInfo[3] = {0.0, 0.0, 0.0};
    int _curveFlag = 0;
    KyrLgcDimBlocks _blocks;
    std::optional<KyrAnnConfiguration> _configuration;

public:
    // Symmetry: 0 none, 2 a symmetric dimension (what the legacy element makes of it is the host's).
    int GetSymmetry() const { return _symmetry; }
    void SetSymmetry(int symmetry) { _symmetry = symmetry; }
    // Cumulation code of a cumulated dimension, 0 when not cumulated.
    int GetCumulation() const { return _cumulation; }
    void SetCumulation(int cumulation) { _cumulation = cumulation; }
    // 1 when a diameter is drawn with one symbol.
    int GetOneSymbol() const { return _oneSymbol; }
    void SetOneSymbol(int flag) { _oneSymbol = flag; }
    // Angle flag of an angle dimension: 1 until a sector that needs none clears it.
    int GetAngleFlag() const { return _angleFlag; }
    void SetAngleFlag(int flag) { _angleFlag = flag; }
    // The first six old points from twelve doubles (x then y of each); the seventh is left as it is.
    void SetOldPoints(const double coordinates[12]);
    // The string value when the description holds one: 0 with the text, 1 (text emptied) when it holds none.
    int GetStringValue(KyrUnicodeString& text) const;
    // Moves the dimension line (points 1 to 3) across itself so that it passes through the position; a
    // dimension line of coincident ends is translated onto the position. The extension-line points stay.
    void MoveDimensionLine(const KyrMathPoint2D& position);
    // Prints the type, value, text and the seven points on the host's trace channel "AnnDescription".
    void Dump() const;

private:
    int _symmetry = 0;
    int _cumulation = 0;
    int _oneSymbol = 0;
    int _angleFlag = 1;

public:
    // The sector indicator of an angle: 1 unless an angle analyser set it to 0 (its sectors 1, 3, 4 and 6, whose
    // lines it exchanged).
    int GetSectorIndicator() const { return _sectorIndicator; }
    void SetSectorIndicator(int indicator) { _sectorIndicator = indicator; }

    // The order of the dimension's elements: 1 when its first extension line stands on its first element (as
    // made), any other value when the lines stand on them the other way round.
    int GetElementOrder() const { return _elementOrder; }
    void SetElementOrder(int order) { _elementOrder = order; }

private:
    int _sectorIndicator = 1;
    int _elementOrder = 1;

public:
    // Half-dimension mode: 2 when the dimension is drawn as a half dimension, 0 until set.
    int GetHalfDimMode() const { return _halfDimMode; }
    void SetHalfDimMode(int mode) { _halfDimMode = mode; }
    // Kind of the dimension line: 2 a half dimension, 3 a cumulated dimension, 0 until set.
    int GetDimLineKind() const { return _dimLineKind; }
    void SetDimLineKind(int kind) { _dimLineKind = kind; }

private:
    int _halfDimMode = 0;
    int _dimLineKind = 0;
};
