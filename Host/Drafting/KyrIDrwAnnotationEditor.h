// What an annotation editor may change on an element, in slot order: whether its texts and its graphics are
// editable, the codes of its editable properties and of its editable graphic parts (appended), and whether its
// value and its tolerances are editable. The argument besides a list is the editor's context.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAnnotationEditor;

class KyrIDrwAnnotationEditor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual bool IsTextEditable(int context) = 0;
    virtual bool IsGraphicEditable(int context) = 0;
    virtual HRESULT GetEditableProperties(int context, KyrRawCollint& codes) = 0;
    virtual HRESULT GetEditableGraphics(int context, KyrRawCollint& codes) = 0;
    virtual bool IsValueEditable(int context) = 0;
    virtual bool IsToleranceEditable(int context) = 0;
};
typedef KyrSmartPtr<KyrIDrwAnnotationEditor> KyrIDrwAnnotationEditor_var;
