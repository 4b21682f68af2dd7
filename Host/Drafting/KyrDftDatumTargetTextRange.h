// A sub-text of a datum target's stored content: index 1 its upper text (before the content's first line feed),
// index 2 its lower text (after it); any other index the empty text.
#pragma once
#include "KyrDftTextRange.h"

class KyrDftDatumTargetTextRange : public KyrDftSubTextRange {
    KyrDeclareClass;

public:
    KyrDftDatumTargetTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int index);
    KyrUnicodeString GetText(int mode) override;

    int GetIndex() const { return _index; }
    // The line of that index (1 or 2) of a datum target's content.
    static KyrUnicodeString Line(const KyrUnicodeString& content, int index);

private:
    int _index;
};
