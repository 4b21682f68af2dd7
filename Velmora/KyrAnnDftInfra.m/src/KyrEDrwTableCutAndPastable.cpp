/*
 * Cleans a table after a paste: it drops the link to the BOM, then empties the cells whose content
 * lives in another container than the table. The general annotation processing runs first, and its
 * answer is kept to the end.
 */
#include "KyrEDrwTableCutAndPastable.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnFrameContentManager.h"
#include "KyrIDrwTable.h"
#include "KyrIDrwTableModel.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwTableCutAndPastable");

KyrImplementExtension(KyrEDrwTableCutAndPastable, CacheExtension, ObjectCCP_SPEC, "DrwTable");

HRESULT KyrEDrwTableCutAndPastable::DoPostProcessUpdate(KyrBaseUnknown_Associations& associations,
                                                        const KyrFormat* format, KyrListValKyrBaseUnknown_var* objects,
                                                        int mode) {
    HRESULT answer = KyrDrwAnnotationCCPAdapter::DoPostProcessUpdate(associations, format, objects, mode);
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwTableModel_var model(object);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A failure here is reported but does not stop the cells from being cleaned.
    KyrCheckBool(SUCCEEDED(model->UnsetLinkToBOM()), "Link to BOM unset failed");

    KyrIDrwTable_var table(object);
    if (!KyrCheckPointer(table.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(table.get());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // GetFeatContainer hands back a counted pointer, which KyrAdopt takes over.
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // Cells keep only the contents that live in the table's own container.
    KyrListValKyrBaseUnknown_var managers;
    table->GetContentManagers(managers);
    for (int i = 1; i <= managers.Size(); ++i) {
        KyrIAnnFrameContentManager_var manager(managers[i].get());
        if (!KyrCheckPointer(manager.get(), KYR_CHECK_NULL_HANDLER)) continue;
        KyrBaseUnknown_var content;
        if (FAILED(manager->GetContent(content)) || !content) continue;
        KyrISpecObject_var shown(content.get());
        KyrBaseUnknown_var shownContainer = shown ? KyrAdopt(shown->GetFeatContainer()) : nullptr;
        // Content without a container cannot be compared, so the pass ends with E_UNEXPECTED;
        // cells emptied before it stay empty.
        if (!KyrCheckPointer(shownContainer.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        if (!KyrOmxAreCOMEqual(shownContainer, container)) manager->SetContent(nullptr);
    }
    // For this format the answer is S_OK even if the general processing failed; for others, or
    // with no format, that earlier answer goes out.
    return format && format->Match("KyrDrwTlvCont") ? S_OK : answer;
}
