// What an annotation editor may change on a ditto: texts and graphics, a fixed list of properties and graphic
// parts; not its value nor its tolerances.
#pragma once
#include "KyrIDrwAnnotationEditor.h"

class KyrEDrwDetailDrwAnnotationEditor : public KyrIDrwAnnotationEditor {
    KyrDeclareClass;

public:
    bool IsTextEditable(int context) override;
    bool IsGraphicEditable(int context) override;
    // Appends the property codes, in the order the editor shows them.
    HRESULT GetEditableProperties(int context, KyrRawCollint& codes) override;
    // Appends the graphic parts 0 to 8.
    HRESULT GetEditableGraphics(int context, KyrRawCollint& codes) override;
    bool IsValueEditable(int context) override;
    bool IsToleranceEditable(int context) override;
};
