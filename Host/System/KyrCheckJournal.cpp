/*
 * Appends check reports to a per-session list in order of arrival.
 */
#include "KyrCheckJournal.h"

#include "KyrHostSession.h"

namespace {
struct CheckState : KyrSessionState {
    std::vector<KyrCheckRecord> records;
};
}  // namespace

void KyrCheckJournalAdd(const KyrCheckRecord& record) { KyrHostSession::State<CheckState>().records.push_back(record); }
// The reference is to the live list, so later additions and clearing show through it.
const std::vector<KyrCheckRecord>& KyrCheckJournal() { return KyrHostSession::State<CheckState>().records; }
void KyrCheckJournalClear() { KyrHostSession::State<CheckState>().records.clear(); }
