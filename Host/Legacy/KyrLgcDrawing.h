// What the drawing routines (KyrLgcDrawRoutines.h) answer: the drawing of a legacy element, scripted by a test
// per element or derived from a dimension or text element's content, and the per-session drawing state.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KyrHostSession.h"

#include "KyrLgcElement.h"

// The legacy box of an element (its text's for a dimension) in view coordinates, as gygenc answers it:
// lower left, lower right, upper right, upper left.
void KyrLgcElementBox(const KyrLgcElement& element, KyrLgcPoint corners[4]);

// One component of a sub-element.
struct KyrLgcDrawnComponent {
    int kind = 1;                // 1 polyline, 2 circular arc, 4 curve to discretise, any other kind as given
    std::vector<double> values;  // polyline: x, y pairs; arc: centre x, centre y, radius, start, end (radians)
    int count = -1;              // what tcvcog answers; -1: the number of values
    int written = -1;            // what tcvcoi writes back; -1: the number of values
    int Count() const { return count >= 0 ? count : static_cast<int>(values.size()); }
    int Written() const { return written >= 0 ? written : static_cast<int>(values.size()); }
};

// One sub-element of type 2 to 5.
struct KyrLgcDrawnSub {
    int id = 0;                 // tcvcoj; 0: the default id of its type and index
    int curveFlag = 1;          // tcvcoe
    bool flagsAnswered = true;  // false: tcvcov leaves the caller's values
    int filled = 0;             // tcvcov
    int contour = 1;
    // tcvcob
    float width = 0.35f;
    int lineType = 1;
    int word = 0;
    int flag1 = 0;
    int flag2 = 0;
    int colour = 1;
    std::vector<KyrLgcDrawnComponent> components;
};

// One text (type 1).
struct KyrLgcDrawnText {
    int id = 0;  // tcvcoj; 0: the default id
    float position[2] = {0.0f, 0.0f};
    float height = 3.5f;
    int attributes[4] = {0, 0, 0, 0};
    float angle = 0.0f;  // degrees
    float reals[2] = {0.0f, 0.0f};
    float characterAngle = 0.0f;
    // tcvcob of the text
    float width = 0.35f;
    int lineType = 1;
    int colour = 1;
    // tcvcof: the legacy font name (8 characters, blank padded), the bytes of the text and the length answered
    // (-1: the number of bytes; a script may answer more than it writes).
    std::string font = "SSS1    ";
    std::string bytes;
    int length = -1;
    int Length() const { return length >= 0 ? length : static_cast<int>(bytes.size()); }
};

struct KyrLgcDrawing {
    std::vector<KyrLgcDrawnText> texts;
    std::vector<KyrLgcDrawnSub> subs[6];  // by element type 2 to 5 (entries 0, 1 unused)
    bool hasViewAxis = false;             // tcvcow
    float viewAxis[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    double anchor[2] = {0.0, 0.0};                          // tcvacc
    int roughness[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // tcbgre
    int codeVisu = 1;                                       // lecivi, and v2sco1's code-visu
    float textBlock[8] = {0, 0, 0, 0, 0, 0, 0, 0};          // tcvcop: the corners of the text block
    // tcveli: the box corners scripted for the drawing; without them the open element's legacy box.
    bool hasBox = false;
    KyrLgcPoint box[4]{};

    // The sub-element (type, index from 1), or null.
    const KyrLgcDrawnSub* Sub(int type, int index) const;
    const KyrLgcDrawnText* Text(int index) const;
    // Appends a sub-element of a type 2 to 5 and answers it.
    KyrLgcDrawnSub& Add(int type);

    // The drawing a dimension element's content gives (Host/README.md, "the drawn element").
    static KyrLgcDrawing OfDimension(const KyrLgcElement& dimension);
    // The drawing a text element's content gives: its one text in its legacy box.
    static KyrLgcDrawing OfText(const KyrLgcElement& text);
};

struct KyrLgcDrawState : KyrSessionState {
    static KyrLgcDrawState& Get() { return KyrHostSession::State<KyrLgcDrawState>(); }

    // Scripted drawings by (model number, element number).
    std::map<std::pair<int, int>, KyrLgcDrawing> scripted;
    // The drawn element (v2sco1), 0 when none, and its drawing.
    int open = 0;
    KyrLgcDrawing current;

    // Legacy thickness tables by model number (millimetres, index 1 first); a model without one has the
    // display's 63 thicknesses. First visible thickness by model number (default 2).
    std::map<int, std::vector<double>> thicknesses;
    std::map<int, int> firstVisible;
    // Display codes velcli answers 0 for.
    std::set<int> hiddenCodes;
    // Test switch: the drawing or graphic routine of that name (KyrLgcDrawRoutines.h, KyrLgcGraphicRoutines.h)
    // raises a host error at its raiseAt-th call from now on (1 the next), once; empty or 0 for none.
    std::string raiseIn;
    int raiseAt = 0;
    // The script of an element of the current legacy model (made empty on first use).
    KyrLgcDrawing& Script(int element);
    // Makes a drawing the drawn one without any element (tests of the routines' readers).
    void Draw(const KyrLgcDrawing& drawing, int element = 0) {
        current = drawing;
        open = element;
    }
};
