#include "KyrDrwDimBridgeTools.h"

#include <vector>

#include "KyrDrwAnnComponentServices.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrISpecObject.h"
#include "QMZSysUCAlgorithm.h"

namespace KyrDrwDimBridgeTools {
namespace {
template <class I>
KyrSmartPtr<I> LegacyContainerAs(const KyrIDrwDimDimension_var& dimension, const KyrIID& iid) {
    KyrISpecObject_var feature(dimension.get());
    if (!feature) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return nullptr;
    void* answered = nullptr;
    if (FAILED(access->GetLgcContainer(iid, &answered))) return nullptr;
    return KyrAdopt(static_cast<I*>(answered));
}
}  // namespace

KyrIAnnotationStandard_var LegacyStandard(const KyrIDrwDimDimension_var& dimension) {
    return LegacyContainerAs<KyrIAnnotationStandard>(dimension, IID_KyrIAnnotationStandard);
}

KyrIDrwMappingTable_var MappingTable(const KyrIDrwDimDimension_var& dimension) {
    return LegacyContainerAs<KyrIDrwMappingTable>(dimension, IID_KyrIDrwMappingTable);
}

KyrILgcDimension_var LegacyElement(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwAnnotationComponent_var component(dimension.get());
    if (!component) return nullptr;
    KyrILinkableObject_var linked;
    if (FAILED(KyrDrwAnnComponentServices::GetLgcObject(component, linked))) return nullptr;
    return KyrILgcDimension_var(linked.get());
}

bool IsCumulated(const KyrIDrwDimDimension_var& dimension) {
    KyrIDftDimCumulate_var cumulate(dimension.get());
    return cumulate && SUCCEEDED(cumulate->IsCumulated());
}

KyrUnicodeString TextFromUTF8(const char* utf8, int count) {
    KyrUnicodeString text;
    if (!utf8 || count <= 0) return text;
    // Zero-filled, so that the text ends after what was converted even when the count cuts a character short.
    std::vector<KyrUnicodeChar> buffer(static_cast<size_t>(count) + 1, 0);
    int converted = 0;
    QMZSysUCAlgorithm::ConvertUTF8ToUCS2Legacy(utf8, count, buffer.data(), count, converted);
    text.BuildFromUCChar(buffer.data(), converted);
    return text;
}

std::string CutUTF8(const KyrUnicodeString& text, int width) {
    std::string bytes = text.ConvertToUTF8();
    if (width < 0) width = 0;
    if (bytes.size() <= static_cast<size_t>(width)) return bytes;
    bytes = TextFromUTF8(bytes.data(), width).ConvertToUTF8();
    if (bytes.size() > static_cast<size_t>(width)) bytes.resize(static_cast<size_t>(width));
    return bytes;
}
}  // namespace KyrDrwDimBridgeTools
