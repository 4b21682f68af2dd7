// A copy-and-paste format: the kind of container objects are extracted from or pasted into. Formats are made
// once per process by name, so callers may keep them.
#pragma once
#include <string>

#include "KyrLists.h"

class KyrFormat {
public:
    // The process-wide format of that name (made on first use); null for a null or empty name.
    static const KyrFormat* Get(const char* name);

    const char* Name() const { return _name.c_str(); }
    // Non-zero when this is the named format.
    int Match(const char* name) const { return name && _name == name ? 1 : 0; }

    explicit KyrFormat(const char* name) : _name(name) {}

private:
    std::string _name;
};

typedef KyrListVal<const KyrFormat*> KyrListValKyrFormat;
