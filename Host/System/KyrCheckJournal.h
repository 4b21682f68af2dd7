// The session's journal of internal-check reports, which the library's check helper fills so that tests can
// assert on the kind, detail and source of each report.
#pragma once
#include <string>
#include <vector>

struct KyrCheckRecord {
    std::string kind;
    std::string detail;
    std::string source;
    int line = 0;
    std::string text;
};

void KyrCheckJournalAdd(const KyrCheckRecord& record);
const std::vector<KyrCheckRecord>& KyrCheckJournal();
void KyrCheckJournalClear();
