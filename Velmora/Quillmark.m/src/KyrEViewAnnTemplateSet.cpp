/*
 * Decides whether an object is one of four template types or the main view of a detail sheet,
 * answering 1 or 0. The type is settled first by exact meta class; only the two view types go on
 * to the sheet, its detail flag and its main view. The extension below is declared for the same
 * six type names.
 */
#include "KyrEViewAnnTemplateSet.h"

#include <initializer_list>

#include "KyrExtensionClass.h"
#include "KyrISheet.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMetaClass.h"
#include "KyrPreCondForMainViewOfDetailSheet.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewAnnTemplateSet");

KyrImplementExtension(KyrEViewAnnTemplateSet, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DIFTextTemplate",
                      "DIFTableTemplate", "DIFLabelTemplate", "DIFDetailTemplate");

namespace {
// Whether the meta class is the very one found by one of the names (not a kind of it).
bool IsOneOf(const KyrMetaClass* meta, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (KyrMetaClass* named = KyrMetaClass::Find(name); named && named == meta) return true;
    return false;
}
}  // namespace

int KyrPreCondForMainViewOfDetailSheet(KyrBaseUnknown* object) {
    KyrBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    const KyrMetaClass* meta = impl ? impl->GetMetaObject() : nullptr;
    if (!meta) return 0;
    if (IsOneOf(meta, {"DIFTextTemplate", "DIFTableTemplate", "DIFLabelTemplate", "DIFDetailTemplate"})) return 1;
    if (!IsOneOf(meta, {"View", "ViewTlv"})) return 0;
    KyrIView_var view(object);
    if (!view) return 0;
    KyrISheet_var sheet = KyrAdopt(view->GetSheet());
    // A view without a sheet is reported as well as refused, unlike the other refusals here.
    if (!sheet) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return 0;
    }
    unsigned char detail = 0;
    if (FAILED(sheet->IsDetailSheet(detail)) || !detail) return 0;
    KyrIView_var mainView = KyrAdopt(sheet->GetMainView());
    // Identity goes through the COM comparison because two interface pointers to one object need
    // not be equal.
    return mainView && KyrOmxAreCOMEqual(mainView.get(), view.get()) ? 1 : 0;
}
