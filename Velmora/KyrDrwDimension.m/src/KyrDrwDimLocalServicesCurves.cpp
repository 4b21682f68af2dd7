// The curve of a curvilinear dimension line: the legacy curve record of a dimension, the 2D curve of the element a
// dimension measures, and its translation into a legacy curve record.
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnCurvesServices.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrI2DCurve.h"
#include "KyrI2DEquivalentGeometry.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcCurveRoutines.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrPCurve.h"
#include "KyrvaModel.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices");

// A buffer of that many doubles, zeroed; empty when the size cannot be held.
std::vector<double> Doubles(long long count) {
    std::vector<double> buffer;
    // Tested before the cast below, because a negative count turned into size_t would become a
    // huge request. KyrLgcCurveRecordMax itself is still accepted.
    if (count <= 0 || count > KyrLgcCurveRecordMax) return buffer;
    try {
        buffer.assign(static_cast<size_t>(count), 0.0);
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same empty buffer as a refused size, so callers need
        // only one empty() test.
        buffer.clear();
    }
    return buffer;
}
}  // namespace

// Reads the record in two passes: tcblc1 gives the size for the element's number, then tcblcu
// fills a buffer of that size, which goes to the description with three further doubles. The error
// returns all come before the description is touched.
HRESULT KyrDrwDimLocalServices::CloneDimCurveToDescription(KyrIDrwDimDimension_var dimension,
                                                           KyrAnnDescription& description) {
    if (!dimension) return E_INVALIDARG;
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.get()), element);
    if (!element) return E_INVALIDARG;
    KyrvaEntity* entity = GetKyrvaEntity(element.get());
    int number = entity ? entity->GetJele() : 0;
    // A missing entity and one without a positive number end alike, since the routines below
    // address the element by that number.
    if (number <= 0) return E_FAIL;
    long long size = 0;
    tcblc1(&number, &size);
    // The size is the stored element's word: a record no legacy element can hold is refused, not allocated.
    std::vector<double> data = Doubles(size);
    if (data.empty()) return E_FAIL;
    double information[3] = {0.0, 0.0, 0.0};
    int status = 0;
    tcblcu(&number, &size, data.data(), information, &status);
    description.SetInfoLgcCurve(data.data(), static_cast<int>(data.size()), information);
    return S_OK;
}

// Gives the caller a curve in the factory for an item of one of three kinds, tried in this order:
// sketch curve, draw item, then connector or geometry connection. The first kind that matches
// decides, and the later ones are not tried even if it yields no curve. Limits, when given, are
// applied last, whichever kind the curve came from.
HRESULT KyrDrwDimLocalServices::GetPCurveFromItem(KyrGeoFactory* factory, const KyrBaseUnknown_var& item,
                                                  KyrPCurve*& curve, const KyrMathPoint2D* limits, unsigned char true3D,
                                                  double value, const KyrAnnConfiguration& configuration,
                                                  KyrBaseUnknown_var context) {
    // Cleared before the argument checks, so a refused call does not leave an old pointer with the
    // caller.
    curve = nullptr;
    if (!item || !factory) return E_INVALIDARG;
    HRESULT status = E_FAIL;
    KyrAnn3DGeometry geometry3D;
    if (KyrI2DCurve_var sketchCurve{item.get()}) {
        // The sketch's own curve in the factory, copied; the copy is the dimension's.
        KyrI2DEquivalentGeometry_var equivalent(item.get());
        KyrPCurve* own = nullptr;
        if (equivalent && SUCCEEDED(equivalent->GetEquivalentGeometry(factory, own)) && own) {
            KyrAnnCurvesServices::CloneTheCurve(factory, own, curve);
            factory->Remove(own);
            status = S_OK;
        }
    } else if (KyrIDrawItem_var drawItem{item.get()}) {
        // The draw item keeps its curve and only a copy is handed out, so nothing is removed from
        // the factory here. S_OK is set even without a curve; the final return turns that case
        // into E_FAIL.
        if (KyrPCurve* own = drawItem->GetCurve()) KyrAnnCurvesServices::CloneTheCurve(factory, own, curve);
        status = S_OK;
    } else if (KyrIDrwConnector_var connector{item.get()}; connector || KyrIAnnGeometryConnection_var(item.get())) {
        KyrAnn2DGeometry geometry2D;
        KyrAnnGeomToolBox::Get2DElem(item.get(), configuration, geometry2D, geometry3D, 0);
        // Geometry types up to 1 are not asked for a curve, so such an item ends in E_FAIL.
        if (geometry2D.GetGeometryType() > 1) geometry2D.GetPCurve(factory, factory->GetViewPlane(), curve);
        // A connector finds its presentation through its own context, while a geometry connection
        // relies on the context argument.
        if (curve) {
            KyrIAnn2DPresentationContext_var presentation;
            if (connector) {
                KyrIAnnEltInContext_var inContext(item.get());
                // Every connector stands in a context; one that does not (it answers none, or its view is
                // none) is reported and gives no curve.
                if (!KyrCheckPointer(inContext.get(), "") || FAILED(inContext->GetPresentationContext(presentation))) {
                    // The curve already stands in the factory; leaving without removing it would
                    // keep it there with no pointer left to reach it.
                    factory->Remove(curve);
                    curve = nullptr;
                    return E_FAIL;
                }
            } else {
                presentation = KyrIAnn2DPresentationContext_var(context.get());
            }
            if (presentation) status = KyrDrwBrokenViewServices::TranslateCurveInBrokenView(presentation.get(), curve);
        }
    }
    if (curve && limits) {
        double length = 0.0;
        if (true3D) {
            // A length that cannot be read becomes 0, which selects mode 1 below.
            if (FAILED(geometry3D.GetLength(length))) length = 0.0;
        } else {
            KyrAnnCurvesServices::GetLength(curve, length);
        }
        // Mode 2 is taken when the length is known and shorter than twice the value. With a value
        // of 30, a length of 50 gives mode 2, while 60 or an unknown length gives mode 1.
        const int mode = length > 0.0 && length < 2.0 * value ? 2 : 1;
        // A failed relimit does not discard the curve: it is still handed back, and S_FALSE tells
        // the caller that the limits were not applied.
        if (FAILED(KyrAnnCurvesServices::RelimitCurve(curve, limits[0], limits[1], mode))) status = S_FALSE;
    }
    return curve ? status : E_FAIL;
}

// Goes through a legacy element: the translator makes one from the curve, its data are read into
// the description, and mbueff is called on it at the end. S_OK means that the description was
// filled.
HRESULT KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(KyrIDrwDimDimension_var dimension, KyrPCurve* curve,
                                                           KyrAnnDescription& description) {
    if (!dimension || !curve) return E_INVALIDARG;
    // S_FALSE also passes SUCCEEDED, so a caller that needs a filled description has to compare
    // with S_OK.
    if (std::strcmp(curve->ClassName(), "KyrPLine") == 0) return S_FALSE;
    KyrISpecObject_var feature(dimension.get());
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    void* answered = nullptr;
    if (!access || FAILED(access->GetDrawingContainer(IID_KyrGeoFactory, &answered)) || !answered) return E_FAIL;
    // The container is answered as a void pointer, so this cast is right only because
    // IID_KyrGeoFactory was the interface asked for.
    KyrGeoFactory* factory = static_cast<KyrGeoFactory*>(answered);
    KyrvaEntity* entity = factory->GetLgcEntity();
    if (!entity) return E_FAIL;
    entity->Activate();
    if (entity->GetJele() != 0 && entity->GetModel()) {
        int model = entity->GetModel()->GetMnum(), status = 0;
        zapges(&model, &status);
    }
    KyrZeoToLgcTranslator* translator = CreateZeoToLgcTranslator(nullptr, factory, 0);
    if (!translator) return E_FAIL;
    translator->Init(0);
    // Starts at 0, so a translation that ends without a result counts as no element: nothing is
    // read and the call ends in E_FAIL.
    int element = 0;
    KyrGuarded([&] { element = translator->Translate(curve); });
    delete translator;

    bool stored = false;
    if (element != 0) {
        int entry = 122, sub = 0, block = 2, size = 0, type = 0, subType = 0;
        double* address = nullptr;
        lecchn(&element, &entry, &sub);
        adresc(&sub, &block, &address, &size);
        lectyp(&sub, &type, &subType);
        if (size > 0 && address) {
            double information[3] = {0.0, 0.0, 0.0};
            // Type 247 passes its block 2 on as it stands and takes the three extra doubles from
            // block 3. For other types cancrb writes both the record and the three doubles.
            if (type == 247) {
                int third = 3, count = 0;
                double* values = nullptr;
                adresc(&sub, &third, &values, &count);
                for (int i = 0; i < 3 && i < count && values; ++i) information[i] = values[i];
                // The loop above tolerates fewer than three values, but only exactly three are
                // accepted: with a count of 2 nothing is stored.
                if (count == 3) {
                    description.SetInfoLgcCurve(address, size, information);
                    stored = true;
                }
            } else {
                int analysed = 0, finalSize = 0, capacity = size;
                canal(&sub, &block, &analysed);
                // The buffer is as long as the raw block, and capacity gives cancrb that limit.
                // The description gets finalSize, the length cancrb reports, rather than the
                // buffer's length; 0 stores nothing.
                std::vector<double> buffer = Doubles(size);
                if (!buffer.empty()) {
                    cancrb(&sub, &block, buffer.data(), &capacity, information, &finalSize);
                    if (finalSize != 0) {
                        description.SetInfoLgcCurve(buffer.data(), finalSize, information);
                        stored = true;
                    }
                }
            }
        }
    }
    int erased = 0;
    // Runs on both outcomes, and only after the description has been filled, because address was
    // obtained from this element.
    mbueff(&element, &erased);
    return stored ? S_OK : E_FAIL;
}
