/*
 * Finds what a drawing connector refers to: an object at a point, an orientable element, a line
 * direction, an axis or the number of references. The connector's kind and reference state decide
 * the route, and a reference in a view of generated geometry goes through a bag of items computed
 * for that view. Several methods read the first entry of the connector's link stack, which holds
 * the axis or center line when there is one. S_FALSE means that the question does not apply, as
 * opposed to an error.
 */
#include "KyrEDrwDrwConnector.h"

#include <memory>

#include "KyrAnn2DGeometry.h"
#include "KyrAssocPosToolbox.h"
#include "KyrBagOfItemToolbox.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIDrwConnector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrOmxBaseVector.h"
#include "KyrSpecKinds.h"
#include "KyrSpecLinkServices.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrEDrwDrwConnector");

KyrImplementExtension(KyrEDrwDrwConnector, CacheExtension, KyrBaseUnknown, "DrwConnector");

namespace {
// Connectors of an annotation version from this one on have their 2D geometry computed by the library.
constexpr double kFirstVersionWith2DGeometry = 62135.0;
const char* const kLinkStack = "_LinkStack";

// The connector's 2D geometry by its annotation version (a new object, null when none); a host error raised
// while it is computed gives none.
std::unique_ptr<KyrAnn2DGeometry> GeometryOf(KyrIDrwConnector* connector) {
    try {
        // A failed read falls back to a fresh record, so the version test below works on defined
        // data.
        KyrAnnAssociativity record;
        if (FAILED(connector->GetAssociativity(record))) record = KyrAnnAssociativity();
        // The limit itself belongs to the newer route: 62135 takes it, 62134 does not. Either
        // result is put in a unique_ptr, which frees the geometry for the caller.
        if (record.GetReal(1) >= kFirstVersionWith2DGeometry)
            return std::unique_ptr<KyrAnn2DGeometry>(KyrDrwDimServices::Get2DGeomFromConnector(connector));
        return std::unique_ptr<KyrAnn2DGeometry>(KyrCntrUtilities::Get2DGeometry(connector));
    } catch (KyrError* error) {
        // The error is caught by pointer and has to be released here, or it would leak.
        if (error) error->Release();
        return nullptr;
    }
}

bool IsAxisOrCenterLine(KyrBaseUnknown* element) {
    return element && (KyrIDrwAxisLine_var(element) || KyrIDrwCenterLine_var(element));
}
}  // namespace

// The result is cleared before the connector and the bag are tested, so a caller that gets E_FAIL
// from those tests can rely on null.
HRESULT KyrEDrwDrwConnector::GetObjectFromBag(const KyrBaseUnknown_var& bag, const KyrMathPoint2D& point, int level,
                                              KyrBaseUnknown** result) {
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(result, "")) return E_UNEXPECTED;
    *result = nullptr;
    KyrIDrwBagOfItems_var items(bag.get());
    if (!connector || !items) return E_FAIL;
    return items->GetObjectFromPoint(point, 0, 0.0, level, result);
}

// Finds the element that can orient something attached to the connector. The final answer depends
// on whether the element handle is filled, and it is not cleared on entry, so pass an empty one.
HRESULT KyrEDrwDrwConnector::GetOrientableReference(const KyrBaseUnknown_var& view,
                                                    KyrIDrwAssociativeReference* reference,
                                                    KyrIDrwOrientable_var& element, unsigned char& failed) {
    failed = 0;
    KyrIDrwConnector_var connector(GetImpl());
    if (connector) {
        KyrISpecObject_var feature(connector.get());
        if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // An update that raises an error does not end the search; the connector is then read in
        // the state it is in.
        try {
            feature->Update(nullptr);
        } catch (KyrError* error) {
            if (error) error->Release();
        }
        int kind = 0;
        KyrCntrUtilities::GetCntrType(connector.get(), kind);
        if (kind < 2 || kind > 4) return E_FAIL;

        int state = -1;
        // A state that cannot be read becomes -1, which matches neither branch below.
        if (FAILED(KyrCntrUtilities::GetReferenceState(connector.get(), state))) state = -1;
        KyrIView_var inView(view.get());
        if (!KyrCheckPointer(inView, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnnViewSpec_var spec(view.get());
        // A view of generated geometry answers 0 to whether it shows geometry drawn in it.
        const int drawn = inView->GetGenerationData() ? 0 : 1;
        if (state == 1 && drawn == 0) {
            KyrIDrwDrwConnector_var self(connector.get());
            HRESULT hr = E_FAIL;
            if (self) hr = self->GetBagOfItemsInView(reference, spec.get(), element);
            // The flag marks E_FAIL from the bag computation alone. A missing view specification
            // gives E_UNEXPECTED there, so the method fails with the flag still 0.
            if (hr == E_FAIL) failed = 1;
            return element ? hr : E_FAIL;
        }
        if (state == 0 || state == 1) {
            // Elements are consulted when no geometry could be made. Geometry that yields no
            // orientable object does not fall back to them.
            if (std::unique_ptr<KyrAnn2DGeometry> geometry = GeometryOf(connector.get())) {
                KyrBaseUnknown_var object;
                KyrAssocPosToolbox::GetGeomFromAnn2DGeometry(*geometry, object);
                element = KyrIDrwOrientable_var(object.get());
            } else {
                KyrOmxBaseVector elements;
                // This vector counts from 0, unlike the attribute lists in the methods below,
                // which count from 1.
                if (SUCCEEDED(connector->GetElements(elements)) && elements.Size() > 0)
                    element = KyrIDrwOrientable_var(KyrBaseUnknown_var(elements[0]).get());
            }
        }
    }
    return element ? S_OK : E_FAIL;
}

// Gives the direction of the referenced line as a new object that the caller must delete. S_OK can
// come with a null direction, when the reference is not a line or has no length, so test the
// pointer as well.
HRESULT KyrEDrwDrwConnector::GetReferenceLineDirection(KyrMathDirection2D** direction) {
    if (direction) *direction = nullptr;
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int available = KyrDrwDimServices::IsParentAvailable(KyrBaseUnknown_var(connector.get()));
    if (available != 1 && available != 2 && available != 6) return S_FALSE;
    KyrAnn2DGeometry geometry;
    if (FAILED(KyrCntrUtilities::GetReference(connector.get(), geometry))) return E_FAIL;
    if (const KyrAnnLine2D* line = geometry.AsLine()) {
        // From (2, 1) to (5, 5) the vector is (3, 4) with a square norm of 25, so a direction is
        // made. Equal end points give 0 and none is made, as a null vector has no direction.
        const KyrMathVector2D along = line->GetEndPoint() - line->GetStartPoint();
        if (direction && along.SquareNorm() > 0.0) *direction = new KyrMathDirection2D(along);
    }
    return S_OK;
}

// Concerns connectors of kind 4. The axis handle is written only on S_OK; an absent link stack
// gives S_FALSE, while one that is defined but empty counts as an error.
HRESULT KyrEDrwDrwConnector::GetReferencedAxis(KyrISpecObject_var& axis) {
    KyrIDrwConnector_var connector(GetImpl());
    int kind = 0;
    if (!connector || FAILED(KyrCntrUtilities::GetCntrType(connector.get(), kind)) || kind != 4) return S_FALSE;
    KyrISpecAttrAccess_var access(connector.get());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kLinkStack));
    if (!key || !access->IsDefined(key)) return S_FALSE;
    if (access->GetListSize(key) < 1) return E_FAIL;
    KyrBaseUnknown_var first = KyrAdopt(access->GetLink(key, 1));
    if (!IsAxisOrCenterLine(first.get())) return S_FALSE;
    axis = KyrISpecObject_var(first.get());
    return S_OK;
}

// Computes the bag that stands for the connector's reference in one view. A bag that is not
// orientable turns even a successful computation into E_FAIL, which GetOrientableReference reports
// through its flag.
HRESULT KyrEDrwDrwConnector::GetBagOfItemsInView(KyrIDrwAssociativeReference* reference, KyrIAnnViewSpec* viewSpec,
                                                 KyrIDrwOrientable_var& bag) {
    if (!KyrCheckPointer(reference, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(viewSpec, "")) return E_UNEXPECTED;
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(connector, "")) return E_UNEXPECTED;
    KyrIDrwBagOfItems_var items;
    const HRESULT hr = KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(reference, KyrIAnnViewSpec_var(viewSpec),
                                                                          connector, items);
    bag = KyrIDrwOrientable_var(items.get());
    return bag ? hr : E_FAIL;
}

// Returns 1 at the first link that is not confirmed as external. Any answer other than S_OK
// counts, including a failure code.
int KyrEDrwDrwConnector::HasInternalLink() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return 0;
    KyrListValKyrISpecAttrKey_var keys;
    access->ListAttrKeys(keys);
    if (!KyrCheckBool(keys.Size() > 0, "")) return 0;
    for (int i = 1; i <= keys.Size(); ++i) {
        KyrISpecAttrKey* key = keys[i].get();
        if (!KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) continue;
        if (access->GetType(key) == KyrSpecKindList) {
            // List links are checked by position from 1 to the size, while a single attribute is
            // asked about with index 0.
            for (int index = 1, size = access->GetListSize(key); index <= size; ++index)
                if (KyrSpecLinkServices::IsLinkExternal(access.get(), key, index) != S_OK) return 1;
        } else if (KyrSpecLinkServices::IsLinkExternal(access.get(), key, 0) != S_OK) {
            return 1;
        }
    }
    return 0;
}

// Returns 1 when the reference state is 0, and otherwise 0 without writing to either output. Both
// pointers are optional.
int KyrEDrwDrwConnector::GetNumberOfReferences(int* count, int* flag) {
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return 0;
    int state = -1;
    if (FAILED(KyrCntrUtilities::GetReferenceState(connector.get(), state))) state = -1;
    const int answer = state == 0 ? 1 : 0;
    if (answer == 0 || (!count && !flag)) return answer;
    // The defaults are written first because the exits below leave early: a connector without a
    // usable link stack reports one reference and no internal link.
    if (count) *count = 1;
    if (flag) *flag = 0;
    KyrISpecAttrAccess_var access(connector.get());
    if (!access) return answer;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kLinkStack));
    if (!key || !access->IsDefined(key)) return answer;
    if (flag && HasInternalLink()) *flag = 1;
    if (!count || access->GetListSize(key) < 1) return answer;
    KyrBaseUnknown_var first = KyrAdopt(access->GetLink(key, 1));
    KyrIDrwAxisLine_var axisLine(first.get());
    KyrIDrwCenterLine_var centerLine(first.get());
    if (!axisLine && !centerLine) return answer;
    KyrListValKyrBaseUnknown_var references;
    if (axisLine)
        axisLine->GetReferences(references);
    else
        centerLine->GetReferences(references);
    *count = 2;
    for (int i = 1; i <= references.Size(); ++i) {
        KyrIDrwConnector_var end(references[i].get());
        int kind = 0;
        // The number is set, not added to: an axis line with one end connector of kind 3 gives 3,
        // and with a second of kind 5 it is still 3. With no such end it stays at 2.
        if (end && SUCCEEDED(end->GetType(kind)) && (kind == 3 || kind == 5 || kind == 6)) *count = 3;
    }
    // Three or more references on an axis line are reported, but the count worked out above is
    // returned unchanged.
    if (axisLine && references.Size() >= 3)
        KyrReportInternalCheck("", "Abnormal situation: Reference number is greater than 2 for an AxisLine",
                               kyrCheckSource, __LINE__);
    return answer;
}
