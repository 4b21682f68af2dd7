// The base of an application's extension of a dimension context: the constraint modeler keeps a copy of what an
// application attaches and tells extensions apart by class name.
#pragma once
#include <cstring>

class KyrDimContextExt {
public:
    virtual ~KyrDimContextExt() = default;
    // Sets a null target to a new copy of this extension; a target already set is left alone.
    virtual void Copy(KyrDimContextExt*& target) const = 0;
    virtual const char* IsA() const { return "KyrDimContextExt"; }
    virtual int IsAKindOf(const char* name) const { return name && std::strcmp(name, "KyrDimContextExt") == 0; }
};
