// Switches of the host's dimension generation, per session (all off when a session opens).
#pragma once

class KyrNewDimActivation {
public:
    // On when the drawings of the session have no legacy annotation container to treat.
    static bool NoLgcContCreation();
    static void SetNoLgcContCreation(bool on);
    // On (not 0) when the session creates dimensions of the new generation (their connections as dimensional data
    // sets); the value 3 also keeps the older road beside it.
    static int IsNewDimActivated();
    static void SetNewDimActivated(bool on);
    // The activation's own value (0 off, any other value on).
    static void SetNewDimActivation(int value);
    // The second switch of the new generation (0 off, any other value on).
    static int Slope();
    static void SetSlope(int value);
};
