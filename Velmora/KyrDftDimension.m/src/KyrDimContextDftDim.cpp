/*
 * Holds the data that goes with one dimension context: a type, a view, the application dimension,
 * two texts and two selected elements. Texts and points are owned: they are copied on the way in
 * and copied again on the way out, so caller and object do not share one. Features, cells and the
 * application dimension are handed out through QueryInterface, so a successful getter leaves the
 * caller a reference to release.
 */
#include "KyrDimContextDftDim.h"

#include <cstring>

namespace {
const char* const kClassName = "KyrDimContextDftDim";

// A copy of the text into the member: into the string already there when there is one; null frees it.
void CopyText(KyrUnicodeString*& member, const KyrUnicodeString* text) {
    if (!text) {
        // The member is nulled after the delete because the destructor deletes it again and
        // NewCopy tests it.
        delete member;
        member = nullptr;
    } else if (member) {
        *member = *text;
    } else {
        member = new KyrUnicodeString(*text);
    }
}

// The caller owns the result. Null stays null, so an unset text can be told from an empty one.
KyrUnicodeString* NewCopy(const KyrUnicodeString* text) {
    return text ? new KyrUnicodeString(*text) : nullptr;
}
}  // namespace

KyrDimContextDftDim::KyrDimContextDftDim(int type, KyrBaseUnknown* view) : _type(type), _view(view) {}

// Texts and points are duplicated because the destructor deletes them; sharing the pointers would
// free them twice.
KyrDimContextDftDim::KyrDimContextDftDim(const KyrDimContextDftDim& other)
    : KyrDimContextExt(other),
      _type(other._type),
      _view(other._view),
      _appDimension(other._appDimension),
      _textInfo(NewCopy(other._textInfo)),
      _identifier(NewCopy(other._identifier)) {
    for (int i = 0; i < 2; ++i) {
        _selections[i].feature = other._selections[i].feature;
        _selections[i].cell = other._selections[i].cell;
        // A selection without a point keeps the value the member starts with, which has to be null
        // for the destructor's delete.
        if (other._selections[i].point) _selections[i].point = new KyrMathPoint2D(*other._selections[i].point);
    }
}

KyrDimContextDftDim::~KyrDimContextDftDim() {
    for (Selection& selection : _selections) delete selection.point;
    delete _textInfo;
    delete _identifier;
}

// Clones into an empty target, which then owns the clone; a target already set is left as it is,
// without an error.
void KyrDimContextDftDim::Copy(KyrDimContextExt*& target) const {
    if (!target) target = new KyrDimContextDftDim(*this);
}

const char* KyrDimContextDftDim::ClassName() {
    return kClassName;
}

const char* KyrDimContextDftDim::IsA() const {
    return kClassName;
}

int KyrDimContextDftDim::IsAKindOf(const char* name) const {
    // The own name is compared by its text; other names, and null, go up to the base class.
    if (name && std::strcmp(name, kClassName) == 0) return 1;
    return KyrDimContextExt::IsAKindOf(name);
}

HRESULT KyrDimContextDftDim::GetAppDimension(KyrBaseUnknown*& dimension) const {
    // Nulled first, so that a failure on either way out leaves no stale pointer with the caller.
    dimension = nullptr;
    if (!_appDimension) return E_FAIL;
    void* out = nullptr;
    const HRESULT status = _appDimension->QueryInterface(IID_KyrISpecObject, &out);
    if (SUCCEEDED(status)) dimension = static_cast<KyrISpecObject*>(out);
    return status;
}

void KyrDimContextDftDim::SetIdentifier(const KyrUnicodeString* identifier) {
    CopyText(_identifier, identifier);
}

void KyrDimContextDftDim::SetTextInfo(const KyrUnicodeString* text) {
    CopyText(_textInfo, text);
}

KyrUnicodeString* KyrDimContextDftDim::GetIdentifier() const {
    return NewCopy(_identifier);
}

KyrUnicodeString* KyrDimContextDftDim::GetTextInfo() const {
    return NewCopy(_textInfo);
}

HRESULT KyrDimContextDftDim::SetSelection(int index, KyrISpecObject* feature, const KyrMathPoint2D* point,
                                          KyrCell* cell) {
    // Selections are numbered from 1: index 2 is stored in slot 1. Another index changes nothing.
    if (index != 1 && index != 2) return E_FAIL;
    Selection& selection = _selections[index - 1];
    selection.feature = feature;
    delete selection.point;
    selection.point = point ? new KyrMathPoint2D(*point) : nullptr;
    selection.cell = cell;
    return S_OK;
}

HRESULT KyrDimContextDftDim::GetSelection(int index, KyrISpecObject*& feature, KyrMathPoint2D*& point,
                                          KyrCell*& cell) const {
    // A slot without a feature counts as unset and fails just as a wrong index does.
    if ((index != 1 && index != 2) || !_selections[index - 1].feature) {
        feature = nullptr;
        point = nullptr;
        cell = nullptr;
        return E_FAIL;
    }
    const Selection& selection = _selections[index - 1];
    void* out = nullptr;
    const HRESULT featureStatus = selection.feature->QueryInterface(IID_KyrISpecObject, &out);
    if (FAILED(featureStatus)) {
        feature = nullptr;
        point = nullptr;
        cell = nullptr;
        return featureStatus;
    }
    feature = static_cast<KyrISpecObject*>(out);
    if (selection.point) point = new KyrMathPoint2D(*selection.point);
    if (!selection.cell) return featureStatus;
    out = nullptr;
    const HRESULT cellStatus = selection.cell->QueryInterface(IID_KyrCell, &out);
    if (SUCCEEDED(cellStatus)) {
        cell = static_cast<KyrCell*>(out);
        return cellStatus;
    }
    // A cell that refuses its interface fails the whole call, so the reference taken on the
    // feature is given back first.
    feature->Release();
    feature = nullptr;
    cell = nullptr;
    delete point;
    point = nullptr;
    return cellStatus;
}
