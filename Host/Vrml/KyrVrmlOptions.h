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

class KyrVrml2Options : public KyrVrmlExportJournal {
public:
    // The colour of what follows, from the attribute set.
    void SetColor(const KyrGraphicAttributeSet& set);
};
