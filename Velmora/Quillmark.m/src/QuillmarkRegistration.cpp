// Registration entries of the module Quillmark.m: views, sheets, drawings, templates and dimensions as the host's
// annotations see them.
#include "KyrEView2DPresentationContext.h"
#include "KyrEViewAnnGeometryOps.h"
#include "KyrEViewAnnViewSpec.h"
#include "KyrEViewDraftingContext.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrQuillmarkModule() {
    static const KyrRegEntry entries[] = {
        // What a view tells of its geometry; the class extends the other view late types too.
        KyrBOAEntry(KyrIAnnViewSpec, KyrEViewAnnViewSpec, "View"),
        KyrBOAEntry(KyrIAnn2DPresentationContext, KyrEView2DPresentationContext, "View"),
        KyrBOAEntry(KyrIAnnDraftingContext, KyrEViewDraftingContext, "View"),
        KyrBOAEntry(KyrIAnnGeometryOps, KyrEViewAnnGeometryOps, "View"),
    };
    static const KyrRegModule module = {"Quillmark.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
