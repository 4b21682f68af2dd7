// The transfer of a dimension into another view of its drawing container.
#include "KyrAnnDescription.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIModelEvents.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrSpecFeatureMove.h"

namespace {
using KyrDrwDimDimensionMdlParts::Self;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

constexpr const char* kDimensionList = "DimensionList";
constexpr int kPlaceable = 2;  // the status of a dimension the view can show

// The description of the dimension in the target view and the view's status for it.
struct Placement {
    KyrAnnDescription description{20, KyrAnnConfiguration(-1, 0, 1.0, 0)};
    // Starts at a value other than kPlaceable, so a status call that writes nothing ends in
    // E_FAIL.
    int status = 0;
};
}  // namespace

// Works in two phases: every interface, the target status and both lines are obtained first, so
// the returns up to that point leave the dimension as it was. After that it is detached, moved
// under the view's holder, given its new points and attached again. E_INVALIDARG reports a missing
// view or one from another container, E_FAIL a status other than kPlaceable, and E_UNEXPECTED a
// missing interface or a failed move.
HRESULT KyrDrwDimDimensionMdl::TransferToView(KyrBaseUnknown* view) {
    KyrIView_var targetView(view);
    if (!KyrCheckPointer(targetView.get(), "")) return E_INVALIDARG;

    KyrIDrwDimDimension_var dimension(Self(this));
    KyrISpecObject_var feature(Self(this));
    if (!KyrCheckPointer(dimension.get(), "") || !KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrISpecObject_var viewFeature(view);
    if (!KyrCheckPointer(container.get(), "") || !KyrCheckPointer(viewFeature.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var viewContainer = KyrAdopt(viewFeature->GetFeatContainer());
    // The comparison is by COM identity, since two interface pointers of one container may differ
    // in value.
    if (!KyrCheckBool(KyrOmxAreCOMEqual(container.get(), viewContainer.get()), "")) return E_INVALIDARG;

    KyrBaseUnknown_var reference = KyrDrwDimDimensionMdlParts::ConstraintOrParameterOf(dimension);
    KyrIAnnViewLegacyServices_var services(view);
    if (!KyrCheckPointer(services.get(), "")) return E_UNEXPECTED;
    Placement placement;
    auto status = static_cast<KyrDrwDimStatus>(placement.status);
    services->GetGeneratedDimensionStatus(reference, &status, placement.description);
    if (static_cast<int>(status) != kPlaceable) return E_FAIL;

    KyrISpecAttrAccess_var access(Self(this));
    // The old father has to be fetched before the move, because both the disconnection and the way
    // back after a failed move need it.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    KyrBaseUnknown_var holderObject = KyrAdopt(targetView->GetDimensionHolder());
    KyrISpecObject_var holder(holderObject.get());
    KyrIModelEvents_var events(Self(this));
    KyrIDrwSubscriber_var subscriber(Self(this));
    if (!KyrCheckPointer(access.get(), "") || !KyrCheckPointer(father.get(), "") ||
        !KyrCheckPointer(holder.get(), "") || !KyrCheckPointer(events.get(), "") ||
        !KyrCheckPointer(subscriber.get(), ""))
        return E_UNEXPECTED;
    // The lines are taken before anything moves, so that a dimension without them stays where it was, subscribed.
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extensionLines = dimension->GetExtensionLine();
    if (!KyrCheckPointer(line.get(), "") || !KyrCheckPointer(extensionLines.get(), "")) return E_UNEXPECTED;

    // The deletion is dispatched and the links are cut while the feature still hangs under its old
    // father.
    KyrDibVisuEventsToolbox::DispatchDelete(feature.get());
    events->DisconnectFrom(father.get());
    subscriber->Unsubscribe();
    if (!KyrCheckBool(SUCCEEDED(KyrSpecFeatureMove::MoveToFather(feature.get(), holder.get(), kDimensionList)), "")) {
        // The feature stays under its father: its subscription and events come back as they were.
        events->ConnectTo(father.get());
        subscriber->Subscribe();
        KyrDibVisuEventsToolbox::DispatchCreate(feature.get());
        return E_UNEXPECTED;
    }

    double points[7][2];
    // GetPoint counts from 1 and the array from 0: GetPoint(1) to GetPoint(3) feed the dimension
    // line, and GetPoint(4), stored in points[3], opens the extension line's three.
    for (int k = 1; k <= 7; ++k) {
        const KyrMathPoint2D point = placement.description.GetPoint(k);
        points[k - 1][0] = point.GetX();
        points[k - 1][1] = point.GetY();
    }
    line->SetPoints(points[0], points[1], points[2]);
    extensionLines->SetPoints(points[3], points[4], points[5]);

    // The new points are in place before the feature is subscribed, connected to its new holder
    // and announced as created, so whoever reacts to these steps meets the final geometry. The
    // build comes last.
    subscriber->Subscribe();
    KyrDibVisuEventsToolbox::Connect(holder.get(), feature.get());
    KyrDibVisuEventsToolbox::DispatchCreate(feature.get());
    feature->Build();
    return S_OK;
}
