// The host's base of drafting-text extensions: a drafting annotation and feature extension that is a text with
// its content, leaders and 3D leaders, its version and its build. What it keeps is the feature's record of the
// host's annotation behaviour (KyrDrwAnnotationStandIn::Of), shared with every other interface of the feature.
#pragma once
#include "KyrDrwAnnotationComponent.h"
#include "KyrIAnnEltWith3DLeader.h"
#include "KyrIBuild.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwText.h"
#include "KyrIDrwUndoRedo.h"

struct KyrDrwAnnotationBehaviour;

class KyrDrwTextAdapter : public KyrDrwAnnotationComponent,
                          public KyrIDrwText,
                          public KyrIDrwPrivateText,
                          public KyrIDrwEltWithLeader,
                          public KyrIAnnEltWith3DLeader,
                          public KyrIBuild,
                          public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    KyrDrwTextAdapter() = default;

    // The text's build: counted on the record, answering the record's build status.
    HRESULT Build() override;
    // The text's data version (the record's); its read status.
    HRESULT GetVersion(int& version);

    // KyrIDrwText
    HRESULT SetIntParameter(int code, int value) override;
    HRESULT GetIntParameter(int code, int& value) override;
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    // The whole content becomes the string (the record's write status decides).
    HRESULT SetStringAt(const KyrUnicodeString& string, int position, int length) override;
    // KyrIDrwPrivateText
    HRESULT ApplyScale(const KyrDrwTextProperty& property, const double& scale) override;
    // KyrIDrwEltWithLeader: the record's leaders; anchors are not computed here.
    KyrIDrwLeader_var GetLeader(int i) override;
    int GetNbLeader() override;
    void AddLeader(KyrIDrwLeader_var leader) override;
    HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol, KyrIDrwLeader_var& leader) override;
    void RemoveLeader(int index) override;
    void RemoveLeader(KyrIDrwLeader_var leader) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;
    KyrMathPoint2D GetLeaderAnchorPoint(int i) override;
    HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) override;
    HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) override;
    HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) override;
    // KyrIAnnEltWith3DLeader: the record's 3D leaders.
    int GetNb3DLeader() override;
    KyrIAnn3DLeader_var Get3DLeader(int i) override;
    // KyrIDrwUndoRedo: nothing to refresh.
    void UndoRedo() override {}

private:
    KyrDrwAnnotationBehaviour& Record();
};
