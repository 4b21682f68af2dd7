// The options of the VRML 1 and VRML 2 exports, as the makers see them. Each keeps a journal, in order, of the
// colours set and of the primitives the host's own makers wrote, so that what an export would hold can be read.
#pragma once
#include <string>
#include <vector>

#include "KyrGraphicAttributeSet.h"

// One entry of an export's journal: a colour set ("SetColor", with its arguments) or a primitive written
// ("Write", with the class name of the primitive and the primitive itself).
struct KyrVrmlJournalEntry {
    std::string call;
    std::string className;
    const void* object = nullptr;
    unsigned mode = 0;
    int flag = 0;
    KyrGraphicAttributeSet set;
    int last = 0;
};

class KyrVrmlExportJournal {
public:
    const std::vector<KyrVrmlJournalEntry>& Journal() const { return _journal; }
    // Records a primitive written by a maker.
    void RecordWrite(const char* className, const void* object);

protected:
    std::vector<KyrVrmlJournalEntry> _journal;
};

class KyrVrmlOptions : public KyrVrmlExportJournal {
public:
    // The colour of what follows: the colour mode byte, the flag, the attribute set and a last argument.
    void SetColor(unsigned char mode, int flag, const KyrGraphicAttributeSet& set, int last);
};

class Kyr4x4Matrix;
class KyrGraphicPrimitive;
class KyrRep;

// The VRML 2 export also writes its text: "#VRML V2.0 utf8", then the nodes the makers open and the shapes the
// host's primitive makers write. A group node opened with a matrix is a Transform (its translation, rotation,
// scale and scaleOrientation decomposed from the 2D affine map of the matrix's first two axes and origin), one
// without a Group; each shape carries, as its Material, the colour set last (while the inheritance mode is on,
// colours set are journalled and the colour stays the one set before).
class KyrVrml2Options : public KyrVrmlExportJournal {
public:
    KyrVrml2Options();
    ~KyrVrml2Options();
    KyrVrml2Options(const KyrVrml2Options&) = delete;
    KyrVrml2Options& operator=(const KyrVrml2Options&) = delete;

    // The colour of what follows, from the attribute set.
    void SetColor(const KyrGraphicAttributeSet& set);
    // The colour of what follows, from the attribute set, with the colour mode byte and the flag the maker read.
    void SetColor(unsigned char mode, int flag, const KyrGraphicAttributeSet& set);

    // Opens a group node around what follows: 1, or 0 when refused (nothing written). The options take the
    // matrix (null for none) and delete it, refused or not.
    int OpenGroupNode(Kyr4x4Matrix* matrix, KyrRep* rep);
    // Closes the node opened last; with none open it does nothing.
    void CloseGroupNode();
    // Test hook: the nth OpenGroupNode from now (1 the next one) is refused; 0 refuses none.
    void RefuseGroupNode(int nth);

    int GetInheritanceMode() const { return _inheritance; }
    void SetInheritanceMode(int mode);
    int GetEditMode() const { return _editMode; }
    void SetEditMode(int mode);

    // Writes the shape of a host primitive (lines and polygons by their points, arcs by 33 points along them,
    // texts by their string and height) in the current colour, and journals it.
    void WritePrimitive(const char* className, const KyrGraphicPrimitive* primitive);

    // The text written so far, and the nodes open in it.
    const std::string& Text() const { return _text; }
    int GetOpenNodeCount() const { return _open; }

private:
    void Line(const std::string& line);
    void WriteShape(const std::string& geometry);
    std::string _text;
    int _open = 0;
    int _refuse = 0;
    int _inheritance = 0;
    int _editMode = 0;
    KyrGraphicAttributeSet _color;
};
