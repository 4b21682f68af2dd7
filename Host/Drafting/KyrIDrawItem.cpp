/*
 * Supplies the default answers of a draw item, so that an implementation overrides only what it
 * can tell; GetLinkableObject has no default and must be implemented. Most defaults answer
 * E_NOTIMPL, or null or 0 where no HRESULT is returned. Some also reset their output and others
 * leave it as it was, so callers should test the result before reading it.
 */
#include "KyrIDrawItem.h"

const KyrIID IID_KyrIDrawItem = {0xa2f280a2, 0xf18e, 0x45bd, {0xbe, 0x9e, 0xe3, 0x86, 0xb3, 0x2b, 0xdc, 0x73}};
KyrImplementInterface(KyrIDrawItem, IID_KyrIDrawItem);

int KyrIDrawItem::IsDrawn() {
    return 0;
}
HRESULT KyrIDrawItem::GetLinkableObjectWithFlag(KyrIDftLinkableObject_var&, unsigned char) {
    return E_NOTIMPL;
}

HRESULT KyrIDrawItem::GetElements(KyrListValKyrBaseUnknown_var& elements) {
    // Replaces the caller's list although the call fails, so a variable reused from item to item
    // does not keep the previous item's elements.
    elements = KyrListValKyrBaseUnknown_var();
    return E_NOTIMPL;
}

HRESULT KyrIDrawItem::GetGeneratedCells(KyrListValKyrBaseUnknown_var&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrawItem::GetGeneratedBody(KyrBaseUnknown_var&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrawItem::GetTarget(PLMIOmbVirtualObjectDescriptor_var&) {
    return E_NOTIMPL;
}

char KyrIDrawItem::GetItemKind() {
    return 0;
}

KyrBaseUnknown_var KyrIDrawItem::GetProduct() {
    return nullptr;
}

KyrBaseUnknown_var KyrIDrawItem::GetGeneratingElement() {
    return nullptr;
}

HRESULT KyrIDrawItem::GetAnn2DGeometry(KyrAnn2DGeometry&) {
    return E_NOTIMPL;
}

KyrPCurve* KyrIDrawItem::GetCurve() {
    return nullptr;
}

HRESULT KyrIDrawItem::GetSectionElement(KyrBaseUnknown_var& element) {
    // Having no section element counts as success, so callers must test the element as well as the
    // HRESULT.
    element = nullptr;
    return S_OK;
}

KyrListValKyrBaseUnknown_var* KyrIDrawItem::GetGeneratingCells(unsigned char, unsigned char) {
    return nullptr;
}

KyrListValKyrBaseUnknown_var* KyrIDrawItem::GetGeneratingEdges(unsigned char, unsigned char) {
    return nullptr;
}

HRESULT KyrIDrawItem::GetFeatureWithContext(KyrBaseUnknown_var&, KyrBaseUnknown_var&, KyrString&,
                                            KyrMathTransformation&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrawItem::GetUnfoldSource(int, KyrBaseUnknown_var& source) {
    // Answers E_FAIL, not the E_NOTIMPL of the other failing defaults; a test for E_NOTIMPL alone
    // does not catch it.
    source = nullptr;
    return E_FAIL;
}

HRESULT KyrIDrawItem::Get3DInstancePath(KyrBaseUnknown_var& path) {
    path = nullptr;
    return E_NOTIMPL;
}
