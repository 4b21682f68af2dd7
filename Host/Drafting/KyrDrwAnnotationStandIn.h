// The host's behaviour of the drafting annotations and leaders it owns, attached per session to a late type:
// the annotation operations (KyrDrwAnnotation), graphic properties, text properties, private texts, leaders,
// leader anchors, and the leader itself. What it answers is kept per feature in a record tests set and read;
// every interface of one feature shares that record.
#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "KyrDrwAnnotation.h"
#include "KyrIAnn3DLeader.h"
#include "KyrIDftBalloon.h"
#include "KyrIDftCoordDimension.h"
#include "KyrIDftDatumFeature.h"
#include "KyrIDftDatumTarget.h"
#include "KyrIAnnLeadersAnchor.h"
#include "KyrDrwRecordAnnotation.h"
#include "KyrIDrwLeader.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwAssociativeObservable.h"
#include "KyrIDrwProperties.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwText.h"
#include "KyrIVisProperties.h"
#include "KyrIDrwTextProperties.h"

struct KyrDrwAnnotationBehaviour {
    // Graphic properties: refreshes done, and whether the refresh raises a host error.
    int refreshes = 0;
    bool refreshRaises = false;
    // Run by each refresh, before it counts: what the refresh changes, as a test gives it.
    std::function<void()> onRefresh;
    // Associative observers told of a change.
    int notifications = 0;
    // Text properties: each read answers its status and value; writes are kept.
    HRESULT scaleModeStatus = S_OK;
    int scaleMode = 0;
    // The blanking mode (0 none, 1 the annotation's own, 2 raised) and the status of its read.
    int blankingMode = 1;
    HRESULT blankingModeStatus = S_OK;
    std::vector<int> scaleModesSet;
    HRESULT fontSizeStatus = S_OK, setFontSizeStatus = S_OK;
    double fontSize = 3.5;
    HRESULT lineSpacingStatus = S_OK;
    double lineSpacing = 1.0;
    HRESULT wrappedStatus = S_OK;
    int wrapped = 0;
    double wrappingWidth = 0.0;
    // Whether the text is bold (its own setting).
    KyrBoolean bold = 0;
    // Private text: the scales applied (property, scale); its encoded string and the status of its reads.
    std::vector<std::pair<int, double>> appliedScales;
    KyrUnicodeString encodedString;
    HRESULT encodedStringStatus = S_OK;
    // Text properties: the frame type and name.
    int frameType = 0;
    KyrUnicodeString frameName;
    // Leaders of the element (null entries allowed) and the extended anchor-point availability.
    std::vector<KyrIDrwLeader_var> leaders;
    unsigned char extendedAnchors = 0;
    // Leader anchors (KyrAnnLeaderAnchor objects or others) and the status of their listing.
    HRESULT anchorListStatus = S_OK;
    std::vector<KyrBaseUnknown_var> anchors;
    // As a leader: its points, the indexes written by SetPointAtIndex, its attachments and settings.
    std::vector<KyrMathPoint2D> points;
    std::vector<int> indexesWritten;
    int pointWrites = 0;
    KyrIDrwLeaderAttachment_var head, tail;
    int firstSetting = 0, secondSetting = 0;
    // As a text: its integer settings by code, in the order written; as a subscriber: its subscriptions.
    std::vector<std::pair<int, int>> intParameters;
    int subscriptions = 0;
    // Graphic property settings: the values and the four integers of each call.
    struct VisSetting {
        KyrVisPropertiesValues values;
        int propertyType, geometryType, first, second;
    };
    std::vector<VisSetting> visSettings;
    // As a text: its string and every string written into it, the status of a write, the text version and the
    // unit display mode of its values; the builds of its host base.
    KyrUnicodeString string;
    std::vector<KyrUnicodeString> stringsWritten;
    HRESULT setStringStatus = S_OK;
    int textVersion = 22;
    HRESULT textVersionStatus = S_OK;
    int unitDisplayMode = 0;
    int textBuilds = 0;
    HRESULT textBuildStatus = S_OK;
    // As a 2D or 3D leader: the associative position of its attachment. As an element: its 3D leaders.
    KyrIDrwAssociativePosition_var leaderPosition;
    KyrIDrwAssociativeOrientation_var leaderOrientation;
    // As a leader: the element that owns it.
    KyrBaseUnknown_var owner;
    std::vector<KyrIAnn3DLeader_var> leaders3D;
    // As a coordinate dimension: 2D (0) or 3D (1), and the status of its reads.
    int coord3D = 0;
    HRESULT coordStatus = S_OK;
    // As a balloon, datum feature or datum target: the status of its text reads (a failing read still hands out
    // a string, which the caller frees), its diameter flag and the status of its read.
    HRESULT datumTextStatus = S_OK;
    int diameter = 0;
    HRESULT diameterStatus = S_OK;
};

// Interfaces the stand-in answers once attached.
enum KyrDrwStandInInterface {
    KyrStandInAnnotation = 1,  // KyrIDrwAnnotation and KyrIDrwAnnotationComponent
    KyrStandInProperties = 2,
    KyrStandInTextProperties = 4,
    KyrStandInPrivateText = 8,
    KyrStandInLeaders = 16,  // KyrIDrwEltWithLeader
    KyrStandInLeadersAnchor = 32,
    KyrStandInLeader = 64,  // KyrIDrwLeader
    KyrStandInText = 128,   // KyrIDrwText
    KyrStandInSubscriber = 256,
    KyrStandInVisProperties = 512,
    KyrStandInCoordDimension = 1024,  // KyrIDftCoordDimension
    KyrStandIn3DLeader = 2048,        // KyrIAnn3DLeader
    KyrStandInBalloon = 4096,         // KyrIDftBalloon
    KyrStandInDatumFeature = 8192,    // KyrIDftDatumFeature
    KyrStandInDatumTarget = 16384,    // KyrIDftDatumTarget
    // KyrIDrwAssociativeObservable
    KyrStandInAssociativeObservable = 32768,
};

class KyrDrwAnnotationStandIn : public KyrDrwAnnotation,
                                public KyrIDrwProperties,
                                public KyrIDrwTextProperties,
                                public KyrIDrwPrivateText,
                                public KyrDrwRecordLeaders,
                                public KyrIAnnLeadersAnchor,
                                public KyrIDrwLeader,
                                public KyrDrwRecordText,
                                public KyrIDrwSubscriber,
                                public KyrIVisProperties,
                                public KyrIDftCoordDimension,
                                public KyrIAnn3DLeader,
                                public KyrIDftBalloon,
                                public KyrIDftDatumFeature,
                                public KyrIDftDatumTarget,
                                public KyrIDrwAssociativeObservable {
    KyrDeclareClass;

public:
    // Makes the late type answer the interfaces named by the flags in this session.
    static HRESULT Attach(const char* lateType, int interfaces);
    // The record of a feature (made on first use).
    static KyrDrwAnnotationBehaviour& Of(KyrBaseUnknown* feature);
    // Makes the feature a 2D (is3D 0) or 3D coordinate dimension: its value list is made with 2 or 3 zeros.
    static HRESULT MakeCoordDimension(KyrBaseUnknown* feature, int is3D);

    // KyrIDrwProperties
    HRESULT RefreshProperties(int& mode) override;
    // KyrIDrwAssociativeObservable: counted.
    HRESULT NotifyAssociatives() override;
    // KyrIDrwTextProperties
    HRESULT GetScaleMode(int& mode) override;
    HRESULT SetScaleMode(int mode) override;
    HRESULT GetBlankingMode(int& mode) override;
    HRESULT GetFontSize(double& size) override;
    HRESULT SetFontSize(double size) override;
    HRESULT GetBold(KyrBoolean& bold) override;
    HRESULT SetBold(KyrBoolean bold) override;
    HRESULT GetLineSpacing(double& spacing) override;
    HRESULT SetLineSpacing(double spacing) override;
    HRESULT IsWrapped(int& mode) override;
    HRESULT GetWrappingWidth(double& width) override;
    HRESULT SetWrappingWidth(int mode, double width) override;
    HRESULT GetUnitDisplayMode(int& mode) override;
    HRESULT GetFrameType(int& type) override;
    HRESULT SetFrameType(int type) override;
    HRESULT GetFrameName(KyrUnicodeString& name) override;
    HRESULT SetFrameName(const KyrUnicodeString& name) override;
    // KyrIDrwPrivateText
    HRESULT ApplyScale(const KyrDrwTextProperty& property, const double& scale) override;
    HRESULT GetEncodedString(KyrUnicodeString& text) override;
    HRESULT SetEncodedString(const KyrUnicodeString& text) override;
    // KyrIDrwEltWithLeader and KyrIDrwText: the record's (KyrDrwRecordLeaders, KyrDrwRecordText).
    // KyrIAnnLeadersAnchor
    HRESULT GetLeaderAnchorList(KyrListValKyrBaseUnknown_var& anchors) override;
    HRESULT SetLeaderAnchor(int i, KyrAnnLeaderAnchor* anchor) override;
    // KyrIDrwLeader
    int GetNbPoint() override;
    HRESULT GetPoint(int k, double& x, double& y) override;
    HRESULT SetPoint(int k, double x, double y) override;
    HRESULT GetPoints(KyrListPtrKyrMathPoint2D& points) override;
    HRESULT SetPointAtIndex(const int* index, const double* x, const double* y) override;
    KyrIDrwLeaderAttachment_var GetHeadAttachment() override;
    KyrIDrwLeaderAttachment_var GetTailAttachment() override;
    int GetFirstSetting() override;
    HRESULT SetFirstSetting(const int* value) override;
    int GetSecondSetting() override;
    HRESULT SetSecondSetting(const int* value) override;
    // KyrIDrwLeader and KyrIAnn3DLeader
    HRESULT GetLeaderPosition(KyrIDrwAssociativePosition_var& position) override;
    HRESULT GetLeaderOrientation(KyrIDrwAssociativeOrientation_var& orientation) override;
    HRESULT SetOwnerElement(KyrBaseUnknown* owner) override;
    HRESULT GetOwnerElement(KyrBaseUnknown_var& owner) override;
    // KyrIDftCoordDimension: the flag of the record, the coordinates of the value list (0 where it has none).
    HRESULT Get3DFlag(int& flag) override;
    HRESULT GetCoordinates(double& x, double& y, double& z) override;
    HRESULT GetTypeAndCoordinates(int& type, double& x, double& y, double& z) override;
    // KyrIDftBalloon and KyrIDftDatumFeature: the text's content (KyrDrwRecordText::Content) is replaced.
    HRESULT SetText(const KyrUnicodeString& text) override;
    // KyrIDftDatumTarget: the content is the upper text, a line feed and the lower text.
    HRESULT SetUpText(const wchar_t* text) override;
    HRESULT SetLowText(const wchar_t* text) override;
    HRESULT GetUpText(wchar_t** text) override;
    HRESULT GetLowText(wchar_t** text) override;
    HRESULT SetDiameter(int diameter) override;
    HRESULT GetDiameter(int& diameter) override;

    // KyrIDrwSubscriber
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    // KyrIVisProperties
    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType propertyType, int geometryType,
                             unsigned int first, int second) override;
    HRESULT GetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType propertyType) override;
    HRESULT IsGeomTypeDefined(int& type) override;

private:
    KyrDrwAnnotationBehaviour& Record() { return Of(GetImpl()); }
};

// What a leader end is attached to, counting its refreshes.
class KyrDrwLeaderAttachmentStandIn : public KyrIDrwLeaderAttachment {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT Refresh() override;
    int Refreshes() const { return _refreshes; }

private:
    int _refreshes = 0;
};
