#include "KyrDftDatumTargetTextRange.h"

KyrImplementClass(KyrDftDatumTargetTextRange, Implementation, KyrDftSubTextRange, KyrNull);

KyrDftDatumTargetTextRange::KyrDftDatumTargetTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int index)
    : KyrDftSubTextRange(access, key), _index(index) {}

KyrUnicodeString KyrDftDatumTargetTextRange::GetText(int) {
    return Line(Content(), _index);
}

KyrUnicodeString KyrDftDatumTargetTextRange::Line(const KyrUnicodeString& content, int index) {
    if (index != 1 && index != 2) return KyrUnicodeString();
    int feed = content.SearchSubString("\n");
    if (feed < 0) return index == 1 ? content : KyrUnicodeString();
    return index == 1 ? content.SubString(0, feed) : content.SubString(feed + 1, content.GetLengthInChar());
}
