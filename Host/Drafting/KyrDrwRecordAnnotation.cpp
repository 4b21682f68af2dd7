/*
 * Carries out the leader and text operations of an annotation on the record that
 * KyrDrwAnnotationStandIn::Of gives for its feature. The leader methods share one list, numbered
 * from 1 for callers and from 0 inside, so inserting or removing a leader renumbers those behind
 * it. The text methods keep the string in the record and also in the feature's text attribute
 * where that is defined, and reading prefers the attribute.
 */
#include "KyrDrwRecordAnnotation.h"

#include <cmath>

#include "KyrAnnLeaderFactory.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathDirection2D.h"

KyrDrwAnnotationBehaviour& KyrDrwRecordLeaders::Leaders() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

namespace {
void EraseLeader(KyrDrwAnnotationBehaviour& record, size_t k) {
    record.leaders.erase(record.leaders.begin() + static_cast<long>(k));
}
}  // namespace

KyrIDrwLeader_var KyrDrwRecordLeaders::GetLeader(int i) {
    auto& leaders = Leaders().leaders;
    // The range is checked before the cast to an unsigned index: with 3 leaders, 3 gives
    // leaders[2], while 0 and 4 give null.
    return i >= 1 && i <= static_cast<int>(leaders.size()) ? leaders[static_cast<size_t>(i - 1)] : nullptr;
}
int KyrDrwRecordLeaders::GetNbLeader() {
    return static_cast<int>(Leaders().leaders.size());
}
void KyrDrwRecordLeaders::AddLeader(KyrIDrwLeader_var leader) {
    if (!leader) return;
    Leaders().leaders.push_back(leader);
}
HRESULT KyrDrwRecordLeaders::AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol,
                                       KyrIDrwLeader_var& leader) {
    // n + 1 appends: with 2 leaders, index 3 inserts at the end and index 1 puts the new leader
    // first.
    if (index < 1 || index > GetNbLeader() + 1) return E_INVALIDARG;
    KyrISpecObject_var feature(GetImpl());
    // A feature without the specification interface leaves the container null, and the factory is
    // still called with it.
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrIDrwLeader_var made =
        KyrAnnLeaderFactory::CreateLeader(container.get(), index, point.GetX(), point.GetY(), symbol);
    if (!made) return E_FAIL;
    KyrDrwAnnotationBehaviour& record = Leaders();
    // The record and the output change only once the leader exists, so a failure leaves both as
    // they were.
    record.leaders.insert(record.leaders.begin() + (index - 1), made);
    leader = made;
    return S_OK;
}
void KyrDrwRecordLeaders::RemoveLeader(int index) {
    KyrDrwAnnotationBehaviour& record = Leaders();
    if (index >= 1 && index <= static_cast<int>(record.leaders.size()))
        EraseLeader(record, static_cast<size_t>(index - 1));
}
void KyrDrwRecordLeaders::RemoveLeader(KyrIDrwLeader_var leader) {
    if (!leader) return;
    KyrDrwAnnotationBehaviour& record = Leaders();
    for (size_t k = 0; k < record.leaders.size(); ++k)
        if (KyrOmxAreCOMEqual(record.leaders[k], leader)) {
            EraseLeader(record, k);
            return;
        }
}
HRESULT KyrDrwRecordLeaders::SetExtendedLeaderAnchorPointsAvailability(unsigned char available) {
    Leaders().extendedAnchors = available;
    return S_OK;
}
HRESULT KyrDrwRecordLeaders::GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) {
    available = Leaders().extendedAnchors;
    return S_OK;
}
void KyrDrwRecordLeaders::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) {
    for (int i = 1; i <= GetNbLeader(); ++i) {
        // A leader without points still gets an entry, at (0, 0), so points and codes grow in
        // step.
        points.Append(new KyrMathPoint2D(GetLeaderAnchorPoint(i)));
        codes.Append(i);
    }
}
KyrMathPoint2D KyrDrwRecordLeaders::GetLeaderAnchorPoint(int i) {
    KyrIDrwLeader_var leader = GetLeader(i);
    double x = 0.0, y = 0.0;
    if (leader && leader->GetNbPoint() >= 1) leader->GetPoint(1, x, y);
    return KyrMathPoint2D(x, y);
}
// No leader of the host's is moved off its anchor: each answers a delta of 0.
HRESULT KyrDrwRecordLeaders::GetAnchorDeltas(KyrRawColldouble& deltas) {
    const KyrDrwAnnotationBehaviour& record = Leaders();
    for (size_t k = 0; k < record.leaders.size(); ++k) deltas.Append(0.0);
    return S_OK;
}
HRESULT KyrDrwRecordLeaders::GetAnchorDeltasAndVectors(KyrRawColldouble& deltas,
                                                       KyrListPtrKyrMathDirection2D& vectors) {
    const KyrDrwAnnotationBehaviour& record = Leaders();
    for (size_t k = 0; k < record.leaders.size(); ++k) {
        deltas.Append(0.0);
        const KyrIDrwLeader_var& leader = record.leaders[k];
        // (1, 0) stands unless both points read and lie apart, because a zero vector has no
        // direction. Points (1, 1) and (4, 5) pass (3, 4); two equal points keep (1, 0).
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, dx = 1.0, dy = 0.0;
        if (leader && leader->GetNbPoint() >= 2 && SUCCEEDED(leader->GetPoint(1, x1, y1)) &&
            SUCCEEDED(leader->GetPoint(2, x2, y2)) && std::hypot(x2 - x1, y2 - y1) > 0.0)
            dx = x2 - x1, dy = y2 - y1;
        vectors.Append(new KyrMathDirection2D(dx, dy));
    }
    return S_OK;
}
// Leaders are never blanked on the element's box.
HRESULT KyrDrwRecordLeaders::IsBlankingLeaderOnBBoxActive(unsigned char& active) {
    active = 0;
    return S_OK;
}

KyrDrwAnnotationBehaviour& KyrDrwRecordText::Text() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

HRESULT KyrDrwRecordText::SetIntParameter(int code, int value) {
    // A repeated code is appended, not replaced. GetIntParameter searches from the back, so the
    // latest wins: code 7 set to 1 and then to 2 reads 2.
    Text().intParameters.emplace_back(code, value);
    return S_OK;
}
HRESULT KyrDrwRecordText::GetIntParameter(int code, int& value) {
    for (auto it = Text().intParameters.rbegin(); it != Text().intParameters.rend(); ++it)
        if (it->first == code) {
            value = it->second;
            return S_OK;
        }
    return E_FAIL;
}
// A text is presented in the view it belongs to.
HRESULT KyrDrwRecordText::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}
HRESULT KyrDrwRecordText::SetStringAt(const KyrUnicodeString& string, int, int) {
    KyrDrwAnnotationBehaviour& record = Text();
    // A failing preset status stops the write before the content or the list of written strings
    // changes.
    if (FAILED(record.setStringStatus)) return record.setStringStatus;
    SetContent(GetImpl(), string);
    record.stringsWritten.push_back(string);
    return S_OK;
}
KyrUnicodeString KyrDrwRecordText::GetString(int first, int length) {
    KyrUnicodeString content = Content(GetImpl());
    // (0, 0) asks for the whole content, not for an empty piece; other pairs go to SubString as
    // they are.
    if (first == 0 && length == 0) return content;
    return content.SubString(first, length);
}

KyrUnicodeString KyrDrwRecordText::Content(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    // The attribute is read first, so a change made directly to it shows here even though the
    // record's string still has the old content.
    if (access && access->IsDefined(key)) return access->GetString(key);
    return KyrDrwAnnotationStandIn::Of(feature).string;
}
void KyrDrwRecordText::SetContent(KyrBaseUnknown* feature, const KyrUnicodeString& content) {
    // The record is written in each case, the attribute only where it is already defined. A
    // feature without it gains none, and Content falls back to this string.
    KyrDrwAnnotationStandIn::Of(feature).string = content;
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    if (access && access->IsDefined(key)) access->SetString(key, content);
}
