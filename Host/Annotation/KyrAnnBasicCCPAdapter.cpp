/*
 * Runs the copy, paste and update steps of annotation features and calls a virtual hook at each
 * point where a derived class may step in. Extraction starts from the base protocol's boundary,
 * then adds the hook's objects and lets a second hook complete the result. The default hooks add
 * nothing and accept everything.
 */
#include "KyrAnnBasicCCPAdapter.h"

KyrMetaClass* KyrAnnBasicCCPAdapter::MetaObject() {
    // The static is built on the first call, and its arguments ask the base class for its meta
    // object first.
    static KyrMetaClass* meta = KyrMetaClass::Create("KyrAnnBasicCCPAdapter", Implementation, "KyrNull", KYR_FRAMEWORK,
                                                     ObjectCCP_SPEC::MetaObject(), sizeof(KyrAnnBasicCCPAdapter));
    return meta;
}
KyrMetaClass* KyrAnnBasicCCPAdapter::GetMetaObject() const {
    return MetaObject();
}

int KyrAnnBasicCCPAdapter::BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                           const KyrListValKyrBaseUnknown_var* objects, const KyrFormat* format) {
    // Remembered so that the result counts only new entries: a boundary of 2 that ends with 5
    // answers 3.
    int before = boundary.Size();
    ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);
    KyrListValKyrBaseUnknown_var further;
    // Compared with S_OK on purpose: S_FALSE, the default hook's answer for no further objects,
    // would also pass a SUCCEEDED test.
    if (GetObjectsToExtract(further, format) == S_OK) boundary.Append(further);
    if (FAILED(DoPostProcessBoundaryExtract(boundary, objects, format, 0))) return 0;
    return boundary.Size() - before;
}

KyrListValKyrBaseUnknown_var* KyrAnnBasicCCPAdapter::Paste(KyrListValKyrBaseUnknown_var& objects,
                                                           KyrListValKyrBaseUnknown_var*, const KyrFormat* format) {
    // A new list on each call, returned as a raw pointer that nothing here keeps.
    auto* pasted = new KyrListValKyrBaseUnknown_var();
    KyrBaseUnknown_Associations none;
    for (const KyrBaseUnknown_var& object : objects) {
        KyrICutAndPastable_var ccp(object.get());
        auto* adapter = ccp ? dynamic_cast<KyrAnnBasicCCPAdapter*>(ccp.get()) : nullptr;
        // Only an adapter that answers 0 drops its object; an object without this kind of adapter
        // is kept.
        if (adapter && !adapter->AskMayBePastedHere(none, format, &objects)) continue;
        pasted->Append(object);
    }
    return pasted;
}

int KyrAnnBasicCCPAdapter::Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                  KyrListValKyrBaseUnknown_var* objects) {
    // Any success code gives 1, S_FALSE included.
    return SUCCEEDED(DoPostProcessUpdate(associations, format, objects, 0)) ? 1 : 0;
}

HRESULT KyrAnnBasicCCPAdapter::GetObjectsToExtract(KyrListValKyrBaseUnknown_var&, const KyrFormat*) {
    return S_FALSE;
}

HRESULT KyrAnnBasicCCPAdapter::DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var&,
                                                            const KyrListValKyrBaseUnknown_var*, const KyrFormat*,
                                                            int) {
    return S_OK;
}

unsigned char KyrAnnBasicCCPAdapter::MayBePastedHere(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                     KyrListValKyrBaseUnknown_var*) {
    return 1;
}

HRESULT KyrAnnBasicCCPAdapter::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                   KyrListValKyrBaseUnknown_var*, int) {
    return S_OK;
}
