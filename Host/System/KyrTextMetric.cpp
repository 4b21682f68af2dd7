/*
 * Counts the lines of a text and the characters of its widest line in one pass.
 */
#include "KyrTextMetric.h"

void KyrTextLineSpans(const std::string& text, int& lines, int& widest) {
    lines = 1;
    widest = 0;
    int current = 0;
    // Runs one step past the last byte so that the final line is measured too: "ab\nc" gives 2
    // lines and widest 2, an empty text 1 line and widest 0.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '\n') {
            widest = current > widest ? current : widest;
            current = 0;
            if (at < text.size()) ++lines;
            continue;
        }
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++current;
    }
}
