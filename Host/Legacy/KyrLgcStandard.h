// The legacy standard of a legacy model: its name, its parameters by 8-character keyword (kind-2 parameters
// also by code), each value kept as bytes with its origin (1 from the standard, 2 written), the
// character descriptions (fonts) that elements name by number ("LFOGRA", "LDSCAR"), and its numerical-display
// and tolerance description records.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "KyrLgcStandardDescriptions.h"

struct KyrLgcStdValue {
    int elementType = 4;  // 4 integer, 8 real, 18 text of 8, 26 text of 16
    int count = 1;
    std::vector<unsigned char> bytes;
    unsigned char origin = 1;
};

// A character description (character graphism): its 16-character name, its 8-character legacy font name and
// its settings, in the order tcucsg takes and tculsg answers them.
struct KyrLgcCharDescription {
    std::string name;
    std::string font;
    double height = 3.5;
    double width = 0.0;
    double slant = 0.0;
    double spacing = 0.0;
    double ratio = 1.0;
    int kind = 1;
    double alternative = 1.0;  // the alternative ratio
    int code = 1;              // the ratio selector: 2 takes the alternative ratio
    char marks[2] = {' ', ' '};
};

struct KyrLgcStandard {
    bool initialised = false;
    std::string name;                                  // 16 characters, blank padded
    std::map<std::string, KyrLgcStdValue> parameters;  // by keyword, blank padded to 8
    std::map<int, std::string> keywordOfCode;
    std::map<int, KyrLgcCharDescription> characters;  // by number, from 1
    std::vector<KyrLgcNumDispRecord> numDisplays;      // in the order of their creation
    std::vector<KyrLgcTolerRecord> tolerances;

    KyrLgcStdValue* Find(const std::string& keyword);
    KyrLgcStdValue* FindByCode(int code);
    // Writes a value (origin 2 unless given).
    void Set(const std::string& keyword, int elementType, int count, const void* bytes, size_t size,
             unsigned char origin = 2);
};
