// Switches of the host's dimension generation, per session (all off when a session opens).
#pragma once

class KyrNewDimActivation {
public:
    // On when the drawings of the session have no legacy annotation container to treat.
    static bool NoLgcContCreation();
    static void SetNoLgcContCreation(bool on);
    // On when new dimensions are made by the host's annotation dimension generation.
    static bool IsNewDimActivated();
    static void SetNewDimActivated(bool on);
};
