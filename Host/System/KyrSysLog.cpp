/*
 * Keeps error records, printed text and the development stage in one session state, which the free
 * functions read and change. Null texts are logged as empty ones. The fatal check stands apart: it
 * leaves the state alone and throws.
 */
#include "KyrSysLog.h"

#include <cstdio>

#include "KyrHostSession.h"

namespace {
struct LogState : KyrSessionState {
    std::vector<KyrLogRecord> records;
    std::string out;
    int developmentStage = 0;
};
LogState& Log() { return KyrHostSession::State<LogState>(); }
}  // namespace

void KyrSysLogError(const char* text) { Log().records.push_back({KyrLogRecord::Error, text ? text : ""}); }
void KyrSysLogAbend(const char* text) { Log().records.push_back({KyrLogRecord::Abend, text ? text : ""}); }
int KyrDevelopmentStage() { return Log().developmentStage; }
void KyrSetDevelopmentStage(int on) { Log().developmentStage = on ? 1 : 0; }

void KyrFatalError(const char* expression, const char* file, int line) {
    KyrFatalErrorRaised raised;
    raised.expression = expression ? expression : "";
    raised.file = file ? file : "";
    raised.line = line;
    raised.text = "AssertionFailed:" + raised.expression + " " + raised.file + " " + std::to_string(line);
    throw raised;
}

// This is the live list, not a copy: later logging adds to it and KyrSysLogClear empties it.
const std::vector<KyrLogRecord>& KyrSysLogRecords() { return Log().records; }
void KyrSysLogClear() { Log().records.clear(); }
const std::string& KyrSysStandardOutput() { return Log().out; }
void KyrSysPrintStandardOutput(const char* text) {
    if (!text) return;
    Log().out += text;
    std::fputs(text, stdout);
}
