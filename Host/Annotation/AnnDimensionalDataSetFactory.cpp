/*
 * Creates empty data sets in the container that holds a given view, and keeps the ordered item
 * list of a set. The factory goes from the view to its container, adds the new set there as a
 * feature and only then hands it to the caller, who fills it through AddComponent.
 */
#include "AnnDimensionalDataSetFactory.h"

#include "KyrSpecContainer.h"

KyrAnnDimensionalDataSet::KyrAnnDimensionalDataSet() : KyrSpecObject("AnnDimensionalDataSet", "DimensionalDataSet") {}

void* KyrAnnDimensionalDataSet::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIAnnDimensionalDataSet) return static_cast<KyrIAnnDimensionalDataSet*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrAnnDimensionalDataSet::ListComponents(KyrListValKyrBaseUnknown_var& components) {
    // Appends to the caller's list without clearing it first.
    components.Append(_items);
    return S_OK;
}

HRESULT KyrAnnDimensionalDataSet::AddComponent(KyrBaseUnknown* item) {
    if (!item) return E_INVALIDARG;
    _items.Append(KyrBaseUnknown_var(item));
    return S_OK;
}

void KyrAnnDimensionalDataSet::ReleaseContents() {
    _items = KyrListValKyrBaseUnknown_var();
    KyrSpecObject::ReleaseContents();
}

AnnDimensionalDataSetFactory::AnnDimensionalDataSetFactory(KyrBaseUnknown* view) : _view(view) {}

HRESULT AnnDimensionalDataSetFactory::CreateDimensionalDataSet(KyrBaseUnknown_var& dataSet) {
    // Cleared first, so the early return below leaves null.
    dataSet = nullptr;
    KyrISpecObject_var view(_view.get());
    KyrBaseUnknown_var container = view ? KyrAdopt(view->GetFeatContainer()) : nullptr;
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container.get());
    if (!holder) return E_FAIL;
    auto made = KyrAdopt(new KyrAnnDimensionalDataSet);
    holder->AddFeature(made.get());
    dataSet = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(made.get()));
    return S_OK;
}
