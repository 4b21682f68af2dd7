// The isolation and leader anchors of legacy coordinate dimensions, datum features and datum targets: the host
// adapters do the work; each type only gives the kind of annotation it is.
#pragma once
#include "KyrAnnIsolateAdapter.h"
#include "KyrAnnLeadersAnchorAdapt.h"

// "DrwCoordDimension": isolate kind 10.
class KyrEDrwCoordDimensionAnnIsolate : public KyrAnnIsolateAdapter {
    KyrDeclareClass;

public:
    HRESULT GetIsolateKind(int& kind) override;
    HRESULT DoSpecificIsolate() override;
};

// "DrwDatumFeature": isolate kind 2.
class KyrEDrwDatumFeatureAnnIsolate : public KyrAnnIsolateAdapter {
    KyrDeclareClass;

public:
    HRESULT GetIsolateKind(int& kind) override;
    HRESULT DoSpecificIsolate() override;
};

// "DrwDatumTarget": isolate kind 3.
class KyrEDrwDatumTargetAnnIsolate : public KyrAnnIsolateAdapter {
    KyrDeclareClass;

public:
    HRESULT GetIsolateKind(int& kind) override;
    HRESULT DoSpecificIsolate() override;
};

// "DrwCoordDimension": leaders-anchor kind 1.
class KyrEDrwCoordDimAnnLeadersAnchor : public KyrAnnLeadersAnchorAdapt {
    KyrDeclareClass;

public:
    HRESULT GetLeadersAnchorKind(int& kind) override;
};

// "DrwDatumFeature": leaders-anchor kind 9.
class KyrEDrwDatumFeatureAnnLeadersAnchor : public KyrAnnLeadersAnchorAdapt {
    KyrDeclareClass;

public:
    HRESULT GetLeadersAnchorKind(int& kind) override;
};

// "DrwDatumTarget": leaders-anchor kind 1.
class KyrEDrwDatumTargetAnnLeadersAnchor : public KyrAnnLeadersAnchorAdapt {
    KyrDeclareClass;

public:
    HRESULT GetLeadersAnchorKind(int& kind) override;
};
