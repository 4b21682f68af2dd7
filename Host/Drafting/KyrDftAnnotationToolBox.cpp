/*
 * Finds the scales and angle for showing an annotation by going from the annotation to its view.
 * Scales set for that view in the session take precedence over the view's own scale.
 */
#include "KyrDftAnnotationToolBox.h"

#include <map>
#include <utility>

#include "KyrHostSession.h"
#include "KyrIDrwEltInView.h"

namespace {
struct ViewScales : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<double, double>> scales;
};
}  // namespace

HRESULT KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(KyrBaseUnknown* annotation, double& scaleX,
                                                          double& scaleY, double& angle) {
    KyrIDrwEltInView_var element(annotation);
    KyrIView_var view = element ? element->GetView() : nullptr;
    // Leaves the three outputs untouched when the annotation leads to no view.
    if (!view) return E_FAIL;
    double originX = 0.0, originY = 0.0, axis = 0.0;
    // Only the angle is used; the origin is read because the call supplies it too.
    view->GetAxis(originX, originY, axis);
    auto& scales = KyrHostSession::State<ViewScales>().scales;
    auto given = scales.find(view->GetImpl());
    if (given != scales.end()) {
        scaleX = given->second.first;
        scaleY = given->second.second;
    } else {
        // The view has a single scale, so 0.5 gives 0.5 in both directions.
        scaleX = scaleY = view->GetScale();
    }
    angle = axis;
    return S_OK;
}

void KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(KyrBaseUnknown* view, double scaleX, double scaleY) {
    if (view) KyrHostSession::State<ViewScales>().scales[view->GetImpl()] = {scaleX, scaleY};
}
