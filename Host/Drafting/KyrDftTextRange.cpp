#include "KyrDftTextRange.h"

#include <algorithm>

KyrImplementClass(KyrDftSubTextRange, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDftTextRange, Implementation, KyrDftSubTextRange, KyrNull);

KyrDftSubTextRange::KyrDftSubTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key) : _access(access), _key(key) {}

void* KyrDftSubTextRange::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwSubText) return static_cast<KyrIDrwSubText*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

KyrUnicodeString KyrDftSubTextRange::Content() const {
    if (!_access || !_key) return KyrUnicodeString();
    return _access->GetString(_key);
}

void KyrDftSubTextRange::PassToTextParm(const KyrUnicodeString&) {}
KyrIPnxParm_var KyrDftSubTextRange::GetLitteralText() {
    return nullptr;
}
void KyrDftSubTextRange::SetLitteralText(KyrIPnxParm_var) {}
KyrIPnxRelation_var KyrDftSubTextRange::GetLitteralFormula() {
    return nullptr;
}
void KyrDftSubTextRange::SetLitteralFormula(KyrIPnxRelation_var) {}
KyrIDrwTextStyle_var KyrDftSubTextRange::GetTextStyle() {
    return nullptr;
}
void KyrDftSubTextRange::SetTextStyle(KyrIDrwTextStyle_var) {}
KyrIDrwAnnFrame_var KyrDftSubTextRange::GetFrame() {
    return nullptr;
}
void KyrDftSubTextRange::SetFrame(KyrIDrwAnnFrame_var) {}
int KyrDftSubTextRange::GetScoring() {
    return 0;
}
void KyrDftSubTextRange::SetScoring(int) {}

KyrDftTextRange::KyrDftTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode, int start, int end)
    : KyrDftSubTextRange(access, key), _mode(mode), _start(start), _end(end) {}

KyrUnicodeString KyrDftTextRange::GetText(int) {
    KyrUnicodeString content = Content();
    if (_mode == 1) return content;
    if (_mode != 0) return KyrUnicodeString();
    // Wide arithmetic: the bounds are whatever the caller computed.
    long long length = content.GetLengthInChar();
    long long first = std::max<long long>(_start, 1);
    long long last = std::min<long long>(_end, length);
    if (first > last) return KyrUnicodeString();
    return content.SubString(static_cast<int>(first - 1), static_cast<int>(last - first + 1));
}
