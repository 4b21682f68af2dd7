// The checkers that decide whether a new member may join a dimension system: one for basic systems, one for
// stacked systems. A checker lives for one test; a refusal records a system error of the catalogue
// "KyrAnnDimensionError" as the session's last error.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrMathPoint2D.h"

class KyrDrwDimSystemChecker {
public:
    // kind: 0 the dimension's father is the system, 1 a dimension from elsewhere, 2 an element with a point.
    KyrDrwDimSystemChecker(KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension, KyrBaseUnknown* element,
                           const KyrMathPoint2D* point, int kind);
    virtual ~KyrDrwDimSystemChecker();
    KyrDrwDimSystemChecker(const KyrDrwDimSystemChecker&) = delete;
    KyrDrwDimSystemChecker& operator=(const KyrDrwDimSystemChecker&) = delete;

    // Dispatch by kind.
    virtual HRESULT Check();
    virtual HRESULT Reserved1() { return S_OK; }
    virtual HRESULT Reserved2() { return S_OK; }
    // The angle check of an element.
    virtual HRESULT CheckElement();
    // The checks of a dimension already in the system (kind 0) and of one from elsewhere (kind 1).
    virtual HRESULT CheckDimensionOfSystem() { return S_OK; }
    virtual HRESULT CheckDimension() { return S_OK; }
    virtual HRESULT CheckDimensionType(int) { return S_OK; }
    virtual HRESULT CheckSystemReference() { return S_OK; }

    int GetKind() const { return _kind; }

    // Records a system error of that key as the session's last error.
    static void RaiseError(const char* key);

protected:
    HRESULT AngleCheck();

    KyrIDrwDimSystem* _system;
    KyrIDrwDimDimension* _dimension;
    KyrBaseUnknown* _element;
    KyrMathPoint2D* _point;
    int _kind;
};

class KyrDrwStackedSystemChecker : public KyrDrwDimSystemChecker {
public:
    using KyrDrwDimSystemChecker::KyrDrwDimSystemChecker;

    // The system reference, then the angle check.
    HRESULT CheckElement() override;
    // The type, then the system reference.
    HRESULT CheckDimensionOfSystem() override { return CheckStackedDimension(); }
    HRESULT CheckDimension() override { return CheckStackedDimension(); }
    // The type against the system's dimension kind.
    HRESULT CheckDimensionType(int type) override;
    HRESULT CheckSystemReference() override;
    virtual HRESULT CheckSystemReference(KyrBaseUnknown* element, const KyrMathPoint2D* point);

private:
    HRESULT CheckStackedDimension();
};
