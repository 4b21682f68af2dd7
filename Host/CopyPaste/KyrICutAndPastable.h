// The host's copy-and-paste protocol on one object: the formats it is extracted and pasted in, the boundary of
// objects travelling with it, extraction, paste, creation and update of the pasted objects, links and removal.
#pragma once
#include "KyrBaseUnknown_Associations.h"
#include "KyrFormat.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrICutAndPastable;

class KyrICutAndPastable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the formats the object can be extracted in; answers their count.
    virtual int ListExtractFormats(KyrListValKyrFormat& formats) = 0;
    // Completes the boundary of the objects to extract; answers the number of entries added (0: nothing to copy).
    virtual int BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                                const KyrFormat* format) = 0;
    // The objects as extracted (a new list the caller deletes), null when nothing is.
    virtual KyrListValKyrBaseUnknown_var* Extract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) = 0;
    virtual int ListPasteFormats(KyrListValKyrFormat& formats) = 0;
    // The objects as pasted into the target (a new list the caller deletes), null when nothing is.
    virtual KyrListValKyrBaseUnknown_var* Paste(KyrListValKyrBaseUnknown_var& objects,
                                                KyrListValKyrBaseUnknown_var* target, const KyrFormat* format) = 0;
    virtual int Create(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                       KyrListValKyrBaseUnknown_var* objects) = 0;
    // Completes a pasted object; non-zero on success.
    virtual int Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                       KyrListValKyrBaseUnknown_var* objects) = 0;
    virtual int ListLinkFormats(KyrListValKyrFormat& formats) = 0;
    virtual KyrListValKyrBaseUnknown_var* Link(KyrListValKyrBaseUnknown_var& objects,
                                               KyrListValKyrBaseUnknown_var* target, const KyrFormat* format) = 0;
    virtual int ListRemoveFormats(KyrListValKyrFormat& formats) = 0;
    virtual int BoundaryRemove(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                               const KyrFormat* format) = 0;
    virtual int Remove(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) = 0;
};
typedef KyrSmartPtr<KyrICutAndPastable> KyrICutAndPastable_var;
