/*
 * Turns a failed check into one line of text, sends it to the system log and adds a record of it
 * to the check journal. In the development stage the text also goes to standard output, and is
 * logged by KyrSysLogAbend instead of KyrSysLogError.
 */
#include "KyrInternalCheck.h"

#include <cstdio>

#include "KyrCheckJournal.h"
#include "KyrSysLog.h"

size_t KyrFormatInternalCheck(char* buffer, size_t capacity, const char* kind, const char* detail,
                              const char* source, int line) {
    if (!buffer || capacity == 0) return 0;
    if (capacity > KyrInternalCheckMaxLength + 1) capacity = KyrInternalCheckMaxLength + 1;
    int written = std::snprintf(buffer, capacity, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                                kind ? kind : "", detail ? detail : "", source ? source : "", line);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // snprintf answers the length the full text would need, so a cut text is counted by what fits:
    // 60 characters into a capacity of 10 give 9.
    return static_cast<size_t>(written) < capacity ? static_cast<size_t>(written) : capacity - 1;
}

void KyrReportInternalCheck(const char* kind, const char* detail, const char* source, int line) {
    char text[KyrInternalCheckMaxLength + 1];
    KyrFormatInternalCheck(text, sizeof text, kind, detail, source, line);
    if (KyrDevelopmentStage()) {
        KyrSysPrintStandardOutput(text);
        KyrSysLogAbend(text);
    } else {
        KyrSysLogError(text);
    }
    KyrCheckRecord record;
    record.kind = kind ? kind : "";
    record.detail = detail ? detail : "";
    record.source = source ? source : "";
    record.line = line;
    record.text = text;
    KyrCheckJournalAdd(record);
}
