// The copy and paste of a feature container: it extracts features with the components below them and pastes
// copies of them (the stand-in's copy engine, KyrSpecCopyEngine). It lists the four drafting formats unless a test
// gives the container others; a test may also make a container answer no copy and paste at all.
#pragma once
#include <string>
#include <vector>

#include "ObjectCCP_SPEC.h"

class KyrSpecContainer;

class KyrSpecContainerCCP : public ObjectCCP_SPEC {
    KyrDeclareClass;

public:
    // The formats of the container (for extraction and paste alike).
    int ListExtractFormats(KyrListValKyrFormat& formats) override;
    int ListPasteFormats(KyrListValKyrFormat& formats) override;
    // Appends each object and every component below it, once; 0 without objects or in a format not listed.
    int BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                        const KyrFormat* format) override;
    // Copies of the objects, pasted into the target's container (a container, or the container of a feature;
    // this container without a target); null when nothing is pasted or the format is not listed. Onto a path
    // (a KyrPathElement whose last object is a view), the copies are put in the view and each is answered as a
    // new path: the target's objects, then the copy.
    KyrListValKyrBaseUnknown_var* Paste(KyrListValKyrBaseUnknown_var& objects, KyrListValKyrBaseUnknown_var* target,
                                        const KyrFormat* format) override;

private:
    bool Lists(const KyrFormat* format);
};

// The container's copy and paste, or null when a test made it answer none.
KyrICutAndPastable* KyrSpecContainerPastable(KyrSpecContainer* container);

// For the session: the formats the container lists (in order), and whether it answers copy and paste at all
// (to be set before the container is first asked).
void KyrSpecSetPasteFormats(KyrBaseUnknown* container, const std::vector<std::string>& formats);
void KyrSpecSetPastable(KyrBaseUnknown* container, bool pastable);
