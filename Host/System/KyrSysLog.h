// Error logging, development stage and fatal checks, captured per session so tests can read them.
#pragma once
#include <string>
#include <vector>

#include "KyrTypes.h"

void KyrSysLogError(const char* text);
void KyrSysLogAbend(const char* text);
// True in a development stage; settable per session (off by default).
int KyrDevelopmentStage();
void KyrSetDevelopmentStage(int on);

// A fatal check: in this stand-in it throws KyrFatalErrorRaised ("AssertionFailed:", expression, file, line).
// It is not a host error, so no guard swallows it.
[[noreturn]] void KyrFatalError(const char* expression, const char* file, int line);

struct KyrFatalErrorRaised {
    std::string text;
    std::string expression;
    std::string file;
    int line = 0;
};

// What the session logged.
struct KyrLogRecord {
    enum Kind { Error, Abend } kind;
    std::string text;
};
const std::vector<KyrLogRecord>& KyrSysLogRecords();
void KyrSysLogClear();
// Text printed on standard output by the host's log routines in this session (also written to stdout).
const std::string& KyrSysStandardOutput();
void KyrSysPrintStandardOutput(const char* text);
