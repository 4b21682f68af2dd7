// The fixed text metric the stand-in measures texts by: each character advances 0.6 x height, a line is one
// height, "\n" starts a new line.
#pragma once
#include <string>

// The lines of a text and the characters of its widest line: every byte that is not a UTF-8 continuation byte
// is a character.
void KyrTextLineSpans(const std::string& text, int& lines, int& widest);
