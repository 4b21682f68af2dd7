#include "KyrDrwDimGraphicLimit.h"

#include "KyrAnnDescription.h"
#include "KyrError.h"
#include "KyrIAnnViewSpec.h"

KyrDrwDimGraphicLimit::KyrDrwDimGraphicLimit(KyrBaseUnknown_var view, KyrIAnnDimConstraintGeomHandler_var handler)
    : _view(std::move(view)), _handler(std::move(handler)) {}

KyrDrwDimGraphicLimit::~KyrDrwDimGraphicLimit() = default;

int KyrDrwDimGraphicLimit::CountExtensionLines(const KyrAnnDescription& description) {
    switch (description.GetMode()) {
        case 5: case 6: case 7: case 8: case 23: case 24:
            return 1;
        case 0: case 1: case 2: case 4: case 9: case 10: case 11: case 12: case 25:
            return 2;
        case 14:
            return description.GetChamferRepType() == 2 ? 1 : 2;
        default:
            return 0;
    }
}

// Only a view with a hidden-line result has drawn items to reach; the items themselves are not looked for yet,
// so such a view also keeps the description's limits.
void KyrDrwDimGraphicLimit::operator()(KyrAnnDescription& description) {
    KyrGuarded([&] {
        if (KyrIAnnViewSpec_var annotationView{_view.get()}) {
            KyrBaseUnknown_var hiddenLineView;
            if (SUCCEEDED(annotationView->GetHiddenLineView(hiddenLineView))) _hiddenLineView = hiddenLineView;
        }
        if (!_hiddenLineView) return;
        if (CountExtensionLines(description) == 0) return;
    });
}
