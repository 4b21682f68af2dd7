// The annotation modeler's copy-and-paste implementation of annotation features: the feature protocol, with
// hooks its derived classes fill (objects to extract, boundary completion, whether a pasted object may stay,
// update after paste).
#pragma once
#include "ObjectCCP_SPEC.h"

class KyrAnnBasicCCPAdapter : public ObjectCCP_SPEC {
    KyrDeclareClass;

public:
    KyrAnnBasicCCPAdapter() = default;
    ~KyrAnnBasicCCPAdapter() override = default;

    // Appends the object and the listed objects not yet in the boundary, then GetObjectsToExtract's list, then
    // calls DoPostProcessBoundaryExtract with mode 0; answers the entries added, 0 after a failed hook.
    int BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                        const KyrFormat* format) override;
    // A copy of the list without the objects whose MayBePastedHere answers 0 (asked with an empty paste table).
    KyrListValKyrBaseUnknown_var* Paste(KyrListValKyrBaseUnknown_var& objects, KyrListValKyrBaseUnknown_var* target,
                                        const KyrFormat* format) override;
    // Calls DoPostProcessUpdate with mode 0; non-zero when it succeeds.
    int Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
               KyrListValKyrBaseUnknown_var* objects) override;

protected:
    // Further objects to extract with the object; S_FALSE for none.
    virtual HRESULT GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format);

public:
    // Completes the boundary after it was computed; S_OK by default.
    virtual HRESULT DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                                 const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format,
                                                 int mode);

protected:
    // Whether the pasted object may stay where it was pasted (non-zero: yes); 1 by default.
    virtual unsigned char MayBePastedHere(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                          KyrListValKyrBaseUnknown_var* objects);

public:
    // Completes the pasted object; S_OK by default.
    virtual HRESULT DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                        KyrListValKyrBaseUnknown_var* objects, int mode);

    // The host's question to a pasted object's adapter (MayBePastedHere is protected to derived classes).
    unsigned char AskMayBePastedHere(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                     KyrListValKyrBaseUnknown_var* objects) {
        return MayBePastedHere(associations, format, objects);
    }
};
