#include "KyrVrmlOptions.h"

void KyrVrmlExportJournal::RecordWrite(const char* className, const void* object) {
    KyrVrmlJournalEntry entry;
    entry.call = "Write";
    entry.className = className ? className : "";
    entry.object = object;
    _journal.push_back(entry);
}

void KyrVrmlOptions::SetColor(unsigned char mode, int flag, const KyrGraphicAttributeSet& set, int last) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetColor";
    entry.mode = mode;
    entry.flag = flag;
    entry.set = set;
    entry.last = last;
    _journal.push_back(entry);
}

void KyrVrml2Options::SetColor(const KyrGraphicAttributeSet& set) {
    KyrVrmlJournalEntry entry;
    entry.call = "SetColor";
    entry.set = set;
    _journal.push_back(entry);
}
