#include "KyrDrwArrowStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDftArrowStandIn, CodeExtension, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDrwArrowStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwArrows : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwArrowContents> arrows;
};

KyrMathPoint2D& At(KyrDrwArrowContents& contents, size_t i) {
    if (contents.points.size() <= i) contents.points.resize(i + 1);
    return contents.points[i];
}
}  // namespace

KyrDrwArrowContents& KyrDrwArrowOf(KyrBaseUnknown* arrow) {
    return KyrHostSession::State<KyrDrwArrows>().arrows[arrow ? arrow->GetImpl() : nullptr];
}

HRESULT KyrDftArrowStandIn::Attach(bool model) {
    HRESULT hr = KyrDictionary::AttachFake(
        "DftArrow", KyrIDftArrow::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrDftArrowStandIn); },
        &KyrCastTo<KyrIDftArrow, KyrDftArrowStandIn>);
    if (SUCCEEDED(hr) && model)
        hr = KyrDictionary::AttachFake(
            "DftArrow", KyrIDftArrowModel::ClassId(),
            [] { return static_cast<KyrBaseUnknown*>(new KyrDftArrowStandIn); },
            &KyrCastTo<KyrIDftArrowModel, KyrDftArrowStandIn>);
    return hr;
}

HRESULT KyrDftArrowStandIn::GetNbPoint(int& count) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    count = static_cast<int>(contents.points.size());
    return contents.countStatus;
}
HRESULT KyrDftArrowStandIn::GetPoint(int i, KyrMathPoint2D& point) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    contents.indexesAddressed.push_back(i);
    if (i < 1 || i > static_cast<int>(contents.points.size())) return E_INVALIDARG;
    point = contents.points[static_cast<size_t>(i - 1)];
    return S_OK;
}
HRESULT KyrDftArrowStandIn::SetPoint(int i, const KyrMathPoint2D& point) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    contents.indexesAddressed.push_back(i);
    if (i < 1 || i > static_cast<int>(contents.points.size())) return E_INVALIDARG;
    ++contents.pointWrites;
    contents.points[static_cast<size_t>(i - 1)] = point;
    return S_OK;
}
HRESULT KyrDftArrowStandIn::GetPoints(KyrMathPoint2D*& points, int& count) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    count = static_cast<int>(contents.points.size());
    points = new KyrMathPoint2D[contents.points.empty() ? 1 : contents.points.size()];
    for (size_t i = 0; i < contents.points.size(); ++i) points[i] = contents.points[i];
    return contents.pointsStatus;
}
HRESULT KyrDftArrowStandIn::GetEndAssociation(int end, KyrISpecObject_var& association) {
    association = nullptr;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrSmartPtr<KyrISpecAttrKey> key =
        end == 1 ? KyrSmartPtr<KyrISpecAttrKey>(KyrKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc())
                 : KyrAdopt(access->GetAttrKey("PointAssocTail"));
    if (key) association = KyrAdopt(access->GetSpecObject(key));
    return S_OK;
}

HRESULT KyrDrwArrowStandIn::Attach() {
    return KyrDictionary::AttachFake(
        "DrwArrow", KyrIDrwArrow::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrDrwArrowStandIn); },
        &KyrCastTo<KyrIDrwArrow, KyrDrwArrowStandIn>);
}

HRESULT KyrDrwArrowStandIn::GetStartPoint(double& x, double& y) {
    At(KyrDrwArrowOf(GetImpl()), 0).GetCoord(x, y);
    return S_OK;
}
HRESULT KyrDrwArrowStandIn::SetStartPoint(double x, double y, int mode) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    At(contents, 0) = KyrMathPoint2D(x, y);
    contents.modes.push_back(mode);
    ++contents.pointWrites;
    return S_OK;
}
HRESULT KyrDrwArrowStandIn::GetEndPoint(double& x, double& y) {
    At(KyrDrwArrowOf(GetImpl()), 1).GetCoord(x, y);
    return S_OK;
}
HRESULT KyrDrwArrowStandIn::SetEndPoint(double x, double y, int mode) {
    KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    At(contents, 1) = KyrMathPoint2D(x, y);
    contents.modes.push_back(mode);
    ++contents.pointWrites;
    return S_OK;
}

HRESULT KyrDrwArrowStandIn::GetAttachedElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) {
    const KyrDrwArrowContents& contents = KyrDrwArrowOf(GetImpl());
    first = contents.firstEnd;
    second = contents.secondEnd;
    return S_OK;
}
