// The legacy drafting library's drawing routines: how the legacy element opened for drawing (v2sco1 .. v2sco4)
// is drawn, sub-element by sub-element. Sub-elements are numbered from 1 per element type: 1 text, 2 curve,
// 3 polygon, 4 filled area, 5 contour. A sub-element is a list of components, each a polyline (kind 1: x, y
// pairs), a circular arc (kind 2: centre x, centre y, radius, start and end angle in radians) or a curve to
// discretise (kind 4: three leading values, then x, y pairs). Every argument is passed by pointer; each call is
// journalled. What an element draws is scripted per element (KyrLgcDrawState), else derived from a dimension
// or text element's content (Host/README.md).
#pragma once
#include "KyrUnicodeString.h"

// Opens the element for drawing; the code-visu output receives the element's display code. For a dimension system
// ("Kyr_98_3") the word receives the word of its sub-elements and the count their declared number; otherwise the
// other words are passed on unchanged.
void v2sco1(int* element, int* word, int* codeVisu, int* flag1, int* count, int* flag2);
// Closes the drawn element.
void v2sco4();

// Number of sub-elements of one type in the drawn element.
void tcvcod(int* type, int* count);
// Number of components of sub-element (type, index); 0 for a sub-element that does not exist.
void tcvcoh(int* type, int* index, int* count);
// Kind and number of values of one component; 0 and 0 for a component that does not exist.
void tcvcog(int* type, int* index, int* component, int* kind, int* count);
// The values of one component: in, the capacity of values (the count tcvcog gave); at most that many are
// written. Out, the component's own number of values, which a script may make larger than the capacity.
void tcvcoi(int* type, int* index, int* component, double* values, int* count);
// Curve flag of a sub-element (1: a curve drawn as a clipped line).
void tcvcoe(int* type, int* index, int* curveFlag);
// Filled and contour flags of a sub-element; a script may leave the caller's values.
void tcvcov(int* type, int* index, int* filled, int* contour);
// Graphic attributes of a sub-element: line width in millimetres, line-type number, a further word, two one-bit
// flags (the second the do-not-draw mark) and the legacy colour number.
void tcvcob(int* type, int* index, float* width, int* lineType, int* word, int* flag1, int* flag2, int* colour);
// Discretises a curve given by count values (data; curve points at its fourth value): mode 1 answers the number
// of points, mode 2 also writes them (x, y pairs, at most the number of points given in) into out.
// Stand-in rule: the curve runs through the x, y pairs from the fourth value on; each span between two of
// them gives precision equal steps.
void tcvcos(int* mode, const double* curve, const double* data, int* precision, int* count, int* points, float* out);
// Text k of the drawn element: position, height, three integer attributes, an integer attribute, text angle
// in degrees, two real attributes and the character angle. Nothing is written for a text that does not exist.
// The call is journalled with its inputs: the text and the four integers, then the seven reals.
void tcvcoz(int* text, float position[2], float* height, int* attribute1, int* attribute2, int* attribute3,
            int* attribute4, float* angle, float* real1, float* real2, float* characterAngle);
// The four corners of the drawn element's legacy box as tcvgen gives a visualised element's (lower left, lower
// right, upper right, upper left; x, y pairs); the scripted corners when the drawing has them, zeros when no
// element is open.
void tcveli(double points[8]);
// Anchor point of the value on the dimension line of the drawn element.
void tcvacc(double point[2]);
// The current view axis: a found flag and six floats; not found unless a script gives one.
void tcvcow(int* found, float axis[6]);
// The eleven integer parameters of the current roughness symbol.
void tcbgre(int values[11]);

// The display code of an element (its code-visu).
int lecivi(int* element);
// Whether a display code is visible: 1 visible, 0 not.
int velcli(int* codeVisu);
// A thickness of the current legacy model (millimetres): 0 when the model has it, 1 otherwise (no current
// model, index outside its table).
int GetThickness(int* index, double* width);
// The index of the first visible thickness of the current legacy model: 0 on success, 1 without a model.
int GetFirstVisibleThickness(int* index);
// A legacy colour number to red, green, blue from a fixed palette (numbers 2 to 256); any other number leaves
// the three outputs untouched.
void ColorLgcToRGB(int* colour, int* red, int* green, int* blue);

// Text k of the drawn element: its legacy font name (at most fontSize - 1 characters, then a terminator), its
// length in bytes and its bytes (at most bytesSize of them, not terminated). The length is the text's own,
// which a script may make larger than the bytes written. Nothing is written for a text that does not exist.
void tcvcof(int* text, char* fontName, int* length, char* bytes, int fontSize, int bytesSize);
// The text block of the drawn element: its four corners (x, y) in order around the block, into frame.
void tcvcop(float frame[8]);

// The current font name of a legacy font name (at most nameSize characters, blank padded): the legacy stroke
// fonts "SSS1" to "SSS4", "SYM1" and "SYM2" give their ".font"; the symbol fonts "QMFT" and "QMIS" give
// "SYM1.font" and "SYM2.font"; a name that is itself a font of the host font table (an outline family such as
// "Helio") gives that font; any other name the default font "SSS1.font".
void FindPolice(const char* legacyName, KyrUnicodeString* currentName, int nameSize);
// The host's reading of a legacy symbol text (count bytes) in the legacy font of that name: a small table of
// symbols (0xEF the all-around sign U+25CB, 0xF5 the diameter sign U+2300); every other byte keeps its code.
KyrUnicodeString SymbolToString(const char* legacyFontName, const unsigned char* bytes, int count);
