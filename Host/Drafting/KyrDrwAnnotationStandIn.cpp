/*
 * Implements many drafting interfaces in one extension class whose state lives outside the object,
 * in a KyrDrwAnnotationBehaviour record per feature and session. Attach registers the class on a
 * late type for the interfaces asked for, and Of gives access to a feature's record, where values
 * and the statuses to answer can be set. The interface methods then read and write that record
 * through Record(). Texts set through SetText or the datum target methods live in KyrDrwRecordText
 * instead, and coordinates in the feature's own attribute list.
 */
#include "KyrDrwAnnotationStandIn.h"

#include <map>

#include "KyrDftDatumTargetTextRange.h"
#include "KyrDibStandardToolbox.h"
#include "KyrDictionary.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwAnnotationStandIn, CodeExtension, KyrDrwAnnotation, KyrNull);
KyrImplementClass(KyrDrwLeaderAttachmentStandIn, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The pointer serves as a key and does not keep the feature alive. A std::map leaves its elements
// in place when others are added, so a reference obtained from Of stays valid while further
// features get records.
struct KyrDrwAnnotationBehaviours : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwAnnotationBehaviour> records;
};

// An interface the library implements on the late type is left to the library.
template <class I>
HRESULT AttachOne(const char* lateType) {
    // S_OK rather than a failure, as Attach stops at the first failing interface.
    if (KyrDictionary::Find(lateType, I::ClassId())) return S_OK;
    return KyrDictionary::AttachFake(
        lateType, I::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrDrwAnnotationStandIn); },
        &KyrCastTo<I, KyrDrwAnnotationStandIn>);
}
}  // namespace

HRESULT KyrDrwAnnotationStandIn::Attach(const char* lateType, int interfaces) {
    HRESULT hr = S_OK;
    // Once one registration fails, hr makes the later calls do nothing and is returned. Interfaces
    // attached before the failure stay attached.
    auto attach = [&](int flag, HRESULT (*one)(const char*)) {
        if ((interfaces & flag) && SUCCEEDED(hr)) hr = one(lateType);
    };
    attach(KyrStandInAnnotation, &AttachOne<KyrIDrwAnnotation>);
    // One flag brings both this interface and KyrIDrwAnnotation; they cannot be asked for
    // separately.
    attach(KyrStandInAnnotation, &AttachOne<KyrIDrwAnnotationComponent>);
    attach(KyrStandInProperties, &AttachOne<KyrIDrwProperties>);
    attach(KyrStandInTextProperties, &AttachOne<KyrIDrwTextProperties>);
    attach(KyrStandInPrivateText, &AttachOne<KyrIDrwPrivateText>);
    attach(KyrStandInLeaders, &AttachOne<KyrIDrwEltWithLeader>);
    attach(KyrStandInLeadersAnchor, &AttachOne<KyrIAnnLeadersAnchor>);
    attach(KyrStandInLeader, &AttachOne<KyrIDrwLeader>);
    attach(KyrStandInText, &AttachOne<KyrIDrwText>);
    attach(KyrStandInSubscriber, &AttachOne<KyrIDrwSubscriber>);
    attach(KyrStandInVisProperties, &AttachOne<KyrIVisProperties>);
    attach(KyrStandInCoordDimension, &AttachOne<KyrIDftCoordDimension>);
    attach(KyrStandIn3DLeader, &AttachOne<KyrIAnn3DLeader>);
    attach(KyrStandInBalloon, &AttachOne<KyrIDftBalloon>);
    attach(KyrStandInDatumFeature, &AttachOne<KyrIDftDatumFeature>);
    attach(KyrStandInDatumTarget, &AttachOne<KyrIDftDatumTarget>);
    attach(KyrStandInAssociativeObservable, &AttachOne<KyrIDrwAssociativeObservable>);
    return hr;
}

KyrDrwAnnotationBehaviour& KyrDrwAnnotationStandIn::Of(KyrBaseUnknown* feature) {
    // GetImpl makes the feature and its extensions share one record. The first access creates it
    // with default values, and calls with a null feature share the record under the null key.
    return KyrHostSession::State<KyrDrwAnnotationBehaviours>().records[feature ? feature->GetImpl() : nullptr];
}

HRESULT KyrDrwAnnotationStandIn::MakeCoordDimension(KyrBaseUnknown* feature, int is3D) {
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    // Checked before anything is written, so a feature without the value list keeps its record
    // unchanged.
    if (!access || !access->IsDefined(key)) return E_FAIL;
    Of(feature).coord3D = is3D ? 1 : 0;
    while (access->GetListSize(key) > 0) access->UnsetAttributeValue(key, 1);
    // The list has just been emptied by removing its first entry until none was left. A list of
    // five old values thus ends as two zeros in 2D or three in 3D, the layout GetCoordinates
    // reads.
    for (int i = 0; i < (is3D ? 3 : 2); ++i) access->SetDouble(key, 0.0);
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::RefreshProperties(int&) {
    KyrDrwAnnotationBehaviour& record = Record();
    // The order shows from outside: the callback still sees the old refresh count, and a refresh
    // that raises below has already been counted.
    if (record.onRefresh) record.onRefresh();
    ++record.refreshes;
    if (record.refreshRaises) KyrError::ThrowSmartPtr(new KyrError("Properties refresh failed"));
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::NotifyAssociatives() {
    ++Record().notifications;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetScaleMode(int& mode) {
    // The mode is written even when the status fails, unlike in GetBlankingMode, where a failure
    // leaves the output alone.
    mode = Record().scaleMode;
    return Record().scaleModeStatus;
}
HRESULT KyrDrwAnnotationStandIn::SetScaleMode(int mode) {
    // The list keeps the modes in the order they were set, repeated ones included, while scaleMode
    // holds just the latest.
    Record().scaleModesSet.push_back(mode);
    Record().scaleMode = mode;
    // Setting a mode also ends a failure prepared for GetScaleMode, which from then on succeeds.
    Record().scaleModeStatus = S_OK;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetBlankingMode(int& mode) {
    if (SUCCEEDED(Record().blankingModeStatus)) mode = Record().blankingMode;
    return Record().blankingModeStatus;
}
HRESULT KyrDrwAnnotationStandIn::GetFontSize(double& size) {
    if (SUCCEEDED(Record().fontSizeStatus)) size = Record().fontSize;
    return Record().fontSizeStatus;
}
HRESULT KyrDrwAnnotationStandIn::SetFontSize(double size) {
    // With a failing status the new size is dropped, so GetFontSize goes on answering the previous
    // one.
    if (SUCCEEDED(Record().setFontSizeStatus)) Record().fontSize = size;
    return Record().setFontSizeStatus;
}
HRESULT KyrDrwAnnotationStandIn::GetBold(KyrBoolean& bold) {
    bold = Record().bold;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetBold(KyrBoolean bold) {
    // Any non-zero value is stored as 1.
    Record().bold = bold ? 1 : 0;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetLineSpacing(double& spacing) {
    if (SUCCEEDED(Record().lineSpacingStatus)) spacing = Record().lineSpacing;
    return Record().lineSpacingStatus;
}
HRESULT KyrDrwAnnotationStandIn::SetLineSpacing(double spacing) {
    // The stored spacing changes but lineSpacingStatus does not, so a failure prepared for
    // GetLineSpacing outlasts this call.
    Record().lineSpacing = spacing;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::IsWrapped(int& mode) {
    if (SUCCEEDED(Record().wrappedStatus)) mode = Record().wrapped;
    return Record().wrappedStatus;
}
HRESULT KyrDrwAnnotationStandIn::GetWrappingWidth(double& width) {
    width = Record().wrappingWidth;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetWrappingWidth(int mode, double width) {
    // The mode set here is what IsWrapped answers, and the width what GetWrappingWidth answers. A
    // failing wrappedStatus is left in place, so IsWrapped can still fail afterwards.
    Record().wrapped = mode;
    Record().wrappingWidth = width;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::ApplyScale(const KyrDrwTextProperty& property, const double& scale) {
    // The call is only logged with its property; the font size and the other stored values are not
    // scaled.
    Record().appliedScales.emplace_back(property, scale);
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetEncodedString(KyrUnicodeString& text) {
    if (SUCCEEDED(Record().encodedStringStatus)) text = Record().encodedString;
    return Record().encodedStringStatus;
}
HRESULT KyrDrwAnnotationStandIn::SetEncodedString(const KyrUnicodeString& text) {
    Record().encodedString = text;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetFrameType(int& type) {
    type = Record().frameType;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetFrameType(int type) {
    Record().frameType = type;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetFrameName(KyrUnicodeString& name) {
    name = Record().frameName;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetFrameName(const KyrUnicodeString& name) {
    Record().frameName = name;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) {
    if (FAILED(Record().anchorListStatus)) return Record().anchorListStatus;
    // Appends without emptying the caller's list: a list of two entries and a record of three
    // anchors end as five.
    for (auto& anchor : Record().anchors) anchors.Append(anchor);
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetLeaderAnchor(int i, KyrAnnLeaderAnchor* anchor) {
    auto& anchors = Record().anchors;
    // Positions count from 1, and an anchor can be replaced but not added: with three anchors, 3
    // writes the last one and 4 is refused.
    if (i < 1 || i > static_cast<int>(anchors.size()) || !anchor) return E_INVALIDARG;
    anchors[static_cast<size_t>(i - 1)] = anchor;
    return S_OK;
}

int KyrDrwAnnotationStandIn::GetNbPoint() {
    return static_cast<int>(Record().points.size());
}
HRESULT KyrDrwAnnotationStandIn::GetPoint(int k, double& x, double& y) {
    auto& points = Record().points;
    if (k < 1 || k > static_cast<int>(points.size())) return E_INVALIDARG;
    points[static_cast<size_t>(k - 1)].GetCoord(x, y);
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetPoint(int k, double x, double y) {
    auto& points = Record().points;
    // The position just past the end is allowed and appends, which keeps the points free of gaps.
    // With two points, 3 adds one and 4 gives E_INVALIDARG.
    if (k < 1 || k > static_cast<int>(points.size()) + 1) return E_INVALIDARG;
    // Counted after the range check, so refused writes do not show in the count.
    ++Record().pointWrites;
    if (k == static_cast<int>(points.size()) + 1)
        points.emplace_back(x, y);
    else
        points[static_cast<size_t>(k - 1)] = KyrMathPoint2D(x, y);
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetPoints(KyrListPtrKyrMathPoint2D& points) {
    // The list receives newly allocated copies, so changing them does not alter the record.
    // Nothing here keeps or frees them: they pass to the caller.
    for (auto& point : Record().points) points.Append(new KyrMathPoint2D(point));
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::SetPointAtIndex(const int* index, const double* x, const double* y) {
    // This index counts from 0, while SetPoint and GetPoint count from 1.
    if (!index || !x || !y || *index < 0) return E_INVALIDARG;
    auto& points = Record().points;
    // The index is logged as asked for, which can differ from where the point lands: with two
    // points, index 7 is logged as 7 but the point is appended at index 2.
    Record().indexesWritten.push_back(*index);
    if (*index < static_cast<int>(points.size()))
        points[static_cast<size_t>(*index)] = KyrMathPoint2D(*x, *y);
    else
        points.emplace_back(*x, *y);
    return S_OK;
}
KyrIDrwLeaderAttachment_var KyrDrwAnnotationStandIn::GetHeadAttachment() {
    return Record().head;
}
KyrIDrwLeaderAttachment_var KyrDrwAnnotationStandIn::GetTailAttachment() {
    return Record().tail;
}
int KyrDrwAnnotationStandIn::GetFirstSetting() {
    return Record().firstSetting;
}
HRESULT KyrDrwAnnotationStandIn::SetFirstSetting(const int* value) {
    if (!value) return E_INVALIDARG;
    Record().firstSetting = *value;
    return S_OK;
}
int KyrDrwAnnotationStandIn::GetSecondSetting() {
    return Record().secondSetting;
}
HRESULT KyrDrwAnnotationStandIn::SetSecondSetting(const int* value) {
    if (!value) return E_INVALIDARG;
    Record().secondSetting = *value;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::Subscribe() {
    ++Record().subscriptions;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::Unsubscribe() {
    // The count is a plain balance with Subscribe: two subscriptions and one removal leave 1, and
    // a removal without a subscription takes it below zero.
    --Record().subscriptions;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType propertyType,
                                                  int geometryType, unsigned int first, int second) {
    // Settings accumulate and none is replaced, so the record holds the whole sequence of calls.
    Record().visSettings.push_back({values, propertyType, geometryType, static_cast<int>(first), second});
    return S_OK;
}

// The last values set for the property type; E_FAIL when none were.
HRESULT KyrDrwAnnotationStandIn::GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType propertyType) {
    const auto& settings = Record().visSettings;
    // Searching from the back finds the latest setting. Only the property type is compared: of two
    // settings of one type for different geometry types, the later answers.
    for (auto setting = settings.rbegin(); setting != settings.rend(); ++setting)
        if (setting->propertyType == propertyType) {
            values = setting->values;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrDrwAnnotationStandIn::IsGeomTypeDefined(int&) {
    // The argument is left as the caller passed it.
    return S_OK;
}

void* KyrDrwLeaderAttachmentStandIn::QueryOwnInterface(const KyrIID& iid) {
    // The cast yields the address of the interface base, which the caller's void* must hold; other
    // identifiers go to the base class.
    if (iid == IID_KyrIDrwLeaderAttachment) return static_cast<KyrIDrwLeaderAttachment*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
HRESULT KyrDrwLeaderAttachmentStandIn::Refresh() {
    ++_refreshes;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetUnitDisplayMode(int& mode) {
    mode = Record().unitDisplayMode;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetLeaderPosition(KyrIDrwAssociativePosition_var& position) {
    // The stored position is handed over as it is, so an empty one also comes with S_OK.
    position = Record().leaderPosition;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetLeaderOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = Record().leaderOrientation;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::SetOwnerElement(KyrBaseUnknown* owner) {
    Record().owner = owner;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::GetOwnerElement(KyrBaseUnknown_var& owner) {
    owner = Record().owner;
    return S_OK;
}

HRESULT KyrDrwAnnotationStandIn::Get3DFlag(int& flag) {
    // The flag is written before coordStatus is returned, so it is set even when the call fails.
    flag = Record().coord3D;
    return Record().coordStatus;
}

HRESULT KyrDrwAnnotationStandIn::GetCoordinates(double& x, double& y, double& z) {
    // Zeros stand in for what the list does not hold: a 2D list of 3 and 4 answers (3,4,0), and a
    // feature without attribute access answers three zeros.
    double values[3] = {0.0, 0.0, 0.0};
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    if (access)
        for (int i = 1; i <= 3 && i <= access->GetListSize(key); ++i) values[i - 1] = access->GetDouble(key, i);
    x = values[0];
    y = values[1];
    z = values[2];
    // The coordinates are already written at this point, whatever the status says.
    return Record().coordStatus;
}

HRESULT KyrDrwAnnotationStandIn::GetTypeAndCoordinates(int& type, double& x, double& y, double& z) {
    type = Record().coord3D;
    return GetCoordinates(x, y, z);
}

HRESULT KyrDrwAnnotationStandIn::SetText(const KyrUnicodeString& text) {
    // The datum target methods below read and write this same content, so SetText replaces both of
    // their lines at once.
    KyrDrwRecordText::SetContent(GetImpl(), text);
    return S_OK;
}

namespace {
// The upper (line 1) or lower (line 2) text of a datum target's content.
KyrUnicodeString DatumLine(const KyrUnicodeString& content, int line) {
    return KyrDftDatumTargetTextRange::Line(content, line);
}

HRESULT SetDatumLine(KyrBaseUnknown* feature, int line, const wchar_t* text) {
    if (!text) return E_INVALIDARG;
    KyrUnicodeString content = KyrDrwRecordText::Content(feature);
    // The line not being set is read back from the current content, so changing one keeps the
    // other.
    KyrUnicodeString upper = line == 1 ? KyrUnicodeString(text) : DatumLine(content, 1);
    KyrUnicodeString lower = line == 2 ? KyrUnicodeString(text) : DatumLine(content, 2);
    // The line break is written only when there is a lower text: setting the lower line of "A" to
    // "C" stores "A\nC", and setting it to an empty text stores "A" again. An empty upper text
    // keeps its break, so the lower text remains the second line.
    KyrDrwRecordText::SetContent(feature, lower.IsEmpty() ? upper : upper + "\n" + lower);
    return S_OK;
}

HRESULT GetDatumLine(KyrBaseUnknown* feature, int line, wchar_t** text) {
    if (!text) return E_INVALIDARG;
    *text = KyrDibStandardToolbox::AllocateWChar(DatumLine(KyrDrwRecordText::Content(feature), line));
    // The text was allocated and written just above, so the caller receives it even when this
    // status is a failure. No pointer to it is kept here.
    return KyrDrwAnnotationStandIn::Of(feature).datumTextStatus;
}
}  // namespace

HRESULT KyrDrwAnnotationStandIn::SetUpText(const wchar_t* text) {
    return SetDatumLine(GetImpl(), 1, text);
}
HRESULT KyrDrwAnnotationStandIn::SetLowText(const wchar_t* text) {
    return SetDatumLine(GetImpl(), 2, text);
}
HRESULT KyrDrwAnnotationStandIn::GetUpText(wchar_t** text) {
    return GetDatumLine(GetImpl(), 1, text);
}
HRESULT KyrDrwAnnotationStandIn::GetLowText(wchar_t** text) {
    return GetDatumLine(GetImpl(), 2, text);
}
HRESULT KyrDrwAnnotationStandIn::SetDiameter(int diameter) {
    // diameterStatus is not touched, so a failure prepared for GetDiameter remains after a
    // diameter is set.
    Record().diameter = diameter;
    return S_OK;
}
HRESULT KyrDrwAnnotationStandIn::GetDiameter(int& diameter) {
    if (SUCCEEDED(Record().diameterStatus)) diameter = Record().diameter;
    return Record().diameterStatus;
}
