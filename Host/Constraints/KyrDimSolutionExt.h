// The base of an application's extension of a dimension solution.
#pragma once

class KyrDimSolutionExt {
public:
    virtual ~KyrDimSolutionExt() = default;
    // Sets a null target to a new copy of this extension; a target already set is left alone.
    virtual void Copy(KyrDimSolutionExt*& target) const = 0;
};
