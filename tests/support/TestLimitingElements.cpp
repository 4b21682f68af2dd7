/*
 * Supplies the answers of limiting points and connectors, and of legacy 2D points, to tests.
 * Attach ties the classes here to their late types, so it has to run before such a feature is
 * expected to answer. Coordinates live in session state and not in the point: SetCoordinates
 * writes the entry that PointFeature reads back. The two connector features differ only in the
 * template flag.
 */
#include "TestLimitingElements.h"

#include <map>

#include "ForgetRemoved.h"
#include "CCPTestDoubles.h"
#include "IDMPoint2D.h"
#include "KyrHostSession.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"

namespace {
struct PointFeatures : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrMathPoint2D> coordinates;
};

class PointFeature : public IDMPoint2D {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_IDMPoint2D ? static_cast<IDMPoint2D*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetCoordinates(KyrMathPoint2D& point) override {
        auto& coordinates = KyrHostSession::State<PointFeatures>().coordinates;
        // The key is what GetImpl answers, as in SetCoordinates; a key taken another way could
        // miss the entry. A point without an entry leaves the argument as it was.
        auto found = coordinates.find(GetImpl());
        if (found == coordinates.end()) return E_FAIL;
        point = found->second;
        return S_OK;
    }
};

// A drafting connector that is also a connector feature.
template <bool pointing>
class ConnectorFeature : public ccp::DrwConnector, public KyrIConnector {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIConnector) return static_cast<KyrIConnector*>(this);
        return ccp::DrwConnector::QueryOwnInterface(iid);
    }
    // The connector's own feature stands for the geometry it points at.
    HRESULT GetPointedElements(const char*, KyrListValKyrBaseUnknown_var& elements, int) override {
        // With pointing false the list stays as it came and the call still succeeds, so a dangling
        // connector shows as an empty answer and not as an error.
        if (pointing) elements.Append(KyrBaseUnknown_var(GetImpl()));
        return S_OK;
    }
};

class PointContext : public KyrIAnnEltInContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnEltInContext ? static_cast<KyrIAnnEltInContext*>(this)
                                              : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        KyrBaseUnknown_var view;
        // The view is asked of the element's KyrI2DWFGeometry interface; when that is absent, or
        // the view is no presentation context, E_FAIL is answered.
        KyrI2DWFGeometry_var element(GetImpl());
        if (element) element->GetView(view);
        context = KyrIAnn2DPresentationContext_var(view.get());
        return context ? S_OK : E_FAIL;
    }
};
}  // namespace

namespace TestLimitingElements {
HRESULT Attach() {
    // Every attachment runs before a status is read, so one failure does not stop the later ones.
    // The connector features are attached once for each of their two interfaces.
    const HRESULT answers[] = {
        ccp::Attach<IDMPoint2D, PointFeature>(kPoint),
        ccp::Attach<KyrIDrwConnector, ccp::DrwConnector>(kUnboundConnector),
        ccp::Attach<KyrIDrwConnector, ConnectorFeature<true>>(kBoundConnector),
        ccp::Attach<KyrIConnector, ConnectorFeature<true>>(kBoundConnector),
        ccp::Attach<KyrIDrwConnector, ConnectorFeature<false>>(kDanglingConnector),
        ccp::Attach<KyrIConnector, ConnectorFeature<false>>(kDanglingConnector),
        ccp::Attach<KyrIAnnEltInContext, PointContext>("DMPoint2D"),
    };
    for (HRESULT answer : answers)
        if (FAILED(answer)) return answer;
    return S_OK;
}

void SetCoordinates(KyrBaseUnknown* point, const KyrMathPoint2D& coordinates) {
    if (point) RecordForgottenWhenRemoved(KyrHostSession::State<PointFeatures>().coordinates, point->GetImpl()) = coordinates;
}

KyrBaseUnknown_var NewLoosePoint() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(new PointFeature));
}
}  // namespace TestLimitingElements
