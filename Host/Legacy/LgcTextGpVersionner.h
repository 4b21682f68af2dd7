// Sets the version the legacy text-group routines work to for the life of the object, then puts the previous
// one back.
#pragma once

class LgcTextGpVersionner {
public:
    explicit LgcTextGpVersionner(int version);
    ~LgcTextGpVersionner();
    LgcTextGpVersionner(const LgcTextGpVersionner&) = delete;
    LgcTextGpVersionner& operator=(const LgcTextGpVersionner&) = delete;

    // The version in force in the session (0 when none was set).
    static int Current();
    // The same version, as the text builders ask it.
    static int GetLgcTextGpVersion() { return Current(); }

private:
    int _previous;
};
