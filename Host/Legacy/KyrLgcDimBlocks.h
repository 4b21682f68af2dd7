// The legacy description blocks of a dimension: what a dimension description hands the legacy library so
// that tczcot can create a dimension element, and what tcgmlc and tczrdi exchange afterwards. Words and points
// are numbered from 1 as the legacy library numbers them: word k is words[k - 1], point k is
// (points[2k - 2], points[2k - 1]).
#pragma once
#include <cstdint>

constexpr int KyrLgcBlockWords = 16;
constexpr int KyrLgcBlockReals = 8;
constexpr int KyrLgcGeoPoints = 9;
constexpr int KyrLgcValueTextSize = 133;  // 132 bytes of UTF-8 and a terminator

// Head block.
enum KyrLgcHeadWord {
    KyrLgcHeadType = 1,           // dimension type of the description
    KyrLgcHeadMode = 2,           // 0 plain, 1 cumulated, 2 symmetric
    KyrLgcHeadSymmetry = 3,       // 2 for a symmetric (half) dimension
    KyrLgcHeadChamferFormat = 4,  // 1 to 4
    KyrLgcHeadSide = 5,           // overrun side of the dimension line
    KyrLgcHeadCurve = 6,          // 1 a straight support, 3 a curve given by the curve information
    KyrLgcHeadForeshortened = 7,  // 2 for a foreshortened dimension line
    KyrLgcHeadLineKind = 8,       // 1 straight dimension line, 2 an arc centred on point 3
    KyrLgcHeadKind = 9,           // element kind, answered by tcglty as its fourth output
    KyrLgcHeadSubKind = 10,       // element sub-kind, tcglty's fifth output
    KyrLgcHeadSideCount = 11      // sides answered by tcglgg (0 or less: 2)
};

// Selection block.
enum KyrLgcSelWord {
    KyrLgcSelLineCount = 1,   // number of extension lines, 1 or 2 ("LNBLAT")
    KyrLgcSelFirstLine = 2,   // number of the first extension line ("LDRNUM" 1)
    KyrLgcSelSecondLine = 3,  // number of the second extension line ("LDRNUM" 2)
    KyrLgcSelFirstFlag = 4,   // selection flag of side 1 ("LDRSEL" 1)
    KyrLgcSelSecondFlag = 5,  // selection flag of side 2 ("LDRSEL" 2)
    KyrLgcSelLeftVisu = 6,    // 1 drawn, 2 not drawn
    KyrLgcSelRightVisu = 7
};

// Value block: integer words, reals, the value position and its text.
enum KyrLgcValWord {
    KyrLgcValCount = 1,         // number of values ("LNBVAL")
    KyrLgcValFormat = 2,        // format number of each value ("LNMFOR")
    KyrLgcValFactor = 3,        // factor number of each value ("LNUFAC")
    KyrLgcValTextKind = 4,      // text kind of the value information
    KyrLgcValMode = 5,          // mode of the value information
    KyrLgcValSense = 6,         // 1 when the along offset counts positively
    KyrLgcValFont = 7,          // character description of each value ("LFOGRA")
    KyrLgcValAcrossAllowed = 8  // "LMODUA"
};
enum KyrLgcValReal {
    KyrLgcValValue = 1,  // first value ("LVALUE" 1)
    KyrLgcValAlong = 2,
    KyrLgcValAcross = 3,
    KyrLgcValTextHeight = 4,
    KyrLgcValValue2 = 5  // second value of a chamfer ("LVALUE" 2)
};

// Display block.
enum KyrLgcVisuWord {
    KyrLgcVisuScaled = 1,   // 1 when the element follows the visualisation scale (tcglgk)
    KyrLgcVisuSymbol1 = 2,  // symbol at the first end of the dimension line
    KyrLgcVisuSymbol2 = 3,  // symbol at the second end
    KyrLgcVisuTextFont = 4  // character description of the texts ("LDSCAR")
};

struct LgcDimActions {
    int32_t words[KyrLgcBlockWords];
};
struct LgcDimHead {
    int32_t words[KyrLgcBlockWords];
};
struct LgcDimSel {
    int32_t words[KyrLgcBlockWords];
};
struct LgcDimVal {
    int32_t words[KyrLgcBlockWords];
    double reals[KyrLgcBlockReals];
    double position[2];  // origin of the value text
    char text[KyrLgcValueTextSize];
};
// Points 1 to 7 are the description's points (1, 2 the dimension line, 3 its third point or centre, 4, 5 the
// anchors of the extension lines, 6 the third extension-line point, 7 passed on); 8 and 9 the alternative
// starts of the extension lines.
struct LgcDimGeo {
    double points[2 * KyrLgcGeoPoints];
};
struct LgcDimVisu {
    int32_t words[KyrLgcBlockWords];
    double reals[KyrLgcBlockReals];
};

// The fourth area tczrdi fills: the geometry block, then, at byte 256, the element's extension-line word (0 unless
// set); 260 bytes in all. Its fifth area is two integers: the selection words 6 and 7 (left and right
// extension-line visibility).
struct LgcDimReadGeo {
    LgcDimGeo geo;
    unsigned char reserved[256 - sizeof(LgcDimGeo)];
    int32_t extLineWord;
};
static_assert(sizeof(LgcDimGeo) <= 256, "the geometry block fits before byte 256");
static_assert(sizeof(LgcDimReadGeo) >= 260, "the fourth area of tczrdi holds at least 260 bytes");

// The six blocks together, as a description keeps them.
struct KyrLgcDimBlocks {
    LgcDimActions actions{};
    LgcDimHead head{};
    LgcDimSel sel{};
    LgcDimVal val{};
    LgcDimGeo geo{};
    LgcDimVisu visu{};
};

inline int32_t& KyrLgcWord(int32_t* words, int k) {
    return words[k - 1];
}
inline int32_t KyrLgcWord(const int32_t* words, int k) {
    return words[k - 1];
}
