#include "KyrPathInView.h"

#include "KyrIPathObject.h"

KyrImplementClass(KyrPathInView, CodeExtension, KyrBaseUnknown, KyrPathObject);

KyrIView_var KyrPathInView::GetView() {
    KyrIPathObject_var path(GetImpl());
    if (!path) return nullptr;
    KyrOmxBaseVector elements;
    // An empty path designates nothing: no view.
    if (FAILED(path->GetPath(elements)) || elements.Size() < 1) return nullptr;
    KyrIDrwEltInView_var last(elements[elements.Size() - 1]);
    return last ? last->GetView() : nullptr;
}

HRESULT KyrPathInView::GetSketch(const KyrIID& iid, void** sketch) {
    KyrIView_var view = GetView();
    if (!view) return E_FAIL;
    return view->QueryInterface(iid, sketch);
}
