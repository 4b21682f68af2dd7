/*
 * Tells an editor what may be changed on a detail: text and graphics can be edited, values and
 * tolerances cannot. The answers are fixed and do not depend on the index passed in.
 */
#include "KyrEDrwDetailDrwAnnotationEditor.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDetailDrwAnnotationEditor, CacheExtension, KyrBaseUnknown, "DrwDetail");

namespace {
const int kProperties[] = {0, 14, 15, 16, 17, 32, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 1, 2};
const int kGraphicParts = 9;
}  // namespace

bool KyrEDrwDetailDrwAnnotationEditor::IsTextEditable(int) {
    return true;
}
bool KyrEDrwDetailDrwAnnotationEditor::IsGraphicEditable(int) {
    return true;
}
HRESULT KyrEDrwDetailDrwAnnotationEditor::GetEditableProperties(int, KyrRawCollint& codes) {
    // The codes are appended in table order, after whatever the list already holds.
    for (int code : kProperties) codes.Append(code);
    return S_OK;
}
HRESULT KyrEDrwDetailDrwAnnotationEditor::GetEditableGraphics(int, KyrRawCollint& codes) {
    // Gives the graphic parts 0 to 8.
    for (int part = 0; part < kGraphicParts; ++part) codes.Append(part);
    return S_OK;
}
bool KyrEDrwDetailDrwAnnotationEditor::IsValueEditable(int) {
    return false;
}
bool KyrEDrwDetailDrwAnnotationEditor::IsToleranceEditable(int) {
    return false;
}
