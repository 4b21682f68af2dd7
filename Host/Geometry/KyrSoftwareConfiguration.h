// The software level under which the geometric operators run. Made by the caller, released after use; the
// operators here behave the same at every level.
#pragma once

class KyrSoftwareConfiguration {
public:
    KyrSoftwareConfiguration() = default;
    KyrSoftwareConfiguration(const KyrSoftwareConfiguration&) = delete;
    KyrSoftwareConfiguration& operator=(const KyrSoftwareConfiguration&) = delete;
    // Gives the caller's reference back: the configuration is destroyed.
    void Release() { delete this; }

private:
    ~KyrSoftwareConfiguration() = default;
};
