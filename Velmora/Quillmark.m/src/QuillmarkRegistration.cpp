// Registration entries of the module Quillmark.m: views, sheets, drawings, templates and dimensions as the host's
// annotations see them.
#include "KyrEViewAnnViewSpec.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrQuillmarkModule() {
    static const KyrRegEntry entries[] = {
        // The view specification; the class extends the other view late types too.
        KyrBOAEntry(KyrIAnnViewSpec, KyrEViewAnnViewSpec, "View"),
    };
    static const KyrRegModule module = {"Quillmark.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
