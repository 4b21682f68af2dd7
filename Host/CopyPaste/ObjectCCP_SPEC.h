// The host's copy-and-paste implementation of features, which library extensions derive from. There is no
// paste engine: the defaults do the least of the protocol and tests call the hooks.
#pragma once
#include "KyrICutAndPastable.h"

class ObjectCCP_SPEC : public KyrICutAndPastable {
    KyrDeclareClass;

public:
    ObjectCCP_SPEC() = default;
    ~ObjectCCP_SPEC() override = default;

    // The four formats of drafting containers.
    int ListExtractFormats(KyrListValKyrFormat& formats) override;
    // Appends the object itself, then each listed object, when not yet in the boundary; answers the count added.
    int BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                        const KyrFormat* format) override;
    // A copy of the list.
    KyrListValKyrBaseUnknown_var* Extract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) override;
    int ListPasteFormats(KyrListValKyrFormat& formats) override;
    // A copy of the list.
    KyrListValKyrBaseUnknown_var* Paste(KyrListValKyrBaseUnknown_var& objects, KyrListValKyrBaseUnknown_var* target,
                                        const KyrFormat* format) override;
    int Create(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
               KyrListValKyrBaseUnknown_var* objects) override;
    int Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
               KyrListValKyrBaseUnknown_var* objects) override;
    int ListLinkFormats(KyrListValKyrFormat& formats) override;
    KyrListValKyrBaseUnknown_var* Link(KyrListValKyrBaseUnknown_var& objects, KyrListValKyrBaseUnknown_var* target,
                                       const KyrFormat* format) override;
    int ListRemoveFormats(KyrListValKyrFormat& formats) override;
    int BoundaryRemove(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                       const KyrFormat* format) override;
    int Remove(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) override;

protected:
    // Appends the element when the boundary does not hold it yet; answers 1 when appended.
    static int AppendOnce(KyrListValKyrBaseUnknown_var& boundary, KyrBaseUnknown* element);
};
