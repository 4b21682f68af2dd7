// Registration entries of the module KyrAnnDimensionRep.m: the recompute adapter of dimension representations and
// its representation of a geometry connection in a view.
#include "KyrAnnGeometryConnectionInView.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnDimensionRepModule() {
    static const KyrRegEntry entries[] = {
        // Implemented on its own meta class; its creation function answers null: instances are made only with the
        // constructor.
        KyrRegEntry{KyrRegImplementation, "KyrAnnGeometryConnectionInView", "KyrIDrwDimRepresentation",
                    &KyrIDrwDimRepresentation::ClassId(), "KyrAnnGeometryConnectionInView",
                    "CreateBOAKyrIDrwDimRepresentationKyrAnnGeometryConnectionInView",
                    &KyrAnnGeometryConnectionInView::MetaObject, nullptr,
                    &KyrCastTo<KyrIDrwDimRepresentation, KyrAnnGeometryConnectionInView>},
    };
    static const KyrRegModule module = {"KyrAnnDimensionRep.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
