// A copy-and-paste format: the kind of container objects are extracted from or pasted into. Formats made by Get
// live to the end of the process, so callers may keep them; a format a caller makes itself is registered while
// it lives.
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

    // The registered format of that name (one made by Get, or one made by a caller and still alive; the first
    // made when there are several); null when none is, or for a null name.
    static const KyrFormat* GetRegisteredFormat(const char* name);

    explicit KyrFormat(const char* name);
    ~KyrFormat();
    KyrFormat(const KyrFormat&) = delete;
    KyrFormat& operator=(const KyrFormat&) = delete;

private:
    std::string _name;
};

typedef KyrListVal<const KyrFormat*> KyrListValKyrFormat;
