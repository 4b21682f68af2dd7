/*
 * Gives a dimension a status colour from two sides: integer codes kept on its own feature, and
 * on/off and RGB settings in the shared "DraftingOptions" repository. Give joins both for one
 * status; the settings are not tied to the dimension passed.
 */
#include "DimensionStatusColor.h"

#include <string>

#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrSpecKinds.h"
#include "KyrSysSettingRepository.h"

namespace DimensionStatusColor {
void StoreCodes(KyrBaseUnknown* dimension, const std::vector<int>& codes) {
    KyrISpecObject_var feature(dimension);
    KyrISpecAttrAccess_var access(dimension);
    if (!feature || !access) return;
    KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute("StatusAttr"));
    if (!attribute) attribute = KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StatusAttr"));
    // Without the unset, a second call would add to the list already kept. Codes {2} are written
    // as 1, 2, and an empty vector as a lone 0.
    access->UnsetAttributeValue(key.get());
    access->SetInteger(key.get(), static_cast<int>(codes.size()));
    for (int code : codes) access->SetInteger(key.get(), code);
}

void SetColor(const char* status, int red, int green, int blue) {
    KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions");
    options->WriteSetting("DimDesignMode", 1);
    options->WriteSetting(status, 1);
    int rgb[3] = {red, green, blue};
    options->WriteSetting((std::string(status) + "Color").c_str(), rgb, 3);
}

void Give(KyrBaseUnknown* dimension, int red, int green, int blue) {
    StoreCodes(dimension, {2});
    SetColor("DimFake", red, green, blue);
}
}  // namespace DimensionStatusColor
