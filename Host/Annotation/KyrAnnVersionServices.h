// Annotation version numbers: the version the annotation modeler stamped on an annotation, and the version of
// the current configuration.
#pragma once
#include "KyrSmartPtr.h"

// An annotation configuration: the annotation data version an algorithm follows, with its scale code and whether
// dimensions of value zero are admitted. A change number is effective when the version has reached it, unless the
// session forces it on or off (for every configuration).
class KyrAnnConfiguration {
public:
    // The second argument is kept for the host's signature; it selects nothing here.
    KyrAnnConfiguration(int version, int reserved, double scale, int nullDimension);

    int GetVersion() const { return _version; }
    double GetScale() const { return _scale; }
    int IsNullDimAvailable() const { return _nullDimension ? 1 : 0; }
    // 1 when the change number applies to data of this configuration's version, else 0.
    int IsEffective(int change) const;
    // Sets the scale the configuration's lengths are ranged by (a build gives its view's scale).
    void SetRange(double scale) { _scale = scale; }

    // Forces a change number on (1) or off (0) for every configuration of the session; Unforce goes back to the
    // version comparison.
    static void ForceEffective(int change, int on);
    static void Unforce(int change);
    // The forcing of a change number: -1 when none, else 0 or 1.
    static int GetForcing(int change);

    // The annotation version new annotations get: 64240 unless a test sets another (per session).
    static int GetCurrentAnnVersion();
    static void SetCurrentAnnVersion(int version);

    // The host's default configuration: the current version at load (64240), scale 1, no null dimensions.
    static const KyrAnnConfiguration Default;
    // The same admitting dimensions of value zero.
    static const KyrAnnConfiguration ZeroValueDefault;

    // The tolerance of a kind (tk) the annotation geometry measures with under this configuration: the drafting
    // tolerance of that kind (KyrDibTolerances) unless set for this configuration (and its copies).
    double GetTolerance(int kind) const;
    void SetTolerance(int kind, double value);

private:
    int _version;
    double _scale;
    int _nullDimension;
    // Tolerances of kinds 0 to 4 set for this configuration; negative when not set.
    double _tolerances[5] = {-1.0, -1.0, -1.0, -1.0, -1.0};
};

class KyrDrwAnnotVersioningToolbox {
public:
    // Stamps the version on the object (per session, for as long as it lives); E_INVALIDARG for null.
    static HRESULT SetVersionNumber(KyrBaseUnknown* object, int version);
};

class KyrAnnVersionServices {
public:
    // The version stamped on the object: S_OK, else E_FAIL with 0 (also for null).
    static HRESULT GetVersionNumber(KyrBaseUnknown* object, int& version);
};
