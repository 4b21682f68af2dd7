// Fillet surfaces of the geometric modeler and the fillet services around them. A fillet surface rolls a ball
// between two supports: it may have a constant radius, is made from a definition (a generic fillet, whose radius
// may vary), and carries its profile, a circle of its radius. A legacy body's surface may be a connect (a legacy
// fillet) of a radius; a body's face may be the fillet special primitive (type 26, a variable fillet with its
// minimum and maximum radii).
#pragma once
#include "KyrSmartPtr.h"
#include "KyrSurParam.h"

class KyrSoftwareConfiguration;

// The limits of a surface: its low and high surface parameters.
struct KyrSurLimits {
    KyrSurParam low, high;
};

extern const KyrIID IID_KyrFilletSurface;

class KyrFilletSurface : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 with the radius for a fillet of constant radius; 0, radius untouched, otherwise.
    virtual int GetRadius(double& radius) = 0;
    // The definition the surface was made from: S_OK; E_FAIL, null, with none.
    virtual HRESULT GetDefinition(KyrBaseUnknown_var& definition) = 0;
    // The surface's limits. S_OK.
    virtual HRESULT GetLimits(KyrSurLimits& limits) = 0;
    // The fillet's profile, a circle of its radius (KyrCircle) when it has one: S_OK; E_FAIL, null, with none.
    virtual HRESULT GetProfile(KyrBaseUnknown_var& profile) = 0;
};
typedef KyrSmartPtr<KyrFilletSurface> KyrFilletSurface_var;

extern const KyrIID IID_KyrGenericFillet;

// The definition of a generic fillet: the radius varies between a minimum and a maximum.
class KyrGenericFillet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual double GetMinimumRadius() = 0;
    virtual double GetMaximumRadius() = 0;
};
typedef KyrSmartPtr<KyrGenericFillet> KyrGenericFillet_var;

// The radius operator of a generic fillet over the surface's limits.
class KyrGenericFilletRadius {
public:
    KyrGenericFilletRadius(KyrSoftwareConfiguration* configuration, KyrBaseUnknown* genericFillet,
                           const KyrSurLimits& limits);
    // The least radius within the limits and the diagnosis: 0 when computed, 1 for a definition that is no
    // generic fillet (radius then untouched). S_OK; E_FAIL with diagnosis 1.
    HRESULT GetRadiusMin(double& radius, int& diagnosis) const;

private:
    KyrGenericFillet_var _fillet;
};

// A special primitive of a body's face: its type (26 the variable fillet).
class KyrSolPrimitive {
public:
    KyrSolPrimitive(int type, double minimum, double maximum) : _type(type), _minimum(minimum), _maximum(maximum) {}
    int GetPrimitiveType() const { return _type; }
    double GetMinimum() const { return _minimum; }
    double GetMaximum() const { return _maximum; }

private:
    int _type;
    double _minimum, _maximum;
};

// The special primitive a face of the body is, made for the caller (who deletes it); null for a face that is none,
// or a body or face missing.
KyrSolPrimitive* KyrCreateSpecialPrimitives(KyrBaseUnknown* body, KyrBaseUnknown* face);

class KyrSolPrimFilletServices {
public:
    // The minimum and maximum radii of a fillet primitive (type 26): found 1 with both; found 0, radii untouched,
    // for another primitive. S_OK; E_FAIL for none.
    static HRESULT GetMinMaxRadii(const KyrSolPrimitive* primitive, int& found, double& minimum, double& maximum);
};

// Whether a legacy surface is a connect, and its radius: S_OK with the flag (1 a connect, its radius written; 0
// otherwise, radius untouched); E_FAIL, outputs untouched, for no legacy surface.
HRESULT IsAConnect(KyrBaseUnknown* surface, int& isConnect, double& radius);

// The stand-in's surface of a face: a fillet surface (constant radius, definition, profile) when made one, a
// legacy surface (a connect or not) when made so. Recorded per session for a face with the special primitive it
// is (KyrScriptedSurface::SetPrimitive).
class KyrScriptedSurface : public KyrFilletSurface {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    int GetRadius(double& radius) override;
    HRESULT GetDefinition(KyrBaseUnknown_var& definition) override;
    HRESULT GetLimits(KyrSurLimits& limits) override;
    HRESULT GetProfile(KyrBaseUnknown_var& profile) override;

    // A fillet surface, of a constant radius when hasRadius.
    bool fillet = false;
    bool hasRadius = false;
    double radius = 0.0;
    KyrBaseUnknown_var definition, profile;
    KyrSurLimits limits;
    // A legacy surface, a connect of connectRadius when connect.
    bool legacy = false;
    bool connect = false;
    double connectRadius = 0.0;

    // Test hook: the special primitive the face is in its body (type, minimum and maximum radii), per session.
    static void SetPrimitive(KyrBaseUnknown* face, int type, double minimum, double maximum);
};

// The stand-in's generic fillet definition.
class KyrScriptedGenericFillet : public KyrGenericFillet {
    KyrDeclareClass;

public:
    KyrScriptedGenericFillet(double minimum, double maximum) : _minimum(minimum), _maximum(maximum) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    double GetMinimumRadius() override { return _minimum; }
    double GetMaximumRadius() override { return _maximum; }

private:
    double _minimum, _maximum;
};
