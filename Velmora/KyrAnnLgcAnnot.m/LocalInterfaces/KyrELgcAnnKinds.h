// The isolation and leader anchors of legacy coordinate dimensions, datum features and datum targets: the host
// adapters do the work; each type only gives the kind of annotation it is.
#pragma once
#include "KyrAnnIsolateAdapter.h"
#include "KyrAnnLeadersAnchorAdapt.h"
#include "KyrExtensionClass.h"

// An isolate extension: its kind, and no step of its own beyond the adapter's isolation.
#define KyrDeclareLgcIsolateKind(Class)             \
    class Class : public KyrAnnIsolateAdapter {     \
        KyrDeclareClass;                            \
                                                    \
    public:                                         \
        HRESULT GetIsolateKind(int& kind) override; \
        HRESULT DoSpecificIsolate() override;       \
    };
#define KyrImplementLgcIsolateKind(Class, LateType, Kind)                         \
    KyrImplementExtension(Class, CacheExtension, KyrAnnIsolateAdapter, LateType); \
    HRESULT Class::GetIsolateKind(int& kind) {                                    \
        kind = Kind;                                                              \
        return S_OK;                                                              \
    }                                                                             \
    HRESULT Class::DoSpecificIsolate() {                                          \
        return S_OK;                                                              \
    }

// A leaders-anchor extension: its kind.
#define KyrDeclareLgcLeadersAnchorKind(Class)             \
    class Class : public KyrAnnLeadersAnchorAdapt {       \
        KyrDeclareClass;                                  \
                                                          \
    public:                                               \
        HRESULT GetLeadersAnchorKind(int& kind) override; \
    };
#define KyrImplementLgcLeadersAnchorKind(Class, LateType, Kind)                       \
    KyrImplementExtension(Class, CacheExtension, KyrAnnLeadersAnchorAdapt, LateType); \
    HRESULT Class::GetLeadersAnchorKind(int& kind) {                                  \
        kind = Kind;                                                                  \
        return S_OK;                                                                  \
    }

KyrDeclareLgcIsolateKind(KyrEDrwCoordDimensionAnnIsolate) KyrDeclareLgcIsolateKind(KyrEDrwDatumFeatureAnnIsolate)
    KyrDeclareLgcIsolateKind(KyrEDrwDatumTargetAnnIsolate)
        KyrDeclareLgcLeadersAnchorKind(KyrEDrwCoordDimAnnLeadersAnchor)
            KyrDeclareLgcLeadersAnchorKind(KyrEDrwDatumFeatureAnnLeadersAnchor)
                KyrDeclareLgcLeadersAnchorKind(KyrEDrwDatumTargetAnnLeadersAnchor)
