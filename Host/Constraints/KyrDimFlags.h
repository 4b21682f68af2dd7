// What a dimension solution is asked to compute: a sum of the solution's M_ flags.
#pragma once

class KyrDimFlags {
public:
    void SetFlags(int flags) { _flags = flags; }
    int GetFlags() const { return _flags; }
    // Whether every flag of the sum given is set.
    bool Has(int flags) const { return (_flags & flags) == flags; }

private:
    int _flags = 0;
};
