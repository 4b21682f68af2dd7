// The base of an application's extension found on a dimension math (KyrDimMath::GetMathExtension hands a copy
// the caller deletes).
#pragma once
#include <cstring>

class KyrDimMathExt {
public:
    virtual ~KyrDimMathExt() = default;
    // Sets a null target to a new copy of this extension; a target already set is left alone.
    virtual void Copy(KyrDimMathExt*& target) const = 0;
    virtual const char* IsA() const { return "KyrDimMathExt"; }
    virtual int IsAKindOf(const char* name) const { return name && std::strcmp(name, "KyrDimMathExt") == 0; }
};
