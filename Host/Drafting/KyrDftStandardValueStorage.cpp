#include "KyrDftStandardValueStorage.h"

#include <algorithm>
#include <cstdio>

#include "KyrDftStandardServices.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrIStandardValue.h"
#include "KyrHostSession.h"

namespace {
struct SearchCounter : KyrSessionState {
    int searches = 0;
};

bool IsInteger(int type) {
    return type == KyrDftStdInteger || type == KyrDftStdIntegerList;
}
bool IsText(int type) {
    return type == KyrDftStdChar || type == KyrDftStdString || type == KyrDftStdStringList;
}

// One value by 1-based index, of a parameter of the right kind.
template <class Stored, class Out>
HRESULT ReadOneOf(bool found, bool kind, const std::vector<Stored>& stored, int index, Out& value) {
    if (!found || !kind || index < 1 || index > static_cast<int>(stored.size())) return E_FAIL;
    value = stored[static_cast<size_t>(index - 1)];
    return S_OK;
}

// Up to count values into the caller's array; count gets the number written.
template <class Stored, class Out>
HRESULT ReadAllOf(bool found, bool kind, const std::vector<Stored>& stored, Out* values, int& count) {
    if (!values || !found || !kind) return E_FAIL;
    int n = std::max(0, std::min(count, static_cast<int>(stored.size())));
    for (int i = 0; i < n; ++i) values[i] = stored[static_cast<size_t>(i)];
    count = n;
    return S_OK;
}
}  // namespace

KyrDftStandardValueStorage::KyrDftStandardValueStorage(KyrIDftStandard* standard, const char* path)
    : _standard(standard), _path(path ? path : "") {}

KyrDftStandardValueStorage::KyrDftStandardValueStorage(const KyrDftStandardValueStorage& other) = default;
KyrDftStandardValueStorage& KyrDftStandardValueStorage::operator=(const KyrDftStandardValueStorage& other) = default;
KyrDftStandardValueStorage::~KyrDftStandardValueStorage() = default;

KyrBoolean KyrDftStandardValueStorage::IsParameterInputOK() const {
    if (!_standard || _path.empty()) return FALSE;
    const std::string separator = KyrDftStdNodeSeparator;
    size_t start = 0;
    while (true) {
        size_t next = _path.find(separator, start);
        size_t end = next == std::string::npos ? _path.size() : next;
        if (end == start) return FALSE;
        if (next == std::string::npos) return TRUE;
        start = next + separator.size();
    }
}

KyrBoolean KyrDftStandardValueStorage::FindParameter() {
    ++KyrHostSession::State<SearchCounter>().searches;
    _found = false;
    _node = KyrDftStdNode();
    if (!_standard) return FALSE;
    auto content = KyrDftStandardContent::Of(_standard);
    if (!content) return FALSE;
    const KyrDftStdNode* node = content->FindNode(_path);
    if (!node) return FALSE;
    _node = *node;
    _found = true;
    return TRUE;
}

int KyrDftStandardValueStorage::GetType() const {
    return _found ? _node.type : KyrDftStdNone;
}
int KyrDftStandardValueStorage::GetSize() const {
    return _found ? _node.Size() : 0;
}
int KyrDftStandardValueStorage::GetMaxIndex() const {
    return GetSize();
}

HRESULT KyrDftStandardValueStorage::GetValue(int index, int& value) const {
    return ReadOneOf(_found, IsInteger(_node.type), _node.integers, index, value);
}

HRESULT KyrDftStandardValueStorage::GetValue(int index, double& value) const {
    return ReadOneOf(_found, _node.type == KyrDftStdReal, _node.reals, index, value);
}

HRESULT KyrDftStandardValueStorage::GetValue(int index, KyrUnicodeString& value) const {
    return ReadOneOf(_found, IsText(_node.type), _node.texts, index, value);
}

HRESULT KyrDftStandardValueStorage::GetValue(int* values, int& count) const {
    return ReadAllOf(_found, IsInteger(_node.type), _node.integers, values, count);
}

HRESULT KyrDftStandardValueStorage::GetValue(double* values, int& count) const {
    return ReadAllOf(_found, _node.type == KyrDftStdReal, _node.reals, values, count);
}

HRESULT KyrDftStandardValueStorage::GetValue(KyrUnicodeString* values, int& count) const {
    return ReadAllOf(_found, IsText(_node.type), _node.texts, values, count);
}

HRESULT KyrDftStandardValueStorage::GetValueAsUnicodeString(int index, KyrUnicodeString& text) const {
    if (!_found || index < 1 || index > GetSize()) return E_FAIL;
    size_t i = static_cast<size_t>(index - 1);
    char buffer[64];
    if (IsInteger(_node.type)) {
        std::snprintf(buffer, sizeof buffer, "%d", _node.integers[i]);
        text = buffer;
    } else if (_node.type == KyrDftStdReal) {
        std::snprintf(buffer, sizeof buffer, "%g", _node.reals[i]);
        text = buffer;
    } else if (IsText(_node.type)) {
        text = _node.texts[i];
    } else {
        // A description holds no value of its own: its attributes hold those of its instances.
        return E_FAIL;
    }
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::GetDescriptionType(KyrUnicodeString& type) const {
    if (!_found || _node.type != KyrDftStdDescription) return E_FAIL;
    type = _node.descriptionType;
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::GetDescriptionAttributes(KyrListValKyrUnicodeString& attributes) const {
    if (!_found || _node.type != KyrDftStdDescription) return E_FAIL;
    for (const std::string& attribute : _node.attributes) attributes.Append(KyrUnicodeString(attribute));
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::IsLocked(int& locked) const {
    if (!_found) return E_FAIL;
    locked = _node.locked;
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::ListDescriptions(const char* type, KyrListValKyrUnicodeString& names) const {
    auto content = _standard ? KyrDftStandardContent::Of(_standard) : nullptr;
    if (!content) return E_FAIL;
    for (const std::string& path : content->ListPaths()) {
        const KyrDftStdNode* node = content->FindNode(path);
        if (node->type == KyrDftStdDescription && (!type || node->descriptionType == type))
            names.Append(KyrUnicodeString(path));
    }
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::ListParametersExtName(KyrListValKyrUnicodeString& names) const {
    auto content = _standard ? KyrDftStandardContent::Of(_standard) : nullptr;
    if (!content) return E_FAIL;
    for (const std::string& path : content->ListPaths()) names.Append(KyrUnicodeString(path));
    return S_OK;
}

HRESULT KyrDftStandardValueStorage::GetImplementationStandard(KyrIStandardValue*& values) const {
    values = nullptr;
    // The standard feature's container leads to its document, which answers the standard values.
    KyrISpecObject_var feature(_standard);
    if (!feature) return E_FAIL;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrILinkableObject_var linkable(container.get());
    if (!linkable) return E_FAIL;
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    KyrIStandardValue_var answered(document.get());
    if (!answered) return E_FAIL;
    values = answered.Detach();
    return S_OK;
}

KyrString KyrDftStandardValueStorage::GetPrefixFromStandard(const char* standardName) {
    return KyrString(standardName ? standardName : "");
}

int KyrDftStandardValueStorage::SearchCount() {
    return KyrHostSession::State<SearchCounter>().searches;
}
void KyrDftStandardValueStorage::ResetSearchCount() {
    KyrHostSession::State<SearchCounter>().searches = 0;
}
