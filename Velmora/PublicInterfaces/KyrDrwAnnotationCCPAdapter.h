// The base of the copy-and-paste extensions of drafting annotations: the boundary of a copy takes the
// connectors that tie the annotation to its geometry; after paste the annotation drops the legacy element it
// shared with its source, is isolated in a 2D-layout or tolerancing container, and is connected to the model
// events.
#pragma once
#include "KyrAnnBasicCCPAdapter.h"

class KyrDrwAnnotationCCPAdapter : public KyrAnnBasicCCPAdapter {
public:
    KyrDrwAnnotationCCPAdapter();
    ~KyrDrwAnnotationCCPAdapter() override;

    // Appends the connectors of the object's first list of pointed elements, then its whole second list.
    HRESULT DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                         const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format,
                                         int mode) override;
    // Unlinks the legacy element, isolates in a 2D-layout or tolerancing container, and (mode 0) connects the
    // feature that has a father to the model events, announces it and subscribes it.
    HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                KyrListValKyrBaseUnknown_var* objects, int mode) override;

protected:
    // Isolates the object from its geometry.
    virtual HRESULT DoIsolate();
    // Removes the first entry of the boundary that is the element.
    void RemoveEltFromBoundary(const KyrBaseUnknown_var& element, KyrListValKyrBaseUnknown_var& boundary);
};
